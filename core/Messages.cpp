#include "core/Messages.h"

#include <array>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include "core/Langue.h"

namespace vantelo {
namespace {

struct Ligne {
  std::string_view cle;
  std::string_view textes[kNombreLangues];
};

constexpr Ligne kMessages[] = {
#define VT_MSG(key, fr, en, es) {#key, {fr, en, es}},
#include "core/MessagesCore.def"
#include "core/MessagesProjet.def"
#include "core/MessagesRegistre.def"
#include "core/MessagesFenetres.def"
#include "core/MessagesExcel.def"
#undef VT_MSG
};
static_assert(std::size(kMessages) == MessageKeyCount);

// Captions of the message dialogs and their buttons.
constexpr Ligne kDialogues[] = {
    {"Warning", {"Avertissement", "Warning", "Advertencia"}},
    {"Error", {"Erreur", "Error", "Error"}},
    {"Information", {"Information", "Information", "Información"}},
    {"Confirm", {"Confirmation", "Confirmation", "Confirmación"}},
    {"Yes", {"&Oui", "&Yes", "&Si"}},
    {"No", {"&Non", "No", "No"}},
    {"OK", {"OK", "OK", "Aceptar"}},
    {"Cancel", {"Annuler", "Cancel", "Cancelar"}},
    {"Abort", {"&Abandonner", "Abort", "Abortar"}},
    {"Retry", {"&Retenter", "Retry", "Reintentar"}},
    {"Ignore", {"&Ignorer", "Discard", "Ignorar"}},
    {"All", {"&Tous", "All", "Todos"}},
    {"No To All", {"Non &pour tout", "No to all", "No para todo"}},
    {"Yes To All", {"O&ui pour tout", "Yes to all", "Si para todo"}},
    {"Help", {"&Aide", "Help", "Ayuda"}},
    {"Close", {"&Fermer", "Close", "Cerrar"}},
};

// One immutable table per language, plus the empty table in force before the module exists.
// Tables are never freed, so a reference handed out stays valid across language switches.
using Table = std::array<std::string, MessageKeyCount>;

const Table& TableLangue(int langue) {
  static const std::array<Table, kNombreLangues + 1> tables = [] {
    std::array<Table, kNombreLangues + 1> t;
    for (int l = 1; l <= kNombreLangues; ++l) {
      for (std::size_t k = 0; k < MessageKeyCount; ++k) {
        std::string_view texte = kMessages[k].textes[l - 1];
        if (texte.empty()) texte = kMessages[k].textes[0];
        t[l][k] = std::string(texte);
      }
    }
    return t;
  }();
  return tables[langue];
}

constinit std::atomic<int> gLangueActive{0};
constinit std::atomic<int> gIndexLangue{0};

// This thread is inside the settings store, or is choosing the language itself: reading the
// settings again from here would wait on a lock this thread holds.
constinit thread_local int gSuspensions = 0;
constinit thread_local bool gChoixEnCours = false;

// The language a reader sees. Before any application object chose one, the first reader chooses it
// as InitialiserLangue does (the settings, else the locale), so that no message is ever empty;
// the others wait for that choice. A reader that cannot read the settings now takes the locale's
// language for this one text and leaves the choice to a later reader.
int LangueDeLecture() {
  const int langue = gLangueActive.load(std::memory_order_acquire);
  if (langue != 0) return langue;
  if (gSuspensions > 0 || gChoixEnCours) {
    const int locale = IndexLangueDuLocale();
    return locale >= 1 && locale <= kNombreLangues ? locale : kLangueFrancais;
  }
  static constinit std::mutex choix;
  std::lock_guard verrou(choix);
  if (gLangueActive.load(std::memory_order_acquire) == 0) {
    struct EnCours {
      EnCours() { gChoixEnCours = true; }
      ~EnCours() { gChoixEnCours = false; }
    } enCours;
    InitialiserLangue();
  }
  const int choisie = gLangueActive.load(std::memory_order_acquire);
  return choisie != 0 ? choisie : kLangueFrancais;
}

}  // namespace

SuspendreChoixLangue::SuspendreChoixLangue() { ++gSuspensions; }
SuspendreChoixLangue::~SuspendreChoixLangue() { --gSuspensions; }

const std::string& Msg(TMessageKey key) { return TableLangue(LangueDeLecture())[key]; }

const std::string& MsgLangue(TMessageKey key, int langue) {
  if (langue < 1 || langue > kNombreLangues) langue = kLangueFrancais;
  return TableLangue(langue)[key];
}

std::string_view MsgNomCle(TMessageKey key) { return kMessages[key].cle; }

bool MsgCleParNom(std::string_view nom, TMessageKey& key) {
  static const std::unordered_map<std::string_view, TMessageKey> index = [] {
    std::unordered_map<std::string_view, TMessageKey> m;
    for (std::size_t k = 0; k < MessageKeyCount; ++k) m.emplace(kMessages[k].cle, static_cast<TMessageKey>(k));
    return m;
  }();
  auto it = index.find(nom);
  if (it == index.end()) return false;
  key = it->second;
  return true;
}

std::string FormatTemplate(std::string_view templ, const std::string_view* args, std::size_t count) {
  std::string result;
  result.reserve(templ.size() + 16 * count);
  std::size_t next = 0;
  for (std::size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '%' && i + 1 < templ.size() && templ[i + 1] == 's') {
      if (next < count) result.append(args[next]);
      ++next;
      ++i;
    } else {
      result.push_back(templ[i]);
    }
  }
  return result;
}

std::string DialogTexte(std::string_view cle) {
  const int langue = LangueDeLecture();
  for (const Ligne& ligne : kDialogues) {
    if (ligne.cle == cle) {
      std::string_view texte = ligne.textes[langue - 1];
      return std::string(texte.empty() ? ligne.textes[0] : texte);
    }
  }
  return std::string(cle);
}

void CreerModuleLangue() {
  int attendu = 0;
  gLangueActive.compare_exchange_strong(attendu, kLangueFrancais, std::memory_order_acq_rel);
}

bool IsModuleLangueCree() { return gLangueActive.load(std::memory_order_acquire) != 0; }

void ActiverLangue(int langue) {
  if (langue < 1 || langue > kNombreLangues) return;
  if (!IsModuleLangueCree()) return;
  gLangueActive.store(langue, std::memory_order_release);
}

int LangueActive() { return gLangueActive.load(std::memory_order_acquire); }

int IndexLangue() { return gIndexLangue.load(std::memory_order_acquire); }

void SetIndexLangue(int index) { gIndexLangue.store(index, std::memory_order_release); }

void DetruireModuleLangue() {
  gLangueActive.store(0, std::memory_order_release);
  gIndexLangue.store(0, std::memory_order_release);
}

}  // namespace vantelo
