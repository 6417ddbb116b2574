// The project's languages and translatable alert texts, over the settings ini.

#include <gtest/gtest.h>

#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::WriteFileText;

// Projects made by Projet() in one test share the same folder path but no memory, so a second
// project knows of the first one's work through what was saved to the ini.
class LangueTest : public ProjetFixture {
 protected:
  std::unique_ptr<TzrProjetData> Projet() {
    return std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", Kernfold("Ventes"));
  }
};

TEST_F(LangueTest, DefaultTextsFollowTheInterfaceLanguage) {
  auto projet = Projet();
  EXPECT_FALSE(projet->GetIsLangueActif());
  EXPECT_EQ(projet->NomAlerteI18N("Sales", nullptr), "Alerte Sales");
  // The text is put together from two translatable parts, the operator's label and the word
  // between the bounds: "Compris entre" 10 "Et" 20.
  EXPECT_EQ(projet->NomOperateurAlerteI18N(nullptr, opaComprisEntre, "10", "20"), "Compris entre 10 Et 20");
  // GetNom returns the raw template with {field} still in it; the NomAlerteI18N call above is what
  // fills the field in.
  EXPECT_EQ(projet->GetInternationalisation(i18nSuperieurAFiltre)->GetNom(), "{field} Supérieur à");
  EXPECT_EQ(projet->GetInternationalisation(i18nNombreDeSsDoublon)->GetNom(), "Nombre de (sans doublons) {field}");
  // Default texts are not serialised, so a project without translations gives an empty string.
  EXPECT_EQ(projet->SerialiserInternationalisation(), "");
  // The texts serve the total labels too.
  EXPECT_EQ(LibelleTotal(aSomme, projet.get(), nullptr), "Somme {field}");

  // The language is switched before the second project is made, so that its default texts come out
  // in English.
  ActiverLangue(kLangueAnglais);
  auto anglais = Projet();
  EXPECT_EQ(anglais->NomAlerteI18N("Sales", nullptr), "Alert Sales");
  EXPECT_EQ(anglais->NomOperateurAlerteI18N(nullptr, opaNonComprisEntre, "1", "2"), "Not between 1 And 2");
}

TEST_F(LangueTest, OperatorsAndLanguagesReplaceWithoutRegardToCase) {
  auto projet = Projet();
  // The list holds this very object, so the pointer still serves as the language argument after
  // Add.
  auto* anglais = new TzrLangue(projet.get(), &projet->zrLangueList(), "EN", "English");
  projet->zrLangueList().Add(anglais);
  // A translation is stored as a language id and a template. The spaces around the template are
  // trimmed and {FIELD} matches {field}, so "Margin" gives "Warning Margin".
  projet->GetInternationalisation(i18nAlerte)->SetzrTraductionListCommaText("\"EN= Warning {FIELD} \"");
  projet->GetInternationalisation(i18nSuperieurA)->SetzrTraductionListCommaText("\"EN=above {Value}\"");
  EXPECT_EQ(projet->NomAlerteI18N("Margin", anglais), "Warning Margin");
  // Without a language the default text answers, even though a translation exists.
  EXPECT_EQ(projet->NomAlerteI18N("Marge", nullptr), "Alerte Marge");
  // The English language is asked for in each row, but "above" is the one operator translated; the
  // other rows show the fallback to the default text. The second value, 9, shows up in the between
  // row alone.
  const struct {
    TOperateurAlerte operateur;
    const char* attendu;
  } cas[] = {
      {opaEgalA, "Egal à 5"},         {opaDifferentDe, "Différent de 5"},         {opaSuperieurA, "above 5"},
      {opaSuperieurOuEgalA, "Supérieur ou égal à 5"}, {opaInferieurA, "Inférieur à 5"},
      {opaInferieurOuEgalA, "Inférieur ou égal à 5"}, {opaComprisEntre, "Compris entre 5 Et 9"},
  };
  for (const auto& c : cas) EXPECT_EQ(projet->NomOperateurAlerteI18N(anglais, c.operateur, "5", "9"), c.attendu);
}

TEST_F(LangueTest, SaveAndLoadThroughTheSettingsIni) {
  auto projet = Projet();
  projet->zrLangueList().Add(new TzrLangue(projet.get(), &projet->zrLangueList(), "EN", "English"));
  projet->zrLangueList().Add(new TzrLangue(projet.get(), &projet->zrLangueList(), "ES", "Español"));
  // A comma text that starts and ends with a double quote survives the ini's quote removal.
  const std::string cite = "\"EN=Alert, now\",\"ES=Alerta, ya\"";
  projet->GetInternationalisation(i18nAlerte)->SetzrTraductionListCommaText(cite);
  projet->GetInternationalisation(i18nTotal)->SetzrTraductionListCommaText("EN=Total");
  projet->SauverLangue();
  const std::string ini = ReadFileText(projet->FichierIniIntake());
  EXPECT_NE(ini.find("[Langue]"), std::string::npos);
  EXPECT_NE(ini.find("EN=English"), std::string::npos);
  // The value gets one more pair of quotes around it in the file. Reading takes that pair off and
  // leaves the inner quotes, which the comma text needs to keep "Alert, now" as one item.
  EXPECT_NE(ini.find("i18nAlerte=\"" + cite + "\""), std::string::npos);
  // A keyword without translation still gets its line.
  EXPECT_NE(ini.find("i18nMinimum="), std::string::npos);

  auto relu = Projet();
  relu->ChargerLangue();
  ASSERT_EQ(relu->zrLangueList().Count(), 2u);
  EXPECT_EQ(relu->zrLangueList().GetItem(1)->Id(), "ES");
  EXPECT_EQ(relu->zrLangueList().GetItem(1)->GetNom(), "Español");
  EXPECT_EQ(relu->GetInternationalisation(i18nAlerte)->GetzrTraductionListCommaText(), cite);
  EXPECT_EQ(relu->GetInternationalisation(i18nTotal)->GetLibelle(relu->zrLangueList().GetItem(0)), "Total");
  // Comparing the serialised forms checks the translations of the whole set of keywords at once.
  EXPECT_EQ(relu->SerialiserInternationalisation(), projet->SerialiserInternationalisation());

  // Serialised texts carry every translated keyword and nothing else.
  auto autre = Projet();
  autre->DeserialiserInternationalisation(projet->SerialiserInternationalisation());
  EXPECT_EQ(autre->GetInternationalisation(i18nAlerte)->GetzrTraductionListCommaText(), cite);
  EXPECT_EQ(autre->GetInternationalisation(i18nEgalA)->GetzrTraductionListCommaText(), "");
}

TEST_F(LangueTest, WithoutLanguagesTheTextsKeepTheirTranslations) {
  // The ini holds a translation but no [Langue] section, which is the case under test.
  WriteFileText(Kernfold("Ventes") + "Intake.ini", "[Traduction]\r\ni18nAlerte=EN=Ignored\r\n");
  auto projet = Projet();
  projet->GetInternationalisation(i18nAlerte)->SetzrTraductionListCommaText("EN=Kept");
  projet->zrLangueList().Add(new TzrLangue(projet.get(), &projet->zrLangueList(), "EN", "English"));
  // Loading empties the language list because the ini names none, and then leaves the translations
  // alone: "Kept" is not replaced by "Ignored".
  projet->ChargerLangue();
  EXPECT_EQ(projet->zrLangueList().Count(), 0u);
  EXPECT_EQ(projet->GetInternationalisation(i18nAlerte)->GetzrTraductionListCommaText(), "EN=Kept");
}

}  // namespace
}  // namespace vantelo
