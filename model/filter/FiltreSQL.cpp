// Filter trees written as WHERE and HAVING conditions in a connection's dialect.
//
// Every value that reaches the text goes through the connection's literal formatting
// (FormaterValeur): numbers and booleans must read as such, dates are parsed and rewritten, texts
// are quoted with their delimiters escaped. Only a hand-written condition text is SQL by design.

#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

// The layout of one node: the indentation unit, the line end and the node's own indentation.
struct Mise {
  std::string Unite;
  std::string FinLigne;
  std::string Retrait;
};

Mise MiseEnPage(bool aIsAvecIndentation, int aCountIndentation) {
  Mise mise{aIsAvecIndentation ? "\t" : " ", aIsAvecIndentation ? "\r\n" : " ", {}};
  for (int i = 0; i < aCountIndentation; ++i) mise.Retrait += mise.Unite;
  return mise;
}

bool IsMarqueurVide(std::string_view aValeur) { return SameTextAscii(aValeur, kValueEmpty); }

bool IsTypeDate(TChampType aType) { return aType == ftzrDateTime || aType == ftzrDate; }

// Replaces every occurrence of aMotif, found without regard to ASCII case.
std::string RemplacerSansCasse(std::string aTexte, std::string_view aMotif, std::string_view aPar) {
  const std::string motif = LowerAscii(aMotif);
  std::size_t position = 0;
  for (;;) {
    position = LowerAscii(aTexte).find(motif, position);
    if (position == std::string::npos) return aTexte;
    aTexte.replace(position, aMotif.size(), aPar);
    position += aPar.size();
  }
}

// In the report products, a calculated field of a model queried on its sources stands for its
// source column.
TzrChamp* ChampPourRequete(TzrChamp* aChamp) {
  auto* champBI = dynamic_cast<TzrChampBI*>(aChamp);
  if (!champBI || !champBI->zrChampSource()) return aChamp;
  auto* modele = dynamic_cast<TzrModele*>(champBI->Owner());
  if (!modele || modele->IsChargement()) return aChamp;
  return champBI->zrChampSource();
}

bool IsOperateurMotif(TFiltreOperateurType aOperateur) {
  switch (aOperateur) {
    case opCommencePar:
    case opNeCommencePasPar:
    case opContient:
    case opNeContientPas:
    case opFinitPar:
    case opNeFinitPasPar: return true;
    default: return false;
  }
}

bool IsBlanc(const std::string& aValeur) { return aValeur.find_first_not_of(" \t") == std::string::npos; }

std::string TexteOperateurSQL(TFiltreOperateurType aOperateur, TChampType aTypeChamp) {
  switch (aOperateur) {
    case opEgal: return " = ";
    case opDifferentDe: return " <> ";
    case opSuperieur: return " > ";
    case opSuperieurEgal: return " >= ";
    case opInferieur: return " < ";
    case opInferieurEgal: return " <= ";
    case opComprisEntre:
    case opNonComprisEntre: return " BETWEEN ";
    default:
      // A date compared with a pattern is compared for equality: LIKE on dates reads nothing useful.
      return IsTypeDate(aTypeChamp) ? " = " : " LIKE ";
  }
}

}  // namespace

std::string TzrChamp::ClassAjouterAgregation(const std::string& aFormule, TAgregationType aAgregation,
                                             bool aIsAjouterParenthese) {
  switch (aAgregation) {
    case aAucune: return aFormule;
    case aSomme: return "SUM(" + aFormule + ")";
    case aMoyenne: return "AVG(" + aFormule + ")";
    case aNombreDe: return "COUNT(" + aFormule + ")";
    case aNombreDeSansDoublon: return "COUNT(DISTINCT " + aFormule + ")";
    case aMaximum: return "MAX(" + aFormule + ")";
    case aMinimum: return "MIN(" + aFormule + ")";
    case aDefaut: return aIsAjouterParenthese ? "( " + aFormule + " )" : aFormule;
  }
  return aFormule;
}

// ---------------------------------------------------------------------------------------------
// Groups

std::string TzrFiltreGroupe::SQL(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                                 int aCountIndentation, bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                                 bool aIsNomChampCrochet) {
  // Whatever the tables of this query, a tree holding an unreadable node does not run.
  if (const TzrFiltreGeneral* illisible = PremierIllisible()) illisible->RefuserIllisible();
  std::vector<TzrFiltreGeneral*> enfants;
  GetzrFiltreBonPourSQLList(aTableUtiliseModeleSansChargementList, enfants);
  if (enfants.empty()) return {};
  const Mise mise = MiseEnPage(aIsAvecIndentation, aCountIndentation);
  const bool isPlusieurs = enfants.size() > 1;
  std::string texte = IsNot() ? "NOT " : "";
  if (isPlusieurs) texte += mise.Retrait + "(" + mise.FinLigne;
  for (std::size_t i = 0; i < enfants.size(); ++i) {
    if (i > 0) texte += mise.Retrait + (OperateurLogique() == opEt ? "AND" : "OR") + mise.FinLigne;
    texte += enfants[i]->SQL(aTableUtiliseModeleSansChargementList, aIsAvecIndentation,
                             isPlusieurs ? aCountIndentation + 1 : aCountIndentation, aIsFiltreDeleteInsertSuppression,
                             aConnexion, aIsNomChampCrochet);
  }
  if (isPlusieurs) texte += mise.Retrait + ")" + mise.FinLigne;
  return texte;
}

