/*
 * Serves the engine's requests for messages, text, files, dialogs and progress with Qt windows.
 * Requests that return an answer run a modal window on the stack and block until it closes. The
 * please-wait and waiting windows are instead made on first show, then hidden and reused until
 * LibererFenetres deletes them. Request methods check the calling thread before touching a widget;
 * off the widgets' thread, those owing an answer delegate to FHeadless and the progress ones do
 * nothing. FOccupation counts the busy cursors this object has pushed, so that it pops no others.
 */
#include "core/windows/ServiceQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QThread>

#include "core/Messages.h"
#include "core/windows/FenetreMessage.h"
#include "core/windows/RegistreFormulaires.h"

namespace vantelo::fenetres {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Looked up at each request: an open modal window comes first, so a nested dialog is owned by the
// window that currently blocks input. Null when no window is active, which leaves the dialog
// without a parent.
QWidget* Parent() { return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow(); }

}  // namespace

QtUserInteraction::QtUserInteraction() = default;

QtUserInteraction::~QtUserInteraction() { LibererFenetres(); }

// Can run more than once, for instance before the application goes and again from the destructor:
// the QPointers become null when their windows are deleted, and the count ends at zero.
void QtUserInteraction::LibererFenetres() {
  if (!QCoreApplication::instance()) return;
  delete FPatience.data();
  delete FAttente.data();
  // Qt stacks override cursors, so each push needs its own restore: with FOccupation at 2, two are
  // popped.
  while (FOccupation > 0) {
    QApplication::restoreOverrideCursor();
    --FOccupation;
  }
}

// Also false when there is no application object. aRequete only names the request in the journal
// line.
bool QtUserInteraction::SurFilFenetres(const char* aRequete) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application && QThread::currentThread() == application->thread()) return true;
  FHeadless.MontrerInformation(std::string(aRequete) +
                               ": request from a thread other than the windows' one, answered headless");
  return false;
}

MessageAnswer QtUserInteraction::MontrerDialogue(const MessageRequest& request) {
  if (!SurFilFenetres("MontrerDialogue")) return FHeadless.MontrerDialogue(request);
  TFenetreMessage fenetre(request, Parent());
  MessageAnswer reponse;
  reponse.resultat = fenetre.exec();
  // The box is read whichever button closed the window, while the window still exists.
  reponse.caseCochee = fenetre.CaseCochee();
  return reponse;
}

void QtUserInteraction::MontrerInformation(const std::string& message) {
  if (!SurFilFenetres("MontrerInformation")) return FHeadless.MontrerInformation(message);
  TFenetreInformation fenetre(message, Parent());
  fenetre.exec();
}

std::optional<std::string> QtUserInteraction::SaisirTexte(const InputRequest& request) {
  if (!SurFilFenetres("SaisirTexte")) return FHeadless.SaisirTexte(request);
  QInputDialog fenetre(Parent());
  fenetre.setObjectName("InputQuery");
  fenetre.setInputMode(QInputDialog::TextInput);
  fenetre.setWindowTitle(Q(request.caption));
  fenetre.setLabelText(Q(request.invite));
  fenetre.setTextValue(Q(request.valeur));
  fenetre.setOkButtonText(Q(DialogTexte("OK")));
  fenetre.setCancelButtonText(Q(DialogTexte("Cancel")));
  // Cancelling gives nullopt, whereas accepting an empty field gives an empty string; callers can
  // tell the two apart.
  if (fenetre.exec() != QDialog::Accepted) return std::nullopt;
  return fenetre.textValue().toStdString();
}

void QtUserInteraction::AfficherPatience(const std::string& texte) {
  if (!SurFilFenetres("AfficherPatience")) return;
  if (!FPatience) FPatience = new TfPatience;
  FPatience->SetTexte(texte);
  FPatience->show();
  CentrerEcran(*FPatience);
  // Paints at once: the caller may keep this thread busy without returning to the event loop, and
  // a merely scheduled paint would leave the window blank.
  FPatience->repaint();
}

void QtUserInteraction::ChangerTextePatience(const std::string& texte) {
  if (!SurFilFenetres("ChangerTextePatience")) return;
  // A text that arrives while the window is hidden is dropped; the next AfficherPatience brings
  // its own.
  if (FPatience && FPatience->isVisible()) FPatience->SetTexte(texte);
}

void QtUserInteraction::MasquerPatience() {
  if (!SurFilFenetres("MasquerPatience")) return;
  if (FPatience) FPatience->hide();
}

