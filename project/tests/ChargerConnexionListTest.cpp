// The connection-list loader over project trees written by the objects' own writers: the folder
// load (warehouse folders, built-in connections, files that are no models), the one-user filter,
// light models, the post-processing over a real Firebird warehouse, the load through the test
// project server in every transfer mode, and the client's reading of the server's messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "core/Codec.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextCipher.h"
#include "core/tests/support/TestSupport.h"
#include "model/objects/ChampBI.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "model/warehouse/ModeleDDL.h"
#include "model/warehouse/ModeleDW.h"
#include "project/ChargerConnexionList.h"
#include "project/Dossier.h"
#include "project/DossierDiffuse.h"
#include "project/Login.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "project/tests/support/ServeurTest.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ServeurTest;
using testing::TempDir;
using testing::WriteFileText;

// A user whose allowed models are a plain list of tree names.
class UtilisateurAutorise : public TzrUtilisateur, public IModelesAutorisesChargement {
 public:
  // The names are moved in as given, neither sorted nor checked against the tree, so a test can
  // hand over a name that matches no model, such as "Compta/Absent".
  UtilisateurAutorise(TzrComponent* aOwner, const std::string& aNom, std::vector<std::string> aNoms)
      : TzrUtilisateur(aOwner, nullptr, nullptr, aNom, false, "", ""), Noms(std::move(aNoms)) {}
  std::vector<std::string> NomsArbreModelesAutorises() const override { return Noms; }
  // Keeps the tree name rather than the pointer, so Lies can still be compared after the project
  // has dropped or replaced the model. Names arrive in the order in which the load binds them.
  void LierModeleAutorise(TzrModele* aModele) override { Lies.push_back(aModele->NomArbre()); }
  // Writes one TzrModeleAutorise node per name, with the tree name in the Modele attribute. The
  // documents that the tests parse for ordinary users carry the same node and attribute.
  void SauverModelesAutorises(pugi::xml_node aNoeud) const override {
    for (const std::string& nom : Noms) aNoeud.append_child("TzrModeleAutorise").append_attribute("Modele") = nom.c_str();
  }
  std::vector<std::string> Noms;
  std::vector<std::string> Lies;
};

// What a loaded project holds, comparable between two loads.
struct Resume {
  // The defaulted comparison covers the fields in declaration order and also supplies equality, so
  // a field added here takes part in the comparison between two loads without further code.
  // Connexion needs it in turn to compare its vector of models.
  struct Modele {
    std::string classe, nom, dossierDW, proprietaire;
    bool isLight;
    std::size_t champs;
    auto operator<=>(const Modele&) const = default;
  };
  struct Connexion {
    std::string nom, couche, database;
    std::vector<Modele> modeles;
    auto operator<=>(const Connexion&) const = default;
  };
  std::vector<Connexion> connexions;
  bool operator==(const Resume&) const = default;
};

// Copies everything into plain values, so the summary of one project stays valid after that
// project is emptied. Connections and models keep their list order: two loads with the same
// content in a different order compare unequal.
Resume Resumer(TzrProjet& aProjet) {
  Resume resume;
  for (std::size_t c = 0; c < aProjet.zrConnSourceList().Count(); ++c) {
    TzrConnexion* connexion = aProjet.zrConnSourceList().GetItem(c);
    Resume::Connexion r{connexion->GetNom(), connexion->CoucheDBExpress(), connexion->Database(), {}};
    TzrModeleList& modeles = ModeleListDe(*connexion);
    for (std::size_t m = 0; m < modeles.Count(); ++m) {
      // The field count separates a model read in full from one that merely has the right name:
      // Ventes, as the fixture writes it, has two fields, CODE and MONTANT.
      TzrModele* modele = modeles.GetItem(m);
      r.modeles.push_back({modele->NomClasse(), modele->GetNom(), modele->NomDossierDW(), modele->Proprietaire(),
                           modele->IsLight(), modele->zrChampBIList().Count()});
    }
    resume.connexions.push_back(std::move(r));
  }
  return resume;
}

class ChargerConnexionListTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerServicesModele();
    // Points the data directory at the fixture's temporary folder before EcrireArbre initialises
    // the warehouse and creates a table in it. TearDown removes the variable again, because the
    // environment is shared by the tests of the process.
    setenv("VANTELO_DATA_DIR", donnees.Path().c_str(), 1);
    kernfold = KernfoldChargeable("Ventes");
    EcrireArbre();
    // Created only after the tree is on disk, and with the same folder. It starts without
    // connections, so what a test finds in it was put there by a load and not by the writer.
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", kernfold);
  }
  void TearDown() override {
    // Tests attach users that live on their own stack. When an ASSERT leaves a test early, the
    // detaching line at its end is skipped, and the project would still point to a user that is
    // gone while it is being destroyed. The null test covers a SetUp that stopped before the
    // project was made.
    if (projet) projet->SetzrUtilisateur(nullptr);
    projet.reset();
    unsetenv("VANTELO_DATA_DIR");
    ProjetFixture::TearDown();
  }

  // Compta (a document, the model Ventes with a table of two columns, its warehouse table made in
  // the built-in Firebird warehouse), Demo (no document), the warehouse connection (no document)
  // with the folder Achats owned by Paul holding the warehouse model Stock built on Ventes; and
  // files that are no models of the tree.
  void EcrireArbre() {
    // A separate project does the writing and ends with this method, so the loads under test share
    // nothing with it but the files and the warehouse. The ASSERT macros used here return from the
    // method on failure, which is why it returns void.
    TzrProjetData ecrivain(nullptr, nullptr, nullptr, "Ventes", kernfold);
    TzrConnexionList& liste = ecrivain.zrConnSourceList();
    auto* compta = new TzrConnexion(&ecrivain, &liste, "Compta", "ODBC", "");
    liste.Add(compta);
    // Compta is the one connection saved with a document of its own. The warehouse connection is
    // deliberately left without one, which lets the load test check what a connection gets when
    // there is nothing to read.
    ASSERT_TRUE(compta->Sauver());
    auto* dw = new TzrConnexion(&ecrivain, &liste, "Datawarehouse", "", "");
    liste.Add(dw);
    ecrivain.SetzrConnDW(dw);
    dw->InitialiserDW();

    auto* ventes = new TzrModele(compta, &ModeleListDe(*compta), "Ventes");
    ModeleListDe(*compta).Add(ventes);
    auto* table = new TzrTable(ventes, ventes->zrTableList(), "VENTES");
    ventes->zrTableList()->Add(table);
    // Each tuple gives two objects: the column in the source table, and the model field built on
    // that column. The model therefore ends with two fields, in the order CODE, MONTANT.
    for (const auto& [nom, type, taille] :
         {std::tuple{"CODE", ftzrTexte, 10}, std::tuple{"MONTANT", ftzrNumerique, 0}}) {
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, type, taille);
      table->zrChampList().Add(colonne);
      auto* bi = new TzrChampBI(ventes, &ventes->zrChampBIList(), colonne, nullptr);
      ventes->zrChampBIList().Add(bi);
    }
    // Set before the save so that the document carries it. The light-model test depends on it:
    // Ventes is loaded light by some products because it is marked as loaded into the warehouse.
    ventes->SetIsChargement(true);
    ASSERT_TRUE(ventes->SauverDocument());
    TzrModeleDDL ddl(*ventes);
    TzrConnection::CreerTableBD(ddl);
    // Kept for the tests, which ask the loaded warehouse connection whether this real table exists
    // once the writer is gone.
    nomTableVentes = ventes->NomTableSQL(false);

    // The folder object may live on the stack because only its saved description matters. The load
    // has to rebuild the folder and its owner Paul from that file.
    TzrDossier achats(dw, &dw->zrDossierList(), "Achats", "Paul");
    ASSERT_TRUE(achats.Sauver(nullptr, dw->CheminRepertoire()));
    auto* stock = new TzrModeleDW(dw, &ModeleListDe(*dw), "Stock");
    ModeleListDe(*dw).Add(stock);
    // Folder and owner are set before SauverDocument, since the load must find the model again
    // under the tree name DW/Achats/Stock and with Paul as its owner.
    stock->SetNomDossierDW("Achats");
    stock->SetProprietaireModifie("Paul");
    // The warehouse table records its source by tree name, here Compta/Ventes. In a freshly loaded
    // project that name is what can lead back to the model object; the pointer set just below
    // belongs to the writer's objects.
    auto* tableDW = new TzrTableDW(stock, stock->zrTableList(), nullptr, ventes->NomArbre(), "T0", 0, 0, 8,
                                   &ventes->zrChampBIList());
    tableDW->SetzrModeleSource(ventes);
    stock->zrTableList()->Add(tableDW);
    ASSERT_TRUE(stock->SauverDocument());

    // A bare folder without a connection document or models, which must still come out of the load
    // as a connection.
    std::filesystem::create_directories(kernfold + "Modele/Demo");
    // Both copies are valid models, so when the load leaves them out the reason can only be their
    // place (directly in the warehouse folder) or their extension in capitals, not their content.
    std::filesystem::copy_file(kernfold + "Modele/Compta/Ventes.mdl", kernfold + "Modele/Datawarehouse/Direct.mdl");
    std::filesystem::copy_file(kernfold + "Modele/Compta/Ventes.mdl", kernfold + "Modele/Compta/Majuscule.MDL");
    // A known class in a sub-folder of an ordinary connection: it would appear as a model if the
    // load went down into such folders.
    WriteFileText(kernfold + "Modele/Compta/Sous/Cache.mdl", "<TzrModele/>");
    // The place and extension are right and only the class is unknown, so this file gets as far as
    // being counted and opened before it is rejected.
    WriteFileText(kernfold + "Modele/Compta/Inconnu.mdl", "<TzrModeleInconnu/>");
  }

  // One call of the progress callback. For a warehouse model, conn holds the name of its folder,
  // such as "Achats", and not that of the connection.
  struct Progression {
    int index, count;
    std::string conn, modele;
  };
  // Builds a new loader on the same project at each call. Tests call it repeatedly without
  // emptying the project, and rely on the new load replacing what the previous one left. Errors go
  // to the fixture's handler; exceptions pass through to the caller, in which case the progress
  // list is lost.
  std::vector<Progression> Charger(bool aIsAvecUtilisateur = false, TzrLogin* aLogin = nullptr) {
    std::vector<Progression> progression;
    TzrChargerConnexionList chargeur(projet.get(), "", aIsAvecUtilisateur, false, false, true, erreurs, 0);
    chargeur.Charger(aLogin, [&](int i, int n, const TzrProjet*, const std::string&, const std::string& c,
                                 const std::string& m) { progression.push_back({i, n, c, m}); });
    return progression;
  }
  // Gives tree names in list order, connection by connection, so comparing the result with a
  // literal vector checks the order of connections as well as their content.
  std::vector<std::string> Noms() const {
    std::vector<std::string> noms;
    for (std::size_t c = 0; c < projet->zrConnSourceList().Count(); ++c) {
      TzrConnexion* connexion = projet->zrConnSourceList().GetItem(c);
      TzrModeleList& modeles = ModeleListDe(*connexion);
      for (std::size_t m = 0; m < modeles.Count(); ++m) noms.push_back(modeles.GetItem(m)->NomArbre());
    }
    return noms;
  }
  // Returns null when the name is not in the tree. Several tests use the result directly and so
  // depend on the model having been loaded.
  TzrModele* Modele(const std::string& aNomArbre) const {
    return dynamic_cast<TzrModele*>(projet->zrConnSourceList().GetModeleByNomArbre(aNomArbre));
  }

  TempDir donnees;
  std::string kernfold;
  std::string nomTableVentes;
  std::unique_ptr<TzrProjetData> projet;
  std::vector<std::string> messagesErreur;
  // Collects messages where a test can inspect them. The lambda holds the fixture's address, so it
  // may be used only while the fixture lives, which holds for loaders created inside a test.
  TGererErreurChargement erreurs = [this](TzrComponent*, const std::string& m) { messagesErreur.push_back(m); };
};

