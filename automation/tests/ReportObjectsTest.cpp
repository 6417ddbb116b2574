// The report objects over a report of the demonstration model: its definition, display and chart
// settings, the fields added through it, their lists, cell formats, alerts and value-transformation
// wizards, the conversions and their out-of-range values, the fields it refuses, and its
// spreadsheet connection on the in-memory workbook.

#include "automation/classes/ModelClasses.h"
#include "automation/tests/ClientObjects.h"
#include "automation/tests/Support.h"
#include "automation/classes/ReportClasses.h"
#include "core/Messages.h"
#include "model/formula/AssistantTransfo.h"
#include "model/objects/Masque.h"
#include "report/definition/Palette.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace vantelo::automation::vantelo_classes {
namespace {

namespace client = ::VanteloClient;

// The same object seen through another client class (a derived interface passed as its base).
template <typename Client>
Client as(const client::Object& object) {
  // The reference is taken before the raw pointer goes into a second wrapper, so that both
  // wrappers have one to give back. No QueryInterface is made: the pointer is reused as it is,
  // which holds only where the interface behind it derives from the one Client stands for.
  if (object.get() != nullptr) object.get()->lpVtbl->AddRef(object.get());
  return Client(object.get());
}

// The tests look at the same data from two sides: the client wrappers made here and the engine's
// own report. A value is written on one side and read on the other, so a client object that kept a
// private copy would be caught.
class ReportObjects : public testing::ReportFixture {
 protected:
  // The base fixture runs first because the two fields qualified here must already exist. The
  // qualifications are the ground for the aggregation test below, which expects a sum for
  // biQuantite and a count for biCategorie in a cell.
  void SetUp() override {
    ReportFixture::SetUp();
    biQuantite->SetQualification(qIndicateur);
    biCategorie->SetQualification(qDimension);
  }
  // Each call makes a new client object over the one engine report. Settings are therefore shared
  // between two such objects, while a spreadsheet connection is not.
  client::Report Report() { return clientOf<client::Report>(ReportObject(report)); }
  client::FieldBI BI(TzrChampBI* champ) { return clientOf<client::FieldBI>(Make<FieldBI>(EngineHandle(champ, champ))); }
};

// Of the three stored formatting modes, fAffecterUneFois reads as false just as fNePasAffecter
// does. A client that reads the property and writes the same value back therefore turns
// fAffecterUneFois into fNePasAffecter.
TEST_F(ReportObjects, DisplayAllIsOneSettingAndAssignFormatReadsOnlyAssign) {
  client::Report r = Report();
  // IsDisplayAll and IsDisplayAllValue are two names for one engine flag, so the value is written
  // through one and read through the other, in both directions.
  r.put_IsDisplayAll(true);
  EXPECT_TRUE(report->IsAllAAfficher);
  EXPECT_TRUE(r.get_IsDisplayAllValue());
  r.put_IsDisplayAllValue(false);
  EXPECT_FALSE(r.get_IsDisplayAll());

  struct Case {
    TFormatageType stored;
    bool read;
  };
  for (const Case& c : {Case{fAffecter, true}, Case{fNePasAffecter, false}, Case{fAffecterUneFois, false}}) {
    report->Formatage = c.stored;
    EXPECT_EQ(r.get_IsAssignFormat(), c.read) << c.stored;
  }
  // The third mode is the starting point, so that the put of true has to change the stored value
  // and cannot pass on what the loop left behind.
  report->Formatage = fAffecterUneFois;
  r.put_IsAssignFormat(true);
  EXPECT_EQ(report->Formatage, fAffecter);
  r.put_IsAssignFormat(false);
  EXPECT_EQ(report->Formatage, fNePasAffecter);
}

TEST_F(ReportObjects, AddedFieldsTakeTheAggregationOfTheirRoleAndACopyOfTheDefaultMask) {
  client::Report r = Report();
  using Add = client::FieldReport (client::Report::*)(const client::FieldBI&) const;
  // The member pointer lets one loop run the three Add methods, which share a signature. The role
  // says which engine list the new field must land in.
  struct Case {
    const char* what;
    Add add;
    TzrChampBI* source;
    TFonctionType role;
    TAgregationType aggregation;
  };
  // A text source is counted in a cell or an indicator but left without aggregation in a listing,
  // whereas the numeric indicator is summed in all three. Each role appears twice, once per
  // source, so a rule that looked at the role alone would fail.
  const Case cases[] = {
      {"cell, numeric indicator", &client::Report::AddCellField, biQuantite, fCellule, aSomme},
      {"cell, text", &client::Report::AddCellField, biCategorie, fCellule, aNombreDe},
      {"indicator, text", &client::Report::AddIndicatorField, biCategorie, fIndicateur, aNombreDe},
      {"indicator, numeric indicator", &client::Report::AddIndicatorField, biQuantite, fIndicateur, aSomme},
      {"listing, text", &client::Report::AddListingField, biCategorie, fListing, aAucune},
      {"listing, numeric indicator", &client::Report::AddListingField, biQuantite, fListing, aSomme},
  };
  for (const Case& c : cases) {
    TzrChampReportList& list = report->GetChampReportList(c.role);
    // Two cases share each role's list, so the new field's position depends on what came before.
    // For the second cell case the count is 1 beforehand, and the added field is item 1.
    const std::size_t before = list.Count();
    client::FieldReport field = (r.*c.add)(BI(c.source));
    ASSERT_EQ(list.Count(), before + 1) << c.what;
    TzrChampReport* added = list.GetItem(before);  // appended at the end
    EXPECT_EQ(added->zrChampSource(), c.source) << c.what;
    EXPECT_EQ(added->Fonction, c.role) << c.what;
    EXPECT_EQ(added->Agregation(), c.aggregation) << c.what;
    EXPECT_EQ(added->Tri(), tAucun) << c.what;
    EXPECT_EQ(field.get_UniqueID(), added->UniqueID()) << c.what;
    // The cell format holds its own copy of the default mask of the field as it now aggregates.
    std::unique_ptr<TzrMasque> expected = TzrChampBI::ClassMasqueNatifParDefaut(added->TypeChamp(), c.aggregation);
    const TzrMasque* mask = added->zrFormatCellule().zrMasque();
    // Presence is compared before content, since a type and aggregation without a default mask
    // gives null on both sides, and that counts as agreement too.
    ASSERT_EQ(mask != nullptr, expected != nullptr) << c.what;
    if (mask != nullptr) {
      EXPECT_EQ(mask->MasqueNatif(), expected->MasqueNatif()) << c.what;
      // The pointers must differ although the codes agree: the field and its cell format have a
      // mask apiece, so replacing one must not touch the other.
      EXPECT_NE(mask, added->zrMasque()) << c.what;
    }
  }
  // Positions follow the order of the cases: the cell list received the numeric indicator first
  // and the text second, hence the sum at 0 and the count at 1.
  EXPECT_EQ(r.get_CellFieldList().get_ByIndex(0).get_Aggregation(), agSum);
  EXPECT_EQ(r.get_CellFieldList().get_ByIndex(1).get_Aggregation(), agCount);
  EXPECT_EQ(r.get_ListingFieldList().get_ByIndex(0).get_Aggregation(), agNone);

  // Row, column and break fields keep what the constructor gave them; one source may be added
  // several times.
  for (int i = 0; i < 2; ++i) r.AddRowField(BI(biCategorie));
  r.AddColumnField(BI(biCategorie));
  r.AddBreakingField(BI(biCategorie));
  for (TFonctionType role : {fLigne, fColonne, fRupture}) {
    TzrChampReportList& list = report->GetChampReportList(role);
    // The reference is built with the same arguments but not added to the list, so it shows what
    // the constructor alone sets. The final count of 2 row fields confirms that it stays out.
    TzrChampReport reference(report, &list, biCategorie);
    for (std::size_t i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list.GetItem(i)->Tri(), reference.Tri()) << role;
      EXPECT_EQ(list.GetItem(i)->Agregation(), reference.Agregation()) << role;
      EXPECT_EQ(list.GetItem(i)->Fonction, role);
    }
  }
  EXPECT_EQ(report->zrChampLigneList().Count(), 2u);
}

