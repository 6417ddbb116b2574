// Filter trees inside a real model: marking the model, SQL eligibility in the Data products,
// the tables a condition needs, and the clean-up when a field goes.

#include <gtest/gtest.h>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

using testing::ScopedProduit;
using testing::TestProjet;
using testing::TestUtilisateur;

// A model whose rows come from files: filtered in memory only.
class ModeleFichier : public TzrModele {
 public:
  using TzrModele::TzrModele;
  // The nature is the only difference from an ordinary model, so a refusal of SQL in the tests
  // comes from it alone.
  TModeleNature GetNature() const override { return mnFichier; }
};

// A project, one connection, one model with tables A and B, a column on each and three
// calculated fields: one bound to B.D, one computed by the database from B.D, one computed by the
// engine.
class ModeleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    projet.Utilisateur = &admin;
    connexion = projet.Ajouter("Ventes");
    modele = Creer<TzrModele>();
    tableA = AjouterTable(modele, "A");
    tableB = AjouterTable(modele, "B");
    colA = AjouterColonne(tableA, "C");
    colB = AjouterColonne(tableB, "D");
    biSource = new TzrChampBI(modele, &modele->zrChampBIList(), colB, nullptr);
    modele->zrChampBIList().Add(biSource);
    biBDD = new TzrChampBI(modele, &modele->zrChampBIList(), "Double", ftzrNumerique, "[B].[D] * 2", 0, cBDD);
    modele->zrChampBIList().Add(biBDD);
    biInterne = new TzrChampBI(modele, &modele->zrChampBIList(), "Calcul", ftzrNumerique, "1 + 1", 0, cInterne);
    modele->zrChampBIList().Add(biInterne);
    // Building the model may have marked it, so the fixture ends by giving tests a clean flag and
    // known dates.
    Marquer();
  }

  template <typename T>
  T* Creer() {
    // The counter gives M1, M2 and so on, so several models in one test have different names. It
    // is a template so that ModeleFichier is made the same way as TzrModele.
    return new T(connexion, nullptr, "M" + std::to_string(++compteur));
  }
  static TzrTable* AjouterTable(TzrModele* aModele, const std::string& aNom) {
    auto* table = new TzrTable(aModele, aModele->zrTableList(), aNom);
    aModele->zrTableList()->Add(table);
    return table;
  }
  static TzrChamp* AjouterColonne(TzrTable* aTable, const std::string& aNom) {
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, ftzrTexte, 10);
    aTable->zrChampList().Add(champ);
    return champ;
  }
  // Sets neither operator nor values: the tests that use it look at fields, marks and eligibility,
  // and change the rest themselves.
  TzrFiltre* Condition(TzrModele* aModele, TzrChamp* aChamp) {
    auto* filtre = new TzrFiltre(aModele);
    filtre->SetzrChamp(aChamp);
    aModele->zrFiltreWhere()->AjouterEnfant(filtre);
    return filtre;
  }
  // Resets the modified flag and gives the model load dates, so that what a change does shows.
  void Marquer() {
    modele->ClearIsModified();
    // Both dates are non-zero, so a zero afterwards means that they were cleared, and they differ,
    // so one cannot be taken for the other. The flag is reset again after them, so that setting
    // the dates does not count as the change under test.
    modele->SetDateDernierETL(45000.5);
    modele->SetDateDernierETLOK(45000.25);
    modele->ClearIsModified();
  }

  TestUtilisateur admin{"Admin", true};
  TestProjet projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrTable* tableA = nullptr;
  TzrTable* tableB = nullptr;
  TzrChamp* colA = nullptr;
  TzrChamp* colB = nullptr;
  TzrChampBI* biSource = nullptr;
  TzrChampBI* biBDD = nullptr;
  TzrChampBI* biInterne = nullptr;
  int compteur = 0;
};

// ---------------------------------------------------------------------------------------------
// Marking the model

struct MarqueCas {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // or underscores.
  const char* nom;
  // Applies one change through a setter; the field passed in is a second one, for the case that
  // replaces the condition's field. It is run twice and must set the same value both times.
  std::function<void(TzrFiltre&, TzrChamp*)> changer;
  // Whether the change also resets both load dates to zero.
  bool datesEffacees;
};

class MarqueTest : public ModeleFixture, public ::testing::WithParamInterface<MarqueCas> {};

