// The parser of the formula language. It works on the whole text rather than on tokens: it
// normalises the text, classifies it by the operator characters found at parenthesis depth 0
// (outside texts and field brackets), splits it there, builds the node of that kind and parses
// every piece again. The classification order is the operator precedence, lowest first.

#include <algorithm>
#include <cmath>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/formula/Formule.h"
#include "model/formula/FormuleInterne.h"
#include "model/objects/Modele.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/Table.h"
#include "model/objects/ChampBI.h"
#include "connectivity/Connexion.h"

namespace vantelo {

using formule::Attendu;
using formule::Famille;
using formule::FonctionInfo;
using formule::Retour;

namespace {

// ---------------------------------------------------------------------------------------------
// Scanning. These find every match in one pass with exactly the state rules of the scanning
// helpers (PosCaractereHorsChaine, PosCaracteresHorsChaine), so that long formulas are split in
// linear time. Positions count bytes from 1.

// Outside double quotes, apostrophe pairs and brackets, at depth aProfondeur.
std::vector<int> PositionsHorsChaine(std::string_view aTexte, std::string_view aCaracteres, int aProfondeur) {
  // Same-length walk with four pieces of state. Inside brackets everything up to the next "]" is
  // skipped, quotes and parentheses included, and a second "[" does not nest. In "A(b;c);d",
  // searching ";" at depth 0 gives only position 7, because the one at 4 lies at depth 1.
  std::vector<int> positions;
  bool guillemets = false, apostrophes = false, crochets = false;
  int profondeur = 0;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    const char c = aTexte[i];
    bool trouve = false;
    if (!guillemets && !apostrophes && c == '[') {
      crochets = true;
    } else if (crochets && c == ']') {
      crochets = false;
    } else if (!crochets) {
      if (c == '"' && !apostrophes) guillemets = !guillemets;
      else if (c == '\'' && !guillemets) apostrophes = !apostrophes;
      if (!guillemets && !apostrophes) {
        // The test comes before the depth changes, so "(" counts at the depth outside it and ")"
        // at the depth inside it. Swapping the two steps would shift parenthesis matches by one
        // level.
        trouve = aCaracteres.find(c) != std::string_view::npos && profondeur == aProfondeur;
        if (c == '(') ++profondeur;
        else if (c == ')') --profondeur;
      }
    }
    if (trouve) positions.push_back(static_cast<int>(i + 1));
  }
  return positions;
}

// Outside double quotes and brackets (apostrophes have no effect), at depth aProfondeur.
std::vector<int> PositionsHorsChaineSansApostrophe(std::string_view aTexte, std::string_view aCaracteres,
                                                   int aProfondeur) {
  // Variant for the arithmetic operators. An apostrophe does not hide what follows it, so a sign
  // after a lone apostrophe is still found here while PositionsHorsChaine would skip it.
  std::vector<int> positions;
  bool guillemets = false, crochets = false;
  int profondeur = 0;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    const char c = aTexte[i];
    if (crochets) {
      if (c != ']') continue;
      crochets = false;
    } else if (!guillemets && c == '[') {
      crochets = true;
      continue;
    }
    if (c == '"') guillemets = !guillemets;
    if (guillemets) continue;
    // As in PositionsHorsChaine, the match is tested before the depth is updated.
    if (aCaracteres.find(c) != std::string_view::npos && profondeur == aProfondeur)
      positions.push_back(static_cast<int>(i + 1));
    if (c == '(') ++profondeur;
    else if (c == ')') --profondeur;
  }
  return positions;
}

// Bytes aDebut..aFin (1-based, inclusive; empty when aFin < aDebut).
std::string_view Portion(std::string_view aTexte, int aDebut, int aFin) {
  // This must come first: with aFin below aDebut the length would wrap to a huge unsigned value,
  // or be 0 only by luck of the numbers. An operator at the start or end of a text gives such an
  // empty piece.
  if (aFin < aDebut) return {};
  return aTexte.substr(static_cast<std::size_t>(aDebut - 1), static_cast<std::size_t>(aFin - aDebut + 1));
}

// The pieces between the separators at the given positions.
std::vector<std::string_view> Decouper(std::string_view aTexte, const std::vector<int>& aPositions) {
  // n separators give n + 1 pieces, empty ones included: "a;;b" cut at 2 and 3 gives "a", "" and
  // "b". An empty piece is not refused here but by Construire when it parses it. The pieces are
  // views, so the cut text must outlive them.
  std::vector<std::string_view> pieces;
  int debut = 1;
  for (int position : aPositions) {
    pieces.push_back(Portion(aTexte, debut, position - 1));
    debut = position + 1;
  }
  pieces.push_back(Portion(aTexte, debut, static_cast<int>(aTexte.size())));
  return pieces;
}

// ---------------------------------------------------------------------------------------------
// Normalisation

// Line comments: "//" outside texts and brackets up to and including the line break (CR LF, CR or
// LF); without a line break the text ends before the "//". Scanned from the end.
std::string SansCommentaires(std::string_view aTexte) {
  // Works on a copy that shrinks during the scan. Going backwards keeps this correct: an erase
  // only moves characters that have already been visited, so the index i stays valid for the rest
  // of the loop.
  std::string texte(aTexte);
  bool guillemets = false, crochets = false;
  for (std::size_t i = texte.size(); i-- > 0;) {
    const char c = texte[i];
    if (c == '"' && !crochets) guillemets = !guillemets;
    else if (!guillemets) {
      // The roles of the brackets are swapped because of the direction: coming from the end, "]"
      // enters a field reference and "[" leaves it.
      if (c == ']') crochets = true;
      else if (c == '[') crochets = false;
    }
    if (guillemets || crochets || c != '/' || i + 1 >= texte.size() || texte[i + 1] != '/') continue;
    const std::size_t retour = texte.find_first_of("\r\n", i);
    if (retour == std::string::npos) {
      texte.erase(i);
    } else {
      // The line break goes with the comment, and CR LF counts as one break. "1 //x", CR LF, "+2"
      // becomes "1 +2".
      std::size_t fin = retour + 1;
      if (texte[retour] == '\r' && fin < texte.size() && texte[fin] == '\n') ++fin;
      texte.erase(i, fin - i);
    }
  }
  return texte;
}

// Spaces outside texts and brackets, scanned from the end.
std::string SansEspaces(std::string_view aTexte) {
  // Only the space character is dropped; tabs and other blanks stay. The kept bytes are collected
  // last to first and reversed at the end, which also restores multi-byte characters to their
  // order.
  std::string texte;
  texte.reserve(aTexte.size());
  bool guillemets = false, crochets = false;
  for (std::size_t i = aTexte.size(); i-- > 0;) {
    const char c = aTexte[i];
    if (c == '"' && !crochets) guillemets = !guillemets;
    else if (!guillemets) {
      if (c == ']') crochets = true;
      else if (c == '[') crochets = false;
    }
    if (c == ' ' && !guillemets && !crochets) continue;
    texte.push_back(c);
  }
  std::reverse(texte.begin(), texte.end());
  return texte;
}

