// File models over delimited text files and workbooks, on small files written by the tests.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <malloc.h>
#include <zip.h>
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer replaces malloc with its own allocator, which glibc's mallinfo2 does not
// describe, so TasUtilise asks the sanitizer for the figure in those builds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "connectivity/tests/support/TestProjet.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/file/Classeur.h"
#include "model/file/ClasseurInterne.h"
#include "model/file/ModeleFichier.h"
#include "model/file/TexteDelimite.h"
#include "model/objects/Champ.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

using testing::ScopedScriptedUI;
using testing::TempDir;
using testing::TestProjet;

// Binary mode keeps the bytes exactly as given, line breaks and NULs included. An existing file is
// replaced, and the temporary stream closes at the end of the statement, so a reader opened on the
// next line finds the whole content.
void Ecrire(const std::filesystem::path& aChemin, const std::string& aContenu) {
  std::ofstream(aChemin, std::ios::binary) << aContenu;
}

// Records left after the skip, one inner list per record. The field count is asked again for each
// record, so rows of different widths come out with their own widths.
std::vector<std::vector<std::string>> Enregistrements(const std::string& aTexte, const std::string& aSep = ";",
                                                      int aSauter = 0) {
  auto lecteur = TLecteurDelimite::DepuisTexte(aTexte, aSep);
  lecteur->SauterEnregistrements(aSauter);
  std::vector<std::vector<std::string>> resultat;
  while (lecteur->LireEnregistrement()) {
    resultat.emplace_back();
    for (std::size_t i = 0; i < lecteur->NombreChamps(); ++i) resultat.back().push_back(lecteur->Champ(i));
  }
  return resultat;
}

using Lignes = std::vector<std::vector<std::string>>;

