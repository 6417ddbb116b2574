// The readers of report comment texts (fields, filters, cell formats, titles, palettes) must take
// any bytes: an object or an exception, never a crash or a leak. A field that reads writes a text
// that reads again to the same text.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "connectivity/Connexion.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"

namespace {

using namespace vantelo;

// A model with a table L (QUANTITY, CATEGORY) and a report over it.
struct Monde {
  Monde() {
    connexion = new TzrConnexion(nullptr, nullptr, "Demonstration", "Firebird", "");
    modele = new TzrModele(connexion, nullptr, "Ventes");
    auto* table = new TzrTable(modele, modele->zrTableList(), "ORDER_LINES");
    table->SetAlias("L");
    modele->zrTableList()->Add(table);
    for (const auto& [nom, type] : {std::pair<const char*, TChampType>{"QUANTITY", ftzrNumerique},
                                    std::pair<const char*, TChampType>{"CATEGORY", ftzrTexte}}) {
      auto* champ = new TzrChamp(table, &table->zrChampList(), nom, type, 10);
      table->zrChampList().Add(champ);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), champ, nullptr);
      bi->SetNomSQL(nom);
      modele->zrChampBIList().Add(bi);
    }
    report = new TzrReport(connexion);
    report->SetzrModele(modele);
  }
  TzrConnexion* connexion;
  TzrModele* modele;
  TzrReport* report;
};

// A field read from the text, or nullptr when the text is refused (the field then freed).
TzrChampReport* Lire(Monde& aMonde, std::string_view aTexte) {
  auto* champ = new TzrChampReport(aMonde.report);
  try {
    champ->ChargerViaCommentaire(nullptr, aTexte, true, false, true);
    return champ;
  } catch (const std::exception&) {
    champ->Liberer();
    return nullptr;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Monde* monde = new Monde();
  const std::string_view texte(reinterpret_cast<const char*>(data), size);

  if (TzrChampReport* champ = Lire(*monde, texte)) {
    const std::string ecrit = champ->Commentaire(false);
    TzrChampReport* relu = Lire(*monde, ecrit);
    if (!relu) std::abort();
    // A second pass reaches a fixed point.
    TzrChampReport* encore = Lire(*monde, relu->Commentaire(false));
    if (!encore || encore->Commentaire(false) != relu->Commentaire(false)) std::abort();
    encore->Liberer();
    relu->Liberer();
    champ->Liberer();
  }

  // A filter read into the report's tree, and its text read again.
  {
    auto* filtre = new TzrFiltreReport(monde->report);
    monde->report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    try {
      filtre->ChargerViaCommentaire(monde->modele, texte);
      const std::string ecrit = filtre->Commentaire();
      auto* relu = new TzrFiltreReport(monde->report);
      monde->report->GetzrFiltreWhere()->AjouterEnfant(relu);
      try {
        relu->ChargerViaCommentaire(monde->modele, ecrit);
      } catch (const std::exception&) {
        relu->Liberer();
        std::abort();
      }
      relu->Liberer();
      if (filtre->IsFiltreSurZoneAInterpreter()) filtre->InterpreterFiltreSurZone()->Liberer();
    } catch (const std::exception&) {}
    filtre->Liberer();
  }

  TzrFormatCellule format;
  try {
    format.ChargerViaCommentaire(nullptr, texte);
    TzrFormatCellule relu;
    relu.ChargerViaCommentaire(nullptr, format.Commentaire(false, nullptr));
    if (relu.Commentaire(false, nullptr) != format.Commentaire(false, nullptr)) std::abort();
  } catch (const std::exception&) {}

  TzrTitre titre(nullptr, nullptr);
  titre.ChargerViaCommentaire(texte);
  (void)titre.TitreBody();
  (void)titre.TitreBrut();
  (void)titre.IsVide();

  TzrCouleurList palette;
  try {
    palette.ChargerViaCommentaire(nullptr, texte);
    TzrCouleurList relue;
    relue.ChargerViaCommentaire(nullptr, palette.Commentaire());
    if (relue.Commentaire() != palette.Commentaire()) std::abort();
    relue.Vider(true);
  } catch (const std::exception&) {}
  palette.Vider(true);
  return 0;
}
