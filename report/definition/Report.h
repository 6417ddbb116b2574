#pragma once
// A report: a result table, listing, single cell, gauge, chart, condition zone or title anchored
// at a workbook cell (or placed on a web page), with its model, its fields by role, its WHERE and
// HAVING filter trees, its 25 cell formats, its sparkline settings and, for a multi-report, the
// sub-reports whose results are merged. The report engine runs it; this object holds its
// definition (what one run shares between its engines lives in the engine's run context).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "core/ListeDelimitee.h"
#include "core/StringList.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/ChampBI.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Palette.h"
#include "report/definition/Sparkline.h"

namespace vantelo {

class TzrConnexion;
class TzrDossierDiffuse;
class TzrLangue;
class TzrLienVirtuelList;
class TzrTableList;
class TzrReport;
class TzrFiltreReport;
class TzrFiltreReportGroupe;
class TzrTableur;
class TzrVisuelTable;
class TreeView;
class HtmlTreeView;
class TzrNoeudFixerV4;

// The kinds of report cell, one format each.
VT_STORED_ENUM(TDispositionCelluleType, rnpLigneValeur, rnpLigneSsTotal, rnpLigneTotal, rnpLigneLibelle,
               rnpColonneValeur, rnpColonneSsTotal, rnpColonneTotal, rnpColonneLibelle, rnpIndicValeur,
               rnpIndicSsTotalLigne, rnpIndicSsTotalColonne, rnpIndicSsTotalCroise, rnpIndicTotalLigne,
               rnpIndicTotalColonne, rnpIndicTotalSsTotalLigne, rnpIndicTotalSsTotalColonne, rnpIndicTotalCroise,
               rnpLibelleListing, rnpLigne1Listing, rnpLigne2Listing, rnpCellule, rnpLibelleFiltreRupture,
               rnpValeurFiltreRupture, rnpSparklineLigne, rnpSparklineColonne);
inline constexpr std::size_t kNombreFormatReport = rnpSparklineColonne + 1;

// Which engine: rows or columns.
enum TMoteurType { mLigne, mColonne };

// The process-wide progress event: the sending report and a state text.
using TQuandExecuter = std::function<void(TzrReport* aSender, const std::string& aTexte)>;
// Asked by the definition reader for a replacement when the stored model cannot be found: the
// report, the model's tree name and the folder's name.
using TRemplacerModele =
    std::function<void(TzrReport* aReport, const std::string& aNomModele, const std::string& aNomDossier)>;

// Reports: the sub-reports of a multi-report, the reports of a sheet or page.
class TzrReportList : public TzrList {
 public:
  TzrReport* GetItem(std::size_t aIndex) const;
  // The report of that name without regard to case, skipping aReportExclu.
  TzrReport* GetByNom(std::string_view aNom, const TzrReport* aReportExclu = nullptr) const;
  // The first report at that page position.
  TzrReport* GetByLigneColonne(int aLigne, int aColonne) const;
  // Some report of the list has no model.
  bool HasNoModelReport() const;
  // The reports in the order a multi-report merges them: each after the first of its group joined
  // by a link to one placed before it; a report no link reaches starts a new group.
  std::vector<TzrReport*> Trier(const TzrLienVirtuelList* aLienVirtuelList) const;
};

class TzrReport : public TzrOwnerFormule {
 public:
  // A new cross-tab owned by aOwner (normally the project) with the default settings; it becomes
  // the process-wide current report and the target of the progress event.
  explicit TzrReport(TzrComponent* aOwner);
  ~TzrReport() override;

  // ---- Identity, type and model ----
  // The titles per language (a new report has one, language id "Aucune", empty).
  TzrTitreList& zrTitreList() { return FzrTitreList; }
  // The series colours of its charts.
  TzrCouleurList& CouleurList() { return FCouleurList; }
  TReportType EtatType() const { return FEtatType; }
  void SetEtatType(TReportType aValeur);
  TzrModele* zrModele() const { return FzrModele; }
  // Sets the model and rebuilds the BI field list from it.
  void SetzrModele(TzrModele* aModele);
  // The fields of the model the report may use.
  TzrChampBIList& zrChampBIList() { return FzrChampBIList; }
  const TzrChampBIList& zrChampBIList() const { return FzrChampBIList; }
  TzrDossierDiffuse* zrDossierDiffuse = nullptr;
  std::string Identifiant;
  int PositionLigne = 0;
  int PositionColonne = 0;
  TAlignementHorzType AlignementHorizontal = ahGauche;
  TAlignementVertType AlignementVertical = avHaut;
  int Rang = 0;
  TzrLangue* zrLangue = nullptr;
  bool IsLangueUtilisateur = true;
  bool IsAutoriserViewer = false;
  bool IsCreatedByViewer = false;
  bool IsModeAvance = false;
  bool IsLoaded() const { return FIsLoaded; }
  void SetIsLoaded(bool aValeur);
  std::string ErreurChargement;
  StringList ErreurLogCenter;
  std::string IncompatibiliteWebPermanente;
  bool IsIncompatibiliteDetectee = false;
  bool IsVider() const { return FIsVider; }
  // Also passed to every sub-report.
  void SetIsVider(bool aValeur);