// A quote opens a quoted value only as its first character: in 5" pouces it is plain text. After
// the closing quote the rest is appended, so "q"suite gives qsuite, and a quote never closed takes
// everything up to the end, separators included. CR, LF and CR LF each end one record. A blank
// line is a record with one empty value, whereas an empty text holds no record.
TEST(TexteDelimite, QuotesOnlyCountAtTheStartOfAValue) {
  struct Cas {
    std::string texte;
    Lignes attendu;
  } cas[] = {
      {"a;b;c\r\n", {{"a", "b", "c"}}},
      {"\"a;b\";c", {{"a;b", "c"}}},
      {"\"deux\r\nlignes\";x\n2;y", {{"deux\r\nlignes", "x"}, {"2", "y"}}},
      {"\"il dit \"\"oui\"\"\";z", {{"il dit \"oui\"", "z"}}},
      {"5\" pouces;a\"b", {{"5\" pouces", "a\"b"}}},
      {"\"q\"suite;r", {{"qsuite", "r"}}},
      {"\"ouvert;jamais fermé", {{"ouvert;jamais fermé"}}},
      {"a;;\n\nb\r\rc", {{"a", "", ""}, {""}, {"b"}, {""}, {"c"}}},
      {"", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Enregistrements(c.texte), c.attendu) << c.texte;
}

TEST(TexteDelimite, SkippingCountsRecordsWithTheirQuotedLineBreaks) {
  // Record 2 holds a quoted line break: skipping two records lands on the third.
  EXPECT_EQ(Enregistrements("titre\n\"a\nb\";c\nd;e\n", ";", 2), (Lignes{{"d", "e"}}));
  // Skipping five records of a text that has two is not an error: the reader is simply at its end.
  EXPECT_EQ(Enregistrements("a\nb", ";", 5), (Lignes{}));
}

// A byte order mark decides first. Without one, bytes that form valid UTF-8 are read as such, and
// the others as Windows-1252, where E9 is é and 80 is €. The UTF-16 cases give their length, 2
// bytes of mark and 4 characters of 2 bytes, because a plain literal would stop at the first NUL.
// The literals are cut after the mark since a hexadecimal escape would otherwise swallow the
// letters c, a and f.
TEST(TexteDelimite, EncodingByMarkThenUtf8ThenWindows1252) {
  TempDir dossier;
  struct Cas {
    std::string octets;
    std::string attendu;
  } cas[] = {
      {"\xEF\xBB\xBF"
       "caf\xC3\xA9",
       "café"},
      {"caf\xC3\xA9", "café"},
      {"caf\xE9 \x80", "café €"},
      {std::string("\xFF\xFE"
                   "c\0a\0f\0\xE9\0",
                   10),
       "café"},
      {std::string("\xFE\xFF\0c\0a\0f\0\xE9", 10), "café"},
  };
  for (const Cas& c : cas) {
    Ecrire(dossier / "f.csv", c.octets);
    // The reader is local to the loop, so it is gone before the next case rewrites the same file.
    TLecteurDelimite lecteur((dossier / "f.csv").string(), ";");
    ASSERT_TRUE(lecteur.LireEnregistrement());
    EXPECT_EQ(lecteur.Champ(0), c.attendu);
  }
}

TEST(TexteDelimite, BadFilesGiveErrorsNamingTheFile) {
  TempDir dossier;
  const std::string chemin = (dossier / "donnees.csv").string();
  // Only the constructor runs here, so these errors must come when the file is opened and not at
  // the first record. An empty result means that it opened.
  const auto message = [&]() -> std::string {
    try {
      TLecteurDelimite lecteur(chemin, ";");
    } catch (const ExceptionDetail& e) {
      return e.Message() + " | " + e.Detail();
    }
    return {};
  };
  // A missing file has its own message and no detail, hence nothing after the bar.
  EXPECT_EQ(message(), Msg(strrs_FichierIntrouvable, chemin) + " | ");
  // The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 one, FF FE. A reader that
  // tested the shorter mark first would take this file for UTF-16 text starting with a NUL.
  Ecrire(chemin, std::string("\xFF\xFE\0\0a\0\0\0", 8));
  EXPECT_EQ(message(), Msg(strrs_ImpLireFichier, chemin) + " | " + Msg(strrs_CodageUTF32));
  // NUL bytes without any mark, as in UTF-16 text that lost its own, are refused instead of being
  // read as one-byte characters.
  Ecrire(chemin, std::string("a\0b\0", 4));
  EXPECT_NE(message().find(Msg(strrs_ImpLireFichier, chemin)), std::string::npos);
  Ecrire(chemin, "a;b");
  // A flock lock belongs to the open file description, not to the process, so the reader's own
  // opening of the file meets this lock although both are in the same program.
  const int fd = ::open(chemin.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_EQ(message(), Msg(strrs_ImpLireFichier, chemin) + " | " + Msg(strrs_FichierVerrouille));
  ::close(fd);
  // Closing the descriptor drops the lock. The same file now opens, which shows that the lock
  // alone caused the previous error.
  EXPECT_EQ(message(), "");
  std::filesystem::create_directory(dossier / "dossier.csv");
  EXPECT_THROW(TLecteurDelimite((dossier / "dossier.csv").string(), ";"), ExceptionDetail);
}

// ---------------------------------------------------------------------------------------------
// Workbooks

// A zip archive holding the given parts.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& parties) {
  zip_error_t erreur;
  zip_error_init(&erreur);
  zip_source_t* cible = zip_source_buffer_create(nullptr, 0, 0, &erreur);
  // The archive takes over the source and releases it when closed. This extra reference keeps the
  // buffer alive so that the finished bytes can be read back, and the zip_source_free at the end
  // gives it up.
  zip_source_keep(cible);
  zip_t* archive = zip_open_from_source(cible, ZIP_TRUNCATE, &erreur);
  for (const auto& [nom, contenu] : parties) {
    // libzip does not copy this data and reads it when the archive is closed, so the strings in
    // parties must live until zip_close. The last argument, 0, leaves their memory to the caller.
    zip_source_t* s = zip_source_buffer(archive, contenu.data(), contenu.size(), 0);
    zip_file_add(archive, nom.c_str(), s, ZIP_FL_OVERWRITE);
  }
  // The archive is written into the buffer here; before this call there is nothing to read back.
  zip_close(archive);
  zip_source_open(cible);
  // The position at the end of the source gives the archive's size, then the source is rewound to
  // be read from its first byte.
  zip_source_seek(cible, 0, SEEK_END);
  const zip_int64_t taille = zip_source_tell(cible);
  zip_source_seek(cible, 0, SEEK_SET);
  std::string octets(static_cast<std::size_t>(taille), '\0');
  zip_source_read(cible, octets.data(), static_cast<zip_uint64_t>(taille));
  zip_source_close(cible);
  zip_source_free(cible);
  return octets;
}

// A minimal .xlsx made with libzip: sheets given as sheetData XML, shared strings, styles.
std::string Xlsx(const std::vector<std::pair<std::string, std::string>>& aFeuilles,
                 const std::vector<std::string>& aChaines = {}, const std::string& aNumFmts = {},
                 const std::string& aCellXfs = "<xf numFmtId=\"0\"/>") {
  std::vector<std::pair<std::string, std::string>> parties;
  std::string feuilles, liens;
  // Sheet files and relationship ids count from 1 while the reader's sheet indexes count from 0:
  // aFeuilles[1] becomes rId2 and sheet2.xml, and is read as sheet 1.
  for (std::size_t i = 0; i < aFeuilles.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    feuilles += "<sheet name=\"" + aFeuilles[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    liens += "<Relationship Id=\"rId" + n + "\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    parties.push_back({"xl/worksheets/sheet" + n + ".xml",
                       "<worksheet><sheetData>" + aFeuilles[i].second + "</sheetData></worksheet>"});
  }
  parties.push_back({"xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets>" + feuilles + "</sheets></workbook>"});
  parties.push_back({"xl/_rels/workbook.xml.rels", "<Relationships>" + liens + "</Relationships>"});
  std::string sst = "<sst>";
  // Texts go into the XML as they are, without escaping, so a caller must write a quote or an
  // ampersand as an entity. A cell with t="s" holds the position of its string in this list, from
  // 0.
  for (const std::string& s : aChaines) sst += "<si><t>" + s + "</t></si>";
  parties.push_back({"xl/sharedStrings.xml", sst + "</sst>"});
  // A cell's s attribute is a position in cellXfs, from 0. The default holds one general format,
  // which suits cells that give no s.
  parties.push_back({"xl/styles.xml", "<styleSheet><numFmts>" + aNumFmts + "</numFmts><cellXfs>" + aCellXfs +
                                          "</cellXfs></styleSheet>"});

  return Zip(parties);
}

// A sheet read whole: texts and displayed texts by (column, row).
struct TFeuilleLue {
  TPlageFeuille plage;
  // The key is column then row, both from 0: cell C2 is {2, 1}. The value is the plain text, then
  // the displayed one.
  std::map<std::pair<int, int>, std::pair<std::string, std::string>> cellules;
  // A cell that was not delivered gives an empty text, just as a delivered cell with an empty text
  // does.
  std::string Texte(int aColonne, int aLigne) const {
    const auto it = cellules.find({aColonne, aLigne});
    return it == cellules.end() ? std::string() : it->second.first;
  }
  std::string TexteAffiche(int aColonne, int aLigne) const {
    const auto it = cellules.find({aColonne, aLigne});
    return it == cellules.end() ? std::string() : it->second.second;
  }
};

