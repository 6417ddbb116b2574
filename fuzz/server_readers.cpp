// The server's readers of what a client sends must refuse any byte stream cleanly: an answer or an
// exception, never a crash, a hang, a leak or an allocation beyond the bounds. The first byte
// picks the reader: the login proof, a users document received for a plain user's write, the
// write check alone, or the connection-list request. For the login proof and the connection-list
// request each input line is one message, its first byte saying how it is sent ('U' enciphered in
// the Unicode form, 'D' a document after its 8-byte size, anything else raw); for the others the
// rest of the input is the client's bytes as they come.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "project/ProtocoleServeur.h"
#include "project/Utilisateur.h"

namespace {

// A users document of two entries, as the server stores it: Admin and marie.
constexpr const char* kStocke =
    "<TzrUtilisateurList Version=\"9\" IsActiveDirectory=\"False\" Domaine=\"\" IsWinNT=\"False\">"
    "<TzrUtilisateur Nom=\"Admin\"><MotDePasseUnicode>x</MotDePasseUnicode><IsGroupe>False</IsGroupe>"
    "</TzrUtilisateur><TzrUtilisateur Nom=\"marie\"><UtilisateurParent>Admin</UtilisateurParent>"
    "<IsGroupe>False</IsGroupe><AttributList><Attribut Nom=\"Service\" Valeur=\"Ventes\"/></AttributList>"
    "<TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"/></TzrFiltreList></TzrUtilisateur></TzrUtilisateurList>";

std::string Taille8(std::uint64_t n) {
  std::string octets(8, '\0');
  for (int i = 7; i >= 0; --i, n >>= 8) octets[static_cast<std::size_t>(i)] = static_cast<char>(n & 0xff);
  return octets;
}

std::string Flux(std::string_view aEntree) {
  std::string flux;
  while (!aEntree.empty()) {
    const std::size_t fin = aEntree.find('\n');
    std::string ligne(aEntree.substr(0, fin));
    aEntree = fin == std::string_view::npos ? std::string_view() : aEntree.substr(fin + 1);
    if (ligne.empty()) continue;
    const char forme = ligne[0];
    ligne.erase(0, 1);
    try {
      switch (forme) {
        case 'U': flux += vantelo::ClassCrypter(ligne, true) + "\r\n"; break;
        case 'D': flux += Taille8(ligne.size()) + ligne; break;
        default: flux += ligne + "\r\n";
      }
    } catch (const vantelo::Exception&) {
      flux += ligne + "\r\n";
    }
  }
  return flux;
}

std::string Dossier() {
  static const std::string dossier = [] {
    vantelo::CreerModuleLangue();
    vantelo::InstallerServicesModele();
    const auto d = std::filesystem::temp_directory_path() / ("vantelo-fuzz-sr-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "journal");
    std::filesystem::create_directories(d / "Ventes");
    setenv("VANTELO_JOURNAL_DIR", (d / "journal/").c_str(), 1);
    return d.string();
  }();
  return dossier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string dossier = Dossier();
  if (size == 0) return 0;
  const std::string octets(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int choix = data[0] % 4;
  vantelo::TransportMemoire transport(choix == 0 || choix == 3 ? Flux(octets) : octets);
  vantelo::LecteurCanal lecteur(transport, 4096, 1 << 16);
  const std::string kernfold = dossier + "/Ventes/";
  try {
    switch (choix) {
      case 0: {
        // No wait between failures: the throttling's count is what is exercised.
        vantelo::TzrSessionServeur session("fuzz", 0);
        const auto verifier = [](const std::string& p, const std::string& u, const std::string& m, std::string& nom) {
          nom = u;
          return p == "Ventes" && u == "marie" && m == "mdp" ? vantelo::TResultatLogin::Accepte
                                                             : vantelo::TResultatLogin::Refuse;
        };
        for (int i = 0; i < 16; ++i) session.TraiterPreuveLogin(lecteur, transport, verifier);
        break;
      }
      case 1: {
        std::ofstream(kernfold + "Utilisateur.inf", std::ios::binary | std::ios::trunc) << kStocke;
        const std::string marie = "marie";
        vantelo::RecevoirUtilisateurList(lecteur, transport, vantelo::eNormal, true, kernfold + "Utilisateur.inf",
                                         &marie);
        break;
      }
      case 2:
        (void)vantelo::IsEcritureUtilisateurListPermise(kStocke, octets, "marie");
        break;
      default: {
        std::ofstream(kernfold + "Utilisateur.inf", std::ios::binary | std::ios::trunc) << kStocke;
        vantelo::TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", kernfold);
        projet.SetServer(&transport, vantelo::eNormal, true);
        (void)vantelo::ServirChargerConnexionList(projet, lecteur, transport, true,
                                                  [](const std::string& u) { return u == "marie"; });
        projet.Vider();
        break;
      }
    }
  } catch (const vantelo::Exception&) {
  }
  return 0;
}
