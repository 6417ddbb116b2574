/*
 * Pins down the text identifiers of the enumerations used in stored formats. One typed test takes
 * each enumeration in the list from value to identifier and back to the same value. The plain
 * tests then fix chosen ordinals and counts, which that round trip cannot see changing, and the
 * ways a look-up can fail.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Constants.h"
#include "core/Exception.h"

namespace vantelo {
namespace {

template <typename T>
class StoredEnumTest : public ::testing::Test {};

using AllStoredEnums = ::testing::Types<
    TProduitType, TEditeurType, TEnvoiType, TTableurType, TLoginType, TAccesCenterType, TImportUtilisateurType,
    TKernfoldChargeableType, TModeChargement, TAffichageModeleType, TDiffusionModeleChampType, TSupprimerTableModele,
    TFrequenceMAJType, TConnectionType, TCasseType, TModeleNature, TModeleDestinationType, TModeInsertionType,
    TRequeteType, TModeAffichage, TJointureType, TOperateurType, TChampType, TQualificationType, TAgregationType,
    TAgregationFormuleType, TCalculType, TTriType, TFiltreOperateurType, TOperateurLogique, TChoixType, TReportType,
    TFonctionType, TRuptureType, TPositionTotalType, TAlignementIndicateurType, TOperationIndicateurType, TSymbole,
    TDispositionFiltreRupture, TSensType, TPodiumType, TOperateurAlerte, TAlerte2007Type, TI18NType, TFormatType,
    TAlignementHorzType, TAlignementVertType, TOrientationType, TEpaisseurBordureType, TFormatageType, TRepetitionType,
    TSelectionType, TFormatExportType, TGraphiqueType, TGraphiqueSousType, TAbscisseGrapheType, TDimensionGraphiqueType,
    TPositionLegendeType, TSparklineType>;
// Creates one run of the tests per type in the list; an enumeration left out of the list is not
// checked.
TYPED_TEST_SUITE(StoredEnumTest, AllStoredEnums);

// Casting the index to the enumeration assumes that the values run from 0 without gaps, up to the
// number of identifiers.
TYPED_TEST(StoredEnumTest, EveryValueReadsBackFromItsIdentifier) {
  std::set<std::string_view> vus;
  for (std::size_t i = 0; i < NombreIdentifiants<TypeParam>(); ++i) {
    const auto valeur = static_cast<TypeParam>(i);
    const std::string_view identifiant = IdentifiantEnum(valeur);
    EXPECT_FALSE(identifiant.empty());
    EXPECT_EQ(identifiant.find_first_of(" ,\t"), std::string_view::npos) << identifiant;
    // insert reports false for a text already seen. Two values sharing an identifier could not
    // both be read back.
    EXPECT_TRUE(vus.insert(identifiant).second) << identifiant;
    EXPECT_EQ(EnumParIdentifiant<TypeParam>(identifiant), valeur);
  }
}

// Reordering an enumeration together with its identifiers would still pass the round trip, yet
// change the numbers; the ordinals are therefore written out here.
TEST(StoredEnum, IdentifiersAndOrdinalsAreThoseOfTheStoredFormats) {
  EXPECT_EQ(IdentifiantEnum(ftzrTexte), "ftzrTexte");
  EXPECT_EQ(IdentifiantEnum(ftzrTime), "ftzrTime");
  EXPECT_EQ(static_cast<int>(ftzrTime), 5);
  EXPECT_EQ(IdentifiantEnum(pSDK), "pSDK");
  EXPECT_EQ(static_cast<int>(pSDK), 13);
  EXPECT_EQ(IdentifiantEnum(eCryptedCompressed), "eCryptedCompressed");
  EXPECT_EQ(IdentifiantEnum(aIcone1), "aIcone1");
  EXPECT_EQ(IdentifiantEnum(aIcone17), "aIcone17");
  EXPECT_EQ(NombreIdentifiants<TAlerte2007Type>(), 44u);
  EXPECT_EQ(NombreIdentifiants<TI18NType>(), 30u);
  EXPECT_EQ(IdentifiantEnum(i18nTotal), "i18nTotal");
  EXPECT_EQ(NombreIdentifiants<TFrequenceMAJType>(), 11u);
  EXPECT_EQ(EnumParIdentifiant<TSparklineType>("slSparklineHistogrammeEmpile100"), slSparklineHistogrammeEmpile100);
}

// Matching is exact: other case, a leading space, a trailing comma and the empty text are all
// refused. One function answers with an empty optional, the other throws.
TEST(StoredEnum, UnknownIdentifierNamesTheTextAndTheType) {
  for (std::string_view texte : {"ftzrTEXTE", "", " ftzrTexte", "ftzrTexte,"}) {
    EXPECT_FALSE(TrouverEnumParIdentifiant<TChampType>(texte).has_value()) << texte;
    try {
      EnumParIdentifiant<TChampType>(texte);
      ADD_FAILURE() << "accepted " << texte;
    } catch (const ExceptionDetail& e) {
      EXPECT_NE(e.Message().find("\"" + std::string(texte) + "\""), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find("TChampType"), std::string::npos) << e.Message();
    }
  }
}

TEST(StoredEnum, ValueWithoutIdentifierIsAnInternalError) {
  // 7 lies within the type's value range (three bits) but names nothing.
  EXPECT_THROW(IdentifiantEnum(static_cast<TChampType>(7)), InternalError);
}

TEST(Constants, VersionText) {
  EXPECT_STREQ(TexteVersion(), "9.0.1");
  // On C strings this compares addresses, so both calls must return the same pointer.
  EXPECT_EQ(TexteVersion(), TexteVersion());
}

}  // namespace
}  // namespace vantelo
