#pragma once
// The single-file web page: a web page and the files it refers to (pictures, style sheets) packed
// into one MIME HTML file (a "multipart/related" message whose parts carry their locations).

#include <string>

namespace vantelo {

// Packs aPage (an .html file) and every other file of its folder into aFichier, written
// atomically. Throws ExceptionDetail when a file cannot be read or the result cannot be written.
void EcrirePageWebUnique(const std::string& aPage, const std::string& aFichier);

}  // namespace vantelo
