// E-mail and FTP delivery against the loopback servers of serveurs_test.py: what reached the
// server is read back from its records and with Python's e-mail parser.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "distribution/Courriel.h"
#include "distribution/tests/MessengerFixture.h"
#include "distribution/tests/ServeursLivraison.h"
#include "report/definition/Report.h"

namespace vantelo::testing {
namespace {

// Drives one distribution's delivery calls against loopback servers shared by the whole test
// program. SetUp builds a distribution, a recipient and a small file; Smtp points the project at
// one server, Envoyer sends and returns what that send added to the records, and premier then
// gives the number to read the message back with. Server records and settings outlive a test, so
// the tests compare with a count taken beforehand and SetUp puts the settings back. The FTP
// fixture derives from this one and checks files under the server's root instead of mails.
class Livraison : public MessengerFixture {
 protected:
  void SetUp() override {
    MessengerFixture::SetUp();
    // A fatal assertion leaves only this function, so a derived SetUp must test HasFatalFailure
    // itself before it uses the servers.
    ASSERT_TRUE(serveurs.Ok()) << serveurs.Erreur() << " (scripts/install-deps.sh installs the servers)";
    // Some tests change these static settings through arguments and this fixture has no teardown
    // to undo it, so each test starts by putting the defaults back.
    ServeursLivraison::Reglages();
    projet->Expediteur = "rapports@example.org";
    projet->ServeurSMTP = "127.0.0.1";
    projet->Utilisateur = ServeursLivraison::kUtilisateur;
    projet->MotDePasseSMTP = ServeursLivraison::kMotDePasse;
    diffusion = &Nouvelle("Mensuel");
    diffusion->SetCheminSource("/donnees/Ventes.xlsx");
    // With the source and moment set here the subject becomes "Rapport Ventes du 20240305": the
    // file's name without its extension, then the date as year, month and day.
    diffusion->SetSujetEmail("Rapport {file} du {date}");
    // The comma text holds three quoted items, one per body line. The empty middle item becomes
    // the blank line expected in the plain part of the mail.
    diffusion->SetCorpsEmailCommaText("\"Bonjour {user},\",\"\",\"Voir www.exemple.com/rapports\"");
    // A fixed moment keeps {date} independent of the day the test runs.
    diffusion->MomentVariables = EncodeDate(2024, 3, 5);
    paul = Utilisateur("Paul");
    // EnvoyerEmail receives only a file path, so the address and the {user} value come from this
    // current recipient. The FTP fixture later replaces it with its own.
    diffusion->zrUtilisateurEC = paul;
    piece = dossier / "Ventes.xlsx";
    // The temporary stream closes at the end of the statement, so the seven bytes are on disk
    // before a send reads them. The attachment check relies on that size.
    std::ofstream(piece, std::ios::binary) << "contenu";
  }

  // Changes the port and the two flags only. The host, sender and password stay as they were, so a
  // test that alters those must put them back itself before its next case.
  void Smtp(const char* aServeur, bool aIsAuthentification, bool aIsTLS) {
    projet->Port = serveurs.Port(aServeur);
    projet->IsAuthentification = aIsAuthentification;
    projet->IsTLS = aIsTLS;
  }

  // Sends and returns the new records (or the failure's message and detail in aErreur).
  std::vector<std::string> Envoyer(std::string* aErreur = nullptr) {
    // The count before the send separates this send's records from those of earlier sends and
    // tests.
    const std::size_t avant = serveurs.Compte();
    try {
      diffusion->EnvoyerEmail(piece.string());
    } catch (const ExceptionDetail& e) {
      // A caller that gave no place for the error expects success, so the exception goes on and
      // fails the test.
      if (!aErreur) throw;
      *aErreur = e.Message() + " | " + e.Detail();
    }
    // Message numbers start at 1 while Enregistrements takes the count to skip. With three records
    // before the send, premier is 4 and Enregistrements(3) starts at that same fourth record.
    premier = avant + 1;
    return serveurs.Enregistrements(avant);
  }

