// Links, placeholders, file names and the MIME message of the distributions, compared with
// written-out expectations and with Python's own e-mail parser.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/FormatSettings.h"
#include "distribution/Courriel.h"
#include "distribution/tests/MessengerFixture.h"
#include "distribution/tests/ServeursLivraison.h"

namespace vantelo::testing {
namespace {

// Pins down the text a distribution produces at four stages: links in the mail body, envelope
// addresses, names and variables, and the finished message. The link tests pass fixed strings to
// free functions and compare whole results. The Placeholders tests go through one TzrDiffusion,
// set up for one user at a fixed moment, and change only the settings each case needs. The last
// test serializes a MessageEmail, compares its bytes with a stored message, then writes them to
// disk and reads them back through the parser.
struct CasLien {
  std::string texte;
  unsigned char parties;
  std::string attendu;
};

TEST(LiensEmail, AdressesWebDevenantDesLiens) {
  const std::vector<CasLien> cas = {
      // Without scheme: "http://" goes before the target, the text is the address itself.
      {"Voir www.exemple.com/rapports pour tout", kLienHote | kLienChemin,
       "Voir <a href=\"http://www.exemple.com/rapports\">www.exemple.com/rapports</a> pour tout"},
      // Scheme, port, query and fragment stay in the target; the body's text has host and path.
      {"http://serveur.exemple.org:8080/a/b.htm?x=1&y=2#haut", kLienHote | kLienChemin,
       "<a href=\"http://serveur.exemple.org:8080/a/b.htm?x=1&y=2#haut\">serveur.exemple.org/a/b.htm</a>"},
      {"http://serveur.exemple.org:8080/a/b.htm?x=1&y=2#haut", 1 | 2 | 4 | 8 | 16 | 32,
       "<a href=\"http://serveur.exemple.org:8080/a/b.htm?x=1&y=2#haut\">"
       "http://serveur.exemple.org:8080/a/b.htm?x=1&y=2#haut</a>"},
      {"FTP://depot.exemple.net/f", kLienSchema | kLienHote, "<a href=\"FTP://depot.exemple.net/f\">FTP://depot.exemple.net</a>"},
      {"WWW.Exemple.com", kLienHote, "<a href=\"http://WWW.Exemple.com\">www.Exemple.com</a>"},
      {"deux: www.a.fr et http://b.fr/x fin", kLienHote,
       "deux: <a href=\"http://www.a.fr\">www.a.fr</a> et <a href=\"http://b.fr/x\">b.fr</a> fin"},
      {"rien ici", kLienHote, "rien ici"},
      {"", kLienHote, ""},
  };
  for (const CasLien& c : cas) EXPECT_EQ(ConvertirURLEnLien(c.texte, c.parties), c.attendu) << c.texte;
}

TEST(LiensEmail, AdressesElectroniquesDevenantDesLiens) {
  // The full stop ending the sentence stays outside the link, although dots inside the address
  // belong to it.
  EXPECT_EQ(ConvertirEmailEnLien("Écrire à support@exemple.fr ou a.b-c@d.e.org."),
            "Écrire à <a href=\"mailto:support@exemple.fr\">support@exemple.fr</a> ou "
            "<a href=\"mailto:a.b-c@d.e.org\">a.b-c@d.e.org</a>.");
  // A domain without a dot is not taken for an address, so the text comes back unchanged.
  EXPECT_EQ(ConvertirEmailEnLien("pas@adresse"), "pas@adresse");
}

TEST(LiensEmail, CorpsHTML) {
  // Empty lines and lines of blanks alone both become a paragraph mark; other lines get a trailing
  // break. Web and e-mail addresses are both converted on the way.
  const StringList html = CorpsEmailHTML(StringList{"Bonjour,", "", "   ", "Voir www.exemple.com/r", "Ecrire a x@y.fr"});
  const std::vector<std::string> attendu = {"<html>",
                                            "<body>",
                                            "Bonjour, <br />",
                                            "<P>",
                                            "<P>",
                                            "Voir <a href=\"http://www.exemple.com/r\">www.exemple.com/r</a> <br />",
                                            "Ecrire a <a href=\"mailto:x@y.fr\">x@y.fr</a> <br />",
                                            "</body>",
                                            "</html>"};
  EXPECT_EQ(html.Lignes(), attendu);
}

TEST(LiensEmail, AdresseDEnveloppe) {
  // Blanks around the address are tolerated because AdresseEnveloppe strips them, but a blank
  // inside it is refused.
  EXPECT_TRUE(IsAdresseEnveloppe("paul@example.org"));
  EXPECT_TRUE(IsAdresseEnveloppe("  paul@example.org "));
  EXPECT_EQ(AdresseEnveloppe("  paul@example.org "), "paul@example.org");
  // The value must be one bare address. A line break would end the SMTP command and let the rest
  // be read as another one; commas and angle brackets would likewise change what the command says.
  for (const char* invalide : {"", "paul", "paul@example.org\r\nRCPT TO:<x@example.org>", "paul@example.org, x@example.org",
                               "paul@example.org>", "<paul@example.org>", "pa ul@example.org"})
    EXPECT_FALSE(IsAdresseEnveloppe(invalide)) << invalide;
}

// ---------------------------------------------------------------------------------------------
// Placeholders and names

class Placeholders : public MessengerFixture {
 protected:
  void SetUp() override {
    MessengerFixture::SetUp();
    projet->AttributList().Clear();
    // The project declares attribute names and the user holds name=value pairs. LOGIN is declared
    // but gets no value here, and Pays is not declared; the Variables test expects both
    // placeholders to stay as written.
    projet->AttributList().Add("LOGIN");
    projet->AttributList().Add("Region");
    dupont = projet->CreerUtilisateur(false, "Dupont", "", "", impCSV, nullptr);
    dupont->AttributList.Add("Region=Nord");
    diffusion = &Nouvelle("Mensuel");
    diffusion->SetCheminSource("/donnees/Ventes.xlsx");
    // A fixed moment keeps the expected dates and times independent of the clock.
    diffusion->MomentVariables = EncodeDateTime({2024, 3, 5, 14, 7, 9, 0});
    diffusion->zrUtilisateurEC = dupont;
  }
  // SetUp assigns both again for each test, so a test may change them freely. The fixture does not
  // delete them.
  TzrUtilisateur* dupont = nullptr;
  TzrDiffusion* diffusion = nullptr;
};

TEST_F(Placeholders, NomDeFichierDeDestination) {
  // {file} is the source name without folder or extension, so /donnees/Ventes.xlsx gives Ventes.
  // The extension follows the requested format: ePDF gives .pdf and eHTML gives .htm.
  diffusion->SetIsReseauLocal(true);
  diffusion->SetDossierDestination("/partage/rapports/");
  diffusion->SetFichierDestination("{file}_{user}_{date}");
  EXPECT_EQ(diffusion->NomFichierExport(true, false, false, eTableur), "/partage/rapports/Ventes_Dupont_20240305.xlsx");
  // The e-mail copy always goes to the temporary folder.
  EXPECT_EQ(diffusion->NomFichierExport(true, false, true, ePDF), TzrProjet::CheminTemp() + "Ventes_Dupont_20240305.pdf");
  // With the first argument false the FTP pattern is used and no folder is put in front, even
  // though the local network destination is still set. Placeholder names ignore case.
  diffusion->SetFichierFTP("{FILE}-{User}");
  EXPECT_EQ(diffusion->NomFichierExport(false, false, false, eHTML), "Ventes-Dupont.htm");
}

TEST_F(Placeholders, PortailParDossierReseau) {
  projet->AccesCenter = aReseau;
  projet->DossierReseauCenter = "/portail/";
  // The ventes and dupont folders are in lower case, while Mensuel and the file name keep their
  // capitals. The difference matters on a case-sensitive file system.
  diffusion->SetFichierCenter("{file}");
  EXPECT_EQ(diffusion->NomFichierExport(true, true, false, eMHT), "/portail/ventes/dupont/diffusions/Mensuel/Ventes.mht");
}

TEST_F(Placeholders, Variables) {
  struct Cas {
    std::string texte, attendu;
  };
  // 5 March 2024 is a Tuesday whose week has its Thursday on the 7th, the first of the month,
  // hence week 10 and week 01 of the month.
  const std::vector<Cas> cas = {
      {"{date} {TIME} {year}-{month}-{day}", "20240305 140709 2024-03-05"},
      {"S{week} M{weekofmonth}", "S10 M01"},
      {"{attr:Region}/{ATTR:region}", "Nord/Nord"},
      {"{attr:LOGIN} {attr:Pays}", "{attr:LOGIN} {attr:Pays}"},
      {"{user}{user}", "DupontDupont"},
      {"contact: a@b.fr", "contact: a@b.fr"},
  };
  for (const Cas& c : cas) EXPECT_EQ(diffusion->RemplacerVariables(c.texte, dupont, false), c.attendu) << c.texte;
  // The third argument puts the user's name in lower case.
  EXPECT_EQ(diffusion->RemplacerVariables("{user}", dupont, true), "dupont");
}

TEST_F(Placeholders, SemainesAuxLimites) {
  struct Cas {
    int annee, mois, jour;
    std::string semaine, semaineDuMois;
  };
  // A week belongs to the year and month of its Thursday. For 1 January 2021 that is 31 December
  // 2020, the fifth Thursday of December, hence 53 and 05. 1 March 2024 falls back in the same way
  // to 29 February, the fifth Thursday of that month.
  const std::vector<Cas> cas = {
      {2021, 1, 1, "53", "05"},   // Friday: the week of Thursday 31 December 2020
      {2024, 12, 30, "01", "01"}, // Monday of the week of Thursday 2 January 2025
      {2024, 3, 1, "09", "05"},   // Friday: the first Thursday of March 2024 is the 7th
      {2024, 3, 7, "10", "01"},
      {2024, 2, 29, "09", "05"},
  };
  for (const Cas& c : cas) {
    diffusion->MomentVariables = EncodeDate(c.annee, c.mois, c.jour);
    EXPECT_EQ(diffusion->RemplacerVariables("{week}/{weekofmonth}", dupont, false), c.semaine + "/" + c.semaineDuMois)
        << c.annee << "-" << c.mois << "-" << c.jour;
  }
}

TEST_F(Placeholders, ValeursSelonLeurPlace) {
  // Only the inserted value is escaped; the markup of the template around it stays active.
  dupont->AttributList.SetValue("Region", "<Nord & Sud>");
  EXPECT_EQ(diffusion->RemplacerVariables("<b>{attr:Region}</b>", dupont, false, TFormeValeur::HTML),
            "<b>&lt;Nord &amp; Sud&gt;</b>");
  // Separators inside the value become underscores, so it cannot add folder levels, while the
  // slash written in the template is kept.
  dupont->AttributList.SetValue("Region", "../Nord\\Sud");
  EXPECT_EQ(diffusion->RemplacerVariables("r/{attr:Region}.xlsx", dupont, false, TFormeValeur::NomFichier),
            "r/.._Nord_Sud.xlsx");
  // This value has no separator to replace, yet as a whole path component it would mean the parent
  // folder, so the call must throw.
  dupont->AttributList.SetValue("Region", "..");
  EXPECT_THROW(diffusion->RemplacerVariables("r/{attr:Region}/", dupont, false, TFormeValeur::NomFichier),
               ExceptionDetail);
}

// ---------------------------------------------------------------------------------------------
// MIME

std::string LireFichier(const std::filesystem::path& aFichier) {
  // Binary mode keeps the CRLF pairs intact for the byte comparison. A file that cannot be opened
  // gives an empty string, so the comparison fails rather than the read.
  std::ifstream f(aFichier, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(MessageEmail, OctetsFigesEtRelusParPython) {
  TempDir dossier;
  // The accented name checks that the attachment's file name survives encoding. The block below
  // closes its stream so that the 10 bytes are on disk before the message is built from the path.
  const std::filesystem::path piece = dossier / "Résultats été.csv";
  { std::ofstream(piece, std::ios::binary) << "a;b\r\n1;2\r\n"; }
  MessageEmail message;
  message.expediteur = "rapports@example.org";
  message.destinataire = "paul@example.org";
  // Serializing does not expand placeholders: the braces must come back unchanged, along with the
  // non-ASCII characters.
  message.sujet = "Ventes de mars – édition {n°1}";
  message.texte = "Bonjour,\r\n\r\nLe rapport est joint.";
  message.html = CorpsEmailHTML(StringList{"Bonjour,", "", "Le rapport est joint."}).Text();
  message.logiciel = "Vantelo Messenger";
  message.piecesJointes = {piece.string()};
  // Boundary, identifier and date are set by hand because the result must match the stored message
  // byte for byte.
  message.frontiere = "=_frontiere";
  message.identifiant = "1@vantelo.test";
  message.date = 1709647629;  // 2024-03-05 14:07:09 UTC
  const std::string octets = MessageEmailEnTexte(message);
  const std::string attendu = LireFichier(std::string(VANTELO_SOURCE_DIR) + "/distribution/tests/data/message.eml");
  EXPECT_EQ(octets, attendu);

  const std::filesystem::path fichier = dossier / "m.eml";
  { std::ofstream(fichier, std::ios::binary) << octets; }
  const auto lu = LireMessageEmail(fichier);
  // The number after @ is the nesting depth: the plain and HTML versions sit together inside the
  // alternative part, and the attachment stands beside that part.
  EXPECT_EQ(Valeur(lu, "structure"),
            "multipart/mixed@0 multipart/alternative@1 text/plain@2 text/html@2 application/octet-stream@1");
  EXPECT_EQ(Valeur(lu, "subject"), message.sujet);
  EXPECT_EQ(Valeur(lu, "x-mailer"), "Vantelo Messenger");
  EXPECT_EQ(Valeur(lu, "message-id"), "<1@vantelo.test>");
  EXPECT_EQ(Valeur(lu, "defects"), "0");
  // The parsed text has plain \n where the message was given CRLF.
  EXPECT_EQ(Valeur(lu, "plain"), "Bonjour,\n\nLe rapport est joint.");
  EXPECT_EQ(Valeur(lu, "html"), "<html>\n<body>\nBonjour, <br />\n<P>\nLe rapport est joint. <br />\n</body>\n</html>\n");
  // The fields are the decoded file name, the size in bytes and the disposition.
  EXPECT_EQ(Valeur(lu, "attachment"), "Résultats été.csv|10|attachment");
  // No raw line break reaches a header.
  message.sujet = "un\r\nBcc: x@example.org";
  const auto relu = MessageEmailEnTexte(message);
  // The words may remain within the subject; what must not happen is that they start a header line
  // of their own.
  EXPECT_EQ(relu.find("\r\nBcc:"), std::string::npos);
}

}  // namespace
}  // namespace vantelo::testing
