// The ".dff" document: what the writer puts in it (read back with pugixml alone), what the reader
// makes of documents written by hand, and round trips through both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/FormatSettings.h"
#include "core/PasswordScrambler.h"
#include "distribution/DocumentXML.h"
#include "distribution/tests/MessengerFixture.h"

namespace vantelo::testing {
namespace {

using DiffusionDocument = MessengerFixture;

// Every property away from its default, both optional blocks on.
void Remplir(TzrDiffusion& d, TzrUtilisateur* a, TzrUtilisateur* b) {
  d.SetProprietaire("Paul");
  d.SetCheminSource("Ventes.xlsx");
  // True is the default for this flag and for IsJoindreFichier further down, so false is the value
  // that tells: a reader that skipped the element would leave true and the round trip would fail.
  d.SetIsTableur(false);
  d.SetIsHTML(true);
  d.SetIsPDF(true);
  d.SetIsCSV(true);
  d.SetIsTableurVide(true);
  d.SetIsMHT(true);
  d.SetFrequenceMAJ(fHebdomadaire);
  d.SetDateMAJ(45658.75);
  d.SetHasAlerte(true);
  d.SetFeuilleAlerte("Feuil1");
  d.SetCelluleAlerte("B2");
  d.SetIsReseauLocal(true);
  // Given without a final slash, as is the FTP folder below; the object adds it, so the document
  // and the getters show "/partage/rapports/" and "/entrant/".
  d.SetDossierDestination("/partage/rapports");
  d.SetFichierDestination("{file}_{user}");
  d.SetIsEmail(true);
  d.zrDestinataireList().Add(a);
  d.zrDestinataireList().Add(b);
  d.SetSujetEmail("Ventes, semaine \"12\"");
  d.SetIsJoindreFichier(false);
  // Comma text with two quoted items. The first holds a comma of its own, so the quotes are what
  // keeps it one line: the body has two lines, "Bonjour," and "ligne deux", where unquoted text
  // would be cut at that comma too.
  d.SetCorpsEmailCommaText("\"Bonjour,\",\"ligne deux\"");
  d.SetIsFTP(true);
  d.SetIsCenter(true);
  d.SetFichierCenter("portail_{file}");
  d.SetTemporisation(7);
  d.SetServeurFTP("ftp.example.org");
  d.SetPortFTP(2121);
  d.SetTransfertTypeFTP(ftBinary);
  d.SetUserFTP("depot");
  d.SetMotDePasseFTP("s3cr\xC3\xA9t");
  d.SetDossierFTP("/entrant");
  d.SetFichierFTP("{file}.bak");
}

// Checks the two directions apart. The saved file is first read with pugixml alone, then a second
// distribution loads it, so an error made the same way by the writer and the reader cannot cancel
// itself out.
TEST_F(DiffusionDocument, WritesTheChildrenInOrderAndReadsEveryPropertyBack) {
  TzrDiffusion& source = Nouvelle("Hebdo");
  Remplir(source, Utilisateur("Marie"), Utilisateur("Jean"));
  ASSERT_TRUE(source.IsModified);
  ASSERT_TRUE(source.Sauver());
  EXPECT_FALSE(source.IsModified);

  const pugi::xml_document document = Document(projet->CheminDiffusion() + "Hebdo.dff");
  const pugi::xml_node racine = document.document_element();
  EXPECT_STREQ(racine.name(), "TzrDiffusion");
  EXPECT_STREQ(racine.attribute("Version").value(), TexteVersion());
  // The whole sequence is compared, so a missing, extra or moved element fails. Element names do
  // not always follow the setters: SetIsEmail writes IsMail, SetProprietaire writes
  // CreateurDiffusion. The center and FTP elements are here because Remplir turned both channels
  // on.
  const std::vector<std::string> attendus = {
      "CreateurDiffusion", "CheminSource",  "IsTableur",     "IsHTML",          "IsPDF",
      "IsCSV",             "IsTableurVide", "IsMHT",         "FrequenceMAJ",    "DateMAJ",
      "HasAlerte",         "FeuilleAlerte", "CelluleAlerte", "IsReseauLocal",   "DossierDestination",
      "FichierDestination", "IsMail",       "DestinataireList", "SujetMail",    "IsJoindreFichier",
      "CorpsMail",         "IsFTP",         "IsCenter",      "FichierCenter",   "Temporisation",
      "ServeurFTP",        "PortFTP",       "TransfertTypeFTP", "UserFTP",      "MotDePasseFTP",
      "MotDePasseFTPUnicode", "DossierFTP", "FichierFTP"};
  EXPECT_EQ(Enfants(racine), attendus);
  // Two boolean spellings live side by side: 0 and -1 for flags such as IsTableur and IsHTML,
  // False and True for IsJoindreFichier. The frequency and the transfer type are stored as their
  // enumerator names.
  EXPECT_STREQ(racine.child_value("IsTableur"), "0");
  EXPECT_STREQ(racine.child_value("IsHTML"), "-1");
  EXPECT_STREQ(racine.child_value("IsJoindreFichier"), "False");
  EXPECT_STREQ(racine.child_value("FrequenceMAJ"), "fHebdomadaire");
  EXPECT_STREQ(racine.child_value("DateMAJ"), "45658.75");
  EXPECT_STREQ(racine.child_value("TransfertTypeFTP"), "ftBinary");
  EXPECT_STREQ(racine.child_value("DossierFTP"), "/entrant/");
  EXPECT_STREQ(racine.child_value("DossierDestination"), "/partage/rapports/");
  EXPECT_STREQ(racine.child_value("CorpsMail"), "\"Bonjour,\",\"ligne deux\"");
  std::vector<std::string> destinataires;
  for (pugi::xml_node d : racine.child("DestinataireList").children()) {
    EXPECT_STREQ(d.name(), "Destinataire");
    destinataires.emplace_back(d.text().get());
  }
  EXPECT_EQ(destinataires, (std::vector<std::string>{"Marie", "Jean"}));
  // Both password forms, each readable on its own; the clear password appears nowhere.
  EXPECT_EQ(DecrypterMotDePasse(racine.child_value("MotDePasseFTP")), "s3cr\xC3\xA9t");
  EXPECT_EQ(TzrUtilisateur::ClassDecrypter(racine.child_value("MotDePasseFTPUnicode"), true), "s3cr\xC3\xA9t");
  EXPECT_EQ(ReadFileText(projet->CheminDiffusion() + "Hebdo.dff").find("s3cr"), std::string::npos);
  // A document holding a password is readable by its owner only.
  EXPECT_EQ(std::filesystem::status(projet->CheminDiffusion() + "Hebdo.dff").permissions() &
                (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);

  // A fresh object starts at the defaults, so the values checked below can only come from the
  // document. Its provisional name "x" is replaced by the third argument of Charger.
  auto* lue = new TzrDiffusion(projet.get(), &projet->zrDiffusionList(), "x");
  projet->zrDiffusionList().Add(lue);
  lue->Charger(projet->CheminDiffusion() + "Hebdo.dff", {}, "Hebdo", "");
  EXPECT_FALSE(lue->IsModified);
  EXPECT_EQ(lue->GetNom(), "Hebdo");
  EXPECT_EQ(lue->Proprietaire(), "Paul");
  EXPECT_EQ(lue->CheminSource(), "Ventes.xlsx");
  EXPECT_FALSE(lue->IsTableur());
  EXPECT_TRUE(lue->IsHTML() && lue->IsPDF() && lue->IsCSV() && lue->IsTableurVide() && lue->IsMHT());
  EXPECT_EQ(lue->FrequenceMAJ(), fHebdomadaire);
  EXPECT_DOUBLE_EQ(lue->DateMAJ(), 45658.75);
  EXPECT_TRUE(lue->HasAlerte());
  EXPECT_EQ(lue->FeuilleAlerte(), "Feuil1");
  EXPECT_EQ(lue->CelluleAlerte(), "B2");
  EXPECT_TRUE(lue->IsReseauLocal());
  EXPECT_EQ(lue->DossierDestination(), "/partage/rapports/");
  EXPECT_EQ(lue->FichierDestination(), "{file}_{user}");
  EXPECT_TRUE(lue->IsEmail());
  // The count has to hold before the items are fetched by index, hence the ASSERT. The items are
  // then compared as pointers: the names in the document lead back to the project's own user
  // objects, in document order.
  ASSERT_EQ(lue->zrDestinataireList().Count(), 2u);
  EXPECT_EQ(lue->zrDestinataireList().GetItem(0), Utilisateur("Marie"));
  EXPECT_EQ(lue->zrDestinataireList().GetItem(1), Utilisateur("Jean"));
  EXPECT_EQ(lue->SujetEmail(), "Ventes, semaine \"12\"");
  EXPECT_FALSE(lue->IsJoindreFichier());
  ASSERT_EQ(lue->CorpsEmail().Count(), 2u);
  EXPECT_EQ(lue->CorpsEmail()[0], "Bonjour,");
  EXPECT_TRUE(lue->IsFTP());
  EXPECT_TRUE(lue->IsCenter());
  EXPECT_EQ(lue->FichierCenter(), "portail_{file}");
  EXPECT_EQ(lue->Temporisation(), 7);
  EXPECT_EQ(lue->ServeurFTP(), "ftp.example.org");
  EXPECT_EQ(lue->PortFTP(), 2121);
  EXPECT_EQ(lue->TransfertTypeFTP(), ftBinary);
  EXPECT_EQ(lue->UserFTP(), "depot");
  EXPECT_EQ(lue->MotDePasseFTP(), "s3cr\xC3\xA9t");
  EXPECT_EQ(lue->DossierFTP(), "/entrant/");
  EXPECT_EQ(lue->FichierFTP(), "{file}.bak");
}

TEST_F(DiffusionDocument, OptionalBlocksAreLeftOutWhenTheirChannelIsOff) {
  TzrDiffusion& d = Nouvelle("Simple");
  // Both values are set while IsFTP and IsCenter stay false, which shows that the flag, and not
  // the presence of a value, decides whether a block is written.
  d.SetServeurFTP("ftp.example.org");
  d.SetFichierCenter("x");
  ASSERT_TRUE(d.Sauver());
  const pugi::xml_document document = Document(projet->CheminDiffusion() + "Simple.dff");
  const std::vector<std::string> enfants = Enfants(document.document_element());
  for (const char* absent : {"IsCenter", "FichierCenter", "ServeurFTP", "PortFTP", "TransfertTypeFTP", "UserFTP",
                             "MotDePasseFTP", "MotDePasseFTPUnicode", "DossierFTP", "FichierFTP"})
    EXPECT_EQ(std::count(enfants.begin(), enfants.end(), absent), 0) << absent;
  EXPECT_EQ(enfants.back(), "Temporisation");
  EXPECT_STREQ(document.document_element().child_value("IsJoindreFichier"), "True");
}

TEST_F(DiffusionDocument, PasswordsReadFromEitherFormTheCipherFormFirst) {
  // The two forms hold different clear texts, so the result tells which element was read: "ancien"
  // from MotDePasseFTP, "nouveau" from MotDePasseFTPUnicode, and "nouveau" when both are there.
  // Text that does not decrypt gives an empty password and no exception.
  const std::string brouille = CrypterMotDePasse("ancien");
  const std::string chiffre = TzrUtilisateur::ClassCrypter("nouveau", true);
  struct Cas {
    std::string elements;
    std::string attendu;
  } cas[] = {
      {"<MotDePasseFTP>" + brouille + "</MotDePasseFTP>", "ancien"},
      {"<MotDePasseFTPUnicode>" + chiffre + "</MotDePasseFTPUnicode>", "nouveau"},
      {"<MotDePasseFTP>" + brouille + "</MotDePasseFTP><MotDePasseFTPUnicode>" + chiffre + "</MotDePasseFTPUnicode>",
       "nouveau"},
      {"<MotDePasseFTPUnicode>pas un chiffre</MotDePasseFTPUnicode>", ""},
      {"", ""},
  };
  int n = 0;
  for (const Cas& c : cas) {
    // Each document turns IsFTP on, because the FTP elements are read only then. The counter gives
    // each case a document name of its own, P0 to P4.
    TzrDiffusion& d = Lire("<IsFTP>-1</IsFTP>" + c.elements, nullptr, "P" + std::to_string(n++));
    EXPECT_EQ(d.MotDePasseFTP(), c.attendu) << c.elements;
  }
  // Without FTP the FTP elements are not read.
  EXPECT_EQ(Lire("<IsFTP>0</IsFTP><MotDePasseFTP>" + brouille + "</MotDePasseFTP><ServeurFTP>h</ServeurFTP>",
                 nullptr, "SansFTP")
                .MotDePasseFTP(),
            "");
}

// Maps the element names of older documents: IsExportTableur, IsExportHTML and IsExportPDF give
// the output flags, IsAExporter the local network, IsAMailer the e-mail and IsExportFTP the FTP
// channel. The login in ExportLoginMAJ becomes one more recipient, placed after those of the list.
TEST_F(DiffusionDocument, OlderDocumentsLoadIntoTheCurrentFlagsAndRecipients) {
  std::vector<std::string> messages;
  TzrDiffusion& d = Lire(
      "<IsExportTableur>0</IsExportTableur><IsExportHTML>-1</IsExportHTML><IsExportPDF>-1</IsExportPDF>"
      "<IsAExporter>-1</IsAExporter><IsAMailer>-1</IsAMailer><IsExportFTP>-1</IsExportFTP>"
      "<DestinataireList><Destinataire>Paul</Destinataire></DestinataireList>"
      "<ExportLoginMAJ>Marie</ExportLoginMAJ>",
      &messages);
  EXPECT_FALSE(d.IsTableur());
  EXPECT_TRUE(d.IsHTML());
  EXPECT_TRUE(d.IsPDF());
  EXPECT_TRUE(d.IsReseauLocal());
  EXPECT_TRUE(d.IsEmail());
  EXPECT_TRUE(d.IsFTP());
  ASSERT_EQ(d.zrDestinataireList().Count(), 2u);
  EXPECT_EQ(d.zrDestinataireList().GetItem(1), Utilisateur("Marie"));
  // Older names are recognised, so they raise no message as unknown elements do, and converting
  // them does not mark the distribution modified.
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(d.IsModified);
  // The current element wins over the older one when it is not empty.
  EXPECT_FALSE(Lire("<IsHTML>0</IsHTML><IsExportHTML>-1</IsExportHTML>", nullptr, "Les2").IsHTML());
  // A login already among the recipients is not added twice.
  EXPECT_EQ(Lire("<DestinataireList><Destinataire>Marie</Destinataire></DestinataireList>"
                 "<ExportLoginMAJ>marie</ExportLoginMAJ>",
                 nullptr, "Deja")
                .zrDestinataireList()
                .Count(),
            1u);
}

TEST_F(DiffusionDocument, MissingEmptyOrUnreadableElementsGiveTheDefaults) {
  // Three ways for a value to be lacking: no element, an empty one, and text that cannot be read.
  // Text is taken whole or not at all: "7s" gives a Temporisation of 0, not 7, "2x" is not true,
  // and the unknown name "fJamais" falls back to fAucune.
  struct Cas {
    const char* elements;
  } cas[] = {{""},
             {"<IsTableur/><IsJoindreFichier/><FrequenceMAJ/><DateMAJ/><Temporisation/><FichierDestination/>"
              "<DossierDestination/>"},
             {"<IsTableur>peut-être</IsTableur><IsJoindreFichier>oui</IsJoindreFichier><FrequenceMAJ>fJamais</FrequenceMAJ>"
              "<DateMAJ>hier</DateMAJ><Temporisation>7s</Temporisation><IsCSV>2x</IsCSV>"}};
  int n = 0;
  for (const Cas& c : cas) {
    TzrDiffusion& d = Lire(c.elements, nullptr, "D" + std::to_string(n++));
    SCOPED_TRACE(c.elements);
    EXPECT_TRUE(d.IsTableur());
    EXPECT_TRUE(d.IsJoindreFichier());
    EXPECT_FALSE(d.IsCSV());
    EXPECT_EQ(d.FrequenceMAJ(), fAucune);
    EXPECT_EQ(d.DateMAJ(), 0);
    EXPECT_EQ(d.Temporisation(), 0);
    EXPECT_EQ(d.FichierDestination(), "{file}");
    EXPECT_EQ(d.DossierDestination(), "/");
    EXPECT_EQ(d.FichierCenter(), "{file}");
    EXPECT_EQ(d.PortFTP(), 21);
    EXPECT_FALSE(d.IsModified);
  }
}

TEST_F(DiffusionDocument, FtpValuesOutsideTheirRangeAreKeptAndWrittenBack) {
  // A port is judged as an int, not as a port number: 70000, 0 and -5 are kept as they stand. Only
  // text that gives no int falls back to 21, which covers "vingt", the empty element and
  // 99999999999, too large for 32 bits.
  struct Cas {
    const char* port;
    int attendu;
  } cas[] = {{"70000", 70000}, {"0", 0}, {"-5", -5}, {"vingt", 21}, {"99999999999", 21}, {"", 21}};
  int n = 0;
  for (const Cas& c : cas) {
    TzrDiffusion& d = Lire(std::string("<IsFTP>True</IsFTP><PortFTP>") + c.port + "</PortFTP><TransfertTypeFTP>ftbinary"
                           "</TransfertTypeFTP><DossierFTP></DossierFTP>",
                           nullptr, "F" + std::to_string(n++));
    EXPECT_EQ(d.PortFTP(), c.attendu) << c.port;
    // The enumerator name is matched with its exact case: "ftbinary" is not ftBinary and gives the
    // default ftASCII.
    EXPECT_EQ(d.TransfertTypeFTP(), ftASCII);
    EXPECT_EQ(d.DossierFTP(), "/");
  }
}

TEST_F(DiffusionDocument, DatesReadWithEitherSeparatorAndAreWrittenWithAPoint) {
  const auto precedent = SetFormatMachine(FormatFixe());  // a machine whose decimal separator is ","
  // Point and comma are both accepted on this machine: "45658,25" gives 45658.25. "1e400" is
  // beyond the range of a double and gives 0, as text that is no number does.
  struct Cas {
    const char* texte;
    double attendu;
  } cas[] = {{"45658.5", 45658.5}, {"45658,25", 45658.25}, {"45658", 45658}, {"1e400", 0}, {"x", 0}};
  int n = 0;
  for (const Cas& c : cas)
    EXPECT_DOUBLE_EQ(Lire(std::string("<DateMAJ>") + c.texte + "</DateMAJ>", nullptr, "T" + std::to_string(n++)).DateMAJ(),
                     c.attendu)
        << c.texte;
  TzrDiffusion& d = Nouvelle("Virgule");
  d.SetDateMAJ(45700.125);
  ASSERT_TRUE(d.Sauver());
  SetFormatMachine(*precedent);
  // The raw text is compared rather than a reloaded value, since the reader takes either separator
  // and would hide a comma written here.
  EXPECT_STREQ(Document(projet->CheminDiffusion() + "Virgule.dff").document_element().child_value("DateMAJ"),
               "45700.125");
}

TEST_F(DiffusionDocument, MissingRecipientsAreReportedOnceAndLeaveTheDistributionModified) {
  std::vector<std::string> messages;
  // "Paul" and "PAUL" lead to the same user, who is added once. The two unknown names do not stop
  // the load: they are gathered into a single message, separated by a comma, in document order.
  TzrDiffusion& d = Lire(
      "<DestinataireList><Destinataire>Paul</Destinataire><Destinataire>Parti</Destinataire>"
      "<Destinataire>PAUL</Destinataire><Destinataire>Absent</Destinataire></DestinataireList>",
      &messages, "Equipe");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Msg(strrs_UtilisateurIntrouvable, "Equipe", "Parti,Absent"));
  ASSERT_EQ(d.zrDestinataireList().Count(), 1u);
  EXPECT_EQ(d.zrDestinataireList().GetItem(0), Utilisateur("Paul"));
  // The recipients in memory no longer match those of the document, so the distribution counts as
  // modified even though it was only just loaded.
  EXPECT_TRUE(d.IsModified);
  // Without a handler the text is shown once.
  ui->informations.clear();
  ui->dialogues.clear();
  Lire("<DestinataireList><Destinataire>Parti</Destinataire></DestinataireList>", nullptr, "Seul");
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_UtilisateurIntrouvable, "Seul", "Parti"));
}