// The wrong sources compile, because the declared parameter type accepts them, so the refusal has
// to come at run time. It must be E_INVALIDARG and must leave the lists as they were.
TEST_F(ReportObjects, AddingRefusesFieldsOfNoModelAnotherModelOrTheReport) {
  client::Report r = Report();
  // A field of another model of the same connection.
  auto* autre = new TzrModele(connexion, &connexion->zrModeleList(), "Autre");
  connexion->zrModeleList().Add(autre);
  auto* etranger = new TzrChampBI(autre, &autre->zrChampBIList(), categorie, nullptr);
  autre->zrChampBIList().Add(etranger);
  // This accepted row field serves below as a source to be refused. It lies in the row list, which
  // the loop does not count, so it does not disturb the comparison.
  client::FieldReport placed = r.AddRowField(BI(biCategorie));

  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"field of another model", [&] { r.AddIndicatorField(BI(etranger)); }},
      {"report field as source", [&] { r.AddCellField(as<client::FieldBI>(placed)); }},
      {"null field", [&] { r.AddListingField(client::FieldBI()); }},
  };
  for (const Case& c : cases) {
    // Each case aims at a different list, so the three counts are added up. A field placed in the
    // wrong one of these lists before the refusal would show as well.
    const std::size_t before = report->zrChampIndicateurList().Count() + report->zrChampCelluleList().Count() +
                               report->zrChampListingList().Count();
    EXPECT_EQ(codeOf(c.call), E_INVALIDARG) << c.what;
    EXPECT_EQ(report->zrChampIndicateurList().Count() + report->zrChampCelluleList().Count() +
                  report->zrChampListingList().Count(),
              before)
        << c.what;
  }
  // A null model is accepted and detaches the report, which leaves it with no source fields. The
  // same biCategorie that was accepted above is then refused, while the row placed earlier
  // survives, hence the count of 1.
  r.put_Model(client::Model());
  EXPECT_EQ(report->zrModele(), nullptr);
  EXPECT_EQ(report->zrChampBIList().Count(), 0u);
  EXPECT_FALSE(r.get_Model());
  std::string message;
  EXPECT_EQ(codeOf([&] { r.AddRowField(BI(biCategorie)); }, &message), E_INVALIDARG);
  EXPECT_NE(message.find("Rapport"), std::string::npos) << message;
  EXPECT_EQ(report->zrChampLigneList().Count(), 1u);

  // A workbook model passes where a model is declared.
  r.put_Model(clientOf<client::Model>(ModelObject(modele)));
  EXPECT_EQ(report->zrModele(), modele);
  EXPECT_EQ(r.get_Model().get_name(), "Ventes");
}

