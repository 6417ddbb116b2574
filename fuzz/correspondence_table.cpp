// The ".cor" reader and writer of correspondence tables: any file, in any encoding, reads without
// a crash; written back and read again it never gains pairs (a rewrite only merges).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Exception.h"
#include "core/Messages.h"
#include "project/TableCorres.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The file lives in the run's working folder (under build/ when run by the fuzz script).
  static const std::filesystem::path dossier = [] {
    vantelo::CreerModuleLangue();
    return std::filesystem::current_path();
  }();
  const std::string base = (dossier / ("table-" + std::to_string(::getpid()))).string();
  {
    std::ofstream fichier(base + ".cor", std::ios::binary | std::ios::trunc);
    fichier.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Without a project the table's file is its name followed by ".cor".
  vantelo::TzrTableCorres table(nullptr, nullptr, base);
  try {
    table.Charger();
  } catch (const vantelo::Exception&) {
    return 0;
  }
  if (!table.IsCharged()) std::abort();
  const std::size_t paires = table.Valeur.Count();
  table.Sauver();
  table.Charger();
  if (table.Valeur.Count() > paires) std::abort();
  return 0;
}
