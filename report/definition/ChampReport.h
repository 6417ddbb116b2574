#pragma once
// A field placed in a report: a calculated (BI) field bound to a model field (its source) or
// defined by its own formula, with its role in the report (row, column, indicator, listing
// column, cell, break, condition, colour threshold) and everything the report needs to present it:
// subtotals, sorts, podium, display operations, coefficient, alerts, symbol, cell format, listing
// zone, slicer and web sizes. Its comment text is the field's stored form inside the report
// definition.

#include <functional>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "core/StringList.h"
#include "model/formula/AssistantTransfo.h"
#include "model/objects/ChampBI.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {

struct FormatSettings;

class TzrReport;
class TzrChampReport;
class TzrChampReportList;
class TzrTableur;

// A display operation of an indicator (percentage, running total, difference or variation).
struct TOperationIndicateur {
  TOperationIndicateurType Mode = aValeur;
  bool IsReferenceLigne = false;
  bool IsReferenceColonne = false;
  bool IsReferenceIndicateur = false;
  std::string NomChampLigne;
  std::string NomChampColonne;
  std::string NomChampIndicateur;
  TzrChampReport* ReferenceLigne = nullptr;
  TzrChampReport* ReferenceColonne = nullptr;
  TzrChampReport* ReferenceIndicateur = nullptr;
};

// The top or bottom N of a dimension.
struct TPodium {
  TzrChampReport* Indicateur = nullptr;
  TSensType Sens = sHaut;
  TPodiumType PodiumType = sCount;
  std::string Valeur;
  std::string ValeurNum;
  bool IsAllValues = false;
  bool IsAutre = false;
  std::string LibelleAutre;
};

// The number of subtotal kinds, aSomme to aDefaut.
inline constexpr std::size_t kNombreSousTotal = 7;
using TSousTotalArray = std::array<bool, kNombreSousTotal>;

class TzrChampReport : public TzrChampBI {
 public:
  // An empty field with the report defaults (three inactive alerts, two active symbol thresholds).
  explicit TzrChampReport(TzrComponent* aOwner);
  // A field showing the model (or sub-report) field aChampBI.
  TzrChampReport(TzrComponent* aOwner, TzrList* aList, TzrChampBI* aChampBI);
  ~TzrChampReport() override;

  std::string NomClasse() const override { return "TzrChampReport"; }

  // ---- Identity ----
  // The source's name when the label follows it, else the own name.
  std::string GetNom() const override;
  // Renames; sibling formula fields naming the old name in brackets follow.
  void SetNom(const std::string& aNom) override;
  // The label in the report's language.
  using TzrChampBI::GetLibelle;
  std::string GetLibelle() const;
  void SetLibelle(const std::string& aValeur);
  // The report holding the field (nullptr when the owner is no report).
  TzrReport* Report() const;
  IProjetServices* GetProjet() const override;
  TzrModele* GetModele() const override;
  TzrOwnerFormule* GetOwnerFormule() const override;
  bool GetIsChecked() const override { return IsChecked; }
  // The alias, the role suffix and the index in the list; computed once.
  const std::string& UniqueID() const;

  // ---- Own settings ----
  bool IsChecked = true;
  TFonctionType Fonction = fLigne;
  TRuptureType TypeRupture = rLigne;
  TzrChampReport* IndicateurTri = nullptr;
  bool IsPodium = false;
  TPodium Podium;
  TPositionTotalType PositionSousTotal = ptPied;
  bool IsInsererLigne = false;
  bool IsInsererSautPage = false;
  TOperationIndicateur Pourcentage;
  TOperationIndicateur Cumul;
  TOperationIndicateur DifferenceVariation;
  bool IsFormatInclureTotal = false;
  bool IsAlerteInclureTotal = false;
  bool IsAlerte2007 = false;
  TAlerte2007Type Alerte2007 = aSurbrillanceSup;
  std::string Alerte2007_Detail1;
  std::string Alerte2007_Detail2;
  int Alerte2007_Format = 0;
  bool IsAlerte2007InclureTotal = false;
  bool IsSymbole = false;
  TzrChampBI* zrChampSymbole = nullptr;
  std::string NomChampSymbole;
  TSymbole Symbole = sSmiley;
  bool IsDrillUpDown = false;
  bool HasZoneListing = false;
  std::string NomZoneListing;
  bool IsAjouterSlicer = false;
  std::string NomSlicer;
  bool IsFixerSurZone = false;
  std::string FixerSurZoneNom;
  bool IsAfficherRupture = true;
  bool IsLibelleDynamique = true;
  bool HasDuplicata = false;
  bool IsAfficherZero = false;
  bool IsMasqued = false;
  bool IsDansLeGraphe = true;
  TCouleurReport CouleurSeuil = 0x888888;
  int Largeur = 0;
  int Hauteur = 0;
  bool IsCourbe = false;
  bool IsAxeSecondaire = false;
  TCouleurReport CouleurCourbe = 0x888888;
  // The text value of the current record, set by the engine (read by the getters without a cursor).
  void SetValeurTexteDirecte(std::string aValeur) { StockerValeurTexte(std::move(aValeur)); }

