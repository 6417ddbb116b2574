#pragma once
// The two waiting windows: the please-wait window (TfPatience) of long report runs, and the
// waiting window (TfAttente) of a threaded open, whose Cancel button stops the open.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QTimer;

namespace vantelo::fenetres {

// An hourglass of our own, turning while it shows.
class TSablier : public QWidget {
 public:
  explicit TSablier(QWidget* aParent = nullptr);
  // One step of the animation (the timer calls it).
  void Avancer();

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void showEvent(QShowEvent* aEvent) override;
  void hideEvent(QHideEvent* aEvent) override;

 private:
  QTimer* FMinuterie;
  int FAngle = 0;
};

// The please-wait window: borderless, 339 x 163, light grey, the hourglass "imgLoader" above the
// text panel "panPatientez".
class TfPatience : public QWidget {
 public:
  TfPatience();
  void SetTexte(const std::string& aTexte);
  QString Texte() const;

 protected:
  void paintEvent(QPaintEvent* aEvent) override;

 private:
  QLabel* FTexte;
};

// The waiting window of a threaded open: the action text "labAction" and the Cancel button
// "bitAnnuler". While it shows, input reaches no other window of the application.
class TfAttente : public QDialog {
 public:
  TfAttente();
  void Montrer(const std::string& aAction, std::function<void()> aAnnuler);
  void Masquer();
  void reject() override;

 private:
  void Annuler();

  QLabel* FAction;
  QPushButton* FAnnuler;
  std::function<void()> FSurAnnuler;
};

// The texts of these windows in the active language.
QString TexteVeuillezPatienter();
QString TexteAnnuler();

}  // namespace vantelo::fenetres
