// Calculated fields over a real model: formula binding, SQL expressions, the fields a formula
// depends on, row-by-row values through the row cache, and what deleting columns takes with it.

#include <gtest/gtest.h>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

using testing::ScopedProduit;
using testing::ScopedScriptedUI;
using testing::TestProjet;
using testing::TestUtilisateur;

// Runs calculated fields against a small real model: table COMMANDE, alias T1, with four columns,
// and two model fields bound to PRIX and QTE. A test adds fields through ChampSur or Formule,
// writes texts into the source columns with Ligne, which then advances the row counter, and reads
// the fields through that counter. Values are cached by row number, so a test that wants a second
// computation of the same row first calls AffecterNoLigne(-1). Formula trees exist only after
// CreerFormule, which therefore comes after the fields are created and before their computed
// values are read.
class ChampBIFormule : public ::testing::Test {
 protected:
  void SetUp() override {
    // These settings are shared beyond this object, so the earlier ones are kept here and TearDown
    // puts them back; otherwise later tests would read numbers and dates with these.
    FPrecedent = SetFormatMachine(FormatSettings{});
    projet.Utilisateur = &marie;
    connexion = projet.Ajouter("Ventes");
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Suivi");
    connexion->zrModeleList().Add(modele);
    t1 = Table("COMMANDE", "T1");
    code = Colonne(t1, "CODE", ftzrTexte);
    prix = Colonne(t1, "PRIX", ftzrNumerique);
    qte = Colonne(t1, "QTE", ftzrNumerique);
    montant = Colonne(t1, "MONTANT", ftzrNumerique);
    // A short reference such as [PRIX] looks for a model field, while [(T1).(PRIX)] looks for a
    // table column. These two fields are what make [PRIX] and [QTE] resolve; CODE and MONTANT have
    // no model field until a test adds one.
    biPrix = ChampSur(prix);
    biQte = ChampSur(qte);
  }
  void TearDown() override { SetFormatMachine(*FPrecedent); }

  // Formulas name a table by its alias: COMMANDE is reached as (T1), and an unknown alias gives
  // "Table T9 introuvable".
  TzrTable* Table(const std::string& aNom, const std::string& aAlias) {
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    table->SetAlias(aAlias);
    modele->zrTableList()->Add(table);
    return table;
  }
  static TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType) {
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 10 : 0);
    aTable->zrChampList().Add(champ);
    return champ;
  }
  // Builds the field straight from its column, so it is bound without any formula text.
  TzrChampBI* ChampSur(TzrChamp* aSource) {
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), aSource, nullptr);
    modele->zrChampBIList().Add(champ);
    return champ;
  }
  // A formula field; the text goes through the binding of SetTexteFormule.
  TzrChampBI* Formule(const std::string& aNom, TChampType aType, const std::string& aTexte,
                      TCalculType aCalcul = cInterne) {
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), aNom, aType, {}, 0, aCalcul);
    modele->zrChampBIList().Add(champ);
    // This call can change the kind just passed in: with the default cInterne, "[(T1).(PRIX)]"
    // leaves the field bound to prix with kind cAucun.
    champ->SetTexteFormule(aTexte);
    return champ;
  }
  // Loads one row into the source columns (name=text pairs) and moves the counter to it.
  static void Ligne(TzrNoLigne& aNoLigne, std::initializer_list<std::pair<TzrChamp*, const char*>> aValeurs) {
    // Columns left out of the list keep the text of the row before.
    for (const auto& [champ, texte] : aValeurs) champ->SetValeurTexte(texte);
    // A fresh counter stands at 0, so the first call makes it row 1. Without this step, a field
    // already read would return its cached value instead of the new texts.
    aNoLigne.Incrementer();
  }

  std::shared_ptr<const FormatSettings> FPrecedent;
  TestUtilisateur marie{"Marie"};
  TestProjet projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrTable* t1 = nullptr;
  TzrChamp *code = nullptr, *prix = nullptr, *qte = nullptr, *montant = nullptr;
  TzrChampBI *biPrix = nullptr, *biQte = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Binding