TEST_F(ChargerConnexionListTest, FolderLoadBuildsConnectionsModelsAndWarehouseFolders) {
  const auto progression = Charger();
  EXPECT_TRUE(messagesErreur.empty());

  // The warehouse connection first, then by name.
  ASSERT_EQ(projet->zrConnSourceList().Count(), 3u);
  // The warehouse connection is both first in the list and the one the project returns as its
  // warehouse; comparing pointers shows that there is a single object and not two of the same
  // name.
  TzrConnexion* dw = projet->zrConnSourceList().GetItem(0);
  EXPECT_EQ(dw, projet->zrConnDW());
  EXPECT_EQ(dw->GetNom(), "Datawarehouse");
  EXPECT_EQ(projet->zrConnSourceList().GetItem(1)->GetNom(), "Compta");
  TzrConnexion* demo = projet->zrConnSourceList().GetItem(2);
  EXPECT_EQ(demo->GetNom(), "Demo");
  EXPECT_EQ(demo->CoucheDBExpress(), "Firebird");
  EXPECT_EQ(dw->CoucheDBExpress(), "Firebird");

  // Capitals in the extension, sub-folders of ordinary connections and the warehouse folder's
  // own files give no model; an unknown class is shown and skipped.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"DW/Achats/Stock", "Compta/Ventes"}));
  // Exactly one dialogue: the files skipped for their place or extension are passed over silently,
  // and only the unknown class is shown to the user.
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_TypeModInconnu, "TzrModeleInconnu"));

  ASSERT_EQ(dw->zrDossierList().Count(), 1u);
  auto* achats = dynamic_cast<TzrDossier*>(dw->zrDossierList().GetItem(0));
  ASSERT_NE(achats, nullptr);
  EXPECT_EQ(achats->Proprietaire(), "Paul");
  auto* stock = dynamic_cast<TzrModeleDW*>(Modele("DW/Achats/Stock"));
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(dw->GetDossierDW(*stock), achats);
  stock->SetNomDossierDW("ACHATS");
  EXPECT_EQ(dw->GetDossierDW(*stock), nullptr);  // exact, while the list's look-up ignores case
  EXPECT_EQ(dw->zrDossierList().GetByNom("ACHATS"), achats);
  // Puts the folder back so that the remaining checks run on the model as it was loaded.
  stock->SetNomDossierDW("Achats");

  // Post-processing: the warehouse table is bound to its source, whose real table exists.
  TzrModele* ventes = Modele("Compta/Ventes");
  ASSERT_NE(ventes, nullptr);
  auto* tableDW = dynamic_cast<TzrTableDW*>(stock->zrTableList()->GetItem(0));
  ASSERT_NE(tableDW, nullptr);
  EXPECT_EQ(tableDW->zrModeleSource(), ventes);
  EXPECT_TRUE(dw->IsTableBDExist(nomTableVentes));
  EXPECT_TRUE(static_cast<bool>(ventes->OnBeforeSupprimer));
  // No user: owner marks are computed for nobody, so another's model is marked.
  EXPECT_TRUE(ventes->IsUtiliseAutreProprietaire);

  // Progress: the start, then one event per model loaded, with the file name.
  ASSERT_EQ(progression.size(), 3u);
  EXPECT_EQ(progression[0].index, 0);
  // The three files counted are Inconnu.mdl, Ventes.mdl and Stock.mdl. Only two of them yield a
  // model, hence the start event plus two others.
  EXPECT_EQ(progression[0].count, 3);  // Inconnu.mdl counts, gives nothing
  EXPECT_TRUE(progression[0].conn.empty());
  // Folders in name order; the warehouse connection is put first only once loaded.
  EXPECT_EQ(progression[1].conn, "Compta");
  EXPECT_EQ(progression[1].modele, "Ventes.mdl");
  EXPECT_EQ(progression[2].index, 2);
  EXPECT_EQ(progression[2].conn, "Achats");
  EXPECT_EQ(progression[2].modele, "Stock.mdl");
}

// Ventes is the source of Stock, which belongs to Paul. It is marked as used by another owner for
// Jean, but not for Paul himself, nor for Admin, although Admin owns neither model.
TEST_F(ChargerConnexionListTest, OwnerMarksFollowTheProjectUser) {
  struct Cas {
    const char* utilisateur;
    bool marque;
  };
  for (const Cas& c : {Cas{"Admin", false}, Cas{"Paul", false}, Cas{"Jean", true}}) {
    SCOPED_TRACE(c.utilisateur);
    TzrUtilisateur utilisateur(projet.get(), nullptr, nullptr, c.utilisateur, false, "", "");
    projet->SetzrUtilisateur(&utilisateur);
    Charger();
    EXPECT_EQ(Modele("Compta/Ventes")->IsUtiliseAutreProprietaire, c.marque);
    // Must come before the end of the loop body, where the local user is destroyed while the
    // project lives on to the next case.
    projet->SetzrUtilisateur(nullptr);
  }
}

