/*
 * Turns the text of an entry into a Boolean or an integer, either leniently with a default or
 * strictly with an exception.
 */
#include "model/objects/CommentText.h"

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/filter/Filtre.h"

namespace vantelo {

CommentText::CommentText(std::string_view aTexte) { FListe.SetCommaText(aTexte); }

bool CommentText::Booleen(std::string_view aCle, bool aDefaut) const {
  return ParseBoolean(Texte(aCle)).value_or(aDefaut);
}

// The empty test comes before the parsing, otherwise an absent key would be reported as
// unreadable.
std::optional<bool> CommentText::BooleenStrict(std::string_view aCle) const {
  const std::string texte = Texte(aCle);
  if (texte.empty()) return std::nullopt;
  if (const std::optional<bool> valeur = ParseBoolean(texte)) return valeur;
  // The inner message quotes the bad text and the outer one adds the key it was found under.
  throw ExceptionDetail(Msg(strrs_CleCommentaireIncorrecte, aCle, Msg(strrs_BooleenIncorrect, texte)));
}

int CommentText::Entier(std::string_view aCle, int aDefaut) const { return TryStrToInt(Texte(aCle)).value_or(aDefaut); }

std::optional<long long> CommentText::EntierStrict(std::string_view aCle) const {
  const std::string texte = Texte(aCle);
  if (texte.empty()) return std::nullopt;
  if (const std::optional<int> valeur = TryStrToInt(texte)) return *valeur;
  throw ExceptionDetail(Msg(strrs_CleCommentaireIncorrecte, aCle, Msg(strrs_EntierIncorrect, texte)));
}

}  // namespace vantelo
