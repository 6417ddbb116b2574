#pragma once
// The windowed user-interaction service: every request of the engine shown as a Qt window on the
// widgets' thread. A request from any other thread (an asynchronous automation call) gets the
// headless answer and a journal line: widgets live on one thread only.

#include <QPointer>
#include <memory>

#include "core/UserInteraction.h"
#include "core/windows/FenetresAttente.h"

namespace vantelo::fenetres {

class QtUserInteraction : public UserInteraction {
 public:
  QtUserInteraction();
  ~QtUserInteraction() override;

  MessageAnswer MontrerDialogue(const MessageRequest& request) override;
  void MontrerInformation(const std::string& message) override;
  std::optional<std::string> SaisirTexte(const InputRequest& request) override;
  void AfficherPatience(const std::string& texte) override;
  void ChangerTextePatience(const std::string& texte) override;
  void MasquerPatience() override;
  bool IsInteractif() const override { return true; }
  TModalResult MontrerControleur(DialogController& controleur) override;
  std::optional<std::string> OuvrirFichier(const FileDialogRequest& request) override;
  std::optional<std::string> EnregistrerFichier(const FileDialogRequest& request) override;
  void AfficherAttente(const std::string& aAction, std::function<void()> aAnnuler) override;
  void MasquerAttente() override;
  void TraiterEvenements() override;
  void DebuterOccupation() override;
  void FinirOccupation() override;

  // The windows it keeps between requests (null until first shown).
  TfPatience* FenetrePatience() const { return FPatience; }
  TfAttente* FenetreAttente() const { return FAttente; }
  // Frees those windows (before the application object goes).
  void LibererFenetres();

 private:
  // Whether the caller is on the widgets' thread; otherwise journals why it answers headless.
  bool SurFilFenetres(const char* aRequete);
  std::optional<std::string> DialogueFichier(const FileDialogRequest& request, bool aEnregistrer);

  HeadlessUserInteraction FHeadless;
  QPointer<TfPatience> FPatience;
  QPointer<TfAttente> FAttente;
  int FOccupation = 0;
};

}  // namespace vantelo::fenetres