TEST_F(ChargerConnexionListTest, OneUserLoadKeepsTheAllowedTreeNamesExactly) {
  struct Cas {
    std::vector<std::string> autorises;
    std::vector<std::string> charges;
  };
  // Each case gives the allowed names, then the tree names expected in list order. The third
  // differs from the real names only in letter case and loads nothing. In the last, the absent
  // name is ignored and the warehouse model comes first, whatever the order of the allowed names.
  const Cas cas[] = {
      {{"Compta/Ventes"}, {"Compta/Ventes"}},
      {{"DW/Achats/Stock"}, {"DW/Achats/Stock"}},
      {{"compta/ventes", "DW/achats/Stock"}, {}},
      {{}, {}},
      {{"Compta/Ventes", "DW/Achats/Stock", "Compta/Absent"}, {"DW/Achats/Stock", "Compta/Ventes"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.autorises.size());
    UtilisateurAutorise utilisateur(projet.get(), "Jean", c.autorises);
    projet->SetzrUtilisateur(&utilisateur);
    const auto progression = Charger(true);
    EXPECT_EQ(Noms(), c.charges);
    // Models are bound as they are loaded, Compta before the warehouse folder, whereas the final
    // list puts the warehouse first. Both sides are sorted so that only the set of bound models is
    // compared.
    std::vector<std::string> lies = utilisateur.Lies;
    std::sort(lies.begin(), lies.end());
    std::vector<std::string> attendus = c.charges;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(lies, attendus);
    // In a one-user load the announced total is the number of allowed names, not of files found:
    // the last case announces 3 and loads 2, and the third announces 2 and loads none.
    EXPECT_EQ(progression.front().count, static_cast<int>(c.autorises.size()));
    projet->SetzrUtilisateur(nullptr);
  }
  // The users module's user: his allowed-model entries, read by names, are bound as loaded.
  TzrUtilisateur marie(projet.get(), nullptr, nullptr, "Marie", false, "", "");
  pugi::xml_document document;
  document.load_string("<L><TzrModeleAutorise Dossier=\"D\" Modele=\"Compta/Ventes\"/></L>");
  marie.zrModeleAutoriseList().Charger(&marie, document.first_child(), true);
  projet->SetzrUtilisateur(&marie);
  Charger(true);
  EXPECT_EQ(Noms(), std::vector<std::string>{"Compta/Ventes"});
  ASSERT_EQ(marie.zrModeleAutoriseList().Count(), 1u);
  // The entry was read with nothing but a name; after the load it must point to the very object
  // held by the project, not to a copy.
  EXPECT_EQ(marie.zrModeleAutoriseList().GetItem(0)->zrModele(), Modele("Compta/Ventes"));
  // A user without allowed models gets none.
  TzrUtilisateur sansListe(projet.get(), nullptr, nullptr, "Jean", false, "", "");
  projet->SetzrUtilisateur(&sansListe);
  Charger(true);
  EXPECT_TRUE(Noms().empty());
  projet->SetzrUtilisateur(nullptr);
  // Detaches the user and empties the project while the local users still exist; the fixture's
  // TearDown runs only after they have been destroyed.
  projet->Vider();
}

TEST_F(ChargerConnexionListTest, AnUnreadableModelEndsTheLoadAndIsNotReportedLoaded) {
  // The document stops inside an open element, so the parser rejects it. In name order, Casse.mdl
  // comes before Inconnu.mdl and Ventes.mdl, which makes it the first file read.
  WriteFileText(kernfold + "Modele/Compta/Casse.mdl", "<TzrModele><Description>");
  std::vector<Progression> progression;
  // The loader is declared outside the try block because its IndexModele is read after the
  // exception, to learn which model stopped the load.
  TzrChargerConnexionList chargeur(projet.get(), "", false, false, false, true, erreurs, 0);
  try {
    chargeur.Charger(nullptr, [&](int i, int n, const TzrProjet*, const std::string&, const std::string& c,
                                  const std::string& m) { progression.push_back({i, n, c, m}); });
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    // The message names the full path of the file, while the cause goes separately into the
    // detail. The detail is checked only for being present, so the test does not depend on the
    // parser's wording.
    EXPECT_EQ(e.Message(), Msg(strrs_ProblemeLectureFichier, kernfold + "Modele/Compta/Casse.mdl"));
    EXPECT_FALSE(e.Detail().empty());
  }
  EXPECT_EQ(Modele("Compta/Casse"), nullptr);
  for (const Progression& p : progression) EXPECT_NE(p.modele, "Casse.mdl");
  EXPECT_EQ(chargeur.IndexModele(), 0);  // first of the first connection

  // Garbage without any element is the parser's error too, not an unknown class.
  WriteFileText(kernfold + "Modele/Compta/Casse.mdl", "pas du XML");
  projet->Vider();
  EXPECT_THROW(Charger(), ExceptionDetail);
}

TEST_F(ChargerConnexionListTest, ProductsThatDoNotNeedSourcesLoadWarehouseLoadedModelsLight) {
  // The same two models are loaded under four products. Ventes is marked as loaded into the
  // warehouse and Stock is a warehouse model; the first three products get both light, the last
  // gets both in full.
  for (const auto& [produitType, isLight] : {std::pair{pBuilder, true}, std::pair{pViewer, true},
                                             std::pair{pServer, true}, std::pair{pIntake, false}}) {
    SCOPED_TRACE(static_cast<int>(produitType));
    SetProduitType(produitType);
    Charger();
    EXPECT_EQ(Modele("Compta/Ventes")->IsLight(), isLight);
    EXPECT_EQ(Modele("DW/Achats/Stock")->IsLight(), isLight);
  }
  // The flag holds a word that is no boolean. The load must fail on it rather than take it for
  // false and read the model in full.
  WriteFileText(kernfold + "Modele/Compta/Flou.mdl", "<TzrModele><IsChargement>peut-etre</IsChargement></TzrModele>");
  SetProduitType(pBuilder);
  EXPECT_THROW(Charger(), ExceptionDetail);
  // The product type is set through a free function and not kept in the fixture, so it is put back
  // for the tests that follow.
  SetProduitType(pData);
}

TEST_F(ChargerConnexionListTest, ClashingWarehouseTableNamesAreRegeneratedForTheFirstMet) {
  {
    // The inner block ends the writing project before the load, so the clash can be found only
    // from the documents.
    TzrProjetData ecrivain(nullptr, nullptr, nullptr, "Ventes", kernfold);
    auto* compta = new TzrConnexion(&ecrivain, &ecrivain.zrConnSourceList(), "Compta", "ODBC", "");
    ecrivain.zrConnSourceList().Add(compta);
    for (const char* nom : {"A", "B"}) {
      auto* modele = new TzrModele(compta, &ModeleListDe(*compta), nom);
      ModeleListDe(*compta).Add(modele);
      modele->SetIsChargement(true);
      // Automatic naming is switched off before the name is given, so that both documents really
      // carry DOUBLON instead of a name derived from the model.
      modele->SetIsNommageAuto(false);
      modele->SetNomTableSQL("DOUBLON");
      ASSERT_TRUE(modele->SauverDocument());
    }
  }
  Charger();
  // A is met first while B holds the same name, so A gets a new one. B is then the only holder and
  // has no reason to change.
  EXPECT_NE(Modele("Compta/A")->NomTableSQL(false), "DOUBLON");
  EXPECT_EQ(Modele("Compta/B")->NomTableSQL(false), "DOUBLON");
}

TEST_F(ChargerConnexionListTest, ManyModelsSharingOneTableNameGetNumberedNamesInSourceOrder) {
  // Forty models whose names agree on the part kept in table names, all holding one table name,
  // and a model elsewhere already holding the first name they would be given.
  {
    TzrProjetData ecrivain(nullptr, nullptr, nullptr, "Ventes", kernfold);
    auto* compta = new TzrConnexion(&ecrivain, &ecrivain.zrConnSourceList(), "Compta", "ODBC", "");
    ecrivain.zrConnSourceList().Add(compta);
    auto* achats = new TzrConnexion(&ecrivain, &ecrivain.zrConnSourceList(), "Achats", "ODBC", "");
    ecrivain.zrConnSourceList().Add(achats);
    auto ajouter = [&](TzrConnexion* aConnexion, const std::string& aNom, const std::string& aTable) {
      auto* modele = new TzrModele(aConnexion, &ModeleListDe(*aConnexion), aNom);
      ModeleListDe(*aConnexion).Add(modele);
      modele->SetIsChargement(true);
      modele->SetIsNommageAuto(false);
      modele->SetNomTableSQL(aTable);
      ASSERT_TRUE(modele->SauverDocument());
    };
    // Three names already in use, each for one rule: the first takes the unnumbered name, so
    // numbering starts at 1; the second blocks number 12 by its beginning alone; the third differs
    // in case from the name with number 5 and must not block it.
    ajouter(achats, "Occupant", "SCOMPTA_CHIFFRE_AFFAIRES_M");
    ajouter(achats, "Prefixe", "SCOMPTA_CHIFFRE_AFFAIRES12_X");
    ajouter(achats, "Minuscules", "scompta_chiffre_affaires_5m");
    // Numbers from 100 to 139 all have three digits, so the name order in which files are read is
    // also the numeric order, and index i is model 100 + i.
    for (int i = 0; i < 40; ++i)
      ajouter(compta, "Chiffre affaires mensuel " + std::to_string(100 + i), "DOUBLON");
  }
  Charger();
  // The names given before the taken names were indexed: the number goes in before the last
  // character, then before the last two once it has two digits; "...12_X" holds the prefix of
  // "...12_M", the lower-case name clashes with nothing, and the last model keeps its name.
  TzrModeleList& modeles = ModeleListDe(*projet->zrConnSourceList().GetByNom("Compta"));
  // The forty models and Ventes, which sorts after them and so leaves indexes 0 to 39 to the
  // numbered ones.
  ASSERT_EQ(modeles.Count(), 41u);
  for (int i = 0; i < 39; ++i) {
    // Index 0 gets 1 and index 10 gets 11; number 12 is blocked, so index 11 gets 13 and index 38
    // gets 40. With one digit the result is "..._1M", with two it is "...10_M".
    const int numero = i < 11 ? i + 1 : i + 2;
    const std::string attendu = numero < 10 ? "SCOMPTA_CHIFFRE_AFFAIRES_" + std::to_string(numero) + "M"
                                            : "SCOMPTA_CHIFFRE_AFFAIRES" + std::to_string(numero) + "_M";
    EXPECT_EQ(modeles.GetItem(i)->NomTableSQL(false), attendu) << modeles.GetItem(i)->NomArbre();
  }
  EXPECT_EQ(Modele("Compta/Chiffre affaires mensuel 139")->NomTableSQL(false), "DOUBLON");
  EXPECT_EQ(Modele("Compta/Ventes")->NomTableSQL(false), "SCOMPTA_VENTES");
  EXPECT_EQ(Modele("Achats/Occupant")->NomTableSQL(false), "SCOMPTA_CHIFFRE_AFFAIRES_M");
}

TEST_F(ChargerConnexionListTest, WithoutWarehouseConnectionTheLoadOrderStays) {
  SetProduitType(pBuilder);  // creates no warehouse folder
  // Removes Stock and the folder Achats along with the connection, leaving no user of Ventes in
  // the tree.
  std::filesystem::remove_all(kernfold + "Modele/Datawarehouse");
  std::filesystem::create_directories(kernfold + "Modele/Banque");
  Charger();
  for (std::size_t i = 0; i < projet->zrConnSourceList().Count(); ++i)
    SCOPED_TRACE(projet->zrConnSourceList().GetItem(i)->GetNom());
  ASSERT_EQ(projet->zrConnSourceList().Count(), 3u) << projet->zrConnSourceList().GetItem(3)->GetNom();
  EXPECT_EQ(projet->zrConnDW(), nullptr);
  EXPECT_EQ(projet->zrConnSourceList().GetItem(0)->GetNom(), "Banque");
  // In the plain folder load, also without a user, this mark is true because of Paul's Stock. Here
  // no warehouse model uses Ventes, so there is nothing to mark.
  EXPECT_FALSE(Modele("Compta/Ventes")->IsUtiliseAutreProprietaire);
  SetProduitType(pData);
}

// ---- Through the project server ----

class ChargerServeurTest : public ChargerConnexionListTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ChargerConnexionListTest::SetUp();
    // The parameter chooses the secured mode, which needs certificates. Skipping here leaves
    // serveur null; TearDown still runs, and resetting a null pointer does nothing.
    if (GetParam() && !testing::CertificatsTest::Instance().Ok) GTEST_SKIP() << "openssl could not make certificates";
    // The server reads its own users document: Admin, and Jean.
    TzrProjetData utilisateurs(nullptr, nullptr, nullptr, "Ventes", kernfold);
    // The administrator must be added first: the creation of Jean just below takes element 0 of
    // the user list as an argument.
    utilisateurs.AjouterAdmin();
    TzrUtilisateur* jean =
        utilisateurs.CreerUtilisateur(false, "Jean", "", "", impCSV, utilisateurs.zrUtilisateurList()->GetItem(0));
    pugi::xml_document autorises;
    autorises.load_string("<L><TzrModeleAutorise Dossier=\"D\" Modele=\"Compta/Ventes\"/></L>");
    jean->zrModeleAutoriseList().Charger(jean, autorises.first_child(), true);
    ASSERT_TRUE(utilisateurs.SauverUtilisateurList());
    // These settings are written before the server and the client projects are created. The
    // compatible mode is the opposite of the test parameter: 0 when secured, 1 otherwise.
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurDelaiLecture", testing::kDelaiLectureTestMs);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    machine.WriteInteger("ServeurModeCompatible", GetParam() ? 0 : 1);
    machine.WriteString("ServeurFichierCA", testing::CertificatsTest::Instance().CA);
    serveur = std::make_unique<ServeurTest>(dossiers.Path(), GetParam());
    ASSERT_TRUE(serveur->Ok());
    // Accepted logins are written as project/user/password. The password is the one that Distant
    // puts into the login.
    serveur->Logins.insert("Ventes/Admin/mdp");
    serveur->Logins.insert("Ventes/Jean/mdp");
  }
  void TearDown() override {
    // The server goes first, before the base class destroys the project and releases the
    // environment in which the server was working.
    serveur.reset();
    ChargerConnexionListTest::TearDown();
  }
  // Builds a client project with an empty folder path, so its models can come only through the
  // server. The project is given the address of aLogin, so the caller declares the login before
  // the project, which makes it outlive the project.
  std::unique_ptr<TzrProjetData> Distant(TzrLogin& aLogin, const std::string& aUtilisateur) {
    aLogin.SetTypeLogin(cTCPIP);
    aLogin.SetHostIP("127.0.0.1");
    aLogin.SetPort(serveur->Port());
    aLogin.SetNomUtilisateur(aUtilisateur);
    aLogin.SetMotDePasseViaClair("mdp");
    return std::make_unique<TzrProjetData>(nullptr, &aLogin, nullptr, "Ventes", "");
  }
  std::unique_ptr<ServeurTest> serveur;
};