// ---------------------------------------------------------------------------------------------
// Conditions

std::string TzrFiltre::ExpressionChamp(TzrChamp* aChamp, TzrConnexion& aConnexion,
                                       bool aIsFiltreDeleteInsertSuppression, bool aIsNomChampCrochet) const {
  if (!aChamp) throw ExceptionDetail(Msg(strrs_ChampFiltreIntrouvable, GetNom()));
  if (aIsNomChampCrochet) {
    const std::string nom = aConnexion.GetNomElement(aChamp->NomAvecCrochet());
    return IsAgregerChamp(aChamp)
               ? TzrChamp::ClassAjouterAgregation(nom, GetAgregation(), aChamp->IsFormuleSQLCalculed())
               : nom;
  }
  const std::string formule = aChamp->FormuleSQL(false, aIsFiltreDeleteInsertSuppression, 1, {}, 0);
  if (IsAgregerChamp(aChamp)) {
    return TzrChamp::ClassAjouterAgregation(formule, GetAgregation(), aChamp->IsFormuleSQLCalculed());
  }
  return aChamp->IsFormuleSQLCalculed() ? "( " + formule + " )" : formule;
}

std::string TzrFiltre::Litteral(const std::string& aValeur, TzrConnexion& aConnexion) const {
  std::string valeur = aValeur;
  const std::shared_ptr<const FormatSettings> format = FormatMachine();
  const TzrModele* modele = GetModele();
  const std::string minuscules = LowerAscii(valeur);
  const auto contient = [&](std::string_view aMotif) {
    return minuscules.find(LowerAscii(aMotif)) != std::string::npos;
  };
  if (contient(kPlaceholderETLDate)) {
    valeur =
        RemplacerSansCasse(valeur, kPlaceholderETLDate, DateTimeToStr(modele ? modele->DateDernierETL() : 0, *format));
  }
  if (contient(kPlaceholderDate)) valeur = RemplacerSansCasse(valeur, kPlaceholderDate, DateToStr(Now(), *format));
  if (contient(kPlaceholderETLDateOK)) {
    valeur = RemplacerSansCasse(valeur, kPlaceholderETLDateOK,
                                DateTimeToStr(modele ? modele->DateDernierETLOK() : 0, *format));
  }
  // The type of the condition's own field decides the literal, even where the text names its
  // source column instead.
  const TChampType type = zrChamp() ? zrChamp()->TypeChamp() : ftzrTexte;
  return FormaterValeur(aConnexion.SyntaxeSQL(), aConnexion.CoucheDBExpress(), aConnexion.Pilote(), valeur, type,
                        Operateur(), GetAgregation(), !IsFiltreRechercher, false, false, true);
}

