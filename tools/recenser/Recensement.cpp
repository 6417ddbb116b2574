/*
 * Finds the library files that exist on disk, runs an external registration program once for each,
 * and reports every run that fails. DemarrerRecenser chooses the direction from the first
 * parameter, Recenser and Derecenser pass it on to Executer, and Executer takes its files from
 * Bibliotheques. The program folder and the registration program are settled in the constructor
 * and reused by those calls. bitVersionClick stands apart: it starts no process and asks an
 * automation object for its version instead.
 */
#include "tools/recenser/Recensement.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "automation/AutomationRuntime.h"
#include "automation/generated/VanteloAutomation.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "core/Messages.h"
#include "core/Processus.h"

#ifndef VANTELO_RECENSER_LIBDIR
// A build may define another value. It is joined to the parent of the program's folder, so an
// absolute path here would replace that parent altogether.
#define VANTELO_RECENSER_LIBDIR "lib"
#endif

namespace vantelo {
namespace fs = std::filesystem;

namespace {

// Follows the Linux link to the running executable, so the result does not depend on how the
// program was called. If the link cannot be read, the current directory stands in; the error_code
// overloads report failure without throwing.
fs::path DossierExecutable() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

bool EgalSansCasse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // std::tolower is undefined for negative values other than EOF, hence the casts for bytes above
  // 127.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Copies the text out and frees the UTF-8 buffer; the BSTR still belongs to the caller. A null
// BSTR or a failed conversion gives an empty string.
std::string TexteBstr(BSTR aTexte) {
  std::string texte;
  char* utf8 = nullptr;
  std::size_t longueur = 0;
  if (aTexte && VtaBstrToUtf8(aTexte, &utf8, &longueur) == S_OK) {
    texte.assign(utf8, longueur);
    VtaUtf8Free(utf8);
  }
  return texte;
}

// Why a creation or a member failed: the error information's message, else the code.
std::string TexteEchec(HRESULT aCode) {
  // Zeroed first because VtaErrorInfoFree runs below even when no information was obtained.
  VtaErrorInfo info{};
  std::string texte;
  if (VtaGetErrorInfo(&info) == S_OK) texte = TexteBstr(info.description);
  VtaErrorInfoFree(&info);
  char code[16];
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(aCode));
  return texte.empty() ? std::string(code) : texte + " (" + code + ")";
}

}  // namespace

const std::vector<std::string>& TfRecensement::NomsBibliotheque() {
  static const std::vector<std::string> noms = {"libVanteloSDK.so", "libVanteloSDKs.so"};
  return noms;
}

TfRecensement::TfRecensement() : DossierProgramme(DossierExecutable()) {
  std::error_code ec;
  const fs::path voisin = DossierProgramme / "vantelo-regsvr";
  // The bare name contains no slash, which is what Executer tests to request a PATH search.
  ProgrammeRecensement = fs::is_regular_file(voisin, ec) ? voisin.string() : std::string("vantelo-regsvr");
}

std::vector<fs::path> TfRecensement::Bibliotheques() const {
  std::vector<fs::path> fichiers;
  for (const std::string& nom : NomsBibliotheque()) {
    // The first folder holding the file wins, and the break moves on to the next name, so a name
    // yields one path at most. With the program in /opt/kit/bin and the default "lib",
    // /opt/kit/bin is tried before /opt/kit/lib.
    for (const fs::path& dossier : {DossierProgramme, DossierProgramme.parent_path() / VANTELO_RECENSER_LIBDIR}) {
      std::error_code ec;
      if (fs::exists(dossier / nom, ec)) {
        fichiers.push_back(dossier / nom);
        break;
      }
    }
  }
  return fichiers;
}

bool TfRecensement::Recenser(bool aIsSilencieux) { return Executer(false, aIsSilencieux); }
bool TfRecensement::Derecenser(bool aIsSilencieux) { return Executer(true, aIsSilencieux); }

