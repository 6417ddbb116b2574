// The prompt dialog's and the query chooser's routines and handlers over their window state.

#include "report/definition/FiltreInvite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>

#include "connectivity/Connexion.h"
#include "core/Constants.h"
#include "core/Dialogues.h"
#include "core/EcritureAtomique.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/TextEncoding.h"
#include "core/TextHelpers.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/CommentText.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/sql/Requete.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// The most values a value list shows before asking whether to show them all.
constexpr std::size_t kNombreValeurLimite = 1000;

// Strips spaces, tabs and line ends from both ends; a text made only of those gives an empty
// string, which is how IsValeurValide treats a blank second value as missing.
std::string Rogner(std::string_view aTexte) {
  const auto debut = aTexte.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  const auto fin = aTexte.find_last_not_of(" \t\r\n");
  return std::string(aTexte.substr(debut, fin - debut + 1));
}

// The entry text of a prompt: its label and values, "&lt;" shown as "<".
std::string TexteEntree(const TzrFiltreReport& aFiltre) {
  std::string texte = aFiltre.LibelleValeur();
  // Each hit shrinks four characters to one, and the step past it keeps the new "<" out of the
  // next search: "a&lt;b" matches at 1, becomes "a<b", and the search resumes at 2.
  for (std::size_t pos = 0; (pos = texte.find("&lt;", pos)) != std::string::npos; ++pos) texte.replace(pos, 4, "<");
  return texte;
}

bool Contient(const SortedTextList& aListe, std::string_view aTexte) { return aListe.IndexOf(aTexte) >= 0; }

// The connection that the field's table belongs to, else the report's.
const TzrConnexion* ConnexionDuChamp(const TzrChamp* aChamp, const TzrReport* aReport) {
  // A model field stands on a source column, and it is that column's table which leads to the
  // connection; without a source the field itself is used.
  const TzrChamp* colonne = aChamp;
  if (const auto* bi = dynamic_cast<const TzrChampBI*>(aChamp); bi && bi->zrChampSource()) colonne = bi->zrChampSource();
  if (colonne) {
    if (const TzrTable* table = colonne->GetTable())
      if (const auto* modele = dynamic_cast<const TzrModele*>(table->Owner())) return modele->Connexion();
  }
  // Reached when there is no field, when it has no table, or when the table's owner is not a
  // model.
  if (aReport && aReport->zrModele()) return aReport->zrModele()->Connexion();
  return nullptr;
}

// The value holding the help page's address, under the product's parameter key.
constexpr std::string_view kValeurLienAide = "LienAideUniverse";

// EcrireFichierInvite writes these and AnalyserFichierInvite insists on them: a header with
// another format or version is refused, so raising the version makes files already saved
// unreadable.
constexpr std::string_view kCleFormat = "Format";
constexpr std::string_view kFormatInvite = "Invite";
constexpr int kVersionInvite = 1;

// One entry of a prompt file, as read.
struct TEntreeInvite {
  // Invite and Champ together identify the prompt: LireFichierInvite needs both the label and the
  // SQL name to match.
  std::string Invite;
  std::string Champ;
  std::vector<std::string> Valeurs;
  std::string Valeur2;
};

// The entries of a prompt file's text; throws ExceptionDetail with the reason when the text is not
// a whole prompt file.
std::vector<TEntreeInvite> AnalyserFichierInvite(const std::string& aContenu) {
  // A text that SanitizeUtf8 would alter is refused rather than repaired, so no value is loaded in
  // a changed form.
  if (aContenu.find('\0') != std::string::npos || SanitizeUtf8(aContenu) != aContenu)
    throw ExceptionDetail("pas un texte UTF-8");
  std::vector<std::string> lignes;
  std::istringstream in(aContenu);
  for (std::string ligne; std::getline(in, ligne);) {
    // Files are opened in binary, so the carriage return of a Windows line end is still there and
    // would otherwise end up in the last value. Blank lines are dropped, and later line counts
    // ignore them.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!ligne.empty()) lignes.push_back(std::move(ligne));
  }
  if (lignes.empty()) throw ExceptionDetail("fichier vide");
  const CommentText entete(lignes.front());
  if (entete.Texte(kCleFormat) != kFormatInvite) throw ExceptionDetail("pas un fichier invite");
  if (entete.Entier("Version", 0) != kVersionInvite)
    throw ExceptionDetail("version " + entete.Texte("Version") + " inconnue");
  // The default of -1 makes a missing count fail the same test as a negative one.
  const int nombre = entete.Entier("Nombre", -1);
  if (nombre < 0) throw ExceptionDetail("nombre d'invites illisible");
  // A whole file has one header, the entries and one closing line: a count of 3 needs 5 lines and
  // a last line whose Fin is 3. Either test failing means the file was cut. The cast comes before
  // the addition so that a huge count cannot overflow an int.
  if (lignes.size() != static_cast<std::size_t>(nombre) + 2 || CommentText(lignes.back()).Entier("Fin", -1) != nombre)
    throw ExceptionDetail("fichier tronqué");
  std::vector<TEntreeInvite> entrees;
  for (std::size_t i = 1; i + 1 < lignes.size(); ++i) {
    const CommentText ligne(lignes[i]);
    TEntreeInvite entree;
    entree.Invite = ligne.Texte("Invite");
    entree.Champ = ligne.Texte("Champ");
    // One of the two may be empty, for instance a prompt without a field, but a line with neither
    // could not be matched to a prompt.
    if (entree.Invite.empty() && entree.Champ.empty())
      throw ExceptionDetail("ligne " + std::to_string(i + 1) + " mal formée");
    StringList valeurs;
    valeurs.SetCommaText(ligne.Texte("Valeurs"));
    entree.Valeurs = valeurs.Lignes();
    entree.Valeur2 = ligne.Texte("Valeur2");
    entrees.push_back(std::move(entree));
  }
  return entrees;
}