// Drops parentheses that enclose the whole text. The closing parenthesis of a leading "(" is the
// first ")" at depth 1 after it (the rules of PosCaractereHorsChaine); all of them are found in
// one pass so that thousands of nested pairs cost linear time.
std::string_view SansParenthesesEnglobantes(std::string_view aTexte) {
  // Returns a view into aTexte, so the caller's text must stay alive. In "((a+b))" the two leading
  // parentheses close at indexes 6 and 5, so both pairs go and "a+b" is left. In "(a)+(b)" the
  // first closes at index 2 and not at the end, so nothing is removed.
  if (aTexte.empty() || aTexte.front() != '(') return aTexte;
  std::size_t ouvrantes = 0;  // the leading run of "("
  while (ouvrantes < aTexte.size() && aTexte[ouvrantes] == '(') ++ouvrantes;
  // Entry k holds the index of the parenthesis closing the k-th leading "(", or npos when it is
  // never closed. The run starts at index 0, so the rank of a leading parenthesis is also its
  // index in the text.
  std::vector<std::size_t> fermante(ouvrantes, std::string_view::npos);
  std::vector<std::size_t> pile;
  bool guillemets = false, apostrophes = false, crochets = false;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    const char c = aTexte[i];
    if (!guillemets && !apostrophes && c == '[') {
      crochets = true;
    } else if (crochets && c == ']') {
      crochets = false;
    } else if (!crochets) {
      if (c == '"' && !apostrophes) guillemets = !guillemets;
      else if (c == '\'' && !guillemets) apostrophes = !apostrophes;
      if (!guillemets && !apostrophes) {
        if (c == '(') {
          pile.push_back(i);
        } else if (c == ')' && !pile.empty()) {
          // Parentheses opened after the leading run are paired too, to keep the stack right, but
          // their closing place is not recorded because they cannot enclose the whole text.
          if (pile.back() < ouvrantes) fermante[pile.back()] = i;
          pile.pop_back();
        }
      }
    }
  }
  std::size_t retires = 0;
  while (retires < ouvrantes && 2 * retires < aTexte.size()) {
    if (fermante[retires] == std::string_view::npos) throw ExceptionDetail(Msg(strrs_ParentheseFerIntrouvable));
    // The pair number retires encloses what is left only if it closes at the mirrored index. The
    // first pair that does not ends the stripping: in "((a)+(b))" one pair is removed, and the
    // next closes at index 3 instead of 7.
    if (fermante[retires] != aTexte.size() - 1 - retires) break;
    ++retires;
  }
  return aTexte.substr(retires, aTexte.size() - 2 * retires);
}

// ---------------------------------------------------------------------------------------------
// Messages

// The model when the formula owner is a model (not a report), else none.
TzrModele* OwnerCommeModele(TzrOwnerFormule* aOwnerFormule) { return dynamic_cast<TzrModele*>(aOwnerFormule); }

[[noreturn]] void ErreurParametreVide(TzrChamp* aOwner) {
  // A model is found only through a non-null aOwner, so the branch below can use aOwner without
  // testing it again.
  TzrModele* modele = OwnerCommeModele(aOwner ? aOwner->GetOwnerFormule() : nullptr);
  if (modele) {
    throw ExceptionDetail(Msg(strrs_Champ) + " : " + aOwner->GetNom() + "\r\n" + Msg(strrs_Modele) + " : " +
                          modele->NomArbre() + "\r\n" + Msg(strrs_ParamVide));
  }
  throw ExceptionDetail(Msg(strrs_ParamVide));
}

// Throws and never returns. The attribute lets callers use it as the last statement of a function
// that must return a value, or carry on after it as if the condition were false.
[[noreturn]] void Erreur(const std::string& aMessage) { throw ExceptionDetail(aMessage); }

// Refuses a parse nested deeper than kProfondeurFormuleMax.
thread_local int tProfondeur = 0;

// Counts the Construire calls open at the same time on this thread, so a deeply nested formula
// ends in a message instead of exhausting the stack. Sibling pieces do not add up, since each
// guard takes its level back when its call ends, by return or by exception.
class GardeProfondeur {
 public:
  GardeProfondeur() {
    // The test precedes the increment on purpose. When a constructor throws, its destructor does
    // not run, so a counter already increased would never come down again on this thread.
    if (tProfondeur >= kProfondeurFormuleMax) Erreur(Msg(strrs_FormuleTropImbriquee, kProfondeurFormuleMax));
    ++tProfondeur;
  }
  ~GardeProfondeur() { --tProfondeur; }
  // A copied guard would take its level back twice.
  GardeProfondeur(const GardeProfondeur&) = delete;
  GardeProfondeur& operator=(const GardeProfondeur&) = delete;
};

bool IsDateType(TChampType aType) { return aType == ftzrDateTime || aType == ftzrDate || aType == ftzrTime; }

