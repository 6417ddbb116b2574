/*
 * Converts palettes, merged-cell rectangles and report titles to and from their stored text or
 * XML, and reduces HTML titles to plain text. Integers read from storage go through EntierStrict,
 * which turns a bad value into an ExceptionDetail naming the key. The lists build a new element,
 * load it, and only then add it, so a failed load never leaves a half-read element in a list. The
 * plain-text forms of a title chain the small helpers at the top: tags go first, then entities,
 * then line breaks, then the blanks at both ends.
 */
#include "report/definition/Palette.h"

#include <fmt/format.h>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/objects/CommentText.h"

namespace vantelo {

namespace {

// pugixml returns an empty string for a missing attribute, so absent and malformed values take the
// same error path here.
int EntierStrict(std::string_view aTexte, std::string_view aNom) {
  if (const std::optional<int> valeur = TryStrToInt(aTexte)) return *valeur;
  throw ExceptionDetail(Msg(strrs_CleCommentaireIncorrecte, aNom, Msg(strrs_EntierIncorrect, aTexte)));
}

// The search restarts from the beginning after each cut, so a piece formed by joining the two
// sides goes too: removing "ab" from "aabb" leaves nothing. aMorceau must not be empty, since an
// empty piece is found forever.
std::string Sans(std::string aTexte, std::string_view aMorceau) {
  for (std::size_t position = aTexte.find(aMorceau); position != std::string::npos; position = aTexte.find(aMorceau)) {
    aTexte.erase(position, aMorceau.size());
  }
  return aTexte;
}

std::string SansRetours(std::string aTexte) { return Sans(Sans(std::move(aTexte), "\r"), "\n"); }

std::string Rogner(const std::string& aTexte) {
  // The cast keeps UTF-8 bytes above 0x7F from comparing as negative where char is signed; without
  // it accented letters at the ends would be trimmed as blanks.
  const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t debut = 0;
  std::size_t fin = aTexte.size();
  while (debut < fin && blanc(aTexte[debut])) ++debut;
  while (fin > debut && blanc(aTexte[fin - 1])) --fin;
  return aTexte.substr(debut, fin - debut);
}

// Replaces every occurrence of aEntite, ignoring ASCII case, by aPar.
std::string RemplacerEntite(const std::string& aTexte, std::string_view aEntite, std::string_view aPar) {
  std::string resultat;
  // Positions found in the lowered copy index the original text, which keeps its case in the
  // result. aEntite itself must be given in lower case, as only the text is lowered.
  const std::string minuscule = LowerAscii(aTexte);
  std::size_t debut = 0;
  for (std::size_t position = minuscule.find(aEntite); position != std::string::npos;
       position = minuscule.find(aEntite, debut)) {
    resultat.append(aTexte, debut, position - debut);
    resultat += aPar;
    // Replaced text is not searched again. In "A&NBSP;B" the entity is found at 1, "A" and the
    // replacement are written, and the search resumes at 7.
    debut = position + aEntite.size();
  }
  resultat.append(aTexte, debut);
  return resultat;
}

}  // namespace

// Each pass cuts from the first "<" to the next ">", so "a<b>c</b>d" becomes "acd". The cut is
// purely textual: "1 < 2 > 0" loses the part between the signs as well.
std::string RetirerBalises(std::string aTexte) {
  for (std::size_t ouvrante = aTexte.find('<'); ouvrante != std::string::npos; ouvrante = aTexte.find('<')) {
    const std::size_t fermante = aTexte.find('>', ouvrante);
    if (fermante == std::string::npos) break;
    // The first occurrence of that exact piece goes.
    const std::string balise = aTexte.substr(ouvrante, fermante - ouvrante + 1);
    aTexte.erase(aTexte.find(balise), balise.size());
  }
  return aTexte;
}

// ---------------------------------------------------------------------------------------------

TzrCouleur::TzrCouleur(TzrComponent* aOwner, TzrList* aList) : TzrComponent(aOwner, aList) {}

void TzrCouleur::ChargerViaCommentaire(std::string_view aTexte) { Couleur = EntierStrict(aTexte, "Couleur"); }

// The lowest byte of the resolved colour is red and the third is blue, the reverse of the HTML
// order: a resolved value of 255 gives "#FF0000".
std::string TzrCouleur::HTML() const {
  const TColor rgb = CouleurRGB(Couleur);
  return fmt::format("#{:02X}{:02X}{:02X}", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::string TzrCouleurList::Commentaire() const {
  StringList liste;
  for (std::size_t i = 0; i < Count(); ++i) liste.Add(GetItem(i)->Commentaire());
  return liste.CommaText();
}

void TzrCouleurList::ChargerViaCommentaire(TzrComponent* aOwner, std::string_view aTexte) {
  Vider(true);
  StringList liste;
  liste.SetCommaText(aTexte);
  for (const std::string& entree : liste.Lignes()) {
    // The unique_ptr keeps ownership while the entry is parsed, because the list is only joined by
    // Add; an exception then frees the colour instead of leaking it.
    auto couleur = std::make_unique<TzrCouleur>(aOwner, this);
    couleur->ChargerViaCommentaire(entree);
    Add(couleur.release());
  }
}

// ---------------------------------------------------------------------------------------------

bool TzrFusion::HasIntersection(int aGauche, int aHaut, int aDroite, int aBas) const {
  // The rectangles are apart when one ends before the other starts, on rows or on columns. Bounds
  // are inclusive: a merge on rows 2 to 4 meets a rectangle starting at row 4 but not one starting
  // at row 5, given common columns.
  return !(PremiereLigne > aBas || aHaut > DerniereLigne || PremiereColonne > aDroite || aGauche > DerniereColonne);
}

bool TzrFusion::IsIncompatible(int aPremiereLigne, int aDerniereLigne) const {
  // For a merge on rows 3 to 6, the ranges 1 to 4 and 5 to 8 are incompatible. The range 3 to 8 is
  // not, since it contains the merge, and neither is a disjoint range. Columns play no part.
  return (aPremiereLigne < PremiereLigne && PremiereLigne <= aDerniereLigne && aDerniereLigne < DerniereLigne) ||
         (PremiereLigne < aPremiereLigne && aPremiereLigne <= DerniereLigne && DerniereLigne < aDerniereLigne);
}

// The attribute names must stay the same as those read by Charger. MyTag is not written, so it
// does not survive a save.
void TzrFusion::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child("TzrFusion");
  element.append_attribute("PremiereLigne").set_value(PremiereLigne);
  element.append_attribute("DerniereLigne").set_value(DerniereLigne);
  element.append_attribute("PremiereColonne").set_value(PremiereColonne);
  element.append_attribute("DerniereColonne").set_value(DerniereColonne);
}

void TzrFusion::Charger(pugi::xml_node aXMLNode) {
  const auto lire = [&](const char* aNom) { return EntierStrict(aXMLNode.attribute(aNom).value(), aNom); };
  PremiereLigne = lire("PremiereLigne");
  DerniereLigne = lire("DerniereLigne");
  PremiereColonne = lire("PremiereColonne");
  DerniereColonne = lire("DerniereColonne");
}

TzrFusion* TzrFusionList::Add(std::unique_ptr<TzrFusion> aFusion) {
  FItems.push_back(std::move(aFusion));
  return FItems.back().get();
}

// The merges are nested in a new "TzrFusionList" element, whereas Charger looks for them directly
// under its argument: the caller passes that element to Charger, not its parent.
void TzrFusionList::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child("TzrFusionList");
  for (const auto& fusion : FItems) fusion->Sauver(element);
}

void TzrFusionList::Charger(pugi::xml_node aXMLNode) {
  for (pugi::xml_node enfant : aXMLNode.children("TzrFusion")) {
    auto fusion = std::make_unique<TzrFusion>();
    fusion->Charger(enfant);
    Add(std::move(fusion));
  }
}

// ---------------------------------------------------------------------------------------------

TzrTitre::TzrTitre(TzrComponent* aOwner, TzrList* aList) : TzrComponent(aOwner, aList) {}

TzrComponent* TzrTitre::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  // The copy records the source's list but is not added to it here.
  auto* copie = new TzrTitre(aNouvelOwner, List());
  copie->SetNom(aNom);
  copie->Titre = Titre;
  copie->IdLangue = IdLangue;
  return copie;
}