  // ---- Field lists by role ----
  TzrChampReportList& zrChampLigneList() { return FzrChampLigneList; }
  TzrChampReportList& zrChampColonneList() { return FzrChampColonneList; }
  TzrChampReportList& zrChampIndicateurList() { return FzrChampIndicateurList; }
  TzrChampReportList& zrChampListingList() { return FzrChampListingList; }
  TzrChampReportList& zrChampCelluleList() { return FzrChampCelluleList; }
  TzrChampReportList& zrChampConditionList() { return FzrChampConditionList; }
  TzrChampReportList& zrChampSeuilCouleurList() { return FzrChampSeuilCouleurList; }
  TzrChampReportList& zrChampRuptureList() { return FzrChampRuptureList; }
  // The checked break fields in processing order (holds no fields of its own).
  TzrChampReportList& zrChampRuptureTrieeList() { return FzrChampRuptureTrieeList; }
  // Set during a listing sort, else nullptr.
  TzrChampReportList* zrChampTrieeListingList = nullptr;
  // The list of a role (the three condition roles share one). Throws ExceptionDetail for a value
  // outside the roles.
  TzrChampReportList& GetChampReportList(TFonctionType aFonction);

  // ---- Totals and layout ----
  bool GetTotalLigne(TAgregationType aAgregation) const;
  void SetTotalLigne(TAgregationType aAgregation, bool aValeur);
  bool GetTotalColonne(TAgregationType aAgregation) const;
  void SetTotalColonne(TAgregationType aAgregation, bool aValeur);
  // 0 while no column (row) field is checked, else the number of total kinds switched on.
  int GetCountTotalLigne();
  int GetCountTotalColonne();
  TPositionTotalType PositionTotalLigne = ptPied;
  TPositionTotalType PositionTotalColonne = ptPied;
  TAlignementIndicateurType AlignementIndicateurTableau = alColonne;
  TAlignementIndicateurType AlignementIndicateurCellule = alColonne;
  bool IsPositionIndicateurAmont__ = false;
  bool IsAfficheLibelleLigne = false;
  bool IsAfficheLibelleColonne = false;
  bool IsAfficheLibelleIndicateur = false;
  bool IsAfficheLibelleListing = true;
  bool IsFusion = true;
  bool IsFixerLigne = false;
  bool IsFixerColonne = false;
  // Roots of the fixed member trees (engine objects, not owned here).
  TzrNoeudFixerV4* zrFixerLigne = nullptr;
  TzrNoeudFixerV4* zrFixerColonne = nullptr;
  bool IsFixer(TMoteurType aMoteurType) const { return aMoteurType == mLigne ? IsFixerLigne : IsFixerColonne; }

  // ---- Display and behaviour options ----
  bool IsHorodate() const { return FIsHorodate; }
  // A gauge never shows the time stamp.
  void SetIsHorodate(bool aValeur) { FIsHorodate = aValeur && FEtatType != etJauge; }
  bool IsHorodateMax = true;
  bool IsAutoFit = true;
  bool IsAutoFitLigne = false;
  bool IsListeAvecMacro = true;
  bool IsForcerCalcul = false;
  bool IsFiltreAuto = false;
  bool IsFormatZebre = false;
  int NbreLigneMaxFormatZebre = 100;
  bool IsComboDansRequete = true;
  bool IsLienACreer = false;
  bool IsConditionZoneChampVisibleStocke = true;
  bool IsChampCelluleChangeTableau = false;
  bool IsImportClasseur = false;
  int NombreLignePourComboBox = 1;
  bool IsMentionnerChampSupplementaire = false;
  bool IsEcrireTableauParColonne = false;
  bool IsAjoutSupprLigne = false;
  bool IsAjoutSupprColonne = false;
  bool IsAllAAfficher = false;
  bool IsEmptyAAfficher = true;
  bool IsMajValeurAuto = true;
  bool IsDistinct = false;
  TFormatageType Formatage = fAffecter;
  bool IsAffecterMasque = true;

  // ---- Cell formats ----
  TzrFormatCellule& GetFormatReport(TDispositionCelluleType aDisposition) {
    return *FzrFormatReportArray.at(aDisposition);
  }
  TFormatType FormatType = fVantelo;
  bool IsReduireCommentaire = false;
  bool IsCompresserCommentaire = false;

  // ---- Listing zones, pivot tables, named zones ----
  StringList NomZoneListingList;
  bool IsCreerZoneListing = false;
  std::string NomZoneListing;
  bool HasTCD = false;
  bool IsTCDACote = true;
  std::string NomTCD;
  StringList NomSlicerList;
  bool HasZoneNomChamp = false;
  bool HasZoneReport = false;
  std::string NomZoneReport;

