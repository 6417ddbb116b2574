#pragma once
// The markup of HTML tree-node texts, read as the small subset the engine writes: pictures of the
// view's image list (<IMG src="idx:N">), links (<a href="...">), bold, italic, underline, line
// breaks, font colours and the usual entities. Any other tag is dropped; nothing is ever loaded
// from a file or an address.

#include <QColor>
#include <QString>
#include <vector>

namespace vantelo::fenetres {

struct SegmentHtml {
  enum class Genre { Texte, Image, Ligne };
  Genre genre = Genre::Texte;
  QString texte;
  int image = -1;  // index into the image list
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  QColor couleur;  // invalid: the view's text colour
  QString lien;    // the address of the link the segment belongs to, or empty
};

std::vector<SegmentHtml> LireTexteHtml(const QString& aTexte);

}  // namespace vantelo::fenetres
