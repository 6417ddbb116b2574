/*
 * Sets up in its constructor a connection, a model and the tables with their columns, so that a
 * test only has to add joins with Joindre and output fields with ChampSur before asking the model
 * for SQL. Each builder creates its object and registers it in the list of its parent. Table and
 * Colonne work on an existing model, which is why the constructor creates that first.
 */
#pragma once
// A small model over a test project for the SQL tests: tables A(ID, NOM, MONTANT), B(ID, AID,
// QTE), C(ID, BID) and D(ID, CID) on a connection of the chosen access layer with its default
// dialect.

#include <string>

#include "connectivity/SyntaxeSQL.h"
#include "connectivity/tests/support/TestProjet.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo::testing {

struct ModeleSQLFixture {
  explicit ModeleSQLFixture(const std::string& aCouche, const std::string& aPilote = {}) {
    projet.Utilisateur = &utilisateur;
    connexion = projet.Ajouter("Ventes", aCouche, aPilote);
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut(aCouche, aPilote, false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Suivi");
    connexion->zrModeleList().Add(modele);
    a = Table("A", "A");
    b = Table("B", "B");
    c = Table("C", "C");
    d = Table("D", "D");
    aId = Colonne(a, "ID", ftzrNumerique);
    aNom = Colonne(a, "NOM", ftzrTexte);
    aMontant = Colonne(a, "MONTANT", ftzrNumerique);
    bId = Colonne(b, "ID", ftzrNumerique);
    bAid = Colonne(b, "AID", ftzrNumerique);
    bQte = Colonne(b, "QTE", ftzrNumerique);
    cId = Colonne(c, "ID", ftzrNumerique);
    cBid = Colonne(c, "BID", ftzrNumerique);
    dId = Colonne(d, "ID", ftzrNumerique);
    dCid = Colonne(d, "CID", ftzrNumerique);
    // Building the tables counts as no change: a test that checks IsModified sees only what
    // happens after this point.
    modele->ClearIsModified();
  }

  TzrTable* Table(const std::string& aNom, const std::string& aAlias) {
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    table->SetAlias(aAlias);
    modele->zrTableList()->Add(table);
    return table;
  }
  static TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType) {
    // Text columns are 30 wide, which is where the VARCHAR(30) of the CREATE TABLE tests comes
    // from; the other types pass 0.
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 30 : 0);
    aTable->zrChampList().Add(champ);
    return champ;
  }
  // Clears the modified flag again, so a test that wants it set must make its change after the
  // last Joindre or ChampSur.
  TzrJointure* Joindre(TzrChamp* a1, TzrChamp* a2, TJointureType aType = tjSimple) {
    auto* jointure = new TzrJointure(modele, a1, a2, nullptr, nullptr, aType, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
    modele->ClearIsModified();
    return jointure;
  }
  TzrChampBI* ChampSur(TzrChamp* aSource, TAgregationType aAgregation = aAucune) {
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), aSource, nullptr);
    modele->zrChampBIList().Add(champ);
    if (aAgregation != aAucune) champ->SetAgregation(aAgregation);
    modele->ClearIsModified();
    return champ;
  }

  // The Data products write every eligible condition into SQL.
  ScopedProduit produit{pData};
  // Declared before projet, which keeps a pointer to it: members are destroyed in reverse order,
  // so the user outlives the project.
  TestUtilisateur utilisateur{"Marie", true};
  TestProjet projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrTable *a, *b, *c, *d;
  TzrChamp *aId, *aNom, *aMontant, *bId, *bAid, *bQte, *cId, *cBid, *dId, *dCid;
};

}  // namespace vantelo::testing