  bool GetSousTotal(TAgregationType aAgregation) const;
  void SetSousTotal(TAgregationType aAgregation, bool aValeur);
  int GetCountSousTotal() const;
  const TSousTotalArray& SousTotalArray() const { return FSousTotalArray; }

  // The stored text with every "," made ".".
  std::string GetCoefficient() const;
  const std::string& CoefficientStocke() const { return FCoefficient; }
  void SetCoefficient(std::string aValeur) { FCoefficient = std::move(aValeur); }
  bool GetIsCacherElement1() const;
  void SetIsCacherElement1(bool aValeur) { FIsCacherElement1 = aValeur; }

  TzrFormatCellule& zrFormatCellule() { return *FzrFormatCellule; }
  const TzrFormatCellule& zrFormatCellule() const { return *FzrFormatCellule; }
  TzrAlerte& Alerte1() const { return *FAlerte1; }
  TzrAlerte& Alerte2() const { return *FAlerte2; }
  TzrAlerte& Alerte3() const { return *FAlerte3; }
  TzrAlerte& Alerte(int aNumero) const;
  TzrAlerte& Symbole1() const { return *FSymbole1; }
  TzrAlerte& Symbole2() const { return *FSymbole2; }
  TzrAssistantTransfo* zrAssistantTransfo() const { return FzrAssistantTransfo.get(); }
  void SetzrAssistantTransfo(std::unique_ptr<TzrAssistantTransfo> aAssistant) {
    FzrAssistantTransfo = std::move(aAssistant);
  }
  StringList& ValeurZoneList() { return FValeurZoneList; }
  const StringList& ValeurZoneList() const { return FValeurZoneList; }
  const StringList& ValeurFixerTriee() const { return FValeurFixerTriee; }
  const StringList& ValeurFixerIndex() const { return FValeurFixerIndex; }
  // For an indicator of a multi-report: the dimensions repeated for it (created on demand; the
  // fields are not owned).
  TzrChampReportList* zrDimensionDuplicanteList() const { return FzrDimensionDuplicanteList.get(); }
  TzrChampReportList& CreerDimensionDuplicanteList();

  // ---- Computed ----
  bool GetIsCheckedVisible() const { return IsChecked && GetIsVisible(); }
  bool GetIsAlerteActive() const { return FAlerte1->IsActif || FAlerte2->IsActif || FAlerte3->IsActif; }
  bool GetIsAfficherCoeff() const;
  std::string GetCouleurSeuilHTML() const { return CouleurEnHTML(CouleurSeuil); }
  std::string GetCouleurCourbeHTML() const { return CouleurEnHTML(CouleurCourbe); }
  bool IsUsedTriSurIndicateur() const { return FIsUsedTriSurIndicateur; }
  void InitialiserIsUsedTriSurIndicateur();
  // For an averaged indicator of a cross-tab, the place in the report query's records of the
  // cell's sum of values (their count follows it), -1 without: averages above the cell are the
  // sum over the count of the values beneath, never an average of the cells' averages. Set by the
  // report query of each run.
  int PlaceSommeMoyenne = -1;
  // True without a source; else, unless aIsUniqueCalculDansReport, when the source is a calculated
  // field of a model that is not a warehouse-loaded one.
  bool IsCalcule(bool aIsUniqueCalculDansReport) const;
  bool IsBasedSurOperationCenter() const;
  bool IsAfficherZeroParDefaut() const { return Agregation() == aNombreDe || Agregation() == aNombreDeSansDoublon; }
  bool IsNeededZR() const { return Agregation() == aAucune; }
  // Builds the sorted fixed order and its position index (binary-searched by the member sort).
  void PreparerFixer();
  // The position in ValeurFixer of a member (exact text), or -1; after PreparerFixer.
  int PositionFixer(std::string_view aMembre) const;

