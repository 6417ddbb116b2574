/*
 * Answers dialogs and messages without a window, and decides which service a caller gets.
 * GetUserInteraction looks first for a service installed on the calling thread, then for the
 * process-wide one, which starts out headless. Headless answers come from the request or the
 * controller and are logged through Ecrire, to the object's own sink or to the shared one.
 * Separate mutexes guard the shared sink and the process-wide service.
 */
#include "core/UserInteraction.h"

#include <iostream>
#include <mutex>
#include <optional>

namespace vantelo {

TModalResult ResultatBouton(TMsgDlgBtn bouton) {
  switch (bouton) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrNone;
    case mbClose: return mrClose;
  }
  return mrNone;
}

TModalResult ResultatParDefaut(TMsgDlgButtons boutons) {
  if (Contient(boutons, mbOK)) return mrOk;
  if (Contient(boutons, mbYes)) return mrYes;
  // Buttons are tried in enumeration order: No and Cancel make the mask 10 (bits 1 and 3), so b =
  // 1 answers mrNo. A set with Help alone runs through to mrCancel.
  for (int b = mbYes; b <= mbClose; ++b) {
    if (b != mbHelp && Contient(boutons, static_cast<TMsgDlgBtn>(b))) return ResultatBouton(static_cast<TMsgDlgBtn>(b));
  }
  return mrCancel;
}

namespace {

// Function-local: the library installs its sink while it loads, and a namespace-scope sink would
// be reset afterwards by this file's own initialisation.
struct PuitsHeadless {
  std::mutex mutex;
  HeadlessUserInteraction::Sink sink;
  std::optional<std::string> annonce;  // written before the next line, then forgotten
};
PuitsHeadless& Puits() {
  static PuitsHeadless puits;
  return puits;
}

constinit std::mutex gServiceMutex;
std::shared_ptr<UserInteraction>& Service() {
  static std::shared_ptr<UserInteraction> service = std::make_shared<HeadlessUserInteraction>();
  return service;
}

}  // namespace

HeadlessUserInteraction::HeadlessUserInteraction(Sink sink) : FSink(std::move(sink)) {}

void HeadlessUserInteraction::Ecrire(const std::string& line) {
  if (FSink) {
    FSink(line);
    return;
  }
  PuitsHeadless& puits = Puits();
  // Held while the sink runs, so an announcement and its line stay together. The sink must not
  // write here again or call SetHeadlessSink, as the mutex is not recursive.
  std::lock_guard lock(puits.mutex);
  std::optional<std::string> annonce = std::move(puits.annonce);
  // A moved-from optional still holds a value, so without the reset a leftover string would be
  // written before the next line.
  puits.annonce.reset();
  const std::string* textes[] = {annonce ? &*annonce : nullptr, &line};
  for (const std::string* texte : textes) {
    if (!texte) continue;
    if (puits.sink) {
      puits.sink(*texte);
    } else {
      std::cerr << *texte << '\n';
    }
  }
}

MessageAnswer HeadlessUserInteraction::MontrerDialogue(const MessageRequest& request) {
  std::string line = request.caption.empty() ? request.message : request.caption + ": " + request.message;
  if (request.detail && !request.detail->empty()) line += " (" + *request.detail + ")";
  Ecrire(line);
  MessageAnswer answer;
  answer.resultat = request.reponseHeadless ? *request.reponseHeadless : ResultatParDefaut(request.boutons);
  answer.caseCochee = request.caseCochee;
  return answer;
}

void HeadlessUserInteraction::MontrerInformation(const std::string& message) { Ecrire(message); }

std::optional<std::string> HeadlessUserInteraction::SaisirTexte(const InputRequest& request) {
  Ecrire(request.caption + ": " + request.invite);
  return std::nullopt;
}

TModalResult HeadlessUserInteraction::MontrerControleur(DialogController& controleur) {
  // Asked once and before logging, because the call may change the controller's state and the line
  // needs its result.
  TModalResult resultat = controleur.ReponseHeadless();
  Ecrire(controleur.NomDialogue() + ": " + std::to_string(resultat));
  return resultat;
}

std::optional<std::string> HeadlessUserInteraction::OuvrirFichier(const FileDialogRequest& request) {
  Ecrire(request.caption + ": " + request.nomInitial);
  return std::nullopt;
}

std::optional<std::string> HeadlessUserInteraction::EnregistrerFichier(const FileDialogRequest& request) {
  Ecrire(request.caption + ": " + request.nomInitial);
  return std::nullopt;
}

// Keeps the service it started on, so a SetUserInteraction during the scope cannot send the end to
// another one. This pointer does not keep a thread's own service alive, so the InteractionDuThread
// must outlive the object.
CurseurOccupe::CurseurOccupe() : FService(GetUserInteraction()) { FService->DebuterOccupation(); }

CurseurOccupe::~CurseurOccupe() {
  try {
    FService->FinirOccupation();
  } catch (...) {
    // A cursor that cannot be restored must not end the program from a destructor.
  }
}

// The service of the calling thread while an InteractionDuThread lives on it.
static constinit thread_local UserInteraction* gServiceDuThread = nullptr;

std::shared_ptr<UserInteraction> GetUserInteraction() {
  if (gServiceDuThread != nullptr) {
    // Not owned by the pointer: the scope that installed it outlives every use on this thread.
    return std::shared_ptr<UserInteraction>(std::shared_ptr<UserInteraction>(), gServiceDuThread);
  }
  std::lock_guard lock(gServiceMutex);
  return Service();
}

std::shared_ptr<UserInteraction> SetUserInteraction(std::shared_ptr<UserInteraction> service) {
  std::lock_guard lock(gServiceMutex);
  if (!service) service = std::make_shared<HeadlessUserInteraction>();
  // Service() is null between these two moves; the lock keeps other threads from seeing that.
  std::shared_ptr<UserInteraction> previous = std::move(Service());
  Service() = std::move(service);
  return previous;
}

// Remembers the pointer it replaces, so scopes can nest. A null service makes the thread fall back
// to the process-wide one.
InteractionDuThread::InteractionDuThread(std::unique_ptr<UserInteraction> service)
    : FService(std::move(service)), FPrecedent(gServiceDuThread) {
  gServiceDuThread = FService.get();
}

// The pointer is put back before FService is destroyed, so it does not dangle. Nested objects must
// end in reverse order, on the thread that made them.
InteractionDuThread::~InteractionDuThread() { gServiceDuThread = FPrecedent; }

void AnnoncerAvantPremierMessage(std::string line) {
  PuitsHeadless& puits = Puits();
  std::lock_guard lock(puits.mutex);
  puits.annonce = std::move(line);
}

void SetHeadlessSink(HeadlessUserInteraction::Sink sink) {
  PuitsHeadless& puits = Puits();
  std::lock_guard lock(puits.mutex);
  puits.sink = std::move(sink);
}

}  // namespace vantelo
