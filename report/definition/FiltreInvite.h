#pragma once
// The prompt dialog and the query chooser as UI-neutral controllers. Each keeps the state of its
// window, component by component, and the routines and handlers that change it; a windowed host
// draws the window from that state and calls the handlers, a headless run takes the controller's
// own answer (through UserInteraction::MontrerControleur).
//
// The prompt dialog asks the values of a report's new, active prompt filters before an
// interactive run. The values live in the filters: every display rereads them and
// EnregistrerValeur writes them back.
//
// Prompt files (".inv") are UTF-8 text, one line per entry, each line a comment text (comma text
// of Name=Value entries):
//   Format=Invite,Version=1,Nombre=<number of prompts>
//   Invite=<prompt label>,Champ=<field SQL name>,Valeurs=<comma text of the values>,Valeur2=<second value>
//   ...
//   Fin=<number of prompts>
// The closing line tells a whole file from a truncated one. Reading checks the whole file before
// any prompt changes: a file that is not UTF-8 text, a malformed or truncated one, or one naming a
// prompt the report does not have is refused with a message naming the file, and the prompts keep
// their values; values beyond a prompt's maximum are dropped, with a message.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/UserInteraction.h"

namespace vantelo {

class TzrChamp;
class TzrComponent;
class TzrFiltreReport;
class TzrModele;
class TzrReport;
class TzrRequete;

// A check list box: its entries, their ticks and the entries the user has selected. Finding an
// entry by its text costs a hash look-up, so placing many values stays linear.
class TCheckListEtat {
 public:
  const std::vector<std::string>& Items() const { return FItems; }
  std::size_t Count() const { return FItems.size(); }
  bool Coche(std::size_t aIndex) const { return FCoches.at(aIndex); }
  void SetCoche(std::size_t aIndex, bool aValeur) { FCoches.at(aIndex) = aValeur; }
  void Ajouter(std::string aTexte);
  // Room for aNombre more entries, so filling never rehashes.
  void Reserver(std::size_t aNombre);
  void Vider();
  // The first entry with exactly that text (case-sensitive), or -1.
  long IndexOf(std::string_view aTexte) const;
  // The ticked entries in list order.
  std::vector<std::string> Cochees() const;
  std::size_t CountCochee() const;
  void ToutCocher(bool aValeur);
  // Ascending order of the texts; ticks follow their entries.
  void Trier();
  // Entries the user selected (for the pop-up menu).
  std::vector<std::size_t> Selection;

 private:
  std::vector<std::string> FItems;
  std::vector<char> FCoches;
  std::unordered_map<std::string, std::size_t> FIndex;
};

// One entry of lbInvite: its text and its filter.
struct TInviteEntree {
  std::string Texte;
  TzrFiltreReport* Filtre = nullptr;
};

// The state of the prompt dialog's window.
struct TFiltreInviteEtat {
  bool Visible = false;
  bool Sablier = false;  // the hourglass cursor
  // The component holding the focus, by name ("lbInvite", "meValeur1", "edValeur2", ...).
  std::string Focus;

  std::vector<TInviteEntree> lbInvite;
  int lbInviteIndex = -1;  // the selected prompt, -1 for none
  TCheckListEtat clbValeur;
  TCheckListEtat clbValeur2;
  std::vector<std::string> meValeur1;  // one typed value per line
  bool meValeur1ScrollVertical = true;
  int meValeur1Hauteur = 42;
  std::string edValeur2;
  std::string edRecherche;
  bool edRechercheEnabled = true;
  bool pnlValeurs2Visible = false;
  bool pnlValeurPerso1Visible = true;
  int pnlValeurPerso1Hauteur = 65;
  bool pnlValeurPerso2Visible = false;
  bool bitEmptyEnabled = false;
  bool bitAllEnabled = false;
  bool pbRafraichirVisible = false;
  int pbRafraichirPosition = 0;
};

// Which check list a handler acts on.
enum TListeValeur { lvValeur1, lvValeur2 };

class TfFiltreInvite : public DialogController {
 public:
  TfFiltreInvite() = default;
  ~TfFiltreInvite() override;
  TfFiltreInvite(const TfFiltreInvite&) = delete;
  TfFiltreInvite& operator=(const TfFiltreInvite&) = delete;

  std::string NomDialogue() const override { return "TfFiltreInvite"; }
  // OK when every prompt holds valid values; else Cancel, the failing message having gone to the
  // message service (the journal when headless).
  TModalResult ReponseHeadless() override;

