#pragma once
// Where a stored document comes from, and the names of the connection document.
//
// The connection document itself is read and written by TzrConnexion::Charger and
// TzrConnexion::Sauver (implemented in ConnexionDocument.cpp): one XML element per property,
// the parameters twice (a legacy element that older versions read and the current one), never
// the clear password, and every migration of documents written by older versions.

#include <string>
#include <string_view>

#include "core/EnvoiType.h"

namespace vantelo {

// Where a stored document comes from: a file, or a stream received from the project server with
// the coding the server applied. The loader takes the stream over.
struct TChargementInfo {
  bool IsStream = false;
  // The document text as the server sent it.
  std::string Stream;
  std::string Fichier;
  // The name of the object stored in the document.
  std::string Nom;
  TEnvoiType EnvoiType = eNormal;
};

// The root element of the connection document.
inline constexpr std::string_view kRacineConnexion = "TzrConnexion";

}  // namespace vantelo
