// Reading a 100 MB delimited file of 10 columns into a text model's rows, beside the sqlite3
// shell's ".import" of the same file into a table. Both figures are MB/s of file read.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/file/ModeleFichier.h"
#include "model/objects/Champ.h"
#include "model/objects/Table.h"

namespace {

namespace fs = std::filesystem;

// Times row reading by the text and Excel models against sqlite3, openpyxl and LibreOffice. Inputs
// are generated on first use in one temporary folder and kept for later runs. The text pair is
// timed directly, whereas workbook readers run in a forked child whose duration and peak memory
// come back through DansUnEnfant. For our own reader that child executes this same program again,
// with the workbook's path in an environment variable that main checks before anything else.
const fs::path& Fichier() {
  static const fs::path chemin = [] {
    const fs::path dossier = fs::temp_directory_path() / "vantelo_filemodel_bench";
    fs::create_directories(dossier);
    const fs::path fichier = dossier / "donnees.csv";
    // The size test catches a file left short by an interrupted run. A complete one passes, since
    // the loop below counts 100,000,000 bytes of rows without the header.
    if (!fs::exists(fichier) || fs::file_size(fichier) < 100'000'000) {
      std::ofstream sortie(fichier, std::ios::binary);
      std::mt19937 alea(42);
      sortie << "C1;C2;C3;C4;C5;C6;C7;C8;C9;C10\n";
      std::size_t taille = 0;
      std::string ligne;
      while (taille < 100'000'000) {
        ligne.clear();
        for (int c = 0; c < 10; ++c) {
          if (c) ligne += ';';
          // Columns C1, C4, C7 and C10 hold text such as "Client 512", the other six whole numbers
          // below 1,000,000.
          ligne += c % 3 == 0 ? "Client " + std::to_string(alea() % 100000) : std::to_string(alea() % 1000000);
        }
        ligne += '\n';
        sortie << ligne;
        taille += ligne.size();
      }
    }
    return fichier;
  }();
  return chemin;
}

void TextModelRows(benchmark::State& state) {
  const fs::path& fichier = Fichier();
  vantelo::TzrModeleTexte modele(nullptr, nullptr, "Bench");
  modele.SetCheminFichier(fichier.string());
  modele.SetSeparateur(";");
  vantelo::TzrTable* table = modele.AjouterTable(nullptr);
  std::vector<vantelo::TzrChamp*> champs;
  // Every field is requested, so that the whole row is read, as sqlite3 does for its table.
  for (std::size_t i = 0; i < table->zrChampList().Count(); ++i) champs.push_back(table->zrChampList().GetItem(i));
  std::size_t lignes = 0;
  // The count runs on over all passes; it only gives the row callback an effect to keep.
  for (auto _ : state) modele.ParcourirLignes(champs, [&] { ++lignes; }, [] {});
  benchmark::DoNotOptimize(lignes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(fichier)));
}
BENCHMARK(TextModelRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void Sqlite3Import(benchmark::State& state) {
  const fs::path& fichier = Fichier();
  const fs::path base = fichier.parent_path() / "import.db";
  for (auto _ : state) {
    // The database must be new for each pass: .import then creates the table and takes its column
    // names from the first line. Into an existing table it would append, header line included.
    fs::remove(base);
    // The quotes round the semicolon keep the shell from ending the command there.
    const std::string commande = "sqlite3 -separator ';' " + base.string() + " \".import " + fichier.string() + " t\"";
    if (std::system(commande.c_str()) != 0) state.SkipWithError("sqlite3 .import failed");
  }
  fs::remove(base);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(fichier)));
}
BENCHMARK(Sqlite3Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// ---------------------------------------------------------------------------------------------
// Workbooks: a 100,000 x 10 .xlsx (and the largest .xls, 65,535 data rows, the format's limit)
// read into an Excel model's rows, beside openpyxl's read-only mode and LibreOffice's conversion
// to CSV of the same file. Each reader runs in a child process so that its peak memory (maximum
// resident set) is its own; it is reported as the counter "peak_MB".

namespace classeurs {

// Result of one child process. Ok stays false unless the child exits by itself with code 0.
struct TMesure {
  double Secondes = 0;
  double PicMo = 0;
  bool Ok = false;
};

// Runs aTravail in a child process; its wall time and peak resident memory.
template <typename F>
TMesure DansUnEnfant(F&& aTravail) {
  // The clock covers the fork, the start of the program, its work and its exit, so the readers'
  // start-up costs are all included.
  const auto debut = std::chrono::steady_clock::now();
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    // Starts as failure, so an exception in the child ends as exit code 1. Leaving by _exit skips
    // the exit handlers and buffered output inherited from the parent, which would otherwise run
    // or appear twice.
    int code = 1;
    try {
      code = aTravail() ? 0 : 1;
    } catch (...) {}
    ::_exit(code);
  }
  int etat = 0;
  struct rusage usage {};
  ::wait4(enfant, &etat, 0, &usage);
  TMesure mesure;
  mesure.Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  // Linux gives this figure in kilobytes, so 524,288 becomes 512. It is the largest single process
  // among the child and the descendants it waited for, not their sum.
  mesure.PicMo = static_cast<double>(usage.ru_maxrss) / 1024.0;
  // The exit code only has a meaning after a normal exit; a child killed by a signal, for lack of
  // memory for instance, is a failure.
  mesure.Ok = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
  return mesure;
}

// Replaces the current process, so it must be called only in a child. It never returns: on success
// the new program's exit code becomes the child's, and when the program cannot be started the
// child exits with 127.
bool Executer(const std::vector<std::string>& aArguments) {
  std::vector<char*> argv;
  for (const std::string& a : aArguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Both outputs are discarded so that the tools' messages do not mix with the benchmark report.
  const int nul = ::open("/dev/null", O_WRONLY);
  ::dup2(nul, 1);
  ::dup2(nul, 2);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

// Asks the shell to look the command up in the PATH, without running it.
bool Present(const std::string& aCommande) {
  return std::system(("command -v " + aCommande + " >/dev/null 2>&1").c_str()) == 0;
}

// Writes the sheet as xlsx XML with libzip: a header row of texts, then rows of a text, numbers
// and a date.
const fs::path& FichierXlsx() {
  static const fs::path chemin = [] {
    const fs::path fichier = fs::temp_directory_path() / "vantelo_filemodel_bench" / "classeur.xlsx";
    fs::create_directories(fichier.parent_path());
    // An existing workbook is reused as it stands, so after a change to the content below the old
    // file must be deleted by hand.
    if (fs::exists(fichier)) return fichier;
    std::string feuille =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\""
        "http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">";
    // The headers carry their text in the cell itself, while the texts of the data rows are
    // indexes into the shared strings.
    for (int c = 0; c < 10; ++c) feuille += "<c t=\"inlineStr\"><is><t>C" + std::to_string(c + 1) + "</t></is></c>";
    feuille += "</row>";
    std::mt19937 alea(42);
    // Row 1 is the header, so rows 2 to 100001 make 100,000 data rows.
    for (int r = 2; r <= 100001; ++r) {
      feuille += "<row r=\"" + std::to_string(r) + "\">";
      for (int c = 0; c < 10; ++c) {
        // The index stays below 1,000 and must match the number of shared strings built further
        // down. In the fifth column, style 1 selects the second cell format, number format 14,
        // which makes serials 40000 to 48999 dates.
        if (c % 3 == 0) feuille += "<c t=\"s\"><v>" + std::to_string(alea() % 1000) + "</v></c>";
        else if (c == 4) feuille += "<c s=\"1\"><v>" + std::to_string(40000 + alea() % 9000) + "</v></c>";
        else feuille += "<c><v>" + std::to_string(alea() % 1000000) + "." + std::to_string(alea() % 100) + "</v></c>";
      }
      feuille += "</row>";
    }
    feuille += "</sheetData></worksheet>";
    std::string chaines =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\""
        "http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (int i = 0; i < 1000; ++i) chaines += "<si><t>Client " + std::to_string(i) + "</t></si>";
    chaines += "</sst>";
    const std::string ns = "http://schemas.openxmlformats.org/";
    // Owns the text of each part. libzip is given pointers to it without a copy, so it must
    // outlive zip_close.
    const std::vector<std::pair<std::string, std::string>> parties = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"" + ns +
             "package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
             "spreadsheetml.sheet.main+xml\"/><Override PartName=\"/xl/worksheets/sheet1.xml\" "
             "ContentType=\"application/"
             "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/><Override PartName=\"/xl/styles.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/><Override "
             "PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
             "spreadsheetml.sharedStrings+xml\"/></Types>"},
        {"_rels/.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" + ns +
                            "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + ns +
                            "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                            "</Relationships>"},
        {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + ns +
                                "spreadsheetml/2006/main\" xmlns:r=\"" + ns +
                                "officeDocument/2006/relationships\"><sheets><sheet name=\"Donnees\" sheetId=\"1\" "
                                "r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" + ns +
             "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + ns +
             "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship "
             "Id=\"rId2\" Type=\"" +
             ns +
             "officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
             "<Relationship Id=\"rId3\" Type=\"" +
             ns + "officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/styles.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"" + ns +
                              "spreadsheetml/2006/main\"><fonts count=\"1\"><font/></fonts><fills "
                              "count=\"1\"><fill><patternFill patternType=\"none\"/></fill>"
                              "</fills><borders count=\"1\"><border/></borders><cellStyleXfs count=\"1\"><xf/>"
                              "</cellStyleXfs><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\" "
                              "applyNumberFormat=\"1\"/></cellXfs></styleSheet>"},
        {"xl/sharedStrings.xml", chaines},
        {"xl/worksheets/sheet1.xml", feuille},
    };
    int erreur = 0;
    zip_t* archive = zip_open(fichier.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    for (const auto& [nom, contenu] : parties)
      zip_file_add(archive, nom.c_str(), zip_source_buffer(archive, contenu.data(), contenu.size(), 0), 0);
    // The parts are read and compressed here, not when they are added.
    zip_close(archive);
    return fichier;
  }();
  return chemin;
}

// The same rows as .xls, converted by LibreOffice (which stops at the format's 65,536 rows).
fs::path FichierXls() {
  // The path is returned even when no file could be made; the benchmarks test for the file and
  // skip themselves.
  const fs::path fichier = FichierXlsx().parent_path() / "classeur.xls";
  if (!fs::exists(fichier) && Present("soffice")) {
    DansUnEnfant([&] {
      // A profile of its own keeps the conversion apart from a LibreOffice already open on the
      // user's profile, which would otherwise receive the request.
      return Executer({"soffice", "-env:UserInstallation=file://" + (fichier.parent_path() / "profil").string(),
                       "--headless", "--norestore", "--convert-to", "xls", "--outdir", fichier.parent_path().string(),
                       FichierXlsx().string()});
    });
  }
  return fichier;
}

// In the child: reads the model's rows (every field, or only the first when aUnChamp).
int LireDansCeProcessus(const std::string& aFichier, bool aUnChamp) {
  vantelo::TzrModeleExcel modele(nullptr, nullptr, "Bench");
  modele.SetCheminFichier(aFichier);
  vantelo::TzrTable* table = modele.AjouterTable(nullptr);
  std::vector<vantelo::TzrChamp*> champs;
  // With aUnChamp the limit is 1, which needs a table of at least one field.
  for (std::size_t i = 0; i < (aUnChamp ? 1 : table->zrChampList().Count()); ++i)
    champs.push_back(table->zrChampList().GetItem(i));
  std::size_t lignes = 0;
  // The second callback sets the count back to zero, so rows counted before it do not contribute
  // to the result.
  modele.ParcourirLignes(champs, [&] { ++lignes; }, [&] { lignes = 0; });
  // Returned as an exit code: 0 when rows were read, 1 for none, so that an empty read is reported
  // as failed.
  return lignes > 0 ? 0 : 1;
}

// Our reader runs in a fresh process of this program, so that its peak memory is its own.
void LireModele(benchmark::State& state, const fs::path& aFichier, bool aUnChamp = false) {
  if (!fs::exists(aFichier)) {
    state.SkipWithError("no workbook (LibreOffice makes the .xls)");
    return;
  }
  TMesure mesure;
  for (auto _ : state) {
    // The variables are set in the child, so the parent's environment stays free of them and a
    // one-field run does not affect the next benchmark.
    mesure = DansUnEnfant([&] {
      ::setenv("VANTELO_BENCH_CLASSEUR", aFichier.c_str(), 1);
      // Only the presence of this variable is tested, not its value.
      if (aUnChamp) ::setenv("VANTELO_BENCH_UN_CHAMP", "1", 1);
      return Executer({"/proc/self/exe"});
    });
    if (!mesure.Ok) state.SkipWithError("the model read failed");
    // Hands over the child's duration; it counts because these benchmarks are registered with
    // UseManualTime.
    state.SetIterationTime(mesure.Secondes);
  }
  // Shows the peak of the last pass, not a maximum or an average over them.
  state.counters["peak_MB"] = mesure.PicMo;
}

// 20,000,000 cells (2,000 rows of 10,000 numbers) that compress to about a megabyte.
const fs::path& FichierVingtMillions() {
  static const fs::path chemin = [] {
    const fs::path fichier = FichierXlsx().parent_path() / "vingt_millions.xlsx";
    if (fs::exists(fichier)) return fichier;
    std::string ligne = "<row>";
    // Each cell takes 15 characters, so a row is about 150 KB and 2,000 of them about 300 MB of
    // XML before compression. No cell or row gives its position, so the reader has to count.
    for (int c = 0; c < 10000; ++c) ligne += "<c><v>1</v></c>";
    ligne += "</row>";
    std::string feuille = "<worksheet><sheetData>";
    // Reserved in full, with 100 bytes for the enclosing tags, to avoid repeated copying of a
    // string this large.
    feuille.reserve(ligne.size() * 2000 + 100);
    for (int r = 0; r < 2000; ++r) feuille += ligne;
    feuille += "</sheetData></worksheet>";
    const std::string classeur = "<workbook><sheets><sheet name=\"F\"/></sheets></workbook>";
    int erreur = 0;
    zip_t* archive = zip_open(fichier.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    // The archive holds just the workbook and its sheet, without content types or relationships;
    // it is given to our own reader only.
    zip_file_add(archive, "xl/workbook.xml", zip_source_buffer(archive, classeur.data(), classeur.size(), 0), 0);
    zip_file_add(archive, "xl/worksheets/sheet1.xml", zip_source_buffer(archive, feuille.data(), feuille.size(), 0), 0);
    zip_close(archive);
    return fichier;
  }();
  return chemin;
}

// A sheet holding only A1, XFD1 and A1048576: a million blank rows 16,384 columns wide.
const fs::path& FichierLarge() {
  static const fs::path chemin = [] {
    const fs::path fichier = FichierXlsx().parent_path() / "large.xlsx";
    if (fs::exists(fichier)) return fichier;
    // XFD is column 16,384 and 1048576 the last row the format allows. Rows 2 to 1048575 are
    // absent from the XML, so a reader that fills gaps has 1,048,574 rows to supply.
    const std::string feuille =
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"XFD1\"><v>2</v></c></row>"
        "<row r=\"1048576\"><c r=\"A1048576\"><v>3</v></c></row></sheetData></worksheet>";
    const std::string classeur = "<workbook><sheets><sheet name=\"F\"/></sheets></workbook>";
    int erreur = 0;
    zip_t* archive = zip_open(fichier.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    zip_file_add(archive, "xl/workbook.xml", zip_source_buffer(archive, classeur.data(), classeur.size(), 0), 0);
    zip_file_add(archive, "xl/worksheets/sheet1.xml", zip_source_buffer(archive, feuille.data(), feuille.size(), 0), 0);
    zip_close(archive);
    return fichier;
  }();
  return chemin;
}

void OpenpyxlLectureSeule(benchmark::State& state, const fs::path& aFichier) {
  // Debian's interpreter, where python3-openpyxl installs.
  const std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  // Tries the import itself, since the interpreter can be present without the package.
  if (!fs::exists(aFichier) || std::system((python + " -c 'import openpyxl' >/dev/null 2>&1").c_str()) != 0) {
    state.SkipWithError("python3-openpyxl is not installed");
    return;
  }
  // Read-only mode parses rows on demand, so the script must walk through them all to do
  // comparable work.
  const std::string script =
      "import sys, openpyxl\n"
      "wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
      "n = 0\n"
      "for row in wb.worksheets[0].iter_rows(values_only=True):\n"
      "    n += len(row)\n";
  TMesure mesure;
  for (auto _ : state) {
    // With -c the arguments after the script start at sys.argv[1], which is the workbook.
    mesure = DansUnEnfant([&] { return Executer({python, "-c", script, aFichier.string()}); });
    if (!mesure.Ok) state.SkipWithError("openpyxl failed");
    state.SetIterationTime(mesure.Secondes);
  }
  state.counters["peak_MB"] = mesure.PicMo;
}

void LibreOfficeCsv(benchmark::State& state, const fs::path& aFichier) {
  if (!fs::exists(aFichier) || !Present("soffice")) {
    state.SkipWithError("LibreOffice is not installed");
    return;
  }
  // A separate folder keeps the converted files away from the inputs.
  const fs::path sortie = aFichier.parent_path() / "csv";
  TMesure mesure;
  for (auto _ : state) {
    mesure = DansUnEnfant([&] {
      return Executer({"soffice", "-env:UserInstallation=file://" + (aFichier.parent_path() / "profil").string(),
                       "--headless", "--norestore", "--convert-to", "csv", "--outdir", sortie.string(),
                       aFichier.string()});
    });
    if (!mesure.Ok) state.SkipWithError("soffice failed");
    state.SetIterationTime(mesure.Secondes);
  }
  state.counters["peak_MB"] = mesure.PicMo;
}

}  // namespace classeurs

// Turns an exception into exit code 1, which the parent sees as a failed read.
int classeurs_main(const char* aFichier, bool aUnChamp) {
  try {
    return classeurs::LireDansCeProcessus(aFichier, aUnChamp);
  } catch (const std::exception&) {
    return 1;
  }
}

// The workbook is an argument, so it is generated before the timed loop starts.
void XlsxModelRows(benchmark::State& state) { classeurs::LireModele(state, classeurs::FichierXlsx()); }
void Xlsx20MCellsOneField(benchmark::State& state) {
  classeurs::LireModele(state, classeurs::FichierVingtMillions(), true);
}
void XlsxWideSheetBlankRows(benchmark::State& state) { classeurs::LireModele(state, classeurs::FichierLarge()); }
void XlsxOpenpyxlReadOnly(benchmark::State& state) { classeurs::OpenpyxlLectureSeule(state, classeurs::FichierXlsx()); }
void XlsxLibreOfficeToCsv(benchmark::State& state) { classeurs::LibreOfficeCsv(state, classeurs::FichierXlsx()); }
void XlsModelRows(benchmark::State& state) { classeurs::LireModele(state, classeurs::FichierXls()); }
void XlsLibreOfficeToCsv(benchmark::State& state) { classeurs::LibreOfficeCsv(state, classeurs::FichierXls()); }
// The work happens in another process, so its duration is supplied by hand. The pass counts are
// fixed and small because a single read or conversion is long.
BENCHMARK(XlsxModelRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(XlsxOpenpyxlReadOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(XlsxLibreOfficeToCsv)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(XlsModelRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(XlsLibreOfficeToCsv)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(Xlsx20MCellsOneField)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(XlsxWideSheetBlankRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the benchmarks start: a child that missed this test would run them all again
  // and start children of its own.
  if (const char* fichier = std::getenv("VANTELO_BENCH_CLASSEUR"))
    return classeurs_main(fichier, std::getenv("VANTELO_BENCH_UN_CHAMP") != nullptr);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