TFeuilleLue LireFeuille(TClasseur& aClasseur, std::size_t aIndex) {
  TFeuilleLue feuille;
  feuille.plage = aClasseur.Plage(aIndex);
  // Both texts are made while the row is being delivered and stored as strings, so the result does
  // not depend on the span after the callback returns.
  aClasseur.LireLignes(aIndex, [&](int aLigne, std::span<const TCelluleLue> aCellules) {
    for (const TCelluleLue& c : aCellules)
      feuille.cellules[{c.Colonne, aLigne}] = {aClasseur.Texte(c), aClasseur.TexteAffiche(c)};
  });
  return feuille;
}

TEST(Classeur, ReadsSheetsCellsAndDisplayedTexts) {
  // The format settings are shared by the whole program. The test changes a copy, installs it, and
  // puts the former settings back at the end so that later tests are not affected.
  auto reglages = *FormatMachine();
  reglages.DecimalSeparator = ",";
  reglages.ThousandSeparator = " ";
  reglages.ShortDateFormat = "dd/mm/yyyy";
  const auto ancien = SetFormatMachine(reglages);
  // Styles lead from s to cellXfs to a number format. C2 has s="1", so format 164, and 1234.5
  // shows as "1 234,50 €". D2 has s="2", so built-in format 14, the short date, and 45000 is
  // 15/03/2023.
  const std::string xlsx = Xlsx({{"Vide", ""},
                                 {"Ventes",
                                  "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" s=\"1\"><v>1234.5</v></c>"
                                  "<c r=\"D2\" s=\"2\"><v>45000</v></c><c r=\"E2\" t=\"b\"><v>1</v></c>"
                                  "<c r=\"F2\" t=\"inlineStr\"><is><t>en ligne</t></is></c></row>"}},
                                {"Code\nclient"}, "<numFmt numFmtId=\"164\" formatCode=\"#,##0.00 &quot;€&quot;\"/>",
                                "<xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"14\"/>");
  auto classeur = OuvrirClasseurXlsx("test.xlsx", xlsx);
  ASSERT_EQ(classeur->NombreFeuilles(), 2u);
  EXPECT_EQ(classeur->IndexFeuille("Ventes"), 1);
  EXPECT_TRUE(classeur->Plage(0).IsVide());
  const TFeuilleLue feuille = LireFeuille(*classeur, 1);
  // The range spans the cells present, from B (1) to F (5), not from column A. Row r="2" has index
  // 1.
  EXPECT_EQ(feuille.plage.PremiereColonne, 1);
  EXPECT_EQ(feuille.plage.DerniereColonne, 5);
  EXPECT_EQ(feuille.plage.DerniereLigne, 1);
  EXPECT_EQ(feuille.Texte(1, 1), "Code\nclient");
  // The plain text of a number leaves out its format's grouping, fixed decimals and currency, but
  // uses the decimal separator of the settings.
  EXPECT_EQ(feuille.Texte(2, 1), "1234,5");
  EXPECT_EQ(feuille.TexteAffiche(2, 1), "1 234,50 €");
  EXPECT_EQ(feuille.Texte(3, 1), "15/03/2023");
  // Booleans also have two forms: the value the models use is "True", the workbook's display is
  // "TRUE".
  EXPECT_EQ(feuille.Texte(4, 1), "True");
  EXPECT_EQ(feuille.TexteAffiche(4, 1), "TRUE");
  EXPECT_EQ(feuille.Texte(5, 1), "en ligne");
  EXPECT_EQ(feuille.Texte(9, 9), "");
  SetFormatMachine(*ancien);
}

TEST(Classeur, DamagedWorkbooksAndZipBombsGiveErrorsNamingTheFile) {
  const std::string bon = Xlsx({{"F", "<row><c><v>1</v></c></row>"}});
  // 200,000 spaces compress to very little but unpack beyond the 100,000 bytes allowed below.
  std::string bombe = Xlsx({{"F", "<row><c><v>1</v></c></row>" + std::string(200000, ' ')}});
  const std::string cas[] = {
      bon.substr(0, bon.size() / 2),                            // truncated
      std::string("PK\x03\x04", 4) + std::string(100, 'x'),     // corrupt
      Xlsx({{"F", "<row><c r=\"ZZZZ1\"><v>1</v></c></row>"}}),  // bad reference
      Xlsx({{"F", "<row><c t=\"s\"><v>7</v></c></row>"}}),      // missing shared string
      Xlsx({{"F", "<row><c><v>1</v></c>"}}),                    // broken XML
      Zip({{"xl/workbook.xml", "<workbook><sheets>"}}),         // broken workbook part
  };
  // Some damage shows when the workbook is opened and some only when the rows are read, so both
  // steps are inside the try. Wherever it shows, the message names the file and the detail says
  // what is wrong.
  for (const std::string& octets : cas) {
    try {
      auto classeur = OuvrirClasseurXlsx("abime.xlsx", octets);
      classeur->LireLignes(0, [](int, std::span<const TCelluleLue>) {});
      ADD_FAILURE() << "no error";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_ImpLireFichier, "abime.xlsx"));
      EXPECT_FALSE(e.Detail().empty());
    }
  }
  TLimitesClasseur limites;
  // The limit applies to the unpacked size of a part. The sheet exceeds it while the workbook's
  // other parts stay far below, so the detail must name the sheet's part.
  limites.TailleMaxPartie = 100000;
  try {
    OuvrirClasseurXlsx("bombe.xlsx", bombe, limites)->LireLignes(0, [](int, std::span<const TCelluleLue>) {});
    ADD_FAILURE() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Detail(), Msg(strrs_ClasseurPartieTropVolumineuse, "xl/worksheets/sheet1.xml"));
  }
  TempDir dossier;
  // These eight bytes are the signature of the compound file format that .xls workbooks use. The
  // file is recognised by its start but has no usable content after it.
  Ecrire(dossier / "faux.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "tronqué");
  EXPECT_THROW(OuvrirClasseur((dossier / "faux.xls").string()), ExceptionDetail);
  Ecrire(dossier / "texte.xlsx", "pas un classeur");
  EXPECT_THROW(OuvrirClasseur((dossier / "texte.xlsx").string()), ExceptionDetail);
}

