// The client's reading of the project server's replies (lines, reply words, transfer-mode names,
// sizes and coded documents) must refuse any byte stream cleanly: an ExceptionDetail, never a
// crash, a hang or an allocation beyond the bounds. The first byte picks the exchange.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/Exception.h"
#include "core/Messages.h"
#include "project/ClientTCP.h"
#include "project/ProtocoleServeur.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool langue = [] {
    vantelo::CreerModuleLangue();
    return true;
  }();
  (void)langue;
  if (size == 0) return 0;
  vantelo::ParametresServeur parametres;
  parametres.IsModeCompatible = true;
  parametres.LongueurMaxLigne = 4096;
  parametres.TailleMaxDocument = 1 << 16;
  const std::string reponses(reinterpret_cast<const char*>(data) + 1, size - 1);
  vantelo::TzrClientTCP client(std::make_unique<vantelo::TransportMemoire>(reponses), parametres);
  try {
    switch (data[0] % 5) {
      case 0: (void)vantelo::DemanderIsProjetUnicode(client, "Ventes", "Serveur"); break;
      case 1: vantelo::DemanderInfoUser(client, "Ventes", "marie", "Serveur"); break;
      case 2:
        (void)vantelo::DemanderFichierUtilisateurList(client, "Ventes", "", vantelo::TDemandeUtilisateurList::Lecture,
                                                      true, "Serveur");
        break;
      case 3:
        (void)vantelo::DemanderFichierUtilisateurList(client, "Ventes", "marie",
                                                      vantelo::TDemandeUtilisateurList::Lecture, false, "Serveur");
        break;
      default: (void)vantelo::DemanderFichierIntakeIni(client, "Ventes", "Serveur"); break;
    }
  } catch (const vantelo::Exception&) {}
  return 0;
}