// Putting the property marks the checked row fields, but reading it asks whether there is a level
// to drill. With one row field the mark is set and the count is still 0, so the property reads
// false straight after being put to true.
TEST_F(ReportObjects, DrillUpCountsLevelsBeforeTheLastCheckedRowField) {
  client::Report r = Report();
  r.AddRowField(BI(biCategorie));
  r.put_IsDrillUpRows(true);
  EXPECT_TRUE(report->zrChampLigneList().GetItem(0)->IsDrillUpDown);
  EXPECT_EQ(report->CountDrillUpLigne(), 0);
  EXPECT_FALSE(r.get_IsDrillUpRows());
  // A second row field puts one level before the last, and the same put now reads back as true.
  r.AddRowField(BI(biQuantite));
  r.put_IsDrillUpRows(true);
  EXPECT_TRUE(r.get_IsDrillUpRows());
  EXPECT_FALSE(r.get_IsDrillUpColumns());
  r.put_IsDrillUpRows(false);
  EXPECT_FALSE(report->zrChampLigneList().GetItem(1)->IsDrillUpDown);
}

// An enumeration value outside its range is neither refused nor ignored: it replaces the current
// setting with that property's own default. Valid values are mixed in to show that the mapping
// does not simply return the default.
TEST_F(ReportObjects, ConversionsMapOutOfRangeValuesToTheirDefaults) {
  client::Report r = Report();
  r.put_Type_(static_cast<ReportType>(11));
  EXPECT_EQ(report->EtatType(), etTableau);
  // A chart is set in between so that -1 has something to overwrite. Reading rPivotTable
  // afterwards shows that an invalid type resets the report instead of leaving it a chart.
  r.put_Type_(rChart);
  EXPECT_EQ(report->EtatType(), etGraphique);
  r.put_Type_(static_cast<ReportType>(-1));
  EXPECT_EQ(r.get_Type_(), rPivotTable);
  r.put_IndicatorAlignment(static_cast<AlignmentType>(5));
  EXPECT_EQ(report->AlignementIndicateurTableau, alColonne);
  EXPECT_EQ(r.get_IndicatorAlignment(), aColumn);
  r.put_CellAlignment(aRow);
  EXPECT_EQ(report->AlignementIndicateurCellule, alLigne);
  r.put_ChartType(static_cast<ChartType>(13));
  EXPECT_EQ(report->TypeGraphiqueStocke, gHistogramme);
  r.put_LegendPosition(static_cast<LegendPositionType>(2));
  EXPECT_EQ(report->PositionLegende, pDroite);
  r.put_BreakingFilterDisposition(static_cast<BreakingFilterDispositionType>(3));
  EXPECT_EQ(report->DispositionFiltreRupture, dfrLibelleSurValeur);
  r.put_ChartSubType(cPercent);
  EXPECT_EQ(report->SousTypeGraphique, gEmpile100);
  r.put_HorizontalAlignement(hRight);
  EXPECT_EQ(report->AlignementHorizontal, ahDroite);
  r.put_VerticalAlignement(static_cast<VerticalAlignmentType>(3));
  EXPECT_EQ(report->AlignementVertical, avHaut);
}

// The chart type is derived on reading from both the report type and the stored type. A client
// that writes back what it read can therefore change the stored value, here from gBarre to the pie
// type.
TEST_F(ReportObjects, ChartTypeReadsTheTypeTheEngineDrawsWhileTheStoredOneStays) {
  client::Report r = Report();
  report->SetEtatType(etCamembert);
  report->TypeGraphiqueStocke = gBarre;
  EXPECT_EQ(r.get_ChartType(), cPies);
  EXPECT_EQ(report->TypeGraphiqueStocke, gBarre);
  // In a pie report the donut is let through as written, while the bar type above was replaced by
  // cPies.
  r.put_ChartType(cDonut);
  EXPECT_EQ(r.get_ChartType(), cDonut);
  report->SetEtatType(etTableau);
  r.put_ChartType(cCounter);  // stored without validation
  EXPECT_EQ(report->TypeGraphiqueStocke, gCompteur);
}

TEST_F(ReportObjects, ColoursReadAsHtmlRedFirst) {
  client::Report r = Report();
  struct Case {
    int32_t colour;
    const char* html;
  };
  // Red sits in the lowest byte of the integer and comes first in the text. For 0x123456 the bytes
  // from the low end are 56, 34 and 12, which gives #563412; a plain hexadecimal print would give
  // the reverse order.
  for (const Case& c : {Case{255, "#ff0000"}, Case{65280, "#00ff00"}, Case{0x123456, "#563412"}}) {
    r.put_BackChartColor(c.colour);
    EXPECT_EQ(r.get_BackChartColorHTML(), c.html);
    r.put_TrendColor(c.colour);
    EXPECT_EQ(r.get_TrendColorHTML(), c.html);
  }
  client::CellFormat format = r.get_CellFormat(cdRowLabel);
  // The integer property keeps the system colour, and the HTML text holds its resolved value.
  // Copying a colour through its HTML text would thus freeze it.
  format.put_FontColor(clWindowText);  // a system colour: kept, shown resolved
  EXPECT_EQ(format.get_FontColor(), clWindowText);
  EXPECT_EQ(format.get_FontColorHTML(), "#000000");
  format.put_BackColor(clWindow);
  EXPECT_EQ(format.get_BackColorHTML(), "#ffffff");
}