// Cells that no workbook program writes by hand: what a reader must still make of them.
TEST(Classeur, StoredTextsOverflowsAndEscapes) {
  // A1 is just above the largest double, C1 is rich text in three runs with a phonetic guide, D1
  // is a shared string of two spaces, E1 holds escapes, and F1 and G1 are ISO date cells.
  const std::string xlsx = Xlsx(
      {{"F",
        "<row r=\"1\"><c r=\"A1\"><v>1.7976931348623159e+308</v></c><c r=\"B1\"><v>INF</v></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><r><t>a</t></r><r><t xml:space=\"preserve\"> </t></r><r><t>b</t></r>"
        "<rPh><t>phonetic</t></rPh></is></c>"
        "<c r=\"D1\" t=\"s\"><v>0</v></c><c r=\"E1\" t=\"str\"><f>x</f><v>_xD83D__xDE00_ _x005F_x0041_ _x0041_</v></c>"
        "<c r=\"F1\" t=\"d\"><v>1900-01-01T00:00:00</v></c><c r=\"G1\" t=\"d\"><v>pas une date</v></c></row>"}},
      {"  "});
  auto classeur = OuvrirClasseurXlsx("t.xlsx", xlsx);
  std::vector<std::string> textes;
  classeur->LireLignes(0, [&](int, std::span<const TCelluleLue> aCellules) {
    for (const TCelluleLue& c : aCellules) textes.push_back(classeur->Texte(c));
  });
  ASSERT_EQ(textes.size(), 7u);
  // A number too large for a double keeps its stored text, with the point even where the settings
  // use a comma. INF is kept in the same way.
  EXPECT_EQ(textes[0], "1.7976931348623159e+308");
  EXPECT_EQ(textes[1], "INF");
  // The runs are joined, "a", " " and "b", and the phonetic text is left out.
  EXPECT_EQ(textes[2], "a b");
  EXPECT_EQ(textes[3], "  ");
  // Two escapes forming a surrogate pair give one character, U+1F600. _x005F_ stands for an
  // underscore, and the result is not decoded a second time, so "_x005F_x0041_" stays the text
  // "_x0041_" while "_x0041_" alone becomes A.
  EXPECT_EQ(textes[4], "\xF0\x9F\x98\x80 _x0041_ A");
  // The expected text is computed with the machine's settings because this test does not fix them.
  // A date cell whose text is not a date keeps that text, as the next check shows.
  EXPECT_EQ(textes[5], DateToStr(EncodeDate(1900, 1, 1), *FormatMachine()));
  EXPECT_EQ(textes[6], "pas une date");
}

TEST(Classeur, ErrorsNameTheCellInTheInterfaceLanguage) {
  // The messages are compared as literal English texts, so the interface language is switched for
  // the test and restored at the end.
  const int ancienne = LangueActive();
  ActiverLangue(kLangueAnglais);
  const auto detail = [](const std::string& aOctets) -> std::string {
    try {
      OuvrirClasseurXlsx("t.xlsx", aOctets)->LireLignes(0, [](int, std::span<const TCelluleLue>) {});
    } catch (const ExceptionDetail& e) {
      return e.Detail();
    }
    return "no error";
  };
  // "abc" is not a position in the shared strings. The error quotes it as stored and names the
  // cell in the workbook's own notation.
  EXPECT_EQ(detail(Xlsx({{"F", "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>abc</v></c></row>"}}, {"x"})),
            "Cell B3: shared string abc does not exist");
  // Rows must come in ascending order. Row 2 after row 3 is refused, not sorted.
  EXPECT_EQ(detail(Xlsx({{"F", "<row r=\"3\"><c r=\"B3\"><v>1</v></c></row><row r=\"2\"><c><v>1</v></c></row>"}})),
            "Row 2 comes after a later row");
  // The end of this message is not compared, only its beginning: rfind from position 0 gives 0
  // when the text starts with the prefix.
  EXPECT_EQ(detail(Zip({{"xl/workbook.xml", "<workbook/>"}}).substr(0, 20)).rfind("Unreadable archive: ", 0), 0u);
  // A document type definition can declare entities that expand a small part into a huge text, so
  // it is refused outright, even here where the entity is not used.
  const std::string dtd = "<!DOCTYPE w [<!ENTITY a \"aaaa\">]><worksheet><sheetData/></worksheet>";
  // This archive has no relationships part and its sheet no r:id, yet the expected error shows
  // that sheet1.xml is still the part read.
  std::string avecDtd = Zip({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"F\"/></sheets></workbook>"},
                             {"xl/worksheets/sheet1.xml", dtd}});
  EXPECT_EQ(detail(avecDtd), "Document type definition refused in xl/worksheets/sheet1.xml");
  ActiverLangue(ancienne);
}

