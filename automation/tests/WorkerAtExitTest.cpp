// A client process that starts a long report run on a worker and returns from main at once: the
// process's exit waits for the worker, whose result (or failure, journaled) is complete when the
// exit handlers read it, and the process ends cleanly (no sanitizer report, exit status 0). The
// sums come from the database's own SQL.

#include "connectivity/backends/Backend.h"
#include "core/tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vantelo::automation::vantelo_classes {
namespace {

struct Sortie {
  int statut = -1;
  std::vector<std::string> lignes;
  std::string texte;
};

Sortie Lancer(const std::string& aCommande) {
  Sortie sortie;
  FILE* flux = ::popen((aCommande + " 2>&1").c_str(), "r");
  if (flux == nullptr) return sortie;
  char tampon[4096];
  while (std::fgets(tampon, sizeof tampon, flux)) sortie.texte += tampon;
  sortie.statut = ::pclose(flux);
  std::istringstream lignes(sortie.texte);
  for (std::string ligne; std::getline(lignes, ligne);) sortie.lignes.push_back(ligne);
  return sortie;
}

double Nombre(const std::string& aTexte) {
  std::string texte;
  for (char c : aTexte) {
    if (c == ',') texte += '.';
    else if (c != ' ' && static_cast<unsigned char>(c) < 0x80) texte += c;  // thousands, even a no-break space
  }
  return texte.empty() ? 0 : std::stod(texte);
}

TEST(WorkerAtExit, TheProcessExitWaitsForTheRunningWorker) {
  constexpr int kLignes = 1000000;
  struct Cas {
    const char* nom;
    const char* derniere;  // V of the last row: the sum overflows at the very end of the scan
    bool isEchec;
  };
  for (const Cas& c : {Cas{"success", "1", false}, Cas{"failure", "9223372036854775807", true}}) {
    SCOPED_TRACE(c.nom);
    testing::TempDir dossier;
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = (dossier.Path() / "longue.db").string();
    std::map<std::string, double> attendu;
    {
      std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
      session->Execute("CREATE VIEW LONGUE AS WITH RECURSIVE N(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM N WHERE X < " +
                       std::to_string(kLignes) + ") SELECT X % 3 AS GRP, CASE WHEN X = " + std::to_string(kLignes) +
                       " THEN " + c.derniere + " ELSE 1 END AS V FROM N");
      if (!c.isEchec) {
        std::unique_ptr<backends::ResultSet> lignes = session->Query("SELECT GRP, SUM(V) FROM LONGUE GROUP BY GRP");
        while (lignes->Next()) attendu[std::string(lignes->GetText(0))] = lignes->GetDouble(1);
        ASSERT_EQ(attendu.size(), 3u);
      }
    }

    const Sortie sortie = Lancer(std::string("'") + VANTELO_WORKER_AT_EXIT + "' '" + dossier.Path().string() + "' '" +
                                 spec.database + "'");
    SCOPED_TRACE(sortie.texte);
    ASSERT_TRUE(WIFEXITED(sortie.statut));
    EXPECT_EQ(WEXITSTATUS(sortie.statut), 0);
    for (const char* rapport : {"AddressSanitizer", "LeakSanitizer", "runtime error", "ThreadSanitizer"})
      EXPECT_EQ(sortie.texte.find(rapport), std::string::npos) << rapport;

    // main returned while the worker ran; the exit handler read what the finished run left.
    std::map<std::string, std::string> valeurs;
    std::map<std::string, double> lu;
    for (const std::string& ligne : sortie.lignes) {
      const std::size_t blanc = ligne.find(' ');
      const std::string cle = ligne.substr(0, blanc);
      const std::string reste = blanc == std::string::npos ? "" : ligne.substr(blanc + 1);
      if (cle == "row") {
        const std::size_t barre = reste.find('|');
        lu[reste.substr(0, barre)] = Nombre(reste.substr(barre + 1));
      } else if (ligne.rfind("busy at return ", 0) == 0) {
        valeurs["busy at return"] = ligne.substr(15);
      } else {
        valeurs[cle] = reste;
      }
    }
    EXPECT_EQ(valeurs["busy at return"], "1");
    EXPECT_EQ(valeurs["busy"], "0");
    EXPECT_EQ(valeurs["error"], c.isEchec ? "1" : "0");
    if (c.isEchec) {
      EXPECT_EQ(valeurs.count("no"), 1u);  // no result: none had been made before
      ASSERT_FALSE(valeurs["message"].empty());
      std::ifstream journal(dossier.Path() / "Journal.txt");
      std::stringstream texte;
      texte << journal.rdbuf();
      EXPECT_NE(texte.str().find(valeurs["message"]), std::string::npos) << texte.str();
    } else {
      EXPECT_EQ(valeurs["message"], "");
      std::map<std::string, double> attenduLu;
      for (const auto& [groupe, somme] : attendu) attenduLu[std::to_string(static_cast<int>(Nombre(groupe)))] = somme;
      std::map<std::string, double> luNormalise;
      for (const auto& [groupe, somme] : lu) luNormalise[std::to_string(static_cast<int>(Nombre(groupe)))] = somme;
      EXPECT_EQ(luNormalise, attenduLu);
    }
  }
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