std::string TzrTitre::Commentaire() const {
  CommentText liste;
  liste.Ecrire("Id", IdLangue);
  liste.Ecrire("Titre", Titre);
  return liste.CommaText();
}

void TzrTitre::ChargerViaCommentaire(std::string_view aTexte) {
  const CommentText liste(aTexte);
  IdLangue = liste.Texte("Id");
  Titre = liste.Texte("Titre");
}

std::string TzrTitre::TitreBody() const {
  // The tag is sought without its ">" so that a body with attributes matches; the search is
  // case-sensitive. A body tag that is never closed gives an empty text, not the whole title.
  const std::size_t body = Titre.find("<body");
  if (body == std::string::npos) return Titre;
  const std::size_t debut = Titre.find('>', body);
  if (debut == std::string::npos) return {};
  const std::size_t fin = Titre.find("</body>", debut + 1);
  if (fin == std::string::npos) return {};
  return Titre.substr(debut + 1, fin - debut - 1);
}

std::string TzrTitre::TitreBrut() const {
  static constexpr std::string_view kEntites[][2] = {{"&nbsp;", " "},
                                                     {"&quot;", "\""},
                                                     {"&amp;", "&"},
                                                     {"&euro;", "\xe2\x82\xac"},
                                                     {"&lt;", "<"},
                                                     {"&gt;", ">"},
                                                     {"&oelig;", "\xc5\x93"},
                                                     {"&pound;", "\xc2\xa3"},
                                                     {"&copy;", "\xc2\xa9"},
                                                     {"&iquest;", "\xc2\xbf"},
                                                     {"&agrave;", "\xc3\xa0"},
                                                     {"&aelig;", "\xc3\xa6"},
                                                     {"&ccedil;", "\xc3\xa7"},
                                                     {"&egrave;", "\xc3\xa8"},
                                                     {"&eacute;", "\xc3\xa9"},
                                                     {"&ecirc;", "\xc3\xaa"},
                                                     {"&euml;", "\xc3\xab"},
                                                     {"&iuml;", "\xc3\xaf"},
                                                     {"&ntilde;", "\xc3\xb1"},
                                                     {"&ocirc;", "\xc3\xb4"},
                                                     {"&ouml;", "\xc3\xb6"},
                                                     {"&ugrave;", "\xc3\xb9"},
                                                     {"&ucirc;", "\xc3\xbb"},
                                                     {"&uuml;", "\xc3\xbc"}};
  // Tags are removed before entities are decoded; otherwise "&lt;b&gt;", which stands for visible
  // text, would become a tag and be cut out.
  std::string texte = RetirerBalises(Titre);
  for (const auto& entite : kEntites) texte = RemplacerEntite(texte, entite[0], entite[1]);
  // Line breaks are deleted without a space in their place, so words separated only by a break are
  // joined.
  return Rogner(SansRetours(std::move(texte)));
}

bool TzrTitre::IsVide() const {
  // The image test must come first, because removing the tags would also remove the image and make
  // the title look empty.
  if (Titre.find("<img") != std::string::npos) return false;
  return Rogner(SansRetours(RemplacerEntite(RetirerBalises(Titre), "&nbsp;", ""))).empty();
}

TzrTitre* TzrTitreList::AddTitre(TzrComponent* aOwner, const std::string& aId, const std::string& aTitre) {
  auto* titre = new TzrTitre(aOwner, this);
  titre->IdLangue = aId;
  titre->Titre = aTitre;
  Add(titre);
  return titre;
}

TzrTitre* TzrTitreList::GetByIdLangue(std::string_view aId) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    if (TzrTitre* titre = GetItem(i); titre && titre->IdLangue == aId) return titre;
  }
  return nullptr;
}

}  // namespace vantelo
