// The transfer data module over a real source (SQLite through the dbExpress driver's ODBC layer),
// with small stand-ins for the model's fields.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "connectivity/drivers/BaseDonnee.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

// Records what the module last wrote. Each setter clears the other form, so a test can tell
// whether a value came through the boolean path or the text path.
class ChampSource : public IChampSourceTransfert {
 public:
  explicit ChampSource(TChampType aType) : FType(aType) {}
  TChampType TypeChamp() const override { return FType; }
  void SetValeurBooleen(bool aValeur) override {
    Texte.clear();
    Booleen = aValeur;
    ++Affectations;
  }
  void SetValeurTexte(const std::string& aValeur) override {
    Texte = aValeur;
    Booleen.reset();
    ++Affectations;
  }
  std::string Texte;
  std::optional<bool> Booleen;
  int Affectations = 0;

 private:
  TChampType FType;
};

// A calculated field whose value is a function of the row (it may read the source fields).
class ChampCalcule : public IChampCalculeTransfert {
 public:
  using Calcul = std::function<double(int)>;
  ChampCalcule(std::string aNom, TChampType aType, Calcul aCalcul, std::function<bool(int)> aIsNull = {})
      : FNom(std::move(aNom)), FType(aType), FCalcul(std::move(aCalcul)), FIsNull(std::move(aIsNull)) {}
  std::string NomSQL() const override { return FNom; }
  TChampType TypeChamp() const override { return FType; }
  // Without a null function the field is never null: an empty std::function tests as false and is
  // not called.
  bool GetIsNull(int n) override { return FIsNull && FIsNull(n); }
  // The number is cut to a whole one and prefixed, so 20.0 reads "v20" and cannot be mistaken for
  // a numeric value.
  std::string GetValeurTexte(int n) override { return "v" + std::to_string(static_cast<int>(FCalcul(n))); }
  bool GetValeurBooleen(int n) override { return FCalcul(n) != 0; }
  double GetValeurNumerique(int n) override { return FCalcul(n); }
  double GetValeurDateTime(int n) override { return FCalcul(n); }

 private:
  std::string FNom;
  TChampType FType;
  Calcul FCalcul;
  std::function<bool(int)> FIsNull;
};

class BaseDonneeTest : public ::testing::Test {
 protected:
  // Three rows cover the cases: complete values, a null quantity and boolean with a date in the
  // year 100, and a null date with a false boolean.
  void SetUp() override {
    FConnexion = FProjet.Ajouter("Source", "ODBC", "SQLite3");
    // The parameter is built as a list and turned into comma text, so the list does any quoting
    // the connection string needs.
    FConnexion->SetParametreCommaText(
        StringList({"Database=DRIVER={SQLite3};Database=" + (FProjet.Dossier.Path() / "s.db").string()}).CommaText());
    auto query = FConnexion->zrConnectionSource()->CreerQuery();
    for (const char* texte :
         {"CREATE TABLE T (NOM VARCHAR(20), QTE INTEGER, JOUR DATE, ACTIF INTEGER)",
          "INSERT INTO T VALUES ('a', 2, '2024-03-01', 1)", "INSERT INTO T VALUES ('b', NULL, '0100-01-01', NULL)",
          "INSERT INTO T VALUES ('c', 5, NULL, 0)"}) {
      query->SetSQL(texte);
      query->Executer();
    }
  }

  // Binds the module to the source and opens it on the table.
  void Ouvrir(TfBaseDonnee& aModule) {
    // The module must be bound before Source() is used. Ordering by NOM fixes the row numbers: a
    // is 1, b is 2, c is 3.
    aModule.LierSource(*FConnexion->zrConnectionSource());
    aModule.Source()->SetSQL("SELECT NOM, QTE, JOUR, ACTIF FROM T ORDER BY NOM");
    aModule.Source()->Open();
  }

