/*
 * Loads, holds, copies and saves a reporting: an XML document of pages of reports with its
 * recipients, descriptions, publication dates and languages. Loading has two depths: a light read
 * stops before the pages and keeps the load information, and VerifierChargement later runs Charger
 * again for the whole. Sauver refuses a reporting whose read stopped early, then sends what Ecrire
 * builds either to a file or through a server exchange. Elements the reader does not know are kept
 * aside and written back. When a model is missing, the user picks a replacement in TfChoixModele,
 * and the choice is remembered for the whole process under a lock.
 */
#include "web/Reporting.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "connectivity/Connexion.h"
#include "core/Codec.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextCipher.h"
#include "core/TextHelpers.h"
#include "distribution/DocumentXML.h"
#include "model/objects/Modele.h"
#include "project/DossierDiffuse.h"
#include "project/Login.h"
#include "project/Projet.h"
#include "project/Utilisateur.h"
#include "web/EchangeServeur.h"
#include "web/ProjetWeb.h"

namespace vantelo {

namespace {

// The fixed date form of the document, whatever the machine's settings.
const FormatSettings& FormatDatePublication() {
  // Built once on first use and then shared. LireDate and Ecrire both go through it, so a date
  // text written here reads back the same on another machine.
  static const FormatSettings settings = [] {
    FormatSettings s;
    s.DateSeparator = "/";
    s.ShortDateFormat = "dd/mm/yyyy";
    return s;
  }();
  return settings;
}

// The time of day is cut off so that publication dates compare as whole days: 45123.75 gives
// 45123.
double Aujourdhui() { return std::trunc(Now()); }

// A missing child gives an empty string, as pugixml null nodes can be chained, so callers cannot
// tell an absent element from an empty one.
std::string TexteEnfant(const pugi::xml_node& aRacine, const char* aNom) { return aRacine.child(aNom).text().get(); }

// The default covers both an absent element and a text that cannot be read as a boolean, so each
// caller's default is also the meaning of an older document without the element.
bool Booleen(const pugi::xml_node& aRacine, const char* aNom, bool aDefaut) {
  return LireBooleenDocument(TexteEnfant(aRacine, aNom)).value_or(aDefaut);
}

const char* TexteBooleen(bool aValeur) { return aValeur ? "True" : "False"; }

// Folds a legacy "None" entry into "Aucune" (the "None" value when "Aucune" is empty, else the
// entry under the interface's own word for none), then drops it. True when there was one.
bool ReplierNone(StringList& aListe) {
  // IndexOfName gives a negative number when the name is absent; the list is then left as it was.
  if (aListe.IndexOfName(kIdNoneLegacy) < 0) return false;
  if (aListe.Values(kIdAucune).empty())
    aListe.SetValue(kIdAucune, aListe.Values(kIdNoneLegacy));
  else
    aListe.SetValue(kIdAucune, aListe.Values(Msg(strrs_Aucune)));
  // The position is looked up again because SetValue may have changed the list since the first
  // test.
  const int index = aListe.IndexOfName(kIdNoneLegacy);
  if (index >= 0) aListe.Delete(static_cast<std::size_t>(index));
  return true;
}

// The day number of a "_New" element, else the "dd/MM/yyyy" form, else the value kept.
void LireDate(const pugi::xml_node& aRacine, const char* aNouveau, const char* aAncien, double& aDate) {
  // The day number wins whenever its element has text. With "45123" the date becomes 45123, and
  // the older element is not looked at.
  const std::string nouveau = TexteEnfant(aRacine, aNouveau);
  if (!nouveau.empty()) {
    try {
      const double valeur = TexteEnReel(nouveau);
      // A text can parse to infinity or NaN, which would break later comparisons and truncations,
      // so such a value is dropped and the date kept.
      if (std::isfinite(valeur)) aDate = valeur;
    } catch (const std::exception&) {
    }
    // A day number that is present but unreadable also ends here: aDate keeps its value and the
    // older form is not tried.
    return;
  }
  const std::string ancien = TexteEnfant(aRacine, aAncien);
  if (ancien.empty()) return;
  // A text that does not fit the fixed form leaves aDate untouched instead of raising, so one bad
  // date does not stop the load.
  if (const std::optional<double> valeur = TryStrToDate(ancien, FormatDatePublication())) aDate = *valeur;
}

// Raises instead of returning a result, so it must run before the name is put into a path or sent
// to the server.
void VerifierNom(const std::string& aNom) {
  if (!IsNomFichierValide(aNom)) throw ExceptionDetail(Msg(strrs_NomFichierInvalide, aNom));
}

// The process-wide replacements of missing models: by project, folder and model, the folder and
// model chosen; and the last answer to the question. Asynchronous loads reach them from worker
// threads, hence the lock.
struct MemoireRemplacement {
  // Guards both fields below; hold it for any read or write of them, but never while a dialog is
  // open.
  std::mutex Verrou;
  // Names are stored, not pointers, so an entry stays harmless after its project's objects are
  // gone; it is resolved again at each use.
  std::map<std::string, std::pair<std::string, std::string>> Choix;
  // Only mrNoToAll has an effect when read back: it refuses further replacements without a
  // question. The initial mrYes lets the first question be asked.
  TModalResult DerniereReponse = mrYes;
};

// A function-local static is created on first use, and the language makes that creation
// thread-safe, so worker threads may arrive here first.
MemoireRemplacement& Memoire() {
  static MemoireRemplacement memoire;
  return memoire;
}

// The dotted numbers of a version text, as far as they go (at most three: major, minor, release).
std::vector<long long> NumerosVersion(std::string_view aTexte) {
  // Reading stops at the first part that is not a plain number, keeping what came before:
  // "10.2b.1" gives {10}, "10.2" gives {10, 2} and "v10" gives an empty list.
  std::vector<long long> numeros;
  std::size_t debut = 0;
  while (numeros.size() < 3 && debut <= aTexte.size()) {
    const std::size_t fin = std::min(aTexte.find('.', debut), aTexte.size());
    const std::string_view partie = aTexte.substr(debut, fin - debut);
    // The limit of nine digits keeps std::stoll from overflowing. An empty part, as after the
    // final dot of "10.", also ends the reading.
    if (partie.empty() || partie.size() > 9 || partie.find_first_not_of("0123456789") != std::string_view::npos) break;
    numeros.push_back(std::stoll(std::string(partie)));
    // After the last part fin equals the text's length, so debut moves one past it and the loop
    // ends; for "10.2" it goes from 3 to 5.
    debut = fin + 1;
  }
  return numeros;
}

// Must name each element that Charger reads or Ecrire writes under the root. One left out would be
// kept as unknown, and Ecrire would then write it a second time behind its own.
bool IsElementReportingConnu(std::string_view aNom) {
  static constexpr std::string_view kConnus[] = {
      "TzrPageList", "DestinataireList", "CreateurDiffusion", "IsResponsive", "IsActualisationAuto",
      "IsSansEntete", "IsMasquerOnglet", "IsMasquerBorduresReports", "IsMettreAJourReport",
      "DescriptionReporting", "DescriptionList", "IsDebutPublication", "IsFinPublication",
      "DebutPublication_New", "DebutPublication", "FinPublication_New", "FinPublication",
      "IsAfficherBoutonExportParDefaut", "FeuilleStyleCSS", "IsLangueUtilisateur", "LangueEC", "Traduction",
      // Read as the first page, written among the pages.
      "FeuilleCondition"};
  return std::find(std::begin(kConnus), std::end(kConnus), aNom) != std::end(kConnus);
}

bool IsElementPageListConnu(std::string_view aNom) { return aNom == "TzrPage"; }

std::unique_ptr<pugi::xml_document> CopieDocument(const std::unique_ptr<pugi::xml_document>& aSource) {
  if (!aSource) return nullptr;
  auto copie = std::make_unique<pugi::xml_document>();
  // A pugixml document cannot be copied by assignment; reset with a source makes a deep copy, so
  // the clone and its original share no nodes.
  copie->reset(*aSource);
  return copie;
}

}  // namespace

// Puts the memory back to its first state: earlier choices are asked again, and an earlier "no to
// all" stops blocking the question.
void OublierRemplacementsModele() {
  MemoireRemplacement& memoire = Memoire();
  std::lock_guard verrou(memoire.Verrou);
  memoire.Choix.clear();
  memoire.DerniereReponse = mrYes;
}

// ---------------------------------------------------------------------------------------------
// TzrReporting: construction and properties

TzrReporting::TzrReporting(TzrComponent* aOwner)
    : TzrDestinataireOwner(aOwner), FDateDebutPublication(Aujourdhui()), FDateFinPublication(FDateDebutPublication) {}

// A name may carry its folder before the first backslash: "Ventes\Mensuel" gives folder "Ventes"
// and name "Mensuel". SauverServeur joins the two in the same form.
TzrReporting::TzrReporting(TzrComponent* aOwner, TzrList* aList, const std::string& aNom) : TzrReporting(aOwner) {
  SetList(aList);
  const std::size_t barre = aNom.find('\\');
  if (barre == std::string::npos) {
    TzrComponent::SetNom(aNom);
  } else {
    NomDossier = aNom.substr(0, barre);
    TzrComponent::SetNom(aNom.substr(barre + 1));
  }
}

TzrReporting::~TzrReporting() {
  FzrPageList.Vider(false);
  zrDestinataireList().Clear();
}

// Null when the owner is not a web project, so callers must test it.
TzrProjetWeb* TzrReporting::ProjetWeb() const { return dynamic_cast<TzrProjetWeb*>(Owner()); }

void TzrReporting::SetDateDebutPublication(double Value) {
  // Only the day counts: going from 45123.25 to 45123.75 changes nothing and does not mark the
  // reporting as modified.
  if (std::trunc(Value) == std::trunc(FDateDebutPublication)) return;
  FDateDebutPublication = Value;
  IsModified = true;
}

void TzrReporting::SetDateFinPublication(double Value) {
  if (std::trunc(Value) == std::trunc(FDateFinPublication)) return;
  FDateFinPublication = Value;
  IsModified = true;
}

TzrLangue* TzrReporting::zrLangue() const {
  // In user-language mode FzrLangue is ignored and the language follows the project's current
  // user; it is null when there is no project or no user.
  if (FIsLangueUtilisateur) {
    const TzrProjet* projet = Projet();
    const TzrUtilisateur* utilisateur = projet ? projet->GetzrUtilisateur() : nullptr;
    return utilisateur ? utilisateur->zrLangueParDefaut() : nullptr;
  }
  return FzrLangue;
}

void TzrReporting::SetzrLangue(TzrLangue* Value) {
  if (Value == FzrLangue) return;
  FzrLangue = Value;
  // A temporary list of borrowed pointers: the reports stay with their pages, and the list is
  // emptied once the value has been passed on. Reports made later take the language in
  // CreateReport.
  TzrReportList reports;
  RemplirReportList(reports);
  for (std::size_t i = 0; i < reports.Count(); ++i) reports.GetItem(i)->zrLangue = Value;
  reports.Clear();
  IsModified = true;
}

void TzrReporting::SetIsLangueUtilisateur(bool Value) {
  if (Value == FIsLangueUtilisateur) return;
  FIsLangueUtilisateur = Value;
  // Passed to the existing reports as well, so that they stay in step with the reporting; only
  // pages already loaded are reached.
  TzrReportList reports;
  RemplirReportList(reports);
  for (std::size_t i = 0; i < reports.Count(); ++i) reports.GetItem(i)->IsLangueUtilisateur = Value;
  reports.Clear();
  IsModified = true;
}

void TzrReporting::SetzrTraductionListCommaText(std::string_view aTexte) {
  // Compared first so that setting the same text again does not mark the reporting as modified.
  if (aTexte == GetzrTraductionListCommaText()) return;
  TzrComponent::SetzrTraductionListCommaText(aTexte);
  IsModified = true;
}

void TzrReporting::SetProprietaire(const std::string& Value) {
  if (Value == Proprietaire()) return;
  TzrDestinataireOwner::SetProprietaire(Value);
  IsModified = true;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

TzrComponent* TzrReporting::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  auto* copie = new TzrReporting(aNouvelOwner, List(), aNom);
  // The qualified calls here and on the next line skip this class's own setters, which would mark
  // the copy as modified; the flag is then taken from the original.
  copie->TzrComponent::SetzrTraductionListCommaText(GetzrTraductionListCommaText());
  copie->TzrPermission::SetProprietaire(Proprietaire());
  copie->IsModified = IsModified;
  copie->FIsResponsive = FIsResponsive;
  copie->FIsActualisationAuto = FIsActualisationAuto;
  copie->FIsSansEntete = FIsSansEntete;
  copie->FIsMasquerOnglet = FIsMasquerOnglet;
  copie->FIsMasquerBorduresReports = FIsMasquerBorduresReports;
  copie->FIsMettreAJourReport = FIsMettreAJourReport;
  copie->FIsAfficherBoutonExportParDefaut = FIsAfficherBoutonExportParDefaut;
  copie->FDescriptionList.SetCommaText(FDescriptionList.CommaText());
  copie->FIsDebutPublication = FIsDebutPublication;
  copie->FIsFinPublication = FIsFinPublication;
  copie->FDateDebutPublication = FDateDebutPublication;
  copie->FDateFinPublication = FDateFinPublication;
  copie->FFeuilleStyleCSS = FFeuilleStyleCSS;
  copie->FzrLangue = FzrLangue;
  copie->FIsLangueUtilisateur = FIsLangueUtilisateur;
  copie->FIsModeleRemplace = FIsModeleRemplace;
  // The load state goes with the copy, together with FChargementInfo below. A copy of a lightly
  // read reporting can thus load its pages later, and Sauver refuses it under the same conditions
  // as the original.
  copie->FIsLoaded = FIsLoaded;
  copie->FIsLectureIncomplete = FIsLectureIncomplete;
  for (std::size_t i = 0; i < FzrPageList.Count(); ++i) {
    const TzrPage* page = FzrPageList.GetItem(i);
    // Pages are cloned with the copy as owner and tied to the copy's own list, so that changing
    // one reporting leaves the other alone.
    auto* pageCopie = static_cast<TzrPage*>(page->Clone(copie, page->GetNom()));
    pageCopie->SetList(&copie->FzrPageList);
    copie->FzrPageList.Add(pageCopie);
  }
  // Recipients are not cloned: both lists point to the same users, which come from the project's
  // list.
  for (std::size_t i = 0; i < zrDestinataireList().Count(); ++i)
    copie->zrDestinataireList().Add(zrDestinataireList().GetItem(i));
  copie->FChargementInfo = FChargementInfo;
  copie->FElementsInconnus = CopieDocument(FElementsInconnus);
  copie->FElementsInconnusPages = CopieDocument(FElementsInconnusPages);
  return copie;
}

void TzrReporting::Liberer() {
  FzrPageList.Vider(false);
  zrDestinataireList().Clear();
  TzrDestinataireOwner::Liberer();
}

void TzrReporting::Supprimer() {
  // The path depends on the name, folder and project, so the file goes first. An invalid name
  // raises here, before the component itself is removed.
  SupprimerFichier(GetFichierReporting(), true);
  TzrComponent::Supprimer();
}

// ---------------------------------------------------------------------------------------------
// File names

std::string TzrReporting::ClassGetFichierReporting(const TzrProjet* aProjet, const std::string& aNomDossier,
                                                   const std::string& aNom) {
  // Both become parts of a path: one valid file name each, never "..".
  if (!aNomDossier.empty()) VerifierNom(aNomDossier);
  VerifierNom(aNom);
  // The project's path is used as it is and must end with its separator: "base/" with folder
  // "Ventes" and name "Mensuel" gives "base/Ventes/Mensuel.rep". Without a project the path is
  // relative.
  std::string chemin = aProjet ? aProjet->CheminReporting() : std::string();
  if (!aNomDossier.empty()) chemin += aNomDossier + "/";
  return chemin + aNom + ".rep";
}

// An empty argument means the current name; another one gives the path the reporting would have
// under that name, in the same folder.
std::string TzrReporting::GetFichierReporting(const std::string& aNouveauNom) const {
  return ClassGetFichierReporting(Projet(), NomDossier, aNouveauNom.empty() ? GetNom() : aNouveauNom);
}

// ---------------------------------------------------------------------------------------------
// Reports

void TzrReporting::RemplirReportList(TzrReportList& aListe) const {
  // Reports come out in page order, then in their order within the page. The list borrows them, so
  // it must not outlive the pages.
  aListe.Clear();
  for (std::size_t i = 0; i < FzrPageList.Count(); ++i) {
    const TzrReportList& reports = FzrPageList.GetItem(i)->zrReportList();
    for (std::size_t j = 0; j < reports.Count(); ++j) aListe.Add(reports.GetItem(j));
  }
}

// Report names are unique across the whole reporting, not just within a page. The excluded report
// lets one be checked against the others without meeting itself.
bool TzrReporting::IsNomReportDejaExistant(const std::string& aNom, const TzrReport* aReportExclu) const {
  for (std::size_t i = 0; i < FzrPageList.Count(); ++i)
    if (FzrPageList.GetItem(i)->zrReportList().GetByNom(aNom, aReportExclu)) return true;
  return false;
}

std::string TzrReporting::NouveauNomReport(const std::string& aNomDefaut, bool aIsForcer1) const {
  // The reports of all pages are gathered first, so that the new name is free in the whole
  // reporting and not only on the page that will hold it.
  TzrReportList reports;
  RemplirReportList(reports);
  std::string nom = reports.NouveauNom(&typeid(TzrReport), aNomDefaut, aIsForcer1);
  reports.Clear();
  return nom;
}

TzrReport* TzrReporting::CreateReport(TzrReportList* aReportList, const std::string& aNomDefaut, bool aIsForcer1) {
  // The report gets the reporting's owner as its own, not the reporting. Its name is chosen before
  // it is tied to aReportList, so the search for a free name is made among the existing reports.
  auto* report = new TzrReport(Owner());
  report->SetNom(NouveauNomReport(aNomDefaut, aIsForcer1));
  report->SetList(aReportList);
  report->IsLangueUtilisateur = FIsLangueUtilisateur;
  report->zrLangue = FzrLangue;
  return report;
}

TzrPage* TzrReporting::GetPageByReport(const TzrReport* aReport) const {
  if (!aReport) return nullptr;
  // A sub-report is looked up through its final report, since the search below covers only the
  // reports listed directly on a page. Without a final report, the sub-report itself is searched
  // for.
  const TzrReport* cherche = aReport->IsSousReport() && aReport->zrReportFinal() ? aReport->zrReportFinal() : aReport;
  for (std::size_t i = 0; i < FzrPageList.Count(); ++i) {
    TzrPage* page = FzrPageList.GetItem(i);
    if (page->zrReportList().IndexOf(cherche) >= 0) return page;
  }
  return nullptr;
}

std::string TzrReporting::ErreurChargement() const {
  // The reading error of the document comes first, then those of the reports in page order, one
  // per line. An empty result means that no error was recorded.
  std::string texte = FErreurLecture;
  for (std::size_t i = 0; i < FzrPageList.Count(); ++i) {
    const TzrReportList& reports = FzrPageList.GetItem(i)->zrReportList();
    for (std::size_t j = 0; j < reports.Count(); ++j) {
      const std::string erreur = reports.GetItem(j)->GetErreurChargement();
      if (erreur.empty()) continue;
      if (!texte.empty()) texte += "\r\n";
      texte += erreur;
    }
  }
  return texte;
}

// ---------------------------------------------------------------------------------------------
// Languages, descriptions, publication

std::string TzrReporting::GetIdLangue() const {
  // Goes through zrLangue(), so in user-language mode the result changes with the current user;
  // the interface's word for none stands for a null language.
  const TzrLangue* langue = zrLangue();
  return langue ? langue->Id() : Msg(strrs_Aucune);
}

void TzrReporting::SetDescription(const std::string& aIdLangue, const std::string& Value) {
  if (FDescriptionList.Values(aIdLangue) == Value) return;
  FDescriptionList.SetValue(aIdLangue, Value);
  IsModified = true;
}

std::string TzrReporting::FeuilleStyleCSSHTML() const {
  StringList lignes;
  // The style sheet is held as comma text with one item per line. "a,b" comes out as two lines,
  // each ended by CR LF, the last one included.
  lignes.SetCommaText(FFeuilleStyleCSS);
  std::string texte;
  for (std::size_t i = 0; i < lignes.Count(); ++i) texte += lignes[i] + "\r\n";
  return texte;
}

bool TzrReporting::IsPubliable() const { return IsPubliableLe(Aujourdhui()); }

// Both bounds are inclusive, and each counts only when its flag is set: with 45100 and 45110, days
// 45100 and 45110 are publishable and 45111 is not.
bool TzrReporting::IsPubliableLe(double aAujourdhui) const {
  if (FIsDebutPublication && aAujourdhui < FDateDebutPublication) return false;
  if (FIsFinPublication && aAujourdhui > FDateFinPublication) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Loading

void TzrReporting::AvertirVersion(const pugi::xml_node& aRacine,
                                  const TGererErreurChargement& aGererErreurChargement) {
  TzrProjetWeb* projet = ProjetWeb();
  const pugi::xml_attribute attribut = aRacine.attribute("Version");
  // The warning is given once per web project, however many of its reportings are newer. A
  // document without a version number attribute is taken as it is.
  if ((projet && projet->IsAvertissementVersionReportingDejaFait) || !attribut) return;
  // The dotted numbers are compared, not the texts: "10.0.0" is above "9.0.1".
  const std::string programme = TexteVersion();
  const std::string document = attribut.value();
  const std::vector<long long> numerosProgramme = NumerosVersion(programme);
  const std::vector<long long> numerosDocument = NumerosVersion(document);
  // Vectors compare number by number, and a shorter one that matches so far is the smaller: a
  // document at {10, 0, 0} is above a program at {10, 0}. A version with no readable number gives
  // no warning.
  if (numerosDocument.empty() || !(numerosProgramme < numerosDocument)) return;
  // Set before the message goes out, so that reportings loaded while it is being handled do not
  // repeat it.
  if (projet) projet->IsAvertissementVersionReportingDejaFait = true;
  // The message shows the numbers that were compared, not the raw texts: "10.2.1b" appears as
  // "10.2".
  const auto texte = [](const std::vector<long long>& aNumeros) {
    std::string resultat;
    for (long long numero : aNumeros) resultat += (resultat.empty() ? "" : ".") + std::to_string(numero);
    return resultat;
  };
  const std::string message = Msg(strrs_ReportingCreeVersionSuperieure, texte(numerosDocument), texte(numerosProgramme));
  // A caller that supplies a handler decides how the warning is shown; otherwise a dialog opens,
  // which waits for the user.
  if (aGererErreurChargement)
    aGererErreurChargement(this, message);
  else
    MontrerMessage(message, mtInformation, Boutons({mbOK}));
}

// Reads in a fixed order: version and owner first, then the access check, then the header, and the
// pages only when IsChargerComplet is set. A light read can therefore list reportings cheaply,
// while VerifierChargement comes back for the rest.
void TzrReporting::Charger(TChargementInfo aChargementInfo, const TGererErreurChargement& aGererErreurChargement,
                           TzrUtilisateur* aUtilisateurLoggued) {
  // 1.
  IsModified = false;
  // 2. The server said the reporting is empty.
  if (aChargementInfo.IsStream && aChargementInfo.IsStreamVide) return;
  // The server refused or did not answer before sending the document: nothing is read, and the
  // reporting can never be saved over the server's copy.
  FErreurLecture.clear();
  if (aChargementInfo.IsStream && !aChargementInfo.Erreur.empty()) {
    FErreurLecture = aChargementInfo.Erreur;
    FIsLoaded = false;
    FIsLectureIncomplete = true;
    return;
  }
  const TChargementInfo information = IsChargerComplet ? TChargementInfo() : aChargementInfo;
  // 3. The document.
  TzrProjet* projet = Projet();
  // Without a project to ask, the document is taken as UTF-8.
  const bool isUtf8 = projet ? projet->GetIsUnicodePropriete() : true;
  const std::string source = aChargementInfo.IsStream ? aChargementInfo.Nom : aChargementInfo.Fichier;
  if (aChargementInfo.IsStream && aChargementInfo.Stream.empty()) return;
  pugi::xml_document document;
  // Set before the first read and cleared only at the ends that count as complete. An exception or
  // an early return in between leaves it set, and Sauver then refuses to overwrite the stored
  // document.
  FIsLectureIncomplete = true;
  const auto echec = [&source](const std::string& aRaison) {
    return ExceptionDetail(Msg(strrs_ProblemeLectureFichier, source), aRaison);
  };
  if (!LireDocumentXML(aChargementInfo, isUtf8, document, echec)) {
    // A false return is not counted as a partial read, so the flag is lifted again; an exception
    // would leave it set.
    FIsLectureIncomplete = false;
    return;
  }
  const pugi::xml_node racine = document.document_element();
  if (!racine) throw echec("no root element");

  // 4. Version warning.
  AvertirVersion(racine, aGererErreurChargement);
  // 5. Owner.
  const std::string createur = TexteEnfant(racine, "CreateurDiffusion");
  // Must come before the access check, which compares the user's name with this owner. The base
  // setter is used so that loading does not mark the reporting as modified.
  if (!createur.empty()) TzrPermission::SetProprietaire(createur);
  // 6. Only administrators and the owner read further (nobody when there is no user).
  if (!aUtilisateurLoggued || (!aUtilisateurLoggued->IsAdmin() && aUtilisateurLoggued->GetNom() != Proprietaire()))
    return;
  // These elements are set aside for Ecrire, which writes them back, so that saving does not lose
  // what this program cannot read.
  GarderElementsInconnus(racine, &IsElementReportingConnu, FElementsInconnus, this, source, aGererErreurChargement);

  // 7. Recipients that still exist.
  zrDestinataireList().Clear();
  if (TzrUtilisateurList* utilisateurs = projet ? projet->zrUtilisateurList() : nullptr) {
    for (pugi::xml_node destinataire : racine.child("DestinataireList").children()) {
      if (destinataire.type() != pugi::node_element) continue;
      // A name that no longer matches a user is dropped, and the next save will no longer contain
      // it.
      if (TzrUtilisateur* utilisateur = utilisateurs->GetByNom(destinataire.text().get()))
        zrDestinataireList().Add(utilisateur);
    }
  }
  // 8. Descriptions.
  FDescriptionList.SetCommaText(TexteEnfant(racine, "DescriptionList"));
  const std::string descriptionAncienne = TexteEnfant(racine, "DescriptionReporting");
  // The single older description is used only when the list is empty. Ecrire writes both forms, so
  // the list wins on the next load.
  if (FDescriptionList.Count() == 0 && !descriptionAncienne.empty())
    FDescriptionList.SetValue(kIdAucune, descriptionAncienne);
  ReplierNone(FDescriptionList);
  // 9.
  FIsDebutPublication = Booleen(racine, "IsDebutPublication", false);
  FIsFinPublication = Booleen(racine, "IsFinPublication", false);
  // 10.
  LireDate(racine, "DebutPublication_New", "DebutPublication", FDateDebutPublication);
  LireDate(racine, "FinPublication_New", "FinPublication", FDateFinPublication);
  // 11. Language.
  if (projet && projet->GetIsLangueActif()) {
    // When the element is absent, the user's language applies. FzrLangue stays null in that mode,
    // so that a fixed language is not held alongside it.
    FIsLangueUtilisateur = Booleen(racine, "IsLangueUtilisateur", true);
    FzrLangue = FIsLangueUtilisateur ? nullptr : projet->zrLangueList().GetById(TexteEnfant(racine, "LangueEC"));
  } else {
    FIsLangueUtilisateur = false;
    FzrLangue = nullptr;
  }
  // 12. Translations.
  StringList traductions;
  // Each translation becomes an "Id=Valeur" entry. Passing through a StringList lets CommaText
  // quote values containing commas or spaces, so that the setter can split them again.
  for (pugi::xml_node langue : racine.child("Traduction").children("Langue"))
    traductions.Add(std::string(langue.attribute("Id").value()) + "=" + langue.attribute("Valeur").value());
  zrTraductionList().Clear();
  TzrComponent::SetzrTraductionListCommaText(traductions.CommaText());
  if (traductions.IndexOfName(kIdNoneLegacy) >= 0) IsModified = true;

  // 13. The pages and the rest.
  if (!IsChargerComplet) {
    // The light read ends here. Sauver still refuses because FIsLoaded is false and a source is
    // known; the saved information lets VerifierChargement read the same document again.
    FIsLoaded = false;
    FChargementInfo = information;
    FIsLectureIncomplete = false;
    return;
  }
  FIsLoaded = true;
  std::unique_ptr<TzrPage> pageCondition;
  const pugi::xml_node feuilleCondition = racine.child("FeuilleCondition");
  // Only the first child element counts; comments and stray text are passed over.
  if (pugi::xml_node premier = feuilleCondition.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })) {
    pageCondition = std::make_unique<TzrPage>(this);
    pageCondition->Charger(premier, aGererErreurChargement, "m1");
  }
  FzrPageList.Vider(false);
  FzrPageList.Charger(this, racine.child("TzrPageList"), aGererErreurChargement);
  GarderElementsInconnus(racine.child("TzrPageList"), &IsElementPageListConnu, FElementsInconnusPages, this,
                         source + " - TzrPageList", aGererErreurChargement);
  // Inserted only after the other pages are loaded, so that it takes index 0, and only when it
  // holds a report. Ownership passes to the list with release(); an empty page is destroyed just
  // below.
  if (pageCondition && pageCondition->zrReportList().Count() > 0) {
    pageCondition->SetList(&FzrPageList);
    FzrPageList.Insert(0, pageCondition.release());
  }
  pageCondition.reset();
  FIsResponsive = Booleen(racine, "IsResponsive", false);
  FIsActualisationAuto = Booleen(racine, "IsActualisationAuto", true);
  FIsSansEntete = Booleen(racine, "IsSansEntete", false);
  FIsMasquerOnglet = Booleen(racine, "IsMasquerOnglet", false);
  FIsMasquerBorduresReports = Booleen(racine, "IsMasquerBorduresReports", false);
  FIsMettreAJourReport = Booleen(racine, "IsMettreAJourReport", true);
  FIsAfficherBoutonExportParDefaut = Booleen(racine, "IsAfficherBoutonExportParDefaut", true);
  FFeuilleStyleCSS = TexteEnfant(racine, "FeuilleStyleCSS");
  TzrReportList reports;
  RemplirReportList(reports);
  // Run once the first page has been inserted, so that its reports are checked along with the
  // others.
  for (std::size_t i = 0; i < reports.Count(); ++i) VerifierReport(reports.GetItem(i), true);
  reports.Clear();
  // A replaced model leaves the reporting modified, since the stored document still names the
  // missing one; otherwise a full load ends unmodified.
  IsModified = FIsModeleRemplace;
  FIsLectureIncomplete = false;
}