// Bytes allocated at this moment, not the peak and not the memory the process holds from the
// system. A caller that wants a peak must sample it, as the test below does.
std::size_t TasUtilise() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// 600,000 cells: the heap in use while the rows come stays that of a block of rows.
TEST(Classeur, MemoryFollowsARowBlockNotTheSheet) {
  std::string donnees;
  for (int ligne = 1; ligne <= 60000; ++ligne) {
    donnees += "<row r=\"" + std::to_string(ligne) + "\">";
    // The cells give no reference, so their column follows from their order in the row. Column 0
    // is a shared string and the others are numbers: row 1, column 1 holds 11.5.
    for (int colonne = 0; colonne < 10; ++colonne)
      donnees += colonne == 0 ? "<c t=\"s\"><v>" + std::to_string(ligne % 3) + "</v></c>"
                              : "<c><v>" + std::to_string(ligne * 10 + colonne) + ".5</v></c>";
    donnees += "</row>";
  }
  auto classeur = OuvrirClasseurXlsx("grand.xlsx", Xlsx({{"F", donnees}}, {"a", "b", "c"}));
  // clear() alone keeps the capacity. The text is really released before the first measure,
  // otherwise a later release could hide what the reading uses.
  donnees.clear();
  donnees.shrink_to_fit();
  // Measured after opening, so what the open workbook already holds is not counted against the
  // reading.
  const std::size_t avant = TasUtilise();
  std::size_t pic = avant;
  std::size_t cellules = 0;
  int derniere = -1;
  classeur->LireLignes(0, [&](int aLigne, std::span<const TCelluleLue> aCellules) {
    cellules += aCellules.size();
    derniere = aLigne;
    // Sampled inside the callback, while the reader still holds its buffers; a measure after the
    // reading would miss them.
    pic = std::max(pic, TasUtilise());
  });
  EXPECT_EQ(cellules, 600000u);
  EXPECT_EQ(derniere, 59999);
  // 8 MiB over 600,000 cells is about 14 bytes a cell, too little for a reader that keeps the
  // whole sheet. pic starts at avant, so the unsigned difference cannot wrap.
  EXPECT_LT(pic - avant, 8u << 20);
}

// A BIFF8 workbook stream: the globals with one sheet, then the sheet's records as given.
std::string FluxBiff(const std::string& aCellules) {
  // A BIFF record is its type and the length of its body, two bytes each with the low byte first,
  // then the body.
  auto enregistrement = [](std::uint16_t aType, const std::string& aCorps) {
    std::string octets;
    for (std::uint16_t v : {aType, static_cast<std::uint16_t>(aCorps.size())}) {
      octets += static_cast<char>(v & 0xFF);
      octets += static_cast<char>(v >> 8);
    }
    return octets + aCorps;
  };
  // Both BOF bodies start with version 0600 and then the kind of stream that follows: 0005 for the
  // workbook globals, 0010 for a worksheet.
  const std::string bofGlobaux = enregistrement(0x0809, std::string("\x00\x06\x05\x00", 4) + std::string(12, '\0'));
  const std::string bofFeuille = enregistrement(0x0809, std::string("\x00\x06\x10\x00", 4) + std::string(12, '\0'));
  const std::string eof = enregistrement(0x000A, "");
  // BOUNDSHEET: the sheet's offset, visible worksheet, a one-byte name of 1 character.
  const std::size_t position = bofGlobaux.size() + 4 + 9 + eof.size();
  std::string feuille = {static_cast<char>(position), 0, 0, 0, 0, 0, 1, 0, 'F'};
  return bofGlobaux + enregistrement(0x0085, feuille) + eof + bofFeuille + aCellules + eof;
}

// One record: type and body, the length field as given (the body's length when negative).
std::string EnregistrementBiff(std::uint16_t aType, const std::string& aCorps, int aLongueur = -1) {
  const auto longueur = static_cast<std::uint16_t>(aLongueur < 0 ? aCorps.size() : static_cast<std::size_t>(aLongueur));
  std::string octets{static_cast<char>(aType & 0xFF), static_cast<char>(aType >> 8),
                     static_cast<char>(longueur & 0xFF), static_cast<char>(longueur >> 8)};
  return octets + aCorps;
}

TEST(Classeur, XlsCellRecordsShorterThanTheirFixedPartAreTruncatedRecords) {
  // NUMBER 7 at A1: row, column, format, the IEEE double.
  const std::string nombre = EnregistrementBiff(0x0203, std::string("\0\0\0\0\0\0\0\0\0\0\0\0\x1C\x40", 14));
  // The complete record must read well first, so that the errors below can be put down to the
  // short records and not to the stream built around them.
  ASSERT_EQ(LireFeuille(*classeur::OuvrirFluxBiff("bon.xls", FluxBiff(nombre)), 0).Texte(0, 0), "7");
  struct Cas {
    const char* nom;
    std::uint16_t type;
    std::size_t longueur;
  };
  const Cas cas[] = {
      {"NUMBER of length 0", 0x0203, 0}, {"NUMBER", 0x0203, 13},  {"RK", 0x027E, 9},
      {"LABELSST", 0x00FD, 9},           {"LABEL", 0x0204, 7},    {"RSTRING", 0x00D6, 7},
      {"BOOLERR", 0x0205, 7},            {"FORMULA", 0x0006, 13}, {"MULRK", 0x00BD, 5},
  };
  // The empty stream is 61 bytes long, so the first cell record starts at 57.
  const std::size_t debutCellules = FluxBiff("").size() - 4;  // before the sheet's EOF
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The length field says less than the record holds: the rest must not be read as records.
    const std::string flux = FluxBiff(EnregistrementBiff(c.type, std::string(c.longueur, '\0'), -1) +
                                      std::string("\x03\x02\x01\x00", 4) + nombre);
    try {
      // LireFeuille asks for the range before the rows, so the error may come from either step.
      LireFeuille(*classeur::OuvrirFluxBiff("court.xls", flux), 0);
      ADD_FAILURE() << "no error";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_ImpLireFichier, "court.xls"));
      // The detail gives the offset of the faulty record. It is the same in all the cases because
      // the short record comes first in the sheet.
      EXPECT_EQ(e.Detail(), Msg(strrs_ClasseurXlsTronque, debutCellules));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The models

