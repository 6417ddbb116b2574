/*
 * Turns messages, exceptions and text prompts into requests and hands them to the object returned
 * by GetUserInteraction, which gives back the user's answer. The dialog functions start from the
 * common request built by Requete and add what sets them apart, such as a check box, button
 * labels, a detail text or a closing delay. Two pieces of state are shared by the whole process:
 * the link of the latest detail dialog, kept under a mutex, and the flag telling whether the
 * waiting window is shown.
 */
#include "core/Dialogues.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {

namespace {

struct LienDetail {
  std::mutex mutex;
  std::string lien;
};
// The local static is built on the first call, and the language makes that construction
// thread-safe.
LienDetail& Lien() {
  static LienDetail lien;
  return lien;
}

// constinit guarantees constant initialisation, so the flag is usable even from the constructors
// of other static objects.
constinit std::atomic<bool> gPatienceVisible{false};

// Takes the executable's name without directory or extension. The error code overload keeps a
// failed link read from throwing, and the fixed name is used instead.
std::string NomProgramme() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("Vantelo") : exe.stem().string();
}

MessageRequest Requete(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
  MessageRequest r;
  r.type = DlgType;
  r.caption = CaptionDialogue(DlgType);
  r.message = aMsg;
  r.boutons = Buttons;
  r.helpCtx = HelpCtx;
  return r;
}

TModalResult Montrer(const MessageRequest& r) { return GetUserInteraction()->MontrerDialogue(r).resultat; }

void Remplacer(std::string& texte, char de, char par) {
  for (char& c : texte) {
    if (c == de) c = par;
  }
}

}  // namespace

std::string CaptionDialogue(TMsgDlgType DlgType) {
  std::string titre;
  switch (DlgType) {
    case mtWarning: titre = DialogTexte("Warning"); break;
    case mtError: titre = DialogTexte("Error"); break;
    case mtInformation: titre = DialogTexte("Information"); break;
    case mtConfirmation: titre = DialogTexte("Confirm"); break;
    case mtCustom: titre = NomProgramme(); break;
  }
  return titre + " - " + TexteVersion();
}

TModalResult MontrerMessage(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
  // Buttons is a bit set indexed by button, so the mask removes Help alone and leaves the others
  // as requested.
  if (GetEditeur() != eVantelo) Buttons &= ~(1u << mbHelp);
  return Montrer(Requete(aMsg, DlgType, Buttons, HelpCtx));
}

TModalResult MontrerMessageAvecCase(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                                    const std::string& aCaption, bool& aIsChecked) {
  MessageRequest r = Requete(aMsg, DlgType, Buttons, HelpCtx);
  r.caseTexte = aCaption;
  r.caseCochee = aIsChecked;
  MessageAnswer answer = GetUserInteraction()->MontrerDialogue(r);
  // The box's state is copied back whatever button closed the dialog, so callers should look at
  // the result before relying on it.
  aIsChecked = answer.caseCochee;
  return answer.resultat;
}

TModalResult MontrerMessageBoutons(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                                   const std::string& aCaptionOui, const std::string& aCaptionNon,
                                   const std::string& aCaptionAnnuler) {
  if (GetEditeur() != eVantelo) Buttons &= ~(1u << mbHelp);
  MessageRequest r = Requete(aMsg, DlgType, Buttons, HelpCtx);
  // Labels are set only for buttons that are present; the caption arguments of absent buttons are
  // ignored.
  if (Contient(Buttons, mbYes)) r.libellesBoutons[mbYes] = aCaptionOui;
  if (Contient(Buttons, mbNo)) r.libellesBoutons[mbNo] = aCaptionNon;
  if (Contient(Buttons, mbCancel)) r.libellesBoutons[mbCancel] = aCaptionAnnuler;
  return Montrer(r);
}

TModalResult MontrerMessageDetail(const std::string& aMsg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                                  const std::string& aDetail, const std::string& aLien) {
  std::string detail = aDetail;
  // Only a detail exactly equal to one of these known error texts is replaced by a translated
  // message; other details pass through unchanged.
  if (detail == kErreurNomFichierInvalide) {
    detail = Msg(strrs_FichierIntrouvable, "");
  } else if (detail == kErreurTransactionActive) {
    detail = Msg(strrs_TransactionDejaActive);
  } else if (detail == kErreurDataSetOuvert) {
    detail = Msg(strrs_SQLSourceDataSetOpen);
  }
  {
    // The inner block releases the mutex before the dialog opens. Held during the dialog, it would
    // block LienDetailCourant until the user answered.
    std::lock_guard lock(Lien().mutex);
    Lien().lien = aLien;
  }
  // Help serves here as the button that unfolds the details. The request goes straight to Montrer
  // because MontrerMessage would drop that button for other publishers.
  MessageRequest r = Requete(aMsg, DlgType, Buttons | (1u << mbHelp), 0);
  r.detail = detail;
  r.lien = aLien;
  r.libellesBoutons[mbHelp] = Msg(strrs_Details) + " >>";
  return Montrer(r);
}

