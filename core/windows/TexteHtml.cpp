/*
 * Splits a node's markup into a flat list of segments in a single left-to-right pass. Text gathers
 * in a current segment, which is pushed whenever a tag is met and at the end; the tag then changes
 * the style that the following text takes. Malformed markup never fails: what cannot be read as a
 * tag or entity stays as text.
 */
#include "core/windows/TexteHtml.h"

#include <QRegularExpression>

namespace vantelo::fenetres {

namespace {

// Returns an empty string for an unknown name, which makes the caller keep the "&" as typed. For
// "#xE9", the digits "E9" are read in base 16 as 233, giving "é".
QString Entite(const QString& aNom) {
  if (aNom == "lt") return "<";
  if (aNom == "gt") return ">";
  if (aNom == "amp") return "&";
  if (aNom == "quot") return "\"";
  if (aNom == "nbsp") return QString(QChar(0xA0));
  if (aNom.startsWith('#')) {
    bool ok = false;
    const uint code = aNom.startsWith("#x", Qt::CaseInsensitive) ? aNom.mid(2).toUInt(&ok, 16) : aNom.mid(1).toUInt(&ok);
    // Zero, surrogate halves and values above the Unicode limit are not characters, so they count
    // as unknown.
    if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
      const char32_t c = code;
      return QString::fromUcs4(&c, 1);
    }
  }
  return {};
}

// The value of attribute aNom in a tag's text, quoted or not.
QString Attribut(const QString& aBalise, const char* aNom) {
  const QRegularExpression motif(QString("\\b") + aNom + "\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))",
                                 QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = motif.match(aBalise);
  if (!m.hasMatch()) return {};
  // Only one of the three groups takes part in a match; the others start at -1. For src='idx:4'
  // the value is in group 2.
  for (int i = 1; i <= 3; ++i)
    if (m.capturedStart(i) >= 0) return m.captured(i);
  return {};
}

}  // namespace

std::vector<SegmentHtml> LireTexteHtml(const QString& aTexte) {
  std::vector<SegmentHtml> segments;
  SegmentHtml courant;
  std::vector<QColor> couleurs;
  int gras = 0, italique = 0, souligne = 0;
  auto pousserTexte = [&] {
    if (!courant.texte.isEmpty()) segments.push_back(courant);
    courant.texte.clear();
  };
  auto etat = [&] {
    courant.gras = gras > 0;
    courant.italique = italique > 0;
    courant.souligne = souligne > 0;
    courant.couleur = couleurs.empty() ? QColor() : couleurs.back();
  };
  qsizetype i = 0;
  const qsizetype n = aTexte.size();
  while (i < n) {
    const QChar c = aTexte[i];
    if (c == '<') {
      const qsizetype fin = aTexte.indexOf('>', i);
      if (fin < 0) {  // a lone "<" is text
        courant.texte += c;
        ++i;
        continue;
      }
      const QString balise = aTexte.mid(i + 1, fin - i - 1).trimmed();
      i = fin + 1;
      const bool fermante = balise.startsWith('/');
      const QString nom = (fermante ? balise.mid(1) : balise).section(QRegularExpression("\\s"), 0, 0).toLower();
      // Must come before the tag is applied, so that the text already read keeps its old style:
      // "a<b>b</b>" gives a plain "a" and a bold "b".
      pousserTexte();
      if (nom == "b") gras += fermante ? -1 : 1;
      else if (nom == "i") italique += fermante ? -1 : 1;
      else if (nom == "u") souligne += fermante ? -1 : 1;
      else if (nom == "font") {
        if (fermante) {
          if (!couleurs.empty()) couleurs.pop_back();
        } else {
          const QColor couleur = QColor::fromString(Attribut(balise, "color"));
          // An unreadable colour still pushes an entry, repeating the enclosing colour, so that
          // its closing tag pops its own entry and not the outer one.
          couleurs.push_back(couleur.isValid() ? couleur : (couleurs.empty() ? QColor() : couleurs.back()));
        }
      } else if (nom == "a") {
        courant.lien = fermante ? QString() : Attribut(balise, "href");
      } else if (nom == "br" && !fermante) {
        SegmentHtml ligne;
        ligne.genre = SegmentHtml::Genre::Ligne;
        segments.push_back(ligne);
      } else if (nom == "img" && !fermante) {
        const QString source = Attribut(balise, "src");
        if (source.startsWith("idx:", Qt::CaseInsensitive)) {
          bool ok = false;
          const int index = source.mid(4).toInt(&ok);
          if (ok) {
            // The copy carries the current style and link, so a picture inside a link is
            // clickable; its text is empty after the push above.
            SegmentHtml image = courant;
            image.genre = SegmentHtml::Genre::Image;
            image.image = index;
            segments.push_back(image);
          }
        }
      }
      // A stray closing tag must not cancel a later opening one: in "</b>x<b>y" the count goes
      // back from -1 to 0, then to 1, and "y" is bold.
      gras = std::max(gras, 0);
      italique = std::max(italique, 0);
      souligne = std::max(souligne, 0);
      etat();
      continue;
    }
    if (c == '&') {
      const qsizetype fin = aTexte.indexOf(';', i);
      // The limit of 10 fits the longest code point, as in "&#x10FFFF;", where the semicolon is 9
      // places on, and keeps a distant semicolon from being paired with a plain "&".
      if (fin > i && fin - i <= 10) {
        const QString remplace = Entite(aTexte.mid(i + 1, fin - i - 1));
        if (!remplace.isEmpty()) {
          courant.texte += remplace;
          i = fin + 1;
          continue;
        }
      }
    }
    courant.texte += c;
    ++i;
  }
  pousserTexte();
  return segments;
}

}  // namespace vantelo::fenetres