  void SetAffichageReferenceLigne(TzrChampReport* aChamp) { Pourcentage.ReferenceLigne = aChamp; }
  void SetAffichageReferenceColonne(TzrChampReport* aChamp) { Pourcentage.ReferenceColonne = aChamp; }
  void SetAffichageReferenceIndicateur(TzrChampReport* aChamp) { Pourcentage.ReferenceIndicateur = aChamp; }
  void SetCumulReferenceLigne(TzrChampReport* aChamp) { Cumul.ReferenceLigne = aChamp; }
  void SetCumulReferenceColonne(TzrChampReport* aChamp) { Cumul.ReferenceColonne = aChamp; }
  void SetDifferenceVariationReferenceLigne(TzrChampReport* aChamp) { DifferenceVariation.ReferenceLigne = aChamp; }
  void SetDifferenceVariationReferenceColonne(TzrChampReport* aChamp) { DifferenceVariation.ReferenceColonne = aChamp; }

  // ---- Overridden BI behaviour ----
  std::string GetTexteFormule() const override;
  void SetTexteFormule(const std::string& aTexte) override;
  void SetAgregation(TAgregationType aValeur) override;
  // Sets the mask and gives the cell format a copy.
  void SetzrMasque(std::unique_ptr<TzrMasque> aMasque) override;
  bool GetValeurBooleen(const TzrNoLigne* aNoLigne) override;
  double GetValeurDateTime(const TzrNoLigne* aNoLigne) override;
  double GetValeurNumerique(const TzrNoLigne* aNoLigne) override;
  std::string GetValeurTexte(const TzrNoLigne* aNoLigne) override;
  bool GetIsNull(const TzrNoLigne* aNoLigne) override;

  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;
  using TzrChampBI::Supprimer;
  // Deletes the field and what depends on it: the report's filters on it, in a multi-report the
  // final report's links, filters and fields based on it.
  void Supprimer(bool aIsOuvrirFichierUtilisateur) override;