// A failed run does not stop the loop: the remaining files are still processed, and one failure is
// enough to make the result false.
bool TfRecensement::Executer(bool aIsDesinscrire, bool aIsSilencieux) {
  const auto signaler = [aIsSilencieux](const std::string& aTexte) {
    if (aIsSilencieux)
      std::fprintf(stderr, "%s\n", aTexte.c_str());
    else
      MontrerMessage(aTexte, mtError, Boutons({mbOK}));
  };
  const std::vector<fs::path> fichiers = Bibliotheques();
  if (fichiers.empty()) {
    signaler(Msg(strrs_RecenserAucunFichier, DossierProgramme.string()));
    return false;
  }
  bool reussi = true;
  for (const fs::path& fichier : fichiers) {
    // An argument vector: blanks, quotes, "$" or ";" in the path are plain characters.
    ProcessOptions options;
    options.arguments = {ProgrammeRecensement};
    if (aIsDesinscrire) options.arguments.push_back("-u");
    if (aIsSilencieux) options.arguments.push_back("-s");
    // The hive asked of this program is the one the registration program writes to.
    if (const char* mode = std::getenv("VANTELO_REGISTRATION_MODE")) {
      if (std::string_view(mode) == "user") options.arguments.push_back("--user");
      if (std::string_view(mode) == "machine") options.arguments.push_back("--machine");
    }
    // The file comes last, giving for example: vantelo-regsvr -u -s --user
    // /opt/kit/lib/libVanteloSDK.so.
    options.arguments.push_back(fichier.string());
    options.searchPath = ProgrammeRecensement.find('/') == std::string::npos;
    const ProcessResult resultat = RunProcess(options);
    std::string raison;
    // The start is checked first, since an exit code means something only for a process that ran.
    // An empty raison afterwards marks success.
    if (!resultat.started)
      raison = ProgrammeRecensement + " : " + resultat.error;
    else if (resultat.exitCode < 0)
      raison = Msg(strrs_RecenserSignal);
    else if (resultat.exitCode != 0)
      raison = Msg(strrs_RecenserCodeSortie, resultat.exitCode);
    if (!raison.empty()) {
      reussi = false;
      signaler(Msg(aIsDesinscrire ? strrs_DerecenserEchec : strrs_RecenserEchec, fichier.string(), raison));
    }
  }
  return reussi;
}

std::string TfRecensement::bitVersionClick() {
  IApplicationData* application = nullptr;
  // Clears earlier error information so that TexteEchec does not attach an old message to a new
  // failure.
  VtaClearErrorInfo();
  const HRESULT creation =
      VtaCoCreateInstance(&CLSID_ApplicationData, &IID_IApplicationData, reinterpret_cast<void**>(&application));
  if (FAILED(creation) || !application) {
    const std::string texte = TexteEchec(creation);
    MontrerMessage(texte, mtError, Boutons({mbOK}));
    return texte;
  }
  BSTR version = nullptr;
  const HRESULT lecture = application->lpVtbl->get_Version(application, &version);
  // The text is taken before the string is freed and the object released, while the version and
  // any error information are still available.
  const std::string texte = SUCCEEDED(lecture) ? TexteBstr(version) : TexteEchec(lecture);
  VtaSysFreeString(version);
  application->lpVtbl->Release(application);
  MontrerMessage(texte, SUCCEEDED(lecture) ? mtInformation : mtError, Boutons({mbOK}));
  return texte;
}

int DemarrerRecenser(const std::vector<std::string>& aParametres) {
  if (!aParametres.empty()) {
    const std::string& premier = aParametres.front();
    // Both commands return before the product, editor and language set-up further down, so they
    // run without it.
    TfRecensement recensement;
    if (EgalSansCasse(premier, "/recenser")) return recensement.Recenser(true) ? 0 : 1;
    if (EgalSansCasse(premier, "/derecenser")) return recensement.Derecenser(true) ? 0 : 1;
    std::fprintf(stderr, "%s\n", Msg(strrs_RecenserParametreInconnu, premier).c_str());
    return 2;
  }
  SetProduitType(pSDK);
  if (!InitialiserEditeur()) {
    std::fprintf(stderr, "%s\n", Msg(strrs_RecenserEditeurInconnu).c_str());
    return 1;
  }
  InitialiserLangue();
  // The window needs a windows module of its own, which does not exist yet: without it the
  // program says how to use it and ends, leaving no message loop waiting.
  std::fprintf(stderr, "%s\n", Msg(strrs_RecenserSansFenetre).c_str());
  return 1;
}

}  // namespace vantelo