  testing::TestProjet FProjet;
  TzrConnexion* FConnexion = nullptr;
};

TEST_F(BaseDonneeTest, ComputesEachRowAfterItsSourceValues) {
  TfBaseDonnee module;
  ChampSource nom(ftzrTexte), qte(ftzrNumerique), jour(ftzrDate), actif(ftzrBooleen);
  // The source fields carry no name in this test, so the list follows the column order of the
  // SELECT.
  module.zrChampSourceList = {&nom, &qte, &jour, &actif};
  // With this flag on, a boolean that is not null goes to SetValeurBooleen.
  module.IsBooleenBooleen = true;
  // Fails on the row whose quantity is empty: that field alone stays empty.
  ChampCalcule double_("DOUBLE", ftzrNumerique, [&](int) {
    if (qte.Texte.empty()) throw Exception("quantité vide");
    return std::stod(qte.Texte) * 2;
  });
  std::vector<std::string> jours;
  ChampCalcule heure("HEURE", ftzrTime, [&](int) {
    // Each call notes the date text seen at that moment, which later shows one call per row and
    // the value present then.
    jours.push_back(jour.Texte);
    return 45000.75;
  });
  ChampCalcule date("JOURD", ftzrDate, [](int) { return 45000.75; });
  // The text comes from n * 10, and the second function makes row 3 null.
  ChampCalcule libelle(
      "LIB", ftzrTexte, [](int n) { return n * 10.0; }, [](int n) { return n == 3; });
  ChampCalcule drapeau("FLAG", ftzrBooleen, [](int n) { return n % 2; });
  module.zrChampDestList = {&double_, &heure, &date, &libelle, &drapeau};

  Ouvrir(module);
  // The source is opened first because the fields are built from its columns.
  module.ConstruireChamps();
  std::vector<std::string> noms;
  for (const auto& champ : module.cds().Champs()) noms.push_back(champ.nom);
  // The row number comes first, then the source columns in query order, then the calculated fields
  // with "_D" added to their names, so a calculated field can share a source column's name.
  EXPECT_EQ(noms, (std::vector<std::string>{TfBaseDonnee::NomChampLigne(), "NOM", "QTE", "JOUR", "ACTIF", "DOUBLE_D",
                                            "HEURE_D", "JOURD_D", "LIB_D", "FLAG_D"}));
  EXPECT_EQ(module.cds().Champs()[5].genre, fkCalculated);

  // Loading goes on from where it stopped: two rows here, the last one through ChargerTout, then 0
  // once the source is exhausted. Between the calls the source fields still hold the last row
  // loaded, which the checks use.
  EXPECT_EQ(module.ChargerPaquet(2), 2u);
  // Row 2: the empty date and the null quantity reach the source fields as empty texts; the null
  // boolean goes through the text path.
  EXPECT_EQ(jour.Texte, "");
  EXPECT_EQ(qte.Texte, "");
  EXPECT_FALSE(actif.Booleen.has_value());
  EXPECT_EQ(actif.Texte, "");
  EXPECT_EQ(module.ChargerTout(), 1u);
  // Row 3 holds 0, not null, so it arrives as a real false through the boolean path.
  EXPECT_EQ(actif.Booleen, std::optional<bool>(false));
  EXPECT_EQ(module.ChargerPaquet(), 0u);

  const TClientDataSet& cds = module.cds();
  ASSERT_EQ(cds.NombreLignes(), 3u);
  auto cellule = [&](std::size_t ligne, const char* champ) {
    // An unknown field name would give a negative index; cast to an unsigned size it becomes huge,
    // and at() throws instead of reading outside the row.
    return cds.Ligne(ligne).at(static_cast<std::size_t>(cds.IndexChamp(champ)));
  };
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(cellule(i, TfBaseDonnee::NomChampLigne().c_str()), TValeurChamp(static_cast<std::int64_t>(i + 1)));
  EXPECT_EQ(cellule(0, "DOUBLE_D"), TValeurChamp(4.0));
  // The function threw on row 2, so the cell is empty, yet the other fields of that row were
  // computed.
  EXPECT_EQ(cellule(1, "DOUBLE_D"), TValeurChamp());
  EXPECT_EQ(cellule(1, "HEURE_D"), TValeurChamp(0.75));  // the time of day only
  // A date field keeps the whole serial, including its fraction, whereas the time field above
  // drops the 45000 days.
  EXPECT_EQ(cellule(1, "JOURD_D"), TValeurChamp(45000.75));
  EXPECT_EQ(cellule(1, "LIB_D"), TValeurChamp(std::string("v20")));
  EXPECT_EQ(cellule(2, "LIB_D"), TValeurChamp());  // null for that row
  // For row 1, 1 % 2 is 1, which the field turns into true.
  EXPECT_EQ(cellule(0, "FLAG_D"), TValeurChamp(true));
  EXPECT_EQ(cellule(2, "DOUBLE_D"), TValeurChamp(10.0));

  // The first date is written with the machine's format. The other two are empty: one is the year
  // 100, the other a null.
  EXPECT_EQ(jours, (std::vector<std::string>{DateToStr(EncodeDate(2024, 3, 1), *FormatMachine()), "", ""}));
  ASSERT_EQ(module.NombreErreursCalcul(), 1u);
  // An error names the row, counted from 1, and the field by its own name, without the "_D" of the
  // data set.
  EXPECT_EQ(module.ErreursCalcul()[0].NoLigne, 2);
  EXPECT_EQ(module.ErreursCalcul()[0].Champ, "DOUBLE");
  EXPECT_EQ(module.NoLigne(), 3);
}

