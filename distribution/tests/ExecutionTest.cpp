// The run of a distribution over a spreadsheet that keeps its workbooks in memory and writes its
// exports as small text files: who is refreshed under whose rights, who shares a refresh, what
// lands in the destination folder and in the loopback mail server, and what a failure leaves.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "distribution/ExecuterDiffusion.h"
#include "distribution/tests/MessengerFixture.h"
#include "distribution/tests/ServeursLivraison.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/ChampBI.h"
#include "project/DossierDiffuse.h"
#include "model/objects/Masque.h"
#include "report/definition/Report.h"
#include "report/engine/ClasseurMemoire.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

// What the spreadsheet did during a run, and what the test asks it to do.
struct Scenario {
  // Trace in order of occurrence, one keyword per entry: "ouvrir" with a file name, "maj" with a
  // user's name, "masques" and "fermer". The tests search it by exact text or by prefix, so
  // changing a word here changes their meaning.
  std::vector<std::string> journal;
  // Formats whose export fails.
  std::set<TFormatExportType> echecs;
  // The answer given to each alert question, whatever sheet or cell is asked about.
  bool isAlerte = true;
  // Stops the run window during the refresh.
  bool arret = false;
  // Not owned. SetUp points it at the fixture's project so that the spreadsheet can tell whose
  // rights are in force.
  TzrProjet* projet = nullptr;
};
// One shared state, because the run creates its spreadsheets through a factory that knows nothing
// of the fixture. SetUp replaces it with a new Scenario, so nothing carries over from one test to
// the next.
Scenario& Etat() {
  static Scenario etat;
  return etat;
}

