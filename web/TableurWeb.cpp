/*
 * Serves a report shown on a web page through the spreadsheet interface, with no spreadsheet
 * behind it. Connecter finds the report's page and reporting, then indexes the reports of all its
 * pages by name; the lookups of zones, drop-downs and prompts read that index, so they need a
 * connection first. Operations with no web counterpart throw a numbered exception. TzrRangeWeb
 * keeps selected rectangles and merges in memory instead of cells, and CreerReportWeb computes a
 * report, lets the merge routines fill those ranges, then copies the merges into each result
 * table.
 */
#include "web/TableurWeb.h"

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/engine/Merger.h"
#include "report/engine/TableauCroise.h"
#include "report/engine/TableurOutils.h"
#include "web/Page.h"
#include "web/ProjetWeb.h"
#include "web/Reporting.h"

namespace vantelo {

namespace {

constexpr const char* kCasNonPrevu = "Cas non prévu";
// Stands for an empty value in a zone's answer, which keeps it apart from the empty string
// returned when no zone has the name asked for.
constexpr const char* kVide = "<Empty>";

// A combo box counts as a zone too, so one report can stand in both FZones and FCombos.
bool IsTypeZone(TReportType aType) { return aType == etZoneLibre || aType == etZoneChamp || aType == etComboBox; }

// The first selected value of a condition report, else its default value.
std::string PremiereValeur(const TzrReport& aReport) {
  // Only an empty list falls back on the default: a selected value that is itself an empty string
  // is still taken as the answer.
  return aReport.ValeurSelectionned.Empty() ? aReport.ValeurDefautCondition : aReport.ValeurSelectionned[0];
}

// Valeur1 is a list, so it is cleared before the default goes in. It ends with exactly one entry,
// even when the default is an empty string.
void RemettreValeur1(TzrFiltreReport& aFiltre) {
  aFiltre.Valeur1().Clear();
  aFiltre.Valeur1().Add(aFiltre.Valeur1ParDefaut);
}

// The definition text of a report as the page document stores it.
std::string Definition(TzrReport& aReport) { return aReport.Commentaire(1, 1, 1, 1, std::string(), false, false, false); }

}  // namespace

// Throws on every call, with a text such as "36 : Cas non prévu", so the number tells which
// operation was asked for. Several callers with a return type end on this call and have no return
// statement, so it must never come back. The calls here use 1 to 68 once each; a new one needs
// another number to stay recognisable.
void CasNonPrevu(int aNumero) { throw Exception(std::to_string(aNumero) + " : " + kCasNonPrevu); }

// ---------------------------------------------------------------------------------------------
// TzrTableurWeb

TzrTableurWeb::TzrTableurWeb(TzrOwnerFiltre* aReport) : TzrTableur(aReport) {
  // A null owner is accepted and leaves the driver without an active report. An owner that is not
  // a TzrReport is refused at once, since everything below works on FzrReportActif.
  FzrReportActif = dynamic_cast<TzrReport*>(aReport);
  if (aReport && !FzrReportActif) {
    throw ExceptionDetail("Interne : le pilote du tableur web ne peut servir qu'un report");
  }
}

TzrTableurWeb::~TzrTableurWeb() = default;

std::string TzrTableurWeb::NomClasse() const { return "TzrTableurWeb"; }

// Goes from the active report to its page, and from the page to its reporting, then builds the
// index. Nothing is opened or created: asking for a new instance or giving a file name ends in
// exception 51. The two last checks tell a report that is on no page from a page that has no
// reporting.
void TzrTableurWeb::Connecter(bool aIsNewInstance, const std::string& aFichier, bool /*aIsLectureSeule*/,
                              int /*aTemporisation*/) {
  // The index is emptied before anything else because Indexer only adds to it: connecting twice
  // without this would list every report twice and keep pointers from the former reporting.
  OublierIndex();
  FzrClasseur = nullptr;
  FzrPageEC = nullptr;
  // The web project owns the report; a report of any other owner is on no page.
  const TzrProjetWeb* projet = FzrReportActif ? dynamic_cast<const TzrProjetWeb*>(FzrReportActif->Owner()) : nullptr;
  if (projet) {
    // A sub-report is searched for through its final report when it has one, and otherwise under
    // its own pointer.
    const TzrReport* cherche = FzrReportActif->IsSousReport() && FzrReportActif->zrReportFinal()
                                   ? FzrReportActif->zrReportFinal()
                                   : FzrReportActif;
    FzrPageEC = projet->zrReportingList().GetPageByReport(cherche);
  }
  if (FzrPageEC) FzrClasseur = FzrPageEC->Reporting();
  if (FzrClasseur) Indexer();
  if (aIsNewInstance || !aFichier.empty()) CasNonPrevu(51);
  if (!FzrPageEC) throw Exception("Interne : Impossible de se connecter car il n'y a pas de page en cours");
  if (!FzrClasseur) throw Exception("Interne : Impossible de se connecter car il n'y a pas de reporting en cours");
}

// Drops the page, the reporting and the index together, since the index points at reports of that
// reporting. FzrReportActif stays, so GetCelluleActive and GetCelluleActiveCommentaire still
// answer afterwards.
void TzrTableurWeb::Deconnecter() {
  FzrClasseur = nullptr;
  FzrPageEC = nullptr;
  OublierIndex();
}

// Needs a non-null FzrClasseur. Walks the pages in order, and the reports of each page in order,
// so FReports and the lists by name keep that order. The keys are the names at the time of
// connection: a report renamed later is found under its old name until the next Connecter.
void TzrTableurWeb::Indexer() {
  for (std::size_t i = 0; i < FzrClasseur->zrPageList().Count(); ++i) {
    const TzrReportList& reports = FzrClasseur->zrPageList().GetItem(i)->zrReportList();
    for (std::size_t j = 0; j < reports.Count(); ++j) {
      auto* report = dynamic_cast<TzrReport*>(reports.GetItem(j));
      // Entries of a page's list that are not TzrReport objects are left out of the whole index.
      if (!report) continue;
      FReports.push_back(report);
      const std::string nom = report->Nom();
      // try_emplace keeps the first zone of a name and ignores later ones, whereas the two maps
      // below gather every report of the name.
      if (IsTypeZone(report->EtatType())) FZones.try_emplace(nom, report);
      if (report->EtatType() == etComboBox) FCombos[nom].push_back(report);
      if (report->EtatType() == etListe) FListes[nom].push_back(report);
    }
  }
}

// The four containers hold pointers to the same reports, so they are emptied as one; clearing only
// some would leave the lookups disagreeing.
void TzrTableurWeb::OublierIndex() {
  FReports.clear();
  FZones.clear();
  FCombos.clear();
  FListes.clear();
}

// The common guard of the lookups: it throws with the operation's name in the text when there is
// no connection. Some callers use the reporting returned, others call it only for the check,
// because an empty index would otherwise pass for a reporting without zones.
TzrReporting& TzrTableurWeb::Classeur(const char* aOperation) const {
  if (!FzrClasseur) {
    throw ExceptionDetail(std::string("Interne : ") + aOperation +
                          " impossible car le tableur web n'est connecté à aucun reporting");
  }
  return *FzrClasseur;
}

void TzrTableurWeb::SupprimerSheetSauvegardeTableur() { CasNonPrevu(52); }
void TzrTableurWeb::FermerFichier(bool, bool) { CasNonPrevu(36); }
void TzrTableurWeb::SauverClasseur(const std::string&, TFormatExportType) { CasNonPrevu(61); }
void TzrTableurWeb::Sauver() { CasNonPrevu(68); }
void TzrTableurWeb::SetOnAppClose() { CasNonPrevu(65); }
// Freezing only sets a flag that IsFiged reads back. Calls do not nest: after two Figer, a single
// Defiger is enough to unfreeze.
void TzrTableurWeb::Figer() { FIsFiged = true; }
void TzrTableurWeb::Defiger() { FIsFiged = false; }
bool TzrTableurWeb::IsFiged() { return FIsFiged; }
bool TzrTableurWeb::Ecrire(TzrReport*, TzrTableauSimple&, int, int, TzrRange*, bool, bool, bool) { CasNonPrevu(33); }
bool TzrTableurWeb::Dupliquer(TzrProjet*, const std::string&, const std::string&, bool, bool, const std::string&,
                              std::string*, const TProgressDuplicat&) {
  CasNonPrevu(32);
}
void TzrTableurWeb::ModifierParLot(TzrProjet*, const StringList&, const std::string&, const std::string&,
                                   const std::string&, const std::string&, bool, bool, TSelectionType, bool) {
  CasNonPrevu(55);
}
void TzrTableurWeb::RetirerCommentaire() { CasNonPrevu(59); }
void TzrTableurWeb::ActiverPremiereFeuilleVisible() { CasNonPrevu(15); }
void TzrTableurWeb::ActiverFeuilleEC() { CasNonPrevu(14); }
void TzrTableurWeb::ActiverFeuille(TzrRange*) { CasNonPrevu(12); }
void TzrTableurWeb::ActiverFeuille(TzrFeuille*) { CasNonPrevu(13); }
void TzrTableurWeb::SelectionnerCellule(const std::string&) { CasNonPrevu(62); }
void TzrTableurWeb::CreerZone(TzrRange*, const std::string&) { CasNonPrevu(29); }
void TzrTableurWeb::CreerMasqueAffichageOOo(const std::string&) { CasNonPrevu(25); }
bool TzrTableurWeb::HasCelluleActive() { CasNonPrevu(48); }
void TzrTableurWeb::RemplirDossierModeleList(StringList&, StringList&) { CasNonPrevu(58); }

// There is no cell cursor, so the active cell is a range tied to the active report. That report
// may be null; the range then throws as soon as its position or comment is asked for.
std::unique_ptr<TzrRange> TzrTableurWeb::GetCelluleActive() { return std::make_unique<TzrRangeWeb>(FzrReportActif); }

void TzrTableurWeb::ForcerCalcul() { CasNonPrevu(37); }

std::unique_ptr<TzrFeuille> TzrTableurWeb::GetFeuilleEC() {
  // FzrClasseur is only ever set from FzrPageEC, so a passed check also means that the current
  // page is not null.
  Classeur("GetFeuilleEC");
  return std::make_unique<TzrFeuilleWeb>(FzrPageEC);
}

// Compares names exactly and returns the first page that matches, or null when none does, so the
// caller has to test the result.
std::unique_ptr<TzrFeuille> TzrTableurWeb::GetFeuille(const std::string& aNom) {
  const TzrPageList& pages = Classeur("GetFeuille").zrPageList();
  for (std::size_t i = 0; i < pages.Count(); ++i) {
    if (pages.GetItem(i)->Nom() == aNom) return std::make_unique<TzrFeuilleWeb>(pages.GetItem(i));
  }
  return nullptr;
}

std::unique_ptr<TzrRange> TzrTableurWeb::GetSelection() { CasNonPrevu(46); }
void TzrTableurWeb::SauvegarderFeuille(TzrFeuille*, bool) { CasNonPrevu(60); }
void TzrTableurWeb::SelectionnerFeuille(const std::string&, bool) { CasNonPrevu(63); }
void TzrTableurWeb::SelectionnerFeuille(TzrFeuille*) { CasNonPrevu(64); }
void TzrTableurWeb::GetAdresseReportDUnClasseur(StringList&, bool) { CasNonPrevu(38); }
void TzrTableurWeb::GetAdresseReportDUneFeuille(StringList&, TzrFeuille*) { CasNonPrevu(39); }
void TzrTableurWeb::GetAdresseReportSelected(StringList&) { CasNonPrevu(40); }
void TzrTableurWeb::GetRangeCommentaireReportClasseur(TzrRangeList&) { CasNonPrevu(43); }
void TzrTableurWeb::GetRangeCommentaireReportFeuille(TzrRangeList&, TzrFeuille*) { CasNonPrevu(44); }
void TzrTableurWeb::GetRangeCommentaireReportSelected(TzrRangeList&) { CasNonPrevu(45); }
bool TzrTableurWeb::IsReportSelected() { CasNonPrevu(54); }

// Answers with the value of the first zone of that name. Nothing is aligned on cells here, so
// aIsAlignementOperated always comes back false. With the values "A" and "", the list built is "A"
// and "<Empty>", returned as comma text.
std::string TzrTableurWeb::GetValeurZoneTestAlignement(const std::string& aNomZone, TzrRange* /*aCellule*/,
                                                       bool aIsCommaText, TCalculType /*aCalculType*/,
                                                       bool /*aIsAlignedHorizontalPossible*/,
                                                       bool /*aIsAlignedVerticalPossible*/, bool /*aIsFormule*/,
                                                       bool& aIsAlignementOperated) {
  aIsAlignementOperated = false;
  Classeur("GetValeurZoneTestAlignement");
  const auto trouve = FZones.find(aNomZone);
  // An unknown zone gives an empty string, while a known zone without a value gives kVide.
  if (trouve == FZones.end()) return {};
  const TzrReport& zone = *trouve->second;
  const StringList& valeurs = zone.ValeurSelectionned;
  // Without a selection the default is returned as stored, whatever aIsCommaText asks for.
  if (valeurs.Empty()) return zone.ValeurDefautCondition.empty() ? kVide : zone.ValeurDefautCondition;
  // A single value is returned raw unless comma text was requested. Two or more values are joined
  // as comma text in either case, since one string has to carry them all.
  if (valeurs.Count() == 1 && !aIsCommaText) return valeurs[0].empty() ? kVide : valeurs[0];
  StringList texte;
  for (const std::string& valeur : valeurs.Lignes()) texte.Add(valeur.empty() ? kVide : valeur);
  return texte.CommaText();
}

// Fills two parallel lists: the type at position i belongs to the name at position i, so both must
// be added to together. The active report is left out, and a name used by several zones appears
// once for each. Both lists are emptied before the connection check, so a failed call leaves no
// old names behind.
void TzrTableurWeb::RecupererZoneList(StringList& aListe, StringList& aType) {
  aListe.Clear();
  aType.Clear();
  Classeur("RecupererZoneList");
  for (TzrReport* report : FReports) {
    if (report == FzrReportActif || !IsTypeZone(report->EtatType())) continue;
    aListe.Add(report->Nom());
    aType.Add(std::string(IdentifiantEnum(report->TypageCondition())));
  }
}

// Lists the combo boxes of all pages except the active report itself, in page order and without
// removing repeated names.
void TzrTableurWeb::GetComboExistanteList(StringList& aList) {
  aList.Clear();
  Classeur("GetComboExistanteList");
  for (TzrReport* report : FReports) {
    if (report != FzrReportActif && report->EtatType() == etComboBox) aList.Add(report->Nom());
  }
}

// The prompts offered are the reports of type etListe, the same ones that RecupererValeurInvite
// later looks up by name. Excluding a cell is not supported: aCelluleExclue must be null,
// otherwise exception 21 is thrown.
void TzrTableurWeb::GetNomNouvelleInviteList(TzrProjet* /*aProjetOwner*/, StringList& aList,
                                             TzrRange* aCelluleExclue) {
  aList.Clear();
  if (aCelluleExclue) CasNonPrevu(21);
  Classeur("GetNomNouvelleInviteList");
  for (TzrReport* report : FReports) {
    if (report != FzrReportActif && report->EtatType() == etListe) aList.Add(report->Nom());
  }
}

void TzrTableurWeb::CreerNouveauClasseur(const std::string&) { CasNonPrevu(26); }
void TzrTableurWeb::CreerNouvelleFeuille(const std::string&) { CasNonPrevu(27); }

void TzrTableurWeb::RemplirFeuilleNomList(StringList& aList) {
  aList.Clear();
  const TzrPageList& pages = Classeur("RemplirFeuilleNomList").zrPageList();
  for (std::size_t i = 0; i < pages.Count(); ++i) aList.Add(pages.GetItem(i)->Nom());
}

void TzrTableurWeb::ChargerCelluleCommentaireNomList(StringList&, const std::string&) { CasNonPrevu(18); }
void TzrTableurWeb::Imprimer(const std::string&) { CasNonPrevu(50); }
// Returns quietly instead of throwing, so a caller that asks for this export carries on with
// nothing done.
void TzrTableurWeb::ExcelExportPDFNatif(const std::string&) {}
std::string TzrTableurWeb::NomClasseur() { return Classeur("NomClasseur").Nom(); }
std::string TzrTableurWeb::NomFeuilleActive() { CasNonPrevu(56); }
std::unique_ptr<TzrRange> TzrTableurWeb::Effacer(TzrRange*, bool, bool, bool, bool, bool, bool, TzrChampBIList*,
                                                 const TSetProprieteReport&, bool, bool, int, int) {
  CasNonPrevu(35);
}
bool TzrTableurWeb::IsEffacerAutorised(TzrRange*) { return true; }
void TzrTableurWeb::CreerTCD(TzrRange*, bool, const std::string&, const std::string&, TzrChampBIList*) {
  CasNonPrevu(28);
}
std::string TzrTableurWeb::DefinirNomTCD(TzrRange*, bool, const std::string&, const std::string&) { CasNonPrevu(31); }
void TzrTableurWeb::DefinirNomSlicer(TzrChampBIList*, StringList&) { CasNonPrevu(30); }
// All four version tests answer false, even the "or earlier" one. They cannot be read as a range
// from which a version follows: a false "or later" does not mean an older Excel here.
bool TzrTableurWeb::IsExcel2007OuSuperieur() { return false; }
bool TzrTableurWeb::IsExcel2010OuSuperieur() { return false; }
bool TzrTableurWeb::IsExcel2003OuSuperieur() { return false; }
bool TzrTableurWeb::IsExcel2002OuInferieur() { return false; }
void TzrTableurWeb::AjouterSparkline(TzrRange*, TzrRange*, const TzrSparkline&) { CasNonPrevu(17); }

// Writes the choices made in the page's combo boxes into the filters of aReport. Liste1 names the
// combo for the first value and Liste2, read only for a between operator, the one for the second.
// A missing combo is not reported; the filter silently returns to its defaults.
void TzrTableurWeb::RecupererValeurDropDown(TzrReport* aReport, bool aIsFiltreWhere) {
  Classeur("RecupererValeurDropDown");
  std::vector<TzrFiltreReport*> filtres;
  aReport->RemplirFiltreComboList(aIsFiltreWhere, filtres, true, false, false);
  for (TzrFiltreReport* filtre : filtres) {
    const bool isEntre = IsOperateurComprisEntre(filtre->Operateur());
    int compteur = 0;
    // Several drop-downs of one name answer in report-list order: the last one's value stays.
    if (const auto combos = FCombos.find(filtre->Liste1); combos != FCombos.end()) {
      for (const TzrReport* combo : combos->second) {
        // Valeur1 is a list, so it is cleared first and the filter keeps a single value from the
        // drop-down.
        filtre->Valeur1().Clear();
        filtre->Valeur1().Add(PremiereValeur(*combo));
        ++compteur;
      }
    }
    if (isEntre) {
      if (const auto combos = FCombos.find(filtre->Liste2); combos != FCombos.end()) {
        for (const TzrReport* combo : combos->second) {
          filtre->SetValeur2(PremiereValeur(*combo));
          ++compteur;
        }
      }
    }
    // A between filter needs both bounds. With one combo per name, finding Liste1 but not Liste2
    // gives a count of 1, and both bounds go back to their defaults, the one just read included,
    // so that a chosen bound is not paired with a default one.
    if (isEntre && compteur < 2) {
      RemettreValeur1(*filtre);
      filtre->SetValeur2(filtre->Valeur2ParDefaut);
    } else if (!isEntre && compteur == 0) {
      RemettreValeur1(*filtre);
    }
  }
}

// Writes the answers of the list reports into the prompt filters of aReport. Valeur1 can receive
// several values, passed as comma text, while Valeur2 takes only the first selected one. Unlike
// the drop-downs, a missing prompt is reported, and each bound is reset on its own.
void TzrTableurWeb::RecupererValeurInvite(TzrReport* aReport, bool aIsFiltreWhere) {
  Classeur("RecupererValeurInvite");
  std::vector<TzrFiltreReport*> filtres;
  aReport->RemplirFiltreInviteList(aIsFiltreWhere, filtres, true, false, true);
  for (TzrFiltreReport* filtre : filtres) {
    const bool isEntre = IsOperateurComprisEntre(filtre->Operateur());
    // 1 for the first prompt, 2 for the second, taken off as each is answered.
    int compteur = isEntre ? 3 : 1;
    if (const auto listes = FListes.find(filtre->Invite1); listes != FListes.end()) {
      for (const TzrReport* liste : listes->second) {
        if (liste->ValeurSelectionned.Empty()) {
          // The default is also read as comma text, so it can bring several values, whereas
          // RemettreValeur1 adds the filter's own default as one entry.
          filtre->Valeur1().SetCommaText(liste->ValeurDefautCondition);
        } else {
          filtre->Valeur1().SetCommaText(liste->ValeurSelectionned.CommaText());
        }
        compteur -= 1;
      }
    }
    if (isEntre) {
      if (const auto listes = FListes.find(filtre->Invite2); listes != FListes.end()) {
        for (const TzrReport* liste : listes->second) {
          filtre->SetValeur2(PremiereValeur(*liste));
          compteur -= 2;
        }
      }
    }
    // Both prompts of a between filter missing: each is reported and reset, as one missing is.
    if (compteur == 1 || compteur == 3) {
      TzrReport::ClassMessageErreur(Msg(strrs_InviteIntrouvable, filtre->Invite1), "", true);
      RemettreValeur1(*filtre);
    }
    if (compteur == 2 || compteur == 3) {
      TzrReport::ClassMessageErreur(Msg(strrs_InviteIntrouvable, filtre->Invite2), "", true);
      filtre->SetValeur2(filtre->Valeur2ParDefaut);
    }
  }
}

void TzrTableurWeb::RecupererValeurZoneChampFixerSurZone(TzrReport*) { CasNonPrevu(57); }

std::string TzrTableurWeb::GetCelluleActiveCommentaire() {
  // The text comes from the active report and not from the page, so no connection is needed, only
  // a report.
  if (!FzrReportActif) throw ExceptionDetail("Interne : GetCelluleActiveCommentaire impossible sans report");
  return Definition(*FzrReportActif);
}

bool TzrTableurWeb::HasCelluleActiveCommentaire() { CasNonPrevu(49); }
std::unique_ptr<TzrRange> TzrTableurWeb::GetCelluleCommentaire(TzrRange*) { CasNonPrevu(41); }
void TzrTableurWeb::GetCelluleCommentaireRuptureList(TzrRangeList&, const std::string&, TzrRange*) {
  CasNonPrevu(42);
}
bool TzrTableurWeb::AfficherCombo(TzrReport*, int, int, bool) { CasNonPrevu(16); }
void TzrTableurWeb::Graphe(TzrReport*, bool, TzrRange*, bool) { CasNonPrevu(47); }
void TzrTableurWeb::EcrireConfigurationZoom(bool, TzrFeuille*, const std::string&, const std::string&, bool) {
  CasNonPrevu(34);
}
bool TzrTableurWeb::IsAlerteActived(TzrProjet*, const std::string&, const std::string&, const std::string&,
                                    std::string& aMessage, bool, bool) {
  // The message is emptied before the throw, so the caller does not keep a text from an earlier
  // call.
  aMessage.clear();
  CasNonPrevu(53);
}

// ---------------------------------------------------------------------------------------------
// TzrFeuilleWeb, TzrRangeWeb

std::unique_ptr<TzrRange> TzrFeuilleWeb::GetRange(const std::string&) { CasNonPrevu(67); }

TzrRangeWeb::~TzrRangeWeb() = default;

// The common guard of the methods that read the report: a range made without one, or emptied by
// Vider, throws with the operation's name instead of following a null pointer.
TzrReport& TzrRangeWeb::Report(const char* aOperation) const {
  if (!FzrReport) {
    throw ExceptionDetail(std::string("Interne : ") + aOperation + " impossible car la plage web n'a pas de report");
  }
  return *FzrReport;
}

// Forgets the report and the selection but leaves FFusions alone: merges already recorded outlive
// a change of selection and have to be emptied separately.
void TzrRangeWeb::Vider() {
  FzrReport = nullptr;
  FSelection.Vider();
}

void TzrRangeWeb::SelectionnerRange(TzrTableur* /*aTableur*/, int aLigneHaut, int aColonneGauche, int aHauteur,
                                    int aLargeur, bool aIsPremiereSelection) {
  // Places count from 0 here (the rows and columns of a result grid); the sheet's limits hold.
  if (aLigneHaut < 0 || aColonneGauche < 0 ||
      !IsRectangleDansFeuille(aLigneHaut + 1, aColonneGauche + 1, aHauteur, aLargeur)) {
    // The check comes before the selection is touched, so a refused rectangle leaves the previous
    // selection as it was. The limits are tested with places counted from 1, hence the + 1 above:
    // row 2, column 0 is tested as row 3, column 1.
    throw ExceptionDetail("SelectionnerRange : rectangle hors feuille (ligne " + std::to_string(aLigneHaut) +
                          ", colonne " + std::to_string(aColonneGauche) + ", " + std::to_string(aHauteur) + " x " +
                          std::to_string(aLargeur) + ")");
  }
  // A first selection replaces the former one; later calls add their rectangle to it.
  if (aIsPremiereSelection) FSelection.Vider();
  // Both corners are inclusive, hence the - 1. Row 2, column 0 with height 3 and width 2 is kept
  // as rows 2 to 4 and columns 0 to 1.
  FSelection.Add(std::make_unique<TzrFusion>(aLigneHaut, aColonneGauche, aLigneHaut + aHauteur - 1,
                                             aColonneGauche + aLargeur - 1));
}

std::unique_ptr<TzrRangeList> TzrRangeWeb::DecouperRange() { CasNonPrevu(9); }
void TzrRangeWeb::Debug_Visualiser() { CasNonPrevu(8); }
void TzrRangeWeb::AffecterAlerte(TzrTableur*, const TzrAlerte*, const TzrAlerte*, const TzrAlerte*) {
  CasNonPrevu(2);
}
void TzrRangeWeb::AffecterAlerte2007(TzrTableur*, TAlerte2007Type, const std::string&, const std::string&, int) {
  CasNonPrevu(3);
}
void TzrRangeWeb::AffecterFormatALaRange(TzrTableur*, const TzrFormatCellule&, bool, bool, bool) { CasNonPrevu(4); }
void TzrRangeWeb::AffecterGrilleALaRange() { CasNonPrevu(6); }
void TzrRangeWeb::AffecterMasque(TzrTableur*, const TzrMasque&) { CasNonPrevu(7); }
void TzrRangeWeb::AffecterFormule(const std::string&, bool) { CasNonPrevu(5); }

// Records each selected rectangle as a merge. They are cloned because the selection keeps its own
// objects and may be emptied before the merges are read. Calls add up, so merging twice on the
// same selection records it twice.
void TzrRangeWeb::Merger(TzrTableur* /*aTableur*/) {
  for (std::size_t i = 0; i < FSelection.Count(); ++i) FFusions.Add(FSelection.GetItem(i)->Clone());
}

void TzrRangeWeb::DrillUp(bool) { CasNonPrevu(10); }
void TzrRangeWeb::FermerDrill(bool, int) { CasNonPrevu(11); }
// The position is the one stored in the report, as no cell exists to ask.
int TzrRangeWeb::GetIndexColonne() { return Report("GetIndexColonne").PositionColonne; }
int TzrRangeWeb::GetIndexLigne() { return Report("GetIndexLigne").PositionLigne; }

int TzrRangeWeb::GetIndexFeuille() {
  MontrerInformation("Donc à faire ", false);
  throw Exception("Donc à faire");
}

std::string TzrRangeWeb::AdresseString(bool) { CasNonPrevu(1); }
std::string TzrRangeWeb::GetCommentaire() { return Definition(Report("GetCommentaire")); }

// ---------------------------------------------------------------------------------------------
// Class objects

std::string TzrTableurWebClass::NomClasse() const { return "TzrTableurWeb"; }
// The owner is checked in the constructor, so creating a driver for something other than a report
// throws from here.
std::unique_ptr<TzrTableur> TzrTableurWebClass::Creer(TzrOwnerFiltre* aReport) const {
  return std::make_unique<TzrTableurWeb>(aReport);
}
void TzrTableurWebClass::ClassFermerTableur() const { CasNonPrevu(66); }
void TzrTableurWebClass::ClassInstallBarreOutil() const { CasNonPrevu(22); }
void TzrTableurWebClass::ClassUninstallBarreOutil() const { throw Exception(kCasNonPrevu); }
void TzrTableurWebClass::ClassEffacerReportSelected(TzrProjet*) const { CasNonPrevu(20); }
void TzrTableurWebClass::ClassAnnuler() const { CasNonPrevu(19); }
std::string TzrTableurWebClass::ClassSyntaxerNomFeuille(const std::string&) const { CasNonPrevu(24); }
std::string TzrTableurWebClass::ClassSyntaxerAlerte(TzrProjet*, const TzrLangue*, const TzrAlerte&,
                                                    TDispositionFiltreRupture, const std::string&) const {
  CasNonPrevu(23);
}

std::string TzrRangeWebClass::NomClasse() const { return "TzrRangeWeb"; }
std::unique_ptr<TzrRange> TzrRangeWebClass::Creer() const { return std::make_unique<TzrRangeWeb>(); }

std::unique_ptr<TzrMasque> TzrMasqueWebClass::CreerMasque(std::string aMasqueNatif, std::string aMasqueLocal) const {
  return std::make_unique<TzrMasqueWeb>(std::move(aMasqueNatif), std::move(aMasqueLocal));
}

// ---------------------------------------------------------------------------------------------
// The result of a report for the web

TzrResultatReport CreerReportWeb(TzrReport& aReport, TzrTableurWeb& aTableur) {
  TzrResultatReport resultat = CreerReport(aReport, false);
  // Merges are only worked out when the web is the current spreadsheet type; for another type the
  // computed result is returned as it is.
  if (GetTypeTableur() != tWeb) return resultat;
  // Remembers whether the connection is opened here. Only then is it closed at the end, so a
  // caller that was already connected finds its connection still in place.
  const bool isConnecteIci = !aTableur.IsConnecte();
  if (isConnecteIci) aTableur.SeConnecter(false, false, std::string(), 0);
  // The roles' ranges collect one table's merges at a time. A run that stopped half-way leaves
  // its merges there, so every table starts from empty ranges and a failure empties them too.
  const auto viderFusionsDesRoles = [&aReport] {
    for (std::size_t role = 0; role < NombreIdentifiants<TDispositionCelluleType>(); ++role) {
      // A role whose working range is missing or is not a web range gives null here and is
      // skipped.
      if (auto* range = dynamic_cast<TzrRangeWeb*>(
              RangeDeTravail(aReport.GetFormatReport(static_cast<TDispositionCelluleType>(role))))) {
        range->FusionList().Vider();
      }
    }
  };
  try {
    TzrIndexList totalLigne, ssTotalLigne, totalColonne, ssTotalColonne;
    const int decalage = GetIsDecalageLibelleColonne(aReport) ? 1 : 0;
    for (const std::unique_ptr<TzrTableauSimple>& tableau : resultat.Tableaux) {
      // The four index lists are shared by all the tables, so they are emptied on each turn;
      // otherwise the totals of one table would carry over into the next.
      for (TzrIndexList* liste : {&totalLigne, &ssTotalLigne, &totalColonne, &ssTotalColonne}) liste->Vider();
      viderFusionsDesRoles();
      MergerLigne(aReport, &aTableur, totalLigne, ssTotalLigne, *tableau, 0, tableau->GetHauteurColonne(false),
                  tableau->GetHauteur(true), 0, 0, true, false);
      MergerColonne(aReport, &aTableur, totalColonne, ssTotalColonne, *tableau, 0, tableau->GetLargeurLigne(false),
                    tableau->GetLargeur(true), 0, 0, decalage, true, false);
      // Collecting has to come after both merge calls, since it takes the row and column merges of
      // each role together.
      TzrFusionList* fusions = tableau->zrFusionList();
      for (std::size_t role = 0; role < NombreIdentifiants<TDispositionCelluleType>(); ++role) {
        auto* range = dynamic_cast<TzrRangeWeb*>(
            RangeDeTravail(aReport.GetFormatReport(static_cast<TDispositionCelluleType>(role))));
        if (!range) continue;
        // A table may have no list to receive merges; they are then dropped, but the ranges are
        // still emptied below.
        if (fusions) {
          for (std::size_t i = 0; i < range->FusionList().Count(); ++i) {
            // The table gets its own copies, because the range's list is emptied right after this
            // loop.
            fusions->Add(range->FusionList().GetItem(i)->Clone());
          }
        }
        range->FusionList().Vider();
      }
    }
  } catch (...) {
    // A failure leaves nothing behind: the half-filled ranges are emptied, a connection opened
    // here is closed, and the exception goes on to the caller unchanged.
    viderFusionsDesRoles();
    if (isConnecteIci) aTableur.SeDeconnecter();
    throw;
  }
  if (isConnecteIci) aTableur.SeDeconnecter();
  return resultat;
}

}  // namespace vantelo