TEST_P(MarqueTest, ChangeMarksTheModelOnceAndClearsDatesAsSpecified) {
  TzrFiltre* filtre = Condition(modele, colA);
  // Adding the condition has already touched the model, so the state is reset before the change
  // under test.
  Marquer();
  GetParam().changer(*filtre, colB);
  EXPECT_TRUE(modele->IsModified());
  // Compares two yes-or-no answers, so one line checks both the cases that clear the dates and
  // those that must keep them.
  EXPECT_EQ(modele->DateDernierETL() == 0, GetParam().datesEffacees);
  EXPECT_EQ(modele->DateDernierETLOK() == 0, GetParam().datesEffacees);

  // The same value again marks nothing.
  Marquer();
  // The setters must compare with the current value before marking: the second call sets what is
  // already there, so flag and dates stay as they are.
  GetParam().changer(*filtre, colB);
  EXPECT_FALSE(modele->IsModified());
  EXPECT_NE(modele->DateDernierETL(), 0);
}

// Each new value has to differ from the one a fresh condition or group holds, or the first call
// would mark nothing. Attribut2 and IsToujoursAppliqued mark the model but keep its load dates;
// the others clear them.
INSTANTIATE_TEST_SUITE_P(
    Accessors, MarqueTest,
    ::testing::Values(MarqueCas{"IsNot", [](TzrFiltre& f, TzrChamp*) { f.SetIsNot(true); }, true},
                      MarqueCas{"IsActif", [](TzrFiltre& f, TzrChamp*) { f.SetIsActif(false); }, true},
                      MarqueCas{"zrChamp", [](TzrFiltre& f, TzrChamp* c) { f.SetzrChamp(c); }, true},
                      MarqueCas{"Agregation", [](TzrFiltre& f, TzrChamp*) { f.SetAgregation(aSomme); }, true},
                      MarqueCas{"Operateur", [](TzrFiltre& f, TzrChamp*) { f.SetOperateur(opContient); }, true},
                      MarqueCas{"Valeur2", [](TzrFiltre& f, TzrChamp*) { f.SetValeur2("9"); }, true},
                      MarqueCas{"Choix", [](TzrFiltre& f, TzrChamp*) { f.SetChoix(cChamp); }, true},
                      MarqueCas{"Attribut2", [](TzrFiltre& f, TzrChamp*) { f.SetAttribut2("PAYS"); }, false},
                      MarqueCas{"IsToujoursAppliqued", [](TzrFiltre& f, TzrChamp*) { f.SetIsToujoursAppliqued(false); },
                                false},
                      MarqueCas{"OperateurLogique",
                                [](TzrFiltre& f, TzrChamp*) { f.zrGroupeParent()->SetOperateurLogique(opOu); }, true}),
    [](const auto& info) { return std::string(info.param.nom); });

// Both ways take the condition out of the tree and mark the model, but only Supprimer clears the
// load dates. Neither pointer may be used after its call.
TEST_F(ModeleFixture, FreeingKeepsDatesDeletingClearsThem) {
  TzrFiltre* a = Condition(modele, colA);
  TzrFiltre* b = Condition(modele, colB);
  Marquer();
  a->Liberer();
  EXPECT_TRUE(modele->IsModified());
  EXPECT_NE(modele->DateDernierETL(), 0);
  // Resets the flag raised by freeing a, which would otherwise hide a missing mark from Supprimer.
  Marquer();
  b->Supprimer();
  EXPECT_TRUE(modele->IsModified());
  EXPECT_EQ(modele->DateDernierETL(), 0);
  EXPECT_EQ(modele->zrFiltreWhere()->zrFiltreList()->Count(), 0u);
}

TEST_F(ModeleFixture, SurroundingsOfAModelCondition) {
  TzrFiltre* filtre = Condition(modele, colA);
  EXPECT_EQ(filtre->GetModele(), modele);
  EXPECT_EQ(filtre->GetConnexion(), connexion);
  EXPECT_EQ(filtre->GetUtilisateur(), &admin);

  // A condition held elsewhere finds the model through its field, directly or through the table.
  TzrComponent ailleurs(nullptr);
  // Owned by a plain component, so the owner gives no way to the model and only the field is left.
  TzrFiltre libre(&ailleurs);
  libre.SetzrChamp(colA);
  EXPECT_EQ(libre.GetModele(), modele);
  libre.SetzrChamp(biBDD);
  EXPECT_EQ(libre.GetModele(), modele);
  // The field leads to the model but not to the connection, which stays null for such a condition.
  EXPECT_EQ(libre.GetConnexion(), nullptr);
}