// Comparisons and the two branches of If.
bool IsTypesAccordes(TChampType aGauche, TChampType aDroite) {
  // The rule is the same in both directions: a date and time goes with any of the three date
  // types, while a pure date and a pure time do not go together. Other types only go with
  // themselves.
  switch (aGauche) {
    case ftzrTexte:
    case ftzrBooleen:
    case ftzrNumerique: return aGauche == aDroite;
    case ftzrDateTime: return IsDateType(aDroite);
    case ftzrDate:
    case ftzrTime: return aDroite == aGauche || aDroite == ftzrDateTime;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Names

enum class Special {
  // Marks a function described by a FonctionInfo; its kind is then carried by the TzrTypeFormule
  // beside it. The other values are names with handling of their own in Nom or Fonction.
  Aucun,
  ConnexionName,
  Date,
  ETLDate,
  ETLDateOK,
  Booleen,
  Inc,
  ModelFullName,
  ModelName,
  Now,
  Null,
  Quote,
  Random,
  Bracket1,
  Bracket2,
  ETL_TAG,
  CaseWhen,
  Corres,
};

// With sansParametre set, Nom refuses the name when a "(" follows it. The view points to a string
// literal, so it stays valid for the whole run.
struct NomFonction {
  std::string_view nom;
  Special special;
  bool sansParametre;
};

// Two spellings may share one kind. True and False do so as well, and Nom tells them apart by
// handing the name itself to TzrBooleen.
constexpr NomFonction kNomsSpeciaux[] = {
    {"Bracket1", Special::Bracket1, true},
    {"Bracket2", Special::Bracket2, true},
    {"CaseWhen", Special::CaseWhen, false},
    {"ConnexionName", Special::ConnexionName, true},
    {"ConnectionName", Special::ConnexionName, true},
    {"Corres", Special::Corres, false},
    {"Date", Special::Date, true},
    {"ETL_TAG", Special::ETL_TAG, false},
    {"ETLDate", Special::ETLDate, true},
    {"ETLDateOK", Special::ETLDateOK, true},
    {"False", Special::Booleen, true},
    {"Inc", Special::Inc, true},
    {"ModelFullName", Special::ModelFullName, true},
    {"ModelName", Special::ModelName, true},
    {"Now", Special::Now, true},
    {"Null", Special::Null, false},
    {"Quote", Special::Quote, true},
    {"Random", Special::Random, false},
    {"True", Special::Booleen, true},
};

// The name's special kind, or the function kind of the families; false when it is no function.
bool TrouverNom(std::string_view aNom, Special& aSpecial, TzrTypeFormule& aType, bool& aSansParametre) {
  // Special names are tried first, so they win over a function kind of the same name. On this path
  // aType is left untouched, and when nothing matches no output is written, so the caller has to
  // initialise what it reads later.
  for (const auto& entree : kNomsSpeciaux) {
    if (SameTextAscii(entree.nom, aNom)) {
      aSpecial = entree.special;
      aSansParametre = entree.sansParametre;
      return true;
    }
  }
  for (std::size_t i = 0; i < NombreIdentifiants<TzrTypeFormule>(); ++i) {
    const auto type = static_cast<TzrTypeFormule>(i);
    // Kinds without a description are node types that cannot be called by name through this loop;
    // skipping them keeps their identifiers from being taken as functions.
    if (!formule::InfoFonction(type)) continue;
    // The first two characters of the enum identifier, such as the "zr" of zrAbs, are not part of
    // the name used in formulas. A new function kind therefore becomes callable through its
    // identifier and its description, without an entry in a name table here.
    if (SameTextAscii(IdentifiantEnum(type).substr(2), aNom)) {
      aSpecial = Special::Aucun;
      aType = type;
      aSansParametre = false;
      return true;
    }
  }
  return false;
}

std::string RemplacerSansCasse(std::string aTexte, std::string_view aCherche, std::string_view aPar) {
  // The search runs on lowered copies while the kept text is taken from the original, so the two
  // must have the same length and the same positions. aCherche must not be empty, or the loop
  // would never advance.
  const std::string basse = LowerAscii(aTexte);
  const std::string cherche = LowerAscii(aCherche);
  std::string resultat;
  std::size_t debut = 0;
  for (std::size_t at = basse.find(cherche); at != std::string::npos; at = basse.find(cherche, debut)) {
    resultat.append(aTexte, debut, at - debut);
    resultat.append(aPar);
    // The scan resumes behind the match, so inserted text is not searched again.
    debut = at + cherche.size();
  }
  resultat.append(aTexte, debut, std::string::npos);
  return resultat;
}

TzrModele* ModeleObligatoire(TzrChamp* aOwner, std::string_view aNom) {
  // Never returns null. The model comes from GetModele and not from a cast as in OwnerCommeModele,
  // so an owner that is not itself a model can still supply one. aNom serves only for the message.
  TzrOwnerFormule* ownerFormule = aOwner ? aOwner->GetOwnerFormule() : nullptr;
  TzrModele* modele = ownerFormule ? ownerFormule->GetModele() : nullptr;
  if (!modele) Erreur(Msg(strrs_FormuleImpossibleSansModele, aNom));
  return modele;
}

std::string NomConnexion(const TzrModele& aModele) {
  // A model without a connection gives an empty text and no error.
  const TzrConnexion* connexion = aModele.Connexion();
  return connexion ? connexion->GetNom() : std::string();
}

// The columns of the model's table whose alias is aAlias; false when the model has no such table.
bool ChampsTable(const TzrModele& aModele, std::string_view aAlias, std::vector<TzrChamp*>& aChamps) {
  const TzrTableList* tables = aModele.zrTableList();
  // Columns are appended to aChamps, which is not cleared. The first table whose alias is exactly
  // aAlias ends the search, and a table without columns still returns true.
  if (!tables) return false;
  for (std::size_t i = 0; i < tables->Count(); ++i) {
    TzrTable* table = tables->GetItem(i);
    if (table->Alias() != aAlias) continue;
    const TzrChampList& colonnes = table->zrChampList();
    for (std::size_t j = 0; j < colonnes.Count(); ++j) aChamps.push_back(colonnes.GetItem(j));
    return true;
  }
  return false;
}

std::string EntreGuillemets(std::string_view aTexte) {
  // Gives a name the form of a text literal, because TzrTexte::ClassConstruireFormule refuses a
  // text that does not start and end with a double quote.
  std::string texte;
  texte.reserve(aTexte.size() + 2);
  texte += '"';
  texte += aTexte;
  texte += '"';
  return texte;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The parser proper

class FormuleParser {
 public:
  // The methods are static and keep nothing between calls. Construire normalises and chooses; the
  // others build one kind of node and call Construire again for its pieces.
  // aIsAutoriserPreviousRecord is handed down unchanged and is read only in Fonction.
  static FormulePtr Construire(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  static FormulePtr Nom(TzrChamp* aOwner, std::string aTexte, bool aIsAutoriserPreviousRecord);
  static FormulePtr Test(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  static FormulePtr Concatene(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  static FormulePtr Addition(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  static FormulePtr Multiplication(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  static FormulePtr Fonction(TzrChamp* aOwner, TzrTypeFormule aType, Special aSpecial, bool aIsAutoriserPreviousRecord,
                             std::string_view aTexte);

 private:
  struct Appel {
    // Views into the text given to DecouperAppel, valid only as long as that text.
    std::vector<std::string_view> arguments;
  };
  // Finds the parentheses of a call and cuts its arguments, checking how many there are but not
  // what they contain.
  static Appel DecouperAppel(std::string_view aTexte, std::string_view aNom, Famille aFamille, bool aIsCorres,
                             bool aIsCaseWhen, bool aIsReEncodeDate);
  // Parses the arguments into the node, checks their types against the description, then sets the
  // node's result type.
  static void Arguments(FormuleFonction& aNoeud, const FonctionInfo& aInfo, const Appel& aAppel,
                        bool aIsAutoriserPreviousRecord);
};

FormulePtr FormuleParser::Construire(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord) {
  // Taken before anything else, so each recursive call counts as one level. Nested parentheses
  // stripped within a single call do not use up levels.
  GardeProfondeur garde;
  if (aTexte.empty()) ErreurParametreVide(aOwner);
  // Comments go before the line breaks, since a line break is what ends a comment. In the other
  // order a "//" would swallow the rest of the formula.
  std::string texte = SupprimerRetourLigne(SansCommentaires(aTexte));
  std::string_view vue = SansParenthesesEnglobantes(texte);
  // vue points into texte, but SansEspaces has finished its new string before the assignment
  // replaces the old one. After this line the old view is invalid and has to be taken again.
  texte = SansEspaces(vue);
  // Blanks between nested parentheses hide the inner pair from the first stripping.
  vue = SansParenthesesEnglobantes(texte);
  // Second emptiness test, for texts such as "()" or a lone comment, which are not empty until
  // they have been normalised.
  if (vue.empty()) ErreurParametreVide(aOwner);

  // The operator tried first binds loosest, because it is split off at the top of the tree.
  // "1+2*3=7" becomes a comparison of "1+2*3" and "7", then a sum of "1" and "2*3", then a
  // product. Moving one of these tests changes the meaning of existing formulas.
  if (PosCaractereHorsChaine(vue, '<', 1, 0, 1) > 0 || PosCaractereHorsChaine(vue, '>', 1, 0, 1) > 0 ||
      PosCaractereHorsChaine(vue, '=', 1, 0, 1) > 0)
    return Test(aOwner, vue, aIsAutoriserPreviousRecord);
  if (PosCaractereHorsChaine(vue, '&', 1, 0, 1) > 0) return Concatene(aOwner, vue, aIsAutoriserPreviousRecord);
  // A sign is found even right after "*", so "3*-2" is cut into "3*" and "2" and fails on the
  // empty factor. "3*(-2)" works: the sign is then at depth 1, the product is cut first, and "-2"
  // is parsed once its parentheses are gone.
  if (PosCaracteresHorsChaine(vue, '+', '-', 1, 0) > 0) return Addition(aOwner, vue, aIsAutoriserPreviousRecord);
  if (PosCaracteresHorsChaine(vue, '*', '/', 1, 0) > 0) return Multiplication(aOwner, vue, aIsAutoriserPreviousRecord);
  // No operator is left at depth 0 here, so the first character alone decides the kind. A number
  // may start with its decimal separator, and what is no number, text or field must be a name.
  const char premier = vue.front();
  if ((premier >= '0' && premier <= '9') || premier == '.' || premier == ',')
    return TzrNumerique::ClassConstruireFormule(aOwner, vue);
  if (premier == '"') return TzrTexte::ClassConstruireFormule(aOwner, vue);
  if (premier == '[') return TzrFormuleChamp::ClassConstruireFormule(aOwner, vue);
  return Nom(aOwner, std::string(vue), aIsAutoriserPreviousRecord);
}

FormulePtr FormuleParser::Nom(TzrChamp* aOwner, std::string aTexte, bool aIsAutoriserPreviousRecord) {
  // The braces are removed before the letter test below, which would otherwise refuse a name
  // starting with "{".
  aTexte = RemplacerSansCasse(std::move(aTexte), "{Bracket1}", "Bracket1");
  aTexte = RemplacerSansCasse(std::move(aTexte), "{Bracket2}", "Bracket2");
  if (aTexte.empty() || !IsLettre(aTexte.front())) Erreur(Msg(strrs_CasNonPrevu) + " : " + aTexte);
  const std::string nom = MotAPosition(aTexte, 1);
  Special special = Special::Aucun;
  // Only a starting value. TrouverNom does not set the type for special names, and Fonction
  // returns from its CaseWhen and Corres branches without reading it.
  TzrTypeFormule type = zrAbs;
  bool sansParametre = false;
  if (!TrouverNom(nom, special, type, sansParametre)) Erreur(Msg(strrs_FonctionNonValide, nom));
  // Makes "Now()" an error while "Now" is accepted.
  if (sansParametre && PosCaractereHorsChaine(aTexte, '(', 1, 0, 1) > 0) Erreur(Msg(strrs_FormuleSansParametre, nom));

  // The dates below are written and read back with the same machine settings, since the literal
  // builders also use FormatMachine. Another format on one side could swap day and month or be
  // refused.
  const auto machine = FormatMachine();
  switch (special) {
    case Special::Aucun:
    case Special::CaseWhen:
    case Special::Corres: return Fonction(aOwner, type, special, aIsAutoriserPreviousRecord, aTexte);
    case Special::Booleen: return TzrBooleen::ClassConstruireFormule(aOwner, nom);
    // The clock is read while parsing and the result is a literal. Evaluating the built formula
    // again later does not move the date; the same holds for Now below.
    case Special::Date: return TzrDate::ClassConstruireFormule(aOwner, DateToStr(vantelo::Now(), *machine));
    case Special::Now: return TzrDateTime::ClassConstruireFormule(aOwner, DateTimeToStr(vantelo::Now(), *machine));
    case Special::ETLDate:
      // The two ETL dates need a model, and without one ModeleObligatoire throws with the name
      // that was written. Like Now, they are frozen at the value read during the parse.
      return TzrDateTime::ClassConstruireFormule(
          aOwner, DateTimeToStr(ModeleObligatoire(aOwner, nom)->DateDernierETL(), *machine));
    case Special::ETLDateOK:
      return TzrDateTime::ClassConstruireFormule(
          aOwner, DateTimeToStr(ModeleObligatoire(aOwner, nom)->DateDernierETLOK(), *machine));
    case Special::ModelName:
      // The name is quoted so that it goes through the same builder as a text typed in the
      // formula.
      return TzrTexte::ClassConstruireFormule(aOwner, EntreGuillemets(ModeleObligatoire(aOwner, nom)->GetNom()));
    case Special::ModelFullName:
      return TzrTexte::ClassConstruireFormule(aOwner, EntreGuillemets(ModeleObligatoire(aOwner, nom)->NomArbre()));
    case Special::ConnexionName:
      return TzrTexte::ClassConstruireFormule(aOwner, EntreGuillemets(NomConnexion(*ModeleObligatoire(aOwner, nom))));
    // Built directly, because a lone quote is not a valid literal for
    // TzrTexte::ClassConstruireFormule. The two brackets below are made the same way.
    case Special::Quote: return std::make_unique<TzrTexte>(aOwner, "\"");
    case Special::Bracket1: return std::make_unique<TzrTexte>(aOwner, "[");
    case Special::Bracket2: return std::make_unique<TzrTexte>(aOwner, "]");
    case Special::Null: return std::make_unique<TzrNull>(aOwner);
    case Special::Random: return std::make_unique<TzrRandom>(aOwner);
    case Special::Inc: return std::make_unique<TzrFormuleInc>(aOwner);
    case Special::ETL_TAG: break;
  }
  // Only ETL_TAG gets here; the other kinds return inside the switch.
  Erreur(Msg(strrs_CasNonPrevu) + " : " + aTexte);
}

FormulePtr FormuleParser::Test(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord) {
  const int inferieur = PosCaractereHorsChaine(aTexte, '<', 1, 0, 1);
  const int superieur = PosCaractereHorsChaine(aTexte, '>', 1, 0, 1);
  const int egal = PosCaractereHorsChaine(aTexte, '=', 1, 0, 1);
  // Counts which operator characters occur, not how often. In "a=b=c" only "=" counts and the
  // first one is used, so the right side "b=c" is parsed as a comparison of its own and its
  // Boolean is compared with a.
  const int trouves = (inferieur > 0) + (superieur > 0) + (egal > 0);
  if (trouves == 0) Erreur(Msg(strrs_OperateurLogiqueIntrouvable, aTexte));
  if (trouves == 3) Erreur(Msg(strrs_TropOperateurLogique, aTexte));
  TOperateurType operateur = oEgal;
  // position is where the operator starts and longueur how many characters it takes, so the right
  // side starts at their sum.
  int position = 0, longueur = 1;
  if (trouves == 1) {
    if (egal > 0) operateur = oEgal, position = egal;
    else if (superieur > 0) operateur = oSuperieur, position = superieur;
    else operateur = oInferieur, position = inferieur;
  } else if (superieur > 0 && egal > 0) {
    // With two different characters they must be neighbours in this order. "a=>b" is refused, and
    // so is "a>b=c", where the two belong to different comparisons.
    if (egal != superieur + 1) Erreur(Msg(strrs_EcritureSuperieurEgal));
    operateur = oSuperieurEgal, position = superieur, longueur = 2;
  } else if (inferieur > 0 && egal > 0) {
    if (egal != inferieur + 1) Erreur(Msg(strrs_EcritureInferieurEgal));
    operateur = oInferieurEgal, position = inferieur, longueur = 2;
  } else {
    if (superieur != inferieur + 1) Erreur(Msg(strrs_EcritureDifferentDe));
    operateur = oDifferent, position = inferieur, longueur = 2;
  }
  // For "a>=10" the position is 2 and the length 2, so the left side is character 1 and the right
  // side starts at character 4. A missing side gives an empty piece, which Construire refuses.
  const std::string_view gauche = Portion(aTexte, 1, position - 1);
  const std::string_view droite = Portion(aTexte, position + longueur, static_cast<int>(aTexte.size()));
  auto noeud = std::make_unique<TzrFormuleTest>(aOwner, operateur);
  noeud->FElements.push_back(Construire(aOwner, gauche, aIsAutoriserPreviousRecord));
  noeud->FElements.push_back(Construire(aOwner, droite, aIsAutoriserPreviousRecord));
  // Checked only once both sides are built, since their types are not known before. The message
  // quotes the source pieces.
  if (!IsTypesAccordes(noeud->FElements[0]->TypeRetour(), noeud->FElements[1]->TypeRetour()))
    Erreur(Msg(strrs_ElementnnFonctionMauvaisType, gauche, droite));
  return noeud;
}

FormulePtr FormuleParser::Concatene(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord) {
  auto noeud = std::make_unique<TzrFormuleConcatene>(aOwner);
  // The cut has to follow the same scanning rules as the test in Construire that chose this node.
  // Otherwise an "&" found there could be missed here, leaving one piece equal to the whole text,
  // parsed again until the depth limit is hit.
  const auto pieces = Decouper(aTexte, PositionsHorsChaine(aTexte, "&", 0));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    noeud->FElements.push_back(Construire(aOwner, pieces[i], aIsAutoriserPreviousRecord));
    const TChampType type = noeud->FElements.back()->TypeRetour();
    // Nothing is converted: a number or a date in a concatenation is an error. Since + binds
    // tighter than &, "a"&1+2 fails because its second piece is the numeric sum 1+2.
    if (type == ftzrTexte) continue;
    if (i == 0)
      Erreur(Msg(strrs_Element1FonctionMauvaisType, pieces[i], "Concat", NomTypeChamp(type), NomTypeChamp(ftzrTexte)));
    Erreur(Msg(strrs_ElementnFonctionMauvaisType, i + 1, pieces[i], "Concat", NomTypeChamp(type),
               NomTypeChamp(ftzrTexte)));
  }
  return noeud;
}

FormulePtr FormuleParser::Addition(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord) {
  std::string texte;
  texte.reserve(aTexte.size() + 1);
  // A leading sign gets a 0 in front so that it becomes an ordinary operator: "-5+2" is parsed as
  // "0-5+2", with pieces 0, 5, 2 and signs 1, -1, 1. aTexte must not be empty, as its first
  // character is read.
  if (aTexte.front() == '+' || aTexte.front() == '-') texte += '0';
  texte += aTexte;
  // Both the positions and the pieces refer to the local texte and not to aTexte, which may be one
  // character shorter. texte must therefore stay unchanged until the loop has ended.
  const auto positions = PositionsHorsChaineSansApostrophe(texte, "+-", 0);
  const auto pieces = Decouper(texte, positions);
  auto noeud = std::make_unique<TzrFormuleAddition>(aOwner);
  int sommeDate = 0, sommeHeure = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Piece i is preceded by separator i - 1. The first piece has none and counts as positive.
    const int signe = i == 0 || texte[static_cast<std::size_t>(positions[i - 1] - 1)] == '+' ? 1 : -1;
    noeud->FElements.push_back(Construire(aOwner, pieces[i], aIsAutoriserPreviousRecord));
    const TChampType type = noeud->FElements.back()->TypeRetour();
    if (type != ftzrNumerique && !IsDateType(type))
      Erreur(Msg(strrs_ElementFonctionMauvaisTypeDoitNumeriqueDateTime, pieces[i], "Addition", NomTypeChamp(type)));
    // FElements, FTableauSigne and FIsDate are parallel: entry i of each belongs to the same
    // piece.
    noeud->FTableauSigne.push_back(signe);
    noeud->FIsDate.push_back(IsDateType(type));
    // Date parts and time parts are summed separately with their signs, and a date and time counts
    // in both. Numbers count in neither, so adding a number to a date leaves a date.
    if (type == ftzrDateTime || type == ftzrDate) sommeDate += signe;
    if (type == ftzrDateTime || type == ftzrTime) sommeHeure += signe;
  }
  // Each sum must end at 0 or 1. Date minus date gives 0 and so a number; date plus date gives 2
  // and number minus date gives -1, both refused.
  if ((sommeDate != 0 && sommeDate != 1) || (sommeHeure != 0 && sommeHeure != 1))
    Erreur(Msg(strrs_AdditionTypeRetourImpossible));
  // Date plus time gives 1 and 1, hence a date and time. A date and time minus a date gives 0 and
  // 1, hence a time.
  if (sommeDate == 1 && sommeHeure == 1) noeud->FTypeRetour = ftzrDateTime;
  else if (sommeDate == 1) noeud->FTypeRetour = ftzrDate;
  else if (sommeHeure == 1) noeud->FTypeRetour = ftzrTime;
  else noeud->FTypeRetour = ftzrNumerique;
  return noeud;
}

FormulePtr FormuleParser::Multiplication(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord) {
  // The arithmetic scanner that ignores apostrophes is used here as in Addition. No 0 or 1 is put
  // in front, so a leading "*" leaves an empty first piece and ends in an error.
  const auto positions = PositionsHorsChaineSansApostrophe(aTexte, "*/", 0);
  const auto pieces = Decouper(aTexte, positions);
  auto noeud = std::make_unique<TzrFormuleMultiplication>(aOwner);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // 1 multiplies and -1 divides: "12/3*2" gives the pieces 12, 3, 2 with 1, -1, 1. Products and
    // quotients share one flat node in the order written.
    const int sens = i == 0 || aTexte[static_cast<std::size_t>(positions[i - 1] - 1)] == '*' ? 1 : -1;
    noeud->FElements.push_back(Construire(aOwner, pieces[i], aIsAutoriserPreviousRecord));
    const TChampType type = noeud->FElements.back()->TypeRetour();
    // Dates are accepted as factors and marked in FIsDate. Unlike in Addition, no result type is
    // worked out here.
    if (type != ftzrNumerique && !IsDateType(type))
      Erreur(
          Msg(strrs_ElementFonctionMauvaisTypeDoitNumeriqueDateTime, pieces[i], "Multiplication", NomTypeChamp(type)));
    noeud->FTableauSens.push_back(sens);
    noeud->FIsDate.push_back(IsDateType(type));
  }
  return noeud;
}

FormuleParser::Appel FormuleParser::DecouperAppel(std::string_view aTexte, std::string_view aNom, Famille aFamille,
                                                  bool aIsCorres, bool aIsCaseWhen, bool aIsReEncodeDate) {
  // Needed for callers that come in through a ClassConstruireFormule of a function class; text
  // coming from Construire has already been stripped.
  aTexte = SansParenthesesEnglobantes(aTexte);
  const int ouvrante = PosCaractereHorsChaine(aTexte, '(', 1, 0, 1);
  if (ouvrante < 0) Erreur(Msg(strrs_ParentheseOuvIntrouvableFonction, aNom));
  // The depth asked for is 1, since a closing parenthesis is counted at the depth inside it. In
  // "F(G(a);2)" the one at 6 is at depth 2 and is passed over, and the one at 9 closes the call.
  const int fermante = PosCaractereHorsChaine(aTexte, ')', 1, 1, 1);
  if (fermante < ouvrante) Erreur(Msg(strrs_ParentheseFerIntrouvableFonction, aNom));
  const std::string_view texteArguments = Portion(aTexte, ouvrante + 1, fermante - 1);
  const std::string_view apres = Portion(aTexte, fermante + 1, static_cast<int>(aTexte.size()));
  // The inner text is scanned from depth 0 again, so only this call's own separators count.
  // "G(a);2" has one at 5 and gives "G(a)" and "2"; separators inside a nested call are deeper and
  // stay with it.
  const auto separateurs = PositionsHorsChaine(texteArguments, ";", 0);

  Appel appel;
  // These calls take a variable number of arguments, so the separator count is not checked against
  // a fixed number.
  const bool nArguments = aFamille == Famille::X || aIsCaseWhen;
  if (!nArguments) {
    if ((aFamille == Famille::Deux || aIsCorres) && separateurs.size() != 1)
      Erreur(Msg(strrs_PtVirgule1Necessaire, aNom));
    if (aFamille == Famille::Trois && separateurs.size() != 2) Erreur(Msg(strrs_PtVirgule2Necessaire, aNom));
    if (!apres.empty()) Erreur(Msg(strrs_TexteInutileFonction, apres, aNom));
  }
  // The single argument is everything between the parentheses, taken whole without cutting at
  // separators.
  if (aFamille == Famille::Un && !aIsCorres) {
    appel.arguments.push_back(texteArguments);
    return appel;
  }
  appel.arguments = Decouper(texteArguments, separateurs);
  // The fixed count also keeps Arguments within bounds: for ReEncodeDate it reads one expectation
  // per argument from an array of five.
  if (aIsReEncodeDate && appel.arguments.size() != 5) Erreur(Msg(strrs_FormuleNbParamIncorrect));
  if (aIsCaseWhen) {
    // Condition and value pairs followed by one default make an odd number. One argument alone is
    // odd as well, so the minimum of three, one pair and the default, needs its own test.
    if (appel.arguments.size() % 2 == 0) Erreur(Msg(strrs_FormuleCaseWhenNombreParametreImpair));
    if (appel.arguments.size() < 3) Erreur(Msg(strrs_FormuleCaseWhenNombreParametreMinimum3));
  }
  return appel;
}

void FormuleParser::Arguments(FormuleFonction& aNoeud, const FonctionInfo& aInfo, const Appel& aAppel,
                              bool aIsAutoriserPreviousRecord) {
  const std::string nom(aNoeud.Nom());
  TzrChamp* owner = aNoeud.Owner();
  for (std::size_t i = 0; i < aAppel.arguments.size(); ++i) {
    const std::string_view texte = aAppel.arguments[i];
    // The argument is built before it is checked, because its type is known only from its node. An
    // error inside the argument is therefore reported before a wrong type.
    aNoeud.FElements.push_back(Construire(owner, texte, aIsAutoriserPreviousRecord));
    const TzrFormule& element = *aNoeud.FElements.back();
    const TChampType type = element.TypeRetour();

    if (aInfo.regle == Retour::MaxMin) {
      // The first argument fixes what the others may be.
      const TChampType premier = aNoeud.FElements[0]->TypeRetour();
      // Max and min work on numbers, times, or dates with or without a time. Dates of both kinds
      // may be mixed; with a number or a time first, the others must have exactly that type. This
      // rule replaces the table lookup below, hence the continue.
      const bool premierDate = premier == ftzrDate || premier == ftzrDateTime;
      if (i == 0) {
        if (premier != ftzrNumerique && premier != ftzrTime && !premierDate)
          Erreur(Msg(strrs_Element1FonctionMauvaisType, texte, nom, NomTypeChamp(type), NomTypeChamp(ftzrNumerique)));
      } else if (premierDate ? type != ftzrDate && type != ftzrDateTime : type != premier) {
        Erreur(Msg(strrs_ElementnFonctionMauvaisType, i + 1, texte, nom, NomTypeChamp(type), NomTypeChamp(premier)));
      }
      continue;
    }
    // A variable-length function has one expectation for its arguments, stored at index 0. Using i
    // there would read past the array from the sixth argument on.
    const Attendu attendu =
        aInfo.famille == Famille::X && aInfo.type != zrReEncodeDate ? aInfo.arguments[0] : aInfo.arguments[i];
    // What counts here is the kind of node, not its type: the argument must be a plain field
    // reference, and an expression giving the same type is refused.
    if (attendu == Attendu::Champ) {
      if (element.TypeFormule() != zrFormuleChamp)
        Erreur(Msg(strrs_ElementFonctionMauvaisTypePreviousRecord, texte, nom));
      continue;
    }
    if (formule::IsTypeAccepte(attendu, type)) continue;
    const std::string nomType = NomTypeChamp(type);
    const std::string nomAttendu = formule::NomAttendu(attendu);
    // The messages differ by position. Erreur does not return, so the last line is reached only
    // for the third argument of a function with three.
    if (aInfo.famille == Famille::Un) Erreur(Msg(strrs_ElementFonctionMauvaisType, texte, nom, nomType, nomAttendu));
    if (i == 0) Erreur(Msg(strrs_Element1FonctionMauvaisType, texte, nom, nomType, nomAttendu));
    if (aInfo.famille == Famille::X) {
      Erreur(Msg(strrs_ElementnFonctionMauvaisType, i + 1, texte, nom, nomType, nomAttendu));
    }
    if (i == 1) Erreur(Msg(strrs_Element2FonctionMauvaisType, texte, nom, nomType, nomAttendu));
    Erreur(Msg(strrs_Element3FonctionMauvaisType, texte, nom, nomType, nomAttendu));
  }

  const auto& elements = aNoeud.FElements;
  switch (aInfo.regle) {
    // At least one element exists at this point, since even an empty argument list gives one
    // piece, which Construire would have refused.
    case Retour::Fixe: aNoeud.FTypeRetour = aInfo.retour; break;
    case Retour::TypePremier:
    case Retour::Champ: aNoeud.FTypeRetour = elements[0]->TypeRetour(); break;
    case Retour::If: {
      const TChampType deuxieme = elements[1]->TypeRetour();
      const TChampType troisieme = elements[2]->TypeRetour();
      if (!IsTypesAccordes(deuxieme, troisieme))
        Erreur(Msg(strrs_Element23FonctionMauvaisType, aAppel.arguments[1], aAppel.arguments[2], nom));
      // When one branch is a date and time and the other a narrower date type, the narrower one
      // wins: date and time with date gives date, whichever comes first. Only two dates with time
      // keep both parts.
      aNoeud.FTypeRetour = deuxieme == ftzrDateTime ? troisieme : deuxieme;
      break;
    }
    case Retour::MaxMin: {
      TChampType resultat = elements[0]->TypeRetour();
      if (resultat == ftzrDate || resultat == ftzrDateTime) {
        // The opposite choice to If: one argument with a time is enough to make the result a date
        // and time. With dates only it stays a date.
        resultat = ftzrDate;
        for (const auto& element : elements)
          if (element->TypeRetour() == ftzrDateTime) resultat = ftzrDateTime;
      }
      aNoeud.FTypeRetour = resultat;
      break;
    }
  }
}

FormulePtr FormuleParser::Fonction(TzrChamp* aOwner, TzrTypeFormule aType, Special aSpecial,
                                   bool aIsAutoriserPreviousRecord, std::string_view aTexte) {
  if (aSpecial == Special::CaseWhen) {
    // CaseWhen is handled apart from the families because its arguments alternate between
    // conditions and values.
    const auto appel = DecouperAppel(aTexte, "CaseWhen", Famille::X, false, true, false);
    auto noeud = std::make_unique<TzrFormuleCaseWhen>(aOwner);
    TChampType typeValeur = ftzrTexte;
    for (std::size_t i = 0; i < appel.arguments.size(); ++i) {
      const std::string_view texte = appel.arguments[i];
      noeud->FElements.push_back(Construire(aOwner, texte, aIsAutoriserPreviousRecord));
      const TChampType type = noeud->FElements.back()->TypeRetour();
      // With five arguments, 0 and 2 are conditions, 1 and 3 values and 4 the default. The default
      // has an even index too, so the last place is excluded explicitly.
      const bool isCondition = i % 2 == 0 && i + 1 < appel.arguments.size();
      // The first value sets the type for the later ones and for the default, and must be stored
      // before the comparison below. The match is exact: unlike in If, a date and a date with time
      // cannot be mixed.
      if (i == 1) typeValeur = type;
      const TChampType attendu = isCondition ? ftzrBooleen : typeValeur;
      if (type == attendu) continue;
      if (i == 0)
        Erreur(Msg(strrs_Element1FonctionMauvaisType, texte, "CaseWhen", NomTypeChamp(type), NomTypeChamp(attendu)));
      Erreur(
          Msg(strrs_ElementnFonctionMauvaisType, i + 1, texte, "CaseWhen", NomTypeChamp(type), NomTypeChamp(attendu)));
    }
    return noeud;
  }

  if (aSpecial == Special::Corres) {
    const auto appel = DecouperAppel(aTexte, "Corres", Famille::Deux, true, false, false);
    auto noeud = std::make_unique<TzrFormuleCorres>(aOwner);
    noeud->FElements.push_back(Construire(aOwner, appel.arguments[0], aIsAutoriserPreviousRecord));
    const TChampType type = noeud->FElements[0]->TypeRetour();
    if (type != ftzrTexte && type != ftzrNumerique) {
      Erreur(Msg(strrs_Element1FonctionMauvaisTypeOu, appel.arguments[0], "Corres", NomTypeChamp(type),
                 NomTypeChamp(ftzrTexte), NomTypeChamp(ftzrNumerique)));
    }
    // The second argument is parsed like any formula but is not added to the node; it only
    // supplies the table's name.
    const auto nomTable = Construire(aOwner, appel.arguments[1], aIsAutoriserPreviousRecord);
    // The test is on the node built, not on how it was written. A name that becomes a text
    // constant while parsing, such as ModelName, is accepted, but a concatenation of two texts is
    // not.
    const auto* litteral = dynamic_cast<const TzrTexte*>(nomTable.get());
    if (!litteral) Erreur(Msg(strrs_FormuleNonTableCorresConstante));
    TzrOwnerFormule* ownerFormule = aOwner ? aOwner->GetOwnerFormule() : nullptr;
    auto table = ownerFormule ? ownerFormule->GetTableCorres(litteral->Element()) : std::nullopt;
    if (!table) Erreur(Msg(strrs_TableCorrespondanceIntrouvable, litteral->Element()));

    // Keys and values are sorted as pairs so that each value stays with its key, then split into
    // two lists with the same index.
    std::vector<std::pair<std::string, std::string>> lignes;
    for (std::size_t i = 0; i < table->Valeur.Count(); ++i)
      lignes.emplace_back(table->Valeur.Names(i), table->Valeur.ValueFromIndex(i));
    // The stable sort keeps rows with equal keys in the table's order. Key order follows
    // CompareSansCasse, so a search in FNameList that relies on the order has to use the same
    // comparison.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const auto& a, const auto& b) { return CompareSansCasse(a.first, b.first) < 0; });
    for (auto& [cle, valeur] : lignes) {
      noeud->FNameList.push_back(std::move(cle));
      noeud->FValueList.push_back(std::move(valeur));
    }
    noeud->FValeurParDefaut = table->ValeurParDefaut;
    return noeud;
  }

  // aType must have a description, because the pointer is used without a test. TrouverNom only
  // returns kinds that have one; callers that pass a type themselves must respect this.
  const FonctionInfo& info = *formule::InfoFonction(aType);
  // Refused before the arguments are parsed, at whatever depth the call stands, since the flag
  // travels unchanged through the recursion.
  if (aType == zrPreviousRecord && !aIsAutoriserPreviousRecord) Erreur(Msg(strrs_FonctionPreviousRecordNonAutorisee));
  FormulePtr noeud;
  switch (info.famille) {
    case Famille::Un: noeud = std::make_unique<TzrFormule1Elem>(aOwner, aType); break;
    case Famille::Deux: noeud = std::make_unique<TzrFormule2Elem>(aOwner, aType); break;
    case Famille::Trois: noeud = std::make_unique<TzrFormule3Elem>(aOwner, aType); break;
    case Famille::X: noeud = std::make_unique<TzrFormuleXElem>(aOwner, aType); break;
  }
  // The four node classes created above share FormuleFonction as their base, which the unchecked
  // cast relies on. A node class added to the switch must derive from it too.
  auto& fonction = static_cast<FormuleFonction&>(*noeud);
  const auto appel = DecouperAppel(aTexte, fonction.Nom(), info.famille, false, false, aType == zrReEncodeDate);
  Arguments(fonction, info, appel, aIsAutoriserPreviousRecord);
  return noeud;
}

// ---------------------------------------------------------------------------------------------
// Entry points

FormulePtr TzrFormule::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte,
                                              bool aIsAutoriserPreviousRecord) {
  return FormuleParser::Construire(aOwner, aTexte, aIsAutoriserPreviousRecord);
}

bool TzrFormule::ClassIsFonction(std::string_view aTexte) {
  // Trims spaces and control characters. The conversion to unsigned keeps bytes of 128 and above
  // from being negative and so being trimmed as blanks.
  std::size_t debut = 0, fin = aTexte.size();
  while (debut < fin && static_cast<unsigned char>(aTexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(aTexte[fin - 1]) <= ' ') --fin;
  // These are left uninitialised because only the result of TrouverNom is used. Special names such
  // as Now also count as functions here.
  Special special;
  TzrTypeFormule type;
  bool sansParametre;
  return TrouverNom(aTexte.substr(debut, fin - debut), special, type, sansParametre);
}

FormulePtr TzrFormuleTest::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte,
                                                  bool aIsAutoriserPreviousRecord) {
  // Skips Construire for the outer level, so the operator is searched in the text as given, with
  // its comments, blanks and enclosing parentheses. The two sides are normalised when they are
  // parsed.
  return FormuleParser::Test(aOwner, aTexte, aIsAutoriserPreviousRecord);
}

FormulePtr TzrFormuleConcatene::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte,
                                                       bool aIsAutoriserPreviousRecord) {
  return FormuleParser::Concatene(aOwner, aTexte, aIsAutoriserPreviousRecord);
}

FormulePtr TzrFormuleAddition::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte,
                                                      bool aIsAutoriserPreviousRecord) {
  // aTexte must not be empty, because Addition reads its first character.
  return FormuleParser::Addition(aOwner, aTexte, aIsAutoriserPreviousRecord);
}

FormulePtr TzrFormuleMultiplication::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte,
                                                            bool aIsAutoriserPreviousRecord) {
  return FormuleParser::Multiplication(aOwner, aTexte, aIsAutoriserPreviousRecord);
}

FormulePtr TzrFormuleCaseWhen::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte,
                                                      bool aIsAutoriserPreviousRecord) {
  // The special kind alone selects the branch in Fonction; the type passed along is not read
  // there.
  return FormuleParser::Fonction(aOwner, zrCaseWhen, Special::CaseWhen, aIsAutoriserPreviousRecord, aTexte);
}

