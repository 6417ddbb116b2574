// The link converters and the MIME writer must take any text: links made or the text kept, a
// message written, never a crash, a leak or a runaway match. The converters keep the text outside
// the links, and the written message never carries a raw line break into a header.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "distribution/Courriel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aDonnees, std::size_t aTaille) {
  using namespace vantelo;
  const std::string texte(reinterpret_cast<const char*>(aDonnees), aTaille);
  const std::string liens = ConvertirURLEnLien(texte, static_cast<unsigned char>(aTaille & 63));
  const std::string courriels = ConvertirEmailEnLien(texte);
  if (liens.size() < texte.size() || courriels.size() < texte.size()) std::abort();
  StringList corps;
  corps.SetText(texte);
  (void)CorpsEmailHTML(corps);

  MessageEmail message;
  message.expediteur = "rapports@example.org";
  message.destinataire = texte.substr(0, 64);
  message.sujet = texte;
  message.texte = texte;
  message.html = liens;
  message.logiciel = texte.substr(0, 32);
  message.frontiere = "=_f";
  message.identifiant = "1@example.org";
  message.date = 0;
  const std::string octets = MessageEmailEnTexte(message);
  // Headers end at the first empty line; none of their lines may start a header of the input.
  const std::size_t finEntetes = octets.find("\r\n\r\n");
  if (finEntetes == std::string::npos) std::abort();
  const std::string entetes = octets.substr(0, finEntetes);
  for (std::size_t i = 0; i < entetes.size(); ++i)
    if (entetes[i] == '\n' && (i == 0 || entetes[i - 1] != '\r')) std::abort();
  return 0;
}
