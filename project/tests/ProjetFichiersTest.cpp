// The project's documents on a file share: the users document (reading, partial and whole
// writes, and the refusals after partial reads), the user attribute names, the model-management
// document, the error journal, and the server's rights check on users-document writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include <pugixml.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextCipher.h"
#include "project/DossierDiffuse.h"
#include "project/ProtocoleServeur.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::WriteFileText;

// Shared ground for the cases below: a project folder that exists on disk before a project object
// is built over it. File names are appended straight to kernfold, so its value has to end with a
// path separator.
class ProjetFichiersTest : public ProjetFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first, since Kernfold belongs to the base fixture and the folder is
    // created from its result.
    ProjetFixture::SetUp();
    kernfold = Kernfold("Ventes");
    std::filesystem::create_directories(kernfold);
  }
  // Each call gives a new object over the same folder, so a second project sees just what the
  // first one wrote to disk. The journal case builds its projects directly because it has to pass
  // a list as third argument.
  std::unique_ptr<TzrProjetData> Projet() {
    return std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", kernfold);
  }
  // A project with Admin, a group and Jean in it, saved.
  std::unique_ptr<TzrProjetData> ProjetAvecUtilisateurs() {
    // Creation order matters: reading looks for a parent among the entries before it, so Admin
    // comes first, then the group, then Jean. Later code relies on this for GetItem(0) being
    // Admin, Jean being the last entry and the count being 3. The save is checked with EXPECT
    // because the ASSERT macros need a function returning void.
    auto projet = Projet();
    TzrUtilisateur* admin = projet->AjouterAdmin();
    TzrUtilisateur* groupe = projet->CreerUtilisateur(true, "Ventes", "", "", impCSV, admin);
    projet->CreerUtilisateur(false, "Jean", "pw", "jean@x.fr", impCSV, groupe);
    EXPECT_TRUE(projet->SauverUtilisateurList());
    return projet;
  }
  // Reads the file again on each call, so comparing two results compares the states on disk.
  std::string Utilisateurs() const { return ReadFileText(kernfold + "Utilisateur.inf"); }

  std::string kernfold;
};

TEST_F(ProjetFichiersTest, ReadingKeepsTheCurrentUserByNameAndTellsWhetherItWasRead) {
  auto projet = ProjetAvecUtilisateurs();
  projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetByNom("Jean"));
  ASSERT_TRUE(projet->ChargerUtilisateurList(false, false));
  ASSERT_EQ(projet->zrUtilisateurList()->Count(), 3u);
  // The expected pointer is looked up again after the read, so the check holds whether reading
  // reuses the user objects or replaces them.
  EXPECT_EQ(projet->GetzrUtilisateur(), projet->zrUtilisateurList()->GetByNom("Jean"));
  EXPECT_EQ(projet->GetzrUtilisateur()->zrUtilisateurParent()->GetNom(), "Ventes");
  EXPECT_TRUE(projet->IsUtilisateurListComplete());

  // A document holding only Admin leaves the project without a current user.
  WriteFileText(kernfold + "Utilisateur.inf",
                "<TzrUtilisateurList Version=\"1\"><TzrUtilisateur Nom=\"Admin\"/></TzrUtilisateurList>");
  ASSERT_TRUE(projet->ChargerUtilisateurList(false, false));
  EXPECT_EQ(projet->zrUtilisateurList()->Count(), 1u);
  EXPECT_EQ(projet->GetzrUtilisateur(), nullptr);

  // Without the file: a new project reads nothing and that is right; a project that has its
  // model-management document has lost its users.
  std::filesystem::remove(kernfold + "Utilisateur.inf");
  EXPECT_TRUE(projet->ChargerUtilisateurList(false, false));
  // An empty root element is enough here: the same read that returned true one step earlier now
  // returns false.
  WriteFileText(kernfold + "GestionModele.inf", "<TzrProjetData/>");
  EXPECT_FALSE(projet->ChargerUtilisateurList(false, false));
}

TEST_F(ProjetFichiersTest, ADocumentWithoutVersionGivesTheOlderDefaults) {
  WriteFileText(kernfold + "Utilisateur.inf",
                "<TzrUtilisateurList><TzrUtilisateur Nom=\"Paul\"/></TzrUtilisateurList>");
  auto projet = Projet();
  ASSERT_TRUE(projet->ChargerUtilisateurList(false, false));
  const TzrUtilisateur* paul = projet->zrUtilisateurList()->GetByNom("Paul");
  // Paul's entry carries nothing but a name, so each right has to come from the table's default
  // for documents without a Version. The streamed element name tells which right differs.
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    EXPECT_EQ(paul->GetDroit(info.droit), info.defautSansVersion) << info.element;
}