TEST_F(ModeleFixture, PlaceholdersTakeTheModelsLoadDates) {
  TzrFiltre* filtre = Condition(modele, colA);
  Marquer();
  // The three placeholders show that letter case does not matter and that text around one, here
  // the "x", is kept. Each load date is written with its time, {DATE} as a day only.
  filtre->Valeur1().Add("{etldate}");
  filtre->Valeur1().Add("x{ETLDateOK}");
  filtre->Valeur1().Add("{DATE}");
  const FormatSettings& format = *FormatMachine();
  // Sorted values: "x{ETLDateOK}", "{DATE}", "{etldate}".
  // The day of the clock as the values are made: the one before or the one after, when midnight
  // passes meanwhile.
  const auto attendu = [&](double aJour) {
    return "x" + DateTimeToStr(45000.25, format) + "," + DateToStr(aJour, format) + "," + DateTimeToStr(45000.5, format);
  };
  const double avant = Now();
  std::string texte = filtre->GetValeur1AccoladeTraitee();
  const double apres = Now();
  // Values holding blanks are quoted in the delimited text.
  std::erase(texte, '"');
  EXPECT_TRUE(texte == attendu(avant) || texte == attendu(apres)) << texte;
}

// ---------------------------------------------------------------------------------------------
// SQL eligibility in the Data products

struct EligibiliteCas {
  // One combination of fields and operator; nom becomes the end of the test's name.
  const char* nom;
  // 0 source column, 1 bound calculated field, 2 database-computed field, 3 engine-computed field
  int champ;
  TChoixType choix;
  // Same numbering as champ. Fields are given as numbers because the cases are created before any
  // fixture, when the fields do not exist yet.
  int dest1;  // -1 none
  int dest2;  // -1 none
  TFiltreOperateurType operateur;
  // The answer expected while the condition is active; an inactive one is refused in every case.
  bool bon;
};

class EligibiliteTest : public ModeleFixture, public ::testing::WithParamInterface<EligibiliteCas> {
 protected:
  // Turns a case's number into a field of the running fixture. It works only after SetUp, and -1
  // falls through to null, which stands for a compared field that is not set.
  TzrChamp* Champ(int aIndex) {
    switch (aIndex) {
      case 0: return colA;
      case 1: return biSource;
      case 2: return biBDD;
      case 3: return biInterne;
      default: return nullptr;
    }
  }
};

TEST_P(EligibiliteTest, DataProductsWriteOnlyWhatTheDatabaseComputes) {
  const EligibiliteCas& cas = GetParam();
  ScopedProduit produit(pData);
  TzrFiltre* filtre = Condition(modele, Champ(cas.champ));
  filtre->SetChoix(cas.choix);
  filtre->SetOperateur(cas.operateur);
  filtre->zrChampDest1 = Champ(cas.dest1);
  filtre->zrChampDest2 = Champ(cas.dest2);
  // A null table list puts no limit on the tables, so the answer depends only on the fields, the
  // choice and the operator.
  EXPECT_EQ(filtre->IsBonPourSQL(nullptr), cas.bon);
  filtre->SetIsActif(false);
  EXPECT_FALSE(filtre->IsBonPourSQL(nullptr));
}