// Used both to write and to match entries, so a prompt without a field is saved with an empty name
// and found again by it.
std::string NomSQLChamp(const TzrFiltreReport& aFiltre) { return aFiltre.zrChamp() ? aFiltre.zrChamp()->GetNomSQL() : ""; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCheckListEtat

void TCheckListEtat::Ajouter(std::string aTexte) {
  // The index entry is made before the text is moved away, with the position the item is about to
  // take. try_emplace leaves an existing key alone, so with duplicates IndexOf gives the first
  // one.
  FIndex.try_emplace(aTexte, FItems.size());
  FItems.push_back(std::move(aTexte));
  FCoches.push_back(0);
}

// aNombre is the number of items to come, on top of those already held. The three containers grow
// together because each Ajouter feeds them all.
void TCheckListEtat::Reserver(std::size_t aNombre) {
  FItems.reserve(FItems.size() + aNombre);
  FCoches.reserve(FCoches.size() + aNombre);
  FIndex.reserve(FIndex.size() + aNombre);
}

// The selection goes too, as its positions would point at items that no longer exist.
void TCheckListEtat::Vider() {
  FItems.clear();
  FCoches.clear();
  FIndex.clear();
  Selection.clear();
}

// Looks the text up in the hash index instead of scanning the list; -1 means absent. The match is
// exact, case included.
long TCheckListEtat::IndexOf(std::string_view aTexte) const {
  const auto it = FIndex.find(std::string(aTexte));
  return it == FIndex.end() ? -1 : static_cast<long>(it->second);
}

// Gives the ticked texts in list order, so callers that take front() get the topmost ticked one.
std::vector<std::string> TCheckListEtat::Cochees() const {
  std::vector<std::string> cochees;
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FCoches[i]) cochees.push_back(FItems[i]);
  return cochees;
}

std::size_t TCheckListEtat::CountCochee() const {
  return static_cast<std::size_t>(std::count(FCoches.begin(), FCoches.end(), char{1}));
}

void TCheckListEtat::ToutCocher(bool aValeur) { std::fill(FCoches.begin(), FCoches.end(), aValeur ? 1 : 0); }

// Sorts positions rather than texts so that each tick can follow its item: "b" ticked and "a"
// unticked give the order 1, 0, then "a" unticked and "b" ticked. The comparison is by bytes,
// which puts capitals before small letters.
void TCheckListEtat::Trier() {
  std::vector<std::size_t> ordre(FItems.size());
  std::iota(ordre.begin(), ordre.end(), std::size_t{0});
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return FItems[a] < FItems[b]; });
  std::vector<std::string> items;
  std::vector<char> coches;
  items.reserve(ordre.size());
  coches.reserve(ordre.size());
  for (std::size_t i : ordre) {
    items.push_back(std::move(FItems[i]));
    coches.push_back(FCoches[i]);
  }
  // The index holds the old positions, so everything is emptied and rebuilt through Ajouter. This
  // also drops the selection.
  Vider();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Ajouter(std::move(items[i]));
    // Ajouter adds each item unticked; its saved tick is put back here.
    FCoches[i] = coches[i];
  }
}

// ---------------------------------------------------------------------------------------------
// TfFiltreInvite

TfFiltreInvite::~TfFiltreInvite() { RestaurerEvenement(); }

// Gives an empty string when the key or the value is missing, which AfficherErreurRequete passes
// on as having no link.
std::string TfFiltreInvite::ClassLienAideUniverse() {
  Registry registre(HKEY_CURRENT_USER);
  if (!registre.OpenKeyReadOnly(CleRegistreParametre()) || !registre.ValueExists(kValeurLienAide)) return {};
  try {
    return registre.ReadString(kValeurLienAide);
  } catch (const std::exception&) {
    // A value of another type is no address: no link.
    return {};
  }
}

// Unlike the reading side, a key that cannot be opened is an error here, since the caller would
// otherwise believe the link was stored.
void TfFiltreInvite::ClassSetLienAideUniverse(const std::string& aLien) {
  Registry registre(HKEY_CURRENT_USER);
  if (!registre.OpenKey(CleRegistreParametre(), true))
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, CleRegistreParametre()));
  registre.WriteString(kValeurLienAide, aLien);
}