  // ---- Formulas and SQL ----
  // The field's expression for the report's SELECT (for a spreadsheet formula, the SQL text
  // constant carrying it). Throws ExceptionDetail on a missing field, incompatible calculation
  // places, or a zone value that cannot enter the query safely.
  std::string FormuleSQL(bool aIsAvecAgregation, bool aIsFiltreDeleteInsertSuppression,
                         int aFormuleRC_DecalageIndicEnAmont, const TCompterCachedEntre& aCompterCachedEntre,
                         int aIndex) override;
  bool IsFormuleSQLCalculed() const override;
  bool IsFormulePossible() const override;
  std::string GetTexteFormuleInterprete() const override;
  bool IsCalculeAvecZone() const;
  bool IsCalculeAvecVariable() const;
  int CountZoneDansFormule() const;
  // The zone name of placeholder aIndex (trimmed). Throws ExceptionDetail past the last one.
  std::string GetZoneDsFormule(int aIndex) const;
  void SetZoneDsFormule(int aIndex, const std::string& aValeur);
  // Where a symbol is computed. Throws ExceptionDetail on a field that is not a symbol.
  TCalculType CalculSymboleType() const;
  // Rewrites the formula of a symbol field from its base, thresholds and family.
  void GenererTexteFormuleSymbole();
  // Appends, once each, the source columns the field's value depends on. Throws ExceptionDetail
  // on a missing field, a cycle, or a field transformed by the program on a model without loading.
  void RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsExclureAgreged, bool aIsPourTable) const override;
  void RemplirNomChampUtilised(std::vector<std::string>& aNomChampList) const;
  // The formula refers to aChampReport, directly or through formula fields of its list.
  bool IsUtilise(const TzrChampReport* aChampReport, bool aIsRemplacerParChampSource) const;
  bool IsUtiliseCacherElement1Ligne() const;
  bool IsUtiliseCacherElement1Colonne() const;
  // Replaces a zone placeholder by a fixed value, or renames the zone, in the formula and wizard.
  void Dupliquer_RemplacerZoneParValeur(const std::string& aOldZone, const std::string& aNewValeur);
  void Dupliquer_RemplacerZoneParZone(const std::string& aOldZone, const std::string& aNewZone);

  static bool ClassIsFormulePossedeName(std::string_view aTexte);
  static bool ClassIsFormulePossedeVariable(std::string_view aTexte);
  // The formula with its "{name...}" placeholders replaced by the zone values (in order) and its
  // "{value...}" placeholders by their values, each written for the calculation place. Throws
  // ExceptionDetail for an untyped zone in test mode or in a database formula whose value is no
  // number, and for a "(Num)" value that is no number.
  static std::string ClassRemplacerZoneParValeur(const TzrConnexion* aConnexion, const std::string& aFormule,
                                                 const StringList* aValeurZoneList, TCalculType aCalcul,
                                                 bool aIsPourTest, bool aIsUtiliserTypeEnParametre, TChampType aType);
  // The formula with its references converted from field names to labels, or back.
  static std::string ClassConvertirFormule(TzrChampReport* aChamp, const std::string& aFormule, bool aIsDestLibelle);

  // ---- Comparisons, alerts and symbols ----
  // Negative, 0 or positive: the order of two members by the field's sort (the podium's gathering
  // member last). A fixed order needs PreparerFixer first.
  int CompareValeur(const std::string& Item1, const std::string& Item2) const;
  // -1, 0 or 1: "<all>" first, texts by code, numbers and dates by value (empty first), falling
  // back to texts when a value does not convert.
  static int ClassCompareValeur(const std::string& aValeur1, const std::string& aValeur2, TChampType aChampType,
                                bool aIsDecroissant);
  // The same with the regional settings given (a caller comparing many values reads them once).
  static int ClassCompareValeur(const std::string& aValeur1, const std::string& aValeur2, TChampType aChampType,
                                bool aIsDecroissant, const FormatSettings& aReglages);
  bool IsAlerteWebAvecZone() const;
  bool IsSymboleBuilderAvecZone() const;
  bool IsPodiumAvecZone() const;

  // ---- Comment text ----
  // The field's comment text (reduced: no fixed values, formats reduced).
  std::string Commentaire(bool aIsReduireTaille) const;
  // Loads a field just created on its report and appends it to the list of its role. Throws
  // ExceptionDetail on a source that no longer exists or a malformed strict value.
  void ChargerViaCommentaire(TzrTableur* aTableur, std::string_view aCommentaire, bool aHasDrillLigne,
                             bool aHasDrillColonne, bool aHasZoneListing);

  // The translated word of a break kind.
  static std::string ClassConvertirRuptureToTexte(TRuptureType aRupture);

 private:
  void RemplacerDansFormules(const std::function<std::string(const std::string&)>& aRemplacer);
  void CreerObjets();
  void LireAlertes(const class CommentText& aListe, TzrTableur* aTableur);
  void LireAlerte2007(const class CommentText& aListe);
  void LireCoefficient(const class CommentText& aListe);
  void LireSymbole(const class CommentText& aListe, TzrTableur* aTableur);
  void LireFixer(const class CommentText& aListe);
  void EcrireAlertes(class CommentText& aListe, bool aIsReduireTaille) const;
  void EcrireAlerte2007(class CommentText& aListe) const;
  void EcrireSymbole(class CommentText& aListe, bool aIsReduireTaille) const;
  void EcrireFixer(class CommentText& aListe, bool aIsReduireTaille) const;
  std::string ReferenceRelative(const TzrChampReport& aCible, int aDecalage,
                                const TCompterCachedEntre& aCompterCachedEntre, int aIndex) const;
  void RemplirSourcesRecursif(TzrChampList& aChampList, bool aIsExclureAgreged, bool aIsPourTable,
                              std::set<const TzrChampReport*>& aEnCours) const;

  TSousTotalArray FSousTotalArray{};
  std::string FCoefficient = "1";
  bool FIsCacherElement1 = false;
  bool FIsUsedTriSurIndicateur = false;
  std::unique_ptr<TzrFormatCellule> FzrFormatCellule;
  std::unique_ptr<TzrAssistantTransfo> FzrAssistantTransfo;
  // Owned components (freed with the field).
  TzrAlerte* FAlerte1 = nullptr;
  TzrAlerte* FAlerte2 = nullptr;
  TzrAlerte* FAlerte3 = nullptr;
  TzrAlerte* FSymbole1 = nullptr;
  TzrAlerte* FSymbole2 = nullptr;
  StringList FValeurZoneList;
  StringList FValeurFixerTriee;
  StringList FValeurFixerIndex;
  std::unique_ptr<TzrChampReportList> FzrDimensionDuplicanteList;
  mutable std::string FUniqueID;
};

