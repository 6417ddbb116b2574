/*
 * Builds the text of the FROM, WHERE and HAVING clauses of a query from joins, fields and filter
 * groups. The class functions open an alias cache scope, make a short-lived generator and call the
 * matching instance method. FROM sorts the tables into plain and outer ones, then writes them in
 * one of three forms chosen by the connection: a comma list with OUTER entries, a bare comma list,
 * or ANSI join chains tried from several starting tables. WHERE writes its join conditions first
 * and then the filter groups, while HAVING writes groups only. WHERE and HAVING refuse active
 * filters under an unsuitable product type before producing any text.
 */
#include "model/sql/GenerateurSQL.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "connectivity/Connexion.h"
#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

// Both members point to literals, so there is nothing to free, but two such pointers cannot be
// added together; that is why callers wrap one side in std::string. On one line the blanks pile
// up: "FROM ", NL and IND put three blanks before the first table, which SQL ignores.
struct Blancs {
  explicit Blancs(bool aIsAvecIndentation)
      : NL(aIsAvecIndentation ? "\r\n" : " "), IND(aIsAvecIndentation ? "\t" : " ") {}
  const char* NL;
  const char* IND;
};

// Anything but tjSimple counts as outer, so a join type added later would enter the ANSI chains
// and fall into their final else, FULL OUTER JOIN.
bool IsExterne(TJointureType aType) { return aType != tjSimple; }

// Drops null and repeated tables, comparing pointers and not names. First insertion decides the
// position, and that order becomes the order of the tables in the SQL text.
void AjouterUnique(std::vector<TzrTable*>& aListe, TzrTable* aTable) {
  if (aTable && std::find(aListe.begin(), aListe.end(), aTable) == aListe.end()) aListe.push_back(aTable);
}

bool Contient(const std::vector<TzrTable*>& aListe, const TzrTable* aTable) {
  return std::find(aListe.begin(), aListe.end(), aTable) != aListe.end();
}

// The names the generator writes: case rule first, then the dialect's delimiters for tables.
class Noms {
 public:
  explicit Noms(const TzrConnexion* aConnexion) : FConnexion(aConnexion) {}
  std::string Casse(const std::string& aNom) const { return FConnexion ? FConnexion->GetNomElement(aNom) : aNom; }
  std::string Table(const TzrTable& aTable) const {
    const std::string nom = Casse(aTable.GetNomSQL());
    return FConnexion ? FConnexion->AjouterDelimTable(nom) : nom;
  }
  // Compares the names before the case rule is applied. An alias is written only when this is
  // true, so a table whose alias equals its name appears once.
  bool IsAliasDifferent(const TzrTable& aTable) const { return aTable.GetAliasSQL() != aTable.GetNomSQL(); }
  std::string Alias(const TzrTable& aTable) const { return Casse(aTable.GetAliasSQL()); }

 private:
  const TzrConnexion* FConnexion;
};

// The tables the fields of a SELECT read, in field order, skipping aExclues.
void AjouterTablesDesChamps(const TzrChampList* aChpSourceList, const std::vector<TzrTable*>& aExclues,
                            std::vector<TzrTable*>& aListe) {
  if (!aChpSourceList) return;
  // Filters null tables and those the caller writes elsewhere, as OUTER entries or inside a chain;
  // without the exclusion such a table would be listed a second time as a plain one.
  const auto ajouter = [&](TzrTable* aTable) {
    if (aTable && !Contient(aExclues, aTable)) AjouterUnique(aListe, aTable);
  };
  for (std::size_t i = 0; i < aChpSourceList->Count(); ++i) {
    TzrChamp* champ = aChpSourceList->GetItem(i);
    if (champ->IsChampSource()) {
      ajouter(champ->GetTable());
      continue;
    }
    const auto* champBI = dynamic_cast<const TzrChampBI*>(champ);
    if (!champBI) continue;
    // A calculated field with a source field needs only that field's table. A cBDD field, or one
    // without a source, goes on to the expansion below, which can yield several tables.
    if (champBI->CalculType() != cBDD && champBI->zrChampSource()) {
      ajouter(champBI->zrChampSource()->GetTable());
      continue;
    }
    // A fresh list for each field, so the sources of one field are not walked again for the next.
    TzrChampList sources;
    champBI->RemplirChampSourceUtilise(sources, false, true);
    for (std::size_t s = 0; s < sources.Count(); ++s) ajouter(sources.GetItem(s)->GetTable());
  }
}