FileDialogRequest TfFiltreInvite::ClassDemandeFichier() {
  FileDialogRequest demande;
  demande.filtres = {{"Fichier Invite (*.inv)", "*.inv"}};
  demande.extensionDefaut = "inv";
  return demande;
}

// The sign is tested before the cast, as -1 would become a huge position. Null means that no
// prompt is selected, and callers have to test for it.
TzrFiltreReport* TfFiltreInvite::FiltreSelectionne() const {
  if (FEtat.lbInviteIndex < 0 || static_cast<std::size_t>(FEtat.lbInviteIndex) >= FEtat.lbInvite.size()) return nullptr;
  return FEtat.lbInvite[static_cast<std::size_t>(FEtat.lbInviteIndex)].Filtre;
}

// The window state is emptied before the report is tested, so a null report leaves an empty dialog
// instead of the previous report's prompts.
void TfFiltreInvite::Initialiser(TzrReport* aReport) {
  FReport = aReport;
  FEtat.lbInvite.clear();
  FEtat.lbInviteIndex = -1;
  FEtat.clbValeur.Vider();
  FEtat.clbValeur2.Vider();
  FEtat.meValeur1.clear();
  FEtat.edValeur2.clear();
  FEtat.edRecherche.clear();
  if (!aReport) return;
  std::vector<TzrFiltreReport*> filtres;
  aReport->RemplirFiltreInviteList(true, filtres, true, true, false);
  aReport->RemplirFiltreInviteList(false, filtres, true, true, false);
  for (TzrFiltreReport* filtre : filtres) FEtat.lbInvite.push_back({TexteEntree(*filtre), filtre});
  // The selection has to be set before AfficherInvite, which loads the prompt found at that index.
  if (!FEtat.lbInvite.empty()) FEtat.lbInviteIndex = 0;
  AfficherInvite();
}

// Carries the selected filter into the window, then ends by saving the window back into the
// filter. Unsaved input is lost here, so callers must run EnregistrerValeur first when they want
// to keep it.
void TfFiltreInvite::AfficherInvite() {
  // In a visible window the selection jumps to the first other prompt that fails validation, and
  // IsValeurValide shows its message on the way. The selected prompt itself is not tested. With
  // prompt 0 selected and only prompt 2 lacking a value, prompt 2 is displayed.
  if (FEtat.Visible && FEtat.lbInviteIndex >= 0) {
    for (std::size_t i = 0; i < FEtat.lbInvite.size(); ++i) {
      if (static_cast<int>(i) == FEtat.lbInviteIndex) continue;
      if (!IsValeurValide(FEtat.lbInvite[i].Filtre)) {
        FEtat.lbInviteIndex = static_cast<int>(i);
        break;
      }
    }
  }
  FEtat.clbValeur.Vider();
  FEtat.clbValeur2.Vider();
  FEtat.edRecherche.clear();
  TzrFiltreReport* filtre = FiltreSelectionne();
  if (!filtre) return;

  FEtat.bitAllEnabled = filtre->IsAll;
  FEtat.edRecherche = filtre->TexteRecherche;
  const TFiltreOperateurType operateur = filtre->Operateur();
  const bool isEntre = IsOperateurComprisEntre(operateur);
  FEtat.pnlValeurs2Visible = isEntre;
  FEtat.pnlValeurPerso2Visible = isEntre;
  // An interval operator shows a second value panel, and the first panel and its memo each give up
  // 21 in height, from 65 to 44 and from 42 to 21. The memo then has no scroll bar.
  FEtat.pnlValeurPerso1Hauteur = isEntre ? 44 : 65;
  FEtat.meValeur1Hauteur = isEntre ? 21 : 42;
  FEtat.meValeur1ScrollVertical = !isEntre;
  // Mirrors IsValeurValide, which accepts the empty marker with these two operators only.
  FEtat.bitEmptyEnabled = operateur == opEgal || operateur == opDifferentDe;

  // The filter's values are reread below: what the lists and memo held is dropped.
  FEtat.meValeur1.clear();
  FEtat.edValeur2.clear();
  if (FReport && FReport->IsMajValeurAuto) {
    // The query must not fold the (now stale) dialog values into the new lists.
    ActualiserValeur();
    FEtat.meValeur1.clear();
    FEtat.edValeur2.clear();
  } else if (TzrChamp* champ = filtre->zrChamp(); champ && champ->ValeurList()) {
    FEtat.clbValeur.Reserver(champ->ValeurList()->Count());
    FEtat.clbValeur2.Reserver(champ->ValeurList()->Count());
    for (const std::string& valeur : champ->ValeurList()->Lignes()) {
      FEtat.clbValeur.Ajouter(valeur);
      FEtat.clbValeur2.Ajouter(valeur);
    }
  }

  // This is a reference into the filter itself, so it must be fully read before the closing
  // EnregistrerValeur clears that list.
  const std::vector<std::string>& valeurs = filtre->Valeur1().Lignes();
  std::vector<std::string> memo;
  for (auto it = valeurs.rbegin(); it != valeurs.rend(); ++it) {
    const long index = FEtat.clbValeur.IndexOf(*it);
    if (index >= 0) {
      // Once the maximum is reached, a listed value is neither ticked nor sent to the memo, so the
      // closing save removes it from the filter. As the walk runs backwards, the values at the
      // front of the list are the ones left out.
      if (filtre->IsDefinirNombreMaxValeur && CountValeurCochee() >= filtre->NombreMaxValeur) continue;
      FEtat.clbValeur.SetCoche(static_cast<std::size_t>(index), true);
    } else {
      memo.push_back(*it);
    }
  }
  // The values were collected from last to first; reading them in reverse restores the filter's
  // order.
  FEtat.meValeur1.assign(memo.rbegin(), memo.rend());
  if (const long index = FEtat.clbValeur2.IndexOf(filtre->Valeur2()); index >= 0 && !filtre->Valeur2().empty())
    FEtat.clbValeur2.SetCoche(static_cast<std::size_t>(index), true);
  else
    FEtat.edValeur2 = filtre->Valeur2();

  // A filter without a field counts as text, which leaves the search box enabled; date fields
  // disable it.
  const TChampType type = filtre->zrChamp() ? filtre->zrChamp()->TypeChamp() : ftzrTexte;
  FEtat.edRechercheEnabled = type != ftzrDateTime && type != ftzrDate;
  EnregistrerValeur();
}

