// Field references, bracket escapes, date placeholders and embedded formulas in model texts.

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/Filtre.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

using testing::ModeleSQLFixture;

// Checks how formula texts held by a model are turned into SQL or values. The fixture holds a
// plain field Montant on aMontant and a computed field Double that refers to it by name, and each
// test builds its own copy, so renames and aliases do not leak between tests. Most tests walk a
// table of texts and compare the resulting text or the exact exception message. Others check field
// lookup, embedded @ formulas, date placeholders and renaming inside a formula.
struct References : ModeleSQLFixture {
  References() : ModeleSQLFixture("PostgreSQL") {
    montant = ChampSur(aMontant);
    montant->SetNom("Montant");
    // With cInterne the formula language computes this field, not the database, which is why the
    // SQL texts below may not refer to it.
    transforme =
        new TzrChampBI(modele, &modele->zrChampBIList(), "Double", ftzrNumerique, "[Montant] * 2", 0, cInterne);
    modele->zrChampBIList().Add(transforme);
    // Building the fields may mark the model as modified; clearing the flag lets a later
    // IsModified check speak only of the call under test.
    modele->ClearIsModified();
  }
  // Only the text and the owner vary. The owner decides which error a reference to a transformed
  // field raises.
  std::string Interpreter(const std::string& aTexte, const TzrComponent* aOwner = nullptr) {
    return modele->InterpreterChampDansFormule(aOwner, aTexte, false, 1, {}, 0);
  }
  TzrChampBI* montant;
  TzrChampBI* transforme;
};

TEST(ModeleReferences, ReferencesBecomeSqlExpressions) {
  References f;
  f.b->SetAlias("Lignes");
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  // The bracket escapes come out as plain brackets and are not looked up: [mot] names no field,
  // yet raises no error. Brackets inside a quoted SQL string are left alone too.
  const Cas cas[] = {
      {"[(A).(NOM)] = 'x' AND [(Lignes).(QTE)] > 0", "A.NOM = 'x' AND LIGNES.QTE > 0"},
      {"{Bracket1}mot{Bracket2} = [(A).(ID)]", "[mot] = A.ID"},
      {"aucune reference", "aucune reference"},
      {"'[pas une reference]' || [(A).(NOM)]", "'[pas une reference]' || A.NOM"},
  };
  for (const Cas& c : cas) EXPECT_EQ(f.Interpreter(c.texte), c.attendu) << c.texte;

  // Fields are collected in the order of the text, whether named by model field or by table and
  // column.
  TzrChampList trouves;
  f.modele->RetrouverChampDansFormule(trouves, "[Montant] + [(A).(ID)] + [(Lignes).(QTE)]");
  ASSERT_EQ(trouves.Count(), 3u);
  EXPECT_EQ(trouves.GetItem(0), f.montant);
  EXPECT_EQ(trouves.GetItem(1), f.aId);
  EXPECT_EQ(trouves.GetItem(2), f.bQte);
  EXPECT_EQ(f.modele->GetChampByNomTableNomChamp("[(Lignes).(AID)]"), f.bAid);
  // This lookup answers null for an unknown table, where Interpreter throws.
  EXPECT_EQ(f.modele->GetChampByNomTableNomChamp("[(X).(AID)]"), nullptr);
}

TEST(ModeleReferences, UnknownOrTransformedReferencesAreErrors) {
  References f;
  auto* filtre = new TzrFiltre(f.modele);
  struct Cas {
    const char* texte;
    const TzrComponent* owner;
    std::string message;
  };
  // The last three cases share the field Double: a filter as owner, a field as owner and no owner
  // each give their own message, and the last one quotes the whole text.
  const Cas cas[] = {
      {"[(Z).(ID)]", nullptr, Msg(strrs_TableIntrouvable, "Z")},
      {"[(A).(INCONNU)]", nullptr, Msg(strrs_ChampInexistantDansTable, "INCONNU", "A")},
      {"[Inconnu]", nullptr, Msg(strrs_ChpIntrouvableDansModele, "Inconnu", f.modele->NomArbre())},
      {"[Double]", filtre, Msg(strrs_ChpTransformeInterditDansFiltre, "Double")},
      {"[Double]", f.montant, Msg(strrs_ChpTransformeInterditDansCalculBD, "Double", "Montant")},
      {"[Double] + 1", nullptr, Msg(strrs_ChpTransformeInterditDansFormule, "Double", "[Double] + 1")},
  };
  for (const Cas& c : cas) {
    try {
      f.Interpreter(c.texte, c.owner);
      ADD_FAILURE() << c.texte << ": no exception";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.texte;
    }
  }
}

