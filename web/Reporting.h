#pragma once
// A web reporting (TzrReporting): a dashboard of the web edition, kept in an optional folder of
// its web project, made of pages that place reports on a grid, published to users and groups of
// the project within an optional window of days, with display options, a style sheet, a display
// language and translated descriptions. Stored as one XML document "<name>.rep" under the
// project's reporting folder ("Reporting/" or "Reporting/<folder>/") or on the project server.
//
// The ".rep" document: a root "TzrReporting" (attribute "Version") holding, in this order,
// "TzrPageList", "DestinataireList" (one "Destinataire" per recipient), "CreateurDiffusion",
// the display flags "IsResponsive" .. "IsMettreAJourReport", "DescriptionReporting" (only with a
// description under "Aucune"), "DescriptionList", "IsDebutPublication", "IsFinPublication",
// "DebutPublication_New" (day number), "DebutPublication" ("dd/MM/yyyy"), the same two for the
// end, "IsAfficherBoutonExportParDefaut", "FeuilleStyleCSS", "IsLangueUtilisateur" and
// "LangueEC" (only when the project has languages), and "Traduction". Booleans are "True" and
// "False". Older documents may hold a page of condition reports "FeuilleCondition".

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connectivity/ConnexionDocument.h"
#include "core/StringList.h"
#include "core/TreeModel.h"
#include "core/UserInteraction.h"
#include "distribution/DestinataireOwner.h"
#include "web/Page.h"

namespace vantelo {

class TzrDossierDiffuse;
class TzrLogin;
class TzrModele;
class TzrProjetWeb;
class TzrFiltreReport;

class TzrReporting : public TzrDestinataireOwner {
 public:
  explicit TzrReporting(TzrComponent* aOwner);
  // A name "Folder\Name" gives the folder and the name (split at the first backslash).
  TzrReporting(TzrComponent* aOwner, TzrList* aList, const std::string& aNom);
  ~TzrReporting() override;

  // The web project that owns the reporting, or nullptr.
  TzrProjetWeb* ProjetWeb() const;

  // ---- Properties ----
  bool IsModified = false;
  std::string NomDossier;
  TzrPageList& zrPageList() { return FzrPageList; }
  const TzrPageList& zrPageList() const { return FzrPageList; }
  StringList& DescriptionList() { return FDescriptionList; }
  const StringList& DescriptionList() const { return FDescriptionList; }

  bool IsResponsive() const { return FIsResponsive; }
  void SetIsResponsive(bool Value) { Changer(FIsResponsive, Value); }
  bool IsActualisationAuto() const { return FIsActualisationAuto; }
  void SetIsActualisationAuto(bool Value) { Changer(FIsActualisationAuto, Value); }
  bool IsSansEntete() const { return FIsSansEntete; }
  void SetIsSansEntete(bool Value) { Changer(FIsSansEntete, Value); }
  bool IsMasquerOnglet() const { return FIsMasquerOnglet; }
  void SetIsMasquerOnglet(bool Value) { Changer(FIsMasquerOnglet, Value); }
  bool IsMasquerBorduresReports() const { return FIsMasquerBorduresReports; }
  void SetIsMasquerBorduresReports(bool Value) { Changer(FIsMasquerBorduresReports, Value); }
  bool IsDebutPublication() const { return FIsDebutPublication; }
  void SetIsDebutPublication(bool Value) { Changer(FIsDebutPublication, Value); }
  bool IsFinPublication() const { return FIsFinPublication; }
  void SetIsFinPublication(bool Value) { Changer(FIsFinPublication, Value); }
  double DateDebutPublication() const { return FDateDebutPublication; }
  // Stored, and the reporting marked, only when the day differs from the stored one.
  void SetDateDebutPublication(double Value);
  double DateFinPublication() const { return FDateFinPublication; }
  void SetDateFinPublication(double Value);
  bool IsMettreAJourReport() const { return FIsMettreAJourReport; }
  void SetIsMettreAJourReport(bool Value) { Changer(FIsMettreAJourReport, Value); }
  bool IsAfficherBoutonExportParDefaut() const { return FIsAfficherBoutonExportParDefaut; }
  void SetIsAfficherBoutonExportParDefaut(bool Value) { Changer(FIsAfficherBoutonExportParDefaut, Value); }
  const std::string& FeuilleStyleCSS() const { return FFeuilleStyleCSS; }
  void SetFeuilleStyleCSS(const std::string& Value) { Changer(FFeuilleStyleCSS, Value); }

  // The current user's default language when IsLangueUtilisateur, else the stored one.
  TzrLangue* zrLangue() const;
  // A new value is given to every report and marks the reporting.
  void SetzrLangue(TzrLangue* Value);
  bool IsLangueUtilisateur() const { return FIsLangueUtilisateur; }
  void SetIsLangueUtilisateur(bool Value);
  // The stored language, whatever IsLangueUtilisateur says.
  TzrLangue* zrLangueStockee() const { return FzrLangue; }

