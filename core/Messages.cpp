#include "core/Messages.h"

#include <array>
#include <atomic>
#include <mutex>
#include <unordered_map>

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

}  // namespace

const std::string& Msg(TMessageKey key) {
  const int langue = gLangueActive.load(std::memory_order_acquire);
  return TableLangue(langue)[key];
}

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
  int langue = gLangueActive.load(std::memory_order_acquire);
  if (langue == 0) langue = kLangueFrancais;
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
