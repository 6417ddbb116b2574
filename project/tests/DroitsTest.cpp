// The ten rights of a user or group: stored scrambled with the entry's name, tested on the exact
// text the setter writes, kept by a rename, read from and written to the users document.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Verrou.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::WriteFileText;

// Checks how a user's rights are held as scrambled texts and when they read as granted. The setter
// joins the value, the normalised entry name and the right's word, then scrambles the result; the
// getter grants the right only if the stored text unscrambles to exactly that for its own entry
// and right. A text copied elsewhere therefore reads as false, while Admin holds each right
// whatever is stored. The last test takes rights through the users document, whose version decides
// what an absent element means.
class DroitsTest : public ProjetFixture {
 protected:
  TzrUtilisateur* Entree(const std::string& aNom) {
    auto* u = new TzrUtilisateur(&owner, &liste, nullptr, aNom, false, "", "");
    liste.Add(u);
    return u;
  }
  // Declared before the list, so it is destroyed after it: the entries are built with its address.
  TzrComponent owner{nullptr};
  TzrUtilisateurList liste;
};

TEST_F(DroitsTest, TheTableOfRights) {
  std::vector<std::string> elements, mots, automation;
  std::vector<TDroitUtilisateur> parDefaut;
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) {
    elements.push_back(info.element);
    mots.push_back(info.mot);
    automation.push_back(info.nomAutomation);
    // Gathers the rights that are granted when a document without a version lacks their element.
    if (info.defautSansVersion) parDefaut.push_back(info.droit);
  }
  EXPECT_EQ(elements, (std::vector<std::string>{"IsData", "IsBuilder", "IsViewer", "IsMessenger", "IsPage", "IsCenter",
                                                "IsGestionModele", "IsGestionUtilisateur", "IsGestionPassword",
                                                "IsConstructionViewer"}));
  // These words form the end of each stored text, so changing one would make the rights already
  // saved under it read as false.
  EXPECT_EQ(mots, (std::vector<std::string>{"data", "builder", "viewer", "messenger", "page", "center", "gestionmodele",
                                            "gestionutilisateur", "gestionpassword", "constructionviewer"}));
  EXPECT_EQ(automation.back(), "IsViewerAnalysisAuthorized");
  EXPECT_EQ(parDefaut, (std::vector<TDroitUtilisateur>{TDroitUtilisateur::Builder, TDroitUtilisateur::Viewer,
                                                       TDroitUtilisateur::Messenger, TDroitUtilisateur::Center}));
}

TEST_F(DroitsTest, NameNormalisation) {
  // Letters go to lower case, digits stay, and the hyphen and the space each become z.
  EXPECT_EQ(TzrUtilisateur::NomNormalise("Ventes-Nord 2"), "ventesznordz2");
  // The two UTF-8 bytes of É give one z, so the replacement works on characters, not on bytes.
  EXPECT_EQ(TzrUtilisateur::NomNormalise("\xC3\x89quipe"), "zquipe");
  EXPECT_EQ(TzrUtilisateur::NomNormalise(""), "");
}

TEST_F(DroitsTest, StoredTextsTestTrueOnlyForTheirOwnEntryRightAndValue) {
  TzrUtilisateur* compta = Entree("Compta");
  TzrUtilisateur* achats = Entree("Achats");
  TzrUtilisateur* ta = Entree("ta");
  TzrUtilisateur* ru = Entree("ru");
  compta->SetIsBuilder(true);
  EXPECT_TRUE(compta->GetIsBuilder());
  const std::string premier = compta->GetDroitCrypte(TDroitUtilisateur::Builder);
  // The offset is drawn from 31 values: a few storings give another text, each testing True.
  bool autre = false;
  // A new draw may repeat the first offset, so one retry would not be enough; the loop stops at
  // the first text that differs.
  for (int essai = 0; essai < 20 && !autre; ++essai) {
    compta->SetIsBuilder(true);
    autre = compta->GetDroitCrypte(TDroitUtilisateur::Builder) != premier;
    EXPECT_TRUE(compta->GetIsBuilder());
  }
  EXPECT_TRUE(autre);

  struct Cas {
    const char* nom;
    TzrUtilisateur* entree;
    TDroitUtilisateur droit;
    std::string crypte;
    bool attendu;
  };
  const auto v = [](const std::string& t) { return TzrVerrou::ClassCrypterVerrou(t); };
  // Each false row would pass a looser test. "ta" is part of "compta", so searching for the name
  // inside the text would grant it, and "truexxruxxdata" holds the value, the name and the word,
  // but with filler between them.
  const std::vector<Cas> cas = {
      {"copied to another entry", achats, TDroitUtilisateur::Builder, premier, false},
      {"name contained in the owner's name", ta, TDroitUtilisateur::Builder, premier, false},
      {"word and name anywhere", ru, TDroitUtilisateur::Data, v("truexxruxxdata"), false},
      {"copied to another right", compta, TDroitUtilisateur::Viewer, premier, false},
      {"false with name and word", compta, TDroitUtilisateur::Builder, v("falsecomptabuilder"), false},
      {"exact text", compta, TDroitUtilisateur::Builder, v("truecomptabuilder"), true},
      {"empty", compta, TDroitUtilisateur::Builder, "", false},
      {"not a scrambled text", compta, TDroitUtilisateur::Builder, "<&>\xC3\x89", false},
  };
  for (const Cas& c : cas) {
    // Stores the text as given, without scrambling it, which lets the rows plant foreign or
    // damaged texts. The getter answers false for an empty or unreadable one instead of raising.
    c.entree->SetDroitCrypte(c.droit, c.crypte);
    EXPECT_EQ(c.entree->GetDroit(c.droit), c.attendu) << c.nom;
  }

  TzrUtilisateur* nord = Entree("Ventes-Nord 2");
  TzrUtilisateur* equipe = Entree("\xC3\x89quipe");
  nord->SetIsBuilder(true);
  equipe->SetIsBuilder(true);
  // The parts are joined without separators: true, ventesznordz2, builder. Comparing the
  // unscrambled text keeps the check independent of the offset drawn.
  EXPECT_EQ(TzrVerrou::ClassDecrypterVerrou(nord->GetDroitCrypte(TDroitUtilisateur::Builder)),
            "trueventesznordz2builder");
  EXPECT_TRUE(nord->GetIsBuilder());
  EXPECT_TRUE(equipe->GetIsBuilder());
}

