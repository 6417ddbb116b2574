/*
 * Exercises connections and the list that holds them: name clashes and look-ups, sorting, saving
 * of models, parameter text and stored passwords, choice of driver family, and renames and
 * deletions on disk. A test builds a TestProjet, adds connections through it and then reads the
 * outcome back from the connection, the list or the project folder. Several tables of cases build
 * a new project per row, so that one row cannot influence the next. The rename tests share a
 * fixture that first writes real files, because a move is judged by which files exist afterwards.
 */
#include "connectivity/Connexion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "connectivity/tests/support/TestProjet.h"
#include "core/PasswordScrambler.h"
#include "core/TextCipher.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::ScopedProduit;
using testing::ScopedScriptedUI;
using testing::TestProjet;
using testing::TestUtilisateur;

// The least a model must be for its connection: a permission-carrying component with the
// connection's view of a model.
class TestModele : public TzrPermission, public TzrModeleBase {
 public:
  TestModele(TzrComponent* aOwner, TzrList* aList, std::string aNom) : TzrPermission(aOwner, aList, std::move(aNom)) {}
  TzrComponent& Composant() override { return *this; }
  const TzrComponent& Composant() const override { return *this; }
  bool IsModified() const override { return Modifie; }
  bool IsChargement() const override { return Chargement; }
  bool IsNommageAuto() const override { return NommageAuto; }
  bool IsLight() const override { return false; }
  // An owner change is pending while the two owner names differ, so a test must set both to the
  // same value to get a model without one.
  bool GetIsProprietaireModified() const override { return ProprietaireModifie() != Proprietaire(); }
  bool IsPermisPour(const IUtilisateur* aUtilisateur) const override { return IsPermis(aUtilisateur); }
  // The path is the owner's name, a slash and the model's name, as in "Ventes/Clients". A
  // non-empty argument replaces only the last part, which gives the path the model would have
  // under another name.
  std::string NomArbre(const std::string& aNouveauNom = {}) const override {
    return Owner()->GetNom() + "/" + (aNouveauNom.empty() ? GetNom() : aNouveauNom);
  }
  std::string NomTableSQL(bool) override { return FNomTableSQL; }
  void SetNomTableSQL(std::string aNom) { FNomTableSQL = std::move(aNom); }
  // The owner must be a TzrConnexion, since its NomSQL goes into the result: model "Clients" on
  // connection "Commerce" gives "SCOMMERCE_Clients", the model's own name keeping its case. No
  // uniqueness is tested here; the flag just marks the model as modified.
  void RegenererNomTableSQL(bool aIsTesterUnicite) override {
    SetNomTableSQL("S" + dynamic_cast<TzrConnexion*>(Owner())->NomSQL() + "_" + GetNom());
    if (aIsTesterUnicite) Modifie = true;
  }
  // Counts instead of writing, so a test can tell which models the list chose to save.
  void Sauver() override { ++NombreSauvegardes; }
  int NombreSauvegardes = 0;
  bool Modifie = false;
  bool Chargement = false;
  bool NommageAuto = false;

 private:
  std::string FNomTableSQL;
};

// Being given the list at construction is not relied on to enter the model in it, hence the
// explicit Add. Tests keep the returned pointer to set flags and read counters, and do not delete
// it.
TestModele* AjouterModele(TzrConnexion* aConn, const std::string& aNom) {
  auto* modele = new TestModele(aConn, &aConn->zrModeleList(), aNom);
  aConn->zrModeleList().Add(modele);
  return modele;
}

// The folders come first because an output stream does not create them and would fail without a
// sound. The temporary stream closes at the end of its statement, so the file is complete on
// return.
void Ecrire(const fs::path& aChemin, const std::string& aTexte) {
  fs::create_directories(aChemin.parent_path());
  std::ofstream(aChemin) << aTexte;
}

// ---- Names ----------------------------------------------------------------------------------