// Call before using the pages. If the project's user is neither administrator nor owner, Charger
// stops early, FIsLoaded stays false and the next call reads the document again.
void TzrReporting::VerifierChargement() {
  if (!FIsLoaded) {
    IsChargerComplet = true;
    TzrProjet* projet = Projet();
    Charger(FChargementInfo, {}, projet ? projet->GetzrUtilisateur() : nullptr);
  }
  if (TzrProjetWeb* projet = ProjetWeb())
    if (TzrUtilisateur* utilisateur = projet->GetzrUtilisateur()) utilisateur->VerifierChargement();
}

// ---------------------------------------------------------------------------------------------
// Saving

void TzrReporting::Ecrire(pugi::xml_document& aDocument) {
  // Emptied first, so the result holds this reporting alone whatever the caller passed in.
  aDocument.reset();
  pugi::xml_node racine = aDocument.append_child("TzrReporting");
  racine.append_attribute("Version").set_value(TexteVersion());
  FzrPageList.Sauver(racine);
  // Added after the pages are saved, because the TzrPageList element must already exist to receive
  // them.
  if (FElementsInconnusPages)
    for (pugi::xml_node element : FElementsInconnusPages->children())
      racine.child("TzrPageList").append_copy(element);
  pugi::xml_node destinataires = racine.append_child("DestinataireList");
  for (std::size_t i = 0; i < zrDestinataireList().Count(); ++i)
    destinataires.append_child("Destinataire").text().set(zrDestinataireList().GetItem(i)->GetNom().c_str());
  racine.append_child("CreateurDiffusion").text().set(Proprietaire().c_str());
  racine.append_child("IsResponsive").text().set(TexteBooleen(FIsResponsive));
  racine.append_child("IsActualisationAuto").text().set(TexteBooleen(FIsActualisationAuto));
  racine.append_child("IsSansEntete").text().set(TexteBooleen(FIsSansEntete));
  racine.append_child("IsMasquerOnglet").text().set(TexteBooleen(FIsMasquerOnglet));
  racine.append_child("IsMasquerBorduresReports").text().set(TexteBooleen(FIsMasquerBorduresReports));
  racine.append_child("IsMettreAJourReport").text().set(TexteBooleen(FIsMettreAJourReport));
  const std::string descriptionAucune = FDescriptionList.Values(kIdAucune);
  if (!descriptionAucune.empty()) racine.append_child("DescriptionReporting").text().set(descriptionAucune.c_str());
  racine.append_child("DescriptionList").text().set(FDescriptionList.CommaText().c_str());
  racine.append_child("IsDebutPublication").text().set(TexteBooleen(FIsDebutPublication));
  racine.append_child("IsFinPublication").text().set(TexteBooleen(FIsFinPublication));
  // Each date is written twice: as a whole day number, which LireDate prefers, and as text.
  // 45123.75 is written as "45123".
  const auto jour = [](double aDate) { return std::to_string(static_cast<long long>(std::trunc(aDate))); };
  const auto date = [](double aDate) {
    try {
      return FormatDateTime("dd/mm/yyyy", aDate, FormatDatePublication());
    } catch (const std::exception&) {
      // A date that cannot be formatted gives an empty text; the day number beside it still
      // carries the value.
      return std::string();
    }
  };
  racine.append_child("DebutPublication_New").text().set(jour(FDateDebutPublication).c_str());
  racine.append_child("DebutPublication").text().set(date(FDateDebutPublication).c_str());
  racine.append_child("FinPublication_New").text().set(jour(FDateFinPublication).c_str());
  racine.append_child("FinPublication").text().set(date(FDateFinPublication).c_str());
  racine.append_child("IsAfficherBoutonExportParDefaut").text().set(TexteBooleen(FIsAfficherBoutonExportParDefaut));
  racine.append_child("FeuilleStyleCSS").text().set(FFeuilleStyleCSS.c_str());
  const TzrProjet* projet = Projet();
  // With languages switched off, neither element is written. If they are switched on later, the
  // document loads in user-language mode, the default in Charger.
  if (projet && projet->GetIsLangueActif()) {
    racine.append_child("IsLangueUtilisateur").text().set(TexteBooleen(FIsLangueUtilisateur));
    if (FzrLangue) racine.append_child("LangueEC").text().set(FzrLangue->Id().c_str());
  }
  pugi::xml_node traduction = racine.append_child("Traduction");
  const StringList& traductions = zrTraductionList();
  for (std::size_t i = 0; i < traductions.Count(); ++i) {
    pugi::xml_node langue = traduction.append_child("Langue");
    langue.append_attribute("Id").set_value(traductions.Names(i).c_str());
    langue.append_attribute("Valeur").set_value(traductions.ValueFromIndex(i).c_str());
  }
  if (FElementsInconnus)
    for (pugi::xml_node element : FElementsInconnus->children()) racine.append_copy(element);
}