class ModeleFichierTest : public ::testing::Test {
 protected:
  // Adds a model of type T to the connection, pointed at a file of the project's folder. The file
  // need not exist yet: several tests write or replace it afterwards.
  template <typename T>
  T* Creer(const std::string& aNom, const std::string& aFichier) {
    auto* m = new T(connexion, &connexion->zrModeleList(), aNom);
    connexion->zrModeleList().Add(m);
    m->SetCheminFichier((projet.Dossier / aFichier).string());
    return m;
  }
  static std::vector<std::string> Noms(const TzrTable& aTable) {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < aTable.zrChampList().Count(); ++i)
      noms.push_back(aTable.zrChampList().GetItem(i)->GetNom());
    return noms;
  }

  TestProjet projet;
  ScopedScriptedUI ui;
  // Initialised from projet, so it must stay declared after it: members are built in the order of
  // their declaration.
  TzrConnexion* connexion = projet.Ajouter("Fichiers");
};

TEST_F(ModeleFichierTest, TextFieldsFromTheHeaderOrNumbered) {
  Ecrire(projet.Dossier / "v.csv", "Nom;Nom;nom\na;b;c\n");
  auto* modele = Creer<TzrModeleTexte>("Ventes", "v.csv");
  TzrTable* table = modele->AjouterTable(nullptr);
  // Names are compared without regard to case, and a repeated one takes the first free number. The
  // second Nom becomes Nom2; nom then finds 2 taken by it and becomes nom3.
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"Nom", "Nom2", "nom3"}));
  EXPECT_EQ(table->zrChampList().GetItem(0)->TypeChamp(), ftzrTexte);
  EXPECT_EQ(table->zrChampList().GetItem(0)->Taille(), 50);

  // -1 means that no line holds the names. The fields are then found by position and named by
  // their number, from 1.
  modele->SetLigneLibelle(-1);
  EXPECT_TRUE(modele->IsUtiliseIndexPourRetrouverChamp());
  auto source = modele->LireChampListSource(*table);
  ASSERT_EQ(source->Count(), 3u);
  EXPECT_EQ(source->GetItem(2)->GetNom(), Msg(strrs_Chp) + "3");
  source->Vider(false);

  std::vector<std::string> noms = {"A", "a", "A2"};
  TzrModeleFichier::RendreNomsUniques(noms);
  // "a" repeats "A" but cannot become a2, since A2 comes later in the list and keeps its name; it
  // becomes a3.
  EXPECT_EQ(noms, (std::vector<std::string>{"A", "a3", "A2"}));
}

TEST_F(ModeleFichierTest, RefreshFollowsColumnsAddedAndRemovedInTheFile) {
  // The file's columns that the table already has are read, matched and freed unadopted.
  Ecrire(projet.Dossier / "v.csv", "A;B\n1;2\n");
  auto* modele = Creer<TzrModeleTexte>("Ventes", "v.csv");
  TzrTable* table = modele->AjouterTable(nullptr);
  Ecrire(projet.Dossier / "v.csv", "A;B;C\n1;2;3\n");
  // The table must gain C without getting A and B a second time.
  modele->MajzrChampList(true, table, true);
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"A", "B", "C"}));
  // A disappears and the remaining columns move one place to the left; the table must follow with
  // B and C.
  Ecrire(projet.Dossier / "v.csv", "B;C\n2;3\n");
  modele->MajzrChampList(true, table, true);
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"B", "C"}));
}

TEST_F(ModeleFichierTest, LineBreaksOfHeaderNamesGoTheSameWayInTextAndWorkbookModels) {
  Ecrire(projet.Dossier / "v.csv", "\"Code\nclient\";\"Qte\r\nvendue\"\na;1\n");
  Ecrire(projet.Dossier / "c.xlsx", Xlsx({{"F", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
                                                "<c r=\"B1\" t=\"s\"><v>1</v></c></row>"}},
                                         {"Code\nclient", "Qte\r\nvendue"}));
  auto* texte = Creer<TzrModeleTexte>("Texte", "v.csv");
  auto* classeur = Creer<TzrModeleExcel>("Classeur", "c.xlsx");
  // Nothing replaces the line break, not even a space, whether it is LF or CR LF.
  const std::vector<std::string> attendus{"Codeclient", "Qtevendue"};
  EXPECT_EQ(Noms(*classeur->AjouterTable(nullptr)), attendus);
  EXPECT_EQ(Noms(*texte->AjouterTable(nullptr)), attendus);
}

