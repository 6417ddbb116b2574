// The header generated from the fixture schema: vtable slots follow the three IUnknown and four
// IDispatch slots, a derived interface's own members follow its base's, DISPIDs follow the
// numbering by depth, get and put share theirs.

#include "FixtureAutomation.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

template <typename Table>
constexpr std::size_t slotOf(std::size_t offset) {
  return offset / sizeof(void*);
}

TEST(GeneratedHeader, SlotsFollowTheDispatchSlotsInDeclarationOrder) {
  EXPECT_EQ(slotOf<IShapeVtbl>(offsetof(IShapeVtbl, Invoke)), 6u);
  EXPECT_EQ(slotOf<IShapeVtbl>(offsetof(IShapeVtbl, get_Name)), 7u);
  EXPECT_EQ(slotOf<IShapeVtbl>(offsetof(IShapeVtbl, put_Name)), 8u);
  EXPECT_EQ(slotOf<IShapeVtbl>(offsetof(IShapeVtbl, Describe)), 15u);
  EXPECT_EQ(sizeof(IShapeVtbl) / sizeof(void*), 16u);
  // The derived interface repeats its base's slots, then its own.
  EXPECT_EQ(slotOf<ICircleVtbl>(offsetof(ICircleVtbl, Describe)), 15u);
  EXPECT_EQ(slotOf<ICircleVtbl>(offsetof(ICircleVtbl, get_Radius)), 16u);
  EXPECT_EQ(slotOf<ICircleVtbl>(offsetof(ICircleVtbl, put_Password)), 22u);
}

TEST(GeneratedHeader, DispidsAreNumberedByDepthAndSharedByGetAndPut) {
  EXPECT_EQ(DISPID_IShape_Name, 201);
  EXPECT_EQ(DISPID_IShape_Kind, 202);
  EXPECT_EQ(DISPID_IShape_Describe, 206);
  EXPECT_EQ(DISPID_ICircle_Name, 201);
  EXPECT_EQ(DISPID_ICircle_Radius, 301);
  EXPECT_EQ(DISPID_ICircle_Password, 305);
}

TEST(GeneratedHeader, IdentifiersComeFromTheSchema) {
  GUID expected{};
  ASSERT_EQ(VtaGuidFromText("{5C1D2E3F-0A1B-4C2D-8E3F-4051627384A2}", &expected), S_OK);
  EXPECT_TRUE(VtaIsEqualGUID(&IID_ICircle, &expected));
  ASSERT_EQ(VtaGuidFromText("{5C1D2E3F-0A1B-4C2D-8E3F-4051627384B1}", &expected), S_OK);
  EXPECT_TRUE(VtaIsEqualGUID(&CLSID_Shape, &expected));
  EXPECT_STREQ(PROGID_Circle, "Fixture.Circle");
  EXPECT_EQ(skStar, 5);
  EXPECT_EQ(sizeof(Margins), 2 * sizeof(BSTR));
}

}  // namespace
