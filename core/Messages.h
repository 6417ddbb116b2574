#pragma once
// The translation table: every user-visible text by its key, in French, English and Spanish,
// and the process-wide active language.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vantelo {

// One enumerator per message key ("strrs_" + French words).
enum TMessageKey : std::uint16_t {
#define VT_MSG(key, fr, en, es) key,
#include "core/MessagesCore.def"
#include "core/MessagesProjet.def"
#include "core/MessagesRegistre.def"
#include "core/MessagesFenetres.def"
#include "core/MessagesExcel.def"
#undef VT_MSG
  MessageKeyCount
};

// Language indexes, numbered from 1 as they are stored under "Langue".
inline constexpr int kLangueFrancais = 1;
inline constexpr int kLangueAnglais = 2;
inline constexpr int kLangueEspagnol = 3;
inline constexpr int kNombreLangues = 3;

// The text of a key in the active language. The first text read before any InitialiserLangue
// chooses the language as InitialiserLangue does (the stored "Langue", else the locale).
// The reference stays valid for the life of the process.
const std::string& Msg(TMessageKey key);

// The text of a key in a given language (1 to 3), with the French fall-back for an empty text.
const std::string& MsgLangue(TMessageKey key, int langue);

// The key's identifier ("strrs_...").
std::string_view MsgNomCle(TMessageKey key);

// The key named by its identifier; false when no such key exists.
bool MsgCleParNom(std::string_view nom, TMessageKey& key);

// Replaces each "%s" of a template with the next argument, in order. Missing arguments leave
// nothing in place of their "%s"; surplus arguments are ignored. Other "%" are kept as they are.
std::string FormatTemplate(std::string_view templ, const std::string_view* args, std::size_t count);

namespace detail {
inline std::string ToArg(std::string_view s) { return std::string(s); }
inline std::string ToArg(const char* s) { return s ? std::string(s) : std::string(); }
template <typename T>
requires std::is_arithmetic_v<T> std::string ToArg(T value) { return std::to_string(value); }
}  // namespace detail

// The text of a key in the active language, its "%s" filled with the arguments in order.
template <typename... Args>
requires(sizeof...(Args) > 0) std::string Msg(TMessageKey key, const Args&... args) {
  const std::string converted[] = {detail::ToArg(args)...};
  std::string_view views[sizeof...(Args)];
  for (std::size_t i = 0; i < sizeof...(Args); ++i) views[i] = converted[i];
  return FormatTemplate(Msg(key), views, sizeof...(Args));
}

// Dialog captions and buttons, keyed by their English names ("Warning", "Yes", "No To All", ...):
// the text in the active language, with the French fall-back; the key itself when unknown.
std::string DialogTexte(std::string_view cle);

// The translation module: created by InitialiserLangue (or directly by hosts that have no settings
// store, or by the first message read), which fills every message in French. Idempotent.
void CreerModuleLangue();
bool IsModuleLangueCree();

// Makes `langue` (1..3) the active language of the whole process, atomically for every reader.
// An index outside 1..3 leaves the active language unchanged. Does nothing before the module exists.
void ActiverLangue(int langue);

// The active language (1..3), or 0 before the module exists.
int LangueActive();

// The language index read by the last InitialiserLangue (0 before it ran).
int IndexLangue();
void SetIndexLangue(int index);

// While one lives, a first message read on this thread does not read the settings to choose the
// language (it takes the locale's for that text): held by the settings store around its locks.
class SuspendreChoixLangue {
 public:
  SuspendreChoixLangue();
  ~SuspendreChoixLangue();
  SuspendreChoixLangue(const SuspendreChoixLangue&) = delete;
  SuspendreChoixLangue& operator=(const SuspendreChoixLangue&) = delete;
};

// Forgets the language, as when the library is unloaded: the next message read chooses it again
// (used by tests).
void DetruireModuleLangue();

}  // namespace vantelo