TEST_F(DiffusionDocument, ElementsOfANewerVersionAreReportedKeptAndWrittenBack) {
  std::vector<std::string> messages;
  TzrDiffusion& d = Lire("<IsCSV>-1</IsCSV><Planification jour=\"lundi\"><Heure>8</Heure></Planification>"
                         "<Priorite>2</Priorite>",
                         &messages, "Futur");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("<Planification>"), std::string::npos);
  // A known value changes before the save, so the document is rewritten: IsCSV must take the new
  // value while the unknown elements keep their attribute, nested content and text.
  d.SetIsCSV(false);
  ASSERT_TRUE(d.Sauver());
  const pugi::xml_document document = Document(projet->CheminDiffusion() + "Futur.dff");
  const pugi::xml_node racine = document.document_element();
  EXPECT_STREQ(racine.child("Planification").attribute("jour").value(), "lundi");
  EXPECT_STREQ(racine.child("Planification").child_value("Heure"), "8");
  EXPECT_STREQ(racine.child_value("Priorite"), "2");
  EXPECT_STREQ(racine.child_value("IsCSV"), "0");
  // Known elements of older versions are not written back.
  EXPECT_FALSE(Lire("<IsAMailer>-1</IsAMailer>", &messages, "Vieux").Sauver() == false);
  EXPECT_FALSE(Document(projet->CheminDiffusion() + "Vieux.dff").document_element().child("IsAMailer"));
}