TEST_P(ChargerServeurTest, ServerLoadGivesTheSameProjectAsTheFolderLoadInEveryMode) {
  // The folder load is the reference. It has already shown the dialogue about the unknown class,
  // so the dialogues are cleared before the client loads are examined.
  Charger();
  const Resume local = Resumer(*projet);
  ui->dialogues.clear();
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    SCOPED_TRACE(IdentifiantEnum(mode));
    serveur->Mode = mode;
    TzrLogin login;
    auto distant = Distant(login, "Admin");
    std::vector<Progression> progression;
    TzrChargerConnexionList chargeur(distant.get(), "", false, false, false, true, erreurs, 0);
    chargeur.Charger(&login, [&](int i, int n, const TzrProjet*, const std::string&, const std::string& c,
                                 const std::string& m) { progression.push_back({i, n, c, m}); });
    // Compares classes, names, folders, owners, light flags, field counts and order in one go, for
    // each of the four transfer modes.
    EXPECT_EQ(Resumer(*distant), local);
    ASSERT_NE(distant->zrConnDW(), nullptr);
    EXPECT_EQ(distant->zrConnDW()->GetNom(), "Datawarehouse");
    auto* stock = dynamic_cast<TzrModeleDW*>(distant->zrConnSourceList().GetModeleByNomArbre("DW/Achats/Stock"));
    ASSERT_NE(stock, nullptr);
    // The summary does not cover links between models, so the binding of the warehouse table to
    // its source is checked apart, against the client's own object.
    EXPECT_EQ(dynamic_cast<TzrTableDW*>(stock->zrTableList()->GetItem(0))->zrModeleSource(),
              distant->zrConnSourceList().GetModeleByNomArbre("Compta/Ventes"));
    ASSERT_EQ(progression.size(), 3u);
    EXPECT_EQ(progression[2].conn, "Achats");
    EXPECT_EQ(progression[2].modele, "Stock");  // the model's name on the client
    // The unknown class is the server's to show (it shares this process); the client shows nothing.
    for (const auto& d : ui->dialogues) EXPECT_EQ(d.message, Msg(strrs_TypeModInconnu, "TzrModeleInconnu"));
    ui->dialogues.clear();
  }
}