  // ---- Chart ----
  std::string NomGraphe;
  bool IsExecuterAvecGraphe = false;
  std::string TitreGraphe;
  TAbscisseGrapheType AbscisseGraphe = agColonne;
  bool IsGrapheSansSsTotaux = true;
  int HauteurGraphe = 200;
  int LargeurGraphe = 400;
  TGraphiqueType TypeGraphiqueStocke;
  // The stored chart type made valid for the report's type.
  TGraphiqueType TypeGraphique() const;
  TGraphiqueSousType SousTypeGraphique = gClassique;
  bool IsGraphique3D = false;
  bool IsLegende = true;
  bool IsAnimerGraphique = true;
  std::string ValeurMinOrdonnee;
  std::string ValeurMaxOrdonnee;
  int GetDefautHauteurGraphique() const;
  int GetDefautLargeurGraphique() const;
  std::string LibelleValeurBasseJauge;
  std::string LibelleValeurHauteJauge;

  // ---- Sparklines ----
  TPositionTotalType SparklinePositionLigne = ptAucune;
  TPositionTotalType SparklinePositionColonne = ptAucune;
  TzrSparkline& SparklineProprieteLigne() { return *FSparklineProprieteLigne; }
  TzrSparkline& SparklineProprieteColonne() { return *FSparklineProprieteColonne; }
  // Takes the settings read back from the spreadsheet.
  void SetSparklinePropriete(std::unique_ptr<TzrSparkline> aLigne, std::unique_ptr<TzrSparkline> aColonne);

  // ---- Breaks ----
  TDispositionFiltreRupture DispositionFiltreRupture = dfrLibelleSurValeur;
  int DistanceLargeurRupture = 1;
  int DistanceHauteurRupture = 2;

  // ---- Drill-through and master-detail ----
  std::string ConfigurationZoom;
  bool IsMaitre = false;
  StringList NomFeuilleDetailList;
  bool IsDetail = false;

  // ---- Multi-report ----
  bool IsMultiReport() const { return FIsMultiReport; }
  void SetIsMultiReport(bool aValeur);
  TzrReportList& zrSousReportList() { return FzrSousReportList; }
  const TzrReportList& zrSousReportList() const { return FzrSousReportList; }
  TzrLienVirtuelList* zrLienVirtuelList() const { return FzrLienVirtuelList.get(); }
  TzrChampReportList* zrMultiReport_ChpList1 = nullptr;
  TzrChampReportList* zrMultiReport_ChpList2 = nullptr;
  bool IsMultiReportFusionnerDetail = true;
  bool IsNouveauLienSimple = true;
  bool IsSousReport() const { return FIsSousReport; }
  TzrReport* zrReportFinal() const { return FzrReportFinal; }
  // The sub-report's box in the link designer (owned; none for other reports).
  std::unique_ptr<TzrVisuelTable> zrVisuelTable;
  // Makes the report a sub-report of aReportFinal: a listing without break fields in the final
  // report's sub-report list, with a designer box titled by its name (moved to the top-left corner
  // when aIsReinitialiserPositionTable). Undoing it frees the box and empties the destination list
  // of every field of the role lists.
  void DefinirSousReport(bool aIsSousReport, bool aIsReinitialiserPositionTable, TzrReport* aReportFinal);

  // ---- Conditions ----
  std::string ValeurDefautCondition = std::string(kValueAll);
  std::string ValeurDefautAffiche;
  StringList ValeurSelectionned;
  int HauteurListe = 150;
  int LargeurListe = 150;
  TChampType TypageConditionStocke = ftzrTexte;

  // ---- Web page ----
  bool IsAfficherBoutonMAJ = true;
  bool IsAfficherBoutonExport = true;
  int Margin = 10;
  int PaddingCase = 0;
  std::string StyleCSS;
  std::string StyleCelluleCSS;
  bool IsMasquerBordureReport = false;