// Tells whether a prompt can be used and, when it cannot, shows the reason and names the control
// to focus, so a call is not a silent test. A null filter fails without a message.
bool TfFiltreInvite::IsValeurValide(TzrFiltreReport* aFiltre) {
  if (!aFiltre) return false;
  const TFiltreOperateurType operateur = aFiltre->Operateur();
  const SortedTextList& valeurs = aFiltre->Valeur1();
  TMessageKey message{};
  std::string focus = "meValeur1";
  // The first failing test decides the message. Several values are accepted for equal and
  // different only, so two values with opContient give the single choice message even if one of
  // them is the all marker.
  if (valeurs.Empty()) {
    message = strrs_DevezSpecifUneValeur;
  } else if (operateur != opEgal && operateur != opDifferentDe && valeurs.Count() > 1) {
    message = strrs_ChoixUnique;
  } else if (IsOperateurComprisEntre(operateur) && Rogner(aFiltre->Valeur2()).empty()) {
    message = strrs_DevezSpecif2eValeur;
    focus = "edValeur2";
  } else if (operateur != opEgal && operateur != opContient && Contient(valeurs, kValueAll)) {
    message = strrs_ValeurAllQuePourEgalContient;
  } else if (operateur != opEgal && operateur != opDifferentDe && Contient(valeurs, kValueEmpty)) {
    message = strrs_ValeurVideQuePourEgalDifferent;
  } else {
    return true;
  }
  MontrerMessage(Msg(message), mtInformation, Boutons({mbOK}));
  FEtat.Focus = focus;
  return false;
}

// Carries the window into the selected filter, the reverse of AfficherInvite. Handlers call it
// after changing the window, and anything that reads the filters relies on it having run.
void TfFiltreInvite::EnregistrerValeur() {
  TzrFiltreReport* filtre = FiltreSelectionne();
  if (!filtre) return;
  filtre->Valeur1().Clear();
  const std::vector<std::string> cochees = FEtat.clbValeur.Cochees();
  // The all marker survives only when the filter allows it and nothing is ticked; in the other
  // cases it is taken out of the memo, so the window changes as well as the filter.
  if ((!cochees.empty() && filtre->IsAll) || !filtre->IsAll) {
    const auto all = std::find(FEtat.meValeur1.begin(), FEtat.meValeur1.end(), kValueAll);
    if (all != FEtat.meValeur1.end()) FEtat.meValeur1.erase(all);
  }
  auto ajouter = [&](const std::string& aValeur) {
    // Ticked values are added first, so typed lines are the ones refused at the limit: with a
    // maximum of 3, two ticked and two typed distinct values keep only the first typed one. A
    // negative maximum is raised to 0, as the cast would turn it into a huge limit.
    if (filtre->IsDefinirNombreMaxValeur && filtre->Valeur1().Count() >= static_cast<std::size_t>(std::max(0, filtre->NombreMaxValeur)))
      return;
    filtre->Valeur1().Add(aValeur);
  };
  for (const std::string& valeur : cochees) ajouter(valeur);
  for (const std::string& ligne : FEtat.meValeur1)
    if (!ligne.empty()) ajouter(ligne);

  if (IsOperateurComprisEntre(filtre->Operateur())) {
    const std::vector<std::string> cochees2 = FEtat.clbValeur2.Cochees();
    // A ticked value wins over the typed one, and only the topmost tick counts.
    filtre->SetValeur2(cochees2.empty() ? FEtat.edValeur2 : cochees2.front());
  } else {
    // Other operators have no second value, so a bound left from an interval is wiped.
    filtre->SetValeur2("");
  }
  filtre->TexteRecherche = FEtat.edRecherche;
  FEtat.lbInvite[static_cast<std::size_t>(FEtat.lbInviteIndex)].Texte = TexteEntree(*filtre);
}