TEST_P(ChargerServeurTest, TheServerFiltersAUserByItsOwnDocumentNotByTheClientList) {
  // Jean is no administrator; the server's users document allows him Compta/Ventes, whatever
  // the client sends.
  TzrLogin login;
  auto distant = Distant(login, "Jean");
  // The client-side list names only Stock, which is exactly what the server's document does not
  // allow Jean. The two lists have nothing in common, so the outcome shows which of them was
  // applied.
  UtilisateurAutorise jean(distant.get(), "Jean", {"DW/Achats/Stock"});
  distant->SetzrUtilisateur(&jean);
  TzrChargerConnexionList chargeur(distant.get(), "", false, false, false, true, erreurs, 0);
  chargeur.Charger(&login, {});
  // The filter acts on models and not on connections: all three connections arrive, with a single
  // model among them.
  ASSERT_EQ(distant->zrConnSourceList().Count(), 3u);
  // The model the client asked for is not sent; the one the server's document allows is.
  EXPECT_EQ(distant->zrConnSourceList().GetModeleByNomArbre("DW/Achats/Stock"), nullptr);
  EXPECT_NE(distant->zrConnSourceList().GetModeleByNomArbre("Compta/Ventes"), nullptr);
  EXPECT_EQ(distant->zrConnSourceList().CountModele(), 1);
  // The user was declared after the project and is therefore destroyed before it, so the project
  // has to let go of him first.
  distant->SetzrUtilisateur(nullptr);
}