TEST_F(ProjetFichiersTest, AFailedReadKeepsWhatWasReadAndRefusesTheWholeWrite) {
  auto projet = ProjetAvecUtilisateurs();
  const std::string avant = Utilisateurs();
  // The last entry names a parent that is not among the entries before it: reading stops there.
  std::string abime = avant;
  const std::string parent = "<UtilisateurParent>Ventes</UtilisateurParent>";
  // rfind picks the last such parent element, which is Jean's. The text stays well-formed XML, so
  // the read fails on looking up the parent and not on parsing.
  abime.replace(abime.rfind(parent), parent.size(), "<UtilisateurParent>Inconnu</UtilisateurParent>");
  WriteFileText(kernfold + "Utilisateur.inf", abime);
  // The read still returns true, and Jean, whose parent was not found, stays in the list of 3. The
  // return value alone therefore doesn't tell a caller that the list is whole;
  // IsUtilisateurListComplete does.
  EXPECT_TRUE(projet->ChargerUtilisateurList(false, false));
  EXPECT_EQ(projet->zrUtilisateurList()->Count(), 3u);
  EXPECT_FALSE(projet->IsUtilisateurListComplete());
  try {
    projet->SauverUtilisateurList();
    // Reached only when no exception was thrown. EXPECT_THROW would not give access to the
    // message, which has to name the file.
    ADD_FAILURE() << "written";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find("Utilisateur.inf"), std::string::npos);
  }
  // The file must still hold the damaged text byte for byte, so the refusal has to come before
  // anything is written.
  EXPECT_EQ(Utilisateurs(), abime);
  // The user that failed cannot be written in full either; another one can.
  TzrUtilisateur* jean = projet->zrUtilisateurList()->GetByNom("Jean");
  EXPECT_THROW(projet->SauverUtilisateurList(jean), ExceptionDetail);
  EXPECT_TRUE(projet->SauverUtilisateurList(projet->zrUtilisateurList()->GetByNom("Ventes")));
}

TEST_F(ProjetFichiersTest, NamesOnlyReadsWriteOnlyWhatTheyRead) {
  auto projet = ProjetAvecUtilisateurs();
  // The first argument limits the read to names, the second to Admin. Either one leaves the list
  // incomplete for writing.
  ASSERT_TRUE(projet->ChargerUtilisateurList(true, false));
  EXPECT_FALSE(projet->IsUtilisateurListComplete());
  const std::string avant = Utilisateurs();
  TzrUtilisateur* jean = projet->zrUtilisateurList()->GetByNom("Jean");
  EXPECT_THROW(projet->SauverUtilisateurList(), ExceptionDetail);
  EXPECT_THROW(projet->SauverUtilisateurList(jean), ExceptionDetail);
  EXPECT_EQ(Utilisateurs(), avant);
  // Properties only, and allowed models only, still go.
  jean->Email = "nouveau@x.fr";
  // The two flags choose the parts to write: allowed models first, then properties. A null user
  // stands for the whole list. With one part selected, the fields a names-only read did not fetch
  // don't block the write.
  EXPECT_TRUE(projet->SauverUtilisateurList(jean, false, true));
  EXPECT_NE(Utilisateurs().find("nouveau@x.fr"), std::string::npos);
  EXPECT_TRUE(projet->SauverUtilisateurList(nullptr, true, false));
  // Read in full since, the user can be written in full.
  projet->SetIsUtilisateurComplet(jean);
  EXPECT_TRUE(projet->SauverUtilisateurList(jean));
  // An Admin-only read is no whole read either.
  ASSERT_TRUE(projet->ChargerUtilisateurList(false, true));
  EXPECT_EQ(projet->zrUtilisateurList()->Count(), 1u);
  // The list now holds 1 entry while the document holds 3, so writing it whole would drop Ventes
  // and Jean.
  EXPECT_THROW(projet->SauverUtilisateurList(), ExceptionDetail);
}

TEST_F(ProjetFichiersTest, SavingOneUserAbsentFromTheDocumentWritesItBackUnchanged) {
  auto projet = ProjetAvecUtilisateurs();
  ASSERT_TRUE(projet->ChargerUtilisateurList(false, false));
  pugi::xml_document avant;
  ASSERT_TRUE(avant.load_string(Utilisateurs().c_str()));
  TzrUtilisateur* nouveau =
      projet->CreerUtilisateur(false, "Nouveau", "x", "", impCSV, projet->zrUtilisateurList()->GetItem(0));
  // Writing a single user returns true even when the document has no entry for him, and adds none:
  // the root keeps its 3 children, with Jean last. Only a write of the whole list brings in a new
  // user.
  EXPECT_TRUE(projet->SauverUtilisateurList(nouveau));
  pugi::xml_document apres;
  ASSERT_TRUE(apres.load_string(Utilisateurs().c_str()));
  EXPECT_EQ(std::distance(apres.document_element().begin(), apres.document_element().end()), 3);
  EXPECT_EQ(apres.document_element().last_child().attribute("Nom").value(), std::string("Jean"));
}