  // ---- Queries ----
  bool GetIsCondition() const;
  bool IsConditionZoneChampVisible() const;
  TChampType TypageCondition();
  bool GetHasRupture();
  bool GetIsModeleConfigured();
  // The project's warehouse connection for a warehouse-loaded model, else the model's own.
  TzrConnexion* GetConnexion() const;
  // The final report's language in a multi-report; the user's when following the user; else its own.
  TzrLangue* GetzrLangue() const;
  // The roots of the WHERE and HAVING trees.
  TzrFiltreReportGroupe* GetzrFiltreWhere() const override;
  TzrFiltreReportGroupe* GetzrFiltreHaving() const;
  // Appends the prompt filters of the WHERE (or HAVING) tree, sub-reports included.
  void RemplirFiltreInviteList(bool aIsFiltreWhere, std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif,
                               bool aIsJusteNouvelle, bool aIsJusteExistante) const;
  int GetCountChampHorsRupture();
  void RemplirChampRuptureTrieeList();
  void RemplirChampSelectList(TzrChampBIList& aListe);
  void ChampReportAyantIndicateurDansClassementList(std::vector<TzrChampReport*>& aListe,
                                                    const TzrChampReport* aIndicateur);
  void ChampReportAyantIndicateurDansPodiumList(std::vector<TzrChampReport*>& aListe,
                                                const TzrChampReport* aIndicateur);
  // "CALC", "CALC2", "CALC3", ...: the first SQL name neither in the BI fields nor in that role's list.
  std::string NouveauNomSQL(TFonctionType aFonction);
  bool GetIsPositionIndicateurAmontActif();
  std::string NomTotalI18N(TAgregationType aAgregation) const;
  std::string NomSousTotalI18N(TAgregationType aAgregation, const std::string& aLibelleChamp) const;
  // The load error followed by each sub-report's, joined by CR LF.
  std::string GetErreurChargement() const;
  // Rebuilds the BI field list from the model, keeping the fields the user may not use out.
  void ChargerChampBI();

  // ---- Report queries ----
  // The report query over the source tables available to one (sub-)query (nullptr: the model's
  // tables); empty when no select field remains. Sets each kept select field's query place.
  std::string SQLSansChargement(const TzrTableList* aTableDisponibleList, const TzrChampBIList& aChpSelectList,
                                bool aIsRetirerHaving, bool aIsForcerDistinct, bool aIsForcerTriCroissant,
                                bool aIsForcerTriDecroissant);
  // The report query over the warehouse table of a loaded model; empty without select field.
  std::string SQLAvecChargement();
  // Clears the filters' empty-attribute marks and puts the user's attribute values into them.
  void InitialiserFiltreAttribut();
  // A filter uses an empty user attribute, or a prompt has no value (the report is then shown
  // empty): no query is to run.
  bool IsUtiliseAttributVideOuListeMultipleSansValeur();
  void MarquerRequeteUtile(const TzrChampBIList* aChpSelectList) override;
  // The tables of the first useful sub-query holding every field the indicator uses (the model's
  // virtual links re-pointed for it); the model's tables when none does.
  TzrTableList* RetrouverRequete(const TzrChampReport& aChampIndicateur);

  // ---- TzrOwnerFormule ----
  TzrModele* GetModele() const override { return FzrModele; }
  void GetChampBIList(TzrChampBIList& aListe) const override;
  void SetNom(const std::string& aNom) override;
  void Liberer() override;
  // Deletes the role lists (and, for a sub-report, the final report's links to its fields).
  void Supprimer() override;
  // Empties the definition: filters, fields, fixed orders; sub-reports and titles on request.
  void Vider(bool aIsViderMultiReport, bool aIsViderTitre);

  // ---- Definition text: chart details, writer and reader ----
  bool IsAfficherBordureGraphiqueExt = true;
  bool IsAfficherBordureGraphiqueInt = true;
  bool IsAfficherBordureGraphiqueSeries = true;
  TCouleurReport CouleurBordureSerie = 0;
  bool IsAfficherMarqueurCourbe = false;
  TCouleurReport CouleurFondGraphique = 16777215;
  bool IsAfficherValeurGraphique = false;
  bool IsAfficherValeursCamembertPourcentage = false;
  bool IsAfficherLibellesCamembert = false;
  bool IsAfficherPourcentInfobulle = false;
  TPositionLegendeType PositionLegende = pBas;
  bool IsAfficherLibelleLegende = false;
  bool IsAfficherLibelleAbscisse = false;
  bool IsAfficherLibelleOrdonnee = false;
  int NombreAbscisseAffiche = 0;
  TDimensionGraphiqueType HauteurType = dgPixel;
  TDimensionGraphiqueType LargeurType = dgPixel;
  bool IsGraphiqueRougeEtVert = false;
  bool IsCourbeCible = false;
  TCouleurReport CouleurCible = 16777215;
  std::string ValeurCible;
  std::string LibelleCible;
  int HauteurGrapheRupture = 0;
  int LargeurGrapheRupture = 0;
  std::string NomFiltreAutoOOo;
  // The definition text: the written result's sizes, the break value its anchor heads, reduced
  // field texts without fixed orders, first table of a break series, compression forbidden. A
  // report created from a text it could not load returns that text unchanged.
  std::string Commentaire(int aLargeur, int aHauteur, int aLargeurLigne, int aHauteurColonne,
                          const std::string& aValeurRupture, bool aIsReduireTaille, bool aIsPremierReport,
                          bool aIsForcerCommentaireNonCompressed);
  // Parses a definition text and reads it (Charger). In the web page product an error leaves the
  // report not loaded, keeping the text for write-back, and gives false; elsewhere it propagates.
  bool ChargerViaCommentaire(TzrTableur* aTableur, const std::string& aCommentaire, bool aIsAvecAvertissement,
                             bool aIsZapperModele, TzrReport* aReportFinal,
                             const TGererErreurChargement& aGererErreurChargement,
                             const TRemplacerModele& aRemplacerModele);
  // Rebuilds the report from a parsed definition; true when it was read to the end.
  bool Charger(TzrTableur* aTableur, const ListeDelimitee& aslCommentaire, bool aIsAvecAvertissement,
               bool aIsZapperModele, TzrReport* aReportFinal, const TGererErreurChargement& aGererErreurChargement,
               const TRemplacerModele& aRemplacerModele);
  // The definition as a file: CR LF line ends, never compressed, replaced atomically; UTF-8 in a
  // Unicode project or when Windows-1252 cannot hold the text, else Windows-1252.
  void SaveToFile(const std::string& aFichier);
  // Reads a file written by SaveToFile (or a compressed definition, whatever its line ends).
  void LoadFromFile(const std::string& aFichier);
  // The label lines above a break table: shown breaks, shown filters (two for the range
  // operators), and with aIsAvecAlerte the shown active alerts of the checked value fields.
  int CountAfficherFiltreRuptureAlerte(bool aIsAvecAlerte);

