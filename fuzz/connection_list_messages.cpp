// The client's reading of the connection-list messages of the project server must refuse any
// sequence cleanly: an ExceptionDetail or a shown message, never a crash, a hang, a leak or an
// allocation beyond the bounds. After a valid start (project and user recognised, mode eNormal)
// each input line is one message: its first byte says how it is sent ('A' enciphered in the ANSI
// form, 'U' in the Unicode form, 'D' a document with its mode line and 8-byte size, anything else
// raw). The built-in databases are left to the unit tests: their words become "ConnectionVide".
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextCipher.h"
#include "model/objects/ServicesModele.h"
#include "project/ChargerConnexionList.h"
#include "project/ClientTCP.h"
#include "project/ProjetEdition.h"

namespace {

std::string Taille8(std::uint64_t n) {
  std::string octets(8, '\0');
  for (int i = 7; i >= 0; --i, n >>= 8) octets[static_cast<std::size_t>(i)] = static_cast<char>(n & 0xff);
  return octets;
}

std::string Flux(std::string_view aEntree) {
  std::string flux = vantelo::ClassCrypter("ProjetReconnu", false) + "\r\n" +
                     vantelo::ClassCrypter("UserReconnu", false) + "\r\n" + vantelo::ClassCrypter("eNormal", true) +
                     "\r\n";
  while (!aEntree.empty()) {
    const std::size_t fin = aEntree.find('\n');
    std::string ligne(aEntree.substr(0, fin));
    aEntree = fin == std::string_view::npos ? std::string_view() : aEntree.substr(fin + 1);
    if (ligne.empty()) continue;
    const char forme = ligne[0];
    ligne.erase(0, 1);
    if (ligne.rfind("ConnectionD", 0) == 0) ligne = "ConnectionVide";
    try {
      switch (forme) {
        case 'A': flux += vantelo::ClassCrypter(ligne, false) + "\r\n"; break;
        case 'U': flux += vantelo::ClassCrypter(ligne, true) + "\r\n"; break;
        case 'D': flux += vantelo::ClassCrypter("eNormal", true) + "\r\n" + Taille8(ligne.size()) + ligne; break;
        default: flux += ligne + "\r\n";
      }
    } catch (const vantelo::Exception&) {
      flux += ligne + "\r\n";
    }
  }
  return flux;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dossier = [] {
    vantelo::CreerModuleLangue();
    vantelo::InstallerServicesModele();
    const auto d = std::filesystem::temp_directory_path() / ("vantelo-fuzz-cl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "journal");
    setenv("VANTELO_JOURNAL_DIR", (d / "journal").c_str(), 1);
    return d.string();
  }();
  vantelo::ParametresServeur parametres;
  parametres.IsModeCompatible = true;
  parametres.LongueurMaxLigne = 4096;
  parametres.TailleMaxDocument = 1 << 16;
  const std::string flux = Flux(std::string_view(reinterpret_cast<const char*>(data), size));
  vantelo::TzrClientTCP client(std::make_unique<vantelo::TransportMemoire>(flux), parametres);
  vantelo::TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", dossier);
  try {
    vantelo::TzrChargerConnexionList chargeur(&projet, "", false, false, false, true, {}, 0);
    chargeur.ChargerServeur(client, true, "Serveur");
  } catch (const vantelo::Exception&) {
  }
  projet.Vider();
  return 0;
}