TEST_F(ChampBIFormule, AFormulaThatIsOneColumnReferenceBindsTheField) {
  // Expected outcome for one text: whether the field ends up bound to the column, and the kind it
  // then has.
  struct Cas {
    const char* texte;
    bool isLie;
    TCalculType calcul;
  };
  // Only a lone table column reference binds, with spaces around it ignored. Adding +1 or *2 makes
  // it an expression, and [PRIX] names a model field, so these stay cInterne with no source.
  for (const Cas& cas : {Cas{"[(T1).(CODE)]", true, cAucun}, Cas{"[(T1).(CODE)]+1", false, cInterne},
                         Cas{"[(T1).(PRIX)]*2", false, cInterne}, Cas{"[PRIX]", false, cInterne},
                         Cas{"  [(T1).(CODE)]  ", true, cAucun}}) {
    // Starts from the constant "1", which leaves the field unbound, so a binding seen below comes
    // from the text of the case.
    TzrChampBI* champ = Formule("F", ftzrTexte, "1");
    champ->SetTexteFormule(cas.texte);
    EXPECT_EQ(champ->zrChampSource(), cas.isLie ? code : nullptr) << cas.texte;
    EXPECT_EQ(champ->CalculType(), cas.calcul) << cas.texte;
    // The link is held on both sides: the column lists the field exactly when the field names the
    // column as its source.
    EXPECT_EQ(code->zrChampDestList()->Contient(champ), cas.isLie) << cas.texte;
    champ->Supprimer();
  }
}

TEST_F(ChampBIFormule, ABindingThatDoesNotParseIsShownAndKeepsTheText) {
  // Captures dialogs, because a text that fails to bind is reported to the user rather than thrown
  // to the caller.
  ScopedScriptedUI ui;
  TzrChampBI* champ = Formule("F", ftzrNumerique, "[(T1).(PRIX)]");
  ASSERT_EQ(champ->zrChampSource(), prix);
  champ->SetTexteFormule("[Inconnu]+1");
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, "Champ Inconnu introuvable dans le modèle Ventes/Suivi");
  // The failed text changes neither side of the earlier binding: the source is still prix and the
  // kind still cAucun.
  EXPECT_EQ(champ->zrChampSource(), prix);
  EXPECT_EQ(champ->CalculType(), cAucun);
}

TEST_F(ChampBIFormule, KeyFormulasAndTrimAreRecognisedOnTheTree) {
  // Gives the short reference [CODE] a model field to resolve to; the fixture creates none for
  // this column.
  ChampSur(code);
  TzrChampBI* cle = Formule("Cle", ftzrTexte, "[CODE]&\" \"&[(T1).(CODE)]");
  cle->SetIsClePrimaire(true);
  EXPECT_TRUE(cle->IsFormulePourCleInsertUpdate());
  // Only the separator changes, from a space to a hyphen, and the primary key flag stays set, so
  // the different answer comes from the shape of the formula.
  cle->SetTexteFormule("[CODE]&\"-\"&[(T1).(CODE)]");
  EXPECT_FALSE(cle->IsFormulePourCleInsertUpdate());

  TzrChampBI* texte = Formule("Texte", ftzrTexte, "[(T1).(CODE)]&\"x\"");
  EXPECT_FALSE(texte->IsTrimed());
  // Trimming is carried by the formula text itself: switching it on wraps the text in Trim(...),
  // and switching it off must give back exactly the text that was there.
  texte->SetIsTrimed(true);
  EXPECT_EQ(texte->GetTexteFormule(), "Trim([(T1).(CODE)]&\"x\")");
  EXPECT_TRUE(texte->IsTrimed());
  texte->SetIsTrimed(false);
  EXPECT_EQ(texte->GetTexteFormule(), "[(T1).(CODE)]&\"x\"");
}

// ---------------------------------------------------------------------------------------------
// SQL