TEST(ConnexionList, NamesClashOnTheirTenCharacterSqlForm) {
  TestProjet projet;
  // The short form is VENTES_202: ten characters, upper case, the blank replaced. "Ventes 2104"
  // gives VENTES_210, which differs in the tenth character and so does not clash.
  projet.Ajouter("Ventes 2024 Nord");
  struct Cas {
    const char* nom;
    int index;
  };
  const Cas cas[] = {
      {"ventes-2024", 0},      // blank and hyphen both become "_", case ignored
      {"VENTES_2024 Sud", 0},  // differs only after ten characters
      {"Ventes 2104", -1},
      {"Ventés 2024", -1},  // an accented letter is not its plain form
  };
  for (const Cas& c : cas) EXPECT_EQ(projet.Connexions.IndexOfNom(c.nom), c.index) << c.nom;
  // The plain look-up compares whole names.
  EXPECT_EQ(projet.Connexions.GetByNom("ventes-2024"), nullptr);
  // Case is ignored here too, but the hyphen and the missing ending of the previous look-up are
  // real differences.
  EXPECT_NE(projet.Connexions.GetByNom("VENTES 2024 NORD"), nullptr);
}

TEST(ConnexionList, NewConnectionsAreNamedConn) {
  TestProjet projet;
  // The first free name carries no number; numbering starts at 2 once "Conn" is taken.
  EXPECT_EQ(projet.Connexions.NouveauNom(), "Conn");
  projet.Ajouter("Conn");
  EXPECT_EQ(projet.Connexions.NouveauNom(), "Conn2");
}

TEST(ConnexionList, WarehouseSortsFirstThenOrdinalNames) {
  TestProjet projet;
  projet.Ajouter("b");
  projet.Ajouter("B");
  projet.ConnDW = projet.Ajouter("Datawarehouse");
  projet.Ajouter("A");
  // Names compare by character code, so capitals precede small letters: A (65), B (66), b (98). By
  // that rule "Datawarehouse" (D is 68) would land between B and b; as the warehouse it goes to
  // the front instead.
  projet.Connexions.Trier();
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < projet.Connexions.Count(); ++i) noms.push_back(projet.Connexions.GetItem(i)->GetNom());
  EXPECT_EQ(noms, (std::vector<std::string>{"Datawarehouse", "A", "B", "b"}));
}

TEST(ConnexionList, FindsModelsAcrossConnections) {
  TestProjet projet;
  TzrConnexion* ventes = projet.Ajouter("Ventes");
  TzrConnexion* achats = projet.Ajouter("Achats");
  AjouterModele(ventes, "Clients");
  TestModele* commandes = AjouterModele(achats, "Commandes");
  // The table name is set by hand because its look-up compares exactly, case included, while the
  // look-up by path below ignores case.
  commandes->SetNomTableSQL("SACHATS_COMMANDES");
  EXPECT_EQ(projet.Connexions.GetModeleByNomArbre("achats/COMMANDES"), commandes);
  EXPECT_EQ(projet.Connexions.GetModeleByNomArbre("Ventes/Commandes"), nullptr);
  EXPECT_EQ(projet.Connexions.GetModeleByNomTableSQL("SACHATS_COMMANDES"), commandes);
  // The second argument leaves one model out of the search, so that a model checking its own table
  // name does not clash with itself.
  EXPECT_EQ(projet.Connexions.GetModeleByNomTableSQL("SACHATS_COMMANDES", commandes), nullptr);
  EXPECT_EQ(projet.Connexions.GetModeleByNomTableSQL("sachats_commandes"), nullptr);
  EXPECT_EQ(projet.Connexions.CountModele(), 2);
}