// A compared field counts only if the operator reads it: = looks at the first alone, so
// "sourceVsSource" passes without a second, while between needs both and fails if one is missing
// or engine-computed. The condition's own field matters too: against the same engine-computed
// field, a source column is refused and a database-computed field accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, EligibiliteTest,
    ::testing::Values(EligibiliteCas{"sourceValues", 0, cValeur, -1, -1, opEgal, true},
                      EligibiliteCas{"sourceAttributes", 0, cAttribut, -1, -1, opEgal, true},
                      EligibiliteCas{"sourceVsSource", 0, cChamp, 0, -1, opEgal, true},
                      EligibiliteCas{"sourceVsNothing", 0, cChamp, -1, -1, opEgal, false},
                      EligibiliteCas{"sourceVsDatabase", 0, cChamp, 2, -1, opEgal, true},
                      EligibiliteCas{"sourceVsEngine", 0, cChamp, 3, -1, opEgal, false},
                      EligibiliteCas{"betweenDatabaseAndSource", 0, cChamp, 2, 0, opComprisEntre, true},
                      EligibiliteCas{"betweenDatabaseAndEngine", 0, cChamp, 2, 3, opNonComprisEntre, false},
                      EligibiliteCas{"betweenDatabaseAndNothing", 0, cChamp, 2, -1, opComprisEntre, false},
                      EligibiliteCas{"boundToColumn", 1, cValeur, -1, -1, opEgal, false},
                      EligibiliteCas{"database", 2, cValeur, -1, -1, opEgal, true},
                      EligibiliteCas{"databaseVsEngine", 2, cChamp, 3, -1, opEgal, true},
                      EligibiliteCas{"engine", 3, cValeur, -1, -1, opEgal, false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ModeleFixture, FileModelsAreFilteredInMemory) {
  ScopedProduit produit(pIntake);
  auto* fichier = Creer<ModeleFichier>();
  TzrTable* table = AjouterTable(fichier, "F");
  TzrFiltre* filtre = Condition(fichier, AjouterColonne(table, "X"));
  EXPECT_FALSE(filtre->IsBonPourSQL(nullptr));
  // The group has to refuse as well, not only the condition inside it.
  EXPECT_FALSE(fichier->zrFiltreWhere()->IsBonPourSQL(nullptr));
}

// ---------------------------------------------------------------------------------------------
// Tables and source columns

TEST_F(ModeleFixture, TablesAvailableAndSourceColumnsNeeded) {
  ScopedProduit produit(pBuilder);
  TzrFiltre* surA = Condition(modele, colA);
  TzrFiltre* surB = Condition(modele, colA);
  // This condition reads A.C between A.C and the field bound to B.D, so it needs both tables
  // although its own field lies in A.
  surB->SetChoix(cChamp);
  surB->SetOperateur(opComprisEntre);
  surB->zrChampDest1 = colA;
  surB->zrChampDest2 = biSource;  // stands for B.D
  // Adds a separator between the two conditions, which the collection of columns below must step
  // over.
  modele->zrFiltreWhere()->MAJ(true);

  TzrTableList seulementA;
  seulementA.Add(tableA);
  EXPECT_TRUE(surA->IsBonPourSQL(&seulementA));
  EXPECT_FALSE(surB->IsBonPourSQL(&seulementA));
  EXPECT_TRUE(surB->IsBonPourSQL(modele->zrTableList()));

  TzrChampList colonnes;
  // With table A alone only the first condition is eligible; the second is left out whole, so B.D
  // does not appear.
  modele->zrFiltreWhere()->GetChampSourceUtiliseList(&seulementA, &colonnes);
  ASSERT_EQ(colonnes.Count(), 1u);
  EXPECT_EQ(colonnes.GetItem(0), colA);

  colonnes.Clear();
  // Without a table list both conditions count. A.C is used three times but listed once, and the
  // calculated field is replaced by its source column B.D.
  modele->zrFiltreWhere()->GetChampSourceUtiliseList(nullptr, &colonnes);
  ASSERT_EQ(colonnes.Count(), 2u);
  EXPECT_EQ(colonnes.GetItem(0), colA);
  EXPECT_EQ(colonnes.GetItem(1), colB);
  seulementA.Clear();
}

TEST_F(ModeleFixture, EngineComputedFieldCannotBeQueriedWithoutLoading) {
  TzrFiltre* filtre = Condition(modele, biInterne);
  TzrChampList colonnes;
  try {
    // A field computed by the engine has no source column to offer, so the request must fail, and
    // the message must name the field.
    filtre->GetChampSourceUtiliseList(nullptr, &colonnes);
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "Champ transformé Calcul interdit dans un modèle sans chargement");
  }
}

TEST_F(ModeleFixture, HandWrittenTextAddsTheFieldsItNames) {
  TzrFiltre* filtre = Condition(modele, colA);
  filtre->IsTexteAutomatique = false;
  // The reference in the text finds its table by alias, so the alias has to be set before the
  // columns are collected.
  tableB->SetAlias("B");
  filtre->Texte = "[(B).(D)] > 0";
  TzrChampList colonnes;
  filtre->GetChampSourceUtiliseList(nullptr, &colonnes);
  // The condition's own field comes first, then the one found in the text.
  ASSERT_EQ(colonnes.Count(), 2u);
  EXPECT_EQ(colonnes.GetItem(1), colB);

  // A reference to nothing in the model is an error, not a condition that silently reads nothing.
  filtre->Texte = "[(B).(INCONNU)] > 0";
  TzrChampList aucune;
  EXPECT_THROW(filtre->GetChampSourceUtiliseList(nullptr, &aucune), ExceptionDetail);
}

