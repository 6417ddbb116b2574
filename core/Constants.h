#pragma once
// The shared vocabulary: enumerations stored by identifier, fixed texts, numeric constants,
// the version text and the fixed French format settings.
//
// Documents store enumeration values by identifier, so the identifiers and their order are part
// of the stored formats. Every enumeration below is declared through VT_STORED_ENUM, which also
// records its identifiers once; IdentifiantEnum and EnumParIdentifiant work for all of them.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/EnvoiType.h"
#include "core/ProduitType.h"

namespace vantelo {

// The version text shown in every dialog caption.
const char* TexteVersion();

// ---------------------------------------------------------------------------------------------
// Identifier tables

// Specialised for every enumeration stored by identifier: kNomType (the type's name) and
// kIdentifiants (the identifier of each ordinal, from 0).
template <typename T>
struct EnumTraits;

template <typename T>
concept StoredEnum = requires {
  EnumTraits<T>::kNomType;
  EnumTraits<T>::kIdentifiants;
};

namespace detail {

constexpr bool IsListBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::size_t CountIdentifiers(std::string_view list) {
  std::size_t count = 1;
  for (char c : list)
    if (c == ',') ++count;
  return count;
}

// Splits the stringified enumerator list "a, b, c" into its identifiers.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitIdentifiers(std::string_view list) {
  std::array<std::string_view, N> result{};
  std::size_t index = 0;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos <= list.size(); ++pos) {
    if (pos == list.size() || list[pos] == ',') {
      std::size_t first = start;
      std::size_t last = pos;
      while (first < last && IsListBlank(list[first])) ++first;
      while (last > first && IsListBlank(list[last - 1])) --last;
      result[index++] = list.substr(first, last - first);
      start = pos + 1;
    }
  }
  return result;
}

[[noreturn]] void ThrowUnknownIdentifier(std::string_view texte, std::string_view nomType);
[[noreturn]] void ThrowValueWithoutIdentifier(long long valeur, std::string_view nomType);

}  // namespace detail

// Declares a plain enumeration with ordinals from 0 and records its identifiers.
#define VT_STORED_ENUM(Type, ...) \
  enum Type { __VA_ARGS__ };      \
  VT_ENUM_IDENTIFIERS(Type, __VA_ARGS__)

// The number of named values of a stored enumeration.
template <StoredEnum T>
constexpr std::size_t NombreIdentifiants() {
  return EnumTraits<T>::kIdentifiants.size();
}

// The identifier of a value, as written into documents. Throws InternalError for a value that
// has no identifier (an ordinal outside the enumeration, such as a reserved publisher number).
template <StoredEnum T>
std::string_view IdentifiantEnum(T valeur) {
  const auto ordinal = static_cast<long long>(valeur);
  if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= NombreIdentifiants<T>())
    detail::ThrowValueWithoutIdentifier(ordinal, EnumTraits<T>::kNomType);
  return EnumTraits<T>::kIdentifiants[static_cast<std::size_t>(ordinal)];
}

// The value whose identifier is exactly `texte` (case-sensitive, as written); none when unknown.
template <StoredEnum T>
std::optional<T> TrouverEnumParIdentifiant(std::string_view texte) {
  const auto& identifiants = EnumTraits<T>::kIdentifiants;
  for (std::size_t i = 0; i < identifiants.size(); ++i)
    if (identifiants[i] == texte) return static_cast<T>(i);
  return std::nullopt;
}

// As TrouverEnumParIdentifiant; throws ExceptionDetail naming the text and the type when unknown.
template <StoredEnum T>
T EnumParIdentifiant(std::string_view texte) {
  if (auto valeur = TrouverEnumParIdentifiant<T>(texte)) return *valeur;
  detail::ThrowUnknownIdentifier(texte, EnumTraits<T>::kNomType);
}