// A file that cannot be opened gives an empty string, so a missing log or output shows up as a
// failed comparison and not as an exception.
std::string LireTexte(const fs::path& aFichier) {
  std::ifstream f(aFichier, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The in-memory spreadsheet, opening a "file" as a fresh workbook holding the file's text and
// writing an export as that text, the format and the user whose refresh the workbook holds.
class TableurTexte : public MemorySpreadsheet {
 public:
  using MemorySpreadsheet::MemorySpreadsheet;
  // Noted only while a workbook is connected, so a "fermer" entry stands for a real closing. A
  // repeated call leaves no trace.
  void FermerFichier(bool, bool) override {
    if (ConnectedWorkbook()) Etat().journal.push_back("fermer");
    Deconnecter();
  }
  void SauverClasseur(const std::string& aFichier, TFormatExportType aFormat) override {
    // Thrown before anything is written, so a failed export leaves no new file behind.
    if (Etat().echecs.count(aFormat)) throw ExceptionDetail("export refusé", "disque plein");
    Ecrire(aFichier, aFormat);
  }
  // Writes without looking at echecs, so listing ePDF there does not make this path fail.
  void ExcelExportPDFNatif(const std::string& aFichier) override { Ecrire(aFichier, ePDF); }
  void RetirerCommentaire() override {}
  // Serves as the sign of a refresh. It notes the project's current user and writes that name into
  // row 2 of the sheet, so an exported file tells whose data it holds.
  void GetAdresseReportDUnClasseur(StringList& aList, bool aIsAvec) override {
    const TzrUtilisateur* u = Etat().projet->GetzrUtilisateur();
    Etat().journal.push_back("maj " + u->Nom());
    // Asks the run window to stop while a refresh is under way; the refresh itself still finishes.
    if (Etat().arret) TfExecuterDiffusion::Instance().Arreter();
    CurrentSheet()->CellForWrite(2, 1).Value = CellValue("données de " + u->Nom());
    MemorySpreadsheet::GetAdresseReportDUnClasseur(aList, aIsAvec);
  }
  bool IsAlerteActived(TzrProjet*, const std::string&, const std::string& aFeuille, const std::string& aCellule,
                       std::string& aMessage, bool, bool) override {
    // The message is filled in whether or not the alert is reached. For sheet Feuil1 and cell B2
    // it reads "alerte Feuil1!B2".
    aMessage = "alerte " + aFeuille + "!" + aCellule;
    return Etat().isAlerte;
  }

 protected:
  void Connecter(bool aIsNewInstance, const std::string& aFichier, bool aIsLectureSeule, int aTempo) override {
    // A missing source must fail as a real spreadsheet would, since the in-memory application
    // would create a workbook under any name.
    if (!fs::is_regular_file(aFichier)) throw ExceptionDetail("introuvable " + aFichier);
    // The workbook is created and given the file's text before the base class connects to it under
    // the same name. The journal entry comes last, so it records only openings that succeeded.
    auto classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook(aFichier, {"Feuil1"});
    classeur->Sheet("Feuil1")->CellForWrite(1, 1).Value = CellValue(LireTexte(aFichier));
    MemorySpreadsheet::Connecter(aIsNewInstance, aFichier, aIsLectureSeule, aTempo);
    Etat().journal.push_back("ouvrir " + fs::path(aFichier).filename().string());
  }

 private:
  // Writes first row, format and second row separated by bars, such as "classeur|eTableur|données
  // de Luc". A cell that is missing or holds no text counts as empty, so a workbook that was not
  // refreshed would end with the bar.
  void Ecrire(const std::string& aFichier, TFormatExportType aFormat) {
    auto texte = [&](int aLigne) {
      const MemoryCell* c = CurrentSheet()->Cell(aLigne, 1);
      return c && std::holds_alternative<std::string>(c->Value) ? std::get<std::string>(c->Value) : std::string();
    };
    std::ofstream(aFichier, std::ios::binary) << texte(1) << "|" << IdentifiantEnum(aFormat) << "|" << texte(2);
  }
};

class ClasseTableurTexte : public MemorySpreadsheetClass {
 public:
  // Returns a new spreadsheet on each call and hands it to the caller; what they have in common
  // goes through Etat.
  std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const override {
    return std::make_unique<TableurTexte>(aReport);
  }
};

class MasquesVides : public TzrMasqueClass {
 public:
  // Loads nothing and only notes the call, which lets a test count how often the run asks for the
  // masks.
  void ChargerMasqueAffichage(TzrTableur*) const override { Etat().journal.push_back("masques"); }
};

// Sets up a run from source file to destination folder in a temporary directory, with an
// administrator as the project's user and two members of one group as recipients. The spreadsheet,
// range and mask classes are process-wide, so they are saved before being replaced and put back in
// TearDown.
class Execution : public MessengerFixture {
 protected:
  void SetUp() override {
    MessengerFixture::SetUp();
    // Comes first so that the state left by the previous test is gone before the new project is
    // stored in it.
    Etat() = Scenario{};
    Etat().projet = projet.get();
    // The three classes in force must be read before DefinirClassesTableur replaces them, or
    // TearDown would have nothing to restore.
    masquesAvant = TzrMasque::ClassMasqueInstallee();
    tableurAvant = GetClasseTableur();
    rangeAvant = GetClasseRange();
    DefinirClassesTableur(tExcel, std::make_shared<ClasseTableurTexte>(), std::make_shared<MemoryRangeClass>(),
                          std::make_shared<MasquesVides>());
    // The loopback servers keep their certificates under the temporary folder of the moment they
    // start: they start before the test's own folder takes its place.
    ServeursLivraison::Instance();
    temp = std::make_unique<VariableEnvironnement>("TEMP", (dossier / "temp").string());
    fs::create_directories(dossier / "temp");
    fs::create_directories(dossier / "sorties");
    std::ofstream(dossier / "Ventes.xlsx") << "classeur";
    admin = Utilisateur("Admin");
    // The run changes the project's user to each recipient in turn. Starting from a known one lets
    // the tests check that it is given back, after a failure too.
    projet->SetzrUtilisateur(admin);
    // Luc and Anne are both children of this group, which is the condition for sharing a refresh.
    // Paul, used by several tests, is not in it.
    groupe = projet->CreerUtilisateur(true, "Commercial", "", "", impCSV, admin);
    luc = projet->CreerUtilisateur(false, "Luc", "", "", impCSV, groupe);
    anne = projet->CreerUtilisateur(false, "Anne", "", "", impCSV, groupe);
    luc->Email = "luc@example.org";
    anne->Email = "anne@example.org";
    diffusion = &Nouvelle("Mensuel");
    diffusion->SetCheminSource((dossier / "Ventes.xlsx").string());
    diffusion->SetIsReseauLocal(true);
    diffusion->SetDossierDestination((dossier / "sorties").string());
    // For source Ventes.xlsx and recipient Luc the output is Ventes_Luc.xlsx; the extension is
    // added according to the format.
    diffusion->SetFichierDestination("{file}_{user}");
    diffusion->MomentVariables = EncodeDate(2024, 3, 5);
  }
  void TearDown() override {
    // The in-memory application is a single instance, so its workbooks would otherwise still be
    // there for the next test.
    MemorySpreadsheetApplication::Instance().Reset();
    TzrReport::ClassSetIsAnnuled(false);
    // The process-wide classes go back to what the other suites of this program expect.
    DefinirClassesTableur(tExcel, tableurAvant, rangeAvant, nullptr);
    TzrMasque::ClassDefinirMasque(masquesAvant);
    // The variable goes before the base teardown and before the dossier member is destroyed, so
    // TEMP stops naming the folder while that folder still exists.
    temp.reset();
    MessengerFixture::TearDown();
  }

  // The order of the list is the order of the run: the first of two equivalent recipients is the
  // one whose refresh both receive.
  void Destinataires(std::initializer_list<TzrUtilisateur*> aListe) {
    for (TzrUtilisateur* u : aListe) diffusion->zrDestinataireList().Add(u);
  }
  // Keeps the "maj " entries and drops those four characters, which leaves the names of the
  // refreshed users in order.
  std::vector<std::string> Refreshes() const {
    std::vector<std::string> r;
    for (const std::string& l : Etat().journal)
      if (l.rfind("maj ", 0) == 0) r.push_back(l.substr(4));
    return r;
  }
  // Maps each file name to its content. Comparing the whole map also proves that no other file was
  // written to the folder.
  std::map<std::string, std::string> Sorties() const {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(dossier / "sorties")) r[e.path().filename().string()] = LireTexte(e.path());
    return r;
  }

  TempDir dossier;
  std::unique_ptr<VariableEnvironnement> temp;
  // Shared ownership keeps the former classes alive while the test's own are installed.
  std::shared_ptr<const TzrMasqueClass> masquesAvant;
  std::shared_ptr<const TzrTableurClass> tableurAvant;
  std::shared_ptr<const TzrRangeClass> rangeAvant;
  TzrDiffusion* diffusion = nullptr;
  TzrUtilisateur *admin = nullptr, *groupe = nullptr, *luc = nullptr, *anne = nullptr;
};

// A group is a valid recipient with nothing to deliver. The run succeeds, clears the message left
// in the caller's variable and refreshes nobody.
TEST_F(Execution, GroupeSeulRienEtVrai) {
  Destinataires({groupe});
  std::string message = "ancien";
  EXPECT_TRUE(diffusion->Executer(message));
  EXPECT_EQ(message, "");
  EXPECT_TRUE(Refreshes().empty());
  EXPECT_TRUE(Sorties().empty());
  EXPECT_EQ(projet->GetzrUtilisateur(), admin);
}

TEST_F(Execution, DeuxUtilisateursDuGroupePartagentUnRafraichissement) {
  Destinataires({groupe, luc, anne, Utilisateur("Paul")});
  std::string message;
  EXPECT_TRUE(diffusion->Executer(message));
  // Luc and Anne share Luc's refresh; Paul is of another branch of the tree.
  EXPECT_EQ(Refreshes(), (std::vector<std::string>{"Luc", "Paul"}));
  // Anne's file holds Luc's data: the shared refresh is exported a second time under her name and
  // is not computed again.
  const std::map<std::string, std::string> attendu = {
      {"Ventes_Luc.xlsx", "classeur|eTableur|données de Luc"},
      {"Ventes_Anne.xlsx", "classeur|eTableur|données de Luc"},
      {"Ventes_Paul.xlsx", "classeur|eTableur|données de Paul"},
  };
  EXPECT_EQ(Sorties(), attendu);
  // The masks are loaded once for the whole run.
  EXPECT_EQ(std::count(Etat().journal.begin(), Etat().journal.end(), "masques"), 1);
  // The project's user is given back; every recipient is marked, the last one kept for the logs.
  EXPECT_EQ(projet->GetzrUtilisateur(), admin);
  EXPECT_EQ(diffusion->zrUtilisateurEC, Utilisateur("Paul"));
  for (TzrUtilisateur* u : {groupe, luc, anne, Utilisateur("Paul")}) EXPECT_TRUE(u->IsTraited) << u->Nom();
}

// Two members of one group share a refresh only when they would see the same data.
TEST_F(Execution, EquivalenceSelonFiltresModelesDroitsEtLangue) {
  struct Cas {
    const char* nom;
    // Applied to the second user of a pair only, so the pair differs in exactly that point.
    std::function<void(TzrUtilisateur*)> differencier;
    bool isPartage;
  };
  const std::vector<Cas> cas = {
      {"aucune différence", [](TzrUtilisateur*) {}, true},
      {"filtre HAVING",
       [](TzrUtilisateur* u) {
         auto* f = new TzrFiltreUtilisateur(u);
         f->SetAgregation(aSomme);
         f->Valeur1().Add("100");
         u->zrFiltreHaving()->AjouterEnfant(f);
       },
       false},
      {"droit", [](TzrUtilisateur* u) { u->SetIsBuilder(!u->GetIsBuilder()); }, false},
      {"langue",
       [](TzrUtilisateur* u) {
         // Static because the user keeps the pointer after the lambda has returned.
         static TzrLangue anglais(nullptr, nullptr, "EN", "English");
         u->SetzrLangueParDefaut(&anglais);
       },
       false},
  };
  // An allowed model of a user, named only; with a forbidden field when asked.
  auto autoriser = [](TzrUtilisateur* u, bool aIsChampInterdit) {
    // Static for the same reason as the language: the model's list of forbidden fields keeps its
    // address.
    static TzrChampBI region(nullptr);
    region.SetNom("REGION");
    pugi::xml_document document;
    // The model is loaded from a small XML node carrying just its folder and its name, with no
    // model file behind it.
    pugi::xml_node noeud = document.append_child("TzrModeleAutorise");
    noeud.append_attribute("Dossier").set_value("Commercial");
    noeud.append_attribute("Modele").set_value("Ventes");
    auto* modele = new TzrModeleAutorise(u);
    modele->Charger(noeud, true);
    if (aIsChampInterdit) modele->zrChampInterditList().Add(&region);
    u->zrModeleAutoriseList().Ajouter(modele);
  };
  auto conditionAttribut = [](TzrUtilisateur* u) {
    auto* f = new TzrFiltreUtilisateur(u);
    f->SetChoix(cAttribut);
    u->GetzrFiltreWhere()->AjouterEnfant(f);
  };
  const std::vector<Cas> casModeles = {
      {"modèle autorisé en plus", [&](TzrUtilisateur* u) { autoriser(u, false); }, false},
  };
  for (const Cas& c : cas) {
    // New users for each case, with the case's name in theirs, so that the difference made in one
    // case does not leak into the next.
    TzrUtilisateur* a = projet->CreerUtilisateur(false, std::string("A ") + c.nom, "", "", impCSV, groupe);
    TzrUtilisateur* b = projet->CreerUtilisateur(false, std::string("B ") + c.nom, "", "", impCSV, groupe);
    c.differencier(b);
    EXPECT_EQ(diffusion->IsDestinataireEquivalent(a, b), c.isPartage) << c.nom;
    // Asked in both directions, because the answer must not depend on which of the two recipients
    // comes first.
    EXPECT_EQ(diffusion->IsDestinataireEquivalent(b, a), c.isPartage) << c.nom;
  }
  {
    // The same model on both sides shares; a forbidden field on one side does not.
    TzrUtilisateur* a = projet->CreerUtilisateur(false, "A modèle", "", "", impCSV, groupe);
    TzrUtilisateur* b = projet->CreerUtilisateur(false, "B modèle", "", "", impCSV, groupe);
    autoriser(a, false);
    autoriser(b, false);
    EXPECT_TRUE(diffusion->IsDestinataireEquivalent(a, b));
    TzrUtilisateur* c = projet->CreerUtilisateur(false, "C modèle", "", "", impCSV, groupe);
    autoriser(c, true);
    // Both users have the same model, so the forbidden field alone decides. The next line asks
    // with the two sides swapped.
    EXPECT_FALSE(diffusion->IsDestinataireEquivalent(a, c));
    EXPECT_FALSE(diffusion->IsDestinataireEquivalent(c, b));
    TzrUtilisateur* d = projet->CreerUtilisateur(false, "D", "", "", impCSV, groupe);
    for (const Cas& m : casModeles) m.differencier(d);
    // An allowed model on one side only is enough to prevent sharing, here against a user who has
    // none.
    EXPECT_FALSE(diffusion->IsDestinataireEquivalent(d, luc));
    // The same condition on an attribute on both sides: never shared.
    TzrUtilisateur* e = projet->CreerUtilisateur(false, "E", "", "", impCSV, groupe);
    TzrUtilisateur* f = projet->CreerUtilisateur(false, "F", "", "", impCSV, groupe);
    conditionAttribut(e);
    conditionAttribut(f);
    EXPECT_FALSE(diffusion->IsDestinataireEquivalent(e, f));
  }
  // The tree test alone: a user and his group, two users of different groups.
  EXPECT_TRUE(diffusion->IsDestinataireEquivalent(luc, anne));
  // A missing user on the other side is answered with false and needs no check by the caller.
  EXPECT_FALSE(diffusion->IsDestinataireEquivalent(luc, nullptr));
}

TEST_F(Execution, AlerteNonAtteinteRienPourLuiNiSesEquivalents) {
  diffusion->SetHasAlerte(true);
  diffusion->SetFeuilleAlerte("Feuil1");
  diffusion->SetCelluleAlerte("B2");
  diffusion->SetIsEmail(true);
  Etat().isAlerte = false;
  // Anne's address is invalid, yet the run returns true and its message holds the alert alone.
  // Being equivalent to Luc, she is passed over before her address is looked at.
  anne->Email = "pas une adresse";
  Destinataires({luc, anne});
  std::string message;
  EXPECT_TRUE(diffusion->Executer(message));
  EXPECT_EQ(message, "alerte Feuil1!B2");
  // The alert is evaluated before the refresh, so an alert that is not reached costs no refresh.
  EXPECT_TRUE(Refreshes().empty());
  EXPECT_TRUE(Sorties().empty());
}

TEST_F(Execution, AdresseInvalideNArretePasLaDiffusion) {
  diffusion->SetIsEmail(true);
  diffusion->SetIsReseauLocal(false);
  diffusion->SetIsJoindreFichier(false);
  luc->Email = "";
  anne->Email = "anne(at)example.org";
  Destinataires({luc, anne});
  std::string message;
  // Invalid addresses make the result false and do not throw. Both recipients appear in the
  // message, separated by a line break, so the first problem did not end the run.
  EXPECT_FALSE(diffusion->Executer(message));
  EXPECT_EQ(message, Msg(strrs_DestinataireEmailNonValide, "Luc", "") + "\r\n" +
                         Msg(strrs_DestinataireEmailNonValide, "Anne", "anne(at)example.org"));
  // A body-only mail never refreshes the workbook.
  EXPECT_TRUE(Refreshes().empty());
  EXPECT_EQ(projet->GetzrUtilisateur(), admin);
}

TEST_F(Execution, ExportEchoueAucunAncienFichierNeVoyage) {
  // A leftover from an earlier run under the very name that Luc's export will use. It must be gone
  // after the failure, or old data could pass for the new.
  std::ofstream(dossier / "sorties" / "Ventes_Luc.xlsx") << "ancien run";
  Etat().echecs = {eTableur};
  Destinataires({luc, anne, Utilisateur("Paul")});
  std::string message;
  try {
    diffusion->Executer(message);
    FAIL() << "l'échec d'export doit remonter";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "export refusé disque plein");
    // The detail names everyone who received nothing: Luc, whose export failed, and also Anne and
    // Paul, whose turn had not come.
    EXPECT_NE(e.Detail().find(Msg(strrs_DestinatairesSansLivraison, "Luc, Anne, Paul")), std::string::npos)
        << e.Detail();
  }
  EXPECT_FALSE(fs::exists(dossier / "sorties" / "Ventes_Luc.xlsx"));
  // The current recipient stays on the one that failed, which lets the error be attributed to him.
  EXPECT_EQ(diffusion->zrUtilisateurEC, luc);
  EXPECT_EQ(projet->GetzrUtilisateur(), admin);
  // The workbook was closed on the way out.
  EXPECT_EQ(Etat().journal.back(), "fermer");
}