// The property is a VARIANT, so conversion to a Boolean happens at run time and may fail. EMPTY
// converts to false, while NULL, an object, an array or a text that is no Boolean fails and must
// leave the flag alone.
TEST_F(ReportObjects, IsRowLabelsTakesWhatConvertsToABoolean) {
  client::Report r = Report();
  struct Case {
    const char* what;
    std::function<void(VARIANT&)> make;
    bool ok;
    bool read;
  };
  // The outer lambda returns a maker instead of a ready VARIANT, because each case runs twice and
  // its value is cleared after each run, so the string has to be allocated anew.
  auto text = [](const char16_t* t) {
    return [t](VARIANT& v) {
      v.vt = VT_BSTR;
      v.bstrVal = VtaSysAllocString(t);
    };
  };
  IDispatch* objet = r.get();
  const Case cases[] = {
      {"EMPTY", [](VARIANT&) {}, true, false},
      {"\"True\"", text(u"True"), true, true},
      {"\"false\"", text(u"false"), true, false},
      {"\"-1\"", text(u"-1"), true, true},
      {"NULL", [](VARIANT& v) { v.vt = VT_NULL; }, false, false},
      {"\"abc\"", text(u"abc"), false, false},
      {"object",
       [objet](VARIANT& v) {
         v.vt = VT_DISPATCH;
         v.pdispVal = objet;
         // A VARIANT of type VT_DISPATCH holds a reference, which clearing it releases. Without
         // this AddRef the clear would release a reference that belongs to r.
         objet->lpVtbl->AddRef(objet);
       },
       false, false},
      {"array", [](VARIANT& v) { v.vt = VT_ARRAY | VT_I4; }, false, false},
  };
  for (const Case& c : cases) {
    // Running from both starting values tells a failed put from one that wrote false. For "abc"
    // the flag must stay true in the first pass and false in the second.
    for (bool before : {true, false}) {
      report->IsAfficheLibelleLigne = before;
      VARIANT value;
      VtaVariantInit(&value);
      c.make(value);
      const HRESULT hr = codeOf([&] { r.put_IsRowLabels(value); });
      // The array case sets a type with no array behind it, so the type is put back to empty
      // before the clear, which would otherwise treat the value as an array to destroy.
      if ((value.vt & VT_ARRAY) != 0) value.vt = VT_EMPTY;
      VtaVariantClear(&value);
      EXPECT_EQ(SUCCEEDED(hr), c.ok) << c.what;
      EXPECT_EQ(report->IsAfficheLibelleLigne, c.ok ? c.read : before) << c.what;
    }
  }
  report->IsAfficheLibelleLigne = true;
  VARIANT read = r.get_IsRowLabels();
  EXPECT_EQ(read.vt, VT_BOOL);
  EXPECT_EQ(read.boolVal, VARIANT_TRUE);
}

TEST_F(ReportObjects, CellFormatsOfTheRolesAndTheirStyles) {
  client::Report r = Report();
  // Outside the library's roles: the first role; two reads give objects over one format.
  for (int role : {30, -1, 23, 24}) {
    // The size follows the role, giving 70, 39, 63 and 64, so no pass can succeed on the value
    // left by the one before.
    r.get_CellFormat(static_cast<CellDispositionType>(role)).put_FontSize(role + 40);
    EXPECT_EQ(report->GetFormatReport(rnpLigneValeur).Police.Taille, role + 40) << role;
  }
  r.get_CellFormat(cdBreakingValue).put_FontSize(17);
  EXPECT_EQ(report->GetFormatReport(rnpValeurFiltreRupture).Police.Taille, 17);
  EXPECT_EQ(r.get_CellFormat(cdBreakingValue).get_FontSize(), 17);
  // The two sparkline roles read as cdRowValue, and cdRowValue leads back to rnpLigneValeur, so
  // converting a role to the client's type and back may not return the same role.
  EXPECT_EQ(ConvertirDispositionCelluleTypeToCellDispositionType(rnpSparklineLigne), cdRowValue);
  EXPECT_EQ(ConvertirDispositionCelluleTypeToCellDispositionType(rnpSparklineColonne), cdRowValue);
  EXPECT_EQ(ConvertirDispositionCelluleTypeToCellDispositionType(rnpValeurFiltreRupture), cdBreakingValue);

  client::CellFormat format = r.get_CellFormat(cdColumnTotal);
  TzrFormatCellule& engine = report->GetFormatReport(rnpColonneTotal);
  // The style is a set of bits. Starting from italic, putting bold must add its bit and keep
  // italic; adding underline and removing italic then leaves bold and underline.
  engine.Police.Style = TzrPolice::fsItalique;
  format.put_IsBold(true);
  EXPECT_TRUE(format.get_IsBold());
  EXPECT_TRUE(format.get_IsItalic());
  format.put_IsUnderline(true);
  format.put_IsItalic(false);
  EXPECT_EQ(engine.Police.Style, TzrPolice::fsGras | TzrPolice::fsSouligne);
  format.put_TopBorder(static_cast<BorderWeightType>(7));
  EXPECT_EQ(engine.BordureHaut, epbAucune);
  EXPECT_EQ(format.get_TopBorder(), bwNone);
  format.put_InnerHorizontalBorder(bwThick);
  EXPECT_EQ(engine.BordureInterneHorizontal, epbEpaisse);
  format.put_Orientation(oVertical);
  EXPECT_EQ(engine.Orientation, oVerticale);
  format.put_HorizontalAlignment(hGeneral);
  EXPECT_EQ(engine.AlignementHorizontal, ahStandard);
}