TEST(ModeleReferences, AnUnclosedBracketIsRefusedWithItsPosition) {
  References f;
  struct Cas {
    std::string texte;
    int position;
  };
  // Positions count from 1 and point at the opening bracket left unclosed. In the third text the
  // quoted part takes 20 characters and its bracket is skipped, the complete reference spans 25 to
  // 35, and the open one stands at 40.
  const Cas cas[] = {
      {"[Montant", 1},
      {"[(A).(NOM)] = 'x' AND [(A).(ID) > 0", 23},
      {"'[pas une reference' || [(A).(NOM)] || [(A", 40},
      {"[Montant] + [(A).(ID)] + [", 26},
  };
  for (const Cas& c : cas) {
    try {
      const std::string sql = f.Interpreter(c.texte);
      ADD_FAILURE() << c.texte << " became " << sql;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(std::string(e.what()), Msg(strrs_CrochetFerIntrouvablePosition, c.position)) << c.texte;
    }
  }
  // A hand-written condition holding one never reaches the query.
  auto* filtre = new TzrFiltre(f.modele);
  filtre->SetzrChamp(f.aMontant);
  filtre->IsTexteAutomatique = false;
  filtre->Texte = "[(A).(MONTANT) > 0";
  f.modele->zrFiltreWhere()->AjouterEnfant(filtre);
  try {
    const std::string sql = f.modele->SQL(true, true, nullptr, &f.modele->zrChampBIList());
    ADD_FAILURE() << "written: " << sql;
  } catch (const ExceptionDetail& e) {
    // The position is counted within the filter's own text, not within the whole statement.
    EXPECT_EQ(std::string(e.what()), Msg(strrs_CrochetFerIntrouvablePosition, 1));
  }
}

TEST(ModeleReferences, EmbeddedFormulasAreEvaluated) {
  References f;
  struct Cas {
    const char* texte;
    bool isFormater;
    const char* attendu;
  };
  // Blanks may stand between @ and its parenthesis, and an @ without one stays as it is. With
  // isFormater set, a text result is written as a quoted SQL literal.
  const Cas cas[] = {
      {"x = @ (1+2)", false, "x = 3"},
      // Each group is read once: the search goes on after the value it left.
      {"@(1)@(2)", false, "12"},
      {"contact@acme et @a", false, "contact@acme et @a"},
      {"@(\"a\")", true, "'a'"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TzrModele::ClassInterpreterArobase(f.modele, c.texte, false, c.isFormater), c.attendu) << c.texte;
  // Evaluating must leave no trace in the model: neither a modified flag nor an extra field in its
  // list.
  EXPECT_FALSE(f.modele->IsModified());
  EXPECT_EQ(f.modele->zrChampBIList().GetByNom("Test", false, false), nullptr);
  try {
    // Two parentheses open and none closes, so the group has no end.
    TzrModele::ClassInterpreterArobase(f.modele, "@(1+(2", false, false);
    ADD_FAILURE() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_ParentheseFerIntrouvableFonction, "@"));
  }
  // Both passes apply to one text: the reference becomes A.MONTANT and the group becomes 6.
  EXPECT_EQ(f.modele->InterpreterTexte(nullptr, "[(A).(MONTANT)] > @(2*3)", false), "A.MONTANT > 6");
}

TEST(ModeleReferences, PlaceholdersAndRenaming) {
  References f;
  // Placeholders match in any case but come out in a fixed spelling, and the longer ETLDateOK is
  // not taken for ETLDate.
  EXPECT_EQ(TzrModele::ClassRemplacerAccolade("{DATE} {etldate} {ETLDateOK}"), "Date ETLDate ETLDateOK");
  f.montant->SetNom("Total");
  // The field already carries its new name, so the old one is passed along. It is given in
  // capitals while the formula holds [Montant], so the match must ignore case.
  f.modele->RenommerChampDansTransformation(f.montant, "MONTANT");
  EXPECT_EQ(f.transforme->GetTexteFormule(), "[Total] * 2");
}

}  // namespace
}  // namespace vantelo