TEST_F(Execution, EntreesRefusees) {
  Destinataires({luc});
  std::string message;
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
  };
  // Each preparer spoils one path: a source that does not exist, a source without its folder, and
  // a destination written as a network share.
  const std::vector<Cas> cas = {
      {"source absente", [&] { diffusion->SetCheminSource((dossier / "Absent.xlsx").string()); }},
      {"source relative", [&] { diffusion->SetCheminSource("Ventes.xlsx"); }},
      {"partage réseau", [&] { diffusion->SetDossierDestination("\\\\serveur\\partage"); }},
  };
  for (const Cas& c : cas) {
    // Both paths are saved before the case changes one of them and put back at the end of the
    // loop, so the next case starts from valid entries.
    const std::string source = diffusion->CheminSource();
    const std::string destination = diffusion->DossierDestination();
    c.preparer();
    EXPECT_THROW(diffusion->Executer(message), ExceptionDetail) << c.nom;
    EXPECT_TRUE(Refreshes().empty()) << c.nom;
    EXPECT_EQ(projet->GetzrUtilisateur(), admin) << c.nom;
    diffusion->SetCheminSource(source);
    diffusion->SetDossierDestination(destination);
  }
}

// A destination that cannot be written: the failure names the file and ends the run, nobody is
// told the distribution went well.
TEST_F(Execution, DestinationNonInscriptible) {
  // A plain file stands where the destination needs a parent folder, so the path cannot be
  // created, whatever the rights of the user running the test.
  std::ofstream(dossier / "fichier") << "x";
  diffusion->SetDossierDestination((dossier / "fichier" / "sous").string());
  Destinataires({luc});
  std::string message;
  try {
    diffusion->Executer(message);
    FAIL() << "the run must fail";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find("fichier"), std::string::npos) << e.what();
    // The undelivered recipient is listed in the detail as after a failed export, although here it
    // is the writing that fails.
    EXPECT_NE(e.Detail().find(Msg(strrs_DestinatairesSansLivraison, "Luc")), std::string::npos) << e.Detail();
  }
  EXPECT_EQ(projet->GetzrUtilisateur(), admin);
}