TEST_F(ModeleFichierTest, BlankRowsOfAWideSheetAreReadOncePerRow) {
  // Only A1, XFD1 and A1048576: every row between is blank across 16,384 columns.
  Ecrire(projet.Dossier / "large.xlsx",
         Xlsx({{"F", "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"XFD1\"><v>2</v></c></row>"
                     "<row r=\"1048576\"><c r=\"A1048576\"><v>3</v></c></row>"}}));
  auto* modele = Creer<TzrModeleExcel>("Large", "large.xlsx");
  // Without a header and with the import starting at row 1, all 1,048,576 rows of the sheet are
  // data rows.
  modele->SetLigneLibelle(-1);
  modele->SetPremLigneImport(1);
  auto* table = new TzrTable(modele, modele->zrTableList(), "Large");
  modele->zrTableList()->Add(table);
  std::vector<TzrChamp*> champs;
  // With no header the fields are found by position, so they are added in the order of the sheet's
  // columns, one for each of the 16,384.
  for (int colonne = 0; colonne < 16384; ++colonne) {
    auto* champ = new TzrChamp(table, &table->zrChampList(), "C" + std::to_string(colonne), ftzrTexte, 50);
    table->zrChampList().Add(champ);
    champs.push_back(champ);
  }
  TzrChamp* premier = champs.front();
  TzrChamp* dernier = champs.back();
  int lignes = 0;
  std::vector<std::string> premiers;
  TzrNoLigne noLigne;
  // The first callback runs once per row. The second runs when the rows are about to be told
  // again, and must drop what was gathered so far. Values are read for five rows only, so that the
  // test's own reads do not hide the cost of the walk.
  modele->ParcourirLignes(champs, [&] {
    ++lignes;
    // The first column of the rows around the blank stretch, and what the last one held.
    if (lignes <= 4 || lignes == 1048576) {
      premiers.push_back(premier->GetValeurTexte(&noLigne) + "/" + dernier->GetValeurTexte(&noLigne));
    }
  }, [&] { lignes = 0; premiers.clear(); });
  EXPECT_EQ(lignes, 1048576);
  // The final "3/" matters as much as the blank rows: the last column must not keep the 2 it held
  // in the first row.
  EXPECT_EQ(premiers, (std::vector<std::string>{"1/2", "/", "/", "/", "3/"}));
}

TEST_F(ModeleFichierTest, DistinctValuesOfAColumnWithRaggedRows) {
  // Paris has no second value and the next row has one too many. The missing value counts as an
  // empty text in the list of Qte, the extra one is ignored, and the quoted Lyon equals the plain
  // one. The lists come out sorted.
  Ecrire(projet.Dossier / "v.csv", "Ville;Qte\nLyon;1\nParis\n\"Lyon\";2;extra\nAnnecy;3\n");
  auto* modele = Creer<TzrModeleTexte>("Ventes", "v.csv");
  TzrTable* table = modele->AjouterTable(nullptr);
  TzrChamp* ville = table->zrChampList().GetItem(0);
  TzrChamp* qte = table->zrChampList().GetItem(1);
  modele->RafraichirValeurList(*ville);
  EXPECT_EQ(ville->ValeurList()->Lignes(), (std::vector<std::string>{"Annecy", "Lyon", "Paris"}));
  modele->RafraichirValeurList(*qte);
  EXPECT_EQ(qte->ValeurList()->Lignes(), (std::vector<std::string>{"", "1", "2", "3"}));
}

TEST_F(ModeleFichierTest, WorkbookModelBySheetNumberOrName) {
  Ecrire(projet.Dossier / "c.xlsx",
         Xlsx({{"Une", ""},
               {"Ventes",
                "<row r=\"1\"><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>"
                "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>2</v></c><c r=\"C2\"><v>5</v></c></row>"
                "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>2</v></c></row>"}},
              {"Code\nclient", "Qte", "C1"}));
  auto* modele = Creer<TzrModeleExcel>("Classeur", "c.xlsx");
  // Sheet numbers count from 1, so 2 is Ventes, whose cells start in column B: the first field is
  // the first column used, not column A.
  modele->SetNumFeuille(2);
  TzrTable* table = modele->AjouterTable(nullptr);
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"Codeclient", "Qte"}));
  TzrChamp* code = table->zrChampList().GetItem(0);
  modele->RafraichirValeurList(*code);
  EXPECT_EQ(code->ValeurList()->Lignes(), (std::vector<std::string>{"C1"}));

  // From here the sheet is chosen by its name, and the number set above no longer counts.
  modele->SetIsChoixFeuilleNumero(false);
  modele->SetNomFeuille("Absente");
  try {
    modele->DonnerChampList();
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_FeuilleInexistante, "Absente"));
  }
  // A missing sheet is an error for the caller, unlike the unreadable file below, which the same
  // method reports in a dialogue.
  EXPECT_THROW(modele->RafraichirValeurList(*code), ExceptionDetail);

  // An unreadable workbook ends the refresh with a notice.
  modele->SetNomFeuille("Ventes");
  Ecrire(projet.Dossier / "c.xlsx", "abîmé");
  modele->RafraichirValeurList(*code);
  // The values of the earlier refresh do not survive the failed one.
  EXPECT_TRUE(code->ValeurList()->Lignes().empty());
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ImpLireFichier, modele->GetCheminCompletFichier()));
}

