// The batch change of folder and model on a workbook of the office: the definitions changed in
// place on every sheet but the backups, each in its stored form, the selection scope, and the
// saved file read back with a zip reader.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "project/DossierDiffuse.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/TableurReport.h"

namespace vantelo::testing {
namespace {

// Builds a definition in its plain, uncompressed form: the header item goes in first, then the
// named values. Callers compress the result themselves when they want the other stored form.
std::string Definition(const std::string& aDossier, const std::string& aModele, int aLargeur, int aHauteur) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.Add(EnTeteCommentaire());
  liste.Ecrire("Projet", "Ventes");
  liste.Ecrire("Dossier", aDossier);
  liste.Ecrire("Modele", aModele);
  liste.Ecrire("Largeur", std::to_string(aLargeur));
  liste.Ecrire("Hauteur", std::to_string(aHauteur));
  return liste.Texte();
}

// Reduces a stored comment to the two values the tests change, such as "Finance|Demo/Ventes". The
// text goes through the decompression whichever form it has, so plain and compressed comments
// compare alike.
std::string Etat(const std::string& aTexte) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.SetTexte(DecompresserCommentaireReport(aTexte));
  return liste.Valeur("Dossier") + "|" + liste.Valeur("Modele");
}

class ModificationLotXLTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FProjet = std::make_unique<TzrProjetBuilder>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    pugi::xml_document document;
    pugi::xml_node liste = document.append_child("TzrModeleAutoriseList");
    // Authorises all four pairs of folder and model, so both the starting definitions and the ones
    // the tests change them into are on the user's list.
    for (const char* modele : {"Demo/Ventes", "Demo/Stock"}) {
      for (const char* dossier : {"Commercial", "Finance"}) {
        pugi::xml_node entree = liste.append_child("TzrModeleAutorise");
        entree.append_attribute("Dossier").set_value(dossier);
        entree.append_attribute("Modele").set_value(modele);
      }
    }
    FUtilisateur.zrModeleAutoriseList().Charger(&FUtilisateur, liste, true);
    FProjet->SetzrUtilisateur(&FUtilisateur);
    FFichier = CreerClasseurXlsx({"Ventes", "Stock", "Vide"});
    FTableur = std::make_unique<TzrTableurXL>(nullptr);
    FTableur->SeConnecter(false, false, FFichier, 0);
    // Positions are row then column: B2 and B10 on Ventes, C4 on Stock. The first definition is 3
    // wide and 2 high, so its table covers B2:D3; the selection test relies on that extent.
    PoserCommentaire(FeuilleDe(FFichier, "Ventes"), 2, 2, Definition("Commercial", "Demo/Ventes", 3, 2));
    PoserCommentaire(FeuilleDe(FFichier, "Ventes"), 10, 2,
                     CompresserCommentaireReport(Definition("Commercial", "Demo/Stock", 1, 1)));
    PoserCommentaire(FeuilleDe(FFichier, "Stock"), 4, 3, Definition("Commercial", "Demo/Ventes", 1, 1));
  }
  void TearDown() override {
    // A failed disconnection must not keep the steps below from closing the documents and
    // releasing the project.
    try {
      FTableur->SeDeconnecter();
    } catch (const std::exception&) {}
    FTableur.reset();
    FermerTousLesDocuments();
    // The project holds the address of a fixture member, so it is detached from the user before
    // being destroyed.
    FProjet->SetzrUtilisateur(nullptr);
    FProjet.reset();
    ProjetFixture::TearDown();
  }
  // Saves the workbook as it stands now and returns its comments by cell reference. Each call
  // writes a new numbered copy, so a later reading never meets an earlier file.
  std::map<std::string, std::string> Sauves(const std::string& aFeuille) {
    const std::string copie = (DossierTest() / ("lot" + std::to_string(++FCopies) + ".xlsx")).string();
    FTableur->SauverClasseur(copie, eTableur);
    return LecteurXlsx(copie).Commentaires(aFeuille);
  }

  std::unique_ptr<TzrProjetBuilder> FProjet;
  TzrUtilisateur FUtilisateur{nullptr};
  std::string FFichier;
  std::unique_ptr<TzrTableurXL> FTableur;
  int FCopies = 0;
};

}  // namespace

TEST_F(ModificationLotXLTest, TheWorkbookScopeRewritesEachDefinitionInItsFormAndSkipsBackups) {
  // The backup setting belongs to the class and outlives this test, so its former value is put
  // back once the backup sheet is made.
  const bool avant = TzrReport::ClassGetIsSauvegarde();
  TzrReport::ClassSetIsSauvegarde(true);
  // Makes the zr_Stock sheet before the batch change, so it carries the definition with the old
  // folder.
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("Stock").get(), false);
  TzrReport::ClassSetIsSauvegarde(avant);

  // Only the folder has an old and a new value. The empty model arguments leave models alone,
  // which is why Demo/Ventes and Demo/Stock survive in the expectations.
  FTableur->ModifierParLot(FProjet.get(), StringList(), "Commercial", "", "Finance", "", false, false, sClasseur,
                           false);
  std::map<std::string, std::string> ventes = Sauves("Ventes");
  EXPECT_EQ(Etat(ventes.at("B2")), "Finance|Demo/Ventes");
  // Calling front() on an empty string is undefined, so the test stops here if the comment has no
  // text.
  ASSERT_FALSE(ventes.at("B10").empty());
  EXPECT_EQ(ventes.at("B10").front(), 'c');
  EXPECT_EQ(Etat(ventes.at("B10")), "Finance|Demo/Stock");
  EXPECT_EQ(Etat(Sauves("Stock").at("C4")), "Finance|Demo/Ventes");
  // The backup keeps the definition of the run it can bring back.
  EXPECT_EQ(Etat(Sauves("zr_Stock").at("C4")), "Commercial|Demo/Ventes");
}

TEST_F(ModificationLotXLTest, TheSelectionScopeTakesTheReportsItsTableTouches) {
  FTableur->SelectionnerFeuille("Ventes", false);
  // The passes share one workbook, so their order matters. F20 lies outside both tables and
  // changes nothing; D3 is the last cell of B2:D3, so only the definition in B2 moves to
  // Demo/Stock. B10 already had that model.
  for (const auto& [selection, attendus] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"F20", {"Commercial|Demo/Ventes", "Commercial|Demo/Stock"}},
           {"D3", {"Commercial|Demo/Stock", "Commercial|Demo/Stock"}}}) {
    SCOPED_TRACE(selection);
    FTableur->SelectionnerCellule(selection);
    // The model is given without its prefix: "Ventes" to "Stock" turns Demo/Ventes into
    // Demo/Stock.
    FTableur->ModifierParLot(FProjet.get(), StringList(), "", "Ventes", "", "Stock", false, false, sSelection, false);
    std::map<std::string, std::string> ventes = Sauves("Ventes");
    EXPECT_EQ((std::vector<std::string>{Etat(ventes.at("B2")), Etat(ventes.at("B10"))}), attendus);
  }
}

}  // namespace vantelo::testing