TEST_F(Execution, DossierTemporairePrive) {
  Destinataires({luc});
  diffusion->SetIsReseauLocal(false);
  diffusion->SetIsEmail(true);
  // With no address there is nothing to mail and no server is needed. The run's result is ignored
  // because only the preparation of the temporary folder matters.
  luc->Email = "";
  const fs::path temporaire = dossier / "temp" / "Diffusion";
  fs::create_directories(temporaire);
  // The folder exists beforehand, open to everyone and with a file in it. The run must empty it
  // and narrow its rights.
  fs::permissions(temporaire, fs::perms::all);
  std::ofstream(temporaire / "reste") << "x";
  std::string message;
  diffusion->Executer(message);
  struct stat etat {};
  // lstat examines the entry itself and would not follow a link put in its place. The mode 0700
  // leaves access to the owner alone.
  ASSERT_EQ(::lstat(temporaire.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  EXPECT_FALSE(fs::exists(temporaire / "reste"));
  // A link in its place is refused.
  fs::remove_all(temporaire);
  fs::create_directories(dossier / "ailleurs");
  fs::create_directory_symlink(dossier / "ailleurs", temporaire);
  // The target is an ordinary folder that could be written to, so the refusal comes from the link
  // itself.
  EXPECT_THROW(diffusion->Executer(message), ExceptionDetail);
}

TEST_F(Execution, PiecesJointesParCourriel) {
  auto& serveurs = ServeursLivraison::Instance();
  ASSERT_TRUE(serveurs.Ok()) << serveurs.Erreur();
  ServeursLivraison::Reglages();
  projet->Expediteur = "rapports@example.org";
  projet->ServeurSMTP = "127.0.0.1";
  projet->Port = serveurs.Port("smtp_simple");
  diffusion->SetIsEmail(true);
  diffusion->SetIsReseauLocal(false);
  diffusion->SetSujetEmail("Rapport {user}");
  // Added to the spreadsheet output, which stays on, so each mail should carry two files.
  diffusion->SetIsPDF(true);
  Destinataires({luc, anne});
  const std::size_t avant = serveurs.Compte();
  std::string message;
  EXPECT_TRUE(diffusion->Executer(message)) << message;
  const auto recus = serveurs.Enregistrements(avant);
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_NE(recus[0].find("luc@example.org"), std::string::npos) << recus[0];
  EXPECT_NE(recus[1].find("anne@example.org"), std::string::npos) << recus[1];
  // One refresh serves both mails, even though each recipient gets files under his own name.
  EXPECT_EQ(Refreshes(), std::vector<std::string>{"Luc"});
  // Each output flag's own copy is attached, once.
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string nom = i == 0 ? "Luc" : "Anne";
    std::multiset<std::string> pieces;
    // Message numbers start at 1. With four records beforehand, Luc's mail is number 5 and Anne's
    // is number 6.
    for (const auto& [cle, valeur] : LireMessageEmail(serveurs.Message(avant + i + 1)))
      if (cle == "attachment") pieces.insert(valeur.substr(0, valeur.find('|')));
    // Compared as a multiset, so the order of the parts is free but a file attached twice would
    // fail.
    EXPECT_EQ(pieces, (std::multiset<std::string>{"Ventes_" + nom + ".pdf", "Ventes_" + nom + ".xlsx"})) << nom;
  }
  // After each send the workbook is reopened on the mailed workbook copy, never on the PDF.
  const auto& journal = Etat().journal;
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "ouvrir Ventes_Luc.xlsx"), 1) << ::testing::PrintToString(journal);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "ouvrir Ventes_Anne.xlsx"), 1);
  for (const std::string& ligne : journal) EXPECT_EQ(ligne.find(".pdf"), std::string::npos) << ligne;
  // Nothing stays in the temporary folder.
  EXPECT_TRUE(fs::is_empty(dossier / "temp" / "Diffusion"));
}

}  // namespace
}  // namespace vantelo::testing

