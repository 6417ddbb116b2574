// The directory listing of 10,000 accounts beside ldapsearch of the same filter over the same
// TLS connection kind, and the automatic backup of a 500-model project beside "cp -r" of the same
// files. Needs the throwaway slapd of scripts/start-services.sh (VANTELO_TEST_LDAP); the accounts
// are added once under "ou=Banc" and left for the next run.
#include <benchmark/benchmark.h>
#include <ldap.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Processus.h"
#include "core/SettingsIni.h"
#include "project/Annuaire.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetSurDisque.h"

namespace {

using namespace vantelo;
namespace fs = std::filesystem;

// Times a directory listing made through TzrUtilisateurList against an ldapsearch process, and a
// project's SauvegarderSource against a cp process. Both members of a pair take their data from
// one shared function, Annuaire or Projet500, whose local statics build it on first use, outside
// the timed loops. The directory settings reach the listing through the settings written by
// PreparerAnnuaire, while ldapsearch receives the same values as arguments. The process id in the
// temporary names keeps concurrent runs apart.
constexpr int kComptes = 10000;

// Private settings hives for this process, the directory settings pointing at the bench branch.
ParametresAnnuaire PreparerAnnuaire(const std::map<std::string, std::string>& f) {
  const fs::path dossier = fs::temp_directory_path() / ("vantelo-banc-annuaire-" + std::to_string(getpid()));
  // Comes before Ecrire() so that the settings written below land in this process's own folder.
  testing::DossiersParametres(dossier);
  ParametresAnnuaire p;
  p.Serveur = f.at("uris");
  // With a base of "dc=example,dc=org" both readers search only "ou=Banc,dc=example,dc=org", so
  // other entries of the server do not change the figures.
  p.Base = "ou=Banc," + f.at("base");
  p.Compte = f.at("admin");
  p.MotDePasse = f.at("password");
  p.FichierCA = f.at("ca");
  p.Ecrire();
  return p;
}

// Adds the bench accounts when the branch does not hold them yet.
void RemplirAnnuaire(const ParametresAnnuaire& p) {
  LDAP* ld = nullptr;
  if (ldap_initialize(&ld, p.Serveur.c_str()) != LDAP_SUCCESS) throw std::runtime_error("ldap_initialize");
  const int version = LDAP_VERSION3;
  ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
  ldap_set_option(ld, LDAP_OPT_X_TLS_CACERTFILE, p.FichierCA.c_str());
  const int nouveau = 0;
  // The CA file set above only counts once a new TLS context is built from the handle's options,
  // so this call must follow it and precede the bind. Zero asks for a client context.
  ldap_set_option(ld, LDAP_OPT_X_TLS_NEWCTX, &nouveau);
  berval cred{static_cast<ber_len_t>(p.MotDePasse.size()), const_cast<char*>(p.MotDePasse.data())};
  // ldap_initialize opens no connection; the bind is the first exchange with the server, so a
  // wrong address or certificate shows up here.
  if (ldap_sasl_bind_s(ld, p.Compte.c_str(), LDAP_SASL_SIMPLE, &cred, nullptr, nullptr, nullptr) != LDAP_SUCCESS)
    throw std::runtime_error("bind");
  auto ajouter = [&](const std::string& aDn, std::vector<std::pair<const char*, std::string>> aAttributs) {
    // Both vectors get their full size at once because the request keeps pointers to their
    // elements; growing them later would leave those pointers dangling.
    std::vector<LDAPMod> mods(aAttributs.size());
    std::vector<std::array<char*, 2>> valeurs(aAttributs.size());
    std::vector<LDAPMod*> liste;
    for (std::size_t i = 0; i < aAttributs.size(); ++i) {
      valeurs[i] = {aAttributs[i].second.data(), nullptr};
      mods[i].mod_op = LDAP_MOD_ADD;
      mods[i].mod_type = const_cast<char*>(aAttributs[i].first);
      mods[i].mod_values = valeurs[i].data();
      liste.push_back(&mods[i]);
    }
    // The library finds the end of the attribute list, as of each value list, by its null pointer.
    liste.push_back(nullptr);
    return ldap_add_ext_s(ld, aDn.c_str(), liste.data(), nullptr, nullptr);
  };
  // Adding the branch doubles as the test for its presence: success means it is new and the
  // accounts follow, while a later run gets LDAP_ALREADY_EXISTS and skips the loop.
  const int rc = ajouter(p.Base, {{"objectClass", "organizationalUnit"}, {"ou", "Banc"}});
  if (rc == LDAP_SUCCESS) {
    for (int i = 0; i < kComptes; ++i) {
      // Starting at 100000 gives names of equal length, from banc100000 for i = 0 to banc109999
      // for i = 9999.
      const std::string nom = "banc" + std::to_string(100000 + i);
      ajouter("cn=" + nom + "," + p.Base, {{"objectClass", "user"},
                                           {"cn", nom},
                                           {"sn", nom},
                                           {"sAMAccountName", nom},
                                           {"objectCategory", "person"},
                                           {"userAccountControl", "512"},
                                           {"mail", nom + "@vantelo.test"}});
    }
  }
  ldap_unbind_ext_s(ld, nullptr, nullptr);
}

// Returns null after marking the benchmark as skipped when the server facts are empty, so callers
// must return at once.
const ParametresAnnuaire* Annuaire(benchmark::State& state) {
  static const std::map<std::string, std::string> faits = vantelo::backends::testing::ServerFacts("VANTELO_TEST_LDAP");
  if (faits.empty()) {
    state.SkipWithError("VANTELO_TEST_LDAP is not set: run scripts/start-services.sh");
    return nullptr;
  }
  // Runs once for both directory benchmarks. If it throws, the static stays uninitialised and the
  // next call tries again.
  static const ParametresAnnuaire p = [] {
    ParametresAnnuaire r = PreparerAnnuaire(faits);
    RemplirAnnuaire(r);
    return r;
  }();
  return &p;
}

void BM_ListeAnnuaire(benchmark::State& state) {
  if (!Annuaire(state)) return;
  TzrUtilisateurList liste;
  liste.NomDomaine = "vantelo.test";
  std::size_t n = 0;
  for (auto _ : state) {
    // A new list for each pass, so its filling and its destruction are both timed.
    TListItems items;
    liste.GetListFromActiveDirectoryLDAP(items, {});
    n = items.size();
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["comptes"] = static_cast<double>(n);
}
BENCHMARK(BM_ListeAnnuaire)->Unit(benchmark::kMillisecond);

void BM_Ldapsearch(benchmark::State& state) {
  const ParametresAnnuaire* p = Annuaire(state);
  if (!p) return;
  const std::string fichierMotDePasse = (fs::temp_directory_path() / ("vantelo-banc-pw-" + std::to_string(getpid()))).string();
  // ldapsearch -y takes the whole file as the password, so no newline is written. The temporary
  // stream closes at the end of this statement, before the process reads the file.
  std::ofstream(fichierMotDePasse) << p->MotDePasse;
  setenv("LDAPTLS_CACERT", p->FichierCA.c_str(), 1);
  ProcessOptions o;
  // The paging option fetches 1,000 entries at a time, ten pages for 10,000 accounts, and noprompt
  // keeps it from waiting for a key between pages.
  o.arguments = {"ldapsearch", "-x", "-LLL", "-H", p->Serveur, "-D", p->Compte, "-y", fichierMotDePasse,
                 "-b", p->Base, "-E", "pr=1000/noprompt", "(&(objectClass=user)(objectCategory=person))",
                 "sAMAccountName", "mail"};
  o.captureOutput = true;
  o.maxOutput = 64 * 1024 * 1024;
  for (auto _ : state) {
    const ProcessResult r = RunProcess(o);
    if (!r.started || r.exitCode != 0) state.SkipWithError("ldapsearch failed");
    benchmark::DoNotOptimize(r.output.data());
  }
  fs::remove(fichierMotDePasse);
}
BENCHMARK(BM_Ldapsearch)->Unit(benchmark::kMillisecond);

// A project of 500 models in 10 connection folders, each model document about 24 KB, with the
// settings ini asking for backups beside the project.
const fs::path& Projet500() {
  static const fs::path racine = [] {
    const fs::path r = fs::temp_directory_path() / ("vantelo-banc-sauvegarde-" + std::to_string(getpid()));
    fs::remove_all(r);
    const fs::path k = r / "Ventes";
    // Whole lines are appended until 24,576 bytes are reached, so the text ends less than one line
    // above that.
    std::string contenu;
    while (contenu.size() < 24 * 1024) contenu += "<Champ Nom=\"CA\" Type=\"Numerique\" Formule=\"[Montant]*[Taux]\"/>\n";
    for (int c = 0; c < 10; ++c) {
      const fs::path conn = k / "Modele" / ("Connexion" + std::to_string(c));
      fs::create_directories(conn);
      std::ofstream(conn / "Connexion.inf") << "<Connexion/>";
      for (int m = 0; m < 50; ++m) std::ofstream(conn / ("Modele" + std::to_string(m) + ".mdl")) << contenu;
    }
    testing::KernfoldChargeable(r, "Ventes");
    SettingsIni ini((k / "Intake.ini").string());
    ini.WriteInteger("Sauvegarde", "NbSauvegarde", 1000);
    // Backups sits next to Ventes, not in it, so "cp -r" of Ventes never includes a backup.
    ini.WriteString("Sauvegarde", "DossierSauvegarde", (r / "Backups").string());
    ini.UpdateFile();
    return r;
  }();
  return racine;
}

void BM_SauvegarderSource(benchmark::State& state) {
  const fs::path& r = Projet500();
  TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", testing::Kernfold(r, "Ventes"));
  for (auto _ : state) {
    projet.SauvegarderSource();
    // The timer stops while the backup is deleted, so each pass starts without a Backups folder
    // and the deletion is not counted.
    state.PauseTiming();
    fs::remove_all(r / "Backups");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SauvegarderSource)->Unit(benchmark::kMillisecond);

void BM_CpR(benchmark::State& state) {
  const fs::path& r = Projet500();
  ProcessOptions o;
  o.arguments = {"cp", "-r", (r / "Ventes").string(), (r / "Copie").string()};
  for (auto _ : state) {
    const ProcessResult res = RunProcess(o);
    if (!res.started || res.exitCode != 0) state.SkipWithError("cp failed");
    state.PauseTiming();
    // Needed for more than disk space: with Copie still present, cp would put the next copy in
    // Copie/Ventes instead of creating Copie.
    fs::remove_all(r / "Copie");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CpR)->Unit(benchmark::kMillisecond);

}  // namespace
