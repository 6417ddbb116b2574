// The library's public header: each interface holds every member in slot order after the seven
// IUnknown and IDispatch slots, derived interfaces follow their bases, the given identifiers and
// DISPIDs are kept.

#include "automation/generated/VanteloAutomation.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// Turns a byte offset into a position in the table. With 8-byte pointers, offset 56 gives slot 7,
// the first one after the inherited seven.
constexpr std::size_t slot(std::size_t offset) { return offset / sizeof(void*); }

// Works from the size of the table, so it counts inherited members along with the interface's own.
// A member added or lost anywhere up the chain changes the number.
template <typename Vtbl>
constexpr std::size_t ownAndInheritedMembers() {
  return sizeof(Vtbl) / sizeof(void*) - 7;
}

// A caller built against this header reaches members by position, so a missing member would shift
// those after it. The counts catch that before single slots are looked at.
TEST(VanteloHeader, InterfacesHoldEveryMember) {
  EXPECT_EQ(ownAndInheritedMembers<IReportVtbl>(), 191u);
  EXPECT_EQ(ownAndInheritedMembers<IModelVtbl>(), 80u);
  EXPECT_EQ(ownAndInheritedMembers<IConnectionVtbl>(), 74u);
  EXPECT_EQ(ownAndInheritedMembers<ICellFormatVtbl>(), 50u);
  EXPECT_EQ(ownAndInheritedMembers<IUserVtbl>(), 42u);
  EXPECT_EQ(ownAndInheritedMembers<IDiffusionVtbl>(), 68u);
  EXPECT_EQ(ownAndInheritedMembers<IFieldReportVtbl>(), 115u);
  EXPECT_EQ(ownAndInheritedMembers<IFieldConsoVtbl>(), 54u);
  EXPECT_EQ(ownAndInheritedMembers<IProjectWebVtbl>(), 25u + 2u + 11u);
  EXPECT_EQ(ownAndInheritedMembers<IExcelModelVtbl>(), 96u);
  EXPECT_EQ(ownAndInheritedMembers<ITextModelVtbl>(), 92u);
  EXPECT_EQ(ownAndInheritedMembers<IConsoModelVtbl>(), 80u);
  // A table of exactly the seven common slots: the interface adds no member.
  EXPECT_EQ(ownAndInheritedMembers<II18nEntityVtbl>(), 0u);
}

TEST(VanteloHeader, DerivedInterfacesFollowTheirBasesSlots) {
  // Slot 7 is the first free one, so the numbering starts here. IField ends at 22 and IFieldBI
  // goes on at 23, with no gap and no overlap.
  EXPECT_EQ(slot(offsetof(IFieldVtbl, get_name)), 7u);
  EXPECT_EQ(slot(offsetof(IFieldVtbl, get_AsFieldConso)), 22u);
  EXPECT_EQ(slot(offsetof(IFieldBIVtbl, get_Formula)), 23u);
  EXPECT_EQ(slot(offsetof(IFieldBIVtbl, put_IsPrimaryKey)), 58u);
  EXPECT_EQ(slot(offsetof(IFieldConsoVtbl, AddSourceField)), 59u);
  EXPECT_EQ(slot(offsetof(IFilterVtbl, put_IsNot)), 8u);
  EXPECT_EQ(slot(offsetof(IFilterVtbl, get_FilterOperator)), 16u);
  EXPECT_EQ(slot(offsetof(IFilterVtbl, put_Attribute2)), 41u);
  // Follows directly on slot 41, the last one of IFilter, so a report's filter can be used
  // wherever a plain filter is expected.
  EXPECT_EQ(slot(offsetof(IFilterReportVtbl, get_IsNew)), 42u);
  EXPECT_EQ(slot(offsetof(IFilterReportVtbl, put_Area2)), 63u);
  EXPECT_EQ(slot(offsetof(IFilterGroupVtbl, get_LogicalOperator)), 16u);
  EXPECT_EQ(slot(offsetof(ITableVtbl, RefreshFieldList)), 26u);
  EXPECT_EQ(slot(offsetof(ITextListVtbl, SetValue)), 15u);
}

