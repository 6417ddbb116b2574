/*
 * Checks the text that report formulas turn into: database expressions, spreadsheet formulas and
 * the internal formula language. Each test creates fields through the fixture, asks for their
 * expression or rewrites their formula, and compares the result with the exact text expected; the
 * SQL is not run. The order in which fields are created matters in the spreadsheet test, because
 * references become distances between columns. Formulas that cannot be translated must end in an
 * ExceptionDetail.
 */
#include <gtest/gtest.h>

#include "connectivity/Litteraux.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using ChampReportSQL = ReportFixture;

// Passing false gives the expression for one row, without the field's aggregation.
std::string SQL(TzrChampReport* aChamp, bool aIsAvecAgregation = true) {
  return aChamp->FormuleSQL(aIsAvecAgregation, false, 1, {}, 0);
}

TEST_F(ChampReportSQL, AgregationDesReferencesOuDeLaFormule) {
  // The column's own SQL is the base of the expected texts, so the test does not depend on how the
  // dialect writes names.
  const std::string colonne = quantite->FormuleSQL(false, false, 1, {}, 0);
  TzrChampReport* double_ = Formule("Double", "[(L).(QUANTITY)] * 2", fIndicateur);
  double_->SetAgregation(aSomme);
  // With afChamp each reference is aggregated by itself, SUM(q) * 2; with afFormule the aggregate
  // goes around the whole formula, SUM(q * 2).
  double_->SetAgregationFormule(afChamp);
  EXPECT_EQ(SQL(double_), "SUM(" + colonne + ") * 2");
  double_->SetAgregationFormule(afFormule);
  EXPECT_EQ(SQL(double_), "SUM(" + colonne + " * 2)");
  // A coefficient wraps the expression before the aggregation.
  TzrChampReport* milliers = Placer(biQuantite, fIndicateur);
  milliers->SetAgregation(aSomme);
  milliers->SetCoefficient("1000");
  EXPECT_EQ(SQL(milliers), "SUM(1000*(" + colonne + "))");
  // A sibling formula field is put between parentheses.
  TzrChampReport* triple = Formule("Triple", "[Double] + [QUANTITY]", fIndicateur);
  triple->SetAgregationFormule(afFormule);
  EXPECT_EQ(SQL(triple, false), "(" + colonne + " * 2) + " + colonne);
}

TEST_F(ChampReportSQL, FormuleTableurEtReferencesRelatives) {
  // The fields take columns in the order of creation: Ratio first, the quantity second, B third.
  // [B] is therefore two columns to the right of Ratio, RC[2].
  TzrChampReport* ratio = Formule("Ratio", "[B]", fIndicateur, cTableur);
  Placer(biQuantite, fIndicateur);
  TzrChampReport* b = Placer(biChiffre, fIndicateur);
  b->IsLibelleDynamique = false;
  b->SetNom("B");
  const TSyntaxeSQL& syntaxe = connexion->SyntaxeSQL();
  EXPECT_EQ(SQL(ratio, false), syntaxe.DelimTexteG + "=RC[2]" + syntaxe.DelimTexteD);
  EXPECT_EQ(ratio->ValeurTexteDirecte(), "=RC[2]");
  // References already in R1C1 form stay.
  TzrChampReport* cellule = Formule("Cellule", "R[-1]C + RC[1] + [B]", fIndicateur, cTableur);
  // The direct text stays empty until the SQL has been asked for; that call stores it. This field
  // is the fourth, so [B] becomes RC[-1].
  EXPECT_EQ(cellule->ValeurTexteDirecte(), "");
  SQL(cellule, false);
  EXPECT_EQ(cellule->ValeurTexteDirecte(), "=R[-1]C + RC[1] + RC[-1]");
  // A formula holding the dialect's quote travels as a literal of that dialect.
  TzrChampReport* texte = Formule("Texte", "IF([B]>0;\"a'b\";\"\")", fIndicateur, cTableur);
  // Fifth column, so B is at RC[-2]. The expected literal is built by QuoteTextLiteral because the
  // quote to escape depends on the dialect.
  const std::string sql = SQL(texte, false);
  EXPECT_EQ(sql, QuoteTextLiteral(syntaxe, false, "=IF(RC[-2]>0;\"a'b\";\"\")"));
  // The SQL is asked for again so that the stored text follows the new spreadsheet type. The
  // distance is still 2, now written as a shift of 0 rows and 2 columns from the cell's own
  // address.
  SetTypeTableur(tOpenOffice);
  SQL(ratio, false);
  EXPECT_EQ(ratio->ValeurTexteDirecte(), "=OFFSET(INDIRECT(ADDRESS(ROW();COLUMN();4));0;2)");
}

