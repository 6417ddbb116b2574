// The workbook reader must turn any bytes into sheets or a clean ExceptionDetail, never a crash,
// and never inflate past its bounds.
#include <cstdint>
#include <string>

#include "core/Exception.h"
#include "model/file/Classeur.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantelo::TLimitesClasseur limites;
  limites.TailleMaxPartie = 1 << 20;
  limites.TailleMaxTotale = 4 << 20;
  try {
    auto classeur =
        vantelo::OuvrirClasseurXlsx("fuzz.xlsx", std::string(reinterpret_cast<const char*>(data), size), limites);
    for (std::size_t i = 0; i < classeur->NombreFeuilles() && i < 4; ++i) {
      classeur->LireLignes(i, [&](int, std::span<const vantelo::TCelluleLue> aCellules) {
        for (const vantelo::TCelluleLue& cellule : aCellules) (void)classeur->TexteAffiche(cellule);
      });
    }
  } catch (const vantelo::ExceptionDetail&) {}
  return 0;
}