// The report fields of one role, in report order.
class TzrChampReportList : public TzrChampBIList {
 public:
  std::string NomClasse() const override { return "TzrChampReportList"; }
  TzrChampReport* GetItem(std::size_t aIndex) const;
  TzrChampReport* GetByNom(std::string_view aNom) const;
  TzrChampReport* GetByLibelle(std::string_view aLibelle) const;
  std::string NouveauLibelle(const std::string& aLibelleDefaut) const;
  TzrChampReport* GetBySlicer(std::string_view aNomSlicer) const;
  TzrChampReport* GetConditionByFonction(TFonctionType aFonction) const;
  TzrChampReport* GetChecked(int aIndex) const;
  TzrChampReport* GetVisible(int aIndex) const;
  TzrChampReport* GetCheckedVisible(int aIndex) const;
  int CountChecked() const;
  int CountVisible() const;
  int CountCheckedVisible() const;
  bool GetHasChecked() const;
  bool HasCheckedVisible() const;
  bool HasCheckedInvisible() const;
  bool HasUnchekedOuInvisible() const;
  int IndexCheckedOf(const TzrChampReport* aChampReport) const;
  int IndexCheckedVisibleOf(const TzrChampReport* aChampReport) const;
  int IndexVisibleDansChecked() const;
  // Throws std::out_of_range when the argument exceeds CountChecked.
  int CountCheckedInvisibleAvant(int aIndexChampChecked) const;
  bool IsDernierChecked(int aRang) const;
  // Signed distance between two fields of the list (masked and unchecked ones not counted).
  // Throws std::out_of_range when a field is not in the list.
  int Ecart(const TzrChampReport* aChp, const TzrChampReport* bChp, bool aIsUniquementVisible) const;
  void SetIsNotMasqued();
  // The value common to all fields; kValeurNonCommune when the list is empty or they differ.
  static constexpr int kValeurNonCommune = 255;
  int Agregation() const;
  int Tri() const;
  int Rupture() const;
  // 0 unchecked, 1 checked, 2 grayed. Throws std::out_of_range on an empty list.
  int StateAgregation(TAgregationType aAgregation) const;
  bool HasAgregation(std::initializer_list<TAgregationType> aSetOfAgregation) const;
  bool HasSymbole() const;
  bool HasAfficherZero() const;
  bool HasRupture(TRuptureType aRupture) const;
  bool HasFixerSansAjout() const;
  bool GetIsExisteFixerSansAjout() const;
  bool GetIsAvecTriFixer() const;
  bool HasChampDateVisible() const;
  bool HasCalculTotalBD() const;
  bool HasCalculByVantelo() const;
  bool HasCalculeAvecZone() const;
  bool HasPodiumAvecZone() const;
  bool HasSymboleBuilderAvecZone() const;
  bool HasAlerteWebAvecZone() const;
  int GetCountChampZoneListing() const;
  int GetCountRuptureFeuille() const;
};

}  // namespace vantelo