TEST(ConnexionList, SavesOnlyModifiedModelsTheUserMayUse) {
  TestProjet projet;
  TestUtilisateur marie("Marie");
  projet.Utilisateur = &marie;
  TzrConnexion* conn = projet.Ajouter("Ventes");
  TestModele* sien = AjouterModele(conn, "Sien");
  TestModele* autre = AjouterModele(conn, "Autre");
  TestModele* intact = AjouterModele(conn, "Intact");
  for (auto [modele, proprietaire] : {std::pair{sien, "Marie"}, std::pair{autre, "Paul"}, std::pair{intact, "Marie"}}) {
    // Setting both owner names alike leaves no owner change pending; otherwise the check for one
    // below would be true before anything was changed.
    modele->SetProprietaire(proprietaire);
    modele->SetProprietaireModifie(proprietaire);
  }
  // Now only "Sien" is both modified and Marie's: "Autre" is modified but Paul's, and "Intact" is
  // Marie's but unmodified.
  sien->Modifie = autre->Modifie = true;
  EXPECT_TRUE(projet.Connexions.IsExisteModified());
  projet.Connexions.SauverModeleList();
  EXPECT_EQ(sien->NombreSauvegardes, 1);
  EXPECT_EQ(autre->NombreSauvegardes, 0);
  EXPECT_EQ(intact->NombreSauvegardes, 0);

  EXPECT_FALSE(projet.Connexions.HasModeleProprietaireModified());
  // The model's Modifie flag stays false: a pending owner change is found independently of
  // modified content.
  intact->SetProprietaireModifie("Paul");
  EXPECT_TRUE(projet.Connexions.HasModeleProprietaireModified());
}

TEST(Connexion, PathsAndImageIndex) {
  TestProjet projet;
  TzrConnexion* conn = projet.Ajouter("Ventes", "MySQL");
  TzrConnexion* fichier = projet.Ajouter("Fichiers", "Fichier");
  projet.ConnDW = projet.Ajouter("Datawarehouse", "Firebird");
  // The folder ends with its separator, which is why the expected paths are appended to it
  // directly.
  const std::string kernfold = projet.CheminKernfold();
  EXPECT_EQ(conn->CheminRepertoire(), kernfold + "Modele/Ventes/");
  EXPECT_EQ(conn->GetFichierConnexion(), kernfold + "Modele/Ventes/Ventes.inf");
  EXPECT_EQ(conn->CheminDictionnaire(), kernfold + "Modele/Ventes/Ventes.dic");
  EXPECT_EQ(conn->NomSQL(), "VENTES");
  EXPECT_EQ(conn->ImageIndex(), 0);
  EXPECT_EQ(fichier->ImageIndex(), 2);
  // The warehouse has its own image even though its layer is an ordinary database, which would
  // otherwise give 0.
  EXPECT_EQ(projet.ConnDW->ImageIndex(), 1);
}

// ---- Parameters and passwords ------------------------------------------------------------------

TEST(Connexion, NativeFirebirdKeepsHostAndPathAsOneDatabaseEntry) {
  struct Cas {
    const char* couche;
    const char* saisi;
    const char* database;  // as stored
    const char* relu;      // as the editors see it
  };
  // For the native layers, host and path are joined with a colon when stored and split again when
  // read. The colon of a drive must not pass for that separator: "C:\base.zrd" comes back without
  // a host. Entry order is not kept, as the second row returns HostName first. An empty host adds
  // no colon to the stored path, yet its empty entry is still given back.
  const Cas cas[] = {
      {"Firebird", "HostName=srv,Database=C:\\base.zrd", "srv:C:\\base.zrd", "HostName=srv,Database=C:\\base.zrd"},
      {"Interbase", "Database=/data/base.gdb,HostName=srv", "srv:/data/base.gdb",
       "HostName=srv,Database=/data/base.gdb"},
      {"Firebird", "Database=C:\\base.zrd", "C:\\base.zrd", "Database=C:\\base.zrd"},
      {"Firebird", "HostName=,Database=/base.zrd", "/base.zrd", "HostName=,Database=/base.zrd"},
      // Other layers keep their entries as given.
      {"MySQL", "HostName=srv,Database=base", "base", "HostName=srv,Database=base"},
  };
  for (const Cas& c : cas) {
    TestProjet projet;
    TzrConnexion* conn = projet.Ajouter("Base", c.couche);
    conn->SetParametreCommaText(c.saisi);
    EXPECT_EQ(conn->Database(), c.database) << c.saisi;
    EXPECT_EQ(conn->GetParametreCommaText(), c.relu) << c.saisi;
  }
}

TEST(Connexion, SameParameterTextRebuildsDriversOnce) {
  TestProjet projet;
  TzrConnexion* conn = projet.Ajouter("Base", "MySQL");
  conn->SetParametreCommaText("Database=base,User_Name=u");
  // Taken after the first assignment, which may itself build the drivers; only the repeated,
  // identical text is under test.
  const auto apres = conn->NombreReinitialisations();
  conn->SetParametreCommaText("Database=base,User_Name=u");
  EXPECT_EQ(conn->NombreReinitialisations(), apres);
  EXPECT_EQ(conn->FamilleConnectionSource(), cSQL);
}

