// Delivery by e-mail and FTP against the loopback servers of the delivery tests (started here,
// STARTTLS with AUTH for SMTP, explicit TLS with login for FTP): 1,000 personalised messages with
// a 200 KB attachment through EnvoyerEmail beside plain libcurl sending 1,000 prepared messages of
// the same size, one connection each; 200 uploads of 1 MB through EnvoyerFTP beside plain libcurl
// uploading the same file 200 times, one connection each.
// The run of a distribution to 1,000 recipients of one group without own filters (one refresh),
// each mailed the workbook over STARTTLS and AUTH, over a spreadsheet that holds the workbook in
// memory and exports it as the 200 KB file: its spreadsheet calls are timed apart.
//   VANTELO_BENCH_MESSAGES (default 1000), VANTELO_BENCH_ENVOIS (default 200) change the counts.
#include <benchmark/benchmark.h>

#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Exception.h"
#include "distribution/Courriel.h"
#include "distribution/ProjetMessenger.h"
#include "distribution/tests/ServeursLivraison.h"
#include "project/Utilisateur.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/Tableur.h"

namespace {

using namespace vantelo;
namespace fs = std::filesystem;

// A count must be positive to be accepted: an unset variable, 0, a negative number or text that
// atoi reads as 0 all fall back to aDefaut.
int Nombre(const char* aVariable, int aDefaut) {
  const char* valeur = std::getenv(aVariable);
  return valeur && std::atoi(valeur) > 0 ? std::atoi(valeur) : aDefaut;
}

// State shared by all the benchmarks here: a private folder, a project set up for the loopback
// servers, one distribution and the files to send. The product benchmarks change the
// distribution's current user as they go, so they depend on running one after another.
struct Banc {
  fs::path racine;
  std::unique_ptr<TzrProjetMessenger> projet;
  TzrDiffusion* diffusion = nullptr;
  std::string piece, gros;
  std::string messagePrepare;
  int messages = Nombre("VANTELO_BENCH_MESSAGES", 1000);
  int envois = Nombre("VANTELO_BENCH_ENVOIS", 200);