TEST_P(ChargerServeurTest, RefusalsAreShownAndLeaveTheProjectEmpty) {
  struct Cas {
    testing::Panne panne;
    std::string utilisateur;
    std::string message;
  };
  // The first two cases force the refusal through a fault in the test server. The third needs no
  // fault: the user logs in correctly but is missing from the server's users document.
  const Cas cas[] = {
      {testing::Panne::ProjetInconnu, "Admin", Msg(strrs_ProjetInconnu, "Ventes")},
      {testing::Panne::UserInconnu, "Admin", Msg(strrs_UtilisateurInconnu) + " : Admin"},
      {testing::Panne::Aucune, "Inconnu", Msg(strrs_UtilisateurInconnu) + " : Inconnu"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.message);
    ui->dialogues.clear();
    // Makes the password check succeed for this user, so that the refusal can come only from the
    // users document.
    serveur->Logins.insert("Ventes/Inconnu/mdp");
    TzrLogin login;
    auto distant = Distant(login, c.utilisateur);
    distant->GetIsUnicodePropriete();  // asked first, as the load does, before the fault applies
    serveur->ProchainePanne = c.panne;
    TzrChargerConnexionList chargeur(distant.get(), "", false, false, false, true, erreurs, 0);
    chargeur.Charger(&login, {});
    EXPECT_EQ(distant->zrConnSourceList().Count(), 0u);
    ASSERT_EQ(ui->dialogues.size(), 1u);
    EXPECT_EQ(ui->dialogues[0].message, c.message);
  }
}

TEST_P(ChargerServeurTest, FolderDescriptionsAreSentToTheServer) {
  for (TEnvoiType mode : {eNormal, eCryptedCompressed}) {
    serveur->Mode = mode;
    TzrLogin login;
    auto distant = Distant(login, "Jean");
    TzrDossierList liste;
    TzrDossier dossier(distant.get(), &liste, "Rapports", "Jean");
    dossier.SetProprietaireModifie("Marie");
    dossier.IsVisible = true;
    // With a login, the description goes to the server and the local path is not used, as the read
    // from the server's own tree below shows. Saving also turns the modified owner into the
    // current one, from Jean to Marie.
    ASSERT_TRUE(dossier.Sauver(&login, "ignored/"));
    EXPECT_EQ(dossier.Proprietaire(), "Marie");
    // The server stores what it received: the description reads back.
    // Its session thread may still be writing when the client's call returns.
    std::string recu;
    EXPECT_TRUE(testing::AttendreQue([&] {
      recu = testing::ReadFileText(kernfold + "Reporting/Rapports/Rapports.inf");
      // Waits for the closing tag and not merely for the file, because a file still being written
      // already exists but may be incomplete.
      return recu.find("</TzrDossier>") != std::string::npos;
    })) << recu;
    EXPECT_NE(recu.find("<Proprietaire>Marie</Proprietaire>"), std::string::npos);
    EXPECT_NE(recu.find("<IsVisible>True</IsVisible>"), std::string::npos);
    // Without this, the next transfer mode would find the file of the previous one and succeed
    // without anything having been received.
    std::filesystem::remove_all(kernfold + "Reporting");
  }
}

// Each server test runs twice, in compatible mode for false and in secured mode for true; the last
// argument gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(Modes, ChargerServeurTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Securise" : "Compatible"; });

// ---- The client's reading of the server's messages ----

