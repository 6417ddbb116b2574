// The please-wait window, the waiting window of a threaded open and the event pump.
#include <filesystem>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "connectivity/Connection.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Dialogues.h"
#include "core/Messages.h"
#include "core/Processus.h"
#include "core/StringList.h"
#include "core/tests/support/TestSupport.h"
#include "core/windows/FenetresAttente.h"
#include "core/windows/tests/Outils.h"

namespace vantelo::fenetres::tests {
namespace {

using vantelo::testing::TestProjet;

TEST(PatienceFenetre, ShowsItsTextOnlyWhileVisible) {
  ScopedServiceQt service;
  vantelo::TfPatience::ClassAfficherTexte("avant");  // not created yet: nothing
  EXPECT_EQ(service->FenetrePatience(), nullptr);
  vantelo::TfPatience::Afficher("Veuillez patienter...");
  TfPatience* fenetre = service->FenetrePatience();
  ASSERT_NE(fenetre, nullptr);
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_EQ(fenetre->size(), QSize(339, 163));
  EXPECT_EQ(fenetre->palette().color(QPalette::Window), QColor(223, 223, 223));
  EXPECT_TRUE(fenetre->windowFlags() & Qt::FramelessWindowHint);
  auto* texte = fenetre->findChild<QLabel*>("panPatientez");
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->height(), 63);
  EXPECT_NE(fenetre->findChild<QWidget*>("imgLoader"), nullptr);
  vantelo::TfPatience::ClassAfficherTexte("Rafraîchissement du rapport Ventes");
  EXPECT_EQ(fenetre->Texte(), "Rafraîchissement du rapport Ventes");
  Capturer(*fenetre, "patience");
  vantelo::TfPatience::Masquer();
  EXPECT_FALSE(fenetre->isVisible());
  vantelo::TfPatience::ClassAfficherTexte("caché");
  EXPECT_EQ(fenetre->Texte(), "Rafraîchissement du rapport Ventes");
}

// A real threaded open on SQLite that runs until cancelled: the waiting window shows after two
// seconds and its Cancel button stops the statement.
TEST(AttenteFenetre, CancelStopsARealThreadedOpen) {
  ScopedServiceQt service;
  TestProjet projet;
  TzrConnexion* connexion = projet.Ajouter("Source", "SQLite");
  // A source connection opens an existing database only: an empty file is one.
  const std::filesystem::path base = projet.Dossier.Path() / "a.db";
  std::ofstream(base).close();
  connexion->SetParametreCommaText(StringList({"Database=" + base.string()}).CommaText());
  auto query = connexion->zrConnectionSource()->CreerQuery();
  query->SetSQL(
      "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 100000000000) SELECT COUNT(*) FROM c");

  bool vue = false;
  bool autreFenetreAtteinte = false;
  QWidget autre;
  autre.show();
  auto minuteriePropre = std::make_unique<QTimer>();
  QTimer* minuterie = minuteriePropre.get();
  minuterie->setInterval(20);
  QObject::connect(minuterie, &QTimer::timeout, [&] {
    TfAttente* attente = service->FenetreAttente();
    if (!attente || !attente->isVisible() || vue) return;
    vue = true;
    EXPECT_EQ(attente->findChild<QLabel*>("labAction")->text(), QString::fromStdString(Msg(strrs_OuvertureRequete)));
    EXPECT_EQ(attente->windowTitle(), "Veuillez patienter...");
    EXPECT_EQ(attente->findChild<QWidget*>("panBas")->height(), 93);
    // Input goes to the waiting window only.
    autreFenetreAtteinte = !QApplication::activeModalWidget() || QApplication::activeModalWidget() != attente;
    Capturer(*attente, "attente_ouverture");
    Cliquer(*attente, "bitAnnuler");
  });
  minuterie->start();
  const auto debut = std::chrono::steady_clock::now();
  const bool ouvert = TzrQuery::ClassOpenQuery(query->DataSet(), true, false, 0);
  minuteriePropre.reset();
  EXPECT_FALSE(ouvert);
  EXPECT_TRUE(vue);
  EXPECT_FALSE(autreFenetreAtteinte);
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
  EXPECT_FALSE(query->DataSet().Active());
  EXPECT_FALSE(service->FenetreAttente()->isVisible());

  // A short open never shows it.
  query->SetSQL("SELECT 1");
  ASSERT_TRUE(TzrQuery::ClassOpenQuery(query->DataSet(), true, false, 0));
  EXPECT_FALSE(service->FenetreAttente()->isVisible());
}

TEST(Pompe, WaitingForAProgramKeepsTimersRunning) {
  ScopedServiceQt service;
  vantelo::testing::TempDir dossier;
  const std::string marque = (dossier / "ticks").string();
  int ticks = 0;
  QTimer minuterie;
  minuterie.setInterval(10);
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    if (++ticks == 4) std::ofstream(marque).close();
  });
  minuterie.start();
  // The program runs until the timers have ticked while it is awaited, however slowly a loaded
  // machine runs them; when they never tick, it gives up after two minutes.
  EXPECT_TRUE(ExecuterEtAttendre(
      "/bin/sh", "-c \"i=0; while [ ! -e '" + marque + "' ] && [ $i -lt 12000 ]; do sleep 0.01; i=$((i+1)); done\""));
  EXPECT_GT(ticks, 3);

}

}  // namespace
}  // namespace vantelo::fenetres::tests