// ---------------------------------------------------------------------------------------------
// A set of distributions and the logs

namespace vantelo::testing {
namespace {

// Adds what a set of several distributions needs: more distributions writing to the same folder,
// and the logs read back from disk.
class ExecutionDiffusions : public Execution {
 protected:
  // Shares the source and folder of the first distribution but starts file names with its own
  // name, as in Derniere_Jean.xlsx, so outputs cannot overwrite each other. It has no recipient
  // until the test adds one.
  TzrDiffusion& Autre(const std::string& aNom) {
    TzrDiffusion& d = Nouvelle(aNom);
    d.SetCheminSource(diffusion->CheminSource());
    d.SetIsReseauLocal(true);
    d.SetDossierDestination(diffusion->DossierDestination());
    d.SetFichierDestination(aNom + "_{user}");
    return d;
  }
  // Chooses between the error log and the run log, each as text or CSV. A log that was not written
  // reads as empty.
  std::string Log(bool aIsErreur, bool aIsCSV = false) const {
    return LireTexte(aIsErreur ? projet->FichierLogErreurMessenger(aIsCSV, "") : projet->FichierLogMessenger(aIsCSV, ""));
  }
  static std::size_t Compter(const std::string& aTexte, const std::string& aMotif) {
    std::size_t n = 0;
    for (auto p = aTexte.find(aMotif); p != std::string::npos; p = aTexte.find(aMotif, p + 1)) ++n;
    return n;
  }
};

TEST_F(ExecutionDiffusions, ChaqueDiffusionASaLigneEtSesEnregistrements) {
  Destinataires({luc});
  // Left without recipients on purpose. Its line gets its own state, and in the run log it counts
  // among the errors.
  TzrDiffusion& sans = Autre("Sans");
  TzrDiffusion& invalide = Autre("Invalide");
  invalide.SetIsReseauLocal(false);
  invalide.SetIsEmail(true);
  invalide.SetIsJoindreFichier(false);
  anne->Email = "anne;x@example.org";
  invalide.zrDestinataireList().Add(anne);
  TzrDiffusion& echec = Autre("Echec");
  echec.SetIsTableur(false);
  echec.SetIsHTML(true);
  // Only the HTML export fails, so Echec is the one distribution affected and the others still
  // write their spreadsheets.
  Etat().echecs = {eHTML};
  echec.zrDestinataireList().Add(Utilisateur("Paul"));
  TzrDiffusion& derniere = Autre("Derniere");
  derniere.zrDestinataireList().Add(Utilisateur("Jean"));

  TfExecuterDiffusion& fenetre = TfExecuterDiffusion::Instance();
  // The order of this list is the order of the window's lines, which the expected values below
  // follow.
  fenetre.PreparerDiffusions(projet.get(), {diffusion, &sans, &invalide, &echec, &derniere});
  fenetre.LancerDiffusions();
  const auto& lignes = fenetre.Lignes();
  ASSERT_EQ(lignes.size(), 5u);
  const std::string adresse = Msg(strrs_DestinataireEmailNonValide, "Anne", "anne;x@example.org");
  const std::vector<std::pair<std::string, std::string>> attendu = {
      {Msg(strrs_Termine), Msg(strrs_Aucune)},
      {Msg(strrs_AucunDestinataireSelectionne), ""},
      {Msg(strrs_Erreur), adresse},
      {Msg(strrs_Erreur), "export refusé disque plein\tdisque plein"},
      {Msg(strrs_Termine), Msg(strrs_Aucune)},
  };
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(lignes[i].Etat, attendu[i].first) << lignes[i].Nom;
    // The failed export's error goes on after the part given in the table, so this line is
    // compared by its beginning after the loop.
    if (i != 3) {
      EXPECT_EQ(lignes[i].Erreur, attendu[i].second) << lignes[i].Nom;
    }
    EXPECT_EQ(lignes[i].Duree.rfind("  ", 0), 0u) << lignes[i].Duree;
  }
  EXPECT_EQ(lignes[3].Erreur.rfind("export refusé disque plein\tdisque plein", 0), 0u) << lignes[3].Erreur;
  EXPECT_FALSE(fenetre.IsEnCours());
  // The last distribution still ran, so neither the invalid address nor the thrown failure stopped
  // the set.
  EXPECT_TRUE(fs::exists(dossier / "sorties" / "Derniere_Jean.xlsx"));