class MessagesServeurTest : public ChargerConnexionListTest {
 protected:
  // The replies of a server up to the transfer mode, then aMessages.
  static std::string Conversation(const std::string& aMessages) {
    // The acceptance of the project and of the user are protocol words, ciphered with false, while
    // the transfer mode is ciphered with true as names are. In normal mode the documents that
    // follow can be written as plain text.
    auto mot = [](const char* m) { return ClassCrypter(m, false) + "\r\n"; };
    return mot("ProjetReconnu") + mot("UserReconnu") + ClassCrypter("eNormal", true) + "\r\n" + aMessages;
  }
  static std::string Mot(const std::string& m) { return ClassCrypter(m, false) + "\r\n"; }
  // Names, unlike protocol words, are ciphered with true. Using the wrong one of the two helpers
  // would build a conversation that differs from the server's.
  static std::string Nom(const std::string& m) { return ClassCrypter(m, true) + "\r\n"; }
  // A document is the mode line, then its length in eight bytes, then the raw text with no line
  // end; the length alone tells the reader where to stop. It counts bytes, not characters.
  static std::string Document(const std::string& aTexte) {
    std::string taille(8, '\0');
    std::uint64_t n = aTexte.size();
    // Fills from the last byte backwards, taking the low eight bits each time, so the most
    // significant byte comes first. A length of 300 gives six zero bytes, then 1 and 44, since 256
    // + 44 = 300.
    for (int i = 7; i >= 0; --i, n >>= 8) taille[static_cast<std::size_t>(i)] = static_cast<char>(n & 0xff);
    return Nom("eNormal") + taille + aTexte;
  }
  // Plays a prepared conversation from memory, without network or certificates, hence the
  // compatible mode. Exceptions reach the caller; the last argument is the server name that
  // appears in the message about a silent server.
  void Lire(const std::string& aMessages) {
    ParametresServeur parametres;
    parametres.IsModeCompatible = true;
    TzrClientTCP client(std::make_unique<TransportMemoire>(Conversation(aMessages)), parametres);
    TzrChargerConnexionList chargeur(projet.get(), "", false, false, false, true, erreurs, 0);
    chargeur.ChargerServeur(client, true, "Serveur");
  }
};

TEST_F(MessagesServeurTest, ConnectionsAndModelsAsAnnouncedOtherLinesSkipped) {
  // A model is announced by its class, a flag, its name and its folder, followed by the document.
  // The unknown word and the unciphered line stand between two announcements, where they must be
  // passed over without disturbing what follows.
  Lire(Mot("ConnectionVide") + Nom("Banque") + Mot("Bonjour") + "pas chiffré\r\n" + Mot("TzrModele") + Mot("-1") +
       Nom("Comptes") + Nom("") + Document("<TzrModele><Description>d</Description></TzrModele>") +
       Mot("FinChargerConnectionList"));
  ASSERT_EQ(projet->zrConnSourceList().Count(), 1u);
  EXPECT_EQ(projet->zrConnSourceList().GetItem(0)->GetNom(), "Banque");
  ASSERT_NE(Modele("Banque/Comptes"), nullptr);
  EXPECT_EQ(Modele("Banque/Comptes")->Description(), "d");
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(MessagesServeurTest, ProtocolBreachesEndTheLoadWithAClearError) {
  struct Cas {
    std::string messages;
    std::string erreur;
  };
  // The first case announces a model before any connection, so it has nowhere to go. The next five
  // give a connection, model or folder a name that cannot serve as a file name. The last has a
  // flag that is not a number, and the error quotes that value.
  const Cas cas[] = {
      {Mot("TzrModele") + Mot("-1") + Nom("Comptes") + Nom("") + Document("<TzrModele/>"),
       Msg(strrs_MessageInconnu, "TzrModele")},
      {Mot("ConnectionVide") + Nom(".."), Msg(strrs_NomFichierInvalide, "..")},
      {Mot("ConnectionVide") + Nom(""), Msg(strrs_NomFichierInvalide, "")},
      {Mot("ConnectionVide") + Nom("a/b"), Msg(strrs_NomFichierInvalide, "a/b")},
      {Mot("ConnectionVide") + Nom("Banque") + Mot("TzrModele") + Mot("-1") + Nom(".") + Nom("") +
           Document("<TzrModele/>"),
       Msg(strrs_NomFichierInvalide, ".")},
      {Mot("ConnectionVide") + Nom("Datawarehouse") + Mot("TzrModeleDW") + Mot("0") + Nom("Stock") + Nom("..") +
           Document("<TzrModeleDW/>"),
       Msg(strrs_NomFichierInvalide, "..")},
      {Mot("ConnectionVide") + Nom("Banque") + Mot("TzrModele") + Mot("peut-être") + Nom("X") + Nom("") +
           Document("<TzrModele/>"),
       Msg(strrs_MessageInconnu, "peut-être")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.erreur);
    // A case may stop after its connection has been added, so the project is emptied to let the
    // next one start from nothing.
    projet->Vider();
    try {
      Lire(c.messages);
      ADD_FAILURE() << "no error";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), c.erreur);
    }
  }
}

TEST_F(MessagesServeurTest, AnErrorOrASilentServerStopsTheLoadKeepingWhatCame) {
  // The text of an error message separates its parts with a tab, which the dialogue shows as a
  // line break. The connection received before it stays in the project, and no exception is
  // thrown.
  Lire(Mot("ConnectionVide") + Nom("Banque") + Mot("Erreur") + Nom("Problème\tdétail"));
  EXPECT_EQ(projet->zrConnSourceList().Count(), 1u);
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, "Problème\r\ndétail");

  projet->Vider();
  ui->dialogues.clear();
  // The conversation simply ends, without the word that closes the list. The load reports a server
  // that does not answer, under the name given by Lire, and again keeps the connection already
  // received.
  Lire(Mot("ConnectionVide") + Nom("Banque"));
  EXPECT_EQ(projet->zrConnSourceList().Count(), 1u);
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ServeurRepondPas, "Serveur"));
}

}  // namespace
}  // namespace vantelo
