/*
 * Checks how a report's cell formats are filled, from a theme and from the user's stored default.
 * The theme tests start from formats marked with unlikely values, apply InitialiserFormat and read
 * single roles back, so that a mark still present shows what the theme left alone. The default
 * tests write registry values first and then call InitialiserFormatParDefaut, which combines the
 * class default theme with what is stored. The last test leaves formats aside and covers alert
 * style names and listing sub-totals.
 */
#include <gtest/gtest.h>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"
#include "report/definition/ReportTheme.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

// Formats builds a full set of marked formats for calling InitialiserFormat directly;
// OuvrirFormatDefaut reaches the stored values that the report's own default initialisation reads.
class ReportTheme : public ReportFixture {
 public:
  // A format of every role in a state no theme produces.
  static void Marquer(TzrFormatCellule& aFormat) {
    // These marks make both outcomes visible. A size of 20 that becomes 8 was written by the
    // theme, while a background still at 0x654321 was not touched.
    aFormat.IsActif = false;
    aFormat.Police.Taille = 20;
    aFormat.Police.Style = TzrPolice::fsItalique;
    aFormat.Police.Couleur = 0x123456;
    aFormat.CouleurFond = 0x654321;
    aFormat.CouleurBordure = 0x111111;
  }
  TzrReport::TFormatReportArray Formats() {
    TzrReport::TFormatReportArray formats;
    // The slots are owning pointers, so each needs a format of its own before a theme can write
    // through it. The position in the array is the cell role.
    for (auto& format : formats) {
      format = std::make_unique<TzrFormatCellule>();
      Marquer(*format);
    }
    return formats;
  }
  static Registry OuvrirFormatDefaut() {
    Registry registre(HKEY_CURRENT_USER);
    registre.OpenKey(CleRegistreReportFormatDefaut(), true);
    return registre;
  }
  // The framework builds a new fixture object for each test, so this member is in place before a
  // test body opens the registry.
  ScopedSettingsFolders reglages;
};