// Without a login, or with a network one, the document goes to a file; otherwise it goes to the
// server, where aAutreChemin is not used.
void TzrReporting::Sauver(TzrLogin* aLogin, const std::string& aAutreChemin) {
  // A reporting read only up to its owner (or whose document failed to read) holds neither its
  // pages nor its recipients: writing it would erase them from the stored document.
  if (FIsLectureIncomplete || (!FIsLoaded && (!FChargementInfo.Fichier.empty() || FChargementInfo.IsStream)))
    throw ExceptionDetail(Msg(strrs_ErreurEnregistrementReporting, GetNom()), Msg(strrs_ReportingNonCharge, GetNom()));
  pugi::xml_document document;
  Ecrire(document);
  if (!aLogin || aLogin->IsReseau()) {
    if (!aAutreChemin.empty()) {
      // Writing to another path is only a copy: IsModified stays as it was, because the
      // reporting's own file has not been updated.
      SauverDocument(document, aAutreChemin, false);
      return;
    }
    // The flag is cleared only when the write reports success, so a failed save still counts as
    // pending.
    if (SauverDocument(document, GetFichierReporting(), false)) IsModified = false;
    return;
  }
  SauverServeur(*aLogin, document);
}

void TzrReporting::SauverServeur(TzrLogin& aLogin, pugi::xml_document& aDocument) {
  TzrProjetWeb* projet = ProjetWeb();
  if (!projet) throw InternalError("reporting sans projet web");
  // Names are checked before the exchange is opened, so an invalid one raises without anything
  // having been sent.
  if (!NomDossier.empty()) VerifierNom(NomDossier);
  VerifierNom(GetNom());
  // Asked before the exchange: on a server login, the setting is itself an exchange.
  const bool isUnicode = projet->GetIsUnicodePropriete();
  // The login is held from the command to the last reply.
  EchangeServeur echange(aLogin, projet->GetNom());
  // 1-2. Silence and "ProjetInconnu" raise; any other reply goes on.
  echange.Commande("SauverReporting_CC");
  // 3-4.
  echange.EcrireTexte(NomDossier.empty() ? GetNom() : NomDossier + "\\" + GetNom());
  // The server's answer to the name tells how to send the document, so it must be read before
  // EnvoyerDocument. Each step expects the reply to the one before.
  const TEnvoiType mode = echange.LireEnvoiType();
  // 5-6.
  std::ostringstream texte;
  // The text is always produced in UTF-8; the project's own setting is passed separately to
  // EnvoyerDocument.
  aDocument.save(texte, "  ", pugi::format_default, pugi::encoding_utf8);
  echange.EnvoyerDocument(texte.str(), mode, isUnicode);
  // 7. The final reply, not deciphered.
  if (echange.LireLigne() == "ErreurEnregistrement") {
    // The user is told and IsModified stays set, so the save can be tried again. Any other reply
    // counts as success.
    MontrerMessage(Msg(strrs_ErreurEnregistrementReporting, GetNom()), mtInformation, Boutons({mbOK}));
    return;
  }
  IsModified = false;
}

