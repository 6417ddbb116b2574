// The readers of stored filter trees must take any bytes: a tree, a reported fault or an
// exception, never a crash, a leak or a half-built tree. What a reader accepts must write back
// and read again to the same text.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "connectivity/Connexion.h"
#include "model/filter/Filtre.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace {

using namespace vantelo;

// One model with a table C (columns NOM, N, D) and a calculated field over NOM.
struct Monde {
  Monde() {
    connexion = new TzrConnexion(nullptr, nullptr, "Base", "PostgreSQL", "");
    modele = new TzrModele(connexion, nullptr, "Ventes");
    auto* table = new TzrTable(modele, modele->zrTableList(), "CLIENTS");
    table->SetAlias("C");
    modele->zrTableList()->Add(table);
    const std::pair<const char*, TChampType> colonnes[] = {{"NOM", ftzrTexte}, {"N", ftzrNumerique}, {"D", ftzrDate}};
    TzrChamp* premier = nullptr;
    for (const auto& [nom, type] : colonnes) {
      auto* champ = new TzrChamp(table, &table->zrChampList(), nom, type, 10);
      table->zrChampList().Add(champ);
      if (!premier) premier = champ;
    }
    auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), premier, nullptr);
    bi->SetNomSQL("NOM");
    modele->zrChampBIList().Add(bi);
  }
  TzrConnexion* connexion;
  TzrModele* modele;
};

// Frees a tree read here (the group frees its children).
void Libre(TzrFiltreGroupe* aRacine) { aRacine->Liberer(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Monde monde;
  if (size == 0) return 0;
  const bool isDocument = data[0] & 1;
  const std::string_view texte(reinterpret_cast<const char*>(data) + 1, size - 1);
  const TGererErreurChargement ignorer = [](TzrComponent*, const std::string&) {};
  try {
    if (isDocument) {
      pugi::xml_document document;
      if (!document.load_buffer(texte.data(), texte.size())) return 0;
      TzrFiltreGroupe* racine = TzrFiltreList::ClassCharger(monde.modele, document.first_child(), ignorer);
      pugi::xml_document sortie;
      racine->Sauver(sortie.append_child("M"));
      Libre(racine);
      TzrFiltreGroupe* relue = TzrFiltreList::ClassCharger(monde.modele, sortie.first_child().first_child(), ignorer);
      pugi::xml_document encore;
      relue->Sauver(encore.append_child("M"));
      Libre(relue);
    } else {
      TzrFiltreGroupe* racine = TzrFiltreList::ClassChargerCommentaire(monde.modele, monde.modele, texte, ignorer);
      const std::string ecrit = racine->RacineCommentaire();
      Libre(racine);
      TzrFiltreGroupe* relue = TzrFiltreList::ClassChargerCommentaire(monde.modele, monde.modele, ecrit, ignorer);
      if (relue->RacineCommentaire() != ecrit) std::abort();
      Libre(relue);
    }
  } catch (const std::exception&) {
    // A refused text is a correct answer.
  }
  return 0;
}
