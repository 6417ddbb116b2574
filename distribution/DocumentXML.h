#pragma once
// What the distribution documents share: reading their values, and saving them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "core/Component.h"

namespace vantelo {

// "True"/"False" in any letter case, or a whole number (non-zero is true); nothing else.
std::optional<bool> LireBooleenDocument(std::string_view aTexte);
// A whole number written in decimal, blanks around allowed; nothing else.
std::optional<int> LireEntierDocument(std::string_view aTexte);
// "-1" or "0".
inline const char* EcrireBooleenDocument(bool aValeur) { return aValeur ? "-1" : "0"; }

// Parses the file; throws ExceptionDetail naming it, the parser's reason as detail.
void ChargerDocument(pugi::xml_document& aDocument, const std::string& aFichier);

// As SauverXML; a document that holds a password is created readable by its owner only.
bool SauverDocument(const pugi::xml_document& aDocument, const std::string& aFichier, bool aIsSecret);

// The children of aRacine whose name aIsConnu rejects, copied into aInconnus (made on the first
// one; reset first) and each reported through aGererErreur (else the journal).
void GarderElementsInconnus(pugi::xml_node aRacine, bool (*aIsConnu)(std::string_view),
                            std::unique_ptr<pugi::xml_document>& aInconnus, TzrComponent* aObjet,
                            const std::string& aFichier, const TGererErreurChargement& aGererErreur);

}  // namespace vantelo