TEST_F(ModeleFichierTest, PathsRenamingAndDocumentRoundTrip) {
  auto* modele = Creer<TzrModeleTexte>("Ventes", "x");
  // A bare file name is resolved against the folder of the model's own document, which the next
  // line cuts out of its path, slash included.
  modele->SetCheminFichier("ventes.csv");
  const std::string dossier = modele->CheminModele().substr(0, modele->CheminModele().find_last_of('/') + 1);
  EXPECT_EQ(modele->GetCheminCompletFichier(), dossier + "ventes.csv");
  // A path with a drive letter is taken as complete and left unchanged, even where the system does
  // not use such paths; reading it then fails.
  modele->SetCheminFichier("D:\\data\\ventes.csv");
  EXPECT_EQ(modele->GetCheminCompletFichier(), "D:\\data\\ventes.csv");
  EXPECT_THROW(modele->AjouterTable(nullptr), ExceptionDetail);

  Ecrire(projet.Dossier / "v.csv", "A\tB\n");
  modele->SetCheminFichier((projet.Dossier / "v.csv").string());
  modele->SetSeparateur("\t");
  modele->AjouterTable(nullptr);
  // Renaming the model also renames its table, alias included.
  modele->SetNom("Achats");
  EXPECT_EQ(modele->zrTableList()->GetItem(0)->GetNom(), "Achats");
  EXPECT_EQ(modele->zrTableList()->GetItem(0)->Alias(), "Achats");

  pugi::xml_document document;
  pugi::xml_node racine = document.append_child("TzrModeleTexte");
  modele->SauverNoeud(racine);
  // A tab is saved as its character code, #9, and loading turns it back into the character.
  EXPECT_STREQ(racine.child("Separateur").text().get(), "#9");
  EXPECT_STREQ(racine.child("IsMajAuto").text().get(), "False");
  auto* relu = Creer<TzrModeleTexte>("Relu", "x");
  relu->ChargerNoeud(racine, {});
  EXPECT_EQ(relu->Separateur(), "\t");
  EXPECT_EQ(relu->GetCheminCompletFichier(), modele->GetCheminCompletFichier());
  // An empty separator is loaded as a space. By default pugixml drops text made only of white
  // space, so a lone space in a document would come back as empty.
  racine.child("Separateur").text().set("");
  relu->ChargerNoeud(racine, {});
  EXPECT_EQ(relu->Separateur(), " ");
}

TEST_F(ModeleFichierTest, AnUnreadableNumberIsReportedAndDefaultedTheRestLoads) {
  // The saved values are 5, 4 and 3. In each case the damaged element falls back to its default,
  // 2, 1 or 1, and the other two keep what was saved.
  struct Cas {
    const char* element;
    int premLigne, ligneLibelle, numFeuille;
  } cas[] = {
      {"PremLigneImport", 2, 4, 3},
      {"LigneLibelle", 5, 1, 3},
      {"NumFeuille", 5, 4, 1},
  };
  auto* modele = Creer<TzrModeleExcel>("Classeur", "c.xlsx");
  modele->SetPremLigneImport(5);
  modele->SetLigneLibelle(4);
  modele->SetNumFeuille(3);
  modele->SetDescription("Ventes par mois");
  pugi::xml_document document;
  modele->SauverNoeud(document.append_child("TzrModeleExcel"));
  for (const Cas& c : cas) {
    pugi::xml_document abime;
    // Each case damages its own copy of the saved document, so the faults do not add up from one
    // case to the next.
    abime.append_copy(document.first_child()).child(c.element).text().set("douze");
    const std::filesystem::path chemin = projet.Dossier / "abime.mdl";
    abime.save_file(chemin.c_str());
    // Created with another path, so that the check on the file's path below proves that it was
    // loaded from the document.
    auto* relu = Creer<TzrModeleExcel>("Relu", "autre.xlsx");
    std::vector<std::string> messages;
    relu->Charger(LoadingInfoForFile(chemin.string()), false,
                  [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
    // The fault goes to the callback once, as the document's name without extension, the element
    // and the reason. No dialogue is shown, which the end of the test checks.
    EXPECT_EQ(messages, (std::vector<std::string>{"abime : " + std::string(c.element) + " : " +
                                                  Msg(strrs_EntierIncorrect, "douze")}));
    EXPECT_EQ(relu->PremLigneImport(), c.premLigne) << c.element;
    EXPECT_EQ(relu->LigneLibelle(), c.ligneLibelle) << c.element;
    EXPECT_EQ(relu->NumFeuille(), c.numFeuille) << c.element;
    EXPECT_EQ(relu->GetCheminCompletFichier(), modele->GetCheminCompletFichier()) << c.element;
    EXPECT_EQ(relu->Description(), "Ventes par mois") << c.element;
    // Kept modified so that the next save writes a clean document.
    EXPECT_TRUE(relu->IsModified()) << c.element;
    // Released before the next case creates another model with the same name.
    relu->Liberer();
  }
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(ModeleFichierTest, PictureNumbersByTreeName) {
  auto* excel = Creer<TzrModeleExcel>("E", "e.xlsx");
  auto* texte = Creer<TzrModeleTexte>("T", "t.csv");
  EXPECT_EQ(excel->ImageIndex("tvSource"), 53);
  EXPECT_EQ(excel->SelectedIndex("tvSource"), 83);
  EXPECT_EQ(texte->ImageIndex("tvConn"), 11);
  EXPECT_EQ(texte->SelectedIndex("tvTable"), 12);
  EXPECT_EQ(excel->ImageIndex("lvResultat"), 9);
  // This name is known to ImageIndex but not to SelectedIndex, which still returns a number and
  // reports the name in a dialogue. The calls before it must not have opened one.
  EXPECT_EQ(texte->SelectedIndex("lvResultat"), 60);
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, "TzrModeleTexte.SelectedIndex, composant non reconnu : lvResultat");
}

}  // namespace
}  // namespace vantelo