// A few cells of each theme, from the theme tables as the user sees them.
TEST_F(ReportTheme, ValeursDesThemes) {
  struct Cas {
    TFormatType theme;
    TDispositionCelluleType role;
    TCouleurReport fond;
    TCouleurReport police;
    TCouleurReport bordure;
    bool gras;
    int taille;
    // The order is top, bottom, left, right, inner vertical, inner horizontal, the same in which
    // the loop below gathers them from the format.
    TBordures bordures;
  };
  const TBordures fines = {epbFine, epbFine, epbFine, epbFine, epbFine, epbFine};
  const TBordures aucune = {epbAucune, epbAucune, epbAucune, epbAucune, epbAucune, epbAucune};
  // Several cases share a role to show where themes part. For rnpLigne2Listing, fVantelo has
  // medium left and right borders, fBleu has only the bottom and inner horizontal ones, and
  // fBleuCiel has fine ones throughout.
  const Cas cas[] = {
      {fVantelo, rnpLigneSsTotal, 0xFF9999, 0x000000, clWindowText, true, 9,
       {epbFine, epbMoyenne, epbMoyenne, epbMoyenne, epbFine, epbFine}},
      {fVantelo, rnpLigneTotal, 0x993333, 0xFFFFFF, clWindowText, true, 10,
       {epbMoyenne, epbMoyenne, epbMoyenne, epbMoyenne, epbFine, epbFine}},
      {fVantelo, rnpLigne2Listing, 0xCCFFFF, 0x000000, clWindowText, false, 8,
       {epbFine, epbFine, epbMoyenne, epbMoyenne, epbFine, epbFine}},
      {fVantelo, rnpLigneLibelle, clWindow, 0x000000, clWindowText, false, 8, aucune},
      {fNoir, rnpLigneValeur, 0x404040, 0xFFFFFF, 0x262626, false, 8, fines},
      {fNoir, rnpIndicValeur, 0xFFFFFF, 0x000000, 0x262626, false, 8, fines},
      {fBleu, rnpLigne2Listing, 0xD58D53, 0x000000, 0x5C3616, false, 8,
       {epbAucune, epbFine, epbAucune, epbAucune, epbAucune, epbFine}},
      {fBleuCiel, rnpLigne2Listing, 0xD7B395, 0x000000, 0x926036, false, 8, fines},
      {fVert, rnpLibelleFiltreRupture, clWindow, 0x28624F, 0x3C9376, true, 8, aucune},
      {fVert, rnpValeurFiltreRupture, clWindow, 0x3C9376, 0x3C9376, false, 8, aucune},
      {fGris, rnpValeurFiltreRupture, 0xFFFFFF, 0xA6A6A6, 0xA6A6A6, false, 8, aucune},
      {fOrange, rnpIndicTotalCroise, 0x064797, 0xFFFFFF, 0x0A6BE2, true, 10, fines},
      {fVanteloViolet, rnpLigneTotal, 0x8A6D00, 0xFFFFFF, 0xFFFFFF, true, 8, fines},
      {fVanteloViolet, rnpIndicSsTotalLigne, 0xD9B21B, 0xFFFFFF, 0xFFFFFF, true, 8, fines},
      {fVanteloViolet, rnpLibelleFiltreRupture, clWindow, 0xA59999, 0x7A4960, true, 8, aucune},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << IdentifiantEnum(c.theme) << " " << IdentifiantEnum(c.role));
    // A fresh marked set for each case keeps one theme's values from passing for those of the
    // next.
    auto formats = Formats();
    TzrReport::InitialiserFormat(formats, c.theme);
    const TzrFormatCellule& format = *formats[c.role];
    // Marquer switched the format off and made it italic, so this check and the italic one below
    // hold only if the theme wrote both.
    EXPECT_TRUE(format.IsActif);
    EXPECT_EQ(format.AlignementVertical, avCentre);
    EXPECT_EQ(format.Police.Nom, "Arial");
    EXPECT_EQ(format.CouleurFond, c.fond);
    EXPECT_EQ(format.Police.Couleur, c.police);
    EXPECT_EQ(format.CouleurBordure, c.bordure);
    EXPECT_EQ(format.IsGras(), c.gras);
    EXPECT_FALSE(format.IsItalique());
    EXPECT_EQ(format.Police.Taille, c.taille);
    const TBordures bordures = {format.BordureHaut,   format.BordureBas,
                                format.BordureGauche, format.BordureDroite,
                                format.BordureInterneVertical, format.BordureInterneHorizontal};
    EXPECT_EQ(bordures, c.bordures);
  }
}

TEST_F(ReportTheme, CommunATousLesThemes) {
  // The loop walks the enumeration by number up to its count of identifiers, so a theme added
  // there is checked here without a change to the test.
  for (std::size_t theme = 0; theme < NombreIdentifiants<TFormatType>(); ++theme) {
    SCOPED_TRACE(IdentifiantEnum(static_cast<TFormatType>(theme)));
    auto formats = Formats();
    TzrReport::InitialiserFormat(formats, static_cast<TFormatType>(theme));
    EXPECT_EQ(formats[rnpColonneSsTotal]->AlignementHorizontal, ahCentre);
    EXPECT_EQ(formats[rnpLigne1Listing]->AlignementHorizontal, ahStandard);
    EXPECT_TRUE(formats[rnpLigne1Listing]->IsBordureActive);
    // The two alternating listing rows differ here: the first has its borders active, the second
    // does not.
    EXPECT_FALSE(formats[rnpLigne2Listing]->IsBordureActive);
    // A fatal check, because the next line dereferences the mask. Value cells get two decimals
    // with thousands separators, label cells the text mask.
    ASSERT_NE(formats[rnpIndicValeur]->zrMasque(), nullptr);
    EXPECT_EQ(formats[rnpIndicValeur]->zrMasque()->MasqueNatif(), "#,##0.00");
    ASSERT_NE(formats[rnpLigneLibelle]->zrMasque(), nullptr);
    EXPECT_EQ(formats[rnpLigneLibelle]->zrMasque()->MasqueNatif(), "@");
    // The sparkline formats are never themed.
    for (TDispositionCelluleType role : {rnpSparklineLigne, rnpSparklineColonne}) {
      // These are the values from Marquer, still in place after the theme has run.
      EXPECT_FALSE(formats[role]->IsActif);
      EXPECT_EQ(formats[role]->Police.Taille, 20);
      EXPECT_EQ(formats[role]->CouleurFond, 0x654321);
    }
  }
}