TEST_F(ProjetFichiersTest, AttributeNamesFromTheLocalIni) {
  WriteFileText(kernfold + "Intake.ini", "[Attribut]\r\nItem2=Code\r\nItem3=Service\r\nAutre=code\r\nX=LOGIN\r\n");
  auto projet = Projet();
  projet->ChargerPropriete();
  // LOGIN comes first although the file gives it last, and "code" is dropped as a duplicate of
  // "Code", so names are compared without regard to case. The key names play no part: X and Autre
  // are read like Item2.
  EXPECT_EQ(projet->AttributList().Lignes(), (std::vector<std::string>{"LOGIN", "Code", "Service"}));
  projet->EnregistrerPropriete();
  const std::string ini = ReadFileText(kernfold + "Intake.ini");
  // Keys are rebuilt from the place in the list, counting from 1: LOGIN is first, so Code gets
  // Item2 and Service Item3. The old section is replaced, which is why Autre disappears.
  EXPECT_NE(ini.find("Item2=Code\r\nItem3=Service\r\n"), std::string::npos);
  EXPECT_EQ(ini.find("Autre="), std::string::npos);
}

TEST_F(ProjetFichiersTest, DistributedFoldersAndTheirDocument) {
  auto projet = Projet();
  projet->ChargerDossierDiffuseList();  // no document: nothing, and nothing left out
  EXPECT_TRUE(projet->IsDossierDiffuseListComplete());
  for (const char* nom : {"Finance", "RH"}) {
    auto* dossier = new TzrDossierDiffuse(projet.get());
    dossier->SetNom(nom);
    dossier->SetList(projet->zrDossierDiffuseList());
    projet->zrDossierDiffuseList()->Add(dossier);
  }
  ASSERT_TRUE(projet->SauverDossierDiffuseList());
  // A second project, so that the folders checked below come from the document and not from
  // memory.
  auto relu = Projet();
  relu->ChargerDossierDiffuseList();
  ASSERT_EQ(relu->zrDossierDiffuseList()->Count(), 2u);
  EXPECT_EQ(relu->zrDossierDiffuseList()->GetItem(1)->GetNom(), "RH");

  // A document that breaks off: what was read stays, the writes that would drop the rest refuse.
  std::string texte = ReadFileText(kernfold + "GestionModele.inf");
  // Keeps the text up to and including the first "RH", which leaves the elements open at that
  // point without their closing tags.
  texte.resize(texte.find("RH") + 2);
  WriteFileText(kernfold + "GestionModele.inf", texte);
  relu->ChargerDossierDiffuseList();
  EXPECT_FALSE(relu->IsDossierDiffuseListComplete());
  EXPECT_THROW(relu->SauverDossierDiffuseList(), ExceptionDetail);
  // Writing allowed models goes through the users method, yet it too depends on the folder list
  // having been read whole.
  EXPECT_THROW(relu->SauverUtilisateurList(nullptr, true, false), ExceptionDetail);
  EXPECT_EQ(ReadFileText(kernfold + "GestionModele.inf"), texte);
}