  Banc() {
    // The process id keeps two simultaneous runs from sharing, and at the end deleting, the same
    // folder.
    racine = fs::temp_directory_path() / ("livraison_bench_" + std::to_string(::getpid()));
    fs::create_directories(racine / "Diffusion");
    fs::create_directories(racine / "machine");
    fs::create_directories(racine / "user");
    // The machine settings of the transport go to a private hive.
    setenv("VANTELO_SETTINGS_MACHINE", (racine / "machine").c_str(), 1);
    setenv("VANTELO_SETTINGS_USER", (racine / "user").c_str(), 1);
    // Comes after both setenv calls, which name the folders the settings go to, and before the
    // project is created.
    testing::ServeursLivraison::Reglages();
    projet = std::make_unique<TzrProjetMessenger>(nullptr, nullptr, nullptr, "Banc", racine.string() + "/");
    TzrUtilisateurList& utilisateurs = *projet->zrUtilisateurList();
    for (int i = 0; i < 100; ++i)
      utilisateurs.Add(new TzrUtilisateur(projet.get(), &utilisateurs, nullptr, "U" + std::to_string(i), false, "",
                                          "u" + std::to_string(i) + "@example.org"));
    const auto& serveurs = testing::ServeursLivraison::Instance();
    projet->Expediteur = "rapports@example.org";
    projet->ServeurSMTP = "127.0.0.1";
    // The port is asked from the running server instead of being fixed, as is the FTP port below.
    projet->Port = serveurs.Port("smtp_starttls");
    projet->Utilisateur = testing::ServeursLivraison::kUtilisateur;
    projet->MotDePasseSMTP = testing::ServeursLivraison::kMotDePasse;
    projet->IsAuthentification = true;
    projet->IsTLS = true;
    // The project's list receives the distribution; the member is only a shortcut to it, and the
    // destructor here does not delete it separately.
    diffusion = new TzrDiffusion(projet.get(), &projet->zrDiffusionList(), "Banc");
    projet->zrDiffusionList().Add(diffusion);
    diffusion->SetCheminSource("/donnees/Ventes.xlsx");
    diffusion->SetSujetEmail("Rapport {file} pour {user} du {date}");
    // Three quoted items make three body lines: the greeting, an empty line and the link. The
    // prepared message further down spells out the same three lines for U0.
    diffusion->SetCorpsEmailCommaText("\"Bonjour {user},\",\"\",\"Voir www.exemple.com/rapports\"");
    diffusion->SetServeurFTP("127.0.0.1");
    diffusion->SetPortFTP(serveurs.Port("ftps"));
    diffusion->SetUserFTP(testing::ServeursLivraison::kUtilisateur);
    diffusion->SetMotDePasseFTP(testing::ServeursLivraison::kMotDePasse);
    diffusion->SetTransfertTypeFTP(ftBinary);
    // The folder depends on the user, so uploads for different users do not land on the same
    // Ventes.xlsx.
    diffusion->SetDossierFTP("banc/{user}/");
    piece = (racine / "Ventes.xlsx").string();
    gros = (racine / "Gros.xlsx").string();
    {
      // Bytes that do not compress: the attachment is sent as it would be.
      std::string octets(1024 * 1024, '\0');
      for (std::size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>((i * 7919u) % 251u);
      // Both files come from one buffer: the attachment is its first 204,800 bytes, the FTP file
      // all 1,048,576.
      std::ofstream(piece, std::ios::binary).write(octets.data(), 200 * 1024);
      std::ofstream(gros, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
    }
    // The plain side's message: what EnvoyerEmail writes for one recipient.
    MessageEmail message;
    // The fields hold what the templates above become for one recipient, with {user} as U0 and
    // {file} as Ventes. A change to the subject or body templates has to be repeated here, or the
    // two sides no longer send messages of the same size.
    message.expediteur = projet->Expediteur;
    message.destinataire = "u0@example.org";
    message.sujet = "Rapport Ventes pour U0 du 20240305";
    message.texte = "Bonjour U0,\r\n\r\nVoir www.exemple.com/rapports";
    message.html = CorpsEmailHTML(StringList{"Bonjour U0,", "", "Voir www.exemple.com/rapports"}).Text();
    message.piecesJointes = {piece};
    // Turned into text once, so the plain loop measures the transfer without the cost of composing
    // the message.
    messagePrepare = MessageEmailEnTexte(message);
  }
  ~Banc() {
    // The project is released while its folder still exists. The removal then uses the error_code
    // form, because an exception leaving a destructor would end the program.
    projet.reset();
    std::error_code ec;
    fs::remove_all(racine, ec);
  }
};

Banc& LeBanc() {
  // Built on first use, which each benchmark triggers before its timed loop, and destroyed at
  // program exit, when the folder is removed.
  static Banc banc;
  return banc;
}

// Read position in a text that it does not own; the text must outlive the transfer.
struct Lecture {
  const std::string* texte;
  std::size_t position = 0;
};

// Read callback for libcurl: hands over the next part of the text and moves the position. With 10
// bytes left and a larger buffer it copies 10, and the next call copies 0, which libcurl takes as
// the end of the upload.
std::size_t Lire(char* aTampon, std::size_t aTaille, std::size_t aNombre, void* aClient) {
  auto* lecture = static_cast<Lecture*>(aClient);
  const std::size_t n = std::min(aTaille * aNombre, lecture->texte->size() - lecture->position);
  std::memcpy(aTampon, lecture->texte->data() + lecture->position, n);
  lecture->position += n;
  return n;
}

// The same role for an open file. fread returns a number of items, which equals the number of
// bytes expected by libcurl when aTaille is 1.
std::size_t LireFichier(char* aTampon, std::size_t aTaille, std::size_t aNombre, void* aClient) {
  return std::fread(aTampon, aTaille, aNombre, static_cast<std::FILE*>(aClient));
}

void BM_EnvoyerEmail(benchmark::State& state) {
  Banc& banc = LeBanc();
  TzrUtilisateurList& utilisateurs = *banc.projet->zrUtilisateurList();
  for (auto _ : state) {
    for (int i = 0; i < banc.messages; ++i) {
      // The current user must be set before the call, since the message is personalised for it.
      // With the default 1,000 messages and 100 users, each user is served ten times.
      banc.diffusion->zrUtilisateurEC = utilisateurs.GetItem(static_cast<std::size_t>(i) % utilisateurs.Count());
      banc.diffusion->EnvoyerEmail(banc.piece);
    }
  }
  state.SetItemsProcessed(state.iterations() * banc.messages);
}
// A single iteration is enough because it already sends the whole batch; SetItemsProcessed turns
// it into a rate per message.
BENCHMARK(BM_EnvoyerEmail)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CurlSMTPSeul(benchmark::State& state) {
  Banc& banc = LeBanc();
  const auto& serveurs = testing::ServeursLivraison::Instance();
  const std::string url = "smtp://127.0.0.1:" + std::to_string(serveurs.Port("smtp_starttls"));
  const std::string ca = testing::CertificatsTest::Instance().CA;
  for (auto _ : state) {
    for (int i = 0; i < banc.messages; ++i) {
      // A new handle for each message means a new connection, TLS negotiation and login each time,
      // since an easy handle's connections are closed with it. Reusing the handle would change
      // what is compared.
      CURL* h = curl_easy_init();
      curl_slist* pour = curl_slist_append(nullptr, "<u0@example.org>");
      // Created anew for each message so that reading starts at position 0; a shared one would
      // send an empty body from the second message on.
      Lecture lecture{&banc.messagePrepare};
      curl_easy_setopt(h, CURLOPT_URL, url.c_str());
      // CURLUSESSL_ALL makes the transfer fail if TLS cannot be set up, so no message is timed in
      // clear text. The test authority's certificate given next lets libcurl verify the server.
      curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
      curl_easy_setopt(h, CURLOPT_CAINFO, ca.c_str());
      curl_easy_setopt(h, CURLOPT_USERNAME, testing::ServeursLivraison::kUtilisateur);
      curl_easy_setopt(h, CURLOPT_PASSWORD, testing::ServeursLivraison::kMotDePasse);
      curl_easy_setopt(h, CURLOPT_MAIL_FROM, "<rapports@example.org>");
      curl_easy_setopt(h, CURLOPT_MAIL_RCPT, pour);
      curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(h, CURLOPT_READFUNCTION, &Lire);
      curl_easy_setopt(h, CURLOPT_READDATA, &lecture);
      if (curl_easy_perform(h) != CURLE_OK) state.SkipWithError("send failed");
      // libcurl does not copy the recipient list, so it is freed only after the transfer.
      // SkipWithError does not leave the loop, so this release also happens after a failed send.
      curl_slist_free_all(pour);
      curl_easy_cleanup(h);
    }
  }
  state.SetItemsProcessed(state.iterations() * banc.messages);
}
BENCHMARK(BM_CurlSMTPSeul)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EnvoyerFTP(benchmark::State& state) {
  Banc& banc = LeBanc();
  TzrUtilisateurList& utilisateurs = *banc.projet->zrUtilisateurList();
  for (auto _ : state) {
    for (int i = 0; i < banc.envois; ++i) {
      // Only the first ten users take turns, so the default 200 uploads go to ten folders, 20
      // times each.
      banc.diffusion->zrUtilisateurEC = utilisateurs.GetItem(static_cast<std::size_t>(i) % 10);
      banc.diffusion->EnvoyerFTP(banc.gros, "Ventes.xlsx", false, "");
    }
  }
  state.SetItemsProcessed(state.iterations() * banc.envois);
}
BENCHMARK(BM_EnvoyerFTP)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CurlFTPSeul(benchmark::State& state) {
  Banc& banc = LeBanc();
  const auto& serveurs = testing::ServeursLivraison::Instance();
  const std::string ca = testing::CertificatsTest::Instance().CA;
  // Created directly under the server's root before timing, because the uploads below do not ask
  // libcurl to create missing directories.
  fs::create_directories(serveurs.RacineFTP() / "seul");
  for (auto _ : state) {
    for (int i = 0; i < banc.envois; ++i) {
      // Ten names in rotation, like the ten users of BM_EnvoyerFTP: upload 0 and upload 10 both
      // write U0.xlsx.
      const std::string url = "ftp://127.0.0.1:" + std::to_string(serveurs.Port("ftps")) + "/seul/U" +
                              std::to_string(i % 10) + ".xlsx";
      // Reopened for each upload so that it is read from the beginning, and closed only after the
      // handle that reads from it is gone.
      std::FILE* fichier = std::fopen(banc.gros.c_str(), "rb");
      CURL* h = curl_easy_init();
      curl_easy_setopt(h, CURLOPT_URL, url.c_str());
      curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
      curl_easy_setopt(h, CURLOPT_CAINFO, ca.c_str());
      curl_easy_setopt(h, CURLOPT_USERNAME, testing::ServeursLivraison::kUtilisateur);
      curl_easy_setopt(h, CURLOPT_PASSWORD, testing::ServeursLivraison::kMotDePasse);
      curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(h, CURLOPT_READFUNCTION, &LireFichier);
      curl_easy_setopt(h, CURLOPT_READDATA, fichier);
      if (curl_easy_perform(h) != CURLE_OK) state.SkipWithError("upload failed");
      curl_easy_cleanup(h);
      std::fclose(fichier);
    }
  }
  state.SetItemsProcessed(state.iterations() * banc.envois);
}
BENCHMARK(BM_CurlFTPSeul)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The run of a distribution -----------------------------------------------------------

// Time spent in the spreadsheet's calls (open, close, export) during a run.
std::chrono::steady_clock::duration& TempsTableur() {
  static std::chrono::steady_clock::duration temps{};
  return temps;
}

// Adds its own lifetime to TempsTableur when it goes out of scope, including when the call throws.
// Two alive at once would count the same time twice, so only the outermost spreadsheet call should
// hold one.
struct Chrono {
  std::chrono::steady_clock::time_point debut = std::chrono::steady_clock::now();
  ~Chrono() { TempsTableur() += std::chrono::steady_clock::now() - debut; }
};

// A workbook opened from any file as an empty one, exported as a copy of the 200 KB piece.
class TableurBanc : public MemorySpreadsheet {
 public:
  using MemorySpreadsheet::MemorySpreadsheet;
  void FermerFichier(bool, bool) override {
    Chrono c;
    // Only disconnects: both arguments are ignored and nothing is written back to the file.
    Deconnecter();
  }
  void SauverClasseur(const std::string& aFichier, TFormatExportType) override {
    Chrono c;
    // The requested format is ignored and the copy has the size of the attachment used by the
    // e-mail benchmarks. Overwriting lets an export reuse an existing file name.
    fs::copy_file(LeBanc().piece, aFichier, fs::copy_options::overwrite_existing);
  }

 protected:
  void Connecter(bool aIsNewInstance, const std::string& aFichier, bool aIsLectureSeule, int aTempo) override {
    Chrono c;
    // The content is never read, but the file must exist, so a wrong source path fails here
    // instead of opening an empty workbook.
    if (!fs::is_regular_file(aFichier)) throw ExceptionDetail("missing " + aFichier);
    // The workbook has to be created in memory under this name before the base class connects to
    // it.
    MemorySpreadsheetApplication::Instance().CreateWorkbook(aFichier, {"Feuil1"});
    MemorySpreadsheet::Connecter(aIsNewInstance, aFichier, aIsLectureSeule, aTempo);
  }
};

// Factory registered for tExcel in BM_ExecuterDiffusion, through which the run obtains a
// TableurBanc and its calls get timed.
class ClasseTableurBanc : public MemorySpreadsheetClass {
 public:
  std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const override {
    return std::make_unique<TableurBanc>(aReport);
  }
};

// Runs a whole distribution through Executer and splits its time between spreadsheet and the rest.
// It adds users to the shared project and changes its current user, so it is registered last,
// after the benchmarks that cycle through the user list.
void BM_ExecuterDiffusion(benchmark::State& state) {
  Banc& banc = LeBanc();
  // Temporary files go under the bench's own folder and are removed with it.
  setenv("TEMP", (banc.racine / "temp").c_str(), 1);
  fs::create_directories(banc.racine / "temp");
  // Must come before Executer; it replaces the tExcel classes for the whole process, not just for
  // this benchmark.
  DefinirClassesTableur(tExcel, std::make_shared<ClasseTableurBanc>(), std::make_shared<MemoryRangeClass>(), nullptr);
  TzrProjetMessenger& projet = *banc.projet;
  TzrUtilisateur* admin = projet.AjouterAdmin();
  projet.SetzrUtilisateur(admin);
  TzrUtilisateur* groupe = projet.CreerUtilisateur(true, "Equipe", "", "", impCSV, admin);
  auto* diffusion = new TzrDiffusion(&projet, &projet.zrDiffusionList(), "Run");
  projet.zrDiffusionList().Add(diffusion);
  diffusion->SetCheminSource(banc.piece);
  diffusion->SetIsEmail(true);
  diffusion->SetIsTableur(true);
  diffusion->SetSujetEmail("Rapport {file} pour {user}");
  diffusion->SetCorpsEmailCommaText("\"Bonjour {user},\",\"\",\"Voir www.exemple.com/rapports\"");
  diffusion->SetFichierDestination("{file}_{user}");
  // The recipient list receives the group and then each of its members, so the default count gives
  // 1,001 entries for 1,000 mailboxes.
  diffusion->zrDestinataireList().Add(groupe);
  for (int i = 0; i < banc.messages; ++i) {
    TzrUtilisateur* u = projet.CreerUtilisateur(false, "M" + std::to_string(i), "", "", impCSV, groupe);
    u->Email = "m" + std::to_string(i) + "@example.org";
    diffusion->zrDestinataireList().Add(u);
  }
  for (auto _ : state) {
    // The total is shared by every Chrono in the process, so it is cleared before each run.
    TempsTableur() = {};
    std::string message;
    const auto debut = std::chrono::steady_clock::now();
    if (!diffusion->Executer(message)) state.SkipWithError(message.c_str());
    const auto fin = std::chrono::steady_clock::now();
    state.counters["tableur_s"] = std::chrono::duration<double>(TempsTableur()).count();
    // Elapsed time minus the spreadsheet's share: a run of 10 s with 4 s in open, close and export
    // reports 6 s here and 4 s in tableur_s.
    state.counters["hors_tableur_s"] = std::chrono::duration<double>(fin - debut - TempsTableur()).count();
  }
  state.SetItemsProcessed(state.iterations() * banc.messages);
}
BENCHMARK(BM_ExecuterDiffusion)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