TEST_F(ChampBIFormule, SqlWithAndWithoutAggregation) {
  TzrChampBI* somme = ChampSur(montant);
  somme->SetAgregation(aSomme);
  // The column's own SQL serves as the expected piece, so the test checks the aggregation without
  // depending on how a column is written.
  const std::string colonne = montant->FormuleSQL(false, false, 1, {}, 0);
  ASSERT_FALSE(colonne.empty());
  // The first argument asks for the aggregate: true gives SUM(column), false the bare column.
  EXPECT_EQ(somme->FormuleSQL(true, false, 1, {}, 0), "SUM(" + colonne + ")");
  EXPECT_EQ(somme->FormuleSQL(false, false, 1, {}, 0), colonne);
  // afAucune suppresses the SUM even when the aggregate is requested and aSomme is still set.
  somme->SetAgregationFormule(afAucune);
  EXPECT_EQ(somme->FormuleSQL(true, false, 1, {}, 0), colonne);
  EXPECT_TRUE(somme->IsFormuleSQLCalculed() == montant->IsFormuleSQLCalculed());

  // With cBDD the text goes to the database: each reference is replaced by its column's SQL and
  // the "*" between them is kept, which gives PRIX*QTE in SQL form.
  TzrChampBI* bdd = Formule("Total", ftzrNumerique, "[PRIX]*[QTE]", cBDD);
  bdd->SetAgregation(aNombreDeSansDoublon);
  const std::string produit = prix->FormuleSQL(false, false, 1, {}, 0) + "*" + qte->FormuleSQL(false, false, 1, {}, 0);
  EXPECT_EQ(bdd->FormuleSQL(false, false, 1, {}, 0), produit);
  EXPECT_EQ(bdd->FormuleSQL(true, false, 1, {}, 0), "COUNT(DISTINCT " + produit + ")");
  EXPECT_TRUE(bdd->IsFormuleSQLCalculed());
  EXPECT_EQ(bdd->GetTypeChampRetour(), ftzrNumerique);
}

TEST_F(ChampBIFormule, DatabaseFormulaReferencesAndTheirErrors) {
  // A field computed by the program has no SQL of its own, so a database formula may not refer to
  // it; the last case below relies on this one.
  Formule("Interne", ftzrNumerique, "[PRIX]+1");
  struct Cas {
    const char* texte;
    const char* erreur;
  };
  // One case for each way a reference can fail: unknown model field, unknown alias, unknown
  // column, and a field the database cannot compute.
  for (const Cas& cas :
       {Cas{"[Remise]*2", "Champ Remise introuvable dans le modèle Ventes/Suivi"},
        Cas{"[(T9).(CODE)]", "Table T9 introuvable"}, Cas{"[(T1).(NON)]", "Champ NON inexistant dans la table T1"},
        Cas{"[Interne]*2",
            "Le champ transformé Interne est interdit dans le champ calculé par la base de données F"}}) {
    // Creating the field raises nothing even though its text is wrong. The error comes when the
    // SQL is requested, which is why only that call is inside the try.
    TzrChampBI* champ = Formule("F", ftzrNumerique, cas.texte, cBDD);
    try {
      champ->FormuleSQL(false, false, 1, {}, 0);
      // Records the failure without leaving the test, so the field is still removed and the
      // remaining cases run.
      ADD_FAILURE() << cas.texte;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), cas.erreur) << cas.texte;
    }
    champ->Supprimer();
  }
  // {Bracket1} and {Bracket2} produce literal square brackets, which written directly would be
  // read as a field reference.
  TzrChampBI* crochets = Formule("C", ftzrTexte, "'{Bracket1}x{Bracket2}' || [(T1).(CODE)]", cBDD);
  EXPECT_EQ(crochets->FormuleSQL(false, false, 1, {}, 0), "'[x]' || " + code->FormuleSQL(false, false, 1, {}, 0));
}

// ---------------------------------------------------------------------------------------------
// Fields used