TEST_F(ReportTheme, VanteloVioletLaisseLaCelluleSansCouleur) {
  auto formats = Formats();
  TzrReport::InitialiserFormat(formats, fVanteloViolet);
  const TzrFormatCellule& cellule = *formats[rnpCellule];
  // For this role the theme leaves the colours and the italic style as it found them, but still
  // brings the size from 20 to 8 and sets the number mask. A format that was already in use
  // therefore keeps its old colours.
  EXPECT_EQ(cellule.CouleurFond, 0x654321);
  EXPECT_EQ(cellule.Police.Couleur, 0x123456);
  EXPECT_EQ(cellule.CouleurBordure, 0x111111);
  EXPECT_TRUE(cellule.IsItalique());
  EXPECT_FALSE(cellule.IsGras());
  EXPECT_EQ(cellule.Police.Taille, 8);
  ASSERT_NE(cellule.zrMasque(), nullptr);
  EXPECT_EQ(cellule.zrMasque()->MasqueNatif(), "#,##0.00");
  // The role count is one past the last valid index, so it is the smallest value that must be
  // refused.
  EXPECT_THROW(ThemeRole(fVantelo, kNombreRoleTheme), std::out_of_range);
}

TEST_F(ReportTheme, DefautSansCleUtilisateur) {
  report->FormatType = fRouge;
  report->InitialiserFormatParDefaut();
  // 0x993333 is the total-row background of fVantelo, the class default. The report's own fRouge
  // neither chooses the colours nor gets replaced.
  EXPECT_EQ(report->GetFormatReport(rnpLigneTotal).CouleurFond, 0x993333);
  EXPECT_EQ(report->FormatType, fRouge);
  // Another class default theme applies to the next reports.
  TzrReport::ClassSetFormatTypeParDefaut(fNoir);
  report->InitialiserFormatParDefaut();
  // The default belongs to the class and not to this report, so it is put back at once, before the
  // check.
  TzrReport::ClassSetFormatTypeParDefaut(fVantelo);
  EXPECT_EQ(report->GetFormatReport(rnpLigneValeur).CouleurFond, 0x404040);
}

TEST_F(ReportTheme, DefautUtilisateurNeRethemePas) {
  Registry registre = OuvrirFormatDefaut();
  // The stored theme name changes only the report's FormatType. The cells still come from the
  // class default, hence 0x993333 for the total row below and not a colour of fVert.
  registre.WriteString("FormatType", "fVert");
  registre.WriteInteger("IsFormatZebre", 1);
  // A value named after a role overrides parts of that cell after the theme: size 14 and
  // background 255. The sparkline entry is not applied, and its size stays 8 instead of 30.
  registre.WriteString("rnpIndicValeur", "PTaille=14,Fond=255");
  registre.WriteString("rnpSparklineColonne", "PTaille=30");
  report->InitialiserFormatParDefaut();
  EXPECT_EQ(report->FormatType, fVert);
  EXPECT_TRUE(report->IsFormatZebre);
  EXPECT_EQ(report->GetFormatReport(rnpLigneTotal).CouleurFond, 0x993333);
  EXPECT_EQ(report->GetFormatReport(rnpIndicValeur).Police.Taille, 14);
  EXPECT_EQ(report->GetFormatReport(rnpIndicValeur).CouleurFond, 255);
  EXPECT_EQ(report->GetFormatReport(rnpSparklineColonne).Police.Taille, 8);

  // Unknown theme names take the class default; a zebra flag that is no integer too.
  registre.WriteString("FormatType", "fTurquoise");
  registre.WriteString("IsFormatZebre", "oui");
  // The report enters this call with fVert and the zebra flag on, so the results show that a bad
  // entry resets the setting instead of leaving the earlier one.
  report->InitialiserFormatParDefaut();
  EXPECT_EQ(report->FormatType, fVantelo);
  EXPECT_FALSE(report->IsFormatZebre);
}