// ---------------------------------------------------------------------------------------------
// Conditions on a field that goes

TEST_F(ModeleFixture, DeletingConditionsOnAFieldTwoLevelsDown) {
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  Condition(modele, colB);
  auto* g1 = new TzrFiltreGroupe(modele, racine, "GroupeN0");
  // Added straight to the list; the parent link was already given to the constructor.
  racine->zrFiltreList()->Add(g1);
  auto* g2 = new TzrFiltreGroupe(modele, g1, "GroupeN1");
  g1->zrFiltreList()->Add(g2);
  auto* cible = new TzrFiltre(modele);
  cible->SetzrChamp(colA);
  g2->AjouterEnfant(cible);
  auto* compare = new TzrFiltre(modele);
  compare->SetzrChamp(colB);
  compare->SetChoix(cChamp);
  // Between makes the second compared field count. The condition's own field is B.D, so only that
  // bound ties it to A.C.
  compare->SetOperateur(opComprisEntre);
  compare->zrChampDest2 = colA;
  g1->AjouterEnfant(compare);
  racine->MAJ(true);

  // No condition uses this field, so the answer is false and the tree stays as it is.
  EXPECT_FALSE(racine->SupprimerFiltreUtilisant(biInterne));
  // Removes cible, two levels down, for its own field, and compare for its upper bound. Both
  // groups are then empty, so the pointers to them and to these conditions must not be used any
  // more.
  EXPECT_TRUE(racine->SupprimerFiltreUtilisant(colA));
  // The emptied groups went with the refresh; only the condition on B.D is left.
  ASSERT_EQ(racine->zrFiltreList()->Count(), 1u);
  EXPECT_EQ(dynamic_cast<TzrFiltre*>(racine->zrFiltreList()->GetItem(0))->zrChamp(), colB);
}

TEST_F(ModeleFixture, ConditionsOnCalculatedFields) {
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  TzrFiltre* filtre = Condition(modele, colA);
  // A condition on a source column that compares with values has no calculated field on either
  // side.
  EXPECT_FALSE(racine->IsFiltreChpDest());
  filtre->SetChoix(cChamp);
  // The condition's own field is still a column; the calculated field it compares with is enough
  // for a yes, but only while the condition is active.
  filtre->zrChampDest1 = biBDD;
  EXPECT_TRUE(racine->IsFiltreChpDest());
  filtre->SetIsActif(false);
  EXPECT_FALSE(racine->IsFiltreChpDest());
  filtre->SetIsActif(true);
  filtre->zrChampDest1 = colA;
  // The second compared field is calculated, but the operator does not read it yet, so the answer
  // stays no until the operator becomes between.
  filtre->zrChampDest2 = biSource;
  EXPECT_FALSE(racine->IsFiltreChpDest());
  filtre->SetOperateur(opComprisEntre);
  EXPECT_TRUE(racine->IsFiltreChpDest());
}

TEST_F(ModeleFixture, SameFieldListsOnlyCompareValuesOnOneField) {
  TzrFiltreList* liste = modele->zrFiltreWhere()->zrFiltreList();
  // An empty list counts as being on one field.
  EXPECT_TRUE(liste->IsFiltreMemeChamp());
  Condition(modele, colA);
  Condition(modele, colA);
  // The separator now standing between the two conditions must not break the match.
  modele->zrFiltreWhere()->MAJ(true);
  EXPECT_TRUE(liste->IsFiltreMemeChamp());
  TzrFiltre* autre = Condition(modele, colB);
  EXPECT_FALSE(liste->IsFiltreMemeChamp());
  autre->SetzrChamp(colA);
  // Back on the same field, the condition still spoils the list, because it now compares with an
  // attribute and not with values.
  autre->SetChoix(cAttribut);
  EXPECT_FALSE(liste->IsFiltreMemeChamp());
}

}  // namespace
}  // namespace vantelo