TEST_F(ChampBIFormule, SourceColumnsOfEveryKindOfField) {
  TzrChampBI* bdd = Formule("Total", ftzrNumerique, "[PRIX]*[QTE]", cBDD);
  // Reads columns at two depths: through Total it reaches PRIX and QTE, and directly MONTANT.
  TzrChampBI* interne = Formule("Net", ftzrNumerique, "[Total]+[(T1).(MONTANT)]");
  TzrChampBI* agrege = ChampSur(code);
  agrege->SetAgregation(aNombreDe);
  struct Cas {
    TzrChampBI* champ;
    bool isExclureAgreged;
    std::vector<TzrComponent*> attendu;
  };
  // The lists are compared in order, so columns must come out as the formula meets them. An
  // aggregated field yields no column when aggregates are excluded, and its own column otherwise.
  for (const Cas& cas : {Cas{bdd, true, {prix, qte}}, Cas{interne, true, {prix, qte, montant}}, Cas{agrege, true, {}},
                         Cas{agrege, false, {code}}}) {
    TzrChampList colonnes;
    cas.champ->RemplirChampSourceUtilise(colonnes, cas.isExclureAgreged, true);
    EXPECT_EQ(colonnes.Items(), cas.attendu) << cas.champ->GetNom();
  }
  TzrChampList tous;
  // Goes depth first and adds each field before what it reads: Total, then biPrix and prix, biQte
  // and qte, and last MONTANT. The starting field is not in its own list.
  interne->RemplirToutChampUtilise(tous, true);
  EXPECT_EQ(tous.Items(), (std::vector<TzrComponent*>{bdd, biPrix, prix, biQte, qte, montant}));
  // Without the descent the database formula is read by the formula language: the same fields.
  TzrChampList sansDescente;
  interne->RemplirToutChampUtilise(sansDescente, false);
  EXPECT_EQ(sansDescente.Items(), tous.Items());

  TzrChampBI* absent = Formule("Faux", ftzrNumerique, "[Remise]+1", cBDD);
  TzrChampList colonnes;
  // An unresolved reference stops the collection with an exception instead of returning a shorter
  // list.
  EXPECT_THROW(absent->RemplirChampSourceUtilise(colonnes, true, true), ExceptionDetail);
}

// ---------------------------------------------------------------------------------------------
// Row values

TEST_F(ChampBIFormule, EachRowIsComputedOnceThroughTheCache) {
  ScopedProduit builder(pBuilder);
  TzrChampBI* total = Formule("Total", ftzrNumerique, "[PRIX]*[QTE]");
  // Builds the trees from the formula texts; DetruireFormule at the end releases them, after which
  // Formule() is null.
  modele->zrChampBIList().CreerFormule();
  TzrNoLigne ligne;
  Ligne(ligne, {{prix, "10"}, {qte, "3"}});
  EXPECT_EQ(total->GetValeurNumerique(&ligne), 30);
  prix->SetValeurTexte("100");  // same row: the cached value stands
  EXPECT_EQ(total->GetValeurNumerique(&ligne), 30);
  EXPECT_EQ(total->GetValeurTexte(&ligne), "30");
  // Sets the cached row number to one that no row has, so the next read recomputes with the
  // changed price: 100*3 gives 300.
  modele->zrChampBIList().AffecterNoLigne(-1);
  EXPECT_EQ(total->GetValeurNumerique(&ligne), 300);
  modele->zrChampBIList().DetruireFormule();
  EXPECT_EQ(total->Formule(), nullptr);
}