  ServeursLivraison& serveurs = ServeursLivraison::Instance();
  TempDir dossier;
  std::filesystem::path piece;
  TzrDiffusion* diffusion = nullptr;
  TzrUtilisateur* paul = nullptr;
  std::size_t premier = 0;
};

// An empty aMorceau is found in any text. The failure cases with an empty detail therefore check
// the message's beginning and the absence of the password, but no particular cause.
bool Contient(const std::string& aTexte, const std::string& aMorceau) { return aTexte.find(aMorceau) != std::string::npos; }

// Sends the same mail through four combinations of server and flags and compares the session the
// server recorded, then examines the content of the last mail in detail.
TEST_F(Livraison, EmailSelonLeServeur) {
  struct Cas {
    const char* serveur;
    bool isAuthentification, isTLS;
    const char* attendu;  // the server's record
  };
  // The expected values are pieces of the raw record text, so the order of the keys and the
  // spacing count. The last two cases quote only the TLS and login flags, the part that differs.
  const std::vector<Cas> cas = {
      {"smtp_simple", false, false, R"("serveur": "simple", "de": "rapports@example.org", "pour": ["Paul@example.org"], "tls": false, "auth": false)"},
      {"smtp_starttls", true, true, R"("serveur": "starttls", "de": "rapports@example.org", "pour": ["Paul@example.org"], "tls": true, "auth": true)"},
      // Authentication without the TLS flag still goes through STARTTLS.
      {"smtp_starttls", true, false, R"("tls": true, "auth": true)"},
      {"smtp_starttls", false, true, R"("tls": true, "auth": false)"},
  };
  for (const Cas& c : cas) {
    Smtp(c.serveur, c.isAuthentification, c.isTLS);
    const auto recus = Envoyer();
    // Fatal on purpose: without a record, recus[0] on the next line would read past the end.
    ASSERT_EQ(recus.size(), 1u) << c.serveur;
    EXPECT_TRUE(Contient(recus[0], c.attendu)) << recus[0];
  }
  // premier still belongs to the last case of the loop, so this reads the fourth mail.
  const auto lu = LireMessageEmail(serveurs.Message(premier));
  EXPECT_EQ(Valeur(lu, "subject"), "Rapport Ventes du 20240305");
  EXPECT_EQ(Valeur(lu, "plain"), "Bonjour Paul,\n\nVoir www.exemple.com/rapports");
  EXPECT_TRUE(Contient(Valeur(lu, "html"), "<a href=\"http://www.exemple.com/rapports\">www.exemple.com/rapports</a> <br />"));
  // The parser's summary of an attachment is name, size in bytes and disposition, separated by
  // bars.
  EXPECT_EQ(Valeur(lu, "attachment"), "Ventes.xlsx|7|attachment");
  EXPECT_EQ(Valeur(lu, "to"), "Paul@example.org");
  EXPECT_NE(Valeur(lu, "x-mailer"), "<absent>");
  // The date depends on the moment of the run, so the test checks that the header is there and not
  // its value.
  EXPECT_NE(Valeur(lu, "date"), "<absent>");
  EXPECT_EQ(Valeur(lu, "defects"), "0");
}

TEST_F(Livraison, EmailTLSDirect) {
  // The submission port speaks TLS from the first byte; the servers' port is not 465, so the
  // transport is asked for it directly.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> message(std::tmpfile(), &std::fclose);
  // The stream is handed over positioned after its last byte, with no rewind here. The checks
  // below look at the session record and not at the message's content.
  std::fputs("Subject: direct\r\n\r\ncorps\r\n", message.get());
  const std::size_t avant = serveurs.Compte();
  // Calls the transport without the distribution or the project, so neither Smtp nor the project's
  // account settings play a part here.
  EnvoyerMessageSMTP(CompteSMTP{"127.0.0.1", ServeursLivraison::kUtilisateur, ServeursLivraison::kMotDePasse,
                                serveurs.Port("smtp_tls"), true, false, true},
                     "rapports@example.org", "paul@example.org", message.get());
  const auto recus = serveurs.Enregistrements(avant);
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_TRUE(Contient(recus[0], R"("serveur": "tls")") && Contient(recus[0], R"("auth": true)")) << recus[0];
}

// Each case spoils a working configuration in one way. Nothing may reach the server's records, the
// error must name the distribution, and the failure must be thrown and not shown in a dialog.
TEST_F(Livraison, EmailEnEchec) {
  struct Cas {
    const char* nom;
    // Runs after the loop has put the good values back, so it calls Smtp and then changes only
    // what its case is about.
    std::function<void()> preparer;
    const char* detail;  // in the failure's detail
    bool isConnexion;    // the message names the connection problem
  };
  // The comma operator joins two statements in one lambda. The out-of-range port is 65536 + 25 =
  // 65561: cut to 16 bits it would become 25, a valid port, so the case expects the full number in
  // the error. The refus- addresses make the server refuse at the sender, recipient and data
  // steps, each with its own reply code.
  const std::vector<Cas> cas = {
      {"mauvais mot de passe", [&] { Smtp("smtp_starttls", true, true), projet->MotDePasseSMTP = "faux"; }, "Login denied", false},
      {"STARTTLS absent", [&] { Smtp("smtp_simple", false, true); }, "STARTTLS", false},
      {"certificat inconnu", [&] { Smtp("smtp_starttls", true, true), ServeursLivraison::Reglages(false); }, "certificate", false},
      {"connexion coupée", [&] { Smtp("smtp_coupure", false, false); }, "", true},
      {"serveur muet", [&] { Smtp("smtp_silence", false, false), ServeursLivraison::Reglages(true, 1); }, "timeout", false},
      {"expéditeur refusé", [&] { Smtp("smtp_simple", false, false), projet->Expediteur = "refus-mail@example.org"; }, "553", false},
      {"destinataire refusé", [&] { Smtp("smtp_simple", false, false), paul->Email = "refus-rcpt@example.org"; }, "550", false},
      {"message refusé", [&] { Smtp("smtp_simple", false, false), paul->Email = "refus-data@example.org"; }, "554", false},
      {"mot de passe en clair", [&] { Smtp("smtp_auth_clair", true, false); }, "", false},
      {"serveur sans nom", [&] { Smtp("smtp_simple", false, false), projet->ServeurSMTP.clear(); }, "no server", false},
      {"port hors limites", [&] { Smtp("smtp_simple", false, false), projet->Port = 65536 + 25; }, "65561", false},
      {"port nul", [&] { Smtp("smtp_simple", false, false), projet->Port = 0; }, "outside", false},
      {"expéditeur vide", [&] { Smtp("smtp_simple", false, false), projet->Expediteur.clear(); }, "sender", false},
      {"injection", [&] { Smtp("smtp_simple", false, false), paul->Email = "paul@example.org\r\nRCPT TO:<x@example.org>"; }, "", false},
      {"deux adresses", [&] { Smtp("smtp_simple", false, false), paul->Email = "paul@example.org, x@example.org"; }, "", false},
      {"hôte injoignable", [&] { Smtp("smtp_simple", false, false), projet->Port = 1; }, "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new scripted interface for each case, so that a dialog raised by one case is not counted
    // against the next.
    ScopedScriptedUI ui;
    // Undoes what the previous case may have changed, such as the certificate setting or the
    // one-second delay. The port and both flags need no reset because each preparer begins with
    // Smtp.
    ServeursLivraison::Reglages();
    projet->Expediteur = "rapports@example.org";
    projet->ServeurSMTP = "127.0.0.1";
    projet->MotDePasseSMTP = ServeursLivraison::kMotDePasse;
    paul->Email = "Paul@example.org";
    c.preparer();
    std::string erreur;
    const auto recus = Envoyer(&erreur);
    EXPECT_TRUE(recus.empty());
    // The bar comes from Envoyer, which joins message and detail with it. Comparing up to and
    // including the bar proves that the message ends there, for example "... Mensuel | " without
    // the connection text.
    const std::string attendu =
        Msg(strrs_Diffusion) + " Mensuel" + (c.isConnexion ? ", " + Msg(strrs_ProblemeConnexion) : std::string()) + " | ";
    EXPECT_EQ(erreur.substr(0, attendu.size()), attendu) << erreur;
    EXPECT_TRUE(Contient(erreur, c.detail)) << erreur;
    // The error text may be shown or logged, so the account's password must not appear in it,
    // whatever the cause.
    EXPECT_FALSE(Contient(erreur, ServeursLivraison::kMotDePasse));
    EXPECT_TRUE(ui->dialogues.empty());
  }
}

TEST_F(Livraison, MotDePasseEnClairPermisParLaMachine) {
  TempDir journal;
  // Declared after the folder, so it is destroyed before the folder it points to. The value ends
  // with a slash.
  VariableEnvironnement dossierJournal("VANTELO_JOURNAL_DIR", journal.Path().string() + "/");
  // The third argument gives leave to send a password without TLS. With the default settings the
  // same server and flags are a failure case in EmailEnEchec.
  ServeursLivraison::Reglages(true, ServeursLivraison::kDelaiReponseS, true);
  Smtp("smtp_auth_clair", true, false);
  auto recus = Envoyer();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_TRUE(Contient(recus[0], R"("tls": false, "auth": true)")) << recus[0];
  // One warning in the journal for the server, whatever the number of messages; no password.
  Envoyer();
  std::ifstream f(journal.Path() / "Journal.txt");
  const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::size_t avertissements = 0;
  // Counts the warning's name in the whole journal text, moving on one character after each match.
  for (std::size_t p = texte.find("DiffusionMotDePasseEnClair"); p != std::string::npos;
       p = texte.find("DiffusionMotDePasseEnClair", p + 1))
    ++avertissements;
  EXPECT_EQ(avertissements, 1u) << texte;
  EXPECT_FALSE(Contient(texte, ServeursLivraison::kMotDePasse));
  // A server that offers no AUTH still gets the message.
  Smtp("smtp_simple", true, false);
  recus = Envoyer();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_TRUE(Contient(recus[0], R"("auth": false)")) << recus[0];
}

// Cancelling sets a flag held by the TzrReport class and not by this distribution. While it is set
// a send fails with the distribution's usual message and the server records nothing.
TEST_F(Livraison, EnvoiAnnule) {
  Smtp("smtp_starttls", true, true);
  diffusion->Annuler();
  EXPECT_TRUE(TzrReport::ClassGetIsAnnuled());
  std::string erreur;
  EXPECT_TRUE(Envoyer(&erreur).empty());
  EXPECT_TRUE(Contient(erreur, Msg(strrs_Diffusion) + " Mensuel | ")) << erreur;
  // The flag stays set after the refused send. It is cleared by hand so that the next send
  // succeeds and later tests in the program do not start cancelled.
  TzrReport::ClassSetIsAnnuled(false);
  EXPECT_EQ(Envoyer().size(), 1u);
}

TEST_F(Livraison, PiecesJointes) {
  Smtp("smtp_simple", false, false);
  // Several output flags: the one produced file is attached once.
  diffusion->SetIsTableur(true);
  diffusion->SetIsPDF(true);
  diffusion->SetIsCSV(true);
  Envoyer();
  auto lu = LireMessageEmail(serveurs.Message(premier));
  EXPECT_EQ(lu.count("attachment"), 1u);
  diffusion->SetIsJoindreFichier(false);
  Envoyer();
  lu = LireMessageEmail(serveurs.Message(premier));
  EXPECT_EQ(lu.count("attachment"), 0u);
  // Each part is written with its depth after the at sign: the mixed container at 0 holds the
  // alternative at 1, which holds the text and HTML versions at 2. The mixed container remains
  // even without an attachment.
  EXPECT_EQ(Valeur(lu, "structure"), "multipart/mixed@0 multipart/alternative@1 text/plain@2 text/html@2");
  // A name and a subject outside ASCII, a 25 MB file streamed.
  diffusion->SetIsJoindreFichier(true);
  diffusion->SetSujetEmail("Été – {user}");
  piece = dossier / "Prévisions été.xlsx";
  {
    std::ofstream f(piece, std::ios::binary);
    // One block is 1,048,576 bytes and 25 of them make 26,214,400, which is the 25 << 20 expected
    // below. The enclosing braces close the file before it is sent.
    std::string bloc(1 << 20, 'x');
    for (int i = 0; i < 25; ++i) f << bloc;
  }
  Envoyer();
  lu = LireMessageEmail(serveurs.Message(premier));
  EXPECT_EQ(Valeur(lu, "subject"), "Été – Paul");
  EXPECT_EQ(Valeur(lu, "attachment"), "Prévisions été.xlsx|" + std::to_string(25 << 20) + "|attachment");
}

// Markup typed in the body is kept in the HTML part, while markup inside a variable's value is
// escaped there. The plain part carries both unchanged.
TEST_F(Livraison, ValeursEchappeesDansLeHTML) {
  Smtp("smtp_simple", false, false);
  paul->SetNom("<b>Paul</b>");
  diffusion->SetCorpsEmailCommaText("\"<i>Bonjour</i> {user}\"");
  Envoyer();
  const auto lu = LireMessageEmail(serveurs.Message(premier));
  EXPECT_TRUE(Contient(Valeur(lu, "html"), "<i>Bonjour</i> &lt;b&gt;Paul&lt;/b&gt; <br />")) << Valeur(lu, "html");
  EXPECT_EQ(Valeur(lu, "plain"), "<i>Bonjour</i> <b>Paul</b>");
}

TEST_F(Livraison, TestDeConnexionSMTP) {
  struct Cas {
    const char* serveur;
    const char* motDePasse;
    bool isAuthentification, isTLS, attendu;
    std::string message;
  };
  const std::vector<Cas> cas = {
      {"smtp_starttls", ServeursLivraison::kMotDePasse, true, true, true, Msg(strrs_ConnSucces)},
      {"smtp_simple", "", false, false, true, Msg(strrs_ConnSucces)},
      {"smtp_starttls", "faux", true, true, false, Msg(strrs_ProblemeAuthentification)},
      {"smtp_coupure", "", false, false, false, Msg(strrs_ProblemeConnexion)},
  };
  for (const Cas& c : cas) {
    // The starting text shows that the call replaces the message on success as well as on failure.
    std::string msg = "avant";
    EXPECT_EQ(TzrDiffusionList::ClassTesterConnexion(msg, "127.0.0.1", ServeursLivraison::kUtilisateur, c.motDePasse,
                                                     serveurs.Port(c.serveur), c.isAuthentification, c.isTLS),
              c.attendu)
        << c.serveur << " " << msg;
    EXPECT_EQ(msg, c.message) << c.serveur;
  }
  std::string msg;
  // 70000 is above 65535, the highest port. The test must answer false and quote the number.
  EXPECT_FALSE(TzrDiffusionList::ClassTesterConnexion(msg, "127.0.0.1", "", "", 70000, false, false));
  EXPECT_TRUE(Contient(msg, "70000")) << msg;
}

// ---------------------------------------------------------------------------------------------
// FTP

class LivraisonFTP : public Livraison {
 protected:
  void SetUp() override {
    Livraison::SetUp();
    // The assertion in the base SetUp returns only to this point, so without this check the ports
    // would be asked of servers that did not start.
    if (HasFatalFailure()) return;
    diffusion->SetServeurFTP("127.0.0.1");
    diffusion->SetPortFTP(serveurs.Port("ftps"));
    diffusion->SetUserFTP(ServeursLivraison::kUtilisateur);
    diffusion->SetMotDePasseFTP(ServeursLivraison::kMotDePasse);
    // Binary transfer keeps the bytes as they are, which the comparisons of content depend on.
    diffusion->SetTransfertTypeFTP(ftBinary);
    // Each test writes below its own folder of the shared root.
    base = std::string("t") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A recipient of its own for FTP, whose name shows up in the remote paths: "Martin" from
    // {user} and "martin" in the portal's folders.
    martin = projet->CreerUtilisateur(false, "Martin", "", "", impCSV, nullptr);
    diffusion->zrUtilisateurEC = martin;
  }
  // Turns a path on the server into the file on disk. The argument must be relative, because
  // joining a path that starts with a slash would drop the root.
  std::filesystem::path Distant(const std::string& aChemin) const { return serveurs.RacineFTP() / aChemin; }
  // A missing file reads as an empty string, so comparing with non-empty content also proves that
  // the file exists.
  static std::string Lire(const std::filesystem::path& aFichier) {
    std::ifstream f(aFichier, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  // The test's name with a "t" in front, such as tDossiersDistants. It keeps the files of one test
  // apart from those of the others under the shared root.
  std::string base;
  TzrUtilisateur* martin = nullptr;
};

TEST_F(LivraisonFTP, DossiersDistants) {
  ScopedScriptedUI ui;
  // The server's replies reach the status event; nothing of ours (the password) does.
  std::vector<std::string> etats;
  diffusion->OnFTPStatus = [&etats](TzrComponent*, const std::string& aTexte) { etats.push_back(aTexte); };
  // The root, after any folder the server started in.
  diffusion->SetDossierFTP("/");
  // The name carries the test's prefix because this file lands directly in the root that all the
  // tests share.
  diffusion->EnvoyerFTP(piece.string(), base + "-racine.xlsx", false, "");
  EXPECT_EQ(Lire(Distant(base + "-racine.xlsx")), "contenu");
  // 230 is the FTP reply for a completed login, so finding it shows that the server's own lines
  // reach the event.
  EXPECT_TRUE(std::any_of(etats.begin(), etats.end(), [](const std::string& e) { return e.rfind("230", 0) == 0; }));
  for (const std::string& e : etats) EXPECT_FALSE(Contient(e, ServeursLivraison::kMotDePasse)) << e;
  // A folder and the recipient's, created piece by piece.
  diffusion->SetDossierFTP(base + "/Rapports/{user}/");
  // The variable is replaced in the folder but not in the file name: EnvoyerFTP takes the name as
  // given, so the remote file really is called Ventes_{user}.xlsx.
  diffusion->EnvoyerFTP(piece.string(), "Ventes_{user}.xlsx", false, "");
  EXPECT_EQ(Lire(Distant(base + "/Rapports/Martin/Ventes_{user}.xlsx")), "contenu");
  // Again: the old file is replaced without any message.
  const std::size_t informations = ui->informations.size();
  diffusion->EnvoyerFTP(piece.string(), "Ventes_{user}.xlsx", false, "");
  EXPECT_EQ(ui->informations.size(), informations);
  // The portal: the project's and the recipient's names in lower case.
  projet->ServeurFTPCenter = "127.0.0.1";
  projet->PortFTPCenter = serveurs.Port("ftps");
  projet->UserFTPCenter = ServeursLivraison::kUtilisateur;
  projet->MotDePasseFTPCenter = ServeursLivraison::kMotDePasse;
  projet->TransfertTypeFTPCenter = ftBinary;
  projet->DossierFTPCenter = base + "/portail/";
  // The true argument selects the portal's account and folder in place of the distribution's. The
  // distribution's name also becomes a lower-case folder, after "diffusions".
  diffusion->EnvoyerFTP(piece.string(), "Ventes.xlsx", true, "");
  EXPECT_EQ(Lire(Distant(base + "/portail/ventes/martin/diffusions/mensuel/Ventes.xlsx")), "contenu");
  // Every login went through TLS.
  for (const std::string& r : serveurs.Enregistrements())
    if (Contient(r, R"("serveur": "ftps")")) {
      EXPECT_TRUE(Contient(r, R"("tls": true)")) << r;
    }
}

TEST_F(LivraisonFTP, AncienFichierAbsentEtSortiesVidesOuMHT) {
  ScopedScriptedUI ui;
  diffusion->SetDossierFTP(base + "/");
  diffusion->SetIsTableur(false);
  diffusion->SetIsMHT(true);
  diffusion->EnvoyerFTP(piece.string(), "page.mht", false, "");
  EXPECT_EQ(Lire(Distant(base + "/page.mht")), "contenu");
  // The refused deletion of a file that was not there was only shown.
  ASSERT_EQ(ui->informations.size(), 1u);
  EXPECT_TRUE(Contient(ui->informations[0], "550")) << ui->informations[0];
  diffusion->SetIsMHT(false);
  diffusion->SetIsTableurVide(true);
  diffusion->EnvoyerFTP(piece.string(), "vide.xlsx", false, "");
  EXPECT_TRUE(std::filesystem::exists(Distant(base + "/vide.xlsx")));
}

TEST_F(LivraisonFTP, PageHTMLEtSesAnnexes) {
  ScopedScriptedUI ui;
  diffusion->SetIsTableur(false);
  diffusion->SetIsHTML(true);
  diffusion->SetDossierFTP(base + "/");
  // Without companions: the page alone.
  const std::filesystem::path seule = dossier / "seule.htm";
  std::ofstream(seule) << "<html/>";
  // The last argument is the local page whose companions are looked for. The spreadsheet uploads
  // pass an empty string there.
  diffusion->EnvoyerFTP(seule.string(), "seule.htm", false, seule.string());
  EXPECT_EQ(Lire(Distant(base + "/seule.htm")), "<html/>");
  // With a companion folder and the office's pictures beside the page.
  const std::filesystem::path page = dossier / "page.htm";
  std::ofstream(page) << "<img src=\"page_html_1a.png\">";
  std::ofstream(dossier / "page_html_1a.png") << "png";
  std::filesystem::create_directories(dossier / "page.htm_fichiers" / "sous");
  std::ofstream(dossier / "page.htm_fichiers" / "image1.gif") << "gif";
  // Leftovers of an earlier upload are planted straight on the server's disk: one in the companion
  // folder, one beside the page with the page_html_ beginning. Both must disappear with the new
  // upload.
  std::filesystem::create_directories(Distant(base + "/page.htm_fichiers"));
  std::ofstream(Distant(base + "/page.htm_fichiers/ancienne.gif")) << "vieux";
  std::ofstream(Distant(base + "/page_html_0ff.png")) << "vieux";
  diffusion->EnvoyerFTP(page.string(), "page.htm", false, page.string());
  EXPECT_TRUE(std::filesystem::exists(Distant(base + "/page.htm")));
  EXPECT_EQ(Lire(Distant(base + "/page_html_1a.png")), "png");
  EXPECT_FALSE(std::filesystem::exists(Distant(base + "/page_html_0ff.png")));
  EXPECT_EQ(Lire(Distant(base + "/page.htm_fichiers/image1.gif")), "gif");
  EXPECT_FALSE(std::filesystem::exists(Distant(base + "/page.htm_fichiers/ancienne.gif")));
  // Only the files directly in the companion folder travel; its subfolder is not created on the
  // server.
  EXPECT_FALSE(std::filesystem::exists(Distant(base + "/page.htm_fichiers/sous")));
}

TEST_F(LivraisonFTP, ListeDesDossiers) {
  std::filesystem::create_directories(Distant(base + "/Rapports"));
  std::filesystem::create_directories(Distant(base + "/Archives"));
  std::ofstream(Distant(base + "/notes.txt")) << "x";
  StringList liste;
  diffusion->GetDossierFTPList(base, "127.0.0.1", ServeursLivraison::kUtilisateur, ServeursLivraison::kMotDePasse,
                               serveurs.Port("ftps"), ftBinary, liste);
  std::vector<std::string> lignes = liste.Lignes();
  // The order of a server's listing is not fixed, so it is sorted before the comparison. The text
  // file is absent because only folders are listed, each with the requested path in front.
  std::sort(lignes.begin(), lignes.end());
  EXPECT_EQ(lignes, (std::vector<std::string>{base + "/Archives", base + "/Rapports"}));
  // The root of a server that does not describe itself as Windows starts with "./".
  diffusion->GetDossierFTPList("/", "127.0.0.1", ServeursLivraison::kUtilisateur, ServeursLivraison::kMotDePasse,
                               serveurs.Port("ftps"), ftBinary, liste);
  ASSERT_FALSE(liste.Empty());
  // Being first also shows that the call emptied the list of the previous result.
  EXPECT_EQ(liste[0], "./");
  EXPECT_GE(liste.IndexOf(base), 0);
  // "Windows_NT": no "./" (anonymous login on a plain server).
  diffusion->GetDossierFTPList("/", "127.0.0.1", "", "", serveurs.Port("ftp_windows"), ftBinary, liste);
  EXPECT_EQ(liste.IndexOf("./"), -1);
  EXPECT_GE(liste.IndexOf(base), 0);
}

TEST_F(LivraisonFTP, TestDeConnexion) {
  ScopedScriptedUI ui;
  // TesterFTP returns nothing; its verdict is the dialog, with the server's reply as detail on
  // success and no detail on failure.
  diffusion->TesterFTP("127.0.0.1", ServeursLivraison::kUtilisateur, ServeursLivraison::kMotDePasse,
                       serveurs.Port("ftps"), ftBinary);
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ConnSucces));
  ASSERT_TRUE(ui->dialogues[0].detail);
  EXPECT_EQ(ui->dialogues[0].detail->substr(0, 3), "230");
  diffusion->TesterFTP("127.0.0.1", ServeursLivraison::kUtilisateur, "faux", serveurs.Port("ftps"), ftBinary);
  ASSERT_EQ(ui->dialogues.size(), 2u);
  EXPECT_FALSE(ui->dialogues[1].detail);
  EXPECT_FALSE(Contient(ui->dialogues[1].message, "faux"));
}

TEST_F(LivraisonFTP, SansTLSPasDeMotDePasse) {
  diffusion->SetDossierFTP(base + "/");
  diffusion->SetPortFTP(serveurs.Port("ftp"));
  const std::size_t avant = serveurs.Compte();
  EXPECT_THROW(diffusion->EnvoyerFTP(piece.string(), "a.xlsx", false, ""), ExceptionDetail);
  // The refusal must come before the credentials go out, so no record made since the count may
  // show the login.
  for (const std::string& r : serveurs.Enregistrements(avant)) EXPECT_FALSE(Contient(r, R"("login": "martin")")) << r;
  EXPECT_FALSE(std::filesystem::exists(Distant(base + "/a.xlsx")));
  // Without login the plain server keeps working; with the machine's leave, the password too.
  diffusion->SetUserFTP("");
  diffusion->EnvoyerFTP(piece.string(), "anonyme.xlsx", false, "");
  EXPECT_TRUE(std::filesystem::exists(Distant(base + "/anonyme.xlsx")));
  ServeursLivraison::Reglages(true, ServeursLivraison::kDelaiReponseS, true);
  diffusion->SetUserFTP(ServeursLivraison::kUtilisateur);
  diffusion->EnvoyerFTP(piece.string(), "clair.xlsx", false, "");
  EXPECT_TRUE(std::filesystem::exists(Distant(base + "/clair.xlsx")));
}

TEST_F(LivraisonFTP, EchecsEtAnnulation) {
  ScopedScriptedUI ui;
  // A piece of the folder is a file: nothing is uploaded anywhere else.
  std::filesystem::create_directories(Distant(base));
  // A plain file takes the name that the next line needs as a folder, so creating the remote path
  // has to fail.
  std::ofstream(Distant(base + "/fichier")) << "x";
  diffusion->SetDossierFTP(base + "/fichier/sous/");
  EXPECT_THROW(diffusion->EnvoyerFTP(piece.string(), "b.xlsx", false, ""), ExceptionDetail);
  EXPECT_FALSE(std::filesystem::exists(Distant(base + "/b.xlsx")));
  EXPECT_FALSE(std::filesystem::exists(Distant("b.xlsx")));
  // Bad port and certificate.
  diffusion->SetDossierFTP(base + "/");
  diffusion->SetPortFTP(70000);
  EXPECT_THROW(diffusion->EnvoyerFTP(piece.string(), "c.xlsx", false, ""), ExceptionDetail);
  diffusion->SetPortFTP(serveurs.Port("ftps"));
  ServeursLivraison::Reglages(false);
  EXPECT_THROW(diffusion->EnvoyerFTP(piece.string(), "c.xlsx", false, ""), ExceptionDetail);
  ServeursLivraison::Reglages();
  // Cancelled in the middle of a large upload: no partial file is left under the final name.
  const std::filesystem::path gros = dossier / "gros.bin";
  {
    std::ofstream f(gros, std::ios::binary);
    std::string bloc(1 << 20, 'y');
    for (int i = 0; i < 16; ++i) f << bloc;
  }
  // The impossible starting value shows that the begin event really fired. It must then announce
  // the whole size, 16 x 1,048,576 = 16,777,216 bytes.
  std::int64_t total = -1;
  diffusion->OnFTPWorkBegin = [&](TzrComponent*, bool, std::int64_t aTotal) { total = aTotal; };
  diffusion->OnFTPWork = [&](TzrComponent* aSender, bool, std::int64_t aCount) {
    // Waits until some bytes have gone, so the cancel falls inside the transfer and there is a
    // partial remote file to delete.
    if (aCount > 0) static_cast<TzrDiffusion*>(aSender)->Annuler();
  };
  try {
    diffusion->EnvoyerFTP(gros.string(), "gros.bin", false, "");
    ADD_FAILURE() << "the cancelled upload succeeded";
  } catch (const ExceptionDetail& e) {
    EXPECT_TRUE(Contient(e.Detail(), "partial remote file was deleted")) << e.Detail();
  }
  EXPECT_EQ(total, 16 << 20);
  EXPECT_FALSE(std::filesystem::exists(Distant(base + "/gros.bin")));
  // The cancel flag belongs to the class and would otherwise remain set for the tests that follow.
  TzrReport::ClassSetIsAnnuled(false);
}

}  // namespace
}  // namespace vantelo::testing