  const TFiltreInviteEtat& Etat() const { return FEtat; }
  // For a windowed host feeding the user's typing and clicks into the state.
  TFiltreInviteEtat& Etat() { return FEtat; }
  TzrReport* Report() const { return FReport; }
  // The selected prompt's filter, or nullptr.
  TzrFiltreReport* FiltreSelectionne() const;

  // ---- Routines ----
  void Initialiser(TzrReport* aReport);
  void AfficherInvite();
  // Shows the first failing rule's message, puts the focus on the memo (the second value's edit
  // for the second-value rule) and answers false.
  bool IsValeurValide(TzrFiltreReport* aFiltre);
  void EnregistrerValeur();
  void RafraichirValeur(const std::string& aRecherche);
  void ActualiserValeur();
  void IntercepterOnRafraichirValeurList(TzrComponent* Sender, int aPosition);
  int CountValeurCochee() const { return static_cast<int>(FEtat.clbValeur.CountCochee()); }

  // ---- Handlers ----
  // The user picks another prompt: the shown one is written back first.
  void SelectionnerInvite(int aIndex);
  // OK: mrOk when every prompt is valid, else mrNone with the failing prompt selected again.
  TModalResult OnOk();
  TModalResult OnAnnuler() { return mrCancel; }
  // "<all>": every value (the entries are unticked, the memo holds "<all>").
  void OnAll();
  // "<empty>": adds the empty value to the memo.
  void OnEmpty();
  // The prompt's default values back.
  void OnParDefaut();
  // The eraser: the typed values go.
  void OnGomme();
  void OnToutCocher(TListeValeur aListe);
  void OnToutDecocher(TListeValeur aListe);
  void OnTrier(TListeValeur aListe);
  // The pop-up menu: ticks or unticks the selected entries.
  void OnCocherSelection(TListeValeur aListe, bool aCoche);
  // Enter in the search edit: the values matching its text.
  void OnRechercheEntree();
  // bitEnregistrer and bitOuvrir: the file is asked through the file dialogs.
  void OnEnregistrer();
  void OnOuvrir();
  // The prompt file routines behind them. EcrireFichierInvite throws ExceptionDetail when the file
  // cannot be written; LireFichierInvite shows its message and answers false on a refused file.
  void EcrireFichierInvite(const std::filesystem::path& aFichier);
  bool LireFichierInvite(const std::filesystem::path& aFichier);

  // The address of the help page linked from a failing value query on a connection that goes
  // through a semantic layer: the current user's setting "LienAideUniverse" under the product's
  // parameter key; empty or absent (the default) shows no link.
  static std::string ClassLienAideUniverse();
  // Stores it; throws ExceptionDetail when the settings cannot be written.
  static void ClassSetLienAideUniverse(const std::string& aLien);

  // The open and save dialogs' filter and default extension.
  static FileDialogRequest ClassDemandeFichier();

 private:
  TCheckListEtat& Liste(TListeValeur aListe) { return aListe == lvValeur1 ? FEtat.clbValeur : FEtat.clbValeur2; }
  void AfficherErreurRequete(const std::string& aErreur, const TzrChamp* aChamp);
  void RetirerTaperDansListe();
  void RestaurerEvenement();

  TFiltreInviteEtat FEtat;
  TzrReport* FReport = nullptr;
  TzrChamp* FChampEvenement = nullptr;  // the field whose progress event is ours during a query
};

// The query chooser of a drill-through on a multi-query model.
struct TChoixRequeteEtat {
  struct Ligne {
    std::string Texte;
    TzrRequete* Requete = nullptr;
  };
  std::vector<Ligne> lvRequete;
  int Selection = -1;
};

class TfChoixRequete : public DialogController {
 public:
  std::string NomDialogue() const override { return "TfChoixRequete"; }
  // OK when a row is selected, else Cancel.
  TModalResult ReponseHeadless() override;

  const TChoixRequeteEtat& Etat() const { return FEtat; }
  TChoixRequeteEtat& Etat() { return FEtat; }

  void RemplirRequeteList(const TzrModele* aModele);
  TzrRequete* GetRequeteSelectionnee() const;
  void Selectionner(int aIndex);
  // OK closes with OK only when a row is selected.
  TModalResult OnOk() { return GetRequeteSelectionnee() ? mrOk : mrNone; }
  TModalResult OnAnnuler() { return mrCancel; }
  // A double click on a row chooses it.
  TModalResult OnDoubleClic(int aIndex);

 private:
  TChoixRequeteEtat FEtat;
};

}  // namespace vantelo
