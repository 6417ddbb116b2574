#pragma once
// The message dialog: an icon "image", a label "Message", one button per requested button (named
// "Yes", "No", "OK", "Cancel", ...) and, as asked, a check box, a detail text that the Details
// button unfolds ("memoDetail"), a "See the FAQ" link and a countdown on OK.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "core/Dialogues.h"
#include "core/UserInteraction.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace vantelo::fenetres {

// The name of a button's widget ("Yes", "NoToAll", ...).
const char* NomBouton(TMsgDlgBtn aBouton);

// Opens the detail link: an http or https address, or an existing document that is not a program,
// with the desktop's handler; anything else is refused (false). Tests replace the opener.
bool OuvrirLien(const std::string& aLien);
using OuvreurLien = std::function<bool(const std::string& aUrl)>;
void SetOuvreurLien(OuvreurLien aOuvreur);

class TFenetreMessage : public QDialog {
 public:
  explicit TFenetreMessage(const MessageRequest& aRequest, QWidget* aParent = nullptr);
  ~TFenetreMessage() override;

  // The state of the check box (the initial one when there is none).
  bool CaseCochee() const;
  // One tick of the countdown of a self-closing dialog (the one-second timer calls it).
  void TickCompteARebours();
  // The Details button's action.
  void BasculerDetail();

  // Frame close and Escape give mrCancel, as the platform's dialogs do.
  void reject() override;

 protected:
  void showEvent(QShowEvent* aEvent) override;
  bool eventFilter(QObject* aObjet, QEvent* aEvent) override;

 private:
  void Construire();
  QPushButton* Bouton(TMsgDlgBtn aBouton) const;

  MessageRequest FRequete;
  QLabel* FImage = nullptr;
  QLabel* FMessage = nullptr;
  QCheckBox* FCase = nullptr;
  QLabel* FLien = nullptr;
  QPlainTextEdit* FDetail = nullptr;
  QPushButton* FBoutons[mbClose + 1] = {};
  QTimer* FMinuterie = nullptr;
  std::unique_ptr<TzrTimer> FCompteARebours;
  DetailDialogueGeometrie FGeometrie;
};

// The simple information box: the program's name as caption, the message, OK.
class TFenetreInformation : public TFenetreMessage {
 public:
  explicit TFenetreInformation(const std::string& aMessage, QWidget* aParent = nullptr);
};

// Centres a window on the screen it is on.
void CentrerEcran(QWidget& aFenetre);

}  // namespace vantelo::fenetres
