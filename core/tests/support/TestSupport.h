#pragma once
// Shared by the tests of every subsystem.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/UserInteraction.h"

namespace vantelo::testing {

// A fresh folder removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(const std::string& name) const { return FPath / name; }

 private:
  std::filesystem::path FPath;
};

// A user-interaction service that records every request and answers from a script.
class ScriptedUserInteraction : public UserInteraction {
 public:
  // Answers given in order; when exhausted, dialogs answer their default (as headless).
  std::vector<MessageAnswer> reponses;
  std::vector<std::optional<std::string>> saisies;

  std::vector<MessageRequest> dialogues;
  std::vector<std::string> informations;
  std::vector<InputRequest> demandesSaisie;
  std::vector<std::string> patience;  // texts shown or set on the please-wait notice
  bool patienceVisible = false;

  // Dialog controllers shown (by name) and what each answers: a scripted action on the controller
  // (which returns the result), else the controller's headless answer.
  std::vector<std::string> controleurs;
  std::vector<std::function<TModalResult(DialogController&)>> actionsControleur;
  // File dialogs asked and their answers in order; when exhausted, cancelled.
  std::vector<FileDialogRequest> demandesFichier;
  std::vector<std::optional<std::string>> fichiers;

  // The waiting window: action texts shown, whether it shows, and its Cancel action (calling it
  // presses Cancel).
  std::vector<std::string> attentes;
  bool attenteVisible = false;
  std::function<void()> annulerAttente;
  // Event pumps seen, and what each pump does (a test's hook, e.g. pressing Cancel).
  int evenementsTraites = 0;
  std::function<void()> surEvenements;
  // The busy cursor: its depth now and the deepest it went.
  int occupation = 0;
  int occupationMax = 0;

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
  void MasquerAttente() override { attenteVisible = false; }
  void TraiterEvenements() override;
  void DebuterOccupation() override;
  void FinirOccupation() override { --occupation; }

 private:
  std::optional<std::string> ProchainFichier(const FileDialogRequest& request);
};

// Installs a scripted service for the life of the object, then restores the previous one.
class ScopedScriptedUI {
 public:
  ScopedScriptedUI();
  ~ScopedScriptedUI();
  ScriptedUserInteraction& operator*() { return *FService; }
  ScriptedUserInteraction* operator->() { return FService.get(); }

 private:
  std::shared_ptr<ScriptedUserInteraction> FService;
  std::shared_ptr<UserInteraction> FPrevious;
};

// The folder that holds the settings hives of this test process (a private temporary folder,
// set up before any test runs).
std::filesystem::path SettingsRoot();

// Polls aCondition until it holds or aLimite has passed; says whether it held. A test waits for
// the state it needs instead of sleeping a fixed time: a loaded machine under the sanitizers may
// take many times the usual moment, and the generous deadline only bounds a real fault.
bool AttendreQue(const std::function<bool()>& aCondition,
                 std::chrono::milliseconds aLimite = std::chrono::seconds(120));

}  // namespace vantelo::testing