TEST_F(ChampReportSQL, ChampsIntrouvablesEtPlacesIncompatibles) {
  // An unknown name does not prevent the field from being created; the error comes when its SQL is
  // asked for.
  TzrChampReport* manque = Formule("Manque", "[Inconnu] + 1", fIndicateur);
  EXPECT_THROW(SQL(manque), ExceptionDetail);
  // A field computed internally still takes its place in the query, as a constant text.
  TzrChampReport* interne = Formule("Interne", "[QUANTITY] * 2", fIndicateur, cInterne);
  EXPECT_EQ(SQL(interne, false),
            connexion->SyntaxeSQL().DelimTexteG + "INTERNAL" + connexion->SyntaxeSQL().DelimTexteD);
  // A database formula cannot read a field computed outside the database. The message has to name
  // that field, so the user knows which reference to change.
  TzrChampReport* base = Formule("Base", "[Interne] + 1", fIndicateur, cBDD);
  try {
    SQL(base);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find("Interne"), std::string::npos);
  }
}

TEST_F(ChampReportSQL, RemplacementDesZones) {
  // Two special values: in a date zone "<Empty>" becomes the date of 0 and "<all>" becomes a null
  // date. The second formula also shows that the keyword may be written in lower case.
  const StringList valeurs{"<Empty>"};
  const StringList tout{"<all>"};
  EXPECT_EQ(TzrChampReport::ClassRemplacerZoneParValeur(connexion, "{Name(Date):Debut}", &valeurs, cInterne, false,
                                                        false, ftzrTexte),
            "StrToDate(\"0\")");
  EXPECT_EQ(TzrChampReport::ClassRemplacerZoneParValeur(connexion, "{name(Date):Debut}", &tout, cInterne, false, false,
                                                        ftzrTexte),
            "CurrToDate(null)");
  // Without a list of values, and with the fifth argument true, a zone is an error.
  EXPECT_THROW(
      TzrChampReport::ClassRemplacerZoneParValeur(connexion, "{Name:Zone}", nullptr, cInterne, true, false, ftzrTexte),
      ExceptionDetail);
  struct Cas {
    std::string formule;
    std::string valeur;
    TCalculType calcul;
    std::string attendu;
  };
  // A numeric zone keeps the comma in an internal formula but takes a point in a database one:
  // "2,5" gives 2.5. A {Value(...)} placeholder carries its value in the formula itself, so the
  // zone value of those cases plays no part.
  for (const Cas& cas : {
           // Inner double quotes are doubled for the formula language and the spreadsheet.
           Cas{"[A] = {Name(Text):Z}", "Il a dit \"oui\"", cInterne, "[A] = \"Il a dit \"\"oui\"\"\""},
           Cas{"{Name(Text):Z}", "x\"y", cTableur, "\"x\"\"y\""},
           Cas{"{Name(Num):Z} * 2", "1,5", cInterne, "1,5 * 2"},
           Cas{"{Name(Num):Z} * 2", "1.5", cBDD, "1.5 * 2"},
           Cas{"{Name(Num):Z} * 2", "<all>", cInterne, "null * 2"},
           // An untyped zone in a database formula must be a number.
           Cas{"[A] * {Name:Z}", "2,5", cBDD, "[A] * 2.5"},
           // A placeholder left open ends the substitution.
           Cas{"{Name(Num):Z", "1", cInterne, "{Name(Num):Z"},
           Cas{"{Value(Num):3,5} + {value(Text):a\"b}", "", cInterne, "3,5 + \"a\"\"b\""},
           Cas{"{Value(Autre):brut}", "", cBDD, "brut"},
       }) {
    const StringList zones{cas.valeur};
    EXPECT_EQ(TzrChampReport::ClassRemplacerZoneParValeur(connexion, cas.formule, &zones, cas.calcul, false, false,
                                                          ftzrTexte),
              cas.attendu)
        << cas.formule;
  }
  // Numbers are inserted without quotes, so a value that is not a number is refused, both for an
  // untyped zone in a database formula and for a Num zone in an internal one.
  for (const char* valeur : {"1; DROP TABLE X", "1 OR 1=1", "abc", ""}) {
    const StringList zones{valeur};
    EXPECT_THROW(TzrChampReport::ClassRemplacerZoneParValeur(connexion, "[A] * {Name:Zone}", &zones, cBDD, false, false,
                                                             ftzrTexte),
                 ExceptionDetail)
        << valeur;
    EXPECT_THROW(TzrChampReport::ClassRemplacerZoneParValeur(connexion, "{Name(Num):Zone}", &zones, cInterne, false,
                                                             false, ftzrTexte),
                 ExceptionDetail)
        << valeur;
  }
  // A value holding a placeholder is never substituted again.
  const StringList imbrique{"{Name(Text):Z}", "2"};
  // Values go to the zones by position. The first is inserted as quoted text and the second still
  // reaches {Name(Num):B}, although the inserted text looks like a zone.
  EXPECT_EQ(TzrChampReport::ClassRemplacerZoneParValeur(connexion, "{Name(Text):A} {Name(Num):B}", &imbrique, cInterne,
                                                        false, false, ftzrTexte),
            "\"{Name(Text):Z}\" 2");
}