// ---------------------------------------------------------------------------------------------
// Missing models

void TzrReporting::RemplacerModeleDossierDiffuse(TzrReport* aReport, const std::string& aNomModele,
                                                 const std::string& aNomDossier) {
  // Each path that ends without a replacement throws this same exception, naming the folder and
  // the missing model, so a normal return means that the report has both.
  const auto refus = [&] {
    return ExceptionDetail(Msg(strrs_DossierNonAutorise, aNomDossier),
                           Msg(strrs_VerifierModeleExisteDansDossier, aNomModele, aNomDossier));
  };
  TzrProjet* projet = Projet();
  if (!projet) throw refus();
  // Keyed by project too: another project's folders and models mean nothing here.
  const std::string cle = projet->GetCheminKernfold() + "||" + aNomDossier + "||" + aNomModele;
  // Turns stored names back into objects of the current project. Both must be found: a folder
  // without its model, or the reverse, counts as unresolved.
  const auto resoudre = [projet](const std::string& aDossier, const std::string& aModele,
                                 TzrDossierDiffuse*& aDossierTrouve, TzrModele*& aModeleTrouve) {
    aDossierTrouve = projet->zrDossierDiffuseList() ? projet->zrDossierDiffuseList()->GetByNom(aDossier) : nullptr;
    aModeleTrouve = dynamic_cast<TzrModele*>(projet->zrConnSourceList().GetModeleByNomArbre(aModele));
    return aDossierTrouve && aModeleTrouve;
  };
  MemoireRemplacement& memoire = Memoire();
  {
    // Held over the test, the search and the erase, so that no other thread can invalidate the
    // iterator in between.
    std::lock_guard verrou(memoire.Verrou);
    // 1.
    if (memoire.DerniereReponse == mrNoToAll) throw refus();
    // 2. A choice this project can still resolve; otherwise it is asked again.
    if (const auto it = memoire.Choix.find(cle); it != memoire.Choix.end()) {
      TzrDossierDiffuse* dossier = nullptr;
      TzrModele* modele = nullptr;
      if (resoudre(it->second.first, it->second.second, dossier, modele)) {
        aReport->zrDossierDiffuse = dossier;
        aReport->SetzrModele(modele);
        FIsModeleRemplace = true;
        return;
      }
      // The stale choice is removed, and the code goes on to the question as if there had been
      // none.
      memoire.Choix.erase(it);
    }
  }
  // 3. The question (no lock held while the user answers).
  const TModalResult reponse =
      MontrerMessage(Msg(strrs_VVRemplacerModeleReporting, GetNom(), aNomModele, aNomDossier), mtConfirmation,
                     Boutons({mbYes, mbNo, mbNoToAll}));
  {
    std::lock_guard verrou(memoire.Verrou);
    // Stored before the refusal below. A "no to all" thus also refuses the next missing models
    // without asking, until OublierRemplacementsModele, while a plain "no" refuses only this one.
    memoire.DerniereReponse = reponse;
  }
  if (reponse != mrYes) throw refus();
  // 4. The window.
  TfChoixModele fenetre;
  fenetre.Remplir(*projet);
  const TModalResult resultat = GetUserInteraction()->MontrerControleur(fenetre);
  // Leaving the window without a valid choice refuses this model, but nothing is remembered, so
  // the next report that needs it asks again.
  if (resultat != mrOk || !fenetre.IsValide()) throw refus();
  // 5.
  FIsModeleRemplace = true;
  aReport->zrDossierDiffuse = fenetre.DossierChoisi();
  aReport->SetzrModele(fenetre.ModeleChoisi());
  std::lock_guard verrou(memoire.Verrou);
  // Later reports missing the same model in the same folder of this project take this choice
  // without a question. The lock is held again only for this write.
  memoire.Choix[cle] = {fenetre.DossierChoisi()->GetNom(), fenetre.ModeleChoisi()->NomArbre()};
}