// Putting a native format looks the code up in the global list and gives the format a copy of what
// it finds. Since no format shares a mask with another or with the list, each can be freed or
// replaced alone.
TEST_F(ReportObjects, NativeFormatsAreCopiesOfRegisteredMasks) {
  TzrMasqueList masks;
  masks.Add(std::make_unique<TzrMasque>("0.000", "0,000"));
  // The list is published before any format is put, because the lookup goes through it. It is
  // moved from here, so later checks ask MasqueListGlobale() and no longer use masks.
  PublierMasqueListGlobale(std::move(masks));
  client::Report r = Report();
  client::FieldReport field = r.AddCellField(BI(biQuantite));
  TzrChampReport* champ = report->zrChampCelluleList().GetItem(0);
  client::CellFormat first = r.get_CellFormat(cdRowValue);
  client::CellFormat second = field.get_CellFormat();
  first.put_NatifFormat("0.000");
  second.put_NatifFormat("0.000");
  const TzrMasque* registered = MasqueListGlobale()->GetByMasqueNatif("0.000");
  const TzrMasque* one = report->GetFormatReport(rnpLigneValeur).zrMasque();
  const TzrMasque* two = champ->zrFormatCellule().zrMasque();
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NE(one, two);
  EXPECT_NE(one, registered);
  EXPECT_EQ(second.get_LocalFormat(), "0,000");
  // Freeing one format's mask leaves the other's and the registered one.
  first.put_NatifFormat("#unknown#");
  // An unknown code is not an error for a cell format: it removes the mask, and both texts then
  // read as empty.
  EXPECT_EQ(report->GetFormatReport(rnpLigneValeur).zrMasque(), nullptr);
  EXPECT_EQ(first.get_NatifFormat(), "");
  EXPECT_EQ(first.get_LocalFormat(), "");
  EXPECT_EQ(second.get_NatifFormat(), "0.000");
  EXPECT_EQ(MasqueListGlobale()->GetByMasqueNatif("0.000")->MasqueLocal(), "0,000");

  // The field's NumberFormat sets both masks, and leaves both as they are for an unknown code.
  field.put_NumberFormat("0.000");
  ASSERT_NE(champ->zrMasque(), nullptr);
  EXPECT_EQ(champ->zrMasque()->MasqueNatif(), "0.000");
  EXPECT_NE(champ->zrMasque(), champ->zrFormatCellule().zrMasque());
  // The same unknown code has the opposite effect here: where the cell format dropped its mask,
  // the field keeps the last known one.
  field.put_NumberFormat("#unknown#");
  EXPECT_EQ(field.get_NumberFormat(), "0.000");
  EXPECT_EQ(champ->zrMasque()->MasqueNatif(), "0.000");
  // A report field's format and the report's format of the same role are distinct.
  EXPECT_NE(&champ->zrFormatCellule(), &report->GetFormatReport(rnpCellule));
}