// One table entry: IND, the delimited name, and IND and the alias when it differs.
std::string Entree(const Noms& aNoms, const TzrTable& aTable, const Blancs& aBlancs) {
  std::string texte = aBlancs.IND + aNoms.Table(aTable);
  if (aNoms.IsAliasDifferent(aTable)) texte += aBlancs.IND + aNoms.Alias(aTable);
  return texte;
}

// A list of entries, each followed by ", " when another follows (or, with aIsVirguleFinale, after
// the last too), then NL.
std::string Entrees(const Noms& aNoms, const std::vector<TzrTable*>& aTables, const Blancs& aBlancs,
                    bool aIsVirguleFinale) {
  std::string texte;
  for (std::size_t i = 0; i < aTables.size(); ++i) {
    texte += Entree(aNoms, *aTables[i], aBlancs);
    // For tables A and B the text has "A, " then "B", and with the final comma "B, " as well. An
    // empty list writes nothing at all, so no stray comma can open the clause.
    if (i + 1 < aTables.size() || aIsVirguleFinale) texte += ", ";
    texte += aBlancs.NL;
  }
  return texte;
}

// A join as the chain builder sees it: its current orientation and whether it is placed. The
// model's join is only read.
struct JointureTravail {
  const TzrJointure* Jointure = nullptr;
  // The two ends in their current order; either may be null, which the chain builder tests before
  // writing a name.
  TzrTable* Table1 = nullptr;
  TzrTable* Table2 = nullptr;
  TJointureType Type = tjSimple;
  // Selects which of the join's two texts is used, so it must change together with the tables and
  // the type; only Retourner does that.
  bool IsRetournee = false;
  bool IsPlacee = false;

  // Swaps the ends without changing the meaning: A LEFT B becomes B RIGHT A with the reversed
  // condition text. A full join keeps its type because it is symmetric. A second call restores the
  // first state.
  void Retourner() {
    std::swap(Table1, Table2);
    if (Type == tjGauche) Type = tjDroite;
    else if (Type == tjDroite) Type = tjGauche;
    IsRetournee = !IsRetournee;
  }
  std::string Texte() const { return IsRetournee ? Jointure->GetTexteRetourne() : Jointure->GetTexte(); }
  // The null tests matter because the table list of a chain can itself hold a null start, and two
  // nulls must not count as a link.
  bool IsLie(const std::vector<TzrTable*>& aTables) const {
    return (Table1 && Contient(aTables, Table1)) || (Table2 && Contient(aTables, Table2));
  }
};

struct Chaine {
  std::string Texte;
  // The score GenererFROM uses to compare starting tables; the lowest one is kept.
  int NbreJointureDroite = 0;
};

