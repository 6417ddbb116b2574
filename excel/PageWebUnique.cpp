/*
 * Packs a web page and the regular files beside it into one MIME message, written as a single
 * file. EcrirePageWebUnique turns each file into a part through Partie, which reads it whole with
 * Lire and types it by its extension with TypeDe, then gathers the parts in a multipart/related
 * container with the page first. The message is serialised in memory, so the target is only
 * touched once packing has succeeded. GMime objects are reference counted, and GPtr drops each
 * local reference.
 */
#include "excel/PageWebUnique.h"

#include <gmime/gmime.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "core/EcritureAtomique.h"
#include "core/Exception.h"

namespace vantelo {

namespace {

// Gives a GObject pointer unique_ptr ownership: destruction drops one reference, and the object
// lives on while a container such as the multipart holds its own.
struct GObjectUnref {
  void operator()(gpointer aObjet) const {
    if (aObjet) g_object_unref(aObjet);
  }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

std::string Lire(const std::filesystem::path& aFichier) {
  std::ifstream entree(aFichier, std::ios::binary);
  if (!entree) throw ExceptionDetail("Cannot read " + aFichier.string());
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

std::pair<const char*, const char*> TypeDe(const std::filesystem::path& aFichier) {
  std::string extension = aFichier.extension().string();
  // std::tolower needs an unsigned char value; a negative char from a non-ASCII name would be
  // undefined behaviour.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".html" || extension == ".htm") return {"text", "html"};
  if (extension == ".css") return {"text", "css"};
  if (extension == ".png") return {"image", "png"};
  if (extension == ".gif") return {"image", "gif"};
  if (extension == ".jpg" || extension == ".jpeg") return {"image", "jpeg"};
  if (extension == ".svg") return {"image", "svg+xml"};
  return {"application", "octet-stream"};
}

// The caller owns the returned part and must release it. aEmplacement becomes the Content-Location
// that the page's relative links are matched with.
GMimePart* Partie(const std::filesystem::path& aFichier, const std::string& aEmplacement) {
  auto [type, sousType] = TypeDe(aFichier);
  GMimePart* partie = g_mime_part_new_with_type(type, sousType);
  bool isTexte = std::string(type) == "text";
  if (isTexte) g_mime_object_set_content_type_parameter(GMIME_OBJECT(partie), "charset", "utf-8");
  std::string contenu = Lire(aFichier);
  GPtr<GMimeStream> flux(g_mime_stream_mem_new_with_buffer(contenu.data(), contenu.size()));
  GPtr<GMimeDataWrapper> donnees(g_mime_data_wrapper_new_with_stream(flux.get(), GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(partie, donnees.get());
  // Both encodings give plain ASCII lines; quoted-printable keeps text mostly readable, base64
  // suits binary pictures.
  g_mime_part_set_content_encoding(partie, isTexte ? GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE
                                                   : GMIME_CONTENT_ENCODING_BASE64);
  g_mime_object_set_header(GMIME_OBJECT(partie), "Content-Location", aEmplacement.c_str(), nullptr);
  return partie;
}

}  // namespace

void EcrirePageWebUnique(const std::string& aPage, const std::string& aFichier) {
  static std::once_flag initialisation;
  std::call_once(initialisation, [] { g_mime_init(); });
  const std::filesystem::path page(aPage);
  GPtr<GMimeMultipart> ensemble(g_mime_multipart_new_with_subtype("related"));
  g_mime_object_set_content_type_parameter(GMIME_OBJECT(ensemble.get()), "type", "text/html");
  // The page first (the root of the related parts), then what it refers to by relative name.
  GPtr<GMimePart> racine(Partie(page, page.filename().string()));
  g_mime_multipart_add(ensemble.get(), GMIME_OBJECT(racine.get()));
  for (const auto& entree : std::filesystem::directory_iterator(page.parent_path())) {
    // The page is already in as the root part, so it is skipped here; subfolders are not descended
    // into.
    if (!entree.is_regular_file() || entree.path() == page) continue;
    GPtr<GMimePart> partie(Partie(entree.path(), entree.path().filename().string()));
    g_mime_multipart_add(ensemble.get(), GMIME_OBJECT(partie.get()));
  }
  GPtr<GMimeMessage> message(g_mime_message_new(TRUE));
  g_mime_message_set_subject(message.get(), page.stem().c_str(), "utf-8");
  g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(ensemble.get()));
  GPtr<GMimeStream> sortie(g_mime_stream_mem_new());
  if (g_mime_object_write_to_stream(GMIME_OBJECT(message.get()), nullptr, sortie.get()) < 0) {
    throw ExceptionDetail("Cannot write " + aFichier, "the web page could not be packed");
  }
  // The byte array belongs to the stream, so sortie must live until the file has been written.
  GByteArray* octets = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(sortie.get()));
  EcrireFichierAtomique(aFichier, std::string_view(reinterpret_cast<const char*>(octets->data), octets->len));
}

}  // namespace vantelo