// Returns a copy made under the lock; each new detail dialog overwrites the link, with an empty
// one too.
std::string LienDetailCourant() {
  std::lock_guard lock(Lien().mutex);
  return Lien().lien;
}

TModalResult MontrerInformationTemporisee(const std::string& aMsg) {
  MessageRequest r = Requete(aMsg, mtInformation, Boutons({mbOK}), 0);
  r.fermetureAutoSecondes = 30;
  // Nobody answers a headless run: the dialog is left alone until it closes by itself.
  r.reponseHeadless = mrCancel;
  return Montrer(r);
}

void MontrerInformation(const std::string& aMsg, bool aIsForcer) {
  if (aIsForcer) GetUserInteraction()->MontrerInformation(aMsg);
}

void AfficherException(const std::exception& E) {
  // An ExceptionDetail carries a message meant for display. For other exceptions the user sees a
  // general incident text, with what() as the detail.
  if (const auto* detail = dynamic_cast<const ExceptionDetail*>(&E)) {
    if (detail->Detail().empty()) {
      MontrerMessage(detail->Message(), mtInformation, Boutons({mbOK}), 0);
    } else {
      MontrerMessageDetail(detail->Message(), mtInformation, Boutons({mbOK}), detail->Detail());
    }
    return;
  }
  MontrerMessageDetail(Msg(strrs_IncidentSurvenu), mtInformation, Boutons({mbOK}), E.what());
}

bool SaisirTexte(const std::string& ACaption, const std::string& APrompt, std::string& Value) {
  InputRequest r{ACaption, APrompt, Value};
  std::optional<std::string> saisie = GetUserInteraction()->SaisirTexte(r);
  // On cancel Value keeps its initial text, which was also the proposed input.
  if (!saisie) return false;
  Value = std::move(*saisie);
  return true;
}

TzrTimer::TzrTimer(std::string aMessage, int aTempSeconde, std::function<void()> aOnTimerFini)
    : FMessage(std::move(aMessage)), FCountSeconde(aTempSeconde), FOnTimerFini(std::move(aOnTimerFini)) {
  // Must run once FCountSeconde is set, since SyntaxerTexte reads it.
  FCaption = SyntaxerTexte(FMessage);
}

std::string TzrTimer::SyntaxerTexte(const std::string& aTexte) const {
  return aTexte + " (" + std::to_string(FCountSeconde) + ")";
}

// Starting from 3, two ticks show "(2)" and "(1)", and the third calls the handler while the
// caption stays at "(1)".
void TzrTimer::Tick() {
  --FCountSeconde;
  if (FCountSeconde > 0) {
    FCaption = SyntaxerTexte(FMessage);
  } else if (FOnTimerFini) {
    FOnTimerFini();
  }
}

// The button caption holds the state: a trailing ">>" means folded. Swapping the arrows is
// therefore what makes the next call do the reverse.
void BasculerDetail(DetailDialogueGeometrie& g) {
  const bool plie = g.captionBouton.size() >= 2 && g.captionBouton.compare(g.captionBouton.size() - 2, 2, ">>") == 0;
  if (plie) {
    g.hauteur += 200;
    g.hauteurDetail += 200 - 20;
    Remplacer(g.captionBouton, '>', '<');
    if (g.largeur < 300) {
      // The tag remembers the width gained, so that folding can take it back: 250 becomes 300 with
      // a tag of 50, then 250 again.
      g.tagBouton = 300 - g.largeur;
      g.largeur = 300;
    } else {
      g.tagBouton = 0;
    }
  } else {
    g.hauteur -= 200;
    g.largeur -= g.tagBouton;
    g.hauteurDetail = 8;
    Remplacer(g.captionBouton, '<', '>');
  }
}

void TfPatience::Afficher(const std::string& aTexte) {
  gPatienceVisible.store(true);
  GetUserInteraction()->AfficherPatience(aTexte);
}

void TfPatience::Masquer() {
  // The exchange reads and clears the flag in one step, so of several concurrent callers just one
  // hides the window, and a call with none shown does nothing.
  if (gPatienceVisible.exchange(false)) GetUserInteraction()->MasquerPatience();
}

bool TfPatience::IsVisible() { return gPatienceVisible.load(); }

void TfPatience::ClassAfficherTexte(const std::string& aTexte) {
  // Without a visible waiting window the text is dropped, not kept for the next Afficher.
  if (gPatienceVisible.load()) GetUserInteraction()->ChangerTextePatience(aTexte);
}

}  // namespace vantelo