// The outer joins written as ANSI chains starting from aDepart. The orientations left in
// aJointures carry over to the next candidate, as the joins themselves would.
Chaine ConstruireChaines(TzrTable* aDepart, std::vector<JointureTravail>& aJointures, int aNbreExterne,
                         const TzrConnexion* aConnexion, const Noms& aNoms, const Blancs& aBlancs) {
  const bool isUniverse = aConnexion && aConnexion->IsUniverse;
  const bool isAccess = aConnexion && aConnexion->IsAccess();
  Chaine resultat;
  // Placement starts afresh for each starting table, otherwise the second candidate would find
  // nothing left to place.
  for (JointureTravail& j : aJointures) j.IsPlacee = false;
  std::vector<TzrTable*> tables{aDepart};
  int nbrePlacees = 0;
  // Each chain is built on its own so that its Access brackets and its "{oj" escape close
  // inside it, whatever the number of chains.
  std::string chaine;
  // Kept apart from the joins because the Access opening brackets go before the first table, and
  // their number is known only once the chain is complete.
  std::string tete;
  int nbreDansChaine = 0;
  const auto fermerChaine = [&](bool aIsDerniere) {
    // A starting table that belongs to no outer join leaves the chain empty; returning here avoids
    // a stray comma or an opening escape with nothing in it.
    if (chaine.empty()) return;
    std::string ouverture;
    // One opening bracket per join counted, matching the closing ones written after each
    // condition. Two joins from A give " (  ( A LEFT OUTER JOIN B ON ( c1 )  )  LEFT OUTER JOIN C
    // ON ( c2 )  ) ".
    if (isAccess)
      for (int i = 0; i < nbreDansChaine; ++i) ouverture += " ( ";
    if (!resultat.Texte.empty()) resultat.Texte += std::string(", ") + aBlancs.NL;
    resultat.Texte += aBlancs.IND;
    if (isUniverse) resultat.Texte += "{oj ";
    resultat.Texte += ouverture + tete + chaine;
    // The last chain is closed by the clause itself.
    if (isUniverse && !aIsDerniere) resultat.Texte += " } ";
    chaine.clear();
    tete.clear();
    nbreDansChaine = 0;
  };
  bool isPasseVidePrecedente = false;
  // Each pass places the joins that touch a table already in the chain. A join listed too early
  // waits for a later pass: with B-C before A-B and a start at A, the first pass places A-B and
  // the second B-C.
  while (nbrePlacees < aNbreExterne) {
    bool isPlacee = false;
    for (std::size_t i = 0; i < aJointures.size(); ++i) {
      JointureTravail& j = aJointures[i];
      if (!IsExterne(j.Type) || j.IsPlacee || !j.IsLie(tables)) continue;
      // Puts the table already in the chain on the left, since the chain text can only add Table2.
      // For A LEFT B, starting at A needs no turn, while starting at B turns it into B RIGHT A and
      // adds one to the score.
      if (j.Table2 && Contient(tables, j.Table2)) j.Retourner();
      // A single table in the list means nothing has been joined to it yet, so this join supplies
      // the first name of the chain. Later joins must not write their left table again.
      if (tables.size() == 1 && j.Table1) {
        tete = aNoms.Table(*j.Table1);
        if (aNoms.IsAliasDifferent(*j.Table1)) tete += " " + aNoms.Alias(*j.Table1);
      }
      if (j.Type == tjGauche) {
        chaine += " LEFT OUTER JOIN ";
      } else if (j.Type == tjDroite) {
        chaine += " RIGHT OUTER JOIN ";
        ++resultat.NbreJointureDroite;
      } else {
        chaine += " FULL OUTER JOIN ";
      }
      if (j.Table2) {
        chaine += aNoms.Table(*j.Table2) + " ";
        if (aNoms.IsAliasDifferent(*j.Table2)) chaine += aNoms.Alias(*j.Table2) + " ";
      }
      std::string condition = j.Texte();
      int nbreFusion = 0;
      // Later joins between the same two tables, in either direction, are folded into this ON with
      // AND; a separate JOIN would name the same table twice. The keyword of the first join stands
      // for the whole group.
      for (std::size_t k = i + 1; k < aJointures.size(); ++k) {
        JointureTravail& autre = aJointures[k];
        if (!IsExterne(autre.Type) || autre.IsPlacee) continue;
        const bool memeTables = (autre.Table1 == j.Table1 && autre.Table2 == j.Table2) ||
                                (autre.Table1 == j.Table2 && autre.Table2 == j.Table1);
        if (!memeTables) continue;
        condition += " AND " + autre.Texte();
        // Marked here so that the outer loop skips it, and counted below so that the total can
        // still reach aNbreExterne.
        autre.IsPlacee = true;
        ++nbreFusion;
      }
      chaine += "ON ( " + condition + " ) ";
      // Closes one bracket for this join and one for each folded join. nbreDansChaine grows by the
      // same amount, which keeps the brackets balanced: one folded join gives two of each.
      if (isAccess)
        for (int n = 0; n <= nbreFusion; ++n) chaine += " ) ";
      // Extends the chain at once, so joins further down the list can attach to this table in the
      // same pass.
      AjouterUnique(tables, j.Table2);
      j.IsPlacee = true;
      nbrePlacees += 1 + nbreFusion;
      nbreDansChaine += 1 + nbreFusion;
      isPlacee = true;
    }
    // Some progress was made, so another pass may now reach joins that were not linked before.
    if (isPlacee) {
      isPasseVidePrecedente = false;
      continue;
    }
    // A chain that cannot even place the join it started from would never end.
    if (isPasseVidePrecedente) break;
    isPasseVidePrecedente = true;
    // The remaining outer joins are not connected to this chain. Close it and start another at the
    // left table of the first unplaced join; the chains are then separated by commas.
    const auto suivante = std::find_if(aJointures.begin(), aJointures.end(),
                                       [](const JointureTravail& j) { return IsExterne(j.Type) && !j.IsPlacee; });
    if (suivante == aJointures.end()) break;
    fermerChaine(false);
    tables.assign(1, suivante->Table1);
  }
  fermerChaine(true);
  return resultat;
}