FormulePtr TzrFormuleCorres::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte,
                                                    bool aIsAutoriserPreviousRecord) {
  return FormuleParser::Fonction(aOwner, zrCorres, Special::Corres, aIsAutoriserPreviousRecord, aTexte);
}

FormulePtr TzrFormule1Elem::ClassConstruireFormule(TzrChamp* aOwner, TzrTypeFormule aType,
                                                   bool aIsAutoriserPreviousRecord, std::string_view aTexte) {
  // The class of the node follows from the description of aType, not from the class this is called
  // on: a type of the two-argument family gives a TzrFormule2Elem even from here.
  return FormuleParser::Fonction(aOwner, aType, Special::Aucun, aIsAutoriserPreviousRecord, aTexte);
}

FormulePtr TzrFormule2Elem::ClassConstruireFormule(TzrChamp* aOwner, TzrTypeFormule aType,
                                                   bool aIsAutoriserPreviousRecord, std::string_view aTexte) {
  return FormuleParser::Fonction(aOwner, aType, Special::Aucun, aIsAutoriserPreviousRecord, aTexte);
}

FormulePtr TzrFormule3Elem::ClassConstruireFormule(TzrChamp* aOwner, TzrTypeFormule aType,
                                                   bool aIsAutoriserPreviousRecord, std::string_view aTexte) {
  return FormuleParser::Fonction(aOwner, aType, Special::Aucun, aIsAutoriserPreviousRecord, aTexte);
}

