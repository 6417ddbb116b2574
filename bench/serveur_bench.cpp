// The users document of a project (about 20 MB) received from the project server over loopback,
// in plain and enciphered-compressed transfer, secured (TLS and login proof) and compatible
// (plain TCP), beside a plain loopback copy of the same number of bytes. The server is the
// in-process test server of the project tests; the client keeps its connection open across
// iterations, as a loading session does.

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "bench/support/BaseBench.h"
#include "core/Editeur.h"
#include "core/Messages.h"
#include "core/ProjetRegistre.h"
#include "core/Registry.h"
#include "project/Login.h"
#include "project/ProjetEdition.h"
#include "project/ProtocoleServeur.h"
#include "project/tests/support/ServeurTest.h"
#include "project/tests/support/ProjetSurDisque.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;

// A private folder with the settings hives and the served project, made once.
struct Banc {
  fs::path Dossier;
  std::size_t TailleDocument = 0;
  std::unique_ptr<testing::ServeurTest> Securise;
  std::unique_ptr<testing::ServeurTest> Compatible;

  static Banc& Instance() {
    static Banc banc;
    return banc;
  }

 private:
  Banc() {
    Dossier = testing::DossierBench();
    testing::DossiersParametres(Dossier);
    testing::DemarrerProduitData();
    fs::create_directories(Dossier / "projets" / "Ventes");
    {
      std::ofstream ini(Dossier / "projets" / "Ventes" / "Intake.ini", std::ios::binary);
      ini << "[Parametre]\r\nNom=Ventes\r\nIsUnicode=1\r\n";
    }
    // 20 MB of users with their filters, as a large project's document holds.
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TzrUtilisateurList Version=\"1\">\n";
    for (int i = 0; document.size() < (std::size_t{20} << 20); ++i) {
      const std::string n = std::to_string(i);
      document += "  <TzrUtilisateur Nom=\"utilisateur" + n + "\">\n    <Mail>u" + n +
                  "@exemple.fr</Mail>\n    <MotDePasseUnicode>QUJDREVGR0hJSktMTU5PUA==</MotDePasseUnicode>\n"
                  "    <TzrFiltreList Nom=\"Racine\"><TzrFiltre Champ=\"REGION\" Valeur=\"Nord" + n +
                  "\"/></TzrFiltreList>\n  </TzrUtilisateur>\n";
    }
    document += "</TzrUtilisateurList>\n";
    TailleDocument = document.size();
    std::ofstream(Dossier / "projets" / "Ventes" / "Utilisateur.inf", std::ios::binary) << document;
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteString("ServeurFichierCA", testing::CertificatsTest::Instance().CA);
    Securise = std::make_unique<testing::ServeurTest>(Dossier / "projets", true);
    Compatible = std::make_unique<testing::ServeurTest>(Dossier / "projets", false);
    Securise->Logins.insert("Ventes/Admin/mdp");
  }
};

void Recevoir(benchmark::State& state, bool aIsSecurise, TEnvoiType aMode) {
  Banc& banc = Banc::Instance();
  testing::ServeurTest& serveur = aIsSecurise ? *banc.Securise : *banc.Compatible;
  serveur.Mode = aMode;
  {
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurModeCompatible", aIsSecurise ? 0 : 1);
  }
  TzrLogin login;
  login.SetTypeLogin(cTCPIP);
  login.SetHostIP("127.0.0.1");
  login.SetPort(serveur.Port());
  login.SetNomUtilisateur("Admin");
  login.SetMotDePasseViaClair("mdp");
  TzrProjetData projet(nullptr, &login, nullptr, "Ventes", "");
  projet.EnvoyerInfoUser("Admin");  // opens the connection (and proves the login) before timing
  for (auto _ : state) {
    TChargementInfo info = projet.GetFichierUtilisateurList("", TDemandeUtilisateurList::Lecture);
    benchmark::DoNotOptimize(info.Stream.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * banc.TailleDocument));
}

// The same number of bytes sent once per request over a loopback TCP connection.
void CopieLoopback(benchmark::State& state) {
  Banc& banc = Banc::Instance();
  const std::string octets(banc.TailleDocument, 'x');
  int paire[2];
  // A real TCP connection on 127.0.0.1, not a local socket pair.
  const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
  ::listen(ecoute, 1);
  socklen_t longueur = sizeof adresse;
  ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &longueur);
  paire[0] = ::socket(AF_INET, SOCK_STREAM, 0);
  ::connect(paire[0], reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
  paire[1] = ::accept(ecoute, nullptr, nullptr);
  std::thread envoi([&] {
    char demande;
    while (::read(paire[1], &demande, 1) == 1) {
      for (std::size_t fait = 0; fait < octets.size();) {
        const ssize_t n = ::write(paire[1], octets.data() + fait, octets.size() - fait);
        if (n <= 0) return;
        fait += static_cast<std::size_t>(n);
      }
    }
  });
  std::string recu;
  for (auto _ : state) {
    recu.clear();
    recu.reserve(octets.size());
    (void)::write(paire[0], "?", 1);
    char tampon[1 << 16];
    while (recu.size() < octets.size()) {
      const ssize_t n = ::read(paire[0], tampon, sizeof tampon);
      if (n <= 0) break;
      recu.append(tampon, static_cast<std::size_t>(n));
    }
    benchmark::DoNotOptimize(recu.data());
  }
  ::shutdown(paire[0], SHUT_RDWR);
  envoi.join();
  ::close(paire[0]);
  ::close(paire[1]);
  ::close(ecoute);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * banc.TailleDocument));
}

BENCHMARK(CopieLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Recevoir, compatible_eNormal, false, eNormal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Recevoir, compatible_eCryptedCompressed, false, eCryptedCompressed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Recevoir, securise_eNormal, true, eNormal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Recevoir, securise_eCryptedCompressed, true, eCryptedCompressed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vantelo