// Only the Data and report products write conditions into SQL; under any other product type
// (none set: a program driving the library directly) every condition would be left out of the
// query and its rows returned unfiltered. A query with an active condition is refused instead.
void VerifierProduitPourFiltres(std::initializer_list<TzrFiltreGroupe*> aGroupes) {
  if (IsProduitData() || IsProduitReport()) return;
  for (TzrFiltreGroupe* groupe : aGroupes) {
    // Tests whether the group is active, not whether it is usable with the table list, so an
    // active group is refused even if it would have written nothing. Null groups are skipped.
    if (groupe && groupe->GetIsActif())
      throw ExceptionDetail(Msg(strrs_FiltresSansTypeProduit, IdentifiantEnum(GetProduitType())));
  }
}

// The single test of whether a group is written. The emptiness checks and EcrireGroupes share it,
// so a keyword is not written without a condition after it.
bool IsUtilisable(TzrFiltreGroupe* aGroupe, const TzrTableList* aTableList) {
  return aGroupe && aGroupe->IsBonPourSQL(aTableList);
}

// The usable groups written one after another, each after the separator when something precedes.
void EcrireGroupes(std::string& aTexte, bool& aIsDejaEcrit, const TzrTableList* aTableList, bool aIsAvecIndentation,
                   std::initializer_list<TzrFiltreGroupe*> aGroupes) {
  const char* separateur = aIsAvecIndentation ? "\r\n\tAND\r\n" : " AND ";
  for (TzrFiltreGroupe* groupe : aGroupes) {
    if (!IsUtilisable(groupe, aTableList)) continue;
    // The flag comes from the caller and is updated for it: in WHERE it may already be true
    // because of a join condition, so the first group then gets its AND too. In HAVING it starts
    // false.
    if (aIsDejaEcrit) aTexte += separateur;
    aTexte += TexteGroupeFiltre(*groupe, aTableList, aIsAvecIndentation);
    aIsDejaEcrit = true;
  }
}

}  // namespace

std::string TexteGroupeFiltre(TzrFiltreGroupe& aGroupe, const TzrTableList* aTableList, bool aIsAvecIndentation) {
  return aGroupe.SQL(aTableList, aIsAvecIndentation, 1, false, nullptr, false);
}

// Leaves the connection and the joins null, which is enough for HAVING since it reads neither.
TzrGenerateurSQL::TzrGenerateurSQL(TzrComponent* aOwner) : TzrComponent(aOwner) {}

TzrGenerateurSQL::TzrGenerateurSQL(TzrComponent* aOwner, TzrConnexion* aConn, TzrJointureList* aJointureList)
    : TzrComponent(aOwner), zrConnexion(aConn), zrJointureList(aJointureList) {}

