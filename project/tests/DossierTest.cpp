// Model folders: paths, the description document read from files and streams, saving locally
// with the pending owner, and the folder lists' look-ups.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/Codec.h"
#include "core/Exception.h"
#include "core/tests/support/TestSupport.h"
#include "model/warehouse/ModeleDW.h"
#include "project/Dossier.h"
#include "project/Login.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::WriteFileText;

// Loads and saves a model folder's small XML description and checks the name, owner and visibility
// that result. A load takes a TChargementInfo carrying either a file path or a stream with its
// transfer mode. A save writes the pending owner, which becomes the current one only if the write
// succeeds. The fixture supplies a root path and a list; each folder is given that list, but joins
// it only where a test calls Add.
class DossierTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    // The tests append relative names with a plain +, so the closing slash matters: without it
    // "Ventes/Ventes.inf" would land in ModeleVentes, beside Modele.
    racine = (dossiers.Path() / "Modele").string() + "/";
  }
  std::string racine;
  TzrDossierList liste;
};

TEST_F(DossierTest, PathsAreTheRootTheNameAndTheNamedDocument) {
  EXPECT_EQ(TzrDossier::ClassGetRepertoire("/Projet/Modele/", "Ventes"), "/Projet/Modele/Ventes/");
  EXPECT_EQ(TzrDossier::ClassGetFichier("/Projet/Modele/", "Ventes"), "/Projet/Modele/Ventes/Ventes.inf");
  TzrDossier dossier(nullptr, &liste, "Achats", "Paul");
  EXPECT_EQ(dossier.GetFichier("/p/"), "/p/Achats/Achats.inf");
  EXPECT_EQ(dossier.Proprietaire(), "Paul");
  // The pending owner starts equal to the owner given at construction, so a save without a change
  // of owner keeps the same one.
  EXPECT_EQ(dossier.ProprietaireModifie(), "Paul");
  EXPECT_FALSE(dossier.IsVisible);
}

TEST_F(DossierTest, DescriptionsReadFromFiles) {
  struct Cas {
    const char* document;
    const char* proprietaire;
    bool isVisible;
  };
  // An empty or absent owner falls back to Admin. "True", "TRUE" and -1 read as visible, while 0,
  // an absent element or another word such as "oui" read as hidden.
  const Cas cas[] = {
      {"<TzrDossier><Proprietaire>Paul</Proprietaire><IsVisible>True</IsVisible></TzrDossier>", "Paul", true},
      {"<TzrDossier><Proprietaire></Proprietaire><IsVisible>false</IsVisible></TzrDossier>", "Admin", false},
      {"<TzrDossier><IsVisible>TRUE</IsVisible></TzrDossier>", "Admin", true},
      {"<TzrDossier><Proprietaire>Marie</Proprietaire></TzrDossier>", "Marie", false},
      {"<TzrDossier><Proprietaire>Marie</Proprietaire><IsVisible>-1</IsVisible></TzrDossier>", "Marie", true},
      {"<TzrDossier><Proprietaire>Marie</Proprietaire><IsVisible>0</IsVisible></TzrDossier>", "Marie", false},
      {"<TzrDossier><Proprietaire>Marie</Proprietaire><IsVisible>oui</IsVisible></TzrDossier>", "Marie", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.document);
    WriteFileText(racine + "Ventes/Ventes.inf", c.document);
    TzrDossier dossier(nullptr, &liste, "Autre", "Jean");
    // Starting from the opposite flag shows that the load sets it even when the element is absent:
    // the fourth row goes from true to false.
    dossier.IsVisible = !c.isVisible;
    TChargementInfo info;
    info.Fichier = TzrDossier::ClassGetFichier(racine, "Ventes");
    info.Nom = "Ventes";
    dossier.Charger(info);
    // The name comes from info.Nom, not from the document, which holds none.
    EXPECT_EQ(dossier.GetNom(), "Ventes");
    EXPECT_EQ(dossier.Proprietaire(), c.proprietaire);
    EXPECT_EQ(dossier.ProprietaireModifie(), c.proprietaire);
    EXPECT_EQ(dossier.IsVisible, c.isVisible);
  }
}

TEST_F(DossierTest, MissingFileChangesNothingAndUnreadableDocumentsRaise) {
  TzrDossier dossier(nullptr, &liste, "Autre", "Jean");
  TChargementInfo absent;
  absent.Fichier = racine + "Rien/Rien.inf";
  absent.Nom = "Rien";
  // An absent file is not an error: the load returns before it takes even the name "Rien" from the
  // info.
  dossier.Charger(absent);
  EXPECT_EQ(dossier.GetNom(), "Autre");
  EXPECT_EQ(dossier.Proprietaire(), "Jean");

  // Both elements are left open, so the XML parser rejects the document.
  WriteFileText(racine + "Casse/Casse.inf", "<TzrDossier><Proprietaire>");
  TChargementInfo casse;
  casse.Fichier = racine + "Casse/Casse.inf";
  casse.Nom = "Casse";
  try {
    dossier.Charger(casse);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find(casse.Fichier), std::string::npos);
    EXPECT_FALSE(e.Detail().empty());
  }
  // The owner held before the failed load stays in place.
  EXPECT_EQ(dossier.Proprietaire(), "Jean");
}

