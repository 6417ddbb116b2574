/*
 * Holds the process-wide choice of spreadsheet implementation and the base behaviour drivers
 * inherit. DefinirClassesTableur publishes a driver class and a range class in one shared record;
 * the factories and the static Class... forwarders read that record when called, so installation
 * has to come before them. The non-virtual driver operations fix the order in which the virtual
 * ones run, for example Connecter before Figer and Defiger before Deconnecter. A virtual operation
 * left without an override ends in NonSupporte, which throws instead of returning a value a caller
 * could mistake for an answer.
 */
#include "report/engine/Tableur.h"

#include <atomic>
#include <exception>

#include "core/Codec.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/Filtre.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/Masque.h"
#include "project/Preference.h"
#include "project/ProjetEdition.h"
#include "report/definition/Report.h"
#include "report/engine/TableurOutils.h"

namespace vantelo {

namespace {

// The selection is published as one immutable record so that a reader never pairs the driver
// class of one installation with the range class of another.
struct SelectionTableur {
  std::shared_ptr<const TzrTableurClass> ClasseTableur;
  std::shared_ptr<const TzrRangeClass> ClasseRange;
};

// The static is built on first use, so a call made during another unit's static initialization
// still finds it constructed. It starts with an empty record rather than a null pointer: readers
// dereference the record without a test and check its two members instead.
std::atomic<std::shared_ptr<const SelectionTableur>>& SelectionCourante() {
  static std::atomic<std::shared_ptr<const SelectionTableur>> selection{std::make_shared<const SelectionTableur>()};
  return selection;
}

// The acquire load pairs with the release store in DefinirClassesTableur, so a reader that sees a
// new record also sees its contents. The returned shared_ptr keeps that record alive even when
// another one is stored meanwhile.
std::shared_ptr<const SelectionTableur> LireSelection() { return SelectionCourante().load(std::memory_order_acquire); }

const TzrTableurClass& ClasseTableurInstallee() {
  static const char* const kQuoi = "TzrTableur";
  auto selection = LireSelection();
  if (!selection->ClasseTableur) throw ExceptionDetail(Msg(strrs_AucuneClasseTableur, kQuoi));
  // The class objects are never destroyed while a selection names them, and a selection is only
  // replaced by tests between runs: keeping a reference past this call is safe in the engine.
  return *selection->ClasseTableur;
}

}  // namespace

// ---- Selection --------------------------------------------------------------------------------

void DefinirClassesTableur(TTableurType aTableurType, std::shared_ptr<const TzrTableurClass> aClasseTableur,
                           std::shared_ptr<const TzrRangeClass> aClasseRange,
                           std::shared_ptr<const TzrMasqueClass> aClasseMasque) {
  // The type, the working-range factory and the mask class are set in separate steps around the
  // store of the record; the one-step switch covers the driver and range classes alone.
  SetTypeTableur(aTableurType);
  TCreerZoneTravail creerZoneTravail;
  // With no range class the factory stays empty and is still handed on below, so a former factory
  // does not survive the change.
  if (aClasseRange) {
    // The class is captured by copy, and this must stay ahead of the std::move of aClasseRange
    // below, or the factory would hold a null pointer. The copy also keeps the class object alive
    // for as long as the factory exists, whatever the selection becomes.
    creerZoneTravail = [classe = aClasseRange]() -> std::unique_ptr<TzrZoneTravail> { return classe->Creer(); };
  }
  auto selection = std::make_shared<const SelectionTableur>(
      SelectionTableur{std::move(aClasseTableur), std::move(aClasseRange)});
  SelectionCourante().store(std::move(selection), std::memory_order_release);
  DefinirClasseZoneTravail(std::move(creerZoneTravail));
  // Null means something different here than for the other two classes: a null driver or range
  // class is stored and clears the former one, while a null mask class changes nothing.
  if (aClasseMasque) TzrMasque::ClassDefinirMasque(std::move(aClasseMasque));
}

// Returns a shared copy, so the class object stays valid for the caller even if the selection is
// replaced right after.
std::shared_ptr<const TzrTableurClass> GetClasseTableur() { return LireSelection()->ClasseTableur; }

std::shared_ptr<const TzrRangeClass> GetClasseRange() { return LireSelection()->ClasseRange; }

// The local shared_ptr holds the class object through the whole Creer call. aReport is passed on
// untested because a driver may be made without a report.
std::unique_ptr<TzrTableur> CreerTableur(TzrOwnerFiltre* aReport) {
  auto classe = GetClasseTableur();
  if (!classe) throw ExceptionDetail(Msg(strrs_AucuneClasseTableur, "TzrTableur"));
  return classe->Creer(aReport);
}

std::unique_ptr<TzrRange> CreerRange() {
  auto classe = GetClasseRange();
  if (!classe) throw ExceptionDetail(Msg(strrs_AucuneClasseTableur, "TzrRange"));
  return classe->Creer();
}

// The format knows its working range by a more general type, hence the cast. A format without a
// working range, or with one that is not a TzrRange, gives null, so callers must test the result.
// The pointer is borrowed and must not be freed.
TzrRange* RangeDeTravail(const TzrFormatCellule& aFormat) { return dynamic_cast<TzrRange*>(aFormat.zrRange()); }

// ---- Class objects ----------------------------------------------------------------------------

void TzrTableurClass::NonSupporte(const char* aOperation) const {
  // NomClasse is virtual, so the message carries the name of the concrete class although the throw
  // sits in the base.
  throw ExceptionDetail(Msg(strrs_OperationTableurNonSupportee, aOperation, NomClasse()));
}

void TzrTableurClass::ClassFermerTableur() const { NonSupporte("ClassFermerTableur"); }
void TzrTableurClass::ClassInstallBarreOutil() const { NonSupporte("ClassInstallBarreOutil"); }
void TzrTableurClass::ClassUninstallBarreOutil() const { NonSupporte("ClassUninstallBarreOutil"); }
void TzrTableurClass::ClassEffacerReportSelected(TzrProjet*) const { NonSupporte("ClassEffacerReportSelected"); }
void TzrTableurClass::ClassAnnuler() const { NonSupporte("ClassAnnuler"); }
// No return statement is needed in a body like this one because NonSupporte is declared noreturn;
// without that attribute the value-returning bodies would run off their end.
std::string TzrTableurClass::ClassSyntaxerNomFeuille(const std::string&) const {
  NonSupporte("ClassSyntaxerNomFeuille");
}
std::string TzrTableurClass::ClassSyntaxerAlerte(TzrProjet*, const TzrLangue*, const TzrAlerte&,
                                                 TDispositionFiltreRupture, const std::string&) const {
  NonSupporte("ClassSyntaxerAlerte");
}

// ---- Range list -------------------------------------------------------------------------------

TzrRange* TzrRangeList::GetItem(std::size_t aIndex) const {
  // The index is unsigned, so a negative value converted to it becomes very large and is refused
  // too. With 3 ranges, 0 to 2 pass and 3 throws; on an empty list 0 already throws. The returned
  // pointer still belongs to the list and is good until Vider or the list's destruction; a later
  // Add does not move the range itself.
  if (aIndex >= FItems.size()) throw ExceptionDetail(Msg(strrs_IndexRangeHorsLimite, aIndex, FItems.size()));
  return FItems[aIndex].get();
}

// Ranges are popped one at a time because the standard does not fix the order in which
// vector::clear destroys elements. On an empty list the loop does nothing, so the destructor may
// call this again after an explicit call.
void TzrRangeList::Vider() {
  while (!FItems.empty()) FItems.pop_back();
}

// ---- Driver: non-virtual operations -----------------------------------------------------------

TzrTableur::TzrTableur(TzrOwnerFiltre* aReport) : TzrComponent(aReport) {}

TzrTableur::~TzrTableur() = default;

void TzrTableur::NonSupporte(const char* aOperation) const {
  throw ExceptionDetail(Msg(strrs_OperationTableurNonSupportee, aOperation, NomClasse()));
}

// If Connecter throws, nothing is frozen. If Figer throws, the connection has already been made
// and SeDeconnecter is still the way to release it.
void TzrTableur::SeConnecter(bool aIsAFiger, bool aIsNewInstance, const std::string& aFichier, int aTemporisation) {
  // The order of arguments differs from this method's own: the literal false is the read-only
  // flag, placed between the file and the delay.
  Connecter(aIsNewInstance, aFichier, false, aTemporisation);
  if (aIsAFiger) Figer();
}

// The display is not frozen on this path, yet SeDeconnecter closes it as well, so a driver's
// Defiger has to accept a call with no Figer before it.
void TzrTableur::OuvrirLectureSeule(const std::string& aFichier) { Connecter(true, aFichier, true, 0); }

void TzrTableur::SeDeconnecter() {
  // A failing unfreeze must not leave the program attached: disconnect first, then report it.
  std::exception_ptr echecDefiger;
  // Defiger comes first because it acts on the program that Deconnecter releases.
  try {
    Defiger();
  } catch (...) {
    echecDefiger = std::current_exception();
  }
  // Should this throw as well, its exception goes out and the saved one is dropped. For a driver
  // that overrides neither operation, Defiger raises first and is saved, then Deconnecter raises,
  // and the caller sees the message about Deconnecter.
  Deconnecter();
  // Rethrowing the stored pointer keeps the original exception type and text for the caller.
  if (echecDefiger) std::rethrow_exception(echecDefiger);
}

void TzrTableur::SupprimerSheetSauvegarde(TzrProjet* aProjet) {
  // A whole-workbook refresh without sheet backup cannot be undone: say so, until the user asks
  // not to be told again.
  auto* projet = dynamic_cast<TzrProjetBuilder*>(aProjet);
  // The null test on projet must precede the preference test, which dereferences it. A project of
  // another kind, or a null one, skips the warning but still reaches the deletion below.
  if (!TzrReport::ClassGetIsSauvegarde() && TzrReport::ClassGetIsMajWorkbook() && projet &&
      projet->zrPreferenceBuilder().IsSauvegardeMessageAvertissement) {
    // The dialog receives this by reference and reports the tick through it; false beforehand
    // means an untouched box leaves the preference alone.
    bool isNePlusAfficher = false;
    MontrerMessageAvecCase(Msg(strrs_MAJWorkbookSansSauvegarde), mtInformation, Boutons({mbOK}), 0,
                           Msg(strrs_NePlusAfficher), isNePlusAfficher);
    if (isNePlusAfficher) {
      projet->zrPreferenceBuilder().IsSauvegardeMessageAvertissement = false;
      projet->zrPreferenceBuilder().Sauver();
    }
  }
  // Runs whether or not the warning was shown; the dialog has a single OK button and offers no way
  // to cancel.
  SupprimerSheetSauvegardeTableur();
}

std::string TzrTableur::GetValeurZone(const std::string& aNomZone, TzrRange* aCellule, bool aIsCommaText,
                                      TCalculType aCalculType, bool aIsAlignedHorizontalPossible,
                                      bool aIsAlignedVerticalPossible, bool aIsFormule) {
  // Exists to satisfy the reference parameter; its value is discarded. A caller that must know
  // whether the zone was read in line with the cell has to call GetValeurZoneTestAlignement
  // itself.
  bool isAlignementOperated = false;
  return GetValeurZoneTestAlignement(aNomZone, aCellule, aIsCommaText, aCalculType, aIsAlignedHorizontalPossible,
                                     aIsAlignedVerticalPossible, aIsFormule, isAlignementOperated);
}

void TzrTableur::GetRangeCommentaireReportFeuilleEC(TzrRangeList& aList) {
  // The sheet handle is freed when this method returns while aList lives on, so the ranges a
  // driver puts in the list must not depend on that handle.
  std::unique_ptr<TzrFeuille> feuille = GetFeuilleEC();
  GetRangeCommentaireReportFeuille(aList, feuille.get());
}

// ---- Class operations through the installed class ---------------------------------------------

void TzrTableur::ClassFermerTableur() { ClasseTableurInstallee().ClassFermerTableur(); }
// Two different failures can come out of these forwarders: with no driver class installed the
// lookup throws first, and with a class that does not override the operation its base body throws,
// naming the operation and the class.
void TzrTableur::ClassInstallBarreOutil() { ClasseTableurInstallee().ClassInstallBarreOutil(); }
void TzrTableur::ClassUninstallBarreOutil() { ClasseTableurInstallee().ClassUninstallBarreOutil(); }
void TzrTableur::ClassEffacerReportSelected(TzrProjet* aProjet) {
  ClasseTableurInstallee().ClassEffacerReportSelected(aProjet);
}
void TzrTableur::ClassAnnuler() { ClasseTableurInstallee().ClassAnnuler(); }
std::string TzrTableur::ClassSyntaxerNomFeuille(const std::string& aNom) {
  return ClasseTableurInstallee().ClassSyntaxerNomFeuille(aNom);
}
std::string TzrTableur::ClassSyntaxerAlerte(TzrProjet* aProjet, const TzrLangue* aLangue, const TzrAlerte& aAlerte,
                                            TDispositionFiltreRupture aDisposition, const std::string& aLibelle) {
  return ClasseTableurInstallee().ClassSyntaxerAlerte(aProjet, aLangue, aAlerte, aDisposition, aLibelle);
}

// ---- Driver: virtual operations (unsupported unless overridden) -------------------------------

void TzrTableur::Connecter(bool, const std::string&, bool, int) { NonSupporte("Connecter"); }
void TzrTableur::Deconnecter() { NonSupporte("Deconnecter"); }
void TzrTableur::SupprimerSheetSauvegardeTableur() { NonSupporte("SupprimerSheetSauvegardeTableur"); }
void TzrTableur::FermerFichier(bool, bool) { NonSupporte("FermerFichier"); }
void TzrTableur::SauverClasseur(const std::string&, TFormatExportType) { NonSupporte("SauverClasseur"); }
void TzrTableur::Sauver() { NonSupporte("Sauver"); }
void TzrTableur::SetOnAppClose() { NonSupporte("SetOnAppClose"); }
void TzrTableur::Figer() { NonSupporte("Figer"); }
// SeDeconnecter calls this without condition. A driver that overrides Connecter and Deconnecter
// but not this one would disconnect and then raise, so a driver with nothing to unfreeze still
// needs an empty override.
void TzrTableur::Defiger() { NonSupporte("Defiger"); }
bool TzrTableur::IsFiged() { NonSupporte("IsFiged"); }
// False is a real answer here, a refusal by the user that makes the engine undo the run, so
// missing support has to be an exception.
bool TzrTableur::Ecrire(TzrReport*, TzrTableauSimple&, int, int, TzrRange*, bool, bool, bool) {
  NonSupporte("Ecrire");
}
bool TzrTableur::Dupliquer(TzrProjet*, const std::string&, const std::string&, bool, bool, const std::string&,
                           std::string*, const TProgressDuplicat&) {
  NonSupporte("Dupliquer");
}
void TzrTableur::ModifierParLot(TzrProjet*, const StringList&, const std::string&, const std::string&,
                                const std::string&, const std::string&, bool, bool, TSelectionType, bool) {
  NonSupporte("ModifierParLot");
}
void TzrTableur::RetirerCommentaire() { NonSupporte("RetirerCommentaire"); }
void TzrTableur::ActiverPremiereFeuilleVisible() { NonSupporte("ActiverPremiereFeuilleVisible"); }
void TzrTableur::ActiverFeuilleEC() { NonSupporte("ActiverFeuilleEC"); }
// Both overloads give the same operation name, so the message does not tell which was called. In
// C++ a driver that overrides just one of them hides the other from calls made through the
// driver's own type.
void TzrTableur::ActiverFeuille(TzrRange*) { NonSupporte("ActiverFeuille"); }
void TzrTableur::ActiverFeuille(TzrFeuille*) { NonSupporte("ActiverFeuille"); }
void TzrTableur::SelectionnerCellule(const std::string&) { NonSupporte("SelectionnerCellule"); }
void TzrTableur::CreerZone(TzrRange*, const std::string&) { NonSupporte("CreerZone"); }
void TzrTableur::CreerMasqueAffichageOOo(const std::string&) { NonSupporte("CreerMasqueAffichageOOo"); }
bool TzrTableur::HasCelluleActive() { NonSupporte("HasCelluleActive"); }
void TzrTableur::RemplirDossierModeleList(StringList&, StringList&) { NonSupporte("RemplirDossierModeleList"); }
std::unique_ptr<TzrRange> TzrTableur::GetCelluleActive() { NonSupporte("GetCelluleActive"); }
void TzrTableur::ForcerCalcul() { NonSupporte("ForcerCalcul"); }
std::unique_ptr<TzrFeuille> TzrTableur::GetFeuilleEC() { NonSupporte("GetFeuilleEC"); }
// Null already means that no sheet bears the name, so the base cannot use it to signal missing
// support.
std::unique_ptr<TzrFeuille> TzrTableur::GetFeuille(const std::string&) { NonSupporte("GetFeuille"); }
std::unique_ptr<TzrRange> TzrTableur::GetSelection() { NonSupporte("GetSelection"); }
void TzrTableur::SauvegarderFeuille(TzrFeuille*, bool) { NonSupporte("SauvegarderFeuille"); }
void TzrTableur::SelectionnerFeuille(const std::string&, bool) { NonSupporte("SelectionnerFeuille"); }
void TzrTableur::SelectionnerFeuille(TzrFeuille*) { NonSupporte("SelectionnerFeuille"); }
void TzrTableur::GetAdresseReportDUnClasseur(StringList&, bool) { NonSupporte("GetAdresseReportDUnClasseur"); }
void TzrTableur::GetAdresseReportDUneFeuille(StringList&, TzrFeuille*) { NonSupporte("GetAdresseReportDUneFeuille"); }
void TzrTableur::GetAdresseReportSelected(StringList&) { NonSupporte("GetAdresseReportSelected"); }
void TzrTableur::GetRangeCommentaireReportClasseur(TzrRangeList&) {
  NonSupporte("GetRangeCommentaireReportClasseur");
}
// GetRangeCommentaireReportFeuilleEC depends on this operation and on GetFeuilleEC; a driver must
// override both for it to work.
void TzrTableur::GetRangeCommentaireReportFeuille(TzrRangeList&, TzrFeuille*) {
  NonSupporte("GetRangeCommentaireReportFeuille");
}
void TzrTableur::GetRangeCommentaireReportSelected(TzrRangeList&) {
  NonSupporte("GetRangeCommentaireReportSelected");
}
bool TzrTableur::IsReportSelected() { NonSupporte("IsReportSelected"); }
// GetValeurZone has no reading logic of its own, so overriding this one operation serves both.
std::string TzrTableur::GetValeurZoneTestAlignement(const std::string&, TzrRange*, bool, TCalculType, bool, bool, bool,
                                                    bool&) {
  NonSupporte("GetValeurZoneTestAlignement");
}
void TzrTableur::RecupererZoneList(StringList&, StringList&) { NonSupporte("RecupererZoneList"); }
void TzrTableur::GetComboExistanteList(StringList&) { NonSupporte("GetComboExistanteList"); }
void TzrTableur::GetNomNouvelleInviteList(TzrProjet*, StringList&, TzrRange*) {
  NonSupporte("GetNomNouvelleInviteList");
}
void TzrTableur::CreerNouveauClasseur(const std::string&) { NonSupporte("CreerNouveauClasseur"); }
void TzrTableur::CreerNouvelleFeuille(const std::string&) { NonSupporte("CreerNouvelleFeuille"); }
void TzrTableur::RemplirFeuilleNomList(StringList&) { NonSupporte("RemplirFeuilleNomList"); }
void TzrTableur::ChargerCelluleCommentaireNomList(StringList&, const std::string&) {
  NonSupporte("ChargerCelluleCommentaireNomList");
}
void TzrTableur::Imprimer(const std::string&) { NonSupporte("Imprimer"); }
void TzrTableur::ExcelExportPDFNatif(const std::string&) { NonSupporte("ExcelExportPDFNatif"); }
std::string TzrTableur::NomClasseur() { NonSupporte("NomClasseur"); }
std::string TzrTableur::NomFeuilleActive() { NonSupporte("NomFeuilleActive"); }
std::unique_ptr<TzrRange> TzrTableur::Effacer(TzrRange*, bool, bool, bool, bool, bool, bool, TzrChampBIList*,
                                              const TSetProprieteReport&, bool, bool, int, int) {
  NonSupporte("Effacer");
}

// The null test comes before the viewer's rule, so a null cell is allowed without reading the
// workbook. In the restricted viewer a cell under a report whose definition holds a false value
// gives false, and a cell under no report gives true.
bool TzrTableur::IsEffacerAutorised(TzrRange* aCellule) {
  if (!IsViewerRestreint() || !aCellule) return true;
  return IsCreeParViewer(aCellule);
}

bool TzrTableur::IsCreeParViewer(TzrRange* aCellule) {
  // Never fails: whatever goes wrong reading the anchor, the key's default answers.
  try {
    // This is a virtual call, so the rule relies on the driver's own way of finding the anchor.
    // The anchor is a new range owned here and released on every way out.
    std::unique_ptr<TzrRange> ancre = GetCelluleCommentaire(aCellule);
    // No anchor means there is no report to protect, which differs from a report whose definition
    // lacks the key: the first gives true, the second false.
    if (!ancre) return true;
    std::string valeur = LireValeurDefinition(ancre->GetCommentaire(), "IsCreatedByViewer");
    // ParseBoolean yields an empty optional for text it cannot read, and value_or turns that into
    // a refusal.
    return ParseBoolean(valeur).value_or(false);
  } catch (const std::exception&) {
    // A failed read counts as a report not created by the viewer, so the doubt goes against
    // erasing it.
    return false;
  }
}

void TzrTableur::CreerTCD(TzrRange*, bool, const std::string&, const std::string&, TzrChampBIList*) {
  NonSupporte("CreerTCD");
}
std::string TzrTableur::DefinirNomTCD(TzrRange*, bool, const std::string&, const std::string&) {
  NonSupporte("DefinirNomTCD");
}
void TzrTableur::DefinirNomSlicer(TzrChampBIList*, StringList&) { NonSupporte("DefinirNomSlicer"); }
// The version tests are independent: none is worked out from another, so a driver answers each
// with its own override.
bool TzrTableur::IsExcel2007OuSuperieur() { NonSupporte("IsExcel2007OuSuperieur"); }
bool TzrTableur::IsExcel2010OuSuperieur() { NonSupporte("IsExcel2010OuSuperieur"); }
bool TzrTableur::IsExcel2003OuSuperieur() { NonSupporte("IsExcel2003OuSuperieur"); }
bool TzrTableur::IsExcel2002OuInferieur() { NonSupporte("IsExcel2002OuInferieur"); }
void TzrTableur::AjouterSparkline(TzrRange*, TzrRange*, const TzrSparkline&) { NonSupporte("AjouterSparkline"); }
void TzrTableur::RecupererValeurDropDown(TzrReport*, bool) { NonSupporte("RecupererValeurDropDown"); }
void TzrTableur::RecupererValeurInvite(TzrReport*, bool) { NonSupporte("RecupererValeurInvite"); }
void TzrTableur::RecupererValeurZoneChampFixerSurZone(TzrReport*) {
  NonSupporte("RecupererValeurZoneChampFixerSurZone");
}
std::string TzrTableur::GetCelluleActiveCommentaire() { NonSupporte("GetCelluleActiveCommentaire"); }
bool TzrTableur::HasCelluleActiveCommentaire() { NonSupporte("HasCelluleActiveCommentaire"); }
// IsCreeParViewer finds the report through this operation, so an override must return null when no
// report covers the range; any other result is read as an anchor.
std::unique_ptr<TzrRange> TzrTableur::GetCelluleCommentaire(TzrRange*) { NonSupporte("GetCelluleCommentaire"); }
void TzrTableur::GetCelluleCommentaireRuptureList(TzrRangeList&, const std::string&, TzrRange*) {
  NonSupporte("GetCelluleCommentaireRuptureList");
}
// False means that the controls could not be placed, which is why the base raises here instead of
// returning it.
bool TzrTableur::AfficherCombo(TzrReport*, int, int, bool) { NonSupporte("AfficherCombo"); }
void TzrTableur::Graphe(TzrReport*, bool, TzrRange*, bool) { NonSupporte("Graphe"); }
void TzrTableur::EcrireConfigurationZoom(bool, TzrFeuille*, const std::string&, const std::string&, bool) {
  NonSupporte("EcrireConfigurationZoom");
}
bool TzrTableur::IsAlerteActived(TzrProjet*, const std::string&, const std::string&, const std::string&, std::string&,
                                 bool, bool) {
  NonSupporte("IsAlerteActived");
}

}  // namespace vantelo