std::string TzrGenerateurSQL::GenererFROM(bool aIsAvecIndentation, const TzrChampList* aChpSourceList) const {
  const Blancs blancs(aIsAvecIndentation);
  const Noms noms(zrConnexion);
  // Pointers to const, so the model's joins can be read but not turned from here. Without a join
  // list the vector stays empty and the tables come from the fields alone.
  std::vector<const TzrJointure*> jointures;
  if (zrJointureList)
    for (std::size_t i = 0; i < zrJointureList->Count(); ++i) jointures.push_back(zrJointureList->GetItem(i));

  // An engine without full outer joins would only answer with a syntax error: say which join it is
  // before anything is sent.
  if (zrConnexion && !zrConnexion->IsJointureTotaleAutorisee()) {
    for (const TzrJointure* j : jointures) {
      if (j->TypeJointure() != tjTotale) continue;
      const TzrTable* t1 = j->RetrouverTable1();
      const TzrTable* t2 = j->RetrouverTable2();
      // Either end may have no table; an empty name then stands in the message, and the join text
      // still identifies the join.
      throw ExceptionDetail(Msg(strrs_JointureTotaleNonSupportee, t1 ? t1->Alias() : std::string(),
                                t2 ? t2->Alias() : std::string()),
                            j->GetTexte());
    }
  }

  std::vector<TzrTable*> simples;
  std::vector<TzrTable*> externes;
  std::string texte = std::string("FROM ") + blancs.NL;

  if (zrConnexion && zrConnexion->IsJointureUtiliseInformixOuter()) {
    for (const TzrJointure* j : jointures) {
      TzrTable* t1 = j->RetrouverTable1();
      TzrTable* t2 = j->RetrouverTable2();
      // The side whose rows are all kept is plain and the other is OUTER: A LEFT B gives "A, OUTER
      // B". A full join makes both sides OUTER.
      switch (j->TypeJointure()) {
        case tjSimple: AjouterUnique(simples, t1), AjouterUnique(simples, t2); break;
        case tjGauche: AjouterUnique(simples, t1), AjouterUnique(externes, t2); break;
        case tjDroite: AjouterUnique(externes, t1), AjouterUnique(simples, t2); break;
        case tjTotale: AjouterUnique(externes, t1), AjouterUnique(externes, t2); break;
      }
    }
    // Must come after the joins are sorted, so that a field read from an OUTER table does not also
    // make that table plain.
    AjouterTablesDesChamps(aChpSourceList, externes, simples);
    // Field tables already exclude the OUTER ones, so a conflict comes from the joins themselves.
    // A LEFT B together with a simple join B-C makes B both OUTER and plain, and is refused.
    for (TzrTable* table : externes)
      if (Contient(simples, table))
        throw ExceptionDetail(Msg(strrs_InformixJointureMixteSurMmTableInterdit, table->Alias()));
    texte += Entrees(noms, simples, blancs, !externes.empty());
    for (std::size_t i = 0; i < externes.size(); ++i) {
      texte += blancs.IND + std::string("OUTER ") + noms.Table(*externes[i]);
      if (noms.IsAliasDifferent(*externes[i])) texte += blancs.IND + noms.Alias(*externes[i]);
      if (i + 1 < externes.size()) texte += ", ";
      texte += blancs.NL;
    }
  } else if (zrConnexion && zrConnexion->IsJointureUtilisePlus()) {
    // The kind of join plays no part in this form: both ends go into one list, and externes stays
    // empty, so no field table is excluded.
    for (const TzrJointure* j : jointures) {
      AjouterUnique(simples, j->RetrouverTable1());
      AjouterUnique(simples, j->RetrouverTable2());
    }
    AjouterTablesDesChamps(aChpSourceList, externes, simples);
    texte += Entrees(noms, simples, blancs, false);
  } else {
    std::vector<JointureTravail> travail;
    int nbreExterne = 0;
    for (const TzrJointure* j : jointures) {
      // The working copy that the chain builder may turn and mark. It is shared by all the
      // candidates below.
      travail.push_back({j, j->RetrouverTable1(), j->RetrouverTable2(), j->TypeJointure(), false, false});
      if (IsExterne(j->TypeJointure())) {
        ++nbreExterne;
        // Tables of outer joins are named inside the chains, so they are collected first to keep
        // them out of the comma list. With A LEFT B and a simple join A-C, only C is listed,
        // followed by the chain from A.
        AjouterUnique(externes, j->RetrouverTable1());
        AjouterUnique(externes, j->RetrouverTable2());
      }
    }
    AjouterTablesDesChamps(aChpSourceList, externes, simples);
    for (const TzrJointure* j : jointures) {
      if (j->TypeJointure() != tjSimple) continue;
      for (TzrTable* table : {j->RetrouverTable1(), j->RetrouverTable2()})
        if (table && !Contient(externes, table)) AjouterUnique(simples, table);
    }
    // Outer tables are tried first, then the plain ones. A plain table links to no outer join, so
    // the builder moves on to the first unplaced join, whose orientation may have changed since
    // the previous candidate.
    std::vector<TzrTable*> candidats = externes;
    for (TzrTable* table : simples) AjouterUnique(candidats, table);
    Chaine retenue;
    bool isRetenue = false;
    for (TzrTable* candidat : candidats) {
      Chaine chaine = ConstruireChaines(candidat, travail, nbreExterne, zrConnexion, noms, blancs);
      // The strict comparison keeps the earliest candidate on a tie. For A LEFT B, A scores 0 and
      // B scores 1, so the chain from A is kept and no RIGHT JOIN is written.
      if (!isRetenue || chaine.NbreJointureDroite < retenue.NbreJointureDroite) {
        retenue = std::move(chaine);
        isRetenue = true;
      }
    }
    texte += Entrees(noms, simples, blancs, nbreExterne > 0);
    texte += retenue.Texte;
    // Closes the "{oj " that the builder leaves open on its last chain.
    if (zrConnexion && zrConnexion->IsUniverse && nbreExterne > 0) texte += " } ";
  }

  // With no source fields, the first name in the connection's table list is written, so that a
  // query without joins still has a table to read. It gets the case rule but neither delimiters
  // nor an alias.
  if ((!aChpSourceList || aChpSourceList->Count() == 0) && zrConnexion && zrConnexion->NomTableList().Count() > 0)
    texte += blancs.IND + noms.Casse(zrConnexion->NomTableList()[0]);
  texte += blancs.NL;
  return texte;
}