  // ---- Class operations ----
  static bool ClassGetIsAfficherTableur();
  static void ClassSetIsAfficherTableur(bool aValeur);
  static bool ClassGetIsConnecterTableur();
  static void ClassSetIsConnecterTableur(bool aValeur);
  static bool ClassGetIsSauvegarde();
  static void ClassSetIsSauvegarde(bool aValeur);
  static bool ClassGetIsMajEnCours();
  static void ClassSetIsMajEnCours(bool aValeur);
  // Whether the host was started to refresh the whole workbook: its first two arguments are "Maj"
  // and "Workbook" (any case).
  static bool ClassGetIsMajWorkbook();
  static bool ClassGetIsAnnuled();
  static void ClassSetIsAnnuled(bool aValeur);
  // The address of the report cell a bulk refresh is loading; empty outside one.
  static std::string ClassGetAdresseMajEnCours();
  static void ClassSetAdresseMajEnCours(std::string aAdresse);
  // The progress event every new report installs; the report's handler shows the text in the
  // please-wait notice.
  static void ClassDeclencherExecuter(TzrReport* aSender, const std::string& aTexte);
  static void ClassSetQuandExecuter(TQuandExecuter aEvenement);
  // The report created last (nullptr once it is freed).
  static TzrReport* ClassReportEC();
  // Keeps the current report and the progress event across the life of a report made for one
  // computation, which would otherwise take them over and clear them when freed.
  class ScopedReportEC {
   public:
    ScopedReportEC();
    ~ScopedReportEC();
    ScopedReportEC(const ScopedReportEC&) = delete;
    ScopedReportEC& operator=(const ScopedReportEC&) = delete;

   private:
    TzrReport* FReport;
    TQuandExecuter FEvenement;
  };
  // The text with its decimal separator adapted to where it will be computed (changed only when
  // it is made of digits, blanks, "%" and separators).
  static std::string ClassChangerSeparateurDecimal(const std::string& aTexte, TCalculType aCalculType, bool aIsFormule);
  // Reports an error as the running mode wants it: raised in the messenger products, journalled
  // for the web, else shown (Cancel or No sets the cancel flag).
  static void ClassMessageErreur(std::string aMsg, const std::string& aTexteDetail, bool aIsBug);