// Progress callback that RafraichirValeur installs on the field for the time of a query.
void TfFiltreInvite::IntercepterOnRafraichirValeurList(TzrComponent*, int aPosition) {
  FEtat.pbRafraichirPosition = aPosition;
}

// May be called repeatedly: the scope guard in RafraichirValeur and the destructor both do so, and
// the null field makes later calls do nothing. The handler captures this dialog, so it must not
// outlive it.
void TfFiltreInvite::RestaurerEvenement() {
  if (!FChampEvenement) return;
  FChampEvenement->OnRafraichirValeurList = nullptr;
  // A model field hands the event on to its column: neither keeps a handler on a closed dialog.
  if (auto* bi = dynamic_cast<TzrChampBI*>(FChampEvenement); bi && bi->zrChampSource())
    bi->zrChampSource()->OnRafraichirValeurList = nullptr;
  FChampEvenement = nullptr;
}

void TfFiltreInvite::AfficherErreurRequete(const std::string& aErreur, const TzrChamp* aChamp) {
  const TzrConnexion* connexion = ConnexionDuChamp(aChamp, FReport);
  // Only a universe connection gets the help link; with any other, or none, the link stays empty.
  const std::string lien = connexion && connexion->IsUniverse ? ClassLienAideUniverse() : std::string();
  MontrerMessageDetail(Msg(strrs_ImpOuvrirRequete), mtError, Boutons({mbOK}), aErreur, lien);
}