TEST_F(ProjetFichiersTest, ErrorJournalInTextAndCSV) {
  TzrProjetList liste;
  auto* projet = new TzrProjetData(nullptr, nullptr, &liste, "Ventes", kernfold);
  liste.Add(projet);
  auto* autre = new TzrProjetData(nullptr, nullptr, &liste, "Achats", Kernfold("Achats"));
  liste.Add(autre);
  std::filesystem::create_directories(Kernfold("Achats"));
  projet->IsETL = true;

  // A null project sends the entry to the projects of the list that are marked with IsETL, here
  // Ventes and not Achats.
  liste.EcrireErreurDansLog("Erreur \"à\"", nullptr);
  const std::string texte = ReadFileText(kernfold + "Log.txt");
  // In Windows-1252 the "à" is the single byte E0, where UTF-8 takes two.
  EXPECT_NE(texte.find("Message \t\t= Erreur \"\xE0\"\r\n"), std::string::npos);  // Windows-1252
  EXPECT_NE(texte.find("Nom du projet \t\t= Ventes : " + kernfold), std::string::npos);
  EXPECT_NE(texte.find(std::string(55, '_') + "\r\n" + std::string(55, '_')), std::string::npos);
  EXPECT_EQ(texte.find("Nombre de ligne"), std::string::npos);  // CSV-only rows
  EXPECT_FALSE(std::filesystem::exists(Kernfold("Achats") + "Log.txt"));  // not marked

  projet->IsGenererJournalCSV = true;
  projet->SetIsUnicode(true);
  liste.EcrireErreurDansLog("un", projet);
  liste.EcrireErreurDansLog("deux", projet);
  const std::string csv = ReadFileText(kernfold + "Log.csv");
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  // The header starts at offset 3, right after the three bytes of the UTF-8 mark. The next search
  // starts at 4 to pass over this header and would find a second one if the second entry had
  // written it again.
  EXPECT_EQ(csv.find("\"Produit\";\"Version\";\"Modèle\";"), 3u);
  EXPECT_EQ(csv.find("\"Produit\";", 4), std::string::npos);  // the header once
  EXPECT_NE(csv.find("\"Message\";\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\"un\";\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\"deux\";\r\n"), std::string::npos);
  EXPECT_EQ(csv.find("Heure \t"), std::string::npos);

  // A journal that cannot be opened: a dated one takes the entry, saying why.
  std::filesystem::remove(kernfold + "Log.csv");
  // A folder bearing the journal's name makes opening it as a file fail.
  std::filesystem::create_directories(kernfold + "Log.csv");
  liste.EcrireErreurDansLog("trois", projet);
  bool trouve = false;
  for (const auto& entree : std::filesystem::directory_iterator(kernfold)) {
    const std::string nom = entree.path().filename().string();
    // Keeps names that begin with "Log_". This passes over the Log.csv folder and the Log.txt
    // written earlier.
    if (nom.rfind("Log_", 0) != 0) continue;
    trouve = true;
    // The date and time change from run to run, so only the length is compared: 4 + 8 + 1 + 4 + 4
    // = 21 characters.
    EXPECT_EQ(nom.size(), std::string("Log_yyyymmdd_hhss.csv").size());
    const std::string date = ReadFileText(entree.path());
    EXPECT_NE(date.find(Msg(strrs_ImpLireFichier, kernfold + "Log.csv")), std::string::npos);
    EXPECT_NE(date.find("\"trois\";"), std::string::npos);
  }
  // Without this flag the loop would pass when no dated journal was written at all.
  EXPECT_TRUE(trouve);
}

// ---------------------------------------------------------------------------------------------
// The server's rights check on users-document writes

std::string Document(TzrProjetData& aProjet) {
  // Saves the whole list, then reads back the file, giving the text a server would hold as its
  // stored document.
  EXPECT_TRUE(aProjet.SauverUtilisateurList());
  return ReadFileText(aProjet.CheminUtilisateur());
}