  const std::string run = Log(false);
  // Five distributions give five entries: two finished, and three in error counting the one
  // without recipients.
  EXPECT_EQ(Compter(run, "Distribution \t= "), 5u) << run;
  EXPECT_EQ(Compter(run, "Result \t\t= " + Msg(strrs_OK)), 2u) << run;
  EXPECT_EQ(Compter(run, "Result \t\t= " + Msg(strrs_Erreur)), 3u) << run;
  EXPECT_EQ(run.rfind(std::string(55, '_') + "\r\n" + std::string(55, '_'), 0), 0u);
  const std::string erreurs = Log(true);
  // The invalid address once from the recipient, once from the run; the export failure with its
  // recipient and detail.
  // (an ANSI project: the log is in Windows-1252, the accented part of the message left aside)
  EXPECT_EQ(Compter(erreurs, "Error \t\t= Le destinataire Anne poss"), 2u) << erreurs;
  EXPECT_NE(erreurs.find("User \t= Paul\r\n"), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("Detail \t= disque plein\r\n" + Msg(strrs_DestinatairesSansLivraison, "Paul")),
            std::string::npos)
      << erreurs;
}

TEST_F(ExecutionDiffusions, JournauxCSV) {
  projet->IsGenererJournalCSV = true;
  // A CSV log with another header is already there. Appending to it would put the new values under
  // the wrong columns.
  std::ofstream(projet->FichierLogMessenger(true, "")) << "Autre;entete;\r\nligne;\r\n";
  TzrDiffusion& invalide = Autre("Invalide");
  invalide.SetIsReseauLocal(false);
  invalide.SetIsEmail(true);
  invalide.SetIsJoindreFichier(false);
  // Holds both the separator and quotes. In the log the field must be wrapped in quotes with the
  // inner ones doubled, so "x" becomes ""x"" and the semicolon does not start a new column.
  anne->Email = "anne;\"x\"@example.org";
  invalide.zrDestinataireList().Add(anne);
  TfExecuterDiffusion& fenetre = TfExecuterDiffusion::Instance();
  fenetre.PreparerDiffusions(projet.get(), {&invalide});
  fenetre.LancerDiffusions();
  const std::string run = Log(false, true);
  const std::string entete =
      "Version;Distribution;Format;LAN;Email;Recipients;FTP Server;" + NomCenter() +
      ";Date;Start time;End  time;Duration;Machine;Session;Project name;Product;Result;Distribution_StartDateTime;\r\n";
  // The header is expected at position 0, which shows that a new file was started and not the old
  // one continued.
  EXPECT_EQ(run.rfind(entete, 0), 0u) << run;
  // The value holding ";" and quotes stays one field.
  EXPECT_NE(run.find(";\"anne;\"\"x\"\"@example.org\";"), std::string::npos) << run;
  // The former log with another header was set aside, not lost.
  bool isMisDeCote = false;
  // The old log is recognised by its new name, which begins with LogMessenger_, and by the header
  // it still starts with.
  for (const auto& e : fs::directory_iterator(projet->GetCheminKernfold()))
    if (e.path().filename().string().rfind("LogMessenger_", 0) == 0)
      isMisDeCote = LireTexte(e.path()).rfind("Autre;entete;", 0) == 0;
  EXPECT_TRUE(isMisDeCote);
  const std::string erreurs = Log(true, true);
  EXPECT_EQ(erreurs.rfind("Product;Version;Distribution;User;Project name;Date;Time;Error;\r\n", 0), 0u) << erreurs;
}

TEST_F(ExecutionDiffusions, ArretAvantLaDiffusionSuivante) {
  Destinataires({luc});
  TzrDiffusion& suivante = Autre("Suivante");
  suivante.zrDestinataireList().Add(Utilisateur("Jean"));
  diffusion->SetIsEmail(false);
  TfExecuterDiffusion& fenetre = TfExecuterDiffusion::Instance();
  fenetre.PreparerDiffusions(projet.get(), {diffusion, &suivante});
  // The stop comes while the first distribution reports its step.
  Etat().arret = true;
  fenetre.LancerDiffusions();
  EXPECT_EQ(fenetre.Lignes()[0].Etat, Msg(strrs_Termine));
  EXPECT_EQ(fenetre.Lignes()[1].Etat, "");
  EXPECT_FALSE(fs::exists(dossier / "sorties" / "Suivante_Jean.xlsx"));
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

// The whole set from the project on disk: names looked up, an unknown one announced and logged.
TEST_F(ExecutionDiffusions, DiffuserParNoms) {
  Destinataires({luc});
  // Users and distributions are saved first because Diffuser works from what is on disk.
  ASSERT_TRUE(projet->SauverUtilisateurList());
  ASSERT_TRUE(diffusion->Sauver());
  // Saved but not named in the list, so it must neither appear in the window nor run.
  TzrDiffusion& autre = Autre("Autre");
  ASSERT_TRUE(autre.Sauver());
  StringList noms{"Mensuel", "Inconnue"};

  // Without launch the window is only filled.
  projet->Diffuser(false, &noms, {});
  TfExecuterDiffusion& fenetre = TfExecuterDiffusion::Instance();
  // The unknown name takes no line in the window; its only trace is in the log.
  ASSERT_EQ(fenetre.Lignes().size(), 1u);
  EXPECT_EQ(fenetre.Lignes()[0].Nom, "Mensuel");
  EXPECT_EQ(fenetre.Lignes()[0].Etat, "");
  EXPECT_TRUE(Refreshes().empty());
  // Nobody answered the announcement: the run log has the name.
  EXPECT_NE(Log(false).find(Msg(strrs_DiffusionIntrouvable, "Inconnue")), std::string::npos) << Log(false);

  // The same call with launch refills the window, so there is still a single line, and this time
  // it runs.
  projet->Diffuser(true, &noms, {});
  ASSERT_EQ(fenetre.Lignes().size(), 1u);
  EXPECT_EQ(fenetre.Lignes()[0].Etat, Msg(strrs_Termine));
  EXPECT_TRUE(fs::exists(dossier / "sorties" / "Ventes_Luc.xlsx"));
  EXPECT_FALSE(fs::exists(dossier / "sorties" / "Autre_Luc.xlsx"));
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

// Cancelling during one recipient's refresh: that recipient's step ends, the others get nothing.
TEST_F(Execution, AnnulerAvantLeDestinataireSuivant) {
  Destinataires({luc, Utilisateur("Paul"), Utilisateur("Jean")});
  // The handler cancels as soon as the run reports a step for Luc, whose refresh is noted while
  // Paul's and Jean's are not.
  diffusion->OnExecuter = [this](TzrComponent*, const std::string&) { diffusion->Annuler(); };
  std::string message;
  // A cancelled run still returns true: cancelling is not treated as an error.
  EXPECT_TRUE(diffusion->Executer(message));
  EXPECT_EQ(Refreshes(), std::vector<std::string>{"Luc"});
  // Cancelled before the first format: nothing written.
  EXPECT_TRUE(Sorties().empty());
  EXPECT_EQ(projet->GetzrUtilisateur(), admin);
}

class ExecutionFTP : public Execution {
 protected:
  // Adds FTP delivery to the network folder delivery, which stays on from the base fixture, so a
  // run writes locally as well as to the server.
  void SetUp() override {
    Execution::SetUp();
    ASSERT_TRUE(serveurs.Ok()) << serveurs.Erreur();
    ServeursLivraison::Reglages();
    diffusion->SetIsFTP(true);
    diffusion->SetServeurFTP("127.0.0.1");
    diffusion->SetPortFTP(serveurs.Port("ftps"));
    diffusion->SetTransfertTypeFTP(ftBinary);
    diffusion->SetUserFTP(ServeursLivraison::kUtilisateur);
    diffusion->SetMotDePasseFTP(ServeursLivraison::kMotDePasse);
    // The counter gives each test its own remote folder, run1 and then run2, since the server's
    // root is shared and keeps earlier files.
    diffusion->SetDossierFTP("/run" + std::to_string(++numero));
    diffusion->SetFichierFTP("{file}_{user}");
    // Created directly on the server's disk, so the run finds its folder already there.
    fs::create_directories(serveurs.RacineFTP() / ("run" + std::to_string(numero)));
  }
  // Uses the current counter, so it names this test's folder only after SetUp has increased it.
  fs::path Distant(const std::string& aNom) const {
    return serveurs.RacineFTP() / ("run" + std::to_string(numero)) / aNom;
  }
  ServeursLivraison& serveurs = ServeursLivraison::Instance();
  // Static because a new fixture object is made for each test, and an ordinary member would start
  // again from zero.
  static inline int numero = 0;
};

TEST_F(ExecutionFTP, ChaqueDestinataireSurLeServeur) {
  Destinataires({luc, anne});
  std::string message;
  EXPECT_TRUE(diffusion->Executer(message)) << message;
  EXPECT_EQ(LireTexte(Distant("Ventes_Luc.xlsx")), "classeur|eTableur|données de Luc");
  // As in the local folder, Anne receives under her own name a file holding the data of Luc's
  // refresh.
  EXPECT_EQ(LireTexte(Distant("Ventes_Anne.xlsx")), "classeur|eTableur|données de Luc");
}

// A file that failed to export never travels: an earlier run's copy is not uploaded in its place.
TEST_F(ExecutionFTP, FichierEnEchecJamaisTransfere) {
  Destinataires({luc});
  // The old copy lies in the local destination, under the name the transfer would otherwise pick
  // up.
  std::ofstream(dossier / "sorties" / "Ventes_Luc.xlsx") << "ancien run";
  Etat().echecs = {eTableur};
  std::string message;
  EXPECT_THROW(diffusion->Executer(message), ExceptionDetail);
  EXPECT_FALSE(fs::exists(Distant("Ventes_Luc.xlsx")));
}

}  // namespace
}  // namespace vantelo::testing