TEST_F(ReportObjects, FieldSettingsRoundTrip) {
  client::Report r = Report();
  client::FieldReport field = r.AddRowField(BI(biCategorie));
  TzrChampReport* champ = report->zrChampLigneList().GetItem(0);

  struct Total {
    TPositionTotalType stored;
    TotalPositionType read;
  };
  // ptAucune reads as the header position, so a client cannot tell an absent subtotal from one at
  // the top.
  for (const Total& c : {Total{ptAucune, tpHeader}, Total{ptTete, tpHeader}, Total{ptPied, tpFooter}}) {
    champ->PositionSousTotal = c.stored;
    EXPECT_EQ(field.get_TotalPosition(), c.read) << c.stored;
  }
  struct TotalPut {
    int written;
    TPositionTotalType stored;
  };
  // No value written here gives ptAucune. Writing back what was read from such a field would
  // therefore turn it into ptTete.
  for (const TotalPut& c : {TotalPut{0, ptTete}, TotalPut{1, ptPied}, TotalPut{2, ptTete}, TotalPut{5, ptTete}}) {
    field.put_TotalPosition(static_cast<TotalPositionType>(c.written));
    EXPECT_EQ(champ->PositionSousTotal, c.stored) << c.written;
  }

  // The podium: each member changes its own part only.
  field.put_RankingValue("10");
  field.put_IsRankingOtherGroup(true);
  field.put_RankingOtherGroupLabel("Autres");
  // The direction has two engine states, so sNone is stored as sHaut and comes back as sIncrease.
  field.put_RankingSort(sNone);
  EXPECT_EQ(champ->Podium.Sens, sHaut);
  EXPECT_EQ(field.get_RankingSort(), sIncrease);
  field.put_RankingSort(sDecrease);
  EXPECT_EQ(champ->Podium.Sens, sBas);
  field.put_RankingType(rPercent);
  EXPECT_EQ(champ->Podium.PodiumType, sPourcentage);
  field.put_RankingType(static_cast<RankingType>(5));
  EXPECT_EQ(field.get_RankingType(), rCount);
  client::FieldReport indicator = r.AddIndicatorField(BI(biQuantite));
  field.put_RankingIndicator(indicator);
  // The ranking points at the engine field itself, not at a copy. The checks that follow reread
  // the value, group flag, label and direction set earlier, to show that the later puts did not
  // reset them.
  EXPECT_EQ(champ->Podium.Indicateur, report->zrChampIndicateurList().GetItem(0));
  EXPECT_EQ(field.get_RankingIndicator().get_UniqueID(), indicator.get_UniqueID());
  EXPECT_EQ(champ->Podium.Valeur, "10");
  EXPECT_TRUE(champ->Podium.IsAutre);
  EXPECT_EQ(champ->Podium.LibelleAutre, "Autres");
  EXPECT_EQ(champ->Podium.Sens, sBas);
  // A null field is valid here and clears the link, unlike in the Add methods, where it is
  // refused.
  field.put_RankingIndicator(client::FieldReport());
  EXPECT_EQ(champ->Podium.Indicateur, nullptr);
  EXPECT_FALSE(field.get_RankingIndicator());

  // The text is stored as written, and the decimal comma becomes a point on reading: "1,5" is kept
  // and "1.5" is returned.
  field.put_Coefficient("1,5");
  EXPECT_EQ(champ->CoefficientStocke(), "1,5");
  EXPECT_EQ(field.get_Coefficient(), "1.5");
  field.put_Breaking(static_cast<BreakingType>(3));
  EXPECT_EQ(champ->TypeRupture, rLigne);
  field.put_Breaking(bSheet);
  EXPECT_EQ(champ->TypeRupture, rFeuille);
  // Both properties act on one calculation setting, so putting either to false selects the other:
  // not by spreadsheet gives cBDD, not by database gives cInterne.
  field.put_IsCalculatedBySpreadsheet(false);
  EXPECT_EQ(champ->CalculType(), cBDD);
  EXPECT_TRUE(field.get_IsCalculatedByDB());
  field.put_IsCalculatedByDB(false);
  EXPECT_EQ(champ->CalculType(), cInterne);
  EXPECT_FALSE(field.get_IsCalculated());
  EXPECT_FALSE(field.get_SourceTable());
  EXPECT_FALSE(field.get_AsFieldConso());
  EXPECT_FALSE(field.get_IsFieldConso());
  EXPECT_EQ(field.get_Function_(), ffRow);
  EXPECT_EQ(indicator.get_Function_(), ffIndicator);
  EXPECT_EQ(field.get_SourceModel().get_name(), "Ventes");
  field.put_ThresholdColor(255);
  EXPECT_EQ(field.get_ThresholdColorHTML(), "#ff0000");

  client::Alert alert = indicator.get_Alert2();
  alert.put_Operator(static_cast<OperatorAlertType>(9));
  EXPECT_EQ(report->zrChampIndicateurList().GetItem(0)->Alerte2().Operateur, opaEgalA);
  EXPECT_EQ(alert.get_Operator(), oaEqual);
  alert.put_Operator(oaNotIncluded);
  EXPECT_EQ(report->zrChampIndicateurList().GetItem(0)->Alerte2().Operateur, opaNonComprisEntre);
  alert.put_IsActive(true);
  alert.put_Value1("{Seuil:Zone}");
  // One active alert is enough for IsAlertActive, and the flag of the first alert stays false.
  EXPECT_TRUE(indicator.get_IsAlert2Active());
  EXPECT_TRUE(indicator.get_IsAlertActive());
  EXPECT_FALSE(indicator.get_IsAlert1Active());
  // The format reached through the alert and the one reached through the field are the same engine
  // format, so a size put on one is read on the other.
  alert.get_Format().put_FontSize(21);
  EXPECT_EQ(indicator.get_FormatAlert2().get_FontSize(), 21);
  EXPECT_EQ(report->zrChampIndicateurList().GetItem(0)->Alerte2().Valeur1, "{Seuil:Zone}");
}

TEST_F(ReportObjects, FieldListsFindByNameRoleAndCheckedPosition) {
  client::Report r = Report();
  client::FieldReport first = r.AddRowField(BI(biCategorie));
  r.AddRowField(BI(biQuantite));
  r.AddRowField(BI(biChiffre));
  client::FieldReportList rows = r.get_RowFieldList();
  EXPECT_EQ(rows.get_Count(), 3);
  // With three fields the valid indexes are 0 to 2, and either side of them fails with
  // E_UNEXPECTED. The search by checked position further down returns a null field instead, so
  // callers must handle the two differently.
  for (int index : {-1, 3}) EXPECT_EQ(codeOf([&] { rows.get_ByIndex(index); }), E_UNEXPECTED) << index;
  const std::string name = report->zrChampLigneList().GetItem(0)->GetNom();
  EXPECT_TRUE(rows.get_ByName(name));
  std::string other = name;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which an accented letter can give where char is signed.
  for (char& c : other) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // If the name had no capital letter, the lowered text would equal it and the next check would
  // say nothing about case.
  ASSERT_NE(other, name);
  EXPECT_FALSE(rows.get_ByName(other));
  EXPECT_EQ(rows.get_BySQLName("CA").get_UniqueID(), report->zrChampLigneList().GetItem(2)->UniqueID());

  // Unchecked fields are skipped in the numbering. With the first of three unchecked, position 0
  // is item 1 of the list, position 1 is item 2, and position 2 is already out of range.
  first.put_IsChecked(false);
  EXPECT_EQ(rows.get_CountCheckedVisible(), 2);
  EXPECT_EQ(rows.get_CheckedVisibleByIndex(0).get_UniqueID(), report->zrChampLigneList().GetItem(1)->UniqueID());
  EXPECT_FALSE(rows.get_CheckedVisibleByIndex(2));
  EXPECT_FALSE(rows.get_CheckedVisibleByIndex(-1));

  // The row list does hold fields of this role, yet the search answers null, as it concerns
  // condition roles alone.
  EXPECT_FALSE(rows.get_ConditionByFonction(ffRow));
  TzrChampReport* condition = Placer(biCategorie, fCondition);
  // The field stays in the condition list while its role changes, so the search must go by the
  // role: ffCondition finds nothing and ffConditionSorted finds it.
  condition->Fonction = fConditionTri;
  client::FieldReportList conditions = r.get_ConditionFieldList();
  EXPECT_FALSE(conditions.get_ConditionByFonction(ffCondition));
  EXPECT_EQ(conditions.get_ConditionByFonction(ffConditionSorted).get_UniqueID(), condition->UniqueID());
  EXPECT_FALSE(conditions.get_ConditionByFonction(ffRow));
}