TEST_F(BaseDonneeTest, RowNumberFieldFollowsTheLanguage) {
  TfBaseDonnee module;
  Ouvrir(module);
  module.ConstruireChamps();
  EXPECT_EQ(module.cds().Champs()[0].nom, MsgLangue(strrs_LignePatinCouffin, kLangueFrancais));
  ActiverLangue(kLangueAnglais);
  // The field's name is taken when the fields are built, so they are built again after the
  // language changes.
  module.ConstruireChamps();
  EXPECT_EQ(module.cds().Champs()[0].nom, MsgLangue(strrs_LignePatinCouffin, kLangueAnglais));
  // The active language is shared by the whole process, so it is put back for the tests that
  // follow. The checks above use EXPECT so that this line is reached even when one fails.
  ActiverLangue(kLangueFrancais);
}

TEST_F(BaseDonneeTest, DestinationOpensAddFetchAllOnce) {
  TfBaseDonnee module;
  module.LierDestination(*FConnexion->zrConnectionSource());
  module.Destination()->SetSQL("SELECT COUNT(*) FROM T");
  // Opening the same query three times must not add the option three times; the parameters checked
  // after the loop hold a single entry.
  for (int fois = 0; fois < 3; ++fois) {
    module.Destination()->Open();
    EXPECT_EQ(module.Destination()->Value(0).AsInteger(), 3);
    module.Destination()->Close();
  }
  EXPECT_EQ(module.ParametresDestination().CommaText(), "FetchAll=False");
}

TEST(BaseDonneeInstanceTest, CreatedOnFirstUseAndFreedByTheRun) {
  // An earlier test may have left an instance behind, so it is released before checking that none
  // exists.
  TfBaseDonnee::LibererInstance();
  EXPECT_FALSE(TfBaseDonnee::IsInstanceCreee());
  TfBaseDonnee& module = TfBaseDonnee::Instance();
  // A second call returns the same object, not a new one.
  EXPECT_EQ(&module, &TfBaseDonnee::Instance());
  TfBaseDonnee::LibererInstance();
  EXPECT_FALSE(TfBaseDonnee::IsInstanceCreee());
}

}  // namespace
}  // namespace vantelo