TEST_F(ProjetFichiersTest, RightsCheckOnUsersDocumentWrites) {
  auto projet = ProjetAvecUtilisateurs();
  TzrUtilisateurList& liste = *projet->zrUtilisateurList();
  TzrUtilisateur* jean = liste.GetByNom("Jean");
  auto* chef = projet->CreerUtilisateur(false, "Chef", "", "", impCSV, liste.GetItem(0));
  chef->SetIsGestionUtilisateur(true);
  auto* modeleur = projet->CreerUtilisateur(false, "Modeleur", "", "", impCSV, liste.GetItem(0));
  modeleur->SetIsGestionModele(true);
  // Taken once the rights of Chef and Modeleur are set, because the check receives only texts and
  // a user name. Later changes to the objects don't reach this text.
  const std::string stocke = Document(*projet);

  // Each call parses the stored text afresh, so a variant differs from it by its own change alone
  // and the cases don't build on one another.
  auto modifie = [&](const std::function<void(pugi::xml_node)>& aChangement) {
    pugi::xml_document d;
    d.load_string(stocke.c_str());
    aChangement(d.document_element());
    std::ostringstream flux;
    d.save(flux);
    return flux.str();
  };
  // Gives an empty node when no entry has that name, and pugixml ignores writes to an empty node.
  // A misspelt name or a missing child element would therefore leave the variant equal to the
  // stored document without any error.
  auto element = [](pugi::xml_node r, const char* nom) { return r.find_child_by_attribute("Nom", nom); };
  const std::string mailDeJean = modifie([&](pugi::xml_node r) { element(r, "Jean").child("Mail").text() = "j@y"; });
  jean->SetIsGestionUtilisateur(true);
  // The document holds rights in encrypted form, so the right is switched on just long enough to
  // get the value to insert, then switched off again.
  const std::string droitCrypte = jean->GetDroitCrypte(TDroitUtilisateur::GestionUtilisateur);
  jean->SetIsGestionUtilisateur(false);
  // The table is indexed by the enum value, so its rows must stay in the order of
  // TDroitUtilisateur.
  const char* elementDroit = DroitsUtilisateur()[static_cast<std::size_t>(TDroitUtilisateur::GestionUtilisateur)].element;
  const std::string droitsDeJean =
      modifie([&](pugi::xml_node r) { element(r, "Jean").child(elementDroit).text() = droitCrypte.c_str(); });
  const std::string modelesDeJean = modifie([&](pugi::xml_node r) {
    element(r, "Jean").append_child("TzrModeleAutoriseList").append_child("TzrModeleAutorise").append_attribute(
        "Dossier") = "Finance";
  });
  const std::string parentDeJean =
      modifie([&](pugi::xml_node r) { element(r, "Jean").child("UtilisateurParent").text() = "Admin"; });
  const std::string sansJean = modifie([&](pugi::xml_node r) { r.remove_child(element(r, "Jean")); });
  const std::string domaine = modifie([&](pugi::xml_node r) { r.attribute("Domaine") = "autre"; });
  // What a plain user reads: the others without their passwords and history.
  const std::string sansSecrets = modifie([&](pugi::xml_node r) {
    // The loop walks the entries but removes only their children, so the iteration stays valid.
    // The string_view makes the comparison one of text rather than of addresses.
    for (pugi::xml_node e : r.children())
      if (std::string_view(e.attribute("Nom").value()) != "Jean")
        for (const char* nom : {"MotDePasse", "MotDePasseUnicode", "Historique"}) e.remove_child(nom);
  });
  // The counterpart of the variant above: a password left out is accepted, while one that differs
  // from the stored one is refused.
  const std::string motDePasseDuChef = modifie([&](pugi::xml_node r) {
    element(r, "Chef").child("MotDePasseUnicode").text() = ClassCrypter("choisi", true).c_str();
  });
  // Jean's own entry is changed here, as with his mail, but a user may not alter his own filter.
  const std::string havingDeJean = modifie([&](pugi::xml_node r) {
    pugi::xml_node having = element(r, "Jean").child("TzrFiltreHaving");
    having.first_child().child("IsNot").text() = "True";
  });
  const std::string attributDeJean = modifie([&](pugi::xml_node r) {
    pugi::xml_node a = element(r, "Jean").child("AttributList").append_child("Attribut");
    a.append_attribute("Nom") = "Service";
    a.append_attribute("Valeur") = "Direction";
  });

  // Each row gives a label, the document received, the name of the sender and the expected answer.
  // The same document appears with several senders to show that the answer depends on both:
  // mailDeJean passes from Jean and is refused from Modeleur. droitsDeJean is refused from Jean
  // although it grants him user management, so the sender's rights count as stored, not as
  // received.
  const struct {
    const char* cas;
    std::string recu;
    const char* utilisateur;
    bool permis;
  } cas[] = {
      {"Admin writes anything", sansJean, "Admin", true},
      {"user management writes anything", droitsDeJean, "Chef", true},
      {"a user changes his own mail", mailDeJean, "Jean", true},
      {"a user changes another's mail", mailDeJean, "Modeleur", false},
      {"a user grants himself a right", droitsDeJean, "Jean", false},
      {"a user moves himself to another group", parentDeJean, "Jean", false},
      {"a user gives himself models", modelesDeJean, "Jean", false},
      {"model management changes allowed models", modelesDeJean, "Modeleur", true},
      {"model management changes no right", droitsDeJean, "Modeleur", false},
      {"removing an entry", sansJean, "Modeleur", false},
      {"the directory settings", domaine, "Jean", false},
      {"the others' passwords left out, as read", sansSecrets, "Jean", true},
      {"a user sets another's password", motDePasseDuChef, "Jean", false},
      {"a user changes his own HAVING filter", havingDeJean, "Jean", false},
      {"a user gives himself an attribute", attributDeJean, "Jean", false},
      {"an unknown user", mailDeJean, "Personne", false},
      {"a document that does not parse", "<TzrUtilisateurList><", "Admin", false},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the label names the row concerned.
  for (const auto& c : cas)
    EXPECT_EQ(IsEcritureUtilisateurListPermise(stocke, c.recu, c.utilisateur), c.permis) << c.cas;
}

}  // namespace
}  // namespace vantelo