  // Marks the reporting when the translations change.
  void SetzrTraductionListCommaText(std::string_view aTexte) override;
  // The base setter; the reporting becomes modified when the owner changes.
  void SetProprietaire(const std::string& Value) override;

  // ---- Lifecycle ----
  // A copy named aNom ("Folder\Name" sets the folder) with every setting, page and recipient.
  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;
  // Frees the pages, empties the recipients (the users stay), then the base.
  void Liberer() override;
  // The document goes to the trash, then the reporting is freed. Not on the project server.
  void Supprimer() override;

  // ---- File names ----
  // The project's reporting folder, the folder and "/" when given, aNom + ".rep". Throws
  // ExceptionDetail when the folder or the name is not one valid file name.
  static std::string ClassGetFichierReporting(const TzrProjet* aProjet, const std::string& aNomDossier,
                                              const std::string& aNom);
  std::string GetFichierReporting(const std::string& aNouveauNom = {}) const;

  // ---- Reports ----
  // Every page's reports, page by page, in list order.
  void RemplirReportList(TzrReportList& aListe) const;
  bool IsNomReportDejaExistant(const std::string& aNom, const TzrReport* aReportExclu) const;
  std::string NouveauNomReport(const std::string& aNomDefaut, bool aIsForcer1) const;
  // A report owned by the project, named by NouveauNomReport, attached to aReportList (the caller
  // adds it), with the reporting's stored language flag and language.
  TzrReport* CreateReport(TzrReportList* aReportList, const std::string& aNomDefaut, bool aIsForcer1);
  // The page holding the report (for a sub-report, its top report); nullptr when none.
  TzrPage* GetPageByReport(const TzrReport* aReport) const;
  // Why the last load read nothing (when it did), then the non-empty load errors of the reports,
  // joined by CR LF.
  std::string ErreurChargement() const;

  // ---- Languages and descriptions ----
  // The effective language's Id, or the interface word for "none".
  std::string GetIdLangue() const;
  void SetDescription(const std::string& aIdLangue, const std::string& Value);
  // The style sheet's lines, each followed by CR LF.
  std::string FeuilleStyleCSSHTML() const;
  // Today (at midnight) within the publication window.
  bool IsPubliable() const;
  // As IsPubliable for a given day number.
  bool IsPubliableLe(double aAujourdhui) const;

  // ---- Loading and saving ----
  // Reads the document the information points at (see the file's comment). A user who is neither
  // administrator nor the owner reads up to the owner only: the reporting then stays not loaded.
  // A document that does not parse throws ExceptionDetail (strrs_ProblemeLectureFichier); a
  // missing file or an empty stream reads nothing. Elements this reader does not know are
  // reported through the handler (else the journal) and written back by Sauver.
  void Charger(TChargementInfo aChargementInfo, const TGererErreurChargement& aGererErreurChargement,
               TzrUtilisateur* aUtilisateurLoggued);
  // Writes the document: with no login or a file-share login, to aAutreChemin (IsModified kept)
  // or to the reporting's file (cleared on success); otherwise to the project server. A
  // reporting not loaded in full throws ExceptionDetail and writes nothing: its stored pages and
  // recipients would be lost.
  void Sauver(TzrLogin* aLogin, const std::string& aAutreChemin = {});
  // The document Sauver writes.
  void Ecrire(pugi::xml_document& aDocument);
  // Loads in full from the recorded information when not loaded yet.
  void VerifierChargement();
  bool IsLoaded() const { return FIsLoaded; }
  const TChargementInfo& ChargementInfo() const { return FChargementInfo; }
  // When clear, Charger only records where the document comes from.
  bool IsChargerComplet = true;

  // The replacement asked for a report whose model is missing from its distributed folder. A
  // refusal throws ExceptionDetail (strrs_DossierNonAutorise).
  void RemplacerModeleDossierDiffuse(TzrReport* aReport, const std::string& aNomModele,
                                     const std::string& aNomDossier);
  bool IsModeleRemplace() const { return FIsModeleRemplace; }

  // ---- Condition reports ----
  // Whether the change described by aFormuleOuInfoFiltre would make aNomReport depend on itself
  // or names a missing report; the reason is shown. Line 0 is emptied.
  bool FormuleRecursive(StringList& aFormuleOuInfoFiltre, TzrReport* aReport, const std::string& aNomReport,
                        bool aPremierLancementFiltre);
  bool LeTestEstRecursif(TzrReport* leReportAAnalyser, const std::string& aNomZone, const std::string& aNomReport,
                         const std::string& aErreur1, const std::string& aErreur2, StringList& aFormuleOuInfoFiltre,
                         bool aIsPremierLancement);
  // Appends the active condition filters naming the condition (twice when both operands do).
  void RemplirFiltreListUtiliseCondition(const std::string& aNomCondition, std::vector<TzrFiltreReport*>& aListe) const;
  void RenommerCondition(TzrReport* aCondition, const std::string& aNouveauNom);
  void ChangerTypeCondition(TzrReport* aCondition);
  void ChangerConditionEnValeurParDefaut(TzrReport* aReport);
  TzrReport* GetCondition(const std::string& aNom) const;
  void VerifierReport(TzrReport* aReport, bool IsAfficherMessageErreur);
  void VerifierTousLesReport();
  std::string GetIncompatibiliteAvec(const TzrReport* aReport) const;

