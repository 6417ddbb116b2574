// The small model of the model's tests, built over a test project.
#include "model/tests/support/ModeleSQLFixture.h"

#include "connectivity/SyntaxeSQL.h"

namespace vantelo::testing {

// The dialect goes onto the connection before the model is built on it. No join is made here: a
// test adds its own with Joindre. ClearIsModified comes last so that a test starts from a model
// that its own construction has not left marked as modified.
ModeleSQLFixture::ModeleSQLFixture(const std::string& aCouche, const std::string& aPilote) {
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
  modele->ClearIsModified();
}

// Unlike Joindre and ChampSur, this leaves the modified flag alone; the constructor clears it once
// after the last column.
TzrTable* ModeleSQLFixture::Table(const std::string& aNom, const std::string& aAlias) {
  auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
  table->SetAlias(aAlias);
  modele->zrTableList()->Add(table);
  return table;
}

// Types other than text are given size 0.
TzrChamp* ModeleSQLFixture::Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType) {
  auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 30 : 0);
  aTable->zrChampList().Add(champ);
  return champ;
}

// Compares the two columns with oEgal, and clears the modified flag so that a test sees only its
// own changes.
TzrJointure* ModeleSQLFixture::Joindre(TzrChamp* a1, TzrChamp* a2, TJointureType aType) {
  auto* jointure = new TzrJointure(modele, a1, a2, nullptr, nullptr, aType, oEgal, 0);
  jointure->SetList(modele->zrJointureList());
  modele->zrJointureList()->Add(jointure);
  modele->ClearIsModified();
  return jointure;
}

// The field joins the model's list before its aggregation is set. With aAucune, SetAgregation is
// not called and the field keeps what its constructor gave it.
TzrChampBI* ModeleSQLFixture::ChampSur(TzrChamp* aSource, TAgregationType aAgregation) {
  auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), aSource, nullptr);
  modele->zrChampBIList().Add(champ);
  if (aAgregation != aAucune) champ->SetAgregation(aAgregation);
  modele->ClearIsModified();
  return champ;
}

}  // namespace vantelo::testing