TEST(Connexion, PasswordIsKeptInBothStoredForms) {
  TestProjet projet;
  TzrConnexion* conn = projet.Ajouter("Base", "MySQL");
  conn->SetParametreCommaText("User_Name=u,Password=s3cret");
  EXPECT_EQ(conn->Password(), "s3cret");
  // The argument selects which of the two stored forms is deciphered; both must lead back to the
  // same text.
  EXPECT_EQ(conn->GetMotDePasseEnClair(false), "s3cret");
  EXPECT_EQ(conn->GetMotDePasseEnClair(true), "s3cret");

  const auto reinit = conn->NombreReinitialisations();
  const std::string ansi = conn->MotDePasseCrypteAnsi();
  conn->SetPassword("s3cret");
  EXPECT_EQ(conn->MotDePasseCrypteAnsi(), ansi);  // unchanged: not enciphered again
  conn->SetPassword("autre mot");
  EXPECT_EQ(conn->GetMotDePasseEnClair(false), "autre mot");
  EXPECT_EQ(conn->GetMotDePasseEnClair(true), "autre mot");
  // Unlike a change of the parameter text, a new password alone leaves the drivers as they are.
  EXPECT_EQ(conn->NombreReinitialisations(), reinit);
  // One word of the new password is enough to show that the stored form is not readable text.
  EXPECT_EQ(conn->MotDePasseCrypteAnsi().find("autre"), std::string::npos);
}

TEST(Connexion, TransIsolationReadsTheAs400Entry) {
  // Values match whatever their case, as "repeatableread" shows. The last row holds a value that
  // gives 2 elsewhere, but under another entry name, so the result stays 0.
  const std::pair<const char*, int> cas[] = {
      {"CA400 TransIsolation=repeatableread", 1},
      {"CA400 TransIsolation=DirtyRead", 2},
      {"CA400 TransIsolation=ReadCommited", 0},
      {"CA400 IsolationLevel=DirtyRead", 0},
  };
  for (const auto& [texte, attendu] : cas) {
    TestProjet projet;
    TzrConnexion* conn = projet.Ajouter("Base", "AS400");
    // The quotes keep the entry in one piece, since its name contains a blank.
    conn->SetParametreCommaText(std::string("\"") + texte + "\"");
    EXPECT_EQ(conn->TransIsolation(), attendu) << texte;
  }
}

TEST(Connexion, DestinationDriverOnlyForTheWarehouseInDataProducts) {
  TestProjet projet;
  TzrConnexion* source = projet.Ajouter("Source", "Firebird");
  projet.ConnDW = projet.Ajouter("Datawarehouse", "Firebird");
  {
    // Held in an inner block so that this product setting ends before the next one is made.
    ScopedProduit produit(pBuilder);
    // The first argument asks for a destination driver, but in this product the request has no
    // effect, even for the warehouse.
    projet.ConnDW->ReInitialiserConnection(true, true);
    EXPECT_FALSE(projet.ConnDW->FamilleConnectionDestination().has_value());
  }
  ScopedProduit produit(pData);
  // Nothing is asked for this time: in this product the warehouse gets its destination driver by
  // itself. Source and destination families differ although the layer is the same.
  projet.ConnDW->ReInitialiserConnection(false, true);
  EXPECT_EQ(projet.ConnDW->FamilleConnectionSource(), cSQL);
  EXPECT_EQ(projet.ConnDW->FamilleConnectionDestination(), cInterbase);
  // With the same arguments an ordinary connection gets no destination driver; the next call shows
  // that it does when one is requested.
  source->ReInitialiserConnection(false, true);
  EXPECT_FALSE(source->FamilleConnectionDestination().has_value());
  source->ReInitialiserConnection(true, true);
  EXPECT_EQ(source->FamilleConnectionDestination(), cInterbase);
}

