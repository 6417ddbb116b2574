// What models and fields ask of their project: renames carried into every user's filters, bound
// or not, and the users saved after them.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/ChampBI.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::WriteFileText;

class ProjetModelesTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerServicesModele();
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    auto* compta = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Compta", "ODBC", "");
    projet->zrConnSourceList().Add(compta);
    ASSERT_TRUE(compta->Sauver());
    modele = new TzrModele(compta, &ModeleListDe(*compta), "Ventes");
    ModeleListDe(*compta).Add(modele);
    auto* table = new TzrTable(modele, modele->zrTableList(), "VENTES");
    modele->zrTableList()->Add(table);
    auto* colonne = new TzrChamp(table, &table->zrChampList(), "NOM", ftzrTexte, 10);
    table->zrChampList().Add(colonne);
    champ = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
    modele->zrChampBIList().Add(champ);
    ASSERT_TRUE(modele->SauverDocument());

    projet->AjouterAdmin();
    jean = projet->CreerUtilisateur(false, "Jean", "", "", impCSV, projet->zrUtilisateurList()->GetItem(0));
    ASSERT_TRUE(projet->SauverUtilisateurList());
    // One filter on Compta/Ventes.NOM, read as the users document holds it: not bound yet.
    const std::string texte = "<U><TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"/><TzrFiltreUtilisateur>"
                              "<GroupeParent>Racine</GroupeParent><zrChamp>" +
                              champ->GetNomSQL() +
                              "</zrChamp><Valeur1>Nord</Valeur1><zrModele>Compta/Ventes</zrModele>"
                              "</TzrFiltreUtilisateur></TzrFiltreList></U>";
    document.load_string(texte.c_str());
    TzrFiltreGroupe* racine = TzrFiltreList::ClassCharger(jean, document.first_child().first_child(), {});
    if (jean->zrFiltreWhere()) jean->zrFiltreWhere()->Liberer();
    jean->SetzrFiltreWhere(racine);
  }
  void TearDown() override {
    projet.reset();
    ProjetFixture::TearDown();
  }
  TzrFiltreUtilisateur* Filtre() const {
    return dynamic_cast<TzrFiltreUtilisateur*>(jean->zrFiltreWhere()->zrFiltreList()->GetItem(0));
  }

  std::unique_ptr<TzrProjetData> projet;
  TzrModele* modele = nullptr;
  TzrChampBI* champ = nullptr;
  TzrUtilisateur* jean = nullptr;
  pugi::xml_document document;
};

TEST_F(ProjetModelesTest, RenamesCarryUnboundFiltersOfEveryUser) {
  // While loading, the users in memory change and their save waits for the load.
  projet->SetIsEnChargement(true);
  modele->SetNom("Achats");
  EXPECT_EQ(Filtre()->NomModele(), "Compta/Achats");
  EXPECT_TRUE(projet->GetIsSauverUtilisateurList());

  champ->SetIsNomSQLPersonnalise(true);
  champ->SetNomSQL("REGION");
  EXPECT_EQ(Filtre()->NomChamp(), "REGION");
  projet->SetIsEnChargement(false);
}

TEST_F(ProjetModelesTest, OutsideTheLoadTheUsersAreReadAgainThenSaved) {
  // A mark the project's writer does not write: it goes when the users are saved.
  std::string texte = ReadFileText(projet->CheminUtilisateur());
  texte.insert(texte.find("<TzrUtilisateurList") + 19, " Marque=\"1\"");
  WriteFileText(projet->CheminUtilisateur(), texte);
  projet->SetzrUtilisateur(jean);
  modele->SetNom("Achats");
  const std::string relu = ReadFileText(projet->CheminUtilisateur());
  EXPECT_EQ(relu.find("Marque"), std::string::npos);
  EXPECT_NE(relu.find("Jean"), std::string::npos);
  // The current user is kept by name across the reading.
  ASSERT_NE(projet->GetzrUtilisateur(), nullptr);
  EXPECT_EQ(projet->GetzrUtilisateur()->GetNom(), "Jean");
}

}  // namespace
}  // namespace vantelo

namespace vantelo {
namespace {

// A model that goes, or can no longer be distributed, leaves the distributed folders and every
// user's allowed models, read from their documents first.
TEST_F(ProjetModelesTest, DistributedFoldersAndAllowedModelsFollowTheModel) {
  const auto distribuer = [this] {
    auto* commercial = projet->zrDossierDiffuseList()->GetByNom("Commercial");
    if (!commercial) {
      commercial = new TzrDossierDiffuse(projet.get(), "Commercial");
      commercial->SetList(projet->zrDossierDiffuseList());
      projet->zrDossierDiffuseList()->Add(commercial);
    }
    commercial->AjouterModele(modele, true);  // every user gets the model
    ASSERT_TRUE(projet->SauverDossierDiffuseList());
    ASSERT_TRUE(projet->SauverUtilisateurList());
  };
  distribuer();
  EXPECT_TRUE(projet->IsModeleDiffuse(modele));
  const auto entrees = [this] {
    std::size_t n = 0;
    for (std::size_t i = 0; i < projet->zrUtilisateurList()->Count(); ++i)
      n += projet->zrUtilisateurList()->GetItem(i)->zrModeleAutoriseList().Count();
    return n;
  };
  EXPECT_EQ(entrees(), 2u);
  const std::string gestion = projet->CheminGestionModele();
  EXPECT_NE(ReadFileText(gestion).find("Compta/Ventes"), std::string::npos);

  // Loaded into a CSV file: out of the folders, both documents written.
  modele->SetDestinationType(iCSV);
  EXPECT_FALSE(projet->IsModeleDiffuse(modele));
  EXPECT_EQ(entrees(), 0u);
  EXPECT_EQ(ReadFileText(gestion).find("Compta/Ventes"), std::string::npos);
  projet->ChargerUtilisateurList();  // the users as written
  EXPECT_EQ(entrees(), 0u);
  ASSERT_NE(projet->zrUtilisateurList()->GetByNom("Jean"), nullptr);

  // Deleted: the same in memory.
  modele->SetDestinationType(iDW);
  distribuer();
  EXPECT_EQ(entrees(), 2u);
  modele->Supprimer();
  modele = nullptr;
  EXPECT_EQ(projet->zrDossierDiffuseList()->GetByNom("Commercial")->zrModeleList().Count(), 0u);
  EXPECT_EQ(entrees(), 0u);
}

}  // namespace
}  // namespace vantelo