TEST_F(DroitsTest, AdminHoldsEveryRightAndARenameKeepsThem) {
  TzrUtilisateur* admin = Entree("Admin");
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) {
    // With the stored text emptied, the right can only come from the entry being Admin.
    admin->SetDroitCrypte(info.droit, "");
    EXPECT_TRUE(admin->GetDroit(info.droit)) << info.element;
  }
  TzrUtilisateur* jean = Entree("Jean");
  // Only Data and Page are granted, so the check after the rename also catches a right that was
  // wrongly gained.
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    jean->SetDroit(info.droit, info.droit == TDroitUtilisateur::Data || info.droit == TDroitUtilisateur::Page);
  // SetNom must store each right again under the new name: the text for Data goes from
  // truejeandata to truejeanzpierredata. It also brings the LOGIN attribute into line.
  jean->SetNom("Jean-Pierre");
  EXPECT_EQ(jean->AttributList.Values("LOGIN"), "Jean-Pierre");
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    EXPECT_EQ(jean->GetDroit(info.droit), info.droit == TDroitUtilisateur::Data || info.droit == TDroitUtilisateur::Page)
        << info.element;
  // A rename by other means leaves texts that no longer test True.
  jean->TzrOwnerFiltre::SetNom("Paul");
  // The base class call changes the name alone: the getter now expects truepauldata, but the
  // stored text still carries jeanzpierre.
  EXPECT_FALSE(jean->GetIsData());
}

TEST_F(DroitsTest, MissingRightElementsDependOnTheDocumentsVersion) {
  struct Cas {
    const char* racine;
    bool builder;
  };
  // Without a version, an absent element takes the right's default; with version 1.0, it means the
  // right is refused.
  for (const Cas& c : {Cas{"<TzrUtilisateurList>", true}, Cas{"<TzrUtilisateurList Version=\"1.0\">", false}}) {
    const std::string kernfold = Kernfold("Droits");
    // Neither user has any right element, so what is read below comes from the defaults or from
    // the name Admin.
    WriteFileText(kernfold + "Utilisateur.inf", std::string(c.racine) +
                                                    "<TzrUtilisateur Nom=\"Admin\"/><TzrUtilisateur Nom=\"Jean\"/>"
                                                    "</TzrUtilisateurList>");
    TzrProjetData projet(nullptr, nullptr, nullptr, "Droits", kernfold);
    ASSERT_TRUE(projet.ChargerUtilisateurList(false, false));
    const TzrUtilisateur& jean = *projet.zrUtilisateurList()->GetItem(1);
    EXPECT_EQ(jean.GetIsBuilder(), c.builder) << c.racine;
    EXPECT_EQ(jean.GetIsViewer(), c.builder) << c.racine;
    EXPECT_EQ(jean.GetIsCenter(), c.builder) << c.racine;
    // These rights are outside the default set, so they stay false for both documents.
    EXPECT_FALSE(jean.GetIsData() || jean.GetIsPage() || jean.GetIsConstructionViewer()) << c.racine;
    EXPECT_TRUE(projet.zrUtilisateurList()->GetItem(0)->GetIsData());

    // Written back as stored, and read back the same.
    projet.zrUtilisateurList()->GetItem(1)->SetIsConstructionViewer(true);
    ASSERT_TRUE(projet.SauverUtilisateurList());
    EXPECT_NE(ReadFileText(kernfold + "Utilisateur.inf").find("<IsConstructionViewer>"), std::string::npos);
    // A second project object makes sure the values come from the file, not from memory.
    TzrProjetData relu(nullptr, nullptr, nullptr, "Droits", kernfold);
    ASSERT_TRUE(relu.ChargerUtilisateurList(true, false));
    EXPECT_TRUE(relu.zrUtilisateurList()->GetItem(1)->GetIsConstructionViewer());
    // Builder must survive the save as first worked out: still true for the document that had no
    // version, still false for 1.0.
    EXPECT_EQ(relu.zrUtilisateurList()->GetItem(1)->GetIsBuilder(), c.builder);
  }
}

}  // namespace
}  // namespace vantelo