// Reruns the field's query and refills both lists while keeping the user's choices: ticks are
// moved to the typed values, the lists are replaced, then typed values found in the new lists are
// ticked again.
void TfFiltreInvite::RafraichirValeur(const std::string& aRecherche) {
  TzrFiltreReport* filtre = FiltreSelectionne();
  if (!filtre) {
    MontrerMessage(Msg(strrs_DevezSpecifInvite), mtInformation, Boutons({mbOK}));
    FEtat.Focus = "lbInvite";
    return;
  }
  TzrChamp* champ = filtre->zrChamp();
  const CurseurOccupe sablier;
  FEtat.Sablier = true;
  FEtat.pbRafraichirVisible = true;
  // Whatever way this ends, the report forgets the prompt's context and the window its progress.
  struct Fin {
    TfFiltreInvite& Dialogue;
    // Runs on the early returns and on exceptions too, so a failed query leaves neither the report
    // context nor the progress bar behind.
    ~Fin() {
      if (TzrReport* report = Dialogue.FReport) {
        report->IsTenirComptePrecedent = false;
        report->zrFiltreParentEC = nullptr;
        report->IndexDsParent = -1;
      }
      Dialogue.RestaurerEvenement();
      Dialogue.FEtat.pbRafraichirVisible = false;
      Dialogue.FEtat.Sablier = false;
    }
  } fin{*this};

  TzrFiltreGroupe* parent = filtre->zrGroupeParent();
  if (FReport) {
    // Earlier conditions count only when the filter asks for it and sits in a group not joined by
    // OR.
    FReport->IsTenirComptePrecedent = parent && parent->OperateurLogique() != opOu && filtre->IsTenirComptePrecedent;
    FReport->zrFiltreParentEC = parent;
    // Position of the filter in its group, or -1 without one, which is also the value the guard
    // puts back.
    FReport->IndexDsParent = parent && parent->zrFiltreList() ? parent->zrFiltreList()->IndexOf(filtre) : -1;
  }

  // The ticks must be saved before the lists are emptied. With "Paris" and "Lyon" ticked and a new
  // list holding only "Lyon", "Lyon" is ticked again at the end and "Paris" stays as a typed line.
  for (std::string& valeur : FEtat.clbValeur.Cochees()) FEtat.meValeur1.push_back(std::move(valeur));
  if (const std::vector<std::string> cochees2 = FEtat.clbValeur2.Cochees(); !cochees2.empty())
    FEtat.edValeur2 = cochees2.front();
  FEtat.clbValeur.Vider();
  FEtat.clbValeur2.Vider();
  if (!champ) return;

  champ->OnRafraichirValeurList = [this](TzrComponent* Sender, int aPosition) {
    IntercepterOnRafraichirValeurList(Sender, aPosition);
  };
  // Remembered before the query starts, so that RestaurerEvenement can detach the handler even if
  // the query throws.
  FChampEvenement = champ;
  std::string erreur;
  // On failure the lists stay empty, but the former ticks are still present among the typed
  // values.
  if (!champ->RafraichirValeurList(FReport, aRecherche, true, erreur)) {
    AfficherErreurRequete(erreur, champ);
    return;
  }

  // Values are copied out: a second query replaces the field's list.
  // Progress every 100th value, over aNombre values.
  auto ajouter = [&](const std::vector<std::string>& aValeurs, std::size_t aDebut, std::size_t aFin,
                     std::size_t aNombre) {
    FEtat.clbValeur.Reserver(aFin - aDebut);
    FEtat.clbValeur2.Reserver(aFin - aDebut);
    for (std::size_t i = aDebut; i < aFin; ++i) {
      FEtat.clbValeur.Ajouter(aValeurs[i]);
      FEtat.clbValeur2.Ajouter(aValeurs[i]);
      // The position is a percentage: value 500 of 1000 gives 50. Updating at each value would be
      // needless work.
      if (i % 100 == 0 && aNombre > 0)
        FEtat.pbRafraichirPosition = static_cast<int>(std::lround(static_cast<double>(i) * 100.0 / aNombre));
    }
  };
  const std::vector<std::string> valeurs = champ->ValeurList() ? champ->ValeurList()->Lignes() : std::vector<std::string>{};
  // Caps the first batch at 1000 even if the field returned more.
  const std::size_t premieres = std::min(valeurs.size(), kNombreValeurLimite);
  ajouter(valeurs, 0, premieres, premieres);
  // Exactly 1000 values also counts, since a list that fills the limit may have been cut there.
  if (valeurs.size() >= kNombreValeurLimite) {
    FEtat.Visible = true;
    if (champ->IsAvertissement1000Valeur) {
      FEtat.pbRafraichirPosition = 100;
      // The flag belongs to the field and is cleared before the question is asked, so later
      // refreshes do not ask again while it stays false.
      champ->IsAvertissement1000Valeur = false;
      const std::string question = Msg(strrs_Seul1000ValeurAffiche) + "\n\r" + Msg(strrs_VVAfficherToutesValeurs);
      if (MontrerMessage(question, mtConfirmation, Boutons({mbYes, mbNo})) == mrYes) {
        if (champ->RafraichirValeurList(FReport, "", false, erreur)) {
          const std::vector<std::string> toutes =
              champ->ValeurList() ? champ->ValeurList()->Lignes() : std::vector<std::string>{};
          // The test also protects the subtraction in ajouter, which would wrap if the end came
          // before the start. With 1500 values the copy starts at position 1000 and the bar
          // restarts at 67.
          if (toutes.size() > kNombreValeurLimite)
            ajouter(toutes, kNombreValeurLimite, toutes.size(), toutes.size());
        } else {
          // The first batch remains listed when this second query fails.
          AfficherErreurRequete(erreur, champ);
        }
      }
    }
  }

  // Walking backwards makes erasing during the loop workable: erase returns the position after the
  // removed line, and the next decrement lands on the line before it. Lines not found stay typed.
  for (auto it = FEtat.meValeur1.end(); it != FEtat.meValeur1.begin();) {
    --it;
    if (const long index = FEtat.clbValeur.IndexOf(*it); index >= 0) {
      FEtat.clbValeur.SetCoche(static_cast<std::size_t>(index), true);
      it = FEtat.meValeur1.erase(it);
    }
  }
  // Once ticked, the value leaves the edit box, since EnregistrerValeur prefers the tick anyway.
  if (const long index = FEtat.clbValeur2.IndexOf(FEtat.edValeur2); index >= 0 && !FEtat.edValeur2.empty()) {
    FEtat.clbValeur2.SetCoche(static_cast<std::size_t>(index), true);
    FEtat.edValeur2.clear();
  }
}

void TfFiltreInvite::ActualiserValeur() {
  FEtat.edRecherche.clear();
  RafraichirValeur("");
}

// ---- Handlers ----

void TfFiltreInvite::SelectionnerInvite(int aIndex) {
  if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= FEtat.lbInvite.size()) return;
  // Must come before the index changes, because it saves into the prompt that the index
  // designates.
  EnregistrerValeur();
  FEtat.lbInviteIndex = aIndex;
  AfficherInvite();
}

// Saves the window, then validates the prompts in list order and stops at the first failure, so
// the user sees one message at a time.
TModalResult TfFiltreInvite::OnOk() {
  EnregistrerValeur();
  for (std::size_t i = 0; i < FEtat.lbInvite.size(); ++i) {
    if (!IsValeurValide(FEtat.lbInvite[i].Filtre)) {
      if (FEtat.lbInviteIndex != static_cast<int>(i)) {
        // Focus keeps the control that IsValeurValide has just named, and visible is restored
        // because a refresh of a long list can set the state to visible.
        const std::string focus = FEtat.Focus;
        const bool visible = FEtat.Visible;
        // Only the failing prompt is shown again: its message has been given once.
        FEtat.Visible = false;
        FEtat.lbInviteIndex = static_cast<int>(i);
        AfficherInvite();
        FEtat.Visible = visible;
        FEtat.Focus = focus;
      }
      // mrNone leaves the dialog open for the prompt to be corrected.
      return mrNone;
    }
  }
  return mrOk;
}