FormulePtr TzrFormuleXElem::ClassConstruireFormule(TzrChamp* aOwner, TzrTypeFormule aType,
                                                   bool aIsAutoriserPreviousRecord, std::string_view aTexte) {
  return FormuleParser::Fonction(aOwner, aType, Special::Aucun, aIsAutoriserPreviousRecord, aTexte);
}

// ---------------------------------------------------------------------------------------------
// Literals and field references

FormulePtr TzrBooleen::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte) {
  const auto valeur = TryStrToBool(aTexte, *FormatMachine());
  if (!valeur) Erreur(Msg(strrs_ValeurPasBool, aTexte));
  return std::make_unique<TzrBooleen>(aOwner, *valeur);
}

FormulePtr TzrNumerique::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte) {
  aTexte = SansParenthesesEnglobantes(aTexte);
  const auto machine = FormatMachine();
  std::string texte;
  for (char c : aTexte) {
    // Point and comma both stand for the decimal separator, so a formula reads the same whatever
    // the machine setting. Neither can be used to group thousands.
    if (c == '.' || c == ',') texte += machine->DecimalSeparator;
    else texte += c;
  }
  const auto valeur = TryStrToFloat(texte, *machine);
  if (!valeur) Erreur(Msg(strrs_ValeurPasNum, texte));
  return std::make_unique<TzrNumerique>(aOwner, *valeur);
}

