/*
 * Checks that a newly built condition is active and compares with the equality operator.
 */
#include "model/Filtre.h"

#include <gtest/gtest.h>

namespace vantelo {
namespace {

TEST(FiltreTest, NewConditionDefaults) {
  TzrComponent owner(nullptr);
  TzrFiltre filtre(&owner);
  EXPECT_TRUE(filtre.IsActif());
  EXPECT_EQ(filtre.Operateur(), opEgal);
}

}  // namespace
}  // namespace vantelo
