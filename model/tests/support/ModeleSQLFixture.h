#pragma once
// A small model over a test project for the model's tests and the tests above them: tables
// A(ID, NOM, MONTANT), B(ID, AID, QTE), C(ID, BID) and D(ID, CID) on a connection of the chosen
// access layer with its default dialect.

#include <string>

#include "connectivity/tests/support/TestProjet.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo::testing {

struct ModeleSQLFixture {
  explicit ModeleSQLFixture(const std::string& aCouche, const std::string& aPilote = {});

  // A source table of the model with that alias.
  TzrTable* Table(const std::string& aNom, const std::string& aAlias);
  // A column of a source table (texts 30 characters wide).
  static TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType);
  TzrJointure* Joindre(TzrChamp* a1, TzrChamp* a2, TJointureType aType = tjSimple);
  // A field of the model over a column, aggregated when asked.
  TzrChampBI* ChampSur(TzrChamp* aSource, TAgregationType aAgregation = aAucune);

  // The Data products write every eligible condition into SQL.
  ScopedProduit produit{pData};
  TestUtilisateur utilisateur{"Marie", true};
  TestProjet projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrTable *a, *b, *c, *d;
  TzrChamp *aId, *aNom, *aMontant, *bId, *bAid, *bQte, *cId, *cBid, *dId, *dCid;
};

}  // namespace vantelo::testing