// With nobody there to correct a prompt, staying open makes no sense, so a failed validation
// becomes a cancel.
TModalResult TfFiltreInvite::ReponseHeadless() { return OnOk() == mrOk ? mrOk : mrCancel; }

void TfFiltreInvite::OnAll() {
  // The ticks have to go first, because EnregistrerValeur removes the all marker as soon as one
  // value is ticked.
  FEtat.clbValeur.ToutCocher(false);
  FEtat.meValeur1 = {std::string(kValueAll)};
  EnregistrerValeur();
}

void TfFiltreInvite::OnEmpty() {
  // The marker joins the values already present and is added only once.
  if (std::find(FEtat.meValeur1.begin(), FEtat.meValeur1.end(), kValueEmpty) == FEtat.meValeur1.end())
    FEtat.meValeur1.emplace_back(kValueEmpty);
  EnregistrerValeur();
}

void TfFiltreInvite::OnParDefaut() {
  TzrFiltreReport* filtre = FiltreSelectionne();
  if (!filtre) return;
  FEtat.clbValeur.ToutCocher(false);
  FEtat.clbValeur2.ToutCocher(false);
  FEtat.meValeur1.clear();
  FEtat.edValeur2.clear();
  // An empty default leaves the prompt without a value, and the save below then empties the filter
  // as well. A default that is in the list is ticked; otherwise it is typed into the memo.
  if (!filtre->Valeur1ParDefaut.empty()) {
    if (const long index = FEtat.clbValeur.IndexOf(filtre->Valeur1ParDefaut); index >= 0)
      FEtat.clbValeur.SetCoche(static_cast<std::size_t>(index), true);
    else
      FEtat.meValeur1.push_back(filtre->Valeur1ParDefaut);
  }
  if (IsOperateurComprisEntre(filtre->Operateur()) && !filtre->Valeur2ParDefaut.empty()) {
    if (const long index = FEtat.clbValeur2.IndexOf(filtre->Valeur2ParDefaut); index >= 0)
      FEtat.clbValeur2.SetCoche(static_cast<std::size_t>(index), true);
    else
      FEtat.edValeur2 = filtre->Valeur2ParDefaut;
  }
  EnregistrerValeur();
}

// Erases typed values only; the ticked ones remain and are saved again.
void TfFiltreInvite::OnGomme() {
  FEtat.meValeur1.clear();
  FEtat.edValeur2.clear();
  EnregistrerValeur();
}

void TfFiltreInvite::OnToutCocher(TListeValeur aListe) {
  Liste(aListe).ToutCocher(true);
  EnregistrerValeur();
}

void TfFiltreInvite::OnToutDecocher(TListeValeur aListe) {
  Liste(aListe).ToutCocher(false);
  EnregistrerValeur();
}

// Does not write the filter; the next EnregistrerValeur reads the ticks in the new order.
void TfFiltreInvite::OnTrier(TListeValeur aListe) { Liste(aListe).Trier(); }

void TfFiltreInvite::OnCocherSelection(TListeValeur aListe, bool aCoche) {
  TCheckListEtat& liste = Liste(aListe);
  // Positions beyond the end of the list are ignored.
  for (std::size_t index : liste.Selection)
    if (index < liste.Count()) liste.SetCoche(index, aCoche);
  EnregistrerValeur();
}

void TfFiltreInvite::OnRechercheEntree() { RafraichirValeur(FEtat.edRecherche); }

// ---- Prompt files ----

void TfFiltreInvite::EcrireFichierInvite(const std::filesystem::path& aFichier) {
  // The file is written from the filters, so pending input must reach them first.
  EnregistrerValeur();
  const std::string nombre = std::to_string(FEtat.lbInvite.size());
  CommentText entete;
  entete.Ecrire(kCleFormat, kFormatInvite);
  entete.EcrireEntier("Version", kVersionInvite);
  entete.Ecrire("Nombre", nombre);
  std::string contenu = entete.CommaText() + "\n";
  for (const TInviteEntree& entree : FEtat.lbInvite) {
    CommentText ligne;
    ligne.Ecrire("Invite", entree.Filtre->GetLibelle());
    ligne.Ecrire("Champ", NomSQLChamp(*entree.Filtre));
    // The values are joined into one text inside a field of the line, giving two levels of comma
    // text. AnalyserFichierInvite undoes them in the same two steps.
    ligne.Ecrire("Valeurs", entree.Filtre->Valeur1().CommaText());
    ligne.Ecrire("Valeur2", entree.Filtre->Valeur2());
    contenu += ligne.CommaText() + "\n";
  }
  CommentText fin;
  // Repeats the header's count as an end mark; two prompts give four lines, the last with Fin at
  // 2.
  fin.Ecrire("Fin", nombre);
  contenu += fin.CommaText() + "\n";
  EcrireFichierAtomique(aFichier, contenu);
}

