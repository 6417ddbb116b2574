/*
 * Compares a table's index rows with the model's fields to decide which indexes to drop and which
 * fields still need one, and builds the matching SQL texts. Nothing here runs a statement: the
 * functions keep no state between calls and hand lists or strings back to the caller. Both
 * comparisons depend on the order of the rows and fields they receive, since first or last matches
 * win and the results follow that order.
 */
#include "connectivity/drivers/RegleIndex.h"

#include <algorithm>
#include <set>

#include "core/StringList.h"

namespace vantelo {
namespace {

// Changes ASCII letters only, so the bytes of a multi-byte UTF-8 character pass through untouched.
std::string Majuscules(std::string_view texte) {
  std::string resultat(texte);
  for (char& c : resultat)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return resultat;
}

// Keeps first-seen order. The test is case-sensitive, so two spellings of one name would both be
// listed.
void AjouterUneFois(std::vector<std::string>& aListe, const std::string& aNom) {
  if (std::find(aListe.begin(), aListe.end(), aNom) == aListe.end()) aListe.push_back(aNom);
}

}  // namespace

TComparaisonIndex ComparerIndexAuModele(TStyleComparaisonIndex aStyle, const std::vector<TColonneIndex>& aIndex,
                                        const std::vector<TChampIndexe>& aChamps, int aNombreCle,
                                        bool aIsToutSupprimer) {
  // This pass must finish before any other, because a primary row may come after ordinary ones and
  // estCle needs the key's name.
  TComparaisonIndex resultat;
  // The key's index goes with its constraint: dropping it as an index fails on every engine.
  for (const auto& ligne : aIndex) {
    if (!ligne.IsPrimaire) continue;
    if (resultat.NomClePrimaire.empty()) resultat.NomClePrimaire = ligne.NomIndex;
    ++resultat.ColonnesCle;
  }
  // Also catches rows that bear the key's name without being marked primary. Without a key the
  // name is empty, so only unnamed rows match.
  auto estCle = [&](const std::string& aNom) { return SameTextAscii(aNom, resultat.NomClePrimaire); };

  // Returns before the key checks, so IsConforme stays true even when the model's key differs.
  if (aIsToutSupprimer) {
    for (const auto& ligne : aIndex)
      if (!ligne.IsPrimaire && !estCle(ligne.NomIndex)) AjouterUneFois(resultat.Supprimer, ligne.NomIndex);
    return resultat;
  }

  // Every primary-key row must name a key field of the model.
  for (const auto& ligne : aIndex) {
    if (!ligne.IsPrimaire) continue;
    const bool couvert = std::any_of(aChamps.begin(), aChamps.end(), [&](const TChampIndexe& champ) {
      return champ.IsClePrimaire && SameTextAscii(champ.NomSQL, ligne.Colonne);
    });
    if (!couvert) {
      resultat.IsConforme = false;
      return resultat;
    }
  }
  // The loop above only proves that the table's key columns are in the model. With a table key on
  // A and a model key on A and B it passes, and 1 != 2 is what reveals the mismatch.
  if (resultat.ColonnesCle != aNombreCle) {
    resultat.IsConforme = false;
    return resultat;
  }

  // Names claimed by some row, removed from Supprimer only after the loop. For an index IX on A
  // then B where only B's field claims it, row A lists IX for dropping and row B saves it.
  std::set<std::string> gardes;
  for (const auto& ligne : aIndex) {
    if (ligne.IsPrimaire || estCle(ligne.NomIndex)) continue;
    switch (aStyle) {
      case TStyleComparaisonIndex::ToutSaufReclames: {
        AjouterUneFois(resultat.Supprimer, ligne.NomIndex);
        const auto champ = std::find_if(aChamps.begin(), aChamps.end(), [&](const TChampIndexe& c) {
          return c.IsIndex && SameTextAscii(c.NomSQL, ligne.Colonne);
        });
        if (champ != aChamps.end() && !champ->NomIndex.empty() && SameTextAscii(champ->NomIndex, ligne.NomIndex))
          gardes.insert(ligne.NomIndex);
        break;
      }
      case TStyleComparaisonIndex::ColonnesDuModele:
        // One unclaimed field on the row's column is enough to list the index, and gardes is not
        // used in this style, so a claim on another column does not save it.
        for (const auto& champ : aChamps) {
          if (!SameTextAscii(champ.NomSQL, ligne.Colonne)) continue;
          if (champ.IsIndex && SameTextAscii(champ.NomIndex, ligne.NomIndex)) continue;
          AjouterUneFois(resultat.Supprimer, ligne.NomIndex);
          break;
        }
        break;
    }
  }
  std::erase_if(resultat.Supprimer, [&](const std::string& nom) { return gardes.contains(nom); });
  return resultat;
}

TAppariementIndex ApparierIndexExistants(const std::vector<TChampIndexe>& aCandidats,
                                         const std::vector<TColonneIndex>& aExistants, bool aIsMinuscules) {
  TAppariementIndex resultat;
  std::vector<std::size_t> restants(aCandidats.size());
  for (std::size_t i = 0; i < restants.size(); ++i) restants[i] = i;
  std::vector<std::string> nomsDonnes(aCandidats.size());

  for (const auto& existant : aExistants) {
    if (existant.IsPrimaire) resultat.IsClePrimaireExistante = true;
    const std::string colonne = aIsMinuscules ? LowerAscii(existant.Colonne) : Majuscules(existant.Colonne);
    for (auto it = restants.rbegin(); it != restants.rend(); ++it) {
      const TChampIndexe& candidat = aCandidats[*it];
      // Without aIsMinuscules the candidate's name is compared as written: "Client" does not match
      // a column upper-cased to "CLIENT".
      const std::string nom = aIsMinuscules ? LowerAscii(candidat.NomSQL) : candidat.NomSQL;
      if (nom != colonne) continue;
      if (candidat.NomIndex.empty() && nomsDonnes[*it].empty()) {
        nomsDonnes[*it] = existant.NomIndex;
        // The position refers to aCandidats, not to restants, so later erasures do not shift it.
        resultat.NomsTrouves.emplace_back(*it, existant.NomIndex);
      }
      // A reverse iterator's base() is one element further on, hence std::next to erase the
      // matched one. The break must follow, as the erasure invalidates the iterators. Each row
      // thus uses up at most one candidate.
      restants.erase(std::next(it).base());
      break;
    }
  }
  resultat.Restants = std::move(restants);
  return resultat;
}

std::string TexteCreerIndex(std::string_view aNomIndex, std::string_view aTable, std::string_view aColonne) {
  return "CREATE INDEX " + std::string(aNomIndex) + " ON " + std::string(aTable) + " (" + std::string(aColonne) + ")";
}

// aMots must bring its leading space and the opening parenthesis: " ADD PRIMARY KEY (" with keys A
// and B gives "ALTER TABLE T ADD PRIMARY KEY (A, B)".
std::string TexteAjouterClePrimaire(std::string_view aTable, std::string_view aMots,
                                    const std::vector<std::string>& aCles) {
  std::string cles;
  for (const auto& cle : aCles) cles += (cles.empty() ? "" : ", ") + cle;
  return "ALTER TABLE " + std::string(aTable) + std::string(aMots) + cles + ")";
}

std::string TexteSupprimerIndex(TMoteurIndex aMoteur, std::string_view aTable, std::string_view aNomIndex) {
  switch (aMoteur) {
    case TMoteurIndex::MySQL: return "ALTER TABLE " + std::string(aTable) + " DROP INDEX " + std::string(aNomIndex);
    case TMoteurIndex::NomSeul: return "DROP INDEX " + std::string(aNomIndex);
    case TMoteurIndex::TableEtNom: break;
  }
  return "DROP INDEX " + std::string(aTable) + "." + std::string(aNomIndex);
}

std::string TexteSupprimerClePrimaire(bool aIsSansNom, std::string_view aTable, std::string_view aNom) {
  if (aIsSansNom) return "ALTER TABLE " + std::string(aTable) + " DROP PRIMARY KEY";
  return "ALTER TABLE " + std::string(aTable) + " DROP CONSTRAINT " + std::string(aNom);
}

// Lower-cases the message itself, so it can be passed as received. A message worded without
// "primary key" gives false.
bool IsMessageClePrimaire(std::string_view aMessage) {
  return LowerAscii(aMessage).find("primary key") != std::string::npos;
}

}  // namespace vantelo