std::string TzrGenerateurSQL::GenererWHERE(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                           bool aIsAvecIndentation, TzrFiltreGroupe* aModeleFiltreWhere,
                                           TzrFiltreGroupe* aReportFiltreWhere,
                                           TzrFiltreGroupe* aUtilisateurFiltreWhere,
                                           TzrFiltreGroupe* aSubsidiaireFiltreWhere) const {
  // Comes before the early return, so an active filter that is unusable with these tables raises
  // the error instead of giving an empty clause.
  VerifierProduitPourFiltres({aModeleFiltreWhere, aReportFiltreWhere, aUtilisateurFiltreWhere, aSubsidiaireFiltreWhere});
  const TzrTableList* tables = aTableUtiliseModeleSansChargementList;
  // Checks the list pointer too, so the loop below can use it without another test.
  const bool hasJointure = zrJointureList && zrJointureList->HasJointureDansWhere();
  const bool hasGroupe = IsUtilisable(aModeleFiltreWhere, tables) || IsUtilisable(aReportFiltreWhere, tables) ||
                         IsUtilisable(aUtilisateurFiltreWhere, tables) || IsUtilisable(aSubsidiaireFiltreWhere, tables);
  if (!hasJointure && !hasGroupe) return {};
  const Blancs blancs(aIsAvecIndentation);
  std::string texte = std::string("WHERE ") + blancs.NL;
  bool isDejaEcrit = false;
  if (hasJointure) {
    const char* prefixe = aIsAvecIndentation ? "\t\t" : " ";
    const char* separateur = aIsAvecIndentation ? "\r\n\tAND\r\n" : " AND ";
    for (std::size_t i = 0; i < zrJointureList->Count(); ++i) {
      const TzrJointure* j = zrJointureList->GetItem(i);
      if (!j->IsJointureDansWhere()) continue;
      if (isDejaEcrit) texte += separateur;
      texte += prefixe + j->GetTexte();
      isDejaEcrit = true;
    }
  }
  // The argument order is the order in the text: model, report, user, subsidiary, all joined by
  // AND after the join conditions.
  EcrireGroupes(texte, isDejaEcrit, tables, aIsAvecIndentation,
                {aModeleFiltreWhere, aReportFiltreWhere, aUtilisateurFiltreWhere, aSubsidiaireFiltreWhere});
  texte += blancs.NL;
  return texte;
}

