#pragma once
// The registration utility: registers and unregisters the kit's server libraries in the settings
// store through the registration program, and shows the version the library reports. The window
// is UI-neutral: its captions and its buttons' handlers; what it shows goes through the
// user-interaction service.

#include <filesystem>
#include <string>
#include <vector>

namespace vantelo {

class TfRecensement {
 public:
  // The library files, looked for beside the program and then in the library folder the package
  // installs beside the program's folder.
  TfRecensement();

  // The window's captions.
  static constexpr const char* kCaption = "Recensement";
  static constexpr const char* kCaptionGroupe = "Recensement";
  static constexpr const char* kCaptionRecenser = "Recenser";
  static constexpr const char* kCaptionDerecenser = "Dérecenser";
  static constexpr const char* kCaptionVersion = "Version de Vantelo SDK";

  // The library file names, in the order they are registered.
  static const std::vector<std::string>& NomsBibliotheque();

  // Registers (unregisters) each library file found, one registration program run after the
  // other, each waited for. Silent: the program says nothing and each failure goes to the
  // standard error; else the program shows its own message and each failure is shown through
  // the user-interaction service. True when at least one file was found and every run succeeded.
  bool Recenser(bool aIsSilencieux);
  bool Derecenser(bool aIsSilencieux);

  void bitRecenserClick() { Recenser(false); }
  void bitDerecenserClick() { Derecenser(false); }
  // Creates the library's ApplicationData object by its class, reads its version, shows it and
  // releases the object; a failure is shown instead. Returns what was shown.
  std::string bitVersionClick();

  // The library files found, in order (full paths).
  std::vector<std::filesystem::path> Bibliotheques() const;

  // Where the program is (its executable's folder) and the registration program it starts:
  // "vantelo-regsvr" beside it, else on the PATH.
  std::filesystem::path DossierProgramme;
  std::string ProgrammeRecensement;

 private:
  bool Executer(bool aIsDesinscrire, bool aIsSilencieux);
};

// The program's start: with a first parameter "/recenser" or "/derecenser" (letter case ignored;
// other parameters ignored) registers or unregisters silently; without one, the window. Returns
// the exit status: 0 done, 1 a failure, 2 an unknown parameter.
int DemarrerRecenser(const std::vector<std::string>& aParametres);

}  // namespace vantelo
