// Mask translation with the office's international settings.

#include <gtest/gtest.h>

#include "core/FormatSettings.h"
#include "excel/MasqueXL.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"

namespace vantelo::testing {
namespace {

// French machine settings with a no-break space for thousands and the euro.
class MasqueXLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FormatSettings francais;
    francais.DecimalSeparator = ",";
    francais.ThousandSeparator = "\xC2\xA0";
    francais.CurrencyString = "€";
    francais.ShortDateFormat = "dd/MM/yyyy";
    francais.LongDateFormat = "d MMMM yyyy";
    francais.ShortTimeFormat = "hh:mm";
    francais.LongTimeFormat = "hh:mm:ss";
    FAncien = SetFormatMachine(francais);
    FFrancais.DecimalSeparator = ",";
    FFrancais.ThousandsSeparator = "\xC2\xA0";
    FFrancais.YearCode = "a";
    FFrancais.MonthCode = "m";
    FFrancais.DayCode = "j";
    FFrancais.HourCode = "h";
    FFrancais.MinuteCode = "m";
    FFrancais.SecondCode = "s";
    FFrancais.GeneralFormatName = "Standard";
  }
  void TearDown() override { SetFormatMachine(*FAncien); }

  std::shared_ptr<const FormatSettings> FAncien;
  TInternationalXL FFrancais;
};

TEST_F(MasqueXLTest, NativeAndLocalTextsTranslateBothWays) {
  struct Cas {
    std::string natif, local;
  };
  const Cas cas[] = {
      {"General", "Standard"},
      {"@", "@"},
      {"#,##0.00", "#\xC2\xA0##0,00"},
      {"0.00%", "0,00%"},
      {"#,##0.00 $", "#\xC2\xA0##0,00 €"},
      // The month letters of the machine's pattern become the office's month code.
      {"m/d/yyyy", "jj/mm/aaaa"},
      {"h:mm", "hh:mm"},
      {"m/d/yyyy h:mm", "jj/mm/aaaa hh:mm"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.natif);
    EXPECT_EQ(TzrMasqueXL::NatifVersLocal(FFrancais, c.natif), c.local);
    EXPECT_EQ(TzrMasqueXL::LocalVersNatif(FFrancais, ",", c.local), c.natif);
  }
  // "[h]:mm:ss" has no local form of its own.
  EXPECT_EQ(TzrMasqueXL::NatifVersLocal(FFrancais, "[h]:mm:ss"), "[h]:mm:ss");
}

TEST_F(MasqueXLTest, BlanksAreThousandsSeparatorsUnlessTheyTouchTheCurrency) {
  // Users type plain blanks where the settings hold a no-break space.
  EXPECT_EQ(TzrMasqueXL::LocalVersNatif(FFrancais, ",", "# ##0,00"), "#,##0.00");
  EXPECT_EQ(TzrMasqueXL::LocalVersNatif(FFrancais, ",", "# ##0,00 €"), "#,##0.00 $");
  // A text that starts with the currency keeps every separator a thousands separator.
  EXPECT_EQ(TzrMasqueXL::LocalVersNatif(FFrancais, ",", "€ # ##0"), "$,#,##0");
  // A text that is no mask is its own native text.
  EXPECT_EQ(TzrMasqueXL::LocalVersNatif(FFrancais, ",", "texte libre"), "texte libre");
}

TEST(MasqueXLOffice, TheOfficesSettingsAndTheLoadedList) {
  DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(),
                        std::make_shared<TzrMasqueXL>());
  auto anglais = SetFormatMachine(SettingsFromLocale("C"));
  std::string fichier = CreerClasseurXlsx({"Feuil1"});
  TzrTableurXL tableur(nullptr);
  tableur.SeConnecter(false, false, fichier, 0);
  TInternationalXL x = InternationalXL(tableur);
  EXPECT_EQ(x.DecimalSeparator, ".");
  EXPECT_EQ(x.ThousandsSeparator, ",");
  EXPECT_EQ(x.GeneralFormatName, "General");
  EXPECT_EQ(x.YearCode + x.MonthCode + x.DayCode + x.HourCode + x.MinuteCode + x.SecondCode, "ymdhms");
  EXPECT_EQ(TzrMasque::ClassTraduireNatifLocal(&tableur, "#,##0.00"), "#,##0.00");
  EXPECT_EQ(TzrMasque::ClassTraduireLocalNatif(&tableur, "General"), "General");
  TzrMasque::ClassChargerMasqueAffichage(&tableur);
  auto liste = MasqueListGlobale();
  EXPECT_GE(liste->Count(), 14u);
  ASSERT_NE(liste->GetByMasqueNatif("0.00%"), nullptr);
  EXPECT_EQ(liste->GetByMasqueNatif("0.00%")->MasqueLocal(), "0.00%");
  EXPECT_EQ(SeparateurDecimalMasques(), ".");
  EXPECT_TRUE(IsMasqueAffichageCharge());
  tableur.SeDeconnecter();
  FermerTousLesDocuments();
  SetFormatMachine(*anglais);
  TzrMasque::ClassDefinirMasque(nullptr);
}

}  // namespace
}  // namespace vantelo::testing