TEST_F(ReportObjects, TransformationWizardTexts) {
  client::Report r = Report();
  client::FieldReport field = r.AddRowField(BI(biCategorie));
  TzrChampReport* champ = report->zrChampLigneList().GetItem(0);
  // Without a wizard every member fails, and nothing is made.
  client::TransfoWizard none = field.get_TransfoWizard();
  // The wizard object is handed out even when the field has no wizard. Testing it for null
  // therefore tells a client nothing; the absence shows when a member is called.
  EXPECT_TRUE(none);
  EXPECT_EQ(codeOf([&] { none.get_Else_(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(codeOf([&] { none.put_Else_("x"); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(champ->zrAssistantTransfo(), nullptr);

  auto wizard = std::make_unique<TzrAssistantTransfo>();
  wizard->zrSiAlorsList().Add(std::make_unique<TzrSiAlors>());
  wizard->zrSiAlorsList().Add(std::make_unique<TzrSiAlors>());
  champ->SetzrAssistantTransfo(std::move(wizard));
  client::TransfoWizard w = field.get_TransfoWizard();
  // Nothing has set this text yet, so "<?>" is what a new wizard holds.
  EXPECT_EQ(w.get_Else_(), "<?>");
  w.put_Else_("Autre");
  EXPECT_EQ(champ->zrAssistantTransfo()->Sinon, "Autre");
  client::IfThenList pairs = w.get_IfThenList();
  EXPECT_EQ(pairs.get_Count(), 2);
  // The pair is fetched again for the reading, so the text must have reached the engine and not
  // just the object it was put through.
  pairs.get_ByIndex(1).put_Then_("Grand");
  EXPECT_EQ(pairs.get_ByIndex(1).get_Then_(), "Grand");
  pairs.get_ByIndex(0).put_If_("");
  EXPECT_EQ(champ->zrAssistantTransfo()->zrSiAlorsList().GetItem(0)->Si, "");
  std::string message;
  // Two pairs make 2 the first index out of range, and the message carries that number. The test
  // fixes the wording but not the error code.
  EXPECT_NE(codeOf([&] { pairs.get_ByIndex(2); }, &message), S_OK);
  EXPECT_EQ(message, "Index de liste hors limites (2)");
  EXPECT_NE(codeOf([&] { pairs.get_ByIndex(-1); }), S_OK);
}

// Switches the interface language for one scope and puts the former one back, even when a failed
// assertion leaves the test early. The former language is read in the initialiser list, before the
// constructor body changes it.
class ScopedLangue {
 public:
  explicit ScopedLangue(int aLangue) : FAncienne(LangueActive()) { ActiverLangue(aLangue); }
  ~ScopedLangue() { ActiverLangue(FAncienne); }

 private:
  int FAncienne;
};

TEST_F(ReportObjects, TitleOfAReportWithoutLanguageInEveryInterfaceLanguage) {
  client::Report r = Report();
  report->IsLangueUtilisateur = false;
  report->zrLangue = nullptr;
  ASSERT_NE(report->zrTitreList().GetByIdLangue("Aucune"), nullptr);
  for (int langue : {1, 2, 3}) {
    ScopedLangue scoped(langue);
    // The title is emptied at each pass, since the one written under the previous language would
    // otherwise make the test for emptiness fail and hide a put that did nothing.
    report->zrTitreList().GetByIdLangue("Aucune")->Titre = "";
    EXPECT_TRUE(r.get_IsTitleEmpty()) << langue;
    r.put_Title("<b>Ventes</b>");
    EXPECT_EQ(report->zrTitreList().GetByIdLangue("Aucune")->Titre, "<b>Ventes</b>") << langue;
    EXPECT_EQ(r.get_Title(), "<b>Ventes</b>") << langue;
    EXPECT_FALSE(r.get_IsTitleEmpty()) << langue;
  }
  // No title at all: empty, and writing creates the language-neutral one.
  report->zrTitreList().Vider(true);
  EXPECT_EQ(r.get_Title(), "");
  EXPECT_TRUE(r.get_IsTitleEmpty());
  r.put_Title("Bilan");
  ASSERT_NE(report->zrTitreList().GetByIdLangue("Aucune"), nullptr);
  EXPECT_EQ(report->zrTitreList().GetByIdLangue("Aucune")->Titre, "Bilan");
}

TEST_F(ReportObjects, ConnectBracketOnTheInMemoryWorkbook) {
  // The driver is installed and the application reset before anything connects, so that no
  // workbook left open by another test lets the first Connect succeed.
  testing::InstallerClasseurMemoire();
  MemorySpreadsheetApplication::Instance().Reset();
  client::Report r = Report();
  // No workbook open: the failed driver is freed, the object stays not connected.
  EXPECT_NE(codeOf([&] { r.Connect(); }), S_OK);
  EXPECT_FALSE(r.get_IsConnected());
  r.Disconnect();  // not connected: nothing to do

  // A weak pointer watches the workbook without keeping it alive, so its expiry shows when the
  // last real holder has let go.
  std::weak_ptr<MemoryWorkbook> classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Ventes.xlsx", {"Feuil1"});
  r.Connect();
  EXPECT_TRUE(r.get_IsConnected());
  r.Connect();  // kept
  EXPECT_TRUE(r.get_IsConnected());
  EXPECT_FALSE(Report().get_IsConnected());  // each object has its own connection
  r.Disconnect();
  EXPECT_FALSE(r.get_IsConnected());

  // An object released while connected frees its driver, which lets the workbook go.
  r.Connect();
  // The reset makes the application drop the workbook. It still exists because the connected
  // driver holds it, and it goes when the report object is released.
  MemorySpreadsheetApplication::Instance().Reset();
  EXPECT_FALSE(classeur.expired());
  r = client::Report();
  EXPECT_TRUE(classeur.expired());
}

TEST_F(ReportObjects, DirectPutsMarkNothingModified) {
  client::Report r = Report();
  // Building the fixture may already have marked the model, so the flag is cleared to make the
  // later check speak of these puts alone.
  modele->ClearIsModified();
  r.put_AreaName("Zone");
  r.put_IsZebraFormat(true);
  r.put_ChartTitle("Titre");
  r.put_Margin(4);
  r.get_DetailSheetList().Add("Détail");
  EXPECT_EQ(report->NomZoneListing, "Zone");
  EXPECT_TRUE(report->IsFormatZebre);
  EXPECT_EQ(report->TitreGraphe, "Titre");
  EXPECT_EQ(report->Margin, 4);
  ASSERT_EQ(report->NomFeuilleDetailList.Count(), 1);
  EXPECT_FALSE(modele->IsModified());
  r.put_IsTimestamp(true);
  EXPECT_TRUE(r.get_IsTimestamp());
  // The timestamp depends on the report type: with a gauge, putting it to true raises no error,
  // yet it reads false.
  r.put_Type_(rGauge);
  r.put_IsTimestamp(true);
  EXPECT_FALSE(r.get_IsTimestamp());
}

TEST_F(ReportObjects, MembersByNameThroughTheSameThunks) {
  client::Report r = Report();
  IDispatch* dispatch = r.get();
  auto idOf = [](IDispatch* object, const char16_t* name) {
    OLECHAR* names[] = {const_cast<OLECHAR*>(name)};
    DISPID id = 0;
    // EXPECT is used because the lambda returns a value, and the ASSERT macros compile only in
    // functions that return void.
    EXPECT_EQ(object->lpVtbl->GetIDsOfNames(object, nullptr, names, 1, 0, &id), S_OK) << "a name";
    return id;
  };
  // The VARIANT property put by name with a text, read back as a Boolean.
  test::Var value;
  value.v.vt = VT_BSTR;
  value.v.bstrVal = VtaSysAllocString(u"True");
  // In an Invoke call the new value of a property must be passed as a named argument with this
  // identifier, hence the one argument and one named argument in DISPPARAMS.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS one{&value.v, &put, 1, 1};
  // The name is in lower case on purpose: the lookup of members by name must ignore case.
  const DISPID rowLabels = idOf(dispatch, u"isrowlabels");
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, rowLabels, nullptr, 0, DISPATCH_PROPERTYPUT, &one, nullptr, nullptr,
                                     nullptr),
            S_OK);
  EXPECT_TRUE(report->IsAfficheLibelleLigne);
  test::Var read;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, rowLabels, nullptr, 0, DISPATCH_PROPERTYGET, &none, &read, nullptr,
                                     nullptr),
            S_OK);
  EXPECT_EQ(read.v.vt, VT_BOOL);
  EXPECT_EQ(read.v.boolVal, VARIANT_TRUE);

  // A field added by name; the report field answers the plain field's members by name.
  client::FieldBI source = BI(biQuantite);
  test::Var argument;
  argument.v.vt = VT_DISPATCH;
  argument.v.pdispVal = source.get();
  // The VARIANT counts as a holder of its own besides the source wrapper, so it needs its own
  // reference.
  source.get()->lpVtbl->AddRef(source.get());
  DISPPARAMS call{&argument.v, nullptr, 1, 0};
  test::Var added;
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, idOf(dispatch, u"AddCellField"), nullptr, 0, DISPATCH_METHOD, &call,
                                     &added, nullptr, nullptr),
            S_OK);
  ASSERT_EQ(added.v.vt, VT_DISPATCH);
  ASSERT_EQ(report->zrChampCelluleList().Count(), 1u);
  // This pointer is borrowed from the result, which keeps the reference, so it is not released on
  // its own.
  IDispatch* field = added.v.pdispVal;
  test::Var aggregation;
  ASSERT_EQ(field->lpVtbl->Invoke(field, idOf(field, u"Aggregation"), nullptr, 0, DISPATCH_PROPERTYGET, &none,
                                  &aggregation, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(aggregation.v.lVal, agSum);
  void* asField = nullptr;
  ASSERT_EQ(field->lpVtbl->QueryInterface(field, &IID_IField, &asField), S_OK);
  // Equal pointers show that one object answers for both interfaces, which is what lets a report
  // field be passed where a plain field is expected.
  EXPECT_EQ(asField, field);
  // This gives back the reference that QueryInterface added, not the one held by the result.
  field->lpVtbl->Release(field);
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
