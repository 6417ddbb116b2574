/*
 * Both guards record process-wide state before changing it and put it back in their destructors,
 * so overlapping guards must end in reverse order of creation. The file functions read and write
 * raw bytes.
 */
#pragma once
// Test helpers of the settings store: private hive folders and a product type restored afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/Editeur.h"
#include "core/Registry.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo::testing {

// Points the three hives at fresh folders for the life of the object.
class ScopedSettingsFolders {
 public:
  ScopedSettingsFolders() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // The value is copied because a later setenv may invalidate the pointer from getenv; nullopt
      // keeps "not set" apart from "set to empty".
      FPrevious.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    // The final 1 replaces a value already present. Only the variables are set here; WriteFileText
    // creates missing parent folders when it writes.
    setenv("VANTELO_SETTINGS_USER", (FDir / "user").c_str(), 1);
    setenv("VANTELO_SETTINGS_MACHINE", (FDir / "machine").c_str(), 1);
    setenv("VANTELO_SETTINGS_USERS", (FDir / "users").c_str(), 1);
  }
  ~ScopedSettingsFolders() {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (FPrevious[i]) {
        setenv(kVariables[i], FPrevious[i]->c_str(), 1);
      } else {
        unsetenv(kVariables[i]);
      }
    }
  }
  const std::filesystem::path& Path() const { return FDir.Path(); }

 private:
  // FPrevious is filled in this order and read back by the same index.
  static constexpr const char* kVariables[] = {"VANTELO_SETTINGS_USER", "VANTELO_SETTINGS_MACHINE",
                                               "VANTELO_SETTINGS_USERS"};
  // Members are destroyed after the destructor body, so the variables have stopped naming these
  // folders when FDir goes.
  TempDir FDir;
  std::vector<std::optional<std::string>> FPrevious;
};

class ScopedProduitType {
 public:
  explicit ScopedProduitType(TProduitType produit) : FPrevious(GetProduitType()) { SetProduitType(produit); }
  ~ScopedProduitType() { SetProduitType(FPrevious); }

 private:
  TProduitType FPrevious;
};

inline std::string ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFileText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace vantelo::testing