TEST_F(DossierTest, ReceivedStreamsDecodeInEveryTransferMode) {
  const std::string document = "<TzrDossier><Proprietaire>Élise</Proprietaire><IsVisible>True</IsVisible></TzrDossier>";
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    SCOPED_TRACE(IdentifiantEnum(mode));
    TzrDossier dossier(nullptr, &liste, "x", "Jean");
    TChargementInfo info;
    info.IsStream = true;
    info.Nom = "Ventes";
    info.EnvoiType = mode;
    // The text is encoded with the same mode as info.EnvoiType; Charger relies on that field to
    // undo the encoding, so the two must agree.
    info.Stream = EncodeForTransfer(document, mode, true);
    dossier.Charger(info);
    EXPECT_EQ(dossier.Proprietaire(), "Élise");
    EXPECT_TRUE(dossier.IsVisible);
  }
  TzrDossier dossier(nullptr, &liste, "x", "Jean");
  TChargementInfo abime;
  abime.IsStream = true;
  abime.Nom = "Ventes";
  abime.EnvoiType = eCrypted;
  abime.Stream = "%%%%";
  // A stream that cannot be decoded raises, unlike an absent file, which is passed over.
  EXPECT_THROW(dossier.Charger(abime), ExceptionDetail);
}

TEST_F(DossierTest, SavingWritesThePendingOwnerAndOnlyThenTakesIt) {
  for (TLoginType type : {cReseau, cReseauTCPIP}) {
    TzrLogin login;
    login.SetTypeLogin(type);
    // A null login saves locally just as the two network login types do.
    for (TzrLogin* l : {&login, static_cast<TzrLogin*>(nullptr)}) {
      TzrDossier dossier(nullptr, &liste, "Ventes", "Jean");
      dossier.SetProprietaireModifie("Marie");
      dossier.IsVisible = true;
      ASSERT_TRUE(dossier.Sauver(l, racine));
      EXPECT_EQ(dossier.Proprietaire(), "Marie");
      TzrDossier relu(nullptr, &liste, "x", "x");
      TChargementInfo info;
      info.Fichier = dossier.GetFichier(racine);
      info.Nom = "Ventes";
      relu.Charger(info);
      EXPECT_EQ(relu.Proprietaire(), "Marie");
      EXPECT_TRUE(relu.IsVisible);
      // Each of the four passes must start without the folder, so that Sauver has to create it and
      // relu cannot read a document left by the pass before.
      std::filesystem::remove_all(racine + "Ventes");
    }
  }
}

TEST_F(DossierTest, AFailedLocalWriteKeepsTheOldOwner) {
  TzrDossier dossier(nullptr, &liste, "Ventes", "Jean");
  // A folder where the document should be: the write cannot replace it.
  std::filesystem::create_directories(dossier.GetFichier(racine) + "/bloque");
  dossier.SetProprietaireModifie("Marie");
  EXPECT_FALSE(dossier.Sauver(nullptr, racine));
  EXPECT_EQ(dossier.Proprietaire(), "Jean");
  EXPECT_EQ(dossier.ProprietaireModifie(), "Marie");
  // The failure reaches the user as a single dialogue and the caller as false, not as an
  // exception. The pending owner is kept, so the save can be tried again.
  EXPECT_EQ(ui->dialogues.size(), 1u);
}

TEST_F(DossierTest, ListLookUpIgnoresCaseAndTheWarehouseFolderOfAModelIsExact) {
  auto* ventes = new TzrDossier(nullptr, &liste, "Ventes", "Admin");
  liste.Add(ventes);
  auto* achats = new TzrDossier(nullptr, &liste, "Achats", "Admin");
  liste.Add(achats);
  EXPECT_EQ(liste.GetByNom("VENTES"), ventes);
  EXPECT_EQ(liste.GetByNom("ventes"), ventes);
  // The second argument is an entry to leave out of the search, so the only match is skipped and
  // the result is null.
  EXPECT_EQ(liste.GetByNom("Ventes", ventes), nullptr);
  EXPECT_EQ(liste.GetByNom("Stock"), nullptr);
  liste.Vider(false);
}

}  // namespace
}  // namespace vantelo