  // ---- Page constants, themes, registry defaults, incompatibilities, computed queries ----
  std::string ValeurDefautConditionInter;
  // Fixed settings of the page charts and gauges.
  // The chart's target and background colours as the web output writes them.
  std::string CouleurCibleHTML() const { return CouleurEnHTML(CouleurCible); }
  std::string CouleurFondGraphiqueHTML() const { return CouleurEnHTML(CouleurFondGraphique); }
  static constexpr std::string_view TooltipCouleurBordureHTML() { return "#5f6a77"; }
  static constexpr std::string_view TooltipCouleurFondHTML() { return "#5f6a77"; }
  static constexpr std::string_view TooltipCouleurTexteHTML() { return "#ffffff"; }
  static constexpr int TooltipTransparence() { return 90; }
  static constexpr int TransparenceFondPointValeur() { return 80; }
  static constexpr int TransparenceJauge() { return 80; }
  static constexpr int TransparenceSurvolPoint() { return 80; }
  static constexpr std::string_view AiguilleJaugeCouleurBordureHTML() { return "#5f6a77"; }
  static constexpr std::string_view AiguilleJaugeCouleurFondHTML() { return "#5f6a77"; }
  static constexpr int TaillePivot() { return 6; }
  static constexpr int AlphaZoneTracage() { return 0; }
  static constexpr std::string_view CouleurBordureHTML() { return "#d4d1d0"; }
  static constexpr std::string_view CouleurBordurePointHTML() { return "#ffffff"; }
  static constexpr std::string_view CouleurFondJaugeHTML() { return "#ffffff"; }
  static constexpr std::string_view CouleurFondPointValeurHTML() { return "#ffffff"; }
  static constexpr std::string_view CouleurLignePointageHTML() { return "#5f6a77"; }
  static constexpr std::string_view CouleurPivotHTML() { return "#5f6a77"; }
  static constexpr std::string_view EffetLegendeSurbrillance() { return "fadeout"; }
  static constexpr double EpaisseurJauge() { return 0.75; }
  static constexpr int YLargeur() { return 15; }
  static constexpr bool IsEffetSurvolPoint() { return true; }
  static constexpr bool IsForcerMiseEchelle() { return true; }
  static constexpr bool IsLignePointage() { return true; }
  static constexpr bool IsGradientPoint() { return false; }
  static constexpr bool IsGrilleHAlterned() { return false; }
  static constexpr bool IsGrilleVAlterned() { return false; }
  static constexpr bool IsJaugeBordure() { return false; }
  static constexpr bool IsLegendeOmbrage() { return false; }
  static constexpr bool IsBordureGrille() { return false; }
  static constexpr int NbGraduationPrincipale() { return 0; }
  static constexpr int NbGraduationSecondaire() { return 0; }
  static constexpr int PositionValeurJauge() { return 0; }
  static constexpr bool IsTooltipOmbrage() { return false; }
  static constexpr bool IsUtiliser3D() { return false; }
  static constexpr int LargeurAiguilleJauge() { return 0; }
  static constexpr int LegendeBordureAlpha() { return 0; }
  static constexpr int EpaisseurBordurePoint() { return 0; }
  static constexpr bool IsOmbrage() { return false; }
  static constexpr bool IsAfficherBordurePoint() { return true; }
  static constexpr bool IsAfficherValeurJauge() { return true; }

  // Fills roles 0 to 22 of a format array from theme aFormat; what the theme leaves unset, and the
  // two sparkline formats, keep their values.
  using TFormatReportArray = std::array<std::unique_ptr<TzrFormatCellule>, kNombreFormatReport>;
  static void InitialiserFormat(TFormatReportArray& aFormatArray, TFormatType aFormat);
  // The class default theme, then the user's "ReportFormatDefaut" settings: theme name (the formats
  // are not themed again by it), zebra lines and any per-role format. Throws ExceptionDetail naming
  // a value of the wrong type or a role format with a malformed number.
  void InitialiserFormatParDefaut();
  // The theme and zebra setting of new reports (fVantelo and false unless changed).
  static TFormatType ClassGetFormatTypeParDefaut();
  static void ClassSetFormatTypeParDefaut(TFormatType aFormat);
  static bool ClassGetIsFormatZebreParDefaut();
  static void ClassSetIsFormatZebreParDefaut(bool aValeur);
  // Comma text of the office-suite style names of the active alerts of the checked indicators
  // (cross-tab), listing fields (listing) or cell fields (cell); empty for other types.
  std::string OOoStyleNameList() const;
  // Some checked listing field asks for that subtotal kind.
  bool HasSousTotalListing(TAgregationType aAgregation) const;

  // Applies the user's "ReportPropDefaut" settings to a new report, then the incompatibility rules.
  // Throws ExceptionDetail naming a value of the wrong registry type.
  void InitialiserPropParDefaut(bool aIsExcel2007OuSuperieur);
  // Turns what the current output cannot run into what it can; returns the features taken away,
  // each as "- " + name + CR LF. aslCommentaire: the lines ("Key:Value") of the definition being
  // loaded, or nullptr.
  std::string GererIncompatibilite(const std::vector<std::string>* aslCommentaire,
                                   const TGererErreurChargement& aGererErreurChargement);
  // The listing field of SQL name aNomChamp in the sub-report aNomReport (nullptr when it has
  // none) and that sub-report's box. Throws ExceptionDetail for an unknown sub-report.
  TzrChamp* RetrouverChamp(const std::string& aNomReport, const std::string& aNomChamp, TzrVisuelTable*& aVisuelTable);
  // Takes back what the clearing of the old area found: chart name, drill-through configuration,
  // pivot-table name, slicer names (when given), sparkline settings (when given), and the names of
  // the drop-downs of the new filters from Name=Value pairs whose values are field SQL names.
  void AffecterProprieteReport(const std::string& aNomGraphe, const std::string& aConfigurationZoom,
                               const std::string& aNomTCD, const StringList* aNomSlicerList,
                               std::unique_ptr<TzrSparkline> aSparklineProprieteLigne,
                               std::unique_ptr<TzrSparkline> aSparklineProprieteColonne, const StringList& aListeCombo);
  // Columns (rows) taken by the row (column) total block.
  int GetTailleTotalLigne();
  int GetTailleTotalColonne();
  // Checked visible drill-up fields before the last checked one, plus one when any; at most 8.
  int CountDrillUpLigne();
  int CountDrillUpColonne();
  bool IsLibelleIndicateurAmontColonne();
  bool IsLibelleIndicateurAmontLigne();
  bool GetIsFiltreAutomatique();
  bool GetIsAlignedHorizontalPossible();
  bool GetIsAlignedVerticalPossible();
  bool IsExecuterAvecGrapheExecution() const { return FEtatType == etTableau && IsExecuterAvecGraphe; }
  bool IsPrendreEnCompteEpaisseur() const { return TypeGraphique() == gAire; }
  int GetAjoutHauteurHorodateEtMention();
  bool IsAfficherMentionChampSupplementaire();
  bool HasSymboleSansSousTotal();
  bool HasCumul();
  bool HasDifferenceVariation();
  bool HasFormatCelluleActif();
  void DesactiverFormatChamp();
  bool HasRuptureFeuille();
  // The zone queries: what a run reads from sheet zones before building its result.
  bool HasChampCalculeAvecZone();
  bool HasSymboleAvecZone();
  bool HasAlerteWebAvecZone();
  bool HasChampFixerSurZone();
  bool HasPodiumAvecZone();
  int CountSousTotalListing() const;
  // Whether the host was started to refresh the active sheet ("Maj" "Worksheet", any case).
  static bool ClassGetIsMajWorksheet();