FormulePtr TzrTexte::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte) {
  // First pass, for checking only: with the doubled quotes left out, a quote may remain only at
  // the two ends. The text "a""b" passes, while "a"b" leaves a quote in the middle and is refused.
  std::string sansDoubles;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    if (aTexte[i] == '"' && i + 1 < aTexte.size() && aTexte[i + 1] == '"') {
      ++i;
      continue;
    }
    sansDoubles += aTexte[i];
  }
  if (sansDoubles.size() > 2 && sansDoubles.substr(1, sansDoubles.size() - 2).find('"') != std::string::npos)
    Erreur(Msg(strrs_FormuleTexteQuoteSimple, aTexte));
  // Comes before the removal of the outer quotes, which needs at least two characters.
  if (aTexte.size() < 2 || aTexte.front() != '"' || aTexte.back() != '"')
    Erreur(Msg(strrs_ChaineTexteNonValide, aTexte));
  std::string valeur;
  const std::string_view interieur = aTexte.substr(1, aTexte.size() - 2);
  for (std::size_t i = 0; i < interieur.size(); ++i) {
    valeur += interieur[i];
    // Of a doubled quote the first is kept and the second skipped, so a""b inside the outer quotes
    // gives the value a"b.
    if (interieur[i] == '"' && i + 1 < interieur.size() && interieur[i + 1] == '"') ++i;
  }
  return std::make_unique<TzrTexte>(aOwner, std::move(valeur));
}