TEST_F(ChampBIFormule, PreviousRowValuesCarryARunningTotal) {
  ScopedProduit data(pData);
  // The field reads its own earlier value. On the first row that value is null, and null plus a
  // number is null, so IfNullZero is what lets the total start: 0+10, 10+20, 30+5.
  TzrChampBI* cumul = Formule("Cumul", ftzrNumerique, "IfNullZero(PreviousRecord([Cumul]))+[PRIX]");
  EXPECT_TRUE(cumul->IsUtilisePreviousRecord());
  modele->zrChampBIList().CreerFormule();
  TzrNoLigne ligne;
  std::vector<double> valeurs;
  for (const char* p : {"10", "20", "5"}) {
    Ligne(ligne, {{prix, p}});
    valeurs.push_back(cumul->GetValeurNumerique(&ligne));
  }
  EXPECT_EQ(valeurs, (std::vector<double>{10, 30, 35}));
  // The cache holds two values: on row 3 the current one is 35 and the previous one 30.
  EXPECT_EQ(cumul->GetValeurPrecedenteNumerique(&ligne), 30);
  cumul->AnnulerValeur(&ligne);  // the row is undone: the cache goes back one step
  // With no counter there is no row to compute, so this shows what the cache holds after the step
  // back: the value and number of row 2.
  EXPECT_EQ(cumul->GetValeurTexte(nullptr), "30");
  EXPECT_EQ(cumul->NoLigneCache(), 2);
}

TEST_F(ChampBIFormule, ValuesByProduct) {
  TzrChampBI* sansArbre = Formule("Vide", ftzrTexte, "\"x\"");
  // Puts a text in the field that differs from the formula's result, so the empty reading below
  // proves that neither "x" nor "reste" is returned.
  sansArbre->SetValeurTexte("reste");
  TzrChampBI* actif = Formule("Actif", ftzrBooleen, "[(T1).(PRIX)]>5");
  TzrNoLigne ligne;
  Ligne(ligne, {{prix, "10"}});
  {
    ScopedProduit data(pData);  // no tree built: a model formula field reads empty
    EXPECT_EQ(sansArbre->GetValeurTexte(&ligne), "");
    EXPECT_TRUE(sansArbre->GetIsNull(&ligne));
  }
  {
    ScopedProduit page(pPage);
    modele->zrChampBIList().CreerFormule();
    EXPECT_TRUE(actif->GetValeurBooleen(&ligne));
    // A true result is held as the text "-1".
    EXPECT_EQ(actif->ValeurTexteDirecte(), "-1");
    EXPECT_FALSE(actif->GetIsNull(&ligne));
  }
}

TEST_F(ChampBIFormule, AggregatedFieldsKeepTheDatabaseValueOutsideRowEvaluatingProducts) {
  TzrChampBI* somme = Formule("Somme", ftzrNumerique, "[PRIX]*2");
  somme->SetAgregation(aSomme);
  modele->zrChampBIList().CreerFormule();
  // Stands for the aggregate already computed by the database. It is set after the trees are built
  // and differs from the formula's result, 1*2 = 2.
  somme->SetValeurTexte("1234");
  TzrNoLigne ligne;
  Ligne(ligne, {{prix, "1"}});
  {
    ScopedProduit data(pData);
    EXPECT_EQ(somme->GetValeurNumerique(&ligne), 1234);
  }
  ScopedProduit viewer(pViewer);
  // The row number has not changed, so without this reset the value read under pData could be
  // returned again.
  modele->zrChampBIList().AffecterNoLigne(-1);
  EXPECT_EQ(somme->GetValeurNumerique(&ligne), 2);
}

TEST_F(ChampBIFormule, FrenchBooleanWordsAreLearntByTheRunOnly) {
  ScopedProduit data(pData);
  TzrChampBI* flag = ChampSur(code);
  TzrChampBI* lu = Formule("Lu", ftzrBooleen, "StrToBool([(T1).(CODE)])");
  modele->zrChampBIList().CreerFormule();
  TzrNoLigne ligne;
  Ligne(ligne, {{code, "VRAI"}});
  // StrToBool accepts "VRAI" only once this run has met it as a value of a boolean reading; flag
  // does that on the next line.
  EXPECT_THROW(lu->GetValeurBooleen(&ligne), ExceptionDetail);  // not met yet in this run
  EXPECT_TRUE(flag->GetValeurBooleen(&ligne));
  // Makes lu compute the same row again, now that the counter knows the word.
  modele->zrChampBIList().AffecterNoLigne(-1);
  EXPECT_TRUE(lu->GetValeurBooleen(&ligne));
  TzrNoLigne autreRun;
  // Same row number as the first counter, but a new object: the word was learnt by that counter,
  // not by the program, so this one must refuse it.
  autreRun.ModifierNoLigne(1);
  modele->zrChampBIList().AffecterNoLigne(-1);
  EXPECT_THROW(lu->GetValeurBooleen(&autreRun), ExceptionDetail);
  // A word that is not a boolean is refused even when read directly from the field, so it is not
  // learnt.
  code->SetValeurTexte("maybe");
  EXPECT_THROW(flag->GetValeurBooleen(&ligne), ExceptionDetail);
}