 private:
  // The table of stored settings reads and writes the members it names.
  friend class TReglagesReport;
  void QuandExecuter(TzrReport* aSender, const std::string& aTexte);
  void LibererContenu();
  TzrChampReportList* ListesRole(std::size_t aIndex);

  TzrTitreList FzrTitreList;
  TzrCouleurList FCouleurList;
  TReportType FEtatType = etTableau;
  TzrModele* FzrModele = nullptr;
  TzrChampBIList FzrChampBIList;
  bool FIsLoaded = false;
  bool FIsVider = false;
  bool FIsHorodate = false;
  TzrChampReportList FzrChampLigneList;
  TzrChampReportList FzrChampColonneList;
  TzrChampReportList FzrChampIndicateurList;
  TzrChampReportList FzrChampListingList;
  TzrChampReportList FzrChampCelluleList;
  TzrChampReportList FzrChampConditionList;
  TzrChampReportList FzrChampSeuilCouleurList;
  TzrChampReportList FzrChampRuptureList;
  TzrChampReportList FzrChampRuptureTrieeList;
  std::array<bool, kNombreSousTotal> FTotalLigneArray{};
  std::array<bool, kNombreSousTotal> FTotalColonneArray{};
  std::array<std::unique_ptr<TzrFormatCellule>, kNombreFormatReport> FzrFormatReportArray;
  std::unique_ptr<TzrSparkline> FSparklineProprieteLigne;
  std::unique_ptr<TzrSparkline> FSparklineProprieteColonne;
  bool FIsMultiReport = false;
  TzrReportList FzrSousReportList;
  std::unique_ptr<TzrLienVirtuelList> FzrLienVirtuelList;
  bool FIsSousReport = false;
  TzrReport* FzrReportFinal = nullptr;

  // ---- Definition text (ReportCommentaire.cpp, ReportChargement.cpp) ----
  void EcrireListeChamps(ListeDelimitee& aListe, std::string_view aCle, TzrChampReportList& aChamps,
                         bool aIsReduireTaille);
  void EcrireFormats(ListeDelimitee& aListe);
  bool ChargerInterne(TzrTableur* aTableur, const ListeDelimitee& aslCommentaire, bool aIsZapperModele,
                      TzrReport* aReportFinal, const TGererErreurChargement& aGererErreurChargement,
                      const TRemplacerModele& aRemplacerModele);
  void LireChamps(TzrTableur* aTableur, const ListeDelimitee& aListe, std::string_view aCle, bool aHasDrillLigne,
                  bool aHasDrillColonne, const TGererErreurChargement& aGererErreurChargement);
  void LireFiltres(const ListeDelimitee& aListe, std::string_view aCle, bool aIsWhere,
                   const TGererErreurChargement& aGererErreurChargement);
  void ResoudreSymbole(TzrChampReport& aChamp, TzrChampReportList& aListe);
  // The definition kept while the report is not loaded (freed once it is).
  std::unique_ptr<ListeDelimitee> FCommentaire;
  // Lines this user could not load (fields without rights, conditions on missing fields), by the
  // key of their list, and entries the reader does not know: written back unchanged.
  std::map<std::string, std::vector<std::string>, std::less<>> FLignesConservees;
  std::vector<std::string> FEntreesInconnues;
  // The designer box's text when the report has no box to restore it into.
  std::string FTexteTable;
  // Fixed member trees read from a definition when the engine gave none.
  std::unique_ptr<TzrNoeudFixerV4> FFixerLigneLu;
  std::unique_ptr<TzrNoeudFixerV4> FFixerColonneLu;
  // Nesting level of a sub-report being read (0 for a report read on its own).
  int FProfondeurChargement = 0;