// Records the identifiers of an enumeration declared elsewhere (same order as its declaration).
#define VT_ENUM_IDENTIFIERS(Type, ...)                                                  \
  template <>                                                                           \
  struct EnumTraits<Type> {                                                             \
    static constexpr std::string_view kNomType = #Type;                                 \
    static constexpr auto kIdentifiants =                                               \
        detail::SplitIdentifiers<detail::CountIdentifiers(#__VA_ARGS__)>(#__VA_ARGS__); \
  }

// The enumerations declared in their own headers. Each static_assert ties the last identifier
// to its ordinal, so a value added there without one here fails to compile.
VT_ENUM_IDENTIFIERS(TProduitType, pAucun, pData, pIntake, pIntakeWin, pBuilder, pViewer, pMessenger, pMessengerRun,
                    pMessengerRunWin, pServer, pConsole, pPage, mPassword, pSDK);
static_assert(NombreIdentifiants<TProduitType>() == pSDK + 1);
VT_ENUM_IDENTIFIERS(TEditeurType, eAucun, eVantelo);
static_assert(NombreIdentifiants<TEditeurType>() == eVantelo + 1);
VT_ENUM_IDENTIFIERS(TTableurType, tExcel, tOpenOffice, tWeb);
static_assert(NombreIdentifiants<TTableurType>() == tWeb + 1);
VT_ENUM_IDENTIFIERS(TEnvoiType, eNormal, eCrypted, eCompressed, eCryptedCompressed);
static_assert(NombreIdentifiants<TEnvoiType>() == eCryptedCompressed + 1);

// ---------------------------------------------------------------------------------------------
// Document transfer and products

VT_STORED_ENUM(TLoginType, cReseau, cTCPIP, cReseauTCPIP);
VT_STORED_ENUM(TAccesCenterType, aAucun, aFTP, aReseau);
VT_STORED_ENUM(TImportUtilisateurType, impAucun, impActiveDirectory, impCSV);
VT_STORED_ENUM(TKernfoldChargeableType, rChargeable, rKernfoldInaccessible, rKernfoldCorrompu);
VT_STORED_ENUM(TModeChargement, mcToutModele, mcSeulModeleUtile);
VT_STORED_ENUM(TAffichageModeleType, amArborescence, amListe);
VT_STORED_ENUM(TDiffusionModeleChampType, dTousUtilisateur, dAucunUtilisateur, dDemander);
VT_STORED_ENUM(TSupprimerTableModele, stmDemander, stmSupprimer, stmGarder);
VT_STORED_ENUM(TFrequenceMAJType, fAucune, fManuelle, fUnique, fQuotidienne, fHebdomadaire, fMensuelle, fBimestrielle,
               fTrimestrielle, fQuadrimestrielle, fSemestrielle, fAnnuelle);

// ---------------------------------------------------------------------------------------------
// Connections and models

VT_STORED_ENUM(TConnectionType, cInterbase, cSQL, cADO, cUniDAC, cODAC);
VT_STORED_ENUM(TCasseType, castTelQuel, castMajuscule, castMinuscule);
VT_STORED_ENUM(TModeleNature, mnSimple, mnDW, mnFichier, mnHeterogene);
VT_STORED_ENUM(TModeleDestinationType, iDW, iCSV);
VT_STORED_ENUM(TModeInsertionType, iSuppInsertion, iCumul, iSupprLigneInsert, iInsertUpdate);
VT_STORED_ENUM(TRequeteType, rInsert, rUpdate, rDelete, rNonDefini);
VT_STORED_ENUM(TModeAffichage, maNormal, maMultiRequete);
VT_STORED_ENUM(TJointureType, tjSimple, tjGauche, tjDroite, tjTotale);
VT_STORED_ENUM(TOperateurType, oEgal, oSuperieur, oInferieur, oSuperieurEgal, oInferieurEgal, oDifferent);

// ---------------------------------------------------------------------------------------------
// Fields, formulas and aggregation

VT_STORED_ENUM(TChampType, ftzrTexte, ftzrBooleen, ftzrNumerique, ftzrDateTime, ftzrDate, ftzrTime);
VT_STORED_ENUM(TQualificationType, qDimension, qIndicateur);
VT_STORED_ENUM(TAgregationType, aAucune, aSomme, aMoyenne, aNombreDe, aNombreDeSansDoublon, aMaximum, aMinimum,
               aDefaut);
VT_STORED_ENUM(TAgregationFormuleType, afChamp, afFormule, afAucune);
VT_STORED_ENUM(TCalculType, cAucun, cInterne, cBDD, cTableur);
VT_STORED_ENUM(TTriType, tAucun, tCroissant, tDecroissant, tFixeSansAjout, tFixeAjoutDebut, tFixeAjoutFin);

// ---------------------------------------------------------------------------------------------
// Filters

VT_STORED_ENUM(TFiltreOperateurType, opEgal, opDifferentDe, opSuperieur, opSuperieurEgal, opInferieur, opInferieurEgal,
               opComprisEntre, opNonComprisEntre, opCommencePar, opNeCommencePasPar, opContient, opNeContientPas,
               opFinitPar, opNeFinitPasPar);
VT_STORED_ENUM(TOperateurLogique, opEt, opOu);
VT_STORED_ENUM(TChoixType, cValeur, cZone, cListe, cInvite, cChamp, cAttribut);

// ---------------------------------------------------------------------------------------------
// Reports and their layout

VT_STORED_ENUM(TReportType, etTableau, etListing, etCellule, etZoneLibre, etZoneChamp, etComboBox, etListe, etCamembert,
               etGraphique, etJauge, etTitre);
VT_STORED_ENUM(TFonctionType, fLigne, fColonne, fIndicateur, fListing, fCellule, fRupture, fCondition,
               fConditionMemorise, fConditionTri, fSeuilCouleur);
VT_STORED_ENUM(TRuptureType, rLigne, rColonne, rFeuille);
VT_STORED_ENUM(TPositionTotalType, ptAucune, ptTete, ptPied);
VT_STORED_ENUM(TAlignementIndicateurType, alColonne, alLigne);
VT_STORED_ENUM(TOperationIndicateurType, aValeur, aPourcentage, aCumul, aDifference, aVariation);
VT_STORED_ENUM(TSymbole, sSmiley, sFleche, sFeu);
VT_STORED_ENUM(TDispositionFiltreRupture, dfrLibelleSurValeur, dfrLibelleGaucheValeur2Cellules,
               dfrLibelleGaucheValeur1Cellule);
VT_STORED_ENUM(TSensType, sHaut, sBas);
VT_STORED_ENUM(TPodiumType, sCount, sValue, sPourcentage);
VT_STORED_ENUM(TOperateurAlerte, opaEgalA, opaDifferentDe, opaSuperieurA, opaSuperieurOuEgalA, opaInferieurA,
               opaInferieurOuEgalA, opaComprisEntre, opaNonComprisEntre);
VT_STORED_ENUM(TAlerte2007Type, aSurbrillanceSup, aSurbrillanceInf, aSurbrillanceEntre, aSurbrillanceEgal,
               aSurbrillanceTexte, aSurbrillanceDate, aSurbrillanceDouble, aValeurPlus, aPourcentPlus, aValeurMoins,
               aPourcentMoins, aValeurMoySup, aValeurMoyInf, aBarreBleuFonce, aBarreVert, aBarreRouge, aBarreJaune,
               aBarreBleuClair, aBarreRose, aNuanceVertRouge, aNuanceRougeVert, aNuanceBleuRouge, aNuanceRougeBleu,
               aNuanceJauneRouge, aNuanceRougeJaune, aNuanceVertJaune, aNuanceJauneVert, aIcone1, aIcone2, aIcone3,
               aIcone4, aIcone5, aIcone6, aIcone7, aIcone8, aIcone9, aIcone10, aIcone11, aIcone12, aIcone13, aIcone14,
               aIcone15, aIcone16, aIcone17);
// Index of a project's translatable labels.
VT_STORED_ENUM(TI18NType, i18nAlerte, i18nEgalAFiltre, i18nDifferentDeFiltre, i18nSuperieurAFiltre,
               i18nSuperieurOuEgalAFiltre, i18nInferieurAFiltre, i18nInferieurOuEgalAFiltre, i18nCommenceParFiltre,
               i18nNeCommencePasParFiltre, i18nComprisEntreFiltre, i18nNonComprisEntreFiltre, i18nContientFiltre,
               i18nNeContientPasFiltre, i18nFinitParFiltre, i18nNeFinitPasParFiltre, i18nEgalA, i18nDifferentDe,
               i18nSuperieurA, i18nSuperieurOuEgalA, i18nInferieurA, i18nInferieurOuEgalA, i18nComprisEntre,
               i18nNonComprisEntre, i18nSomme, i18nMoyenne, i18nNombreDe, i18nNombreDeSsDoublon, i18nMaximum,
               i18nMinimum, i18nTotal);
// Colour theme of a report.
VT_STORED_ENUM(TFormatType, fVantelo, fBleu, fBleuCiel, fBleuTurquoise, fGris, fMarron, fNoir, fOrange, fRouge, fVert,
               fViolet, fVanteloViolet);
VT_STORED_ENUM(TAlignementHorzType, ahStandard, ahGauche, ahCentre, ahDroite);
VT_STORED_ENUM(TAlignementVertType, avHaut, avCentre, avBas);
VT_STORED_ENUM(TOrientationType, oHorizontale, oVerticale);
VT_STORED_ENUM(TEpaisseurBordureType, epbAucune, epbFine, epbMoyenne, epbEpaisse);
VT_STORED_ENUM(TFormatageType, fAffecter, fNePasAffecter, fAffecterUneFois);
VT_STORED_ENUM(TRepetitionType, rNoRepeat, rRepeat, rRepeatX, rRepeatY);
VT_STORED_ENUM(TSelectionType, sSelection, sFeuille, sClasseur);
VT_STORED_ENUM(TFormatExportType, eTableur, eHTML, ePDF, eCSV, eSansExtension, eMHT);

// ---------------------------------------------------------------------------------------------
// Charts

VT_STORED_ENUM(TGraphiqueType, gHistogramme, gBarre, gCourbe, gSecteur, gAire, gNuageDePoints, gRadar, gAnneau,
               gCompteur, gDemiCercle, gQuartCercle, gCylindre, gJaugeLineaire);
VT_STORED_ENUM(TGraphiqueSousType, gClassique, gEmpile, gEmpile100);
VT_STORED_ENUM(TAbscisseGrapheType, agColonne, agLigne);
VT_STORED_ENUM(TDimensionGraphiqueType, dgPixel, dgPourcent);
VT_STORED_ENUM(TPositionLegendeType, pDroite, pBas);
VT_STORED_ENUM(TSparklineType, slSparklineLigne, slSparklineHistogramme, slSparklineHistogrammeEmpile100);

// ---------------------------------------------------------------------------------------------
// Durations as fractions of a day, the unit of date-time values

inline constexpr double kHalfSecond = 0.5 / 86400.0;
// The delay after which the query-waiting window appears.
inline constexpr double kTwoSeconds = 2.0 / 86400.0;
inline constexpr double kOneHour = 1.0 / 24.0;

// ---------------------------------------------------------------------------------------------
// Fixed texts shared by several formats. Each is a stored key or marker: never translate them.

// Owner marker meaning every user.
inline constexpr std::string_view kOwnerEveryone = "Tous";
// Pseudo language identifier of an untranslated name, and its legacy spelling (read only).
inline constexpr std::string_view kNoLanguageId = "Aucune";
inline constexpr std::string_view kLegacyNoLanguageId = "None";
inline constexpr std::string_view kDefaultUserName = "Admin";

// Filter-value markers.
inline constexpr std::string_view kValueAll = "<all>";
inline constexpr std::string_view kValueEmpty = "<Empty>";
inline constexpr std::string_view kValueUndefined = "<?>";

// Placeholders replaced in texts and file names.
inline constexpr std::string_view kPlaceholderUser = "{user}";
inline constexpr std::string_view kPlaceholderDate = "{date}";
inline constexpr std::string_view kPlaceholderFile = "{file}";
inline constexpr std::string_view kPlaceholderTime = "{time}";
inline constexpr std::string_view kPlaceholderYear = "{year}";
inline constexpr std::string_view kPlaceholderMonth = "{month}";
inline constexpr std::string_view kPlaceholderWeek = "{week}";
inline constexpr std::string_view kPlaceholderWeekOfMonth = "{weekofmonth}";
inline constexpr std::string_view kPlaceholderDay = "{day}";
inline constexpr std::string_view kPlaceholderETLDate = "{ETLDate}";
inline constexpr std::string_view kPlaceholderETLDateOK = "{ETLDateOK}";
inline constexpr std::string_view kPlaceholderField = "{field}";
inline constexpr std::string_view kPlaceholderValue = "{value}";
inline constexpr std::string_view kPlaceholderValue1 = "{value1}";
inline constexpr std::string_view kPlaceholderValue2 = "{value2}";

// Element and key names common to the documents and comment texts.
inline constexpr std::string_view kKeyNom = "Nom";
inline constexpr std::string_view kKeyId = "Id";
inline constexpr std::string_view kKeyVersion = "Version";
inline constexpr std::string_view kKeyTraduction = "Traduction";
inline constexpr std::string_view kKeyLogin = "Login";
inline constexpr std::string_view kKeyMotPasse = "MotPasse";

// Boolean values as documents write them.
inline constexpr std::string_view kTextTrue = "True";
inline constexpr std::string_view kTextFalse = "False";

}  // namespace vantelo