// The database literal of a text zone, per dialect: quotes, backslashes, "%" and regional decimals.
TEST_F(ChampReportSQL, LitterauxParDialecte) {
  struct Dialecte_ {
    const char* couche;
    const char* texte;
    const char* nombre;
  };
  const StringList zones{"l'été \\ 100%", "1,5"};
  // Firebird and MySQL put text between double quotes, so the apostrophe stays single; ODBC and
  // PostgreSQL use single quotes and double it. Only MySQL doubles the backslash. The percent sign
  // is left alone and 1,5 becomes 1.5 everywhere.
  for (const Dialecte_& d :
       {Dialecte_{"Firebird", "\"l'été \\ 100%\"", "1.5"}, Dialecte_{"ODBC", "'l''été \\ 100%'", "1.5"},
        Dialecte_{"PostgreSQL", "'l''été \\ 100%'", "1.5"}, Dialecte_{"MySQL", "\"l'été \\\\ 100%\"", "1.5"}}) {
    Dialecte(d.couche, "");
    EXPECT_EQ(TzrChampReport::ClassRemplacerZoneParValeur(connexion, "{Name(Text):T} = {Name(Num):N}", &zones, cBDD,
                                                          false, false, ftzrTexte),
              std::string(d.texte) + " = " + d.nombre)
        << d.couche;
  }
}

TEST_F(ChampReportSQL, ZoneDsFormule) {
  // Zones are numbered from 0 in the order of the formula, whatever the case of the keyword, and
  // the spaces around " Taux " are not part of the name.
  TzrChampReport* champ = Formule("Z", "[QUANTITY] * {Name(Num): Taux } + {name:Autre}", fIndicateur);
  EXPECT_EQ(champ->CountZoneDansFormule(), 2);
  EXPECT_EQ(champ->GetZoneDsFormule(0), "Taux");
  EXPECT_EQ(champ->GetZoneDsFormule(1), "Autre");
  EXPECT_THROW(champ->GetZoneDsFormule(2), ExceptionDetail);
  // Only the name changes here: the lower-case keyword stays, and so do the type and spaces of the
  // other zone.
  champ->SetZoneDsFormule(1, "Nouvelle");
  EXPECT_EQ(champ->TexteFormule(), "[QUANTITY] * {Name(Num): Taux } + {name:Nouvelle}");
  EXPECT_TRUE(champ->IsCalculeAvecZone());
  EXPECT_FALSE(champ->IsCalculeAvecVariable());
  // Unlike SetZoneDsFormule, this rewrites the whole placeholder, so {name:Nouvelle} comes back as
  // {Name:Copie}.
  champ->Dupliquer_RemplacerZoneParZone("Nouvelle", "Copie");
  EXPECT_EQ(champ->TexteFormule(), "[QUANTITY] * {Name(Num): Taux } + {Name:Copie}");
  // The untyped zone takes the value as a bare number with a point, 12.5. A Text zone, as in the
  // next field, puts it between double quotes and leaves the apostrophe alone.
  champ->Dupliquer_RemplacerZoneParValeur("Copie", "12,5");
  EXPECT_EQ(champ->TexteFormule(), "[QUANTITY] * {Name(Num): Taux } + 12.5");
  TzrChampReport* texte = Formule("T", "[CATEGORY] = {Name(Text):Cat}", fLigne);
  texte->Dupliquer_RemplacerZoneParValeur("Cat", "d'Or");
  EXPECT_EQ(texte->TexteFormule(), "[CATEGORY] = \"d'Or\"");
  TzrChampReport* brut = Formule("B", "[QUANTITY] * {Name:Zone}", fIndicateur);
  // The value would be inserted without quotes, so anything but a number is refused.
  EXPECT_THROW(brut->Dupliquer_RemplacerZoneParValeur("Zone", "1) OR (1=1"), ExceptionDetail);
}

