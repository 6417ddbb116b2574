#pragma once
// The service through which the library shows messages and asks questions. The library never
// draws a window itself: the default service is headless (it logs the message and answers what
// headless use prescribes); a windowed host or a test installs its own.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantelo {

// Kinds of message dialog, in their stored order.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message dialog; a set is a bit mask of (1 << button).
enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons Boutons(std::initializer_list<TMsgDlgBtn> boutons) {
  TMsgDlgButtons set = 0;
  for (TMsgDlgBtn b : boutons) set |= 1u << b;
  return set;
}
constexpr bool Contient(TMsgDlgButtons set, TMsgDlgBtn b) { return (set & (1u << b)) != 0; }

// Results of a modal dialog.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;
inline constexpr TModalResult mrAll = 12;
inline constexpr TModalResult mrNoToAll = 13;
inline constexpr TModalResult mrYesToAll = 14;

// The result a button gives when pressed (mrNone for Help, which closes nothing).
TModalResult ResultatBouton(TMsgDlgBtn bouton);

// The button a dialog with these buttons answers when confirmed by default: OK, else Yes, else
// the first button of the set; mrCancel for an empty set.
TModalResult ResultatParDefaut(TMsgDlgButtons boutons);

// A message dialog to show.
struct MessageRequest {
  TMsgDlgType type = mtInformation;
  std::string caption;  // the whole caption, version text included
  std::string message;
  TMsgDlgButtons boutons = 0;
  int helpCtx = 0;
  std::optional<std::string> detail;                  // unfoldable technical text (the Details button)
  std::string lien;                                   // "See the FAQ" link target, or empty
  std::optional<std::string> caseTexte;               // caption of a check box, when one is shown
  bool caseCochee = false;                            // initial state of the check box
  std::map<TMsgDlgBtn, std::string> libellesBoutons;  // renamed buttons
  int fermetureAutoSecondes = 0;                      // closes by itself after this many seconds (answers mrCancel)
  // What a headless run answers; when unset, the dialog's default button.
  std::optional<TModalResult> reponseHeadless;
};

struct MessageAnswer {
  TModalResult resultat = mrNone;
  bool caseCochee = false;
};

// A text input box.
struct InputRequest {
  std::string caption;
  std::string invite;
  std::string valeur;
};

// A dialog of ours whose state and rules live in a UI-neutral controller. A windowed service draws
// it from the controller's state and feeds the user's actions back to the controller; a headless
// service never draws it and takes the controller's own answer.
class DialogController {
 public:
  virtual ~DialogController() = default;
  // The dialog's class name (e.g. "TfFiltreInvite"), by which a windowed service finds its form.
  virtual std::string NomDialogue() const = 0;
  // What the dialog answers when nobody can interact with it (headless use, or a request from a
  // thread that is not the windows' one). It may change the controller's state, as the OK or
  // Cancel handler would.
  virtual TModalResult ReponseHeadless() = 0;
};

// An open or save file dialog.
struct FileDialogRequest {
  std::string caption;
  std::string dossierInitial;  // the folder it opens in; empty: the home folder
  std::string nomInitial;      // the file name proposed
  // Filters as (description, patterns separated by ";", e.g. "*.conf;*.xml").
  std::vector<std::pair<std::string, std::string>> filtres;
  std::string extensionDefaut;  // added to a typed name without extension (save dialogs), no dot
  bool confirmerEcrasement = true;  // save dialogs: ask before replacing an existing file
};

class UserInteraction {
 public:
  virtual ~UserInteraction() = default;

  // Shows a modal message dialog and returns the button chosen.
  virtual MessageAnswer MontrerDialogue(const MessageRequest& request) = 0;

  // The simple information box (no caption of our own, OK only).
  virtual void MontrerInformation(const std::string& message) = 0;

  // An input box; the confirmed value, or nothing when cancelled.
  virtual std::optional<std::string> SaisirTexte(const InputRequest& request) = 0;

  // The please-wait notice: shown with a text, its text changed, hidden.
  virtual void AfficherPatience(const std::string& texte) = 0;
  virtual void ChangerTextePatience(const std::string& texte) = 0;
  virtual void MasquerPatience() = 0;

