// The .xls reader must turn any bytes into sheets or a clean ExceptionDetail, never a crash. An
// input that starts as a compound file goes through libgsf; any other is taken as the BIFF
// workbook stream itself, so that most runs reach the record reader.
#include <cstdint>
#include <string>

#include "core/Exception.h"
#include "model/file/ClasseurInterne.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    std::string octets(reinterpret_cast<const char*>(data), size);
    auto classeur = octets.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")
                        ? vantelo::OuvrirClasseurXls("fuzz.xls", std::move(octets))
                        : vantelo::classeur::OuvrirFluxBiff("fuzz.xls", std::move(octets));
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