TEST_F(ChampReportSQL, FormuleDeSymbole) {
  TzrChampReport* base = Placer(biQuantite, fIndicateur);
  TzrChampReport* symbole = Formule("Humeur", "", fIndicateur);
  symbole->IsSymbole = true;
  symbole->zrChampSymbole = base;
  symbole->SetTypeChamp(ftzrNumerique);
  // The conditions are tried in order, so the higher threshold comes first: 120 gives J, 75 fails
  // the first test and gives L, and 50 or less gives K.
  symbole->Symbole1().Operateur = opaSuperieurA;
  symbole->Symbole1().Valeur1 = "100";
  symbole->Symbole2().Operateur = opaSuperieurA;
  symbole->Symbole2().Valeur1 = "50";
  symbole->GenererTexteFormuleSymbole();
  const TSyntaxeSQL& s = connexion->SyntaxeSQL();
  const auto t = [&](const char* g) { return s.DelimTexteG + g + s.DelimTexteD; };
  EXPECT_EQ(symbole->TexteFormule(), "CASE WHEN [QUANTITY] > 100 THEN " + t("J") + " WHEN [QUANTITY] > 50 THEN " +
                                         t("L") + " ELSE " + t("K") + "END");
  // The text is generated for one calculation type and stored, so it has to be generated again
  // after each change of type. The spreadsheet gets nested If calls with the same order of tests.
  symbole->SetCalculType(cTableur);
  symbole->GenererTexteFormuleSymbole();
  EXPECT_EQ(symbole->TexteFormule(), "If([QUANTITY] > 100,\"J\",If([QUANTITY] > 50,\"L\",\"K\"))");
  // For the internal calculation the formula holds no condition, only a constant text.
  symbole->SetCalculType(cInterne);
  symbole->GenererTexteFormuleSymbole();
  EXPECT_EQ(symbole->TexteFormule(), t("_"));
  // Asking for a symbol's calculation on an ordinary field is an error.
  EXPECT_THROW(base->CalculSymboleType(), ExceptionDetail);
}

TEST_F(ChampReportSQL, DependancesEtCycles) {
  // B does not exist yet when A is created; the reference is looked up later, which makes it
  // possible to build the cycle.
  TzrChampReport* a = Formule("A", "[B] + 1", fIndicateur);
  TzrChampReport* b = Formule("B", "[A] + 1", fIndicateur);
  TzrChampList sources;
  try {
    a->RemplirChampSourceUtilise(sources, false, false);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find("récursivement"), std::string::npos) << e.what();
  }
  // Unlike the search for source columns, the question of use has to end with an answer on a
  // cycle: B uses itself through A.
  EXPECT_TRUE(a->IsUtilise(b, false));
  EXPECT_TRUE(b->IsUtilise(b, false));
  TzrChampReport* soi = Formule("Soi", "[Soi] * 2", fIndicateur);
  EXPECT_THROW(soi->RemplirChampSourceUtilise(sources, false, false), ExceptionDetail);
  TzrChampReport* c = Formule("C", "[(L).(QUANTITY)] + [QUANTITY] + [Chiffre d'affaires]", fIndicateur);
  // Emptied because the calls that failed above may have left columns in it.
  sources.Clear();
  c->RemplirChampSourceUtilise(sources, false, true);
  // The quantity is named twice in two spellings. The test asks for a minimum because the last
  // field may read more than one column.
  EXPECT_GE(sources.Count(), 2u);
  EXPECT_GE(sources.IndexOf(quantite), 0);
  std::vector<std::string> noms;
  c->RemplirNomChampUtilised(noms);
  // Names come out without their brackets, in the order of the formula. The two spellings of the
  // quantity remain two entries, since names are compared as written.
  EXPECT_EQ(noms, (std::vector<std::string>{"(L).(QUANTITY)", "QUANTITY", "Chiffre d'affaires"}));
}

TEST_F(ChampReportSQL, ConversionNomsLibelles) {
  TzrChampReport* a = Formule("A", "[QUANTITY] * 2", fIndicateur);
  a->IsLibelleDynamique = false;
  // The translation must not appear in the converted formula, which keeps [A].
  a->zrTraductionList().SetValue("EN", "Twice");
  TzrChampReport* b = Formule("B", "[A] + [(L).(QUANTITY)]", fIndicateur);
  EXPECT_EQ(TzrChampReport::ClassConvertirFormule(b, b->TexteFormule(), true), "[A] + [(L).(QUANTITY)]");
  TzrChampReport* source = Placer(biQuantite, fIndicateur);
  // On a placed field without a formula of its own, a text with an unknown name comes back
  // unchanged and raises no error.
  EXPECT_EQ(TzrChampReport::ClassConvertirFormule(source, "[x]", true), "[x]");
}

}  // namespace
}  // namespace vantelo::testing