  // Whether the host shows windows (false when headless).
  virtual bool IsInteractif() const = 0;

  // Shows a controller's dialog modally and returns its result. The base answers as headless
  // use does: the controller's own answer, without drawing anything.
  virtual TModalResult MontrerControleur(DialogController& controleur) { return controleur.ReponseHeadless(); }

  // Open and save file dialogs: the chosen path, or nothing when cancelled. The base answers as
  // headless use does: cancelled.
  virtual std::optional<std::string> OuvrirFichier(const FileDialogRequest&) { return std::nullopt; }
  virtual std::optional<std::string> EnregistrerFichier(const FileDialogRequest&) { return std::nullopt; }

  // The waiting window of a threaded open: shown with the action text; its Cancel button calls
  // aAnnuler. Hidden again by MasquerAttente. The base shows nothing.
  virtual void AfficherAttente(const std::string& /*aAction*/, std::function<void()> /*aAnnuler*/) {}
  virtual void MasquerAttente() {}

  // Processes the pending window events of the caller's thread while it waits for something, so
  // windows stay painted. While the waiting window shows, input reaches only that window; without
  // it, user input waits for the end of the wait. The base does nothing.
  virtual void TraiterEvenements() {}

  // The busy cursor, shown from DebuterOccupation to the matching FinirOccupation (nested calls
  // count). The base shows nothing. Use CurseurOccupe rather than these two.
  virtual void DebuterOccupation() {}
  virtual void FinirOccupation() {}
};

// The busy cursor for the life of the object, restored however the scope is left.
class CurseurOccupe {
 public:
  CurseurOccupe();
  ~CurseurOccupe();
  CurseurOccupe(const CurseurOccupe&) = delete;
  CurseurOccupe& operator=(const CurseurOccupe&) = delete;

 private:
  std::shared_ptr<UserInteraction> FService;  // the service that set the cursor restores it
};

// The headless service: every message goes to the sink (the journal once one is installed,
// standard error otherwise); dialogs answer `reponseHeadless` or their default button; input
// boxes are cancelled; the please-wait notice is ignored.
class HeadlessUserInteraction : public UserInteraction {
 public:
  using Sink = std::function<void(const std::string& line)>;
  explicit HeadlessUserInteraction(Sink sink = {});

  MessageAnswer MontrerDialogue(const MessageRequest& request) override;
  void MontrerInformation(const std::string& message) override;
  std::optional<std::string> SaisirTexte(const InputRequest& request) override;
  TModalResult MontrerControleur(DialogController& controleur) override;
  std::optional<std::string> OuvrirFichier(const FileDialogRequest& request) override;
  std::optional<std::string> EnregistrerFichier(const FileDialogRequest& request) override;
  void AfficherPatience(const std::string&) override {}
  void ChangerTextePatience(const std::string&) override {}
  void MasquerPatience() override {}
  bool IsInteractif() const override { return false; }

 private:
  void Ecrire(const std::string& line);
  Sink FSink;
};

// The process-wide service. Never null: the headless service until a host installs another.
std::shared_ptr<UserInteraction> GetUserInteraction();
// Installs a service (nullptr restores the headless default); returns the previous one.
std::shared_ptr<UserInteraction> SetUserInteraction(std::shared_ptr<UserInteraction> service);

// Gives the calling thread its own service for the life of the object, whatever the process-wide
// one: a worker thread has no window to show a dialog in, so its messages go elsewhere.
class InteractionDuThread {
 public:
  explicit InteractionDuThread(std::unique_ptr<UserInteraction> service);
  ~InteractionDuThread();
  InteractionDuThread(const InteractionDuThread&) = delete;
  InteractionDuThread& operator=(const InteractionDuThread&) = delete;

 private:
  std::unique_ptr<UserInteraction> FService;
  UserInteraction* FPrecedent;
};

// Where the headless default writes (standard error until the journal installs itself).
void SetHeadlessSink(HeadlessUserInteraction::Sink sink);

// A line the headless default writes once, just before the first line it writes after this call
// (why the process runs without windows, for instance): a process that shows nothing writes
// nothing, and the line goes wherever the messages go at that moment.
void AnnoncerAvantPremierMessage(std::string line);

}  // namespace vantelo
