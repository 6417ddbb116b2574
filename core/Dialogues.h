#pragma once
// Messages shown to the user: translated dialogs captioned with the version text, their variants
// (detail text, check box, renamed buttons, self-closing), the information box, exceptions, the
// input box, the countdown of self-closing dialogs and the please-wait notice. Everything goes
// through the user-interaction service, so nothing blocks when running headless.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "core/UserInteraction.h"

namespace vantelo {

// Texts of the database layer that dialogs replace by translated ones in a detail text.
inline constexpr std::string_view kErreurNomFichierInvalide = "Invalid file name";
inline constexpr std::string_view kErreurTransactionActive = "Transaction is already active";
inline constexpr std::string_view kErreurDataSetOuvert = "Cannot perform this operation on an open dataset";

// The dialog's own title for its type, in the active language, followed by " - " and the version.
std::string CaptionDialogue(TMsgDlgType DlgType);

// A message dialog; the Help button is kept only in the maker's own edition.
TModalResult MontrerMessage(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);

// As MontrerMessage, with a check box captioned aCaption; aIsChecked gives its initial state and
// receives its final one. The Help button stays whatever the edition.
TModalResult MontrerMessageAvecCase(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                                    const std::string& aCaption, bool& aIsChecked);

// As MontrerMessage, with the Yes, No and Cancel buttons (when requested) renamed.
TModalResult MontrerMessageBoutons(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                                   const std::string& aCaptionOui, const std::string& aCaptionNon,
                                   const std::string& aCaptionAnnuler);

// A dialog whose Details button unfolds aDetail; with aLien, a "See the FAQ" link to it.
TModalResult MontrerMessageDetail(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                                  const std::string& aDetail, const std::string& aLien = {});

// The link target of the last detail dialog.
std::string LienDetailCourant();

// An information dialog with OK only that closes itself after 30 seconds (answering mrCancel).
TModalResult MontrerInformationTemporisee(const std::string& aMsg);

// Shows Msg in the simple information box only when aIsForcer is set.
void MontrerInformation(const std::string& aMsg, bool aIsForcer);

// Shows an exception: an ExceptionDetail with its detail (if any), anything else as "an incident
// occurred" with the exception's text as detail.
void AfficherException(const std::exception& E);

// An input box; true and the new Value when confirmed.
bool SaisirTexte(const std::string& ACaption, const std::string& APrompt, std::string& Value);

// The countdown of a self-closing dialog: ticks once a second (the host's timer calls Tick); while
// seconds are left the button caption is SyntaxerTexte(message); then OnTimerFini is called on
// this tick and every later one.
class TzrTimer {
 public:
  TzrTimer(std::string aMessage, int aTempSeconde, std::function<void()> aOnTimerFini = {});
  void SetOnTimerFini(std::function<void()> aOnTimerFini) { FOnTimerFini = std::move(aOnTimerFini); }
  // aTexte + " (" + seconds left + ")".
  std::string SyntaxerTexte(const std::string& aTexte) const;
  void Tick();
  int CountSeconde() const { return FCountSeconde; }
  // The caption the button shows now.
  const std::string& CaptionBouton() const { return FCaption; }

 private:
  std::string FMessage;
  int FCountSeconde;
  std::string FCaption;
  std::function<void()> FOnTimerFini;
};

// Geometry of the detail dialog when its Details button is clicked: folded, the form grows by 200
// pixels and widens to at least 300 (remembering by how much in the button's Tag); unfolded, it
// returns to its size.
struct DetailDialogueGeometrie {
  int largeur = 0;
  int hauteur = 0;
  int hauteurDetail = 8;
  int tagBouton = 0;
  std::string captionBouton;  // ends with ">>" when folded
};
void BasculerDetail(DetailDialogueGeometrie& g);

// The process-wide please-wait notice.
class TfPatience {
 public:
  static void Afficher(const std::string& aTexte);
  static void Masquer();
  static bool IsVisible();
  // Changes the text only while the notice is shown.
  static void ClassAfficherTexte(const std::string& aTexte);
};

}  // namespace vantelo