TEST_F(DiffusionDocument, ADocumentThatDoesNotParseStopsTheLoadNamingTheFile) {
  const std::string fichier = projet->CheminDiffusion() + "Casse.dff";
  WriteFileText(fichier, "<TzrDiffusion><IsCSV>-1</TzrDiffusion>");
  TzrDiffusion d(projet.get());
  try {
    d.Charger(fichier, {}, "Casse", "");
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find(fichier), std::string::npos);
    EXPECT_FALSE(e.Detail().empty());
  }
}

// The documents are read with a file loading of their own: whatever the bytes, the tree or the
// failure (reason and offset) is the one pugixml's own file loading gives.
TEST_F(DiffusionDocument, DocumentsReadAsPugixmlReadsTheSameFile) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at which a plain literal would end. The inputs cover a
  // declaration, a byte order mark, ISO-8859-1 text, UTF-16 without a mark, a zero byte inside
  // text, cut or badly closed markup, plain text and an empty file.
  const std::vector<std::string> contenus = {
      "<?xml version=\"1.0\"?>\n<TzrDiffusion Version=\"1\"><IsCSV>-1</IsCSV></TzrDiffusion>\n",
      "<TzrDiffusion><CheminSource>a.xlsx</CheminSource></TzrDiffusion>",
      "\xEF\xBB\xBF<TzrDiffusion><SujetMail>\xC3\xA9t\xC3\xA9</SujetMail></TzrDiffusion>",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><TzrDiffusion><SujetMail>\xE9t\xE9</SujetMail></TzrDiffusion>",
      "<\0T\0/\0>\0"s,
      "<TzrDiffusion><IsCSV>-1</TzrDiffusion>",
      "<TzrDiffusion/><",
      "<TzrDiffusion><Sujet>a\0b</Sujet></TzrDiffusion>"s,
      "<TzrDiffusion",
      "<",
      "texte",
      "",
      "<?xml version=\"1.0\"",
  };
  const std::string fichier = projet->CheminDiffusion() + "Lu.dff";
  const auto texte = [](const pugi::xml_document& aDocument) {
    std::ostringstream sortie;
    aDocument.save(sortie, "", pugi::format_raw | pugi::format_no_declaration);
    return sortie.str();
  };
  for (const std::string& contenu : contenus) {
    SCOPED_TRACE(contenu);
    WriteFileText(fichier, contenu);
    pugi::xml_document attendu;
    const pugi::xml_parse_result lu = attendu.load_file(fichier.c_str());
    pugi::xml_document document;
    try {
      // ChargerDocument reports by exception where load_file returns a result, so returning at all
      // means that the reference parsed and has a root element.
      ChargerDocument(document, fichier);
      EXPECT_TRUE(lu && attendu.document_element());
      EXPECT_EQ(texte(document), texte(attendu));
    } catch (const ExceptionDetail& e) {
      // Refusing a document that pugixml parsed is accepted only when the tree has no root
      // element. Otherwise the detail must be the reason followed by the offset in brackets.
      if (lu)
        EXPECT_FALSE(attendu.document_element());
      else
        EXPECT_EQ(e.Detail(), std::string(lu.description()) + " (" + std::to_string(lu.offset) + ")");
    }
  }
  // A missing file: the reason pugixml gives.
  for (const std::string& chemin : {projet->CheminDiffusion() + "Absent.dff"}) {
    pugi::xml_document attendu;
    const pugi::xml_parse_result lu = attendu.load_file(chemin.c_str());
    pugi::xml_document document;
    try {
      ChargerDocument(document, chemin);
      ADD_FAILURE() << chemin << " loaded";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Detail(), std::string(lu.description()) + " (" + std::to_string(lu.offset) + ")");
    }
  }
}

}  // namespace
}  // namespace vantelo::testing