TEST_F(ChampBIFormule, APreparedRunReportsTheFieldWhoseFormulaIsWrong) {
  // The operator lacks its right operand. Creating the field lets this pass; building the trees
  // reports it, with the field's name in the message and the cause in the detail.
  TzrChampBI* faux = Formule("Marge", ftzrNumerique, "[PRIX]+");
  (void)faux;
  try {
    modele->zrChampBIList().CreerFormule();
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "La formule du champ Marge est incorrecte");
    EXPECT_FALSE(e.Detail().empty());
  }
}

// ---------------------------------------------------------------------------------------------
// Deletions

TEST_F(ChampBIFormule, DeletingAColumnOfAModelUsedAsTableDeletesTheFormulasReadingIt) {
  TzrTable* vue = Table("VUE", "V");
  // The columns of this table are calculated fields themselves, as when a model serves as a table.
  auto* colonne = new TzrChampBI(vue, &vue->zrChampList(), "CLIENT", ftzrTexte, {}, 10, cAucun);
  vue->zrChampList().Add(colonne);
  auto* autre = new TzrChampBI(vue, &vue->zrChampList(), "PAYS", ftzrTexte, {}, 10, cAucun);
  vue->zrChampList().Add(autre);
  TzrChampBI* lie = Formule("Client", ftzrTexte, "[(V).(CLIENT)]");
  // This field is not bound to the column; only its text mentions it. Deletion therefore has to
  // search formulas as well as direct links.
  TzrChampBI* calcule = Formule("Etiquette", ftzrTexte, "[(V).(CLIENT)]&\"!\"");
  TzrChampBI* garde = Formule("Pays", ftzrTexte, "[(V).(PAYS)]&\"?\"");
  ASSERT_EQ(lie->zrChampSource(), colonne);
  ASSERT_EQ(calcule->CalculType(), cInterne);

  colonne->Supprimer();
  TzrChampBIList& champs = modele->zrChampBIList();
  // After the deletion lie and calcule serve only as addresses to look for and must not be
  // dereferenced.
  EXPECT_FALSE(champs.Contient(lie));
  EXPECT_FALSE(champs.Contient(calcule));
  EXPECT_TRUE(champs.Contient(garde));
  EXPECT_EQ(vue->zrChampList().Count(), 1u);
}

TEST_F(ChampBIFormule, DeletingAJoinedColumnRemovesItsJoins) {
  TzrTable* t2 = Table("CLIENT", "T2");
  TzrChamp* codeClient = Colonne(t2, "CODE", ftzrTexte);
  // Joins T1.CODE to T2.CODE by equality.
  auto* jointure = new TzrJointure(modele, code, codeClient, nullptr, nullptr, tjSimple, oEgal, 0);
  jointure->SetList(modele->zrJointureList());
  modele->zrJointureList()->Add(jointure);
  TzrChampBI* lie = ChampSur(codeClient);
  // Confirms that the join is in the list beforehand, so that the zero below shows a removal.
  ASSERT_EQ(modele->zrJointureList()->Count(), 1u);

  // One call takes away the join, the model field bound to the column, and the column's place in
  // its table.
  codeClient->Supprimer();
  EXPECT_EQ(modele->zrJointureList()->Count(), 0u);
  EXPECT_FALSE(modele->zrChampBIList().Contient(lie));
  EXPECT_EQ(t2->zrChampList().Count(), 0u);
}

}  // namespace
}  // namespace vantelo
