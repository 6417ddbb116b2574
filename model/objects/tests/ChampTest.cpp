/*
 * Tests fields from naming to deletion, with an owner that has no model. Names are derived by
 * trying candidates against the fields already in a list, so each test first fills that list with
 * the names it wants taken. Row values are pushed one after the other and read back through a row
 * number, or without one to get the latest. Saved fields go through an XML tree and are loaded
 * into a fresh list, where damaged or older forms are reported through a callback instead of
 * stopping the load. The last tests follow the pointers between fields, which must be cleared when
 * one end is freed.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"

namespace vantelo {
namespace {

// A plain owner standing for whatever holds the fields (no model: nothing is marked).
struct Fixture : ::testing::Test {
  // Declared before the list, so it is destroyed after it and the fields' owner still exists while
  // the list goes away.
  TzrComponent owner{nullptr};
  TzrChampBIList liste;

  // The SQL name is set explicitly and before the field joins the list, so tests decide exactly
  // which names later searches find taken.
  TzrChampBI* Ajouter(const std::string& nom, const std::string& nomSQL) {
    auto* champ = new TzrChampBI(&owner, &liste, nom, ftzrTexte, "", 10, cInterne);
    champ->SetNomSQL(nomSQL);
    liste.Add(champ);
    return champ;
  }
};

// ---- SQL names ----

struct CasNomSQL {
  const char* nom;
  bool personnalise;
  // SQL names already held by other fields, which the search must step over.
  std::vector<std::string> pris;
  const char* attendu;
};

using NomSQLTest = Fixture;

TEST_F(NomSQLTest, CandidatesInOrder) {
  // Without the custom flag a name gets a C in front and an underscore behind, and a clash
  // replaces that underscore with 0, 1, 2 and so on. With the flag the name is kept bare and a
  // digit is added only when needed: ORDER, an SQL keyword, becomes ORDER0 even with nothing
  // taken. A first character that is not a letter gives way to C, so "2018 total" becomes
  // C018_TOTAL. The long name is cut to 29 characters, and the automatic form adds its underscore
  // to reach 30.
  const std::vector<CasNomSQL> cas = {
      {"Date", false, {}, "CDATE_"},
      {"Date", false, {"CDATE_"}, "CDATE0"},
      {"Date", false, {"CDATE_", "CDATE0", "CDATE1"}, "CDATE2"},
      {"Chiffre d'affaires", false, {}, "CCHIFFRE_D_AFFAIRES_"},
      {"ORDER", true, {}, "ORDER0"},
      {"order", true, {}, "ORDER0"},
      {"Client", true, {}, "CLIENT"},
      {"Client", true, {"CLIENT"}, "CLIENT0"},
      {"2018 total", true, {}, "C018_TOTAL"},
      {"", true, {}, "C"},
      {"_x", true, {}, "CX"},
      {"Un nom beaucoup trop long pour une colonne", false, {}, "CUN_NOM_BEAUCOUP_TROP_LONG_PO_"},
      {"Un nom beaucoup trop long pour une colonne", true, {}, "UN_NOM_BEAUCOUP_TROP_LONG_POU"},
  };
  for (const auto& c : cas) {
    // A new list for each case, so names taken by one case cannot push the next one to a later
    // candidate.
    TzrChampBIList autres;
    TzrComponent proprietaire(nullptr);
    for (const auto& nom : c.pris) {
      auto* champ = new TzrChampBI(&proprietaire, &autres, nom, nullptr);
      champ->SetNomSQL(nom);
      autres.Add(champ);
    }
    EXPECT_EQ(TzrChampBI::ClassSyntaxerNomSQL(c.nom, &autres, c.personnalise, nullptr), c.attendu) << c.nom;
  }
}

// The last character of the name runs through the underscore, 0 to 9 and then A to Z, which makes
// 37 candidates. With the first eleven taken the search moves on to CDATEA; with all of them taken
// it throws.
TEST_F(NomSQLTest, LettersAfterDigitsThenExhaustionFails) {
  Ajouter("a", "CDATE_");
  for (int i = 0; i <= 9; ++i) Ajouter("a", "CDATE" + std::to_string(i));
  EXPECT_EQ(TzrChampBI::ClassSyntaxerNomSQL("Date", &liste, false, nullptr), "CDATEA");
  for (char c = 'A'; c <= 'Z'; ++c) Ajouter("a", std::string("CDATE") + c);
  try {
    TzrChampBI::ClassSyntaxerNomSQL("Date", &liste, false, nullptr);
    FAIL() << "an exhausted name must not be handed back";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ChpExistChanger));
  }
}

// Renaming a field also replaces its SQL name: CMONTANT_ gives way to CDATE_, derived from the new
// name.
TEST_F(NomSQLTest, RenameDerivesNameAndExhaustionLeavesFieldUnchanged) {
  TzrChampBI* champ = Ajouter("Montant", "CMONTANT_");
  champ->SetNom("Date");
  EXPECT_EQ(champ->GetNom(), "Date");
  EXPECT_EQ(champ->GetNomSQL(), "CDATE_");

  // Takes the underscore and digit forms of the next name; the loop below takes the 26 letters,
  // leaving no candidate.
  for (const char* n : {"CCLIENT_", "CCLIENT0", "CCLIENT1", "CCLIENT2", "CCLIENT3", "CCLIENT4", "CCLIENT5", "CCLIENT6",
                        "CCLIENT7", "CCLIENT8", "CCLIENT9"})
    Ajouter("x", n);
  for (char c = 'A'; c <= 'Z'; ++c) Ajouter("x", std::string("CCLIENT") + c);
  // The search for a free SQL name must succeed before either name is stored. Otherwise the field
  // would end up with the new name and the old SQL name.
  EXPECT_THROW(champ->SetNom("Client"), ExceptionDetail);
  EXPECT_EQ(champ->GetNom(), "Date");
  EXPECT_EQ(champ->GetNomSQL(), "CDATE_");
}

TEST(NomSQL, Validity) {
  // The first character must be an uppercase letter, so an underscore, a digit or a lowercase c in
  // front is refused, as are a hyphen and an empty name.
  struct {
    const char* nom;
    bool valide;
  } cas[] = {{"CDATE_", true}, {"A", true},      {"", false},   {"_A", false},
             {"1A", false},    {"cDATE", false}, {"C-D", false}};
  for (const auto& c : cas) EXPECT_EQ(TzrChampBI::ClassIsNomSQLValide(c.nom), c.valide) << c.nom;
}

TEST(NomSQL, NewIndexName) {
  StringList pris{"IDX_CLIENT_0", "IDX_CLIENT_1"};
  // With the flag set the start of the prefix is cut, leaving a result of 10 characters. Without
  // it the prefix stays whole and the first free number is taken, here 2 because 0 and 1 are in
  // use.
  EXPECT_EQ(TzrChampBI::ClassNouveauNomIndex("IDX_CLIENT_", {}, true), "X_CLIENT_0");
  EXPECT_EQ(TzrChampBI::ClassNouveauNomIndex("IDX_CLIENT_", pris, false), "IDX_CLIENT_2");
}

TEST(AliasSQL, CutNumberedAndLeadingUnderscore) {
  TzrChamp a(nullptr, nullptr, "_Code", ftzrTexte, 10);
  // The place in the query becomes the alias suffix. The leading underscore is replaced by A,
  // hence ACODE_3.
  a.PlaceDansRequete = 3;
  EXPECT_EQ(a.GetAliasSQL(), "ACODE_3");
  TzrChamp b(nullptr, nullptr, "Chiffre d'affaires 2017 par région", ftzrTexte, 10);
  // The text is cut to 25 characters before the suffix, so the accented letter is never reached.
  // The place was not set and counts as 0.
  EXPECT_EQ(b.GetAliasSQL(), "CHIFFRE_D_AFFAIRES_2017_P_0");
}

// ---- Row values ----

TEST(ValeurLigne, HistoryAndRollBack) {
  // Each text set adds a row, and rows count from 1, so row 3 holds "c" and its predecessor is
  // "b".
  TzrChamp champ(nullptr, nullptr, "C", ftzrTexte, 10);
  champ.SetValeurTexte("a");
  champ.SetValeurTexte("b");
  champ.SetValeurTexte("c");
  TzrNoLigne ligne;
  ligne.ModifierNoLigne(3);
  EXPECT_EQ(champ.GetValeurTexte(&ligne), "c");
  EXPECT_EQ(champ.GetValeurPrecedenteTexte(&ligne), "b");
  // Cancelling steps back by one value: the same row object now gives "b" as current and "a" as
  // previous.
  champ.AnnulerValeur(&ligne);
  EXPECT_EQ(champ.GetValeurTexte(&ligne), "b");
  EXPECT_EQ(champ.GetValeurPrecedenteTexte(&ligne), "a");
  // The first row has no predecessor, which reads as empty text and as null instead of failing.
  ligne.ModifierNoLigne(1);
  EXPECT_EQ(champ.GetValeurPrecedenteTexte(&ligne), "");
  EXPECT_TRUE(champ.GetIsPrecedentNull(&ligne));
}

TEST(ValeurLigne, NullTexts) {
  TzrChamp champ(nullptr, nullptr, "C", ftzrTexte, 10);
  // Both the empty text and this marker count as null. Passing no row reads the value set last, so
  // the same field can be reused for each text.
  for (const char* texte : {"", "<Empty>"}) {
    champ.SetValeurTexte(texte);
    EXPECT_TRUE(champ.GetIsNull(nullptr)) << texte;
  }
  champ.SetValeurTexte("x");
  EXPECT_FALSE(champ.GetIsNull(nullptr));
}

TEST(ValeurLigne, BooleansAcceptFrenchWordsLocally) {
  TzrChamp champ(nullptr, nullptr, "C", ftzrBooleen, 0);
  struct {
    const char* texte;
    bool valeur;
  } cas[] = {{"Vrai", true},   {"VRAI", true}, {"faux", false}, {"True", true},
             {"false", false}, {"-1", true},   {"0", false}};
  for (const auto& c : cas) {
    champ.SetValeurTexte(c.texte);
    EXPECT_EQ(champ.GetValeurBooleen(nullptr), c.valeur) << c.texte;
  }
  // Any text can be stored; the conversion happens on reading, so it is the getter that throws.
  // "Oui" is not among the accepted words.
  champ.SetValeurTexte("Oui");
  EXPECT_THROW(champ.GetValeurBooleen(nullptr), ExceptionDetail);
  // True is stored as -1, one of the forms the getter accepts above.
  champ.SetValeurBooleen(true);
  EXPECT_EQ(champ.ValeurTexteDirecte(), "-1");
}

TEST(ValeurLigne, NumbersRetryWithSystemSeparator) {
  FormatSettings virgule = *FormatMachine();
  virgule.DecimalSeparator = ',';
  // The settings returned here are the ones being replaced and must be kept, as they are needed to
  // undo the change at the end.
  auto precedent = SetFormatMachine(virgule);
  TzrChamp champ(nullptr, nullptr, "C", ftzrNumerique, 0);
  // The point does not match the comma just installed, yet the number must still be read as 12.5.
  // Text that fits neither form throws.
  champ.SetValeurTexte("12.5");
  EXPECT_DOUBLE_EQ(champ.GetValeurNumerique(nullptr), 12.5);
  champ.SetValeurTexte("abc");
  EXPECT_THROW(champ.GetValeurNumerique(nullptr), ExceptionDetail);
  // A failed EXPECT does not leave the test, so the former settings come back even then and later
  // tests do not inherit the comma.
  SetFormatMachine(*precedent);
}

TEST(ValeurLigne, SizeOnlyForTextAndDataType) {
  // The size of 12 passed in is dropped for a number and kept for the text field below.
  TzrChamp nombre(nullptr, nullptr, "N", ftzrNumerique, 12);
  EXPECT_EQ(nombre.GetTaille(), 0);
  EXPECT_EQ(nombre.GetDataType(), ftFloat);
  TzrChamp texte(nullptr, nullptr, "T", ftzrTexte, 12);
  EXPECT_EQ(texte.GetTaille(), 12);
  EXPECT_EQ(texte.GetDataType(), ftWideString);
}

// ---- Document ----

TEST(DocumentChamp, ColumnRoundTripAndOlderForms) {
  pugi::xml_document doc;
  TzrChamp champ(nullptr, nullptr, "Prix", ftzrNumerique, 12);
  champ.SetDescriptionBDD("Prix unitaire");
  pugi::xml_node noeud = champ.Sauver(doc);
  // The size given above was 12, but a numeric field has none, so 0 is written. The type is saved
  // as a number in an attribute.
  EXPECT_STREQ(noeud.child_value("Taille"), "0");
  EXPECT_STREQ(noeud.attribute("TypeChamp").value(), "2");

  TzrChamp relu(nullptr);
  relu.Charger(noeud);
  EXPECT_EQ(relu.GetNom(), "Prix");
  EXPECT_EQ(relu.TypeChamp(), ftzrNumerique);
  EXPECT_EQ(relu.DescriptionBDD(), "Prix unitaire");
  EXPECT_TRUE(noeud.child("Taille")) << "the element is read, not taken apart";

  // In this older form the type is a child element holding a name, and ftzrMemo is read as plain
  // text. The size "x" is not a number, so it is reported once and replaced by 50.
  pugi::xml_document ancien;
  ancien.load_string("<TzrChamp Nom=\"Memo\"><TypeChamp>ftzrMemo</TypeChamp><Taille>x</Taille></TzrChamp>");
  std::vector<std::string> erreurs;
  TzrChamp memo(nullptr);
  memo.Charger(ancien.first_child(), [&](TzrComponent*, const std::string& m) { erreurs.push_back(m); });
  EXPECT_EQ(memo.TypeChamp(), ftzrTexte);
  EXPECT_EQ(memo.GetTaille(), 50);
  // ASSERT stops here if nothing was reported, since the next line would read past the end of an
  // empty vector.
  ASSERT_EQ(erreurs.size(), 1u);
  EXPECT_EQ(erreurs[0], Msg(strrs_ImpLireTailleChamp, "Memo"));
}

TEST_F(Fixture, CalculatedFieldRoundTrip) {
  // A field built without a source column is a group, which the reload confirms below. It is added
  // first, so it is item 0 and the last XML child is the other field.
  TzrChampBI* groupe = new TzrChampBI(&owner, &liste, "Dossier", nullptr);
  groupe->SetNomSQL("CDOSSIER_");
  liste.Add(groupe);
  TzrChampBI* champ = Ajouter("Total", "CTOTAL_");
  champ->SetGroupeParent(groupe);
  // Inner line ends are written as #13#10 and restored on loading. The trailing one is dropped on
  // saving, so the text read back is shorter than the one set.
  champ->SetDescription("ligne 1\r\nligne 2\r\n");
  champ->SetTri(tCroissant);
  champ->SetNoOrdreTri(4);
  champ->SetFixer(tFixeAjoutFin);
  champ->SetValeurFixerCommaText("b,a");
  champ->SetIsAfficherElementSansValeur(true);
  champ->SetIsTypePersonnalised(true);
  champ->SetTypePersonnalised("DECIMAL(10,2)");
  champ->SetAgregation(aSomme);
  champ->SetIsIndex(true);
  champ->SetNomIndex("IDX");

  pugi::xml_document doc;
  pugi::xml_node noeud = liste.Sauver(doc);
  pugi::xml_node element = noeud.last_child();
  EXPECT_STREQ(element.child_value("Description"), "ligne 1#13#10ligne 2");
  // Two forms of boolean coexist in the document: -1 for this flag, True or False for the group
  // flag. Changing either would alter the saved format.
  EXPECT_STREQ(element.child_value("IsAffEleSsValeur"), "-1");
  EXPECT_STREQ(element.child_value("IsGroupe"), "False");
  EXPECT_STREQ(element.child_value("NoOrdreTri"), "4");

  TzrChampBIList relue;
  TzrComponent proprietaire(nullptr);
  relue.Charger(&proprietaire, noeud);
  ASSERT_EQ(relue.Count(), 2u);
  TzrChampBI* lu = relue.GetItem(1);
  EXPECT_TRUE(relue.GetItem(0)->IsGroupe());
  EXPECT_EQ(lu->GetNomSQL(), "CTOTAL_");
  EXPECT_EQ(lu->Description(), "ligne 1\r\nligne 2");
  EXPECT_EQ(lu->Tri(), tCroissant);
  EXPECT_EQ(lu->NoOrdreTri(), 4);
  EXPECT_EQ(lu->Fixer(), tFixeAjoutFin);
  EXPECT_EQ(lu->ValeurFixerCommaText(), "b,a");
  EXPECT_TRUE(lu->IsAfficherElementSansValeur());
  EXPECT_EQ(lu->TypePersonnalised(), "DECIMAL(10,2)");
  EXPECT_EQ(lu->Agregation(), aSomme);
  EXPECT_EQ(lu->NomIndex(), "IDX");
  EXPECT_EQ(lu->CalculType(), cInterne);
  // No mask was set on the field; a text field still comes back from loading with the text mask.
  ASSERT_NE(lu->zrMasque(), nullptr);
  EXPECT_EQ(lu->zrMasque()->MasqueNatif(), "@");
  EXPECT_FALSE(lu->IsNew());
}

TEST(DocumentChampBI, NoSortReadsZeroAndMissingGroupFlagIsReported) {
  pugi::xml_document doc;
  doc.load_string(
      "<TzrChampBIList><TzrChampBI Nom=\"A\" TypeChamp=\"0\"><Taille>5</Taille><Tri>tAucun</Tri>"
      "<NoOrdreTri>7</NoOrdreTri><IsVisible>-1</IsVisible></TzrChampBI>"
      "<TzrChampBI Nom=\"B\" TypeChamp=\"0\"><Taille>5</Taille><IsGroupe>True</IsGroupe></TzrChampBI>"
      "</TzrChampBIList>");
  TzrComponent proprietaire(nullptr);
  TzrChampBIList liste;
  std::vector<std::string> erreurs;
  // A has no group flag, which gives the only message and reads as false. The elements B lacks,
  // such as its sort and visibility, are not reported. A's order of 7 is read as 0 because it has
  // no sort.
  liste.Charger(&proprietaire, doc.first_child(), [&](TzrComponent*, const std::string& m) { erreurs.push_back(m); });
  ASSERT_EQ(liste.Count(), 2u) << "the load goes on after the damaged element";
  EXPECT_FALSE(liste.GetItem(0)->IsGroupe());
  EXPECT_EQ(liste.GetItem(0)->NoOrdreTri(), 0);
  EXPECT_TRUE(liste.GetItem(0)->GetIsVisible());
  EXPECT_TRUE(liste.GetItem(1)->IsGroupe());
  ASSERT_EQ(erreurs.size(), 1u);
  EXPECT_NE(erreurs[0].find("IsGroupe"), std::string::npos);
}

// ---- Links ----

TEST_F(Fixture, FieldOnFreedColumnIsDetached) {
  // A group column of a table that uses another model, and the group derived from it.
  auto* colonne = new TzrChampBI(&owner, nullptr, "Col", nullptr);
  TzrChampBI* groupe = new TzrChampBI(&owner, &liste, colonne, nullptr);
  liste.Add(groupe);
  // The link runs both ways: the group points to its column, and the column lists the groups
  // derived from it.
  ASSERT_EQ(groupe->zrChampSource(), colonne);
  EXPECT_TRUE(groupe->IsGroupe());
  EXPECT_TRUE(colonne->zrChampDestList()->Contient(groupe));
  // The freed column must clear the pointer of each field in its list, or the group would keep the
  // address of a destroyed object.
  colonne->Liberer();
  EXPECT_EQ(groupe->zrChampSource(), nullptr);
}

TEST_F(Fixture, ChildrenFollowFatherAndFreedFatherIsForgotten) {
  TzrChampBI* pere = Ajouter("Client", "CCLIENT_");
  pere->SetQualification(qIndicateur);
  TzrChampBIList table;
  TzrComponent proprietaire(nullptr);
  // A field built from a father copies its qualification and not its calculation type: the father
  // is cInterne, the child cAucun.
  auto* fils = new TzrChampBI(&proprietaire, &table, pere);
  table.Add(fils);
  EXPECT_EQ(fils->zrChampBIPere, pere);
  EXPECT_EQ(fils->Qualification(), qIndicateur);
  EXPECT_EQ(fils->CalculType(), cAucun);

  // Setting a property on the father passes it on to the child at once, even though the child
  // lives in another list with another owner.
  pere->SetDescription("texte");
  pere->SetIsClePrimaire(true);
  pere->SetNom("Tiers");
  EXPECT_EQ(fils->Description(), "texte");
  EXPECT_TRUE(fils->IsClePrimaire());
  EXPECT_EQ(fils->GetNom(), "Tiers");
  pere->Liberer();
  EXPECT_EQ(fils->zrChampBIPere, nullptr);
}

TEST_F(Fixture, SortedFieldsRenumbered) {
  TzrChampBI* a = Ajouter("a", "CA_");
  TzrChampBI* b = Ajouter("b", "CB_");
  TzrChampBI* c = Ajouter("c", "CC_");
  Ajouter("d", "CD_");
  for (auto [champ, no] : {std::pair{a, 5}, {b, 2}, {c, 9}}) {
    champ->SetTri(tCroissant);
    champ->SetNoOrdreTri(no);
  }
  std::vector<TzrChampBI*> tri;
  // Collecting the sorted fields also renumbers them. The orders 5, 2 and 9 give b, a, c, which
  // then become 1, 2, 3. The field d has no sort and is left out.
  liste.GetChampTriList(tri);
  ASSERT_EQ(tri, (std::vector<TzrChampBI*>{b, a, c}));
  EXPECT_EQ(b->NoOrdreTri(), 1);
  EXPECT_EQ(a->NoOrdreTri(), 2);
  EXPECT_EQ(c->NoOrdreTri(), 3);
}

TEST_F(Fixture, DeletedFieldIsInlinedIntoFormulas) {
  auto* prix = new TzrChampBI(&owner, &liste, "Prix", ftzrNumerique, "10", 0, cInterne);
  liste.Add(prix);
  auto* total = new TzrChampBI(&owner, &liste, "Total", ftzrNumerique, "[Prix]*2", 0, cInterne);
  total->SetNomSQL("CTOTAL_");
  liste.Add(total);
  // Run for a field that is to be deleted, so that formulas no longer refer to it by name. The
  // parentheses keep the precedence: a formula 1+2 must give (1+2)*2, not 1+2*2.
  liste.RepercuterFormule(prix);
  EXPECT_EQ(total->GetTexteFormule(), "(10)*2");
}

}  // namespace
}  // namespace vantelo
