// Field references, date placeholders and embedded formulas inside the texts users write in a
// model (hand-written conditions, database-computed fields).

#include <algorithm>
#include <optional>
#include <regex>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/filter/Filtre.h"
#include "model/formula/Formule.h"
#include "model/objects/Jointure.h"
#include "model/formula/FormuleContexte.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/objects/TexteChamp.h"

namespace vantelo {

namespace {

// A table column is written [(Alias).(Name)] and is recognised by the text between its two pairs
// of parentheses; a reference without that text, such as [Marge], names one of the model's
// calculated fields.
constexpr std::string_view kSeparateurTableChamp = ").(";

// A reference of the text, positions from 0, brackets included.
struct Reference {
  std::size_t Debut = 0;
  std::size_t Fin = 0;  // the closing bracket
  bool IsColonne = false;
  std::string Alias;
  std::string Nom;
};

// The next reference at or after aDepart (brackets inside quoted strings do not count).
std::optional<Reference> ReferenceSuivante(const std::string& aTexte, std::size_t aDepart) {
  // PosCaractereHorsChaine counts from 1 and gives a negative number when it finds nothing, while
  // Reference counts from 0: hence the + 1 on the way in and the - 1 on the way out.
  const int debut = PosCaractereHorsChaine(aTexte, '[', 1, 0, static_cast<int>(aDepart) + 1);
  if (debut < 0) return std::nullopt;
  const int fin = PosCaractereHorsChaine(aTexte, ']', 1, 0, debut);
  // An opening bracket left open gives the same empty result as no bracket at all. A caller that
  // must tell the two apart has to look for the bracket itself, as InterpreterChampDansFormule
  // does.
  if (fin < 0) return std::nullopt;
  Reference reference;
  reference.Debut = static_cast<std::size_t>(debut - 1);
  reference.Fin = static_cast<std::size_t>(fin - 1);
  // For "[(CLI).(Nom)]", Debut is 0 and Fin is 12, so the inside is "(CLI).(Nom)"; the separator
  // is at 4, which gives the alias "CLI" from position 1 and the name "Nom" from position 7 up to
  // the last ")" at 10.
  const std::string interieur = aTexte.substr(reference.Debut + 1, reference.Fin - reference.Debut - 1);
  const std::size_t separateur = interieur.find(kSeparateurTableChamp);
  if (separateur != std::string::npos) {
    reference.IsColonne = true;
    const std::size_t ouvrante = interieur.find('(');
    const std::size_t fermante = interieur.rfind(')');
    reference.Alias = interieur.substr(ouvrante + 1, separateur - ouvrante - 1);
    const std::size_t debutNom = separateur + kSeparateurTableChamp.size();
    // Taking the last ")" keeps a name that holds parentheses whole: "(T).(Prix (HT))" gives "Prix
    // (HT)". When nothing closes the name, the last ")" is the separator's own, before debutNom,
    // and the name is left empty.
    reference.Nom = fermante > debutNom ? interieur.substr(debutNom, fermante - debutNom) : std::string();
  } else {
    reference.Nom = interieur;
  }
  return reference;
}

// The field a reference names, or the lookup error.
TzrChamp* ResoudreReference(const TzrModele& aModele, const Reference& aReference) {
  if (aReference.IsColonne) {
    const TzrTable* table = aModele.zrTableList() ? aModele.zrTableList()->GetByAlias(aReference.Alias) : nullptr;
    if (!table) throw ExceptionDetail(Msg(strrs_TableIntrouvable, aReference.Alias));
    TzrChamp* champ = table->zrChampList().GetByNomDescriptionBDD(aReference.Nom);
    // Tried only when GetByNomDescriptionBDD finds nothing. GetChampByNomTableNomChamp keeps the
    // same order; changing one alone could make the same reference lead to two different columns.
    if (!champ) champ = table->zrChampList().GetByNom(aReference.Nom, false, false);
    if (!champ) throw ExceptionDetail(Msg(strrs_ChampInexistantDansTable, aReference.Nom, table->Alias()));
    return champ;
  }
  // A reference without a table part is looked up among the calculated fields alone, which is what
  // allows InterpreterChampDansFormule to cast the result to TzrChampBI when IsColonne is false.
  TzrChampBI* champ = aModele.zrChampBIList().GetByNom(aReference.Nom, true, false);
  if (!champ) throw ExceptionDetail(Msg(strrs_ChpIntrouvableDansModele, aReference.Nom, aModele.NomArbre()));
  return champ;
}

// Works in one pass and resumes after the text just put in, so a new text that contains the old
// one is not replaced again. aAncien must not be empty: an empty text is found at every position
// and the loop would not end.
std::string RemplacerTout(std::string aTexte, std::string_view aAncien, std::string_view aNouveau) {
  for (std::size_t pos = aTexte.find(aAncien); pos != std::string::npos;
       pos = aTexte.find(aAncien, pos + aNouveau.size()))
    aTexte.replace(pos, aAncien.size(), aNouveau);
  return aTexte;
}

}  // namespace

// Cuts the text at its parentheses, so it takes a reference with or without the brackets around
// it. Where ResoudreReference throws, a malformed text, an unknown alias or an unknown column
// gives nullptr here.
TzrChamp* TzrModele::GetChampByNomTableNomChamp(const std::string& aNomTableChamp) const {
  const std::size_t ouvrante = aNomTableChamp.find('(');
  const std::size_t separateur = aNomTableChamp.find(kSeparateurTableChamp);
  const std::size_t fermante = aNomTableChamp.rfind(')');
  // In a text like "x).(b)" the separator, at 1, comes before the first "(", at 3; without this
  // test the length of the alias would go below zero and wrap round.
  if (ouvrante == std::string::npos || separateur == std::string::npos || separateur < ouvrante) return nullptr;
  const std::size_t debutNom = separateur + kSeparateurTableChamp.size();
  if (fermante == std::string::npos || fermante < debutNom) return nullptr;
  const TzrTable* table =
      FzrTableList ? FzrTableList->GetByAlias(aNomTableChamp.substr(ouvrante + 1, separateur - ouvrante - 1)) : nullptr;
  if (!table) return nullptr;
  const std::string nom = aNomTableChamp.substr(debutNom, fermante - debutNom);
  if (TzrChamp* champ = table->zrChampList().GetByNomDescriptionBDD(nom)) return champ;
  return table->zrChampList().GetByNom(nom, false, false);
}

TzrChamp* TzrModele::GetChampByNomTableLibelleChamp(const std::string& aNomTableChamp, bool aIsLangueActive,
                                                    const TzrLangue* aLangue) const {
  const std::size_t ouvrante = aNomTableChamp.find('(');
  const std::size_t separateur = aNomTableChamp.find(kSeparateurTableChamp);
  if (ouvrante == std::string::npos || separateur == std::string::npos || separateur < ouvrante) return nullptr;
  const std::size_t debutNom = separateur + kSeparateurTableChamp.size();
  const std::size_t fermante = aNomTableChamp.find(')', debutNom);
  if (fermante == std::string::npos) return nullptr;
  const TzrTable* table =
      FzrTableList ? FzrTableList->GetByAlias(aNomTableChamp.substr(ouvrante + 1, separateur - ouvrante - 1)) : nullptr;
  if (!table) return nullptr;
  return table->zrChampList().GetByLibelle(aNomTableChamp.substr(debutNom, fermante - debutNom), aIsLangueActive,
                                           aLangue);
}

// Calls Add once per reference, in the order of the text. A reference that leads to no field
// throws, with the fields before it already added; a bracket left open ends the walk without an
// error.
void TzrModele::RetrouverChampDansFormule(TzrChampList& aListe, const std::string& aFormule) const {
  std::size_t position = 0;
  while (const std::optional<Reference> reference = ReferenceSuivante(aFormule, position)) {
    aListe.Add(ResoudreReference(*this, *reference));
    position = reference->Fin + 1;
  }
}

std::string TzrModele::InterpreterChampDansFormule(const TzrComponent* aOwnerFormule, const std::string& aFormule,
                                                   bool aIsFiltreDeleteInsertSuppression,
                                                   int aFormuleRC_DecalageIndicEnAmont,
                                                   const TCompterCachedEntre& aCompterCachedEntre, int aIndex) {
  std::string texte = aFormule;
  // The search goes on after each replacement, so that an expression holding brackets of its own
  // (bracket-delimited names) is never read again as a reference.
  std::size_t position = 0;
  // How much longer the text has grown than the formula, to give positions in the formula.
  std::ptrdiff_t decalage = 0;
  while (true) {
    const std::optional<Reference> reference = ReferenceSuivante(texte, position);
    if (!reference) {
      // A bracket left open would reach the database as it is, and fail there or match nothing.
      const int ouvert = PosCaractereHorsChaine(texte, '[', 1, 0, static_cast<int>(position) + 1);
      // ouvert counts in the text already changed, and decalage brings it back to the user's
      // formula. With "[A] + [B" and [A] replaced by "T.COL_A", decalage is 7 - 3 = 4 and the open
      // bracket found at 11 is reported at 7.
      if (ouvert > 0) throw ExceptionDetail(Msg(strrs_CrochetFerIntrouvablePosition, ouvert - decalage));
      break;
    }
    TzrChamp* champ = ResoudreReference(*this, *reference);
    if (!reference->IsColonne) {
      const auto* champBI = static_cast<const TzrChampBI*>(champ);
      // Such a field is refused: unless it is aggregated, RemplirChampBesoinSQLList selects its
      // source fields in its place, not the field itself. The owner only decides the message:
      // calculated field, filter, or anything else, a null owner included.
      if (!champBI->zrChampSource() && champBI->CalculType() == cInterne) {
        if (const auto* calcule = dynamic_cast<const TzrChampBI*>(aOwnerFormule))
          throw ExceptionDetail(Msg(strrs_ChpTransformeInterditDansCalculBD, champ->GetNom(), calcule->GetNom()));
        if (dynamic_cast<const TzrFiltreGeneral*>(aOwnerFormule))
          throw ExceptionDetail(Msg(strrs_ChpTransformeInterditDansFiltre, champ->GetNom()));
        throw ExceptionDetail(Msg(strrs_ChpTransformeInterditDansFormule, champ->GetNom(), aFormule));
      }
    }
    const std::string sql = champ->FormuleSQL(false, aIsFiltreDeleteInsertSuppression, aFormuleRC_DecalageIndicEnAmont,
                                              aCompterCachedEntre, aIndex);
    texte.replace(reference->Debut, reference->Fin - reference->Debut + 1, sql);
    position = reference->Debut + sql.size();
    decalage +=
        static_cast<std::ptrdiff_t>(sql.size()) - static_cast<std::ptrdiff_t>(reference->Fin - reference->Debut + 1);
  }
  // Done last, once no more references are sought, so that "{Bracket1}x{Bracket2}" comes out as a
  // literal "[x]" and is not taken for a field.
  texte = RemplacerTout(texte, "{Bracket1}", "[");
  return RemplacerTout(texte, "{Bracket2}", "]");
}

std::string TzrModele::ClassRemplacerAccolade(const std::string& aFormule) {
  std::string texte = RemplacerSansCasse(aFormule, "{ETLDateOK}", "ETLDateOK");
  texte = RemplacerSansCasse(texte, "{ETLDate}", "ETLDate");
  return RemplacerSansCasse(texte, "{date}", "Date");
}

std::string TzrModele::ClassInterpreterFormule(TzrModele* aModele, const std::string& aFormule,
                                               bool aIsDeleteInsertSuppression, bool aIsFormaterAvecBaseDeDonnees) {
  const std::string texte = ClassRemplacerAccolade(aFormule);
  // The temporary field "Test" owns the formula: owned by the model, in none of its lists, so the
  // formula sees the model's fields without the model changing.
  std::unique_ptr<TzrChampBI, void (*)(TzrChampBI*)> champ(new TzrChampBI(aModele, nullptr, "Test", nullptr),
                                                           [](TzrChampBI* c) { c->Liberer(); });
  // formule is declared after its owner champ, so it is destroyed before it, on an exception too;
  // the other order would leave the formula with a released owner.
  const FormulePtr formule = TzrFormule::ClassConstruireFormule(champ.get(), texte, false);
  const TzrNoLigne noLigne;
  const TChampType type = formule->TypeRetour();
  const FormatSettings& format = *FormatMachine();
  std::string valeur;
  // The formula's return type chooses the method that computes it, and the same type goes to
  // FormaterValeur below, so text and type must stay in step. A boolean travels as "1" or "0".
  switch (type) {
    case ftzrTexte: valeur = formule->ResultatTexte(noLigne); break;
    case ftzrBooleen: valeur = formule->ResultatBooleen(noLigne) ? "1" : "0"; break;
    case ftzrNumerique: valeur = FloatToStr(formule->ResultatNumerique(noLigne), format); break;
    case ftzrDateTime: valeur = DateTimeToStr(formule->ResultatDateTime(noLigne), format); break;
    case ftzrDate: valeur = DateToStr(formule->ResultatDateTime(noLigne), format); break;
    case ftzrTime: valeur = TimeToStr(formule->ResultatDateTime(noLigne), format); break;
  }
  if (!aIsFormaterAvecBaseDeDonnees) return valeur;
  // The value has to follow the syntax of the database that will read it: the warehouse for a
  // delete, the model's own connection otherwise. Without a connection the raw text is returned.
  const TzrConnexion* conn = aIsDeleteInsertSuppression ? aModele->ConnexionDW() : aModele->Connexion();
  if (!conn) return valeur;
  return FormaterValeur(conn->SyntaxeSQL(), conn->CoucheDBExpress(), conn->Pilote(), valeur, type, opEgal, aAucune,
                        false, false, false, false);
}

std::string TzrModele::ClassInterpreterArobase(TzrModele* aModele, const std::string& aFormule,
                                               bool aIsFiltreDeleteInsertSuppression,
                                               bool aIsFormaterAvecBaseDeDonnees,
                                               const std::function<std::string(const std::string&)>& aTransformer) {
  std::string texte = aFormule;
  std::size_t recherche = 0;
  for (std::size_t arobase = texte.find('@', recherche); arobase != std::string::npos;
       arobase = texte.find('@', recherche)) {
    // arobase counts from 0 and ouvrante from 1, so arobase + 2 is the character after the "@". In
    // "@(1+2)", arobase is 0, ouvrante 2 and fermante 6: the formula is the 3 characters from
    // index 2, and the 6 characters from index 0 are replaced.
    const int ouvrante = PosCaractereHorsChaine(texte, '(', 1, 0, static_cast<int>(arobase) + 2);
    // Only spaces may stand between the "@" and its parenthesis: "@ (x)" is a group, while "@a
    // (x)" is not and stays in the text as it is.
    const bool isGroupe =
        ouvrante > 0 && texte.find_first_not_of(' ', arobase + 1) == static_cast<std::size_t>(ouvrante - 1);
    if (!isGroupe) {
      recherche = arobase + 1;
      continue;
    }
    const int fermante = PosCaractereHorsChaine(texte, ')', 1, 0, ouvrante + 1);
    if (fermante < 0) throw ExceptionDetail(Msg(strrs_ParentheseFerIntrouvableFonction, "@"));
    const std::size_t debut = static_cast<std::size_t>(ouvrante);  // just after "("
    const std::string formule = texte.substr(debut, static_cast<std::size_t>(fermante - 1) - debut);
    std::string valeur =
        ClassInterpreterFormule(aModele, formule, aIsFiltreDeleteInsertSuppression, aIsFormaterAvecBaseDeDonnees);
    if (aTransformer) valeur = aTransformer(valeur);
    texte.replace(arobase, static_cast<std::size_t>(fermante) - arobase, valeur);
    // Searching from inside the value would read an "@" it holds as another group.
    recherche = arobase + valeur.size();
  }
  return texte;
}

std::string TzrModele::InterpreterTexte(const TzrComponent* aOwnerFormule, const std::string& aFormule,
                                        bool aIsFiltreDeleteInsertSuppression) {
  // References go first, so one inside "@(...)" has already become SQL text when the formula is
  // evaluated, and an "@(...)" brought in by a field's SQL is evaluated as well.
  const std::string texte =
      InterpreterChampDansFormule(aOwnerFormule, aFormule, aIsFiltreDeleteInsertSuppression, 1, {}, 0);
  return ClassInterpreterArobase(this, texte, aIsFiltreDeleteInsertSuppression, true);
}

// To be called once the field bears its new name, which is read from aChamp. The brackets are part
// of the searched text, so renaming "Prix" changes "[Prix]" and leaves "[PrixTotal]" alone.
void TzrModele::RenommerChampDansTransformation(TzrChampBI* aChamp, const std::string& aAncienNom) {
  const std::string ancien = "[" + aAncienNom + "]";
  const std::string nouveau = "[" + aChamp->GetNom() + "]";
  for (std::size_t i = 0; i < FzrChampBIList->Count(); ++i) {
    TzrChampBI* champ = FzrChampBIList->GetItem(i);
    if (champ->IsGroupe() || champ->zrChampSource()) continue;
    const std::string formule = champ->GetTexteFormule();
    if (formule.empty()) continue;
    const std::string remplacee = RemplacerSansCasse(formule, ancien, nouveau);
    if (remplacee != formule) champ->SetTexteFormule(remplacee);
  }
}

}  // namespace vantelo