TEST_F(ReportTheme, DefautUtilisateurMalFormeNommeLaValeur) {
  const struct {
    const char* nom;
    bool isEntier;
    const char* texte;
  } cas[] = {{"FormatType", true, ""}, {"rnpLigneValeur", true, ""}, {"rnpLigneValeur", false, "PTaille=grand"}};
  // Two cases store an integer where a text is expected, and the third stores a text whose size is
  // no number.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Registry registre = OuvrirFormatDefaut();
    // The settings last for the whole test, so the bad value of the previous case must go, or it
    // could raise the error in place of the new one.
    registre.DeleteValue("FormatType");
    registre.DeleteValue("rnpLigneValeur");
    if (c.isEntier) {
      registre.WriteInteger(c.nom, 3);
    } else {
      registre.WriteString(c.nom, c.texte);
    }
    // Written as a try block because the message has to be read, not just the exception type.
    try {
      report->InitialiserFormatParDefaut();
      ADD_FAILURE() << "no exception";
    } catch (const ExceptionDetail& e) {
      const std::string texte = std::string(e.what()) + " " + e.Detail();
      // A value of the wrong kind is reported by its registry name, a malformed text by the part
      // that cannot be read.
      EXPECT_NE(texte.find(c.isEntier ? c.nom : "PTaille"), std::string::npos) << texte;
    }
  }
}

TEST_F(ReportTheme, StylesOOoEtSousTotauxListing) {
  TzrChampReport* quantite = Placer(biQuantite, fIndicateur);
  TzrChampReport* chiffre = Placer(biChiffre, fIndicateur);
  // A third indicator on the same source field as the first; once unchecked, its active style E
  // must stay out of the list.
  TzrChampReport* masque = Placer(biQuantite, fIndicateur);
  quantite->Alerte1().IsActif = true;
  quantite->Alerte1().OOoStyleName = "Alerte A";
  quantite->Alerte2().OOoStyleName = "Inactive";
  quantite->Alerte3().IsActif = true;
  quantite->Alerte3().OOoStyleName = "C";
  chiffre->Alerte2().IsActif = true;
  chiffre->Alerte2().OOoStyleName = "D";
  masque->IsChecked = false;
  masque->Alerte1().IsActif = true;
  masque->Alerte1().OOoStyleName = "E";
  // Only active alerts of checked indicators count, in field order, which leaves out Inactive and
  // E. The name with a space is quoted.
  EXPECT_EQ(report->OOoStyleNameList(), "\"Alerte A\",C,D");
  // The alerts are still set on the indicators; the change of type alone empties the list.
  report->SetEtatType(etJauge);
  EXPECT_EQ(report->OOoStyleNameList(), "");
  report->SetEtatType(etListing);
  EXPECT_EQ(report->OOoStyleNameList(), "");

  TzrChampReport* listing = Placer(biCategorie, fListing);
  TzrChampReport* listing2 = Placer(biQuantite, fListing);
  listing->SetSousTotal(aSomme, true);
  listing2->SetSousTotal(aMaximum, true);
  // Unchecking the field takes its maximum out of both the test by aggregate and the count, which
  // leaves the one sum.
  listing2->IsChecked = false;
  EXPECT_TRUE(report->HasSousTotalListing(aSomme));
  EXPECT_FALSE(report->HasSousTotalListing(aMaximum));
  EXPECT_FALSE(report->HasSousTotalListing(aAucune));
  EXPECT_EQ(report->CountSousTotalListing(), 1);
  EXPECT_TRUE(TzrReport::IsAfficherBordurePoint());
  EXPECT_TRUE(TzrReport::IsAfficherValeurJauge());
}

}  // namespace
}  // namespace vantelo::testing