TModalResult QtUserInteraction::MontrerControleur(DialogController& controleur) {
  if (!SurFilFenetres("MontrerControleur")) return FHeadless.MontrerControleur(controleur);
  // Forms are found by the controller's dialog name. An unregistered name is journaled and
  // answered headless, so the caller still gets a result.
  FabriqueFormulaire formulaire = TrouverFormulaire(controleur.NomDialogue());
  if (!formulaire) {
    FHeadless.MontrerInformation(controleur.NomDialogue() + ": no window for this dialog, answered headless");
    return FHeadless.MontrerControleur(controleur);
  }
  return formulaire(controleur, Parent());
}

// Shared by the open and save requests, which must have checked the thread first. Returns nullopt
// on cancel.
std::optional<std::string> QtUserInteraction::DialogueFichier(const FileDialogRequest& request, bool aEnregistrer) {
  QFileDialog fenetre(Parent(), Q(request.caption));
  fenetre.setObjectName(aEnregistrer ? "SaveDialog" : "OpenDialog");
  fenetre.setOption(QFileDialog::DontUseNativeDialog);
  fenetre.setAcceptMode(aEnregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  fenetre.setFileMode(aEnregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (aEnregistrer && !request.confirmerEcrasement) fenetre.setOption(QFileDialog::DontConfirmOverwrite);
  fenetre.setDirectory(request.dossierInitial.empty() ? QDir::homePath() : Q(request.dossierInitial));
  if (!request.nomInitial.empty()) fenetre.selectFile(Q(request.nomInitial));
  if (!request.extensionDefaut.empty()) fenetre.setDefaultSuffix(Q(request.extensionDefaut));
  QStringList filtres;
  for (const auto& [description, motifs] : request.filtres) {
    // Turns the engine's pattern list into Qt's filter syntax: "Images" with "*.png;*.jpg" becomes
    // "Images (*.png *.jpg)". Empty parts, as after a trailing semicolon, are skipped.
    filtres << Q(description) + " (" + Q(motifs).split(';', Qt::SkipEmptyParts).join(' ') + ")";
  }
  if (!filtres.isEmpty()) fenetre.setNameFilters(filtres);
  if (fenetre.exec() != QDialog::Accepted || fenetre.selectedFiles().isEmpty()) return std::nullopt;
  return fenetre.selectedFiles().front().toStdString();
}

std::optional<std::string> QtUserInteraction::OuvrirFichier(const FileDialogRequest& request) {
  if (!SurFilFenetres("OuvrirFichier")) return FHeadless.OuvrirFichier(request);
  return DialogueFichier(request, false);
}

std::optional<std::string> QtUserInteraction::EnregistrerFichier(const FileDialogRequest& request) {
  if (!SurFilFenetres("EnregistrerFichier")) return FHeadless.EnregistrerFichier(request);
  return DialogueFichier(request, true);
}

void QtUserInteraction::AfficherAttente(const std::string& aAction, std::function<void()> aAnnuler) {
  if (!SurFilFenetres("AfficherAttente")) return;
  if (!FAttente) FAttente = new TfAttente;
  FAttente->Montrer(aAction, std::move(aAnnuler));
}

void QtUserInteraction::MasquerAttente() {
  if (!SurFilFenetres("MasquerAttente")) return;
  if (FAttente) FAttente->Masquer();
}

// Tests the thread itself instead of calling SurFilFenetres, which would journal a line at each
// pump from another thread.
void QtUserInteraction::TraiterEvenements() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || QThread::currentThread() != application->thread()) return;
  // Without the (application-modal) waiting window, user input waits: a click elsewhere must not
  // start a second request that frees what the waiting caller uses.
  const bool attente = FAttente && FAttente->isVisible();
  // Excluded input is not lost: Qt keeps it queued until events are next processed without that
  // flag.
  QCoreApplication::processEvents(attente ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void QtUserInteraction::DebuterOccupation() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || QThread::currentThread() != application->thread()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++FOccupation;
}

void QtUserInteraction::FinirOccupation() {
  QCoreApplication* application = QCoreApplication::instance();
  // At zero there is no cursor of ours on the stack, and a restore would pop one pushed by the
  // host.
  if (!application || QThread::currentThread() != application->thread() || FOccupation == 0) return;
  QApplication::restoreOverrideCursor();
  --FOccupation;
}

}  // namespace vantelo::fenetres