FormulePtr TzrDate::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte) {
  const auto valeur = TryStrToDate(aTexte, *FormatMachine());
  if (!valeur) Erreur(Msg(strrs_ValeurPasDate, aTexte));
  return std::make_unique<TzrDate>(aOwner, *valeur);
}

FormulePtr TzrDateTime::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte) {
  const auto valeur = TryStrToDateTime(aTexte, *FormatMachine());
  if (!valeur) Erreur(Msg(strrs_ValeurPasDateTime, aTexte));
  return std::make_unique<TzrDateTime>(aOwner, *valeur);
}

int TzrFormuleChamp::ClassPositionPointEntreParenthese(std::string_view aTexte) {
  // Returns the position of the point counted from 1, or -1: in "(T).(C)" the sequence starts at
  // index 2 and the result is 4.
  const std::size_t at = aTexte.find(").(");
  return at == std::string_view::npos ? -1 : static_cast<int>(at + 2);
}

FormulePtr TzrFormuleChamp::ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte) {
  const std::size_t ouvrant = aTexte.find('[');
  if (ouvrant == std::string_view::npos) Erreur(Msg(strrs_CrochetOuvIntrouvable));
  // The first "]" closes the reference, so a field name containing that character cannot be
  // written this way.
  const std::size_t fermant = aTexte.find(']', ouvrant);
  if (fermant == std::string_view::npos) Erreur(Msg(strrs_CrochetFerIntrouvable));
  const std::string_view champ = aTexte.substr(ouvrant, fermant - ouvrant + 1);
  if (fermant + 1 < aTexte.size()) Erreur(Msg(strrs_TexteInutileChamp, aTexte.substr(fermant + 1), champ));
  const std::string_view nom = champ.substr(1, champ.size() - 2);

  TzrOwnerFormule* ownerFormule = aOwner ? aOwner->GetOwnerFormule() : nullptr;
  TzrModele* modele = ownerFormule ? ownerFormule->GetModele() : nullptr;
  TzrChamp* trouve = nullptr;
  std::vector<TzrChamp*> champs;
  const int point = ClassPositionPointEntreParenthese(nom);
  // A name with ").(" addresses a column of one of the model's tables; other names are looked up
  // among the fields the formula owner supplies.
  if (point > 0) {
    // For "(T).(C)" the index of the point is 3, the alias is one character from index 1, and the
    // column one character from index 5. The conditions cover names too short for both parts,
    // where the unsigned subtraction would wrap.
    const auto positionPoint = static_cast<std::size_t>(point - 1);
    const std::string_view alias = positionPoint >= 2 ? nom.substr(1, positionPoint - 2) : std::string_view{};
    const std::string_view colonne = positionPoint + 2 <= nom.size() - 1
                                         ? nom.substr(positionPoint + 2, nom.size() - positionPoint - 3)
                                         : std::string_view{};
    // Without a model, or with an unknown alias, trouve stays null and the error below is raised.
    if (modele && ChampsTable(*modele, alias, champs)) {
      // Two passes, so that an exact match on the described database name wins over a looser match
      // on the plain name, even when the latter comes first in the table. Groups are skipped in
      // both.
      for (TzrChamp* candidat : champs)
        if (!candidat->GetIsGroupe() && candidat->NomAvecDescriptionBDD() == colonne) {
          trouve = candidat;
          break;
        }
      if (!trouve)
        for (TzrChamp* candidat : champs)
          if (!candidat->GetIsGroupe() && SameTextAscii(candidat->GetNom(), colonne)) {
            trouve = candidat;
            break;
          }
    }
  } else if (ownerFormule) {
    TzrChampBIList champsBI;
    ownerFormule->GetChampBIList(champsBI);
    for (std::size_t i = 0; i < champsBI.Count(); ++i) champs.push_back(champsBI.GetItem(i));
    // Again the exact name is tried over the whole list before the looser comparison, so two
    // fields whose names differ only by what SameTextAscii ignores can still both be reached.
    for (TzrChamp* candidat : champs)
      if (!candidat->GetIsGroupe() && candidat->GetNom() == nom) {
        trouve = candidat;
        break;
      }
    if (!trouve)
      for (TzrChamp* candidat : champs)
        if (!candidat->GetIsGroupe() && SameTextAscii(candidat->GetNom(), nom)) {
          trouve = candidat;
          break;
        }
  }
  if (!trouve) {
    // The wording follows the owner: a model is named in the message. An absent owner takes the
    // report wording, since the cast of a null pointer gives null.
    if (OwnerCommeModele(ownerFormule))
      Erreur(Msg(strrs_ChpIntrouvableDansModele, nom, modele ? modele->NomArbre() : std::string()));
    Erreur(Msg(strrs_ChpIntrouvableDansReport, nom));
  }
  return std::make_unique<TzrFormuleChamp>(aOwner, *trouve);
}

}  // namespace vantelo