 private:
  template <typename T>
  void Changer(T& aChamp, const T& aValeur) {
    if (aChamp == aValeur) return;
    aChamp = aValeur;
    IsModified = true;
  }
  bool IsRecursifInterne(StringList& aFormuleOuInfoFiltre, TzrReport* aReport, const std::string& aNomReport,
                         bool aPremierLancementFiltre);
  void AvertirVersion(const pugi::xml_node& aRacine, const TGererErreurChargement& aGererErreurChargement);
  void SauverServeur(TzrLogin& aLogin, pugi::xml_document& aDocument);

  TzrPageList FzrPageList;
  StringList FDescriptionList;
  bool FIsResponsive = false;
  bool FIsActualisationAuto = true;
  bool FIsSansEntete = false;
  bool FIsMasquerOnglet = false;
  bool FIsMasquerBorduresReports = false;
  bool FIsDebutPublication = false;
  bool FIsFinPublication = false;
  double FDateDebutPublication;
  double FDateFinPublication;
  TzrLangue* FzrLangue = nullptr;
  bool FIsLangueUtilisateur = false;
  bool FIsMettreAJourReport = true;
  bool FIsAfficherBoutonExportParDefaut = true;
  std::string FFeuilleStyleCSS;
  bool FIsModeleRemplace = false;
  bool FIsLoaded = false;
  // Set while a document is being read and left set when the read stopped before the pages (a
  // user neither administrator nor owner, a failure): such a reporting is never saved.
  bool FIsLectureIncomplete = false;
  // Why the last load read nothing (a refused or silent user check), or empty.
  std::string FErreurLecture;
  // The reports followed by the recursion test under way, from the edited one (nullptr outside).
  std::vector<const TzrReport*>* FChemin = nullptr;
  TChargementInfo FChargementInfo;
  // The document's elements this reader does not know, kept for write-back: at the root, and
  // among the pages.
  std::unique_ptr<pugi::xml_document> FElementsInconnus;
  std::unique_ptr<pugi::xml_document> FElementsInconnusPages;
};

class TzrReportingList : public TzrList {
 public:
  TzrReporting* GetItem(std::size_t aIndex) const;
  // By name without regard to case, other than aReportingExclu.
  TzrReporting* GetByNom(std::string_view aNom, const TzrReporting* aReportingExclu = nullptr) const;
  // The first page, over the reportings in order, that holds the report.
  TzrPage* GetPageByReport(const TzrReport* aReport) const;
  bool HasModified() const;
};

// The process-wide memory of model replacements and the last answer to the replacement question.
// Forgotten at once (tests, and a host that wants the question asked again).
void OublierRemplacementsModele();

// The model-choice window: the project's distributed folders, each with its models, as an HTML
// tree sorted alphabetically. The user picks a model node (its folder is its parent); OK needs one.
class TfChoixModele : public DialogController {
 public:
  TfChoixModele();
  std::string NomDialogue() const override { return "TfChoixModele"; }
  // Nobody can choose: Cancel.
  TModalResult ReponseHeadless() override { return mrCancel; }

  static constexpr const char* kCaption = "Choix du modèle";
  static constexpr const char* kTitre = "Liste des champs";
  static constexpr int kLargeur = 259;
  static constexpr int kHauteur = 391;
  static constexpr int kLargeurMin = 230;
  static constexpr int kHauteurMin = 200;

  // Fills the tree for the project (models the current user may not use are left out in the Data
  // products).
  void Remplir(const TzrProjet& aProjet);
  HtmlTreeView& Arbre() { return FArbre; }
  const HtmlTreeView& Arbre() const { return FArbre; }
  // Picks the model of that node; false (nothing picked) for a folder node.
  bool Choisir(TreeNode* aNoeud);
  // The OK button: true when a model is picked.
  bool IsValide() const { return FModele != nullptr; }
  TzrDossierDiffuse* DossierChoisi() const { return FDossier; }
  TzrModele* ModeleChoisi() const { return FModele; }

 private:
  HtmlTreeView FArbre;
  TzrDossierDiffuse* FDossier = nullptr;
  TzrModele* FModele = nullptr;
};

}  // namespace vantelo
