#pragma once
// The one way documents reach the disk: a whole new file replaces the old one in one step, so a
// reader (another process included) sees either the old document or the new one, and a crash or
// a full disk never leaves half a document behind.

#include <filesystem>
#include <string_view>

#include <pugixml.hpp>
#include <sys/types.h>

namespace vantelo {

// Writes aContenu into a unique temporary file of aFichier's folder, flushes it to the disk,
// renames it over aFichier and flushes the folder. An existing file keeps its permissions; a new
// one gets aModeNouveau exactly. Throws ExceptionDetail (strrs_EcritureFichierImpossible, with the
// system's reason as detail) and leaves aFichier as it was when any step fails.
void RemplacerFichierAtomique(const std::filesystem::path& aFichier, std::string_view aContenu, mode_t aModeNouveau);
// The same, a new file getting the permissions a plain creation would give it (0666 less the
// process's umask).
void RemplacerFichierAtomique(const std::filesystem::path& aFichier, std::string_view aContenu);

// RemplacerFichierAtomique(aFichier, aContenu) after creating aFichier's folder when missing.
void EcrireFichierAtomique(const std::filesystem::path& aFichier, std::string_view aContenu);

// The document as the product writes its XML documents (UTF-8, two-blank indentation), replaced
// atomically as above; throws the same way.
void EcrireDocumentXML(const pugi::xml_document& aDocument, const std::filesystem::path& aFichier);
// The same, a new file getting aModeNouveau exactly (0600 for a document that holds secrets).
void EcrireDocumentXML(const pugi::xml_document& aDocument, const std::filesystem::path& aFichier, mode_t aModeNouveau);

}  // namespace vantelo