std::string TzrFiltre::SQL(const TzrTableList* /*aTableUtiliseModeleSansChargementList*/, bool aIsAvecIndentation,
                           int aCountIndentation, bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                           bool aIsNomChampCrochet) {
  if (IsIllisible()) RefuserIllisible();
  TzrConnexion* connexion = aConnexion ? aConnexion : GetConnexion();
  IsAttributUtiliseVide = FChoix == cAttribut && FValeur1.Empty();
  if (!connexion) return {};

  TzrChamp* champ = FzrChamp;
  TzrChamp* dest1 = zrChampDest1;
  TzrChamp* dest2 = zrChampDest2;
  if (IsProduitReport()) {
    champ = ChampPourRequete(champ);
    if (FChoix == cChamp) {
      dest1 = ChampPourRequete(dest1);
      if (IsOperateurComprisEntre(FOperateur)) dest2 = ChampPourRequete(dest2);
    }
  }
  const Mise mise = MiseEnPage(aIsAvecIndentation, aCountIndentation);

  if (!IsTexteAutomatique) {
    TzrModele* modele = GetModele();
    const std::string interprete =
        modele ? modele->InterpreterTexte(this, Texte, aIsFiltreDeleteInsertSuppression) : Texte;
    // Parenthesised, so that "a = 1 OR b = 2" stays one condition inside the group around it.
    return mise.Retrait + (IsNot() ? "NOT (" : "(") + interprete + ")" + mise.FinLigne;
  }

  const auto X = [&](TzrChamp* aChamp) {
    return ExpressionChamp(aChamp, *connexion, aIsFiltreDeleteInsertSuppression, aIsNomChampCrochet);
  };
  const TChampType type = champ ? champ->TypeChamp() : ftzrTexte;
  std::string xChamp = X(champ);
  // PostgreSQL has no LIKE on numbers: the column is compared as its text.
  if (type == ftzrNumerique && connexion->IsPostgreSQL() && IsOperateurMotif(FOperateur) && FChoix != cChamp &&
      GetAgregation() != aNombreDe && GetAgregation() != aNombreDeSansDoublon)
    xChamp = "CAST(" + xChamp + " AS TEXT)";
  const bool isNegatif = IsOperateurNegatif(FOperateur);
  const bool isNot = IsNot();
  const bool isVide = IsAvecEmpty;

  std::string texte = mise.Retrait;
  if (isNegatif != isNot) {
    if (!isNot && isVide) texte += "(";
    texte += "NOT (";
    if (isNot && isVide) texte += "(";
  } else if (isVide) {
    texte += "(";
  }

  const std::string operateur = TexteOperateurSQL(FOperateur, type);
  if (FChoix == cChamp) {
    texte += xChamp + operateur + X(dest1);
    if (IsOperateurComprisEntre(FOperateur)) texte += " AND " + X(dest2);
  } else if (FChoix == cAttribut && FValeur1.Empty()) {
    // A user without the attribute sees the rows whose field is empty, never every row.
    texte += xChamp + " = " + Litteral({}, *connexion);
  } else if (FOperateur != opEgal && FOperateur != opDifferentDe) {
    // Without a value the condition has no meaning: refuse rather than write broken SQL.
    if (FValeur1.Empty()) throw ExceptionDetail(Msg(strrs_DevezSpecifUneValeur));
    if (IsOperateurComprisEntre(FOperateur)) {
      // An empty bound would only be reported as a value of the wrong type, or compare with "".
      const std::string nomChamp = FzrChamp ? FzrChamp->GetNom() : std::string();
      if (IsBlanc(FValeur1[0])) throw ExceptionDetail(Msg(strrs_BorneInferieureVide, nomChamp));
      if (IsBlanc(FValeur2)) throw ExceptionDetail(Msg(strrs_BorneSuperieureVide, nomChamp));
    }
    texte += xChamp + operateur + Litteral(FValeur1[0], *connexion);
    if (IsOperateurComprisEntre(FOperateur)) texte += " AND " + Litteral(FValeur2, *connexion);
  } else {
    if (FValeur1.Empty()) throw ExceptionDetail(Msg(strrs_DevezSpecifUneValeur));
    const bool isEgal = FOperateur == opEgal;
    const bool isTexteNonOracle = type == ftzrTexte && !connexion->IsOracle();
    if (!isTexteNonOracle && FValeur1.Count() == 1 && IsMarqueurVide(FValeur1[0])) {
      texte += xChamp + (isEgal ? " IS NULL" : " IS NOT NULL");
    } else {
      const bool isAvecVide = FValeur1.IndexOf(kValueEmpty) >= 0;
      if (isAvecVide) texte += "(" + xChamp + (isEgal ? " IS NULL OR " : " IS NOT NULL AND ");
      texte += xChamp;
      if (FValeur1.Count() == 1) {
        texte += isEgal ? " = " : " <> ";
        texte += IsMarqueurVide(FValeur1[0]) ? Litteral({}, *connexion) : Litteral(FValeur1[0], *connexion);
      } else {
        const std::string ouverture = isEgal ? " IN (" : " NOT IN (";
        const auto retirerVirgule = [&texte] {
          if (texte.size() >= 2 && texte.compare(texte.size() - 2, 2, ", ") == 0) texte.resize(texte.size() - 2);
        };
        texte += ouverture;
        std::size_t nombreEcrits = 0;
        std::size_t nombreDansListe = 0;
        for (std::size_t i = 0; i < FValeur1.Count(); ++i) {
          // Engines limit IN lists to 1000 items.
          if (i > 0 && i % 1000 == 0) {
            if (nombreDansListe == 0) throw ExceptionDetail(Msg(strrs_DevezSpecifUneValeur));
            retirerVirgule();
            texte += (isEgal ? " ) OR " : " ) AND ") + xChamp + ouverture;
            nombreDansListe = 0;
          }
          const std::string& valeur = FValeur1[i];
          if (IsMarqueurVide(valeur)) {
            if (!isTexteNonOracle) continue;
            texte += Litteral({}, *connexion) + ", ";
          } else {
            texte += Litteral(valeur, *connexion) + ", ";
          }
          ++nombreEcrits;
          ++nombreDansListe;
        }
        // Every value was a skipped empty marker: an empty list is no SQL.
        if (nombreEcrits == 0 || nombreDansListe == 0) throw ExceptionDetail(Msg(strrs_DevezSpecifUneValeur));
        retirerVirgule();
        texte += ")";
        if (FValeur1.Count() > 999) texte = "( " + texte + " )";
      }
      if (isAvecVide) texte += ")";
    }
  }

  if (isNegatif != isNot) texte += ")";
  if (isVide) {
    texte += isNot && isNegatif ? " AND " + xChamp + " IS NOT NULL)" : " OR " + xChamp + " IS NULL) ";
  }
  return texte + mise.FinLigne;
}

}  // namespace vantelo