TEST(Connexion, DefaultParametersEncipherTheDefaultPassword) {
  TestProjet projet;
  TzrConnexion* conn = projet.Ajouter("Base", "Firebird");
  conn->InitialiserParametreParDefaut();
  EXPECT_EQ(conn->User_name(), "sysdba");
  EXPECT_FALSE(conn->Password().empty());
  // The default password is not spelled out: what counts is that both deciphered forms agree with
  // the one in use.
  EXPECT_EQ(conn->GetMotDePasseEnClair(false), conn->Password());
  EXPECT_EQ(conn->GetMotDePasseEnClair(true), conn->Password());
}

TEST(Connexion, TableNamesStaySortedWithoutDuplicates) {
  TestProjet projet;
  TzrConnexion* conn = projet.Ajouter("Base");
  // "achats" counts as a repeat of "Achats" because case is ignored, and the spelling that came
  // first stays.
  for (const char* nom : {"ventes", "Achats", "CLIENTS", "achats"}) conn->AjouterNomTable(nom);
  EXPECT_EQ(conn->NomTableList().Lignes(), (std::vector<std::string>{"Achats", "CLIENTS", "ventes"}));
}

// ---- Rename and delete ------------------------------------------------------------------------

class ConnexionRename : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = projet.Ajouter("Ventes", "MySQL");
    // Two files bear the connection's name and one does not, which lets the tests tell files that
    // must be renamed from files that must only move along.
    Ecrire(projet.DossierModele("Ventes") / "Ventes.inf", "<TzrConnexion/>");
    Ecrire(projet.DossierModele("Ventes") / "Ventes.dic", "<TzrChampDicoList/>");
    Ecrire(projet.DossierModele("Ventes") / "Clients.mdl", "modele");
  }
  TestProjet projet;
  // Collects the dialogues raised, so an empty list shows that a rename finished without a
  // message.
  ScopedScriptedUI ui;
  TzrConnexion* conn = nullptr;
};

TEST_F(ConnexionRename, MovesTheFolderAndTheNamedFiles) {
  TestModele* chargement = AjouterModele(conn, "Clients");
  // A loading model with automatic naming has its table name rebuilt when its connection is
  // renamed. No table name was set here, so the one checked below can only come from that rebuild.
  chargement->Chargement = chargement->NommageAuto = true;
  conn->SetNom("Commerce");
  EXPECT_EQ(conn->GetNom(), "Commerce");
  EXPECT_FALSE(fs::exists(projet.DossierModele("Ventes")));
  EXPECT_TRUE(fs::exists(projet.DossierModele("Commerce") / "Commerce.inf"));
  EXPECT_TRUE(fs::exists(projet.DossierModele("Commerce") / "Commerce.dic"));
  EXPECT_TRUE(fs::exists(projet.DossierModele("Commerce") / "Clients.mdl"));
  EXPECT_EQ(chargement->NomTableSQL(false), "SCOMMERCE_Clients");
  EXPECT_TRUE(ui->dialogues.empty());
}

