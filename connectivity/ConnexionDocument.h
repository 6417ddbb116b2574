#pragma once
// Where a stored document comes from, and the names of the connection document.
//
// The connection document itself is read and written by TzrConnexion::Charger and
// TzrConnexion::Sauver (implemented in ConnexionDocument.cpp): one XML element per property,
// the parameters twice (a legacy element that older versions read and the current one), never
// the clear password, and every migration of documents written by older versions.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/EnvoiType.h"
#include "core/Exception.h"

namespace pugi {
class xml_document;
}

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
  // The server said the stored document is empty: there is nothing to read.
  bool IsStreamVide = false;
  // Why a record naming a stream holds none (the server refused or did not answer before sending
  // it): the loader reads nothing and reports this instead.
  std::string Erreur;
  // The file's document when the caller has parsed it already (to learn its class): read instead
  // of the file, and consumed.
  std::shared_ptr<pugi::xml_document> Document;
};

// Reads the XML document a loading record points at: a received stream decoded by its transfer
// mode (UTF-8 when aIsUtf8, else ANSI), or the file. False when the file does not exist. When the
// stream cannot be decoded or the document cannot be parsed, throws what aEchec builds from the
// reason. The stream is consumed.
bool LireDocumentXML(TChargementInfo& aInfo, bool aIsUtf8, pugi::xml_document& aDocument,
                     const std::function<ExceptionDetail(const std::string&)>& aEchec);

// The root element of the connection document.
inline constexpr std::string_view kRacineConnexion = "TzrConnexion";

}  // namespace vantelo