// ---------------------------------------------------------------------------------------------
// TzrReportingList

TzrReporting* TzrReportingList::GetItem(std::size_t aIndex) const {
  // The cast is unchecked, so the list must hold only TzrReporting objects.
  return static_cast<TzrReporting*>(TzrList::GetItem(aIndex));
}

TzrReporting* TzrReportingList::GetByNom(std::string_view aNom, const TzrReporting* aReportingExclu) const {
  return static_cast<TzrReporting*>(TzrList::GetByNom(aNom, aReportingExclu, false));
}

// The first reporting that holds the report gives the page; null when none does.
TzrPage* TzrReportingList::GetPageByReport(const TzrReport* aReport) const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (TzrPage* page = GetItem(i)->GetPageByReport(aReport)) return page;
  return nullptr;
}

bool TzrReportingList::HasModified() const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->IsModified) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// TfChoixModele

TfChoixModele::TfChoixModele() : FArbre("tvModele") {}

// May be called again for another project: the tree and the selection are cleared first, so that
// no pointer from the previous filling remains. Without a folder list, the window stays empty.
void TfChoixModele::Remplir(const TzrProjet& aProjet) {
  FArbre.Clear();
  FDossier = nullptr;
  FModele = nullptr;
  const TzrDossierDiffuseList* dossiers = aProjet.zrDossierDiffuseList();
  if (!dossiers) return;
  const TzrUtilisateur* utilisateur = aProjet.GetzrUtilisateur();
  for (std::size_t i = 0; i < dossiers->Count(); ++i) {
    TzrDossierDiffuse* dossier = dossiers->GetItem(i);
    // Each node carries its object in Data, and models sit directly under their folder. Choisir
    // relies on both to find the pair again.
    TreeNode* noeudDossier = FArbre.AddChild(nullptr, ImageTag(dossier->ImageIndex()) + " " + dossier->GetNom(), dossier);
    const TzrModeleList& modeles = dossier->zrModeleList();
    for (std::size_t j = 0; j < modeles.Count(); ++j) {
      TzrModele* modele = modeles.GetItem(j);
      if (!modele) continue;
      // Permissions filter the models only when IsProduitData() is true; a folder whose models are
      // all hidden still appears.
      if (IsProduitData() && !modele->IsPermis(utilisateur)) continue;
      const int image = modele->ImageIndex("tvDossier");
      TreeNode* noeud = FArbre.AddChild(noeudDossier, ImageTag(image) + " " + modele->NomArbre(), modele);
      noeud->ImageIndex = image;
      noeud->SetCheck(CheckState::None);
    }
  }
  // Sorted once at the end, when all the nodes are in place.
  FArbre.AlphaSort(true);
}

// Accepts only a model node placed under a folder node. A click on a folder, or on nothing,
// returns false and keeps the earlier selection; model and folder are set together, so they always
// match.
bool TfChoixModele::Choisir(TreeNode* aNoeud) {
  auto* modele = aNoeud ? dynamic_cast<TzrModele*>(aNoeud->Data) : nullptr;
  auto* dossier = modele && aNoeud->Parent() ? dynamic_cast<TzrDossierDiffuse*>(aNoeud->Parent()->Data) : nullptr;
  if (!modele || !dossier) return false;
  FModele = modele;
  FDossier = dossier;
  return true;
}

}  // namespace vantelo