// Loads a prompt file into the filters and the window. It returns false, after a message, when the
// file cannot be read or names an unknown prompt, and in both cases the prompts are untouched.
bool TfFiltreInvite::LireFichierInvite(const std::filesystem::path& aFichier) {
  std::vector<TEntreeInvite> entrees;
  try {
    std::ifstream in(aFichier, std::ios::binary);
    if (!in) throw ExceptionDetail("ouverture impossible");
    const std::string contenu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ExceptionDetail("lecture impossible");
    entrees = AnalyserFichierInvite(contenu);
  } catch (const ExceptionDetail& e) {
    MontrerMessageDetail(Msg(strrs_FichierInviteIllisible, aFichier.string()), mtError, Boutons({mbOK}), e.what());
    return false;
  }
  // Every entry is matched before any prompt changes.
  std::vector<std::pair<TzrFiltreReport*, const TEntreeInvite*>> affectations;
  for (const TEntreeInvite& entree : entrees) {
    TzrFiltreReport* trouve = nullptr;
    for (const TInviteEntree& invite : FEtat.lbInvite)
      if (invite.Filtre->GetLibelle() == entree.Invite && NomSQLChamp(*invite.Filtre) == entree.Champ) {
        trouve = invite.Filtre;
        break;
      }
    if (!trouve) {
      MontrerMessage(Msg(strrs_FichierInviteInviteInconnue, aFichier.string(), entree.Invite), mtError,
                     Boutons({mbOK}));
      return false;
    }
    // The pointer refers into entrees, which must therefore not grow or shrink until the values
    // have been assigned.
    affectations.emplace_back(trouve, &entree);
  }
  // Prompts that the file does not mention keep what the window held; those it does mention are
  // overwritten just after.
  EnregistrerValeur();
  for (auto& [filtre, entree] : affectations) {
    filtre->Valeur1().Clear();
    std::size_t limite = entree->Valeurs.size();
    // With a maximum of 2 and five values in the file, the first two are loaded and a message
    // tells the user about the limit.
    if (filtre->IsDefinirNombreMaxValeur)
      limite = std::min(limite, static_cast<std::size_t>(std::max(0, filtre->NombreMaxValeur)));
    if (limite < entree->Valeurs.size())
      MontrerMessage(Msg(strrs_FichierInviteValeursLimitees, entree->Invite, std::to_string(limite)), mtInformation,
                     Boutons({mbOK}));
    for (std::size_t i = 0; i < limite; ++i) filtre->Valeur1().Add(entree->Valeurs[i]);
    filtre->SetValeur2(IsOperateurComprisEntre(filtre->Operateur()) ? entree->Valeur2 : std::string());
  }
  for (TInviteEntree& invite : FEtat.lbInvite) invite.Texte = TexteEntree(*invite.Filtre);
  // Reloads the window from the filters. Saving the window before this would put its old content
  // over the values just read.
  AfficherInvite();
  return true;
}

void TfFiltreInvite::OnEnregistrer() {
  const std::optional<std::string> fichier = GetUserInteraction()->EnregistrerFichier(ClassDemandeFichier());
  // No file name means the user cancelled.
  if (!fichier) return;
  try {
    EcrireFichierInvite(*fichier);
  } catch (const std::exception& e) {
    AfficherException(e);
  }
}

void TfFiltreInvite::OnOuvrir() {
  const std::optional<std::string> fichier = GetUserInteraction()->OuvrirFichier(ClassDemandeFichier());
  if (fichier) LireFichierInvite(*fichier);
}

// ---------------------------------------------------------------------------------------------
// TfChoixRequete

void TfChoixRequete::RemplirRequeteList(const TzrModele* aModele) {
  // Rebuilds the list with no selection; a null model or one without a query list leaves it empty.
  // The entries hold plain pointers to the model's queries, so they must not be used after those
  // are destroyed.
  FEtat.lvRequete.clear();
  FEtat.Selection = -1;
  if (!aModele || !aModele->zrRequeteList()) return;
  const TzrRequeteList& requetes = *aModele->zrRequeteList();
  for (std::size_t i = 0; i < requetes.Count(); ++i) {
    TzrRequete* requete = requetes.GetItem(i);
    FEtat.lvRequete.push_back({requete->Texte(), requete});
  }
}

TzrRequete* TfChoixRequete::GetRequeteSelectionnee() const {
  if (FEtat.Selection < 0 || static_cast<std::size_t>(FEtat.Selection) >= FEtat.lvRequete.size()) return nullptr;
  return FEtat.lvRequete[static_cast<std::size_t>(FEtat.Selection)].Requete;
}

void TfChoixRequete::Selectionner(int aIndex) {
  // A position outside the list clears the selection instead of keeping the previous one.
  FEtat.Selection = aIndex >= 0 && static_cast<std::size_t>(aIndex) < FEtat.lvRequete.size() ? aIndex : -1;
}

TModalResult TfChoixRequete::OnDoubleClic(int aIndex) {
  Selectionner(aIndex);
  return OnOk();
}

// Without a user the answer depends only on whether a query has been selected beforehand.
TModalResult TfChoixRequete::ReponseHeadless() { return GetRequeteSelectionnee() ? mrOk : mrCancel; }

}  // namespace vantelo