namespace vantelo {

namespace {

bool IsTableDisponible(const TzrTableList* aTableDisponibleList, const TzrChamp* aColonne) {
  return !aTableDisponibleList || aTableDisponibleList->Contient(aColonne->GetTable());
}

// The first column tied to aColonne by the virtual links whose table is available, or nullptr.
TzrChamp* ColonneLieeDisponible(const TzrLienVirtuelList& aLiens, TzrChamp* aColonne,
                                const TzrTableList* aTableDisponibleList) {
  TzrChampList liees;
  aLiens.GetChampLiedList(liees, aColonne);
  for (std::size_t i = 0; i < liees.Count(); ++i)
    if (TzrChamp* liee = liees.GetItem(i); liee != aColonne && IsTableDisponible(aTableDisponibleList, liee))
      return liee;
  return nullptr;
}

}  // namespace

// For a sub-query limited to some tables, moves fields from columns out of reach to linked columns
// within reach: a source column is swapped by pointer, a formula by rewriting its references.
// Where no linked column is available, the field keeps what it had.
void TzrModele::ReaffecterChampDansLienVirtuel(const TzrTableList* aTableDisponibleList, TzrChampBIList& aChampList) {
  if (!IsMultiRequete() || !FzrLienVirtuelList) return;
  // Re-pointing serves one run over one sub-query: the model stays as unmodified as it was.
  const TzrInstantane instantane = SaisirInstantane(false);
  static const std::regex kReferenceColonne(R"((\[.+?\)\.\(.+?\]))");
  for (std::size_t i = 0; i < aChampList.Count(); ++i) {
    TzrChampBI* champ = aChampList.GetItem(i);
    if (TzrChamp* source = champ->zrChampSource()) {
      if (!FzrLienVirtuelList->HasChampLied(source) || IsTableDisponible(aTableDisponibleList, source)) continue;
      if (TzrChamp* liee = ColonneLieeDisponible(*FzrLienVirtuelList, source, aTableDisponibleList))
        champ->SetzrChampSource(liee);
      continue;
    }
    std::string formule = champ->TexteFormule();
    std::vector<std::string> references;
    // The matches are collected before anything is replaced, because the iterator reads formule in
    // place and a change would invalidate it. One entry per distinct text is enough, as
    // RemplacerTout changes all its occurrences.
    for (auto it = std::sregex_iterator(formule.begin(), formule.end(), kReferenceColonne);
         it != std::sregex_iterator(); ++it)
      if (std::find(references.begin(), references.end(), it->str()) == references.end())
        references.push_back(it->str());
    bool isChange = false;
    for (const std::string& reference : references) {
      TzrChamp* colonne = GetChampByNomTableNomChamp(reference);
      if (!colonne || !FzrLienVirtuelList->HasChampLied(colonne) || IsTableDisponible(aTableDisponibleList, colonne))
        continue;
      if (TzrChamp* liee = ColonneLieeDisponible(*FzrLienVirtuelList, colonne, aTableDisponibleList)) {
        formule = RemplacerTout(formule, reference, liee->GetNomChampComplet());
        isChange = true;
      }
    }
    if (isChange) champ->SetTexteFormule(formule);
  }
  RetablirInstantane(instantane);
}

void TzrModele::ReaffecterChampSourceInitial(TzrChampBIList& aChampList) {
  const TzrInstantane instantane = SaisirInstantane(false);
  for (std::size_t i = 0; i < aChampList.Count(); ++i) {
    TzrChampBI* champ = aChampList.GetItem(i);
    // The model's field of the same full name gives the source column to go back to. A field
    // unknown to the model, or whose model field has no source, keeps its present one.
    const TzrChampBI* initial = FzrChampBIList->GetByNomComplet(champ->NomComplet());
    if (initial && initial->zrChampSource()) champ->SetzrChampSource(initial->zrChampSource());
  }
  RetablirInstantane(instantane);
}

}  // namespace vantelo
