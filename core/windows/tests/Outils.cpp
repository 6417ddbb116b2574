/*
 * Gives window tests a screenshot writer, a polling timer that hands the next visible modal window
 * to an action, a click by object name and a scoped swap of the user-interaction service.
 */
#include "core/windows/tests/Outils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>

namespace vantelo::fenetres::tests {

void Capturer(QWidget& aFenetre, const std::string& aNom) {
  QDir().mkpath(VANTELO_DOSSIER_CAPTURES);
  const QString chemin = QString(VANTELO_DOSSIER_CAPTURES) + "/" + QString::fromStdString(aNom) + ".png";
  EXPECT_TRUE(aFenetre.grab().save(chemin)) << chemin.toStdString();
}

void QuandModal(std::function<void(QWidget&)> aAction) {
  auto* minuterie = new QTimer;
  minuterie->setInterval(5);
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, aAction = std::move(aAction)] {
    QWidget* modale = QApplication::activeModalWidget();
    if (!modale || !modale->isVisible()) return;
    // Stopped before the action runs: the action may spin an event loop of its own, where another
    // tick would run it again.
    minuterie->stop();
    minuterie->deleteLater();
    aAction(*modale);
  });
  minuterie->start();
}

void Cliquer(QWidget& aFenetre, const char* aNom) {
  auto* bouton = aFenetre.findChild<QAbstractButton*>(aNom);
  ASSERT_NE(bouton, nullptr) << aNom;
  bouton->click();
}

ScopedServiceQt::ScopedServiceQt() : FService(std::make_shared<QtUserInteraction>()) {
  FPrecedent = SetUserInteraction(FService);
}

ScopedServiceQt::~ScopedServiceQt() {
  // Done while this service is still the installed one; the earlier service comes back afterwards.
  FService->LibererFenetres();
  SetUserInteraction(FPrecedent);
}

}  // namespace vantelo::fenetres::tests