// The hundreds rise with the depth of inheritance. IProjectWeb shows it within one interface: 201,
// 301 and 401 belong to three successive levels, so members of different levels do not collide.
TEST(VanteloHeader, GivenDispidsAreKeptAndOthersNumberedByDepth) {
  EXPECT_EQ(DISPID_IProjectWeb_Load, 201);
  EXPECT_EQ(DISPID_IProjectWeb_Report, 301);
  EXPECT_EQ(DISPID_IProjectWeb_ReportingList, 401);
  EXPECT_EQ(DISPID_IProjectWeb_LoadReportingListWithUser, 404);
  EXPECT_EQ(DISPID_IApplicationData_Version, 205);
  EXPECT_EQ(DISPID_IFilterGroup_LogicalOperator, 210);
  EXPECT_EQ(DISPID_IFilterGroup_FilterList, 301);
  EXPECT_EQ(DISPID_IETL_Execute, 201);
  // Members without a given number take the next free one of their level, in slot order.
  EXPECT_EQ(DISPID_IReport_DistributedDirectory, 201);
  EXPECT_EQ(DISPID_IReport_Model, 202);
  // One level deeper than IReport's own members, hence the 300s. IFieldReport lies one level
  // deeper again and starts at 401.
  EXPECT_EQ(DISPID_IFieldBI_Formula, 301);
  EXPECT_EQ(DISPID_IFieldReport_IsChecked, 401);
}

// Clients compile these values into their own code, so a changed identifier or enumeration number
// would break them without any error when they are built.
TEST(VanteloHeader, GivenIdentifiersAndEnumerations) {
  struct Given {
    const GUID* guid;
    const char* text;
  };
  const Given given[] = {
      {&LIBID_Vantelo, "{72689376-246B-4679-998A-F0B931C520D5}"},
      {&CLSID_ApplicationBuilder, "{A145AF44-8E6A-4B62-8425-0FC121903372}"},
      {&CLSID_ApplicationData, "{64005A22-A779-4794-BDF1-2824F5298165}"},
      {&IID_IApplicationData, "{AB76DB6F-8722-4C69-BAD2-C23960F09F54}"},
      {&CLSID_ApplicationIntake, "{093924BF-D83C-4D0F-B61D-14EA807184E1}"},
      {&CLSID_ApplicationMessenger, "{A7F37313-9B70-4E13-84A9-2B425E2222ED}"},
      {&CLSID_ApplicationWeb, "{598C8939-4846-4618-BD3A-C78ED72ACFD2}"},
      {&GUID_SQLSyntax, "{4F77F871-07D7-492D-9F64-B69F77556034}"},
      {&IID_IETL, "{571AA7B0-F428-4CA6-88A0-A399BF9EA216}"},
      {&CLSID_ETL, "{7D899764-9330-43C4-AF70-5A7D49981BDF}"},
  };
  for (const Given& item : given) {
    GUID expected{};
    // Stops the test on a text that cannot be read. Otherwise the comparison would run against a
    // GUID of zeros and report the wrong cause.
    ASSERT_EQ(VtaGuidFromText(item.text, &expected), S_OK);
    EXPECT_TRUE(VtaIsEqualGUID(item.guid, &expected)) << item.text;
  }
  EXPECT_STREQ(PROGID_Record_, "Vantelo.Record_");
  EXPECT_EQ(rTitle, 10);
  EXPECT_EQ(rPieChart, 7);
  EXPECT_EQ(I18nType_IAlert, 0);
  EXPECT_EQ(iAVerage, 24);
  EXPECT_EQ(dFirebird, 14);
  // The record is nineteen text pointers and nothing else, with no padding.
  EXPECT_EQ(sizeof(SQLSyntax), 19 * sizeof(BSTR));
}

}  // namespace

// Every class of the library has its hand-written members now (the refusal of a class not built
// is the fixture library's test): the last ones built are the result objects of a report.
#include "automation/generated/VanteloServer.h"
#include "automation/tests/Support.h"

namespace vantelo::automation::vantelo_classes {
namespace {

// Classes are looked up by their short name, without the "Vantelo." prefix that their progId
// carries.
TEST(VanteloClasses, TheResultClassesAreBuilt) {
  const char* const names[] = {"Cell", "Merge", "Record_", "ReportList", "CellArray", "RecordList",
                               "BreakingCellArray", "MergeList", "ProjectWeb"};
  for (const char* name : names) {
    const ClassRecord* record = FindClass(name);
    // Must stop the test, since the record is read through this pointer just below.
    ASSERT_NE(record, nullptr) << name;
    EXPECT_EQ(std::string(record->progId), std::string("Vantelo.") + name);
    EXPECT_EQ(record->notBuilt, nullptr) << name;
  }
  // An unknown name gives null and no error, so callers have to check the result.
  EXPECT_EQ(FindClass("Unknown"), nullptr);
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
