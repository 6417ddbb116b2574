// The node classes of the formula language other than the function families: the base, the
// constants, the field reference and the operators.

#include "model/formula/Formule.h"

#include <algorithm>
#include <random>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/objects/ChampBI.h"

namespace vantelo {

namespace {

// Evaluates the nodes of a formula tree row by row, each node asking its children and combining
// what they return. TypeRetour tells the caller which result operation to use, and IsNull has to
// be asked first, since a result read on a null row carries no meaning of its own. The same tree
// is also walked to collect the fields it uses into a shared list without duplicates. Calling an
// operation that a node does not override ends in the internal error raised here.
[[noreturn]] void MethodeInterdite() { throw InternalError("la méthode ne doit pas être appelée"); }

void AjouterSiAbsent(TzrChampList& aChampList, TzrChamp* aChamp) {
  if (!aChampList.Contient(aChamp)) aChampList.Add(aChamp);
}

}  // namespace

// Only the bytes A to Z are folded, so accented letters still differ by case. "ABC" against "abd"
// gives -1 at the third letter.
int CompareSansCasse(std::string_view a, std::string_view b) {
  const std::size_t longueur = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < longueur; ++i) {
    // Unsigned bytes make anything above 127 sort after ASCII, whether or not plain char is
    // signed.
    auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With equal common parts the shorter text comes first: "Ab" sorts before "abc".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string NomTypeChamp(TChampType aType) {
  switch (aType) {
    case ftzrTexte: return Msg(strrs_Texte);
    case ftzrBooleen: return Msg(strrs_Booleen);
    case ftzrNumerique: return Msg(strrs_Numerique);
    case ftzrDateTime: return Msg(strrs_DateHeure);
    case ftzrDate: return Msg(strrs_Date);
    case ftzrTime: return Msg(strrs_Heure);
  }
  // Reached only for a value outside the enumeration; the name is then empty.
  return {};
}

// ---------------------------------------------------------------------------------------------
// Base

std::string_view TzrFormule::Nom() const { return IdentifiantEnum(FType).substr(2); }

// A node overrides just the operations that fit its type. TzrTexte, for instance, has no numeric
// result, so reading it as a number throws instead of returning a made-up value.
bool TzrFormule::IsNull(const TzrNoLigne&) { MethodeInterdite(); }
bool TzrFormule::ResultatBooleen(const TzrNoLigne&) { MethodeInterdite(); }
double TzrFormule::ResultatDateTime(const TzrNoLigne&) { MethodeInterdite(); }
double TzrFormule::ResultatNumerique(const TzrNoLigne&) { MethodeInterdite(); }
std::string TzrFormule::ResultatTexte(const TzrNoLigne&) { MethodeInterdite(); }
bool TzrFormule::IsUtilisePreviousRecord() { MethodeInterdite(); }
void TzrFormule::RemplirChampSourceUtilise(TzrChampList&, bool) { MethodeInterdite(); }
void TzrFormule::RemplirToutChampUtilise(TzrChampList&, bool) { MethodeInterdite(); }

double TzrRandom::ResultatNumerique(const TzrNoLigne&) {
  // One generator per thread, seeded on first use, so threads share no state. Each call draws a
  // new number from 0 up to but excluding 1, so two reads on the same row differ.
  thread_local std::mt19937_64 generateur{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(generateur);
}

// ---------------------------------------------------------------------------------------------
// Field reference

void TzrFormuleChamp::RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable) {
  // A calculated field is not listed here itself; the sources behind it are collected instead.
  if (FzrChamp->IsChampSource()) AjouterSiAbsent(aChampList, FzrChamp);
  else if (auto* champBI = dynamic_cast<TzrChampBI*>(FzrChamp))
    champBI->RemplirChampSourceUtilise(aChampList, true, aIsPourTable);
}

void TzrFormuleChamp::RemplirToutChampUtilise(TzrChampList& aChampList, bool IsDescendDansChampBDD) {
  // Unlike the source collection, the referenced field is listed even when it is calculated, and
  // before the fields it depends on.
  AjouterSiAbsent(aChampList, FzrChamp);
  if (FzrChamp->IsChampSource() || IsProduitReport()) return;
  if (auto* champBI = dynamic_cast<TzrChampBI*>(FzrChamp))
    champBI->RemplirToutChampUtilise(aChampList, IsDescendDansChampBDD);
}

// ---------------------------------------------------------------------------------------------
// Composite nodes

bool FormuleComposee::IsUtilisePreviousRecord() {
  // Stops at the first child that answers true; a node without children answers false.
  return std::any_of(FElements.begin(), FElements.end(),
                     [](const FormulePtr& element) { return element->IsUtilisePreviousRecord(); });
}

void FormuleComposee::RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable) {
  for (auto& element : FElements) element->RemplirChampSourceUtilise(aChampList, aIsPourTable);
}

void FormuleComposee::RemplirToutChampUtilise(TzrChampList& aChampList, bool IsDescendDansChampBDD) {
  for (auto& element : FElements) element->RemplirToutChampUtilise(aChampList, IsDescendDansChampBDD);
}

bool TzrFormuleTest::ResultatBooleen(const TzrNoLigne& aNoLigne) {
  TzrFormule& gauche = *FElements[0];
  TzrFormule& droite = *FElements[1];
  const bool nullGauche = gauche.IsNull(aNoLigne);
  const bool nullDroite = droite.IsNull(aNoLigne);
  // Nulls are settled before any value is read. Two nulls count as equal, so null >= null is true
  // and null > null is false; with one null, only "different" is true.
  if (nullGauche || nullDroite) {
    switch (FOperateur) {
      case oSuperieur:
      case oInferieur: return false;
      case oEgal:
      case oSuperieurEgal:
      case oInferieurEgal: return nullGauche && nullDroite;
      case oDifferent: return nullGauche != nullDroite;
    }
    throw ExceptionDetail(Msg(strrs_CasNonPrevu));
  }
  int ordre = 0;  // -1, 0, 1 as the left operand is below, equal to or above the right one
  // The left operand's type decides how both sides are read, so the right one must support the
  // same result operation.
  switch (gauche.TypeRetour()) {
    case ftzrTexte: {
      // Texts compare byte by byte with regard to case, unlike CompareSansCasse.
      const int comparaison = gauche.ResultatTexte(aNoLigne).compare(droite.ResultatTexte(aNoLigne));
      ordre = (comparaison > 0) - (comparaison < 0);
      break;
    }
    // False orders below true: true against false gives 1.
    case ftzrBooleen: ordre = int(gauche.ResultatBooleen(aNoLigne)) - int(droite.ResultatBooleen(aNoLigne)); break;
    case ftzrNumerique: {
      const double a = gauche.ResultatNumerique(aNoLigne), b = droite.ResultatNumerique(aNoLigne);
      ordre = (a > b) - (a < b);
      break;
    }
    case ftzrDateTime:
    case ftzrDate:
    case ftzrTime: {
      const double a = gauche.ResultatDateTime(aNoLigne), b = droite.ResultatDateTime(aNoLigne);
      ordre = (a > b) - (a < b);
      break;
    }
  }
  switch (FOperateur) {
    case oEgal: return ordre == 0;
    case oSuperieur: return ordre > 0;
    case oInferieur: return ordre < 0;
    case oSuperieurEgal: return ordre >= 0;
    case oInferieurEgal: return ordre <= 0;
    case oDifferent: return ordre != 0;
  }
  throw ExceptionDetail(Msg(strrs_CasNonPrevu));
}

bool TzrFormuleConcatene::IsNull(const TzrNoLigne& aNoLigne) {
  // Null only when every piece is null, as null pieces are skipped when the text is joined.
  return std::all_of(FElements.begin(), FElements.end(),
                     [&](const FormulePtr& element) { return element->IsNull(aNoLigne); });
}

std::string TzrFormuleConcatene::ResultatTexte(const TzrNoLigne& aNoLigne) {
  std::string resultat;
  try {
    for (auto& element : FElements)
      if (!element->IsNull(aNoLigne)) resultat += element->ResultatTexte(aNoLigne);
  } catch (const std::exception& e) {
    // A faulty piece leaves the row's text empty rather than stopping the run.
    MontrerInformation(e.what(), false);
    resultat.clear();
  }
  return resultat;
}

bool TzrFormuleAddition::IsNull(const TzrNoLigne& aNoLigne) {
  // One null term makes the whole sum null, in contrast to concatenation.
  return std::any_of(FElements.begin(), FElements.end(),
                     [&](const FormulePtr& element) { return element->IsNull(aNoLigne); });
}

double TzrFormuleAddition::Somme(const TzrNoLigne& aNoLigne) {
  double somme = 0.0;
  for (std::size_t i = 0; i < FElements.size(); ++i) {
    // FIsDate and FTableauSigne run parallel to FElements. For 10 - 3 + 2 the signs 1, -1, 1 give
    // 10, then 7, then 9.
    const double valeur =
        FIsDate[i] ? FElements[i]->ResultatDateTime(aNoLigne) : FElements[i]->ResultatNumerique(aNoLigne);
    somme += FTableauSigne[i] * valeur;
  }
  return somme;
}

bool TzrFormuleMultiplication::IsNull(const TzrNoLigne& aNoLigne) {
  return std::any_of(FElements.begin(), FElements.end(),
                     [&](const FormulePtr& element) { return element->IsNull(aNoLigne); });
}

double TzrFormuleMultiplication::ResultatNumerique(const TzrNoLigne& aNoLigne) {
  double produit = 1.0;
  for (std::size_t i = 0; i < FElements.size(); ++i) {
    // Date pieces are read as their date-time numbers: every date node answers that.
    const double valeur =
        FIsDate[i] ? FElements[i]->ResultatDateTime(aNoLigne) : FElements[i]->ResultatNumerique(aNoLigne);
    // A positive entry multiplies, any other divides. 12 / 4 * 3 runs from 1 to 12, 3 and 9.
    if (FTableauSens[i] > 0) {
      produit *= valeur;
    } else {
      // Tested before dividing, because a floating-point division would yield infinity or NaN
      // without an error.
      if (valeur == 0.0) throw ExceptionDetail(Msg(strrs_DivisionZero));
      produit /= valeur;
    }
  }
  return produit;
}

bool TzrFormuleCaseWhen::IsNull(const TzrNoLigne& aNoLigne) {
  // Conditions sit at even positions, each followed by its value, and the else value is last. With
  // five children dernier is 4 and i takes 0 and 2. At least the else child must exist, or the
  // subtraction wraps around.
  const std::size_t dernier = FElements.size() - 1;
  for (std::size_t i = 0; i < dernier; i += 2) {
    // A null condition met before a true one makes the whole result null; later pairs are not
    // looked at.
    if (FElements[i]->IsNull(aNoLigne)) return true;
    if (FElements[i]->ResultatBooleen(aNoLigne)) return FElements[i + 1]->IsNull(aNoLigne);
  }
  return FElements[dernier]->IsNull(aNoLigne);
}

TzrFormule& TzrFormuleCaseWhen::Choisir(const TzrNoLigne& aNoLigne) {
  // Walks the pairs like IsNull but does not test conditions for null, so callers must have had
  // false from IsNull for this row.
  const std::size_t dernier = FElements.size() - 1;
  for (std::size_t i = 0; i < dernier; i += 2)
    if (FElements[i]->ResultatBooleen(aNoLigne)) return *FElements[i + 1];
  return *FElements[dernier];
}

std::string TzrFormuleCorres::ResultatTexte(const TzrNoLigne& aNoLigne) {
  TzrFormule& element = *FElements[0];
  // A null operand is looked up as an empty key, so it can still match an entry or take the
  // default.
  std::string cle;
  if (!element.IsNull(aNoLigne)) {
    cle = element.TypeRetour() == ftzrNumerique
              ? FloatToStr(element.ResultatNumerique(aNoLigne), *aNoLigne.Reglages().Processus)
              : element.ResultatTexte(aNoLigne);
  }
  // The binary search relies on FNameList being sorted by this same comparison. It gives the first
  // name not below the key, hence the equality test that follows.
  auto position = std::lower_bound(
      FNameList.begin(), FNameList.end(), cle,
      [](const std::string& nom, const std::string& cherche) { return CompareSansCasse(nom, cherche) < 0; });
  if (position != FNameList.end() && CompareSansCasse(*position, cle) == 0)
    return FValueList[static_cast<std::size_t>(position - FNameList.begin())];
  return FValeurParDefaut;
}

void TzrFormuleCorres::RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable) {
  // Only the translated operand is asked, where the inherited version asks every child.
  FElements[0]->RemplirChampSourceUtilise(aChampList, aIsPourTable);
}

}  // namespace vantelo
