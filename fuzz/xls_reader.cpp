// The .xls record reader must turn any workbook stream into sheets or a clean ExceptionDetail,
// never a crash. The input is the BIFF stream itself (the compound file around it is libgsf's).
#include <cstdint>
#include <string>

#include "core/Exception.h"
#include "model/ClasseurInterne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto classeur =
        vantelo::classeur::OuvrirFluxBiff("fuzz.xls", std::string(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < classeur->NombreFeuilles() && i < 4; ++i) {
      classeur->LireLignes(i, [&](int, std::span<const vantelo::TCelluleLue> aCellules) {
        for (const vantelo::TCelluleLue& cellule : aCellules) {
          (void)classeur->Texte(cellule);
          (void)classeur->TexteAffiche(cellule);
        }
      });
    }
  } catch (const vantelo::ExceptionDetail&) {}
  return 0;
}
