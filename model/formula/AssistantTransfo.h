#pragma once
// The transformation wizard of a calculated report field: a chain of (if a condition holds, then a
// value) pairs with an else value, turned into the field's formula in the form its calculation
// kind needs (the formula language's CaseWhen, an SQL CASE WHEN, or nested spreadsheet If), and
// kept in the field's comment text as Name=Value comma texts.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "core/ProduitType.h"

namespace vantelo {

class TreeView;

// The text of an unset condition, value or else value.
inline constexpr std::string_view kTexteNonDefini = "<?>";

// One pair: when Si holds, the field takes Alors. Both texts are written in the formula language of
// the field's calculation kind and joined into the formula as they are.
class TzrSiAlors {
 public:
  std::string Si{kTexteNonDefini};
  std::string Alors{kTexteNonDefini};

  std::unique_ptr<TzrSiAlors> Clone() const { return std::make_unique<TzrSiAlors>(*this); }
  // "Si" and "Alors" as Name=Value comma text; an empty text is left out.
  std::string Commentaire() const;
  // Reads both keys; an absent key gives an empty text.
  void ChargerViaCommentaire(std::string_view aCommentaire);
};

// The pairs in evaluation order; the list owns them.
class TzrSiAlorsList {
 public:
  std::size_t Count() const { return FItems.size(); }
  // Throws std::out_of_range outside 0..Count-1.
  TzrSiAlors* GetItem(std::size_t aIndex) const { return FItems.at(aIndex).get(); }
  // Replaces (and frees) the pair at aIndex.
  void SetItem(std::size_t aIndex, std::unique_ptr<TzrSiAlors> aItem);
  TzrSiAlors* Add(std::unique_ptr<TzrSiAlors> aItem);
  void Delete(std::size_t aIndex);
  void Clear() { FItems.clear(); }

  // One entry per pair, in order, each the pair's comment text.
  std::string Commentaire() const;
  // Replaces the pairs by one new pair per entry, in entry order.
  void ChargerViaCommentaire(std::string_view aCommentaire);

 private:
  std::vector<std::unique_ptr<TzrSiAlors>> FItems;
};

class TzrAssistantTransfo {
 public:
  TzrSiAlorsList& zrSiAlorsList() { return FzrSiAlorsList; }
  const TzrSiAlorsList& zrSiAlorsList() const { return FzrSiAlorsList; }
  std::string Sinon{kTexteNonDefini};

  // A wizard with copies of every pair, in order, and the same else value; nullptr for nullptr.
  static std::unique_ptr<TzrAssistantTransfo> Clone(const TzrAssistantTransfo* aAssistant);

  // "SiAlorsList" (the pairs' comment text) and "Sinon" as Name=Value comma text.
  std::string Commentaire() const;
  // Reads both keys; the pairs are replaced.
  void ChargerViaCommentaire(std::string_view aCommentaire);

  // The field's formula for its calculation kind: CaseWhen(A;X;...;Z) for the formula language,
  // CASE WHEN A THEN X ... ELSE Z END for the database, nested If(A,X,...Z) for the spreadsheet
  // (";" between arguments for OpenOffice), empty for cAucun. Texts are joined unquoted.
  std::string GenererFormule(TCalculType aCalculType, TTableurType aTableur) const;

  // Fills atv with the wizard: per pair a node "Si <condition>" holding the pair with one child
  // "Alors <value>"; then a node "Sinon" holding the wizard with the else value as child; all
  // expanded. The three words are those of the active language.
  void CreerNoeud(TreeView& atv) const;

 private:
  TzrSiAlorsList FzrSiAlorsList;
};

}  // namespace vantelo