 public:
  // ---- Drop-downs, prompts and zones read from the workbook; run order and time stamp ----
  // Each query looks at the report, then at its sub-reports in list order, and stops at the first
  // that answers. An active drop-down (prompt) filter in the WHERE (else HAVING) tree: only new
  // ones with aIsJusteNouvelle, only existing ones with aIsJusteExistante, any when both are false.
  bool HasCombo(bool aIsFiltreWhere, bool aIsJusteNouvelle, bool aIsJusteExistante) const;
  bool HasInvite(bool aIsFiltreWhere, bool aIsJusteNouvelle, bool aIsJusteExistante) const;
  // An active zone filter in the WHERE (else HAVING) tree.
  bool HasZone(bool aIsFiltreWhere) const;
  // Active new drop-down filters of that tree, summed over the report and every sub-report.
  int CountComboNouvelle(bool aIsFiltreWhere) const;
  // Some title of the report's own title list is not empty.
  bool HasTitre() const;
  // Append the matching drop-down (zone) filters, the report's first, then its sub-reports'.
  void RemplirFiltreComboList(bool aIsFiltreWhere, std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif,
                              bool aIsJusteNouvelle, bool aIsJusteExistante) const;
  void RemplirFiltreZoneList(bool aIsFiltreWhere, std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif) const;
  // The zone name of a "{name:Zone}" reference (also the typed "{name(Text):" ... forms, any case).
  // The podium form removes the first "{name:" only and the first "}" rather than the last
  // character. A reference without its closing brace keeps its whole name.
  static std::string ExtraireNomZone(std::string_view aReference, bool aIsFormePodium = false);
  // The rank of a condition report among aListe: 0 without dependence, else one more than the
  // highest rank of the reports (of aListe, by name) whose drop-downs, prompts or zones it reads.
  // Only computed while Rang is -1. Reports that read each other end with finite ranks.
  void CalculerRang(TzrReportList& aListe);
  // Whether a filter or a zone-using calculated field of the report reads the condition aNom.
  bool IsUtiliseCondition(const std::string& aNom);
  // The time stamp written under a table: the last load date of the report's loaded or warehouse
  // model(s) (latest or earliest by IsHorodateMax), "??/??/????" when never loaded, or now when no
  // such model is involved; in the process's regional date and time format.
  std::string Horodater();
  // The source-field tree: the BI fields, or for a multi-report one node per sub-report with its
  // listing fields (checked non-symbol ones only in the plain tree; all, with their image tag, in
  // the HTML tree).
  void RemplirtvChampSource(TreeView& atv);
  void RemplirtvChampSource(HtmlTreeView& atv);

  // ---- Drill-through queries and their field lists (ReportZoomSQL.cpp) ----
  // The detail rows behind the result, over the source tables available to one (sub-)query
  // (nullptr: the model's tables): the columns the zoom reaches and every column a calculated
  // field reads, without aggregation, DISTINCT, GROUP BY, HAVING or ORDER BY, under the model's,
  // the report's and the user's WHERE trees. Sets each column's query place; aChampSelectList,
  // when given, receives the selected fields in query order. Throws ExceptionDetail without
  // model, connection or column.
  std::string SQLZoomSansChargement(const TzrTableList* aTableDisponibleList,
                                    TzrChampList* aChampSelectList = nullptr);
  // The detail rows of a loaded model: every non-group BI field from its warehouse table, under
  // the report's and the user's WHERE trees (aChampSelectList as above).
  std::string SQLZoomAvecChargement(TzrChampList* aChampSelectList = nullptr);
  // Clears aListe, then adds the report's BI fields that are not groups, in order.
  void RemplirChampBISansGroupeList(TzrChampBIList& aListe) const;
  // Clears aListe, then adds, in BI-list order, the BI fields the zoom can show without loading:
  // those reading a table the report reaches (every available table when the Builder preference
  // "all fields in the zoom" is on), with their parent groups when aIsAvecGroupe; aggregated
  // database formulas that hold their own aggregate are left out.
  void RemplirChampBISsChargementZoomList(TzrChampBIList& aListe, const TzrTableList* aTableDisponibleList,
                                          bool aIsAvecGroupe);
  // Appends, once each, what the zoom query selects for those fields: a database formula itself,
  // any other field the source columns it reads.
  void RemplirChampSourceSsChargementZoomList(TzrChampList& aListe, const TzrTableList* aTableDisponibleList);
  // The fields the zoom window ticks: the checked fields of the report's type and its checked
  // break fields (their source when they have one), then the fields of the active filters of the
  // WHERE tree; once each.
  std::unique_ptr<TzrChampBIList> ChampUtilisePourZoomList();
};

}  // namespace vantelo