std::string TzrGenerateurSQL::GenererHAVING(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                            bool aIsAvecIndentation, TzrFiltreGroupe* aModeleFiltreHaving,
                                            TzrFiltreGroupe* aReportFiltreHaving,
                                            TzrFiltreGroupe* aUtilisateurFiltreHaving,
                                            TzrFiltreGroupe* aSubsidiaireFiltreHaving) const {
  VerifierProduitPourFiltres({aModeleFiltreHaving, aReportFiltreHaving, aUtilisateurFiltreHaving, aSubsidiaireFiltreHaving});
  // Uses the same public test as callers, so their answer and the presence of the clause agree
  // once the product check has passed.
  if (!ClassHasClauseHAVING(aTableUtiliseModeleSansChargementList, aModeleFiltreHaving, aReportFiltreHaving,
                            aUtilisateurFiltreHaving, aSubsidiaireFiltreHaving))
    return {};
  std::string texte = std::string("HAVING ") + Blancs(aIsAvecIndentation).NL;
  bool isDejaEcrit = false;
  EcrireGroupes(texte, isDejaEcrit, aTableUtiliseModeleSansChargementList, aIsAvecIndentation,
                {aModeleFiltreHaving, aReportFiltreHaving, aUtilisateurFiltreHaving, aSubsidiaireFiltreHaving});
  return texte;
}

std::string TzrGenerateurSQL::ClassGenererFROM(bool aIsAvecIndentation, TzrConnexion* aConnexion,
                                               const TzrChampList* aChpSourceList, TzrJointureList* aJointureList) {
  // Has to be a named local: a temporary would be destroyed at the end of this statement, before
  // the clause is built. The other two class functions hold theirs in the same way.
  const ScopedAliasSQLCache cacheAlias;
  const TzrGenerateurSQL generateur(nullptr, aConnexion, aJointureList);
  return generateur.GenererFROM(aIsAvecIndentation, aChpSourceList);
}

std::string TzrGenerateurSQL::ClassGenererWHERE(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                                bool aIsAvecIndentation, TzrJointureList* aJointureList,
                                                TzrFiltreGroupe* aModeleFiltreWhere,
                                                TzrFiltreGroupe* aReportFiltreWhere,
                                                TzrFiltreGroupe* aUtilisateurFiltreWhere,
                                                TzrFiltreGroupe* aSubsidiaireFiltreWhere) {
  const ScopedAliasSQLCache cacheAlias;
  // No connection is given because GenererWHERE reads only the join list; the join and group texts
  // do not pass through it.
  const TzrGenerateurSQL generateur(nullptr, nullptr, aJointureList);
  return generateur.GenererWHERE(aTableUtiliseModeleSansChargementList, aIsAvecIndentation, aModeleFiltreWhere,
                                 aReportFiltreWhere, aUtilisateurFiltreWhere, aSubsidiaireFiltreWhere);
}

std::string TzrGenerateurSQL::ClassGenererHAVING(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                                 bool aIsAvecIndentation, TzrFiltreGroupe* aModeleFiltreHaving,
                                                 TzrFiltreGroupe* aReportFiltreHaving,
                                                 TzrFiltreGroupe* aUtilisateurFiltreHaving,
                                                 TzrFiltreGroupe* aSubsidiaireFiltreHaving) {
  const ScopedAliasSQLCache cacheAlias;
  const TzrGenerateurSQL generateur(nullptr);
  return generateur.GenererHAVING(aTableUtiliseModeleSansChargementList, aIsAvecIndentation, aModeleFiltreHaving,
                                  aReportFiltreHaving, aUtilisateurFiltreHaving, aSubsidiaireFiltreHaving);
}

// Makes no product check, so true does not guarantee a text: GenererHAVING runs that check first
// and may throw for the same groups.
bool TzrGenerateurSQL::ClassHasClauseHAVING(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                            TzrFiltreGroupe* aModeleFiltreHaving, TzrFiltreGroupe* aReportFiltreHaving,
                                            TzrFiltreGroupe* aUtilisateurFiltreHaving,
                                            TzrFiltreGroupe* aSubsidiaireFiltreHaving) {
  for (TzrFiltreGroupe* groupe :
       {aModeleFiltreHaving, aReportFiltreHaving, aUtilisateurFiltreHaving, aSubsidiaireFiltreHaving})
    if (IsUtilisable(groupe, aTableUtiliseModeleSansChargementList)) return true;
  return false;
}

}  // namespace vantelo