// On a file system that ignores case the target folder already seems to exist, and the
// connection's own name matches the new one in the list. Neither may count as a conflict.
TEST_F(ConnexionRename, ToAnotherCaseGoesThroughTheMove) {
  conn->SetNom("VENTES");
  EXPECT_EQ(conn->GetNom(), "VENTES");
  EXPECT_TRUE(fs::exists(projet.DossierModele("VENTES") / "VENTES.inf"));
  conn->SetNom("VENTES");  // same name: nothing to do
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(ConnexionRename, RefusedRenamesLeaveEverythingInPlace) {
  projet.Ajouter("Achats");
  // This folder belongs to no connection, so it is the disk and not the list that must refuse the
  // name.
  Ecrire(projet.DossierModele("Occupe") / "autre.txt", "x");
  struct Cas {
    const char* nom;
    bool message;
  };
  const Cas cas[] = {
      {"Achats", true},   // another connection has the name
      {"Occupe", true},   // a folder of that name is in the way
      {"Ven/tes", true},  // not a valid file name (its own message)
  };
  for (const Cas& c : cas) {
    // Emptied for each row, or a message from an earlier refusal would satisfy the check for this
    // one.
    ui->dialogues.clear();
    conn->SetNom(c.nom);
    EXPECT_EQ(conn->GetNom(), "Ventes") << c.nom;
    EXPECT_EQ(!ui->dialogues.empty(), c.message) << c.nom;
    EXPECT_TRUE(fs::exists(projet.DossierModele("Ventes") / "Ventes.inf")) << c.nom;
  }
  // The folder in the way was neither replaced nor merged with the connection's files.
  EXPECT_TRUE(fs::exists(projet.DossierModele("Occupe") / "autre.txt"));
  EXPECT_FALSE(fs::exists(projet.DossierModele("Occupe") / "Occupe.inf"));
}

TEST_F(ConnexionRename, UnderVersionControlCopiesThenSwapsRegistration) {
  projet.IsSVN = true;
  // The copy must leave this folder behind, because it describes the old location to version
  // control.
  Ecrire(projet.DossierModele("Ventes") / ".svn" / "entries", "svn");
  conn->SetNom("Commerce");
  EXPECT_EQ(conn->GetNom(), "Commerce");
  EXPECT_TRUE(fs::exists(projet.DossierModele("Commerce") / "Commerce.inf"));
  EXPECT_TRUE(fs::exists(projet.DossierModele("Commerce") / "Commerce.dic"));
  EXPECT_FALSE(fs::exists(projet.DossierModele("Commerce") / ".svn"));
  ASSERT_EQ(projet.SvnSuppressions.size(), 1u);
  ASSERT_EQ(projet.SvnAjouts.size(), 1u);
  // The project records the removals and additions it is asked to register: the old folder must
  // appear in the first and the new one in the second.
  EXPECT_NE(projet.SvnSuppressions[0].find("Modele/Ventes"), std::string::npos);
  EXPECT_NE(projet.SvnAjouts[0].find("Modele/Commerce"), std::string::npos);
}

TEST_F(ConnexionRename, DeleteRemovesTheFolder) {
  projet.IsSVN = true;
  AjouterModele(conn, "Clients");
  // The connection leaves the list here, so conn is not used again. With version control on, the
  // folder must both vanish from disk and be registered once as removed.
  conn->Supprimer();
  EXPECT_EQ(projet.Connexions.Count(), 0u);
  EXPECT_FALSE(fs::exists(projet.DossierModele("Ventes")));
  ASSERT_EQ(projet.SvnSuppressions.size(), 1u);
}

// ---- Kinds on a connection ---------------------------------------------------------------------

TEST(Connexion, DriverFamiliesFollowFlags) {
  struct Cas {
    const char* couche;
    bool isIB;
    bool isUniDAC;
    TConnectionType source;
    TConnectionType destination;
  };
  // Source and destination are chosen separately: plain Firebird reads through cSQL but writes
  // through cInterbase, and the ODAC layer reads through cODAC but writes through cSQL. IsIB moves
  // only Firebird's source, while IsUniDAC replaces both sides.
  const Cas cas[] = {
      {"Firebird", false, false, cSQL, cInterbase}, {"Firebird", true, false, cInterbase, cInterbase},
      {"Firebird", false, true, cUniDAC, cUniDAC},  {"Oracle (ODAC)", false, false, cODAC, cSQL},
      {"ODBC(ADO)", false, false, cADO, cADO},      {"PostgreSQL", false, false, cSQL, cSQL},
  };
  for (const Cas& c : cas) {
    TestProjet projet;
    TzrConnexion* conn = projet.Ajouter("Base", c.couche);
    // Set after the connection was added: the two type getters must follow the flags without a
    // rebuild being requested.
    conn->IsIB = c.isIB;
    conn->IsUniDAC = c.isUniDAC;
    EXPECT_EQ(conn->TypeConnectionSource(), c.source) << c.couche;
    EXPECT_EQ(conn->TypeConnectionDestination(), c.destination) << c.couche;
  }
}

TEST(Connexion, WarehouseIsNamedExactly) {
  TestProjet projet;
  EXPECT_TRUE(projet.Ajouter("Datawarehouse")->IsDatawarehouse());
  // Case counts here, unlike in the look-ups by name.
  EXPECT_FALSE(projet.Ajouter("datawarehouse")->IsDatawarehouse());
}

}  // namespace
}  // namespace vantelo
