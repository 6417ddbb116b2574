/*
 * Turns a list of condition and result pairs plus a fallback value into a conditional formula for
 * the internal engine, a database or a spreadsheet. The same data is stored as comma text in
 * nested levels: a pair becomes one item of the list's text, which becomes one value of the
 * assistant's text. Commentaire writes a level and ChargerViaCommentaire reads it back in the same
 * order of nesting. CreerNoeud shows the pairs and the fallback as a tree whose nodes point back
 * to them.
 */
#include "model/formula/AssistantTransfo.h"

#include <stdexcept>

#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TreeModel.h"

namespace vantelo {

namespace {

// These keys are part of the stored text and serve both writing and reading. Changing one would
// make texts saved earlier lose that value on loading.
constexpr std::string_view kCleSi = "Si";
constexpr std::string_view kCleAlors = "Alors";
constexpr std::string_view kCleSiAlorsList = "SiAlorsList";
constexpr std::string_view kCleSinon = "Sinon";

// The argument separator of spreadsheet formulas. The web spreadsheet takes formulas in the
// Excel syntax, so only OpenOffice differs.
std::string_view SeparateurTableur(TTableurType aTableur) { return aTableur == tOpenOffice ? ";" : ","; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrSiAlors

std::string TzrSiAlors::Commentaire() const {
  // For Si "A>1" and Alors "2" the items are "Si=A>1" and "Alors=2". CommaText does the quoting,
  // so commas inside a condition do not split it.
  StringList liste;
  liste.SetValue(kCleSi, Si);
  liste.SetValue(kCleAlors, Alors);
  return liste.CommaText();
}

void TzrSiAlors::ChargerViaCommentaire(std::string_view aCommentaire) {
  StringList liste;
  liste.SetCommaText(aCommentaire);
  Si = liste.Values(kCleSi);
  Alors = liste.Values(kCleAlors);
}

// ---------------------------------------------------------------------------------------------
// TzrSiAlorsList

void TzrSiAlorsList::SetItem(std::size_t aIndex, std::unique_ptr<TzrSiAlors> aItem) {
  // Throws std::out_of_range for a bad index. The pair formerly at this place is destroyed, so
  // pointers to it become invalid.
  FItems.at(aIndex) = std::move(aItem);
}

TzrSiAlors* TzrSiAlorsList::Add(std::unique_ptr<TzrSiAlors> aItem) {
  FItems.push_back(std::move(aItem));
  // The list owns the pair; the returned pointer remains valid when the vector grows, because only
  // the unique_ptr moves, and ends when the pair is deleted or replaced.
  return FItems.back().get();
}

void TzrSiAlorsList::Delete(std::size_t aIndex) {
  // Checked first because erase has undefined behaviour on an invalid position. After a deletion
  // the later pairs move down by one index.
  if (aIndex >= FItems.size()) throw std::out_of_range("TzrSiAlorsList::Delete");
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex));
}

std::string TzrSiAlorsList::Commentaire() const {
  StringList liste;
  // The whole text of a pair is added as a single item, so its own commas need a second level of
  // quoting.
  for (const auto& item : FItems) liste.Add(item->Commentaire());
  return liste.CommaText();
}

void TzrSiAlorsList::ChargerViaCommentaire(std::string_view aCommentaire) {
  StringList liste;
  liste.SetCommaText(aCommentaire);
  std::vector<std::unique_ptr<TzrSiAlors>> items;
  for (const std::string& entree : liste.Lignes()) {
    auto item = std::make_unique<TzrSiAlors>();
    item->ChargerViaCommentaire(entree);
    items.push_back(std::move(item));
  }
  // The new pairs are built aside and installed last, so an exception during reading leaves the
  // former list unchanged.
  FItems = std::move(items);
}

// ---------------------------------------------------------------------------------------------
// TzrAssistantTransfo

std::unique_ptr<TzrAssistantTransfo> TzrAssistantTransfo::Clone(const TzrAssistantTransfo* aAssistant) {
  if (!aAssistant) return nullptr;
  auto copie = std::make_unique<TzrAssistantTransfo>();
  // Pairs are cloned one by one, so editing the copy does not alter the source.
  for (std::size_t i = 0; i < aAssistant->FzrSiAlorsList.Count(); ++i)
    copie->FzrSiAlorsList.Add(aAssistant->FzrSiAlorsList.GetItem(i)->Clone());
  copie->Sinon = aAssistant->Sinon;
  return copie;
}

std::string TzrAssistantTransfo::Commentaire() const {
  StringList liste;
  liste.SetValue(kCleSiAlorsList, FzrSiAlorsList.Commentaire());
  liste.SetValue(kCleSinon, Sinon);
  return liste.CommaText();
}

void TzrAssistantTransfo::ChargerViaCommentaire(std::string_view aCommentaire) {
  StringList liste;
  liste.SetCommaText(aCommentaire);
  FzrSiAlorsList.ChargerViaCommentaire(liste.Values(kCleSiAlorsList));
  Sinon = liste.Values(kCleSinon);
}

// With pairs A, 1 and B, 2 and fallback 3, the results are "CaseWhen(A;1;B;2;3)", "CASE WHEN A
// THEN 1 WHEN B THEN 2 ELSE 3 END" and "If(A,1,If(B,2,3))". The texts are inserted as they are,
// and the order of pairs sets their priority.
std::string TzrAssistantTransfo::GenererFormule(TCalculType aCalculType, TTableurType aTableur) const {
  std::string formule;
  switch (aCalculType) {
    case cInterne:
      formule = "CaseWhen(";
      for (std::size_t i = 0; i < FzrSiAlorsList.Count(); ++i)
        formule += FzrSiAlorsList.GetItem(i)->Si + ";" + FzrSiAlorsList.GetItem(i)->Alors + ";";
      formule += Sinon + ")";
      break;
    case cBDD:
      formule = "CASE";
      for (std::size_t i = 0; i < FzrSiAlorsList.Count(); ++i)
        formule += " WHEN " + FzrSiAlorsList.GetItem(i)->Si + " THEN " + FzrSiAlorsList.GetItem(i)->Alors;
      formule += " ELSE " + Sinon + " END";
      break;
    case cTableur: {
      const std::string separateur(SeparateurTableur(aTableur));
      for (std::size_t i = 0; i < FzrSiAlorsList.Count(); ++i)
        formule += "If(" + FzrSiAlorsList.GetItem(i)->Si + separateur + FzrSiAlorsList.GetItem(i)->Alors + separateur;
      // Each pair opened one "If(", so as many brackets are closed. Without pairs only the
      // fallback remains.
      formule += Sinon + std::string(FzrSiAlorsList.Count(), ')');
      break;
    }
    // No calculation gives an empty formula.
    case cAucun: break;
  }
  return formule;
}

void TzrAssistantTransfo::CreerNoeud(TreeView& atv) const {
  // Declared before Clear and kept until the function returns, so it spans the whole rebuild.
  TreeUpdate miseAJour(atv);
  atv.Clear();
  const auto ajouter = [&atv](TreeNode* aParent, std::string aTexte, const void* aObjet) {
    TreeNode* noeud = atv.AddChild(aParent, std::move(aTexte));
    // A borrowed pointer: the tree must be rebuilt or cleared once a pair is deleted or the
    // assistant destroyed.
    noeud->Objet = aObjet;
    return noeud;
  };
  for (std::size_t i = 0; i < FzrSiAlorsList.Count(); ++i) {
    const TzrSiAlors* paire = FzrSiAlorsList.GetItem(i);
    TreeNode* si = ajouter(nullptr, Msg(strrs_Si) + " " + paire->Si, paire);
    ajouter(si, Msg(strrs_Alors) + " " + paire->Alors, paire);
  }
  // The fallback has no pair, so both of its nodes refer to the assistant itself.
  TreeNode* sinon = ajouter(nullptr, Msg(strrs_Sinon), this);
  ajouter(sinon, Sinon, this);
  atv.FullExpand();
}

}  // namespace vantelo
