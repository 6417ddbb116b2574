// Whole cross-tab runs over a base table on each engine here, checked against the database's own
// aggregates over that table: every cell, subtotal, cross subtotal and total of sums, averages,
// counts, maxima, minima and distinct counts must equal the row of its grouping (GROUPING SETS on
// PostgreSQL, one GROUP BY per grouping elsewhere), for several layouts, with empty members, empty
// values, and both decimal separators. On PostgreSQL the base table is read through a view that
// counts the statements reading it, so the test also sees how many queries a run sends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseMoteur.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/tests/support/TestSupport.h"
#include "model/tests/support/ModeleSQLFixture.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/CreerReport.h"

namespace vantelo {
namespace {

using backends::Engine;
using testing::ModeleSQLFixture;

struct Moteur {
  const char* nom;
  Engine engine;
  const char* couche;
  const char* variable;
};
void PrintTo(const Moteur& aMoteur, std::ostream* aSortie) { *aSortie << aMoteur.nom; }

FormatSettings ReglagesPoint() {
  FormatSettings regional = testing::ReglagesFrancaisReport();
  regional.DecimalSeparator = ".";
  regional.ThousandSeparator = ",";
  return regional;
}

// The dimension columns, in the order of the records' dimension values of a layout.
const char* const kDimensions[] = {"R1", "R2", "R3", "C1", "C2"};
// The aggregates checked, in the order of the report's indicators.
const char* const kAgregats[] = {"SUM(V)", "AVG(V)", "COUNT(V)", "MAX(V)", "MIN(V)", "COUNT(DISTINCT K)"};
const TAgregationType kAgregations[] = {aSomme, aMoyenne, aNombreDe, aMaximum, aMinimum, aNombreDeSansDoublon};

class TableauCroiseBase : public ::testing::TestWithParam<Moteur> {
 protected:
  void SetUp() override {
    const Moteur& m = GetParam();
    if (m.variable) {
      VT_EXIGER_SERVEUR(m.variable);
    }
    precedent = SetFormatMachine(testing::ReglagesFrancaisReport());
    f = std::make_unique<ModeleSQLFixture>(m.couche);
    TzrConnexion& conn = *f->connexion;
    testing::ConnecterBaseDeTest(conn, m.engine, m.variable, dossier.Path(), "base");
    suffixe = std::to_string(getpid());
    TzrReport::ClassSetIsAnnuled(false);
  }

  void TearDown() override {
    if (report != nullptr) report->Liberer();
    report = nullptr;
    if (f) {
      try {
        for (auto it = aSupprimer.rbegin(); it != aSupprimer.rend(); ++it) Executer({*it});
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      f->connexion->FermerConnexion();
    }
    f.reset();
    if (precedent) SetFormatMachine(*precedent);
  }

  bool IsPostgreSQL() const { return GetParam().engine == Engine::PostgreSQL; }

  TzrConnection& Pilote() {
    TzrConnection& pilote = *f->connexion->zrConnectionSource();
    if (!pilote.IsConnected()) pilote.Open();
    return pilote;
  }
  void Executer(const std::vector<std::string>& aTextes) {
    for (const std::string& texte : aTextes) {
      auto query = Pilote().CreerQuery();
      query->SetSQL(texte);
      query->Executer();
    }
  }
  // The rows of a query, every value as text ("" for null), numbers read as doubles and written
  // back plainly.
  std::vector<std::vector<std::string>> Lignes(const std::string& aTexte, std::size_t aNombreTextes) {
    auto query = Pilote().CreerQuery();
    query->SetSQL(aTexte);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    std::vector<std::vector<std::string>> lignes;
    for (; !donnees.Eof(); donnees.Next()) {
      std::vector<std::string> ligne;
      for (std::size_t i = 0; i < donnees.FieldCount(); ++i) {
        if (donnees.IsNull(i)) {
          ligne.emplace_back();
        } else if (i < aNombreTextes) {
          ligne.push_back(donnees.AsString(i));
        } else {
          std::ostringstream texte;
          texte.precision(17);
          texte << donnees.Value(i).AsDouble();
          ligne.push_back(texte.str());
        }
      }
      lignes.push_back(std::move(ligne));
    }
    donnees.Close();
    return lignes;
  }

  // A base table of the given columns (the last ones numeric), filled with the rows (NULL for
  // an empty value), registered in the model. On PostgreSQL the model reads it through a view
  // whose every reading statement advances a sequence.
  TzrTable* Base(const std::string& aNom, const std::vector<std::string>& aTextes,
                 const std::vector<std::string>& aNombres, const std::vector<std::vector<std::string>>& aLignes) {
    const std::string table = aNom + "_" + suffixe;
    std::string colonnes;
    for (const std::string& c : aTextes) colonnes += (colonnes.empty() ? "" : ", ") + c + " VARCHAR(20)";
    for (const std::string& c : aNombres) colonnes += ", " + c + " DOUBLE PRECISION";
    const std::string physique = IsPostgreSQL() ? table + "_B" : table;
    Executer({"CREATE TABLE " + physique + " (" + colonnes + ")"});
    aSupprimer.push_back("DROP TABLE " + physique);
    for (const auto& ligne : aLignes) {
      std::string valeurs;
      for (std::size_t i = 0; i < ligne.size(); ++i) {
        const bool texte = i < aTextes.size();
        valeurs += (i > 0 ? ", " : "") +
                   (ligne[i].empty() ? std::string("NULL") : texte ? "'" + ligne[i] + "'" : ligne[i]);
      }
      Executer({"INSERT INTO " + physique + " VALUES (" + valeurs + ")"});
    }
    if (IsPostgreSQL()) {
      sequence = table + "_S";
      Executer({"CREATE SEQUENCE " + sequence,
                "CREATE VIEW " + table + " AS SELECT * FROM " + physique + " WHERE (SELECT nextval('" + sequence +
                    "')) > 0"});
      aSupprimer.push_back("DROP SEQUENCE " + sequence);
      aSupprimer.push_back("DROP VIEW " + table);
    }
    TzrTable* t = f->Table(table, "X");
    for (const std::string& c : aTextes) champs[c] = f->ChampSur(ModeleSQLFixture::Colonne(t, c, ftzrTexte));
    for (const std::string& c : aNombres) champs[c] = f->ChampSur(ModeleSQLFixture::Colonne(t, c, ftzrNumerique));
    f->modele->SetIsChargement(false);
    f->modele->ClearIsModified();
    return t;
  }
  // The statements that have read the base so far (PostgreSQL).
  long long Lectures() {
    const auto lignes = Lignes("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM " + sequence, 0);
    return lignes.empty() ? -1 : std::llround(std::strtod(lignes[0][0].c_str(), nullptr));
  }

  void NouveauReport() {
    if (report != nullptr) report->Liberer();
    report = new TzrReport(&f->projet);
    report->SetNom("Rapport");
    report->SetzrModele(f->modele);
    report->SetEtatType(etTableau);
  }
  TzrChampReport* Placer(const std::string& aColonne, TFonctionType aFonction, TAgregationType aAgregation) {
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(report, &liste, champs.at(aColonne));
    champ->Fonction = aFonction;
    champ->SetAgregation(aAgregation);
    if (aAgregation == aAucune) champ->SetTri(tCroissant);
    liste.Add(champ);
    return champ;
  }
  // The distinct count of K over rows R1 (with its subtotals) and R2 and column C1, both totals.
  TzrResultatReport ComptageDistinctSurTroisNiveaux() {
    NouveauReport();
    Placer("R1", fLigne, aAucune)->SetSousTotal(aDefaut, true);
    Placer("R2", fLigne, aAucune);
    Placer("C1", fColonne, aAucune);
    Placer("K", fIndicateur, aNombreDeSansDoublon);
    report->SetTotalLigne(aDefaut, true);
    report->SetTotalColonne(aDefaut, true);
    return CreerReport(*report, false);
  }

  testing::TempDir dossier;
  testing::ScopedProduit produit{pBuilder};
  std::shared_ptr<const FormatSettings> precedent;
  std::unique_ptr<ModeleSQLFixture> f;
  std::string suffixe;
  std::string sequence;
  std::vector<std::string> aSupprimer;
  std::map<std::string, TzrChampBI*> champs;
  TzrReport* report = nullptr;
};

// Three rows, two in X (1 and 3) and one in Y (8): the total average is 12 / 3 = 4, not the
// average 5 of the members' averages 2 and 8.
TEST_P(TableauCroiseBase, MoyenneDuTotalSurLesLignesDeBase) {
  Base("XTM", {"G"}, {"V"}, {{"X", "1"}, {"X", "3"}, {"Y", "8"}});
  NouveauReport();
  Placer("G", fLigne, aAucune);
  Placer("V", fIndicateur, aMoyenne);
  Placer("V", fIndicateur, aSomme);
  Placer("V", fIndicateur, aNombreDe);
  report->SetTotalLigne(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  TzrResultatReport resultat = CreerReport(*report, false);
  ASSERT_EQ(resultat.SousTotauxLists.size(), 1u);
  const TzrEnregistrementList& totaux = *resultat.SousTotauxLists[0];
  int nombre = 0;
  for (int i = 0; i < totaux.Count(); ++i) {
    const TzrEnregistrement& e = *totaux.GetItem(i);
    if (e.GetValeur(0) != kValueAll) continue;
    ++nombre;
    EXPECT_EQ(e.GetValeur(1), "4") << e.Debug();
    EXPECT_EQ(e.GetValeur(2), "12") << e.Debug();
    EXPECT_EQ(e.GetValeur(3), "3") << e.Debug();
  }
  EXPECT_EQ(nombre, 1);
}

// Layouts of two and three row levels, one and two column levels, subtotals on the outer levels,
// the total line and column, under a decimal comma and a decimal point. The cells hold amounts
// with cents and negatives; some members and values are empty.
TEST_P(TableauCroiseBase, NiveauxEgauxAuxAgregatsDeLaBase) {
  std::vector<std::vector<std::string>> lignes;
  const char* r1[] = {"A", "B", "C", ""};
  const char* r2[] = {"x", "y", "z"};
  const char* r3[] = {"p", "q", ""};
  const char* c1[] = {"N", "S", "E"};
  const char* c2[] = {"2020", "2021"};
  for (int i = 0; i < 90; ++i) {
    const long long cents = (i * 1237LL) % 20000 - 7000;
    std::string v = i % 11 == 0 ? std::string() : std::to_string(cents / 100) + "." + std::to_string(std::llabs(cents % 100) / 10) +
                                                   std::to_string(std::llabs(cents % 100) % 10);
    if (cents < 0 && cents > -100) v = "-" + v;
    lignes.push_back({r1[i % 4], r2[(i / 4) % 3], r3[(i / 3) % 3], c1[(i / 5) % 3], c2[(i / 7) % 2],
                      i % 13 == 0 ? std::string() : "k" + std::to_string((i * 7) % 5), v});
  }
  Base("XTL", {"R1", "R2", "R3", "C1", "C2", "K"}, {"V"}, lignes);

  struct Disposition {
    const char* nom;
    int lignes;
    int colonnes;
  };
  const Disposition dispositions[] = {{"2x1", 2, 1}, {"3x1", 3, 1}, {"2x2", 2, 2}, {"3x2", 3, 2}};
  const FormatSettings reglages[] = {testing::ReglagesFrancaisReport(), ReglagesPoint()};
  for (const FormatSettings& regional : reglages) {
    SetFormatMachine(regional);
    for (const Disposition& d : dispositions) {
      SCOPED_TRACE(std::string(d.nom) + " decimal " + regional.DecimalSeparator);
      NouveauReport();
      std::vector<std::string> dimensions;
      for (int i = 0; i < d.lignes; ++i) {
        TzrChampReport* champ = Placer(kDimensions[i], fLigne, aAucune);
        if (i + 1 < d.lignes) champ->SetSousTotal(aDefaut, true);
        dimensions.push_back(kDimensions[i]);
      }
      for (int i = 0; i < d.colonnes; ++i) {
        TzrChampReport* champ = Placer(kDimensions[3 + i], fColonne, aAucune);
        if (i + 1 < d.colonnes) champ->SetSousTotal(aDefaut, true);
        dimensions.push_back(kDimensions[3 + i]);
      }
      for (std::size_t k = 0; k < std::size(kAgregations); ++k) {
        Placer(kAgregations[k] == aNombreDeSansDoublon ? "K" : "V", fIndicateur, kAgregations[k]);
      }
      report->SetTotalLigne(aDefaut, true);
      report->SetTotalColonne(aDefaut, true);

      const long long avant = IsPostgreSQL() ? Lectures() : 0;
      TzrResultatReport resultat = CreerReport(*report, false);
      if (IsPostgreSQL()) {
        // The report's query and the one query of the distinct pairs, whatever the subtotals.
        EXPECT_EQ(Lectures() - avant, 2);
      }
      ASSERT_EQ(resultat.SousTotauxLists.size(), 1u);
      std::vector<const TzrEnregistrement*> enregistrements;
      for (const TzrEnregistrementList* l : {resultat.GlobaleEnregistrementList.get(), resultat.SousTotauxLists[0].get()}) {
        for (int i = 0; i < l->Count(); ++i) enregistrements.push_back(l->GetItem(i));
      }
      const std::size_t n = dimensions.size();
      // The groupings of the records: which dimensions each fixes.
      std::set<unsigned> groupings;
      for (const TzrEnregistrement* e : enregistrements) {
        unsigned g = 0;
        for (std::size_t i = 0; i < n; ++i)
          if (e->GetValeur(static_cast<int>(i)) != kValueAll) g |= 1u << i;
        groupings.insert(g);
      }
      ASSERT_GE(groupings.size(), d.colonnes == 2 ? 7u : 4u);
      // The database's aggregates of each grouping, by the members joined ("<all>" where rolled up).
      std::map<std::string, std::vector<std::string>> attendus;
      std::string agregats;
      for (const char* a : kAgregats) agregats += std::string(", ") + a;
      const std::string table = "XTL_" + suffixe;
      auto ranger = [&](unsigned g, const std::vector<std::string>& ligne, std::size_t debut) {
        std::string cle;
        std::size_t j = debut;
        for (std::size_t i = 0; i < n; ++i) cle += ((g >> i) & 1 ? ligne[j++] : std::string(kValueAll)) + "|";
        attendus[cle] = std::vector<std::string>(ligne.end() - static_cast<std::ptrdiff_t>(std::size(kAgregats)), ligne.end());
      };
      if (IsPostgreSQL()) {
        std::string ensembles;
        std::string liste;
        for (std::size_t i = 0; i < n; ++i) liste += (i > 0 ? ", " : "") + dimensions[i];
        for (unsigned g : groupings) {
          std::string ensemble;
          for (std::size_t i = 0; i < n; ++i)
            if ((g >> i) & 1) ensemble += (ensemble.empty() ? "" : ", ") + dimensions[i];
          ensembles += (ensembles.empty() ? "(" : ", (") + ensemble + ")";
        }
        for (const auto& ligne : Lignes("SELECT GROUPING(" + liste + "), " + liste + agregats + " FROM " + table +
                                            " GROUP BY GROUPING SETS (" + ensembles + ")",
                                        n + 1)) {
          const unsigned bits = static_cast<unsigned>(std::atoi(ligne[0].c_str()));
          unsigned g = 0;
          std::vector<std::string> membres;
          for (std::size_t i = 0; i < n; ++i) {
            const bool fixe = ((bits >> (n - 1 - i)) & 1) == 0;
            if (fixe) g |= 1u << i;
            if (fixe) membres.push_back(ligne[1 + i]);
          }
          std::vector<std::string> rangee = membres;
          rangee.insert(rangee.end(), ligne.end() - static_cast<std::ptrdiff_t>(std::size(kAgregats)), ligne.end());
          ranger(g, rangee, 0);
        }
      } else {
        for (unsigned g : groupings) {
          std::string liste;
          for (std::size_t i = 0; i < n; ++i)
            if ((g >> i) & 1) liste += (liste.empty() ? "" : ", ") + dimensions[i];
          const std::string texte = liste.empty() ? "SELECT " + agregats.substr(2) + " FROM " + table
                                                  : "SELECT " + liste + agregats + " FROM " + table + " GROUP BY " + liste;
          const std::size_t fixes = static_cast<std::size_t>(__builtin_popcount(g));
          for (const auto& ligne : Lignes(texte, fixes)) ranger(g, ligne, 0);
        }
      }
      int compares = 0;
      for (const TzrEnregistrement* e : enregistrements) {
        std::string cle;
        for (std::size_t i = 0; i < n; ++i) cle += e->GetValeur(static_cast<int>(i)) + "|";
        SCOPED_TRACE(cle);
        const auto it = attendus.find(cle);
        ASSERT_NE(it, attendus.end()) << e->Debug();
        for (std::size_t k = 0; k < std::size(kAgregats); ++k) {
          const TTexteValeur valeur = e->GetValeur(static_cast<int>(n + k));
          const std::string& attendu = it->second[k];
          const bool compte = kAgregations[k] == aNombreDe || kAgregations[k] == aNombreDeSansDoublon;
          if (attendu.empty() || (compte && std::strtod(attendu.c_str(), nullptr) == 0 && valeur.empty())) {
            EXPECT_EQ(valeur, "") << kAgregats[k];
            continue;
          }
          const std::optional<double> lu = TryStrToFloat(valeur, regional);
          ASSERT_TRUE(lu.has_value()) << kAgregats[k] << ": " << valeur;
          const double cible = std::strtod(attendu.c_str(), nullptr);
          EXPECT_NEAR(*lu, cible, 1e-9 * std::max(1.0, std::fabs(cible))) << kAgregats[k];
          ++compares;
        }
      }
      EXPECT_GT(compares, 100);
    }
  }
}

// A break field: one table per break value, the distinct counts and averages of each table's
// levels those of its rows only, from the one query of the run.
TEST_P(TableauCroiseBase, RupturesEgalesAuxAgregatsDeLaBase) {
  std::vector<std::vector<std::string>> lignes;
  for (int i = 0; i < 60; ++i) {
    lignes.push_back({i % 3 == 0 ? "A" : "B", "x" + std::to_string(i % 4), "c" + std::to_string((i / 3) % 3),
                      i % 2 == 0 ? "P" : "Q", "k" + std::to_string((i * 7) % 6),
                      std::to_string(i % 9) + (i % 5 == 0 ? ".5" : ".25")});
  }
  Base("XTR", {"R1", "R2", "C1", "B", "K"}, {"V"}, lignes);
  NouveauReport();
  Placer("R1", fLigne, aAucune)->SetSousTotal(aDefaut, true);
  Placer("R2", fLigne, aAucune);
  Placer("C1", fColonne, aAucune);
  Placer("V", fIndicateur, aMoyenne);
  Placer("K", fIndicateur, aNombreDeSansDoublon);
  Placer("B", fRupture, aAucune);
  report->SetTotalLigne(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  const long long avant = IsPostgreSQL() ? Lectures() : 0;
  TzrResultatReport resultat = CreerReport(*report, false);
  if (IsPostgreSQL()) {
    EXPECT_EQ(Lectures() - avant, 2);
  }
  // Per break value, its subtotal records and the records its table made (placeholders).
  ASSERT_EQ(resultat.SousTotauxLists.size(), 4u);
  const std::string table = "XTR_" + suffixe;
  const char* const dimensions[] = {"R1", "R2", "C1"};
  int compares = 0;
  for (const auto& liste : resultat.SousTotauxLists) {
    for (int r = 0; r < liste->Count(); ++r) {
      const TzrEnregistrement& e = *liste->GetItem(r);
      // Rows, columns, the two indicators, then the break value.
      std::string where = "B = '" + e.GetValeur(5) + "'";
      for (int i = 0; i < 3; ++i) {
        if (e.GetValeur(i) != kValueAll) where += std::string(" AND ") + dimensions[i] + " = '" + e.GetValeur(i) + "'";
      }
      SCOPED_TRACE(e.Debug());
      const auto attendu = Lignes("SELECT AVG(V), COUNT(DISTINCT K) FROM " + table + " WHERE " + where, 0);
      ASSERT_EQ(attendu.size(), 1u);
      if (attendu[0][0].empty()) {
        EXPECT_EQ(e.GetValeur(3), "");
        EXPECT_TRUE(e.GetValeur(4) == "" || e.GetValeur(4) == "0") << e.GetValeur(4);
        continue;
      }
      const std::optional<double> moyenne = TryStrToFloat(e.GetValeur(3), *FormatMachine());
      ASSERT_TRUE(moyenne.has_value()) << e.GetValeur(3);
      EXPECT_NEAR(*moyenne, std::strtod(attendu[0][0].c_str(), nullptr), 1e-9);
      EXPECT_EQ(e.GetValeur(4), std::to_string(std::llround(std::strtod(attendu[0][1].c_str(), nullptr))));
      ++compares;
    }
  }
  EXPECT_GT(compares, 20);
}

// A podium keeping the two largest members and gathering the others: the gathered row counts the
// distinct values of all their rows, and the total those of every row.
TEST_P(TableauCroiseBase, PodiumAutresCompteSesLignes) {
  std::vector<std::vector<std::string>> lignes;
  for (int i = 0; i < 48; ++i) {
    lignes.push_back({"m" + std::to_string(i % 6), "c" + std::to_string(i % 2), "k" + std::to_string((i * 5) % 11),
                      std::to_string(i % 6 + 1)});
  }
  Base("XTP", {"R1", "C1", "K"}, {"V"}, lignes);
  NouveauReport();
  TzrChampReport* membre = Placer("R1", fLigne, aAucune);
  Placer("C1", fColonne, aAucune);
  TzrChampReport* somme = Placer("V", fIndicateur, aSomme);
  Placer("K", fIndicateur, aNombreDeSansDoublon);
  membre->IsPodium = true;
  membre->Podium.Indicateur = somme;
  membre->Podium.PodiumType = sCount;
  membre->Podium.Valeur = "2";
  membre->Podium.IsAutre = true;
  membre->Podium.LibelleAutre = "Autres";
  report->SetTotalLigne(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  TzrResultatReport resultat = CreerReport(*report, false);
  ASSERT_EQ(resultat.SousTotauxLists.size(), 1u);
  const std::string table = "XTP_" + suffixe;
  // The members the podium kept: the two of the largest sums.
  const auto garde = Lignes("SELECT R1 FROM " + table + " GROUP BY R1 ORDER BY SUM(V) DESC", 1);
  ASSERT_EQ(garde.size(), 6u);
  const std::string autres = "R1 NOT IN ('" + garde[0][0] + "', '" + garde[1][0] + "')";
  int compares = 0;
  const TzrEnregistrementList& totaux = *resultat.SousTotauxLists[0];
  for (int r = 0; r < totaux.Count(); ++r) {
    const TzrEnregistrement& e = *totaux.GetItem(r);
    // Records of a member in a column are the cells' own (not shown, not computed).
    if (e.GetValeur(0) != kValueAll && e.GetValeur(1) != kValueAll) continue;
    std::string where = "1 = 1";
    if (e.GetValeur(0) == "Autres") {
      where += " AND " + autres;
    } else if (e.GetValeur(0) != kValueAll) {
      where += " AND R1 = '" + e.GetValeur(0) + "'";
    }
    if (e.GetValeur(1) != kValueAll) where += " AND C1 = '" + e.GetValeur(1) + "'";
    SCOPED_TRACE(e.Debug());
    const auto attendu = Lignes("SELECT COUNT(DISTINCT K) FROM " + table + " WHERE " + where, 0);
    ASSERT_EQ(attendu.size(), 1u);
    EXPECT_EQ(e.GetValeur(3), std::to_string(std::llround(std::strtod(attendu[0][0].c_str(), nullptr))));
    ++compares;
  }
  EXPECT_GE(compares, 6);
  // The gathered row's own cells, each merged from the other members' records.
  const TzrEnregistrementList& cellules = *resultat.GlobaleEnregistrementList;
  int autresCellules = 0;
  for (int r = 0; r < cellules.Count(); ++r) {
    const TzrEnregistrement& e = *cellules.GetItem(r);
    if (e.GetValeur(0) != "Autres") continue;
    ++autresCellules;
    const auto attendu =
        Lignes("SELECT COUNT(DISTINCT K) FROM " + table + " WHERE " + autres + " AND C1 = '" + e.GetValeur(1) + "'", 0);
    EXPECT_EQ(e.GetValeur(3), std::to_string(std::llround(std::strtod(attendu[0][0].c_str(), nullptr)))) << e.Debug();
  }
  EXPECT_EQ(autresCellules, 2);
}

// The cells' distinct counts whatever the indicator's own order and with a HAVING on the count:
// every cell the database keeps, with its count, and no other; on PostgreSQL the report's query
// and the pairs' query only.
TEST_P(TableauCroiseBase, CellulesDuComptageDistinctSelonTriEtHaving) {
  std::vector<std::vector<std::string>> lignes;
  for (int i = 0; i < 60; ++i) {
    lignes.push_back({i % 7 == 3 ? std::string() : "m" + std::to_string(i % 4), "c" + std::to_string((i / 4) % 3),
                      i % 9 == 0 ? std::string() : "k" + std::to_string((i * 7) % 5), std::to_string(i)});
  }
  Base("XTD", {"R1", "C1", "K"}, {"V"}, lignes);
  const std::string table = "XTD_" + suffixe;
  struct Cas {
    const char* nom;
    TTriType triIndicateur;
    TTriType triMembres;
    bool isHaving;
  };
  const Cas cas[] = {{"no order", tAucun, tCroissant, false},
                     {"ascending", tCroissant, tCroissant, false},
                     {"descending, members descending", tDecroissant, tDecroissant, false},
                     {"ascending, members unordered", tCroissant, tAucun, false},
                     {"HAVING on the count", tAucun, tCroissant, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    NouveauReport();
    Placer("R1", fLigne, aAucune)->SetTri(c.triMembres);
    Placer("C1", fColonne, aAucune)->SetTri(c.triMembres);
    Placer("K", fIndicateur, aNombreDeSansDoublon)->SetTri(c.triIndicateur);
    Placer("V", fIndicateur, aSomme);
    if (c.isHaving) {
      auto* filtre = new TzrFiltreReport(report);
      report->GetzrFiltreHaving()->AjouterEnfant(filtre);
      filtre->SetzrChamp(champs.at("K")->zrChampSource());
      filtre->SetAgregation(aNombreDeSansDoublon);
      filtre->SetOperateur(opSuperieur);
      filtre->Valeur1().Add("3");
    }
    report->SetTotalLigne(aDefaut, true);
    report->SetTotalColonne(aDefaut, true);
    const long long avant = IsPostgreSQL() ? Lectures() : 0;
    TzrResultatReport resultat = CreerReport(*report, false);
    if (IsPostgreSQL()) {
      EXPECT_EQ(Lectures() - avant, 2);
    }
    std::map<std::pair<std::string, std::string>, std::string> attendus;
    for (const auto& l : Lignes("SELECT R1, C1, COUNT(DISTINCT K), SUM(V) FROM " + table + " GROUP BY R1, C1" +
                                    (c.isHaving ? " HAVING COUNT(DISTINCT K) > 3" : ""),
                                2)) {
      attendus[{l[0], l[1]}] = std::to_string(std::llround(std::strtod(l[2].c_str(), nullptr)));
    }
    ASSERT_GE(attendus.size(), 6u);
    std::map<std::pair<std::string, std::string>, std::string> lus;
    const TzrEnregistrementList& cellules = *resultat.GlobaleEnregistrementList;
    for (int r = 0; r < cellules.Count(); ++r) {
      const TzrEnregistrement& e = *cellules.GetItem(r);
      lus[{std::string(e.GetValeur(0)), std::string(e.GetValeur(1))}] = std::string(e.GetValeur(2));
    }
    EXPECT_EQ(lus, attendus);
    report->GetzrFiltreHaving()->Vider();
  }
}

// Values differing only in case or trailing blanks, one spelling per cell: each level's distinct
// count is the database's own COUNT(DISTINCT) of its grouping, whatever the database holds equal
// (MariaDB's default collation ignores case and trailing blanks, Firebird trailing blanks only,
// PostgreSQL and SQLite neither), so a subtotal over cells spelling one value differently counts
// it as the database does.
TEST_P(TableauCroiseBase, ComptageDistinctSelonLEgaliteDeLaBase) {
  const char* const orthographes[] = {"Dupont", "DUPONT", "dupont ", "DuPont  ", "Martin",
                                      "MARTIN ",  "martin", "Roux",    "Roux ",    "Roux  "};
  std::vector<std::vector<std::string>> lignes;
  for (int i = 0; i < 48; ++i) {
    lignes.push_back({i % 2 == 0 ? "a" : "b", "x" + std::to_string((i / 2) % 3), i / 6 % 2 == 0 ? "n" : "s",
                      i % 11 == 5 ? std::string() : orthographes[(i * 7) % 10], std::to_string(i)});
  }
  Base("XTE", {"R1", "R2", "C1", "K"}, {"V"}, lignes);
  const std::string table = "XTE_" + suffixe;
  const std::vector<std::string> dimensions = {"R1", "R2", "C1"};
  TzrResultatReport resultat = ComptageDistinctSurTroisNiveaux();
  ASSERT_EQ(resultat.SousTotauxLists.size(), 1u);

  // The database's count of each grouping, by the members joined ("<all>" where rolled up).
  std::map<std::string, std::string> attendus;
  for (unsigned g = 0; g < 8; ++g) {
    std::string liste;
    for (std::size_t i = 0; i < dimensions.size(); ++i)
      if ((g >> i) & 1) liste += (liste.empty() ? "" : ", ") + dimensions[i];
    const std::string texte = liste.empty() ? "SELECT COUNT(DISTINCT K) FROM " + table
                                            : "SELECT " + liste + ", COUNT(DISTINCT K) FROM " + table + " GROUP BY " + liste;
    for (const auto& ligne : Lignes(texte, static_cast<std::size_t>(__builtin_popcount(g)))) {
      std::string cle;
      std::size_t j = 0;
      for (std::size_t i = 0; i < dimensions.size(); ++i) cle += ((g >> i) & 1 ? ligne[j++] : std::string(kValueAll)) + "|";
      attendus[cle] = std::to_string(std::llround(std::strtod(ligne.back().c_str(), nullptr)));
    }
  }
  std::map<std::string, std::string> lus;
  for (const TzrEnregistrementList* l : {resultat.GlobaleEnregistrementList.get(), resultat.SousTotauxLists[0].get()}) {
    for (int i = 0; i < l->Count(); ++i) {
      const TzrEnregistrement& e = *l->GetItem(i);
      std::string cle;
      for (std::size_t k = 0; k < dimensions.size(); ++k) cle += e.GetValeur(static_cast<int>(k)) + "|";
      const TTexteValeur valeur = e.GetValeur(static_cast<int>(dimensions.size()));
      lus[cle] = valeur.empty() ? "0" : std::string(valeur);
    }
  }
  // Every grouping of the layout: the cells, the subtotals of R1, both totals and their crossings.
  ASSERT_EQ(lus.size(), 12u + 4u + 6u + 2u + 2u + 1u);
  for (const auto& [cle, valeur] : lus) {
    const auto it = attendus.find(cle);
    ASSERT_NE(it, attendus.end()) << cle;
    EXPECT_EQ(valeur, it->second) << cle;
  }
}

// Members differing only in case or trailing blanks: where the database holds them equal, a cell
// (a group of the report's query) holds one spelling and the rows of the others belong to it too.
// Each cell's distinct count must be the database's COUNT(DISTINCT) over the rows its members select
// by the database's own equality (a WHERE on the cell's spellings), and each subtotal's over the
// rows of the cells the engine places beneath it.
TEST_P(TableauCroiseBase, ComptageDistinctDesMembresSelonLEgaliteDeLaBase) {
  const char* const r1[] = {"Nord", "NORD", "nord ", "Sud", "SUD  "};
  const char* const r2[] = {"x", "X", "x ", "y"};
  const char* const c1[] = {"n", "N ", "s"};
  const char* const k[] = {"Dupont", "DUPONT ", "Martin", "martin", "Roux", "Blanc", "BLANC  "};
  std::vector<std::vector<std::string>> lignes;
  for (int i = 0; i < 60; ++i) {
    lignes.push_back({r1[i % 5], r2[(i / 5) % 4], c1[(i / 3) % 3], i % 13 == 4 ? std::string() : k[(i * 5) % 7],
                      std::to_string(i)});
  }
  Base("XTN", {"R1", "R2", "C1", "K"}, {"V"}, lignes);
  const std::string table = "XTN_" + suffixe;
  const std::vector<std::string> dimensions = {"R1", "R2", "C1"};
  TzrResultatReport resultat = ComptageDistinctSurTroisNiveaux();
  ASSERT_EQ(resultat.SousTotauxLists.size(), 1u);
  // The rows of a cell, by the database's equality.
  const TzrEnregistrementList& cellules = *resultat.GlobaleEnregistrementList;
  const auto lignesDe = [&](const TzrEnregistrement& aCellule) {
    std::string condition;
    for (std::size_t d = 0; d < dimensions.size(); ++d) {
      condition += std::string(d == 0 ? "(" : " AND ") + dimensions[d] + " = '" +
                   std::string(aCellule.GetValeur(static_cast<int>(d))) + "'";
    }
    return condition + ")";
  };
  int nombre = 0;
  for (const TzrEnregistrementList* l : {resultat.GlobaleEnregistrementList.get(), resultat.SousTotauxLists[0].get()}) {
    for (int i = 0; i < l->Count(); ++i) {
      const TzrEnregistrement& e = *l->GetItem(i);
      std::string ou;
      for (int c = 0; c < cellules.Count(); ++c) {
        const TzrEnregistrement& cellule = *cellules.GetItem(c);
        bool isDessous = true;
        for (std::size_t d = 0; d < dimensions.size(); ++d) {
          const TTexteValeur membre = e.GetValeur(static_cast<int>(d));
          if (membre != kValueAll && membre != cellule.GetValeur(static_cast<int>(d))) isDessous = false;
        }
        if (isDessous) ou += (ou.empty() ? " WHERE " : " OR ") + lignesDe(cellule);
      }
      ASSERT_FALSE(ou.empty()) << e.Debug();
      const auto attendu = Lignes("SELECT COUNT(DISTINCT K) FROM " + table + ou, 0);
      ASSERT_EQ(attendu.size(), 1u);
      const TTexteValeur valeur = e.GetValeur(static_cast<int>(dimensions.size()));
      EXPECT_EQ(valeur.empty() ? "0" : std::string(valeur),
                std::to_string(std::llround(std::strtod(attendu[0][0].c_str(), nullptr))))
          << e.Debug();
      ++nombre;
    }
  }
  // The cells, the subtotals of R1, both totals and their crossings, of at least two R1 and C1 groups.
  EXPECT_GE(nombre, 4 + 2 + 2 + 1);
}

// Many members whose pairs are sparse (200 row members × 200 column members, 200 cells): the
// cells are numbered through tables that are not dense, and every count is still the database's.
TEST_P(TableauCroiseBase, ComptageDistinctDeMembresEpars) {
  std::vector<std::vector<std::string>> lignes;
  for (int i = 0; i < 400; ++i) {
    lignes.push_back({"r" + std::to_string(i % 200), "c" + std::to_string((i * 7) % 200), "k" + std::to_string(i % 3),
                      std::to_string(i)});
  }
  Base("XTP", {"R1", "C1", "K"}, {"V"}, lignes);
  const std::string table = "XTP_" + suffixe;
  NouveauReport();
  Placer("R1", fLigne, aAucune);
  Placer("C1", fColonne, aAucune);
  Placer("K", fIndicateur, aNombreDeSansDoublon);
  report->SetTotalLigne(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  TzrResultatReport resultat = CreerReport(*report, false);
  ASSERT_EQ(resultat.SousTotauxLists.size(), 1u);
  // The database's count of each grouping: the cells, the totals of each line and column, the grand total.
  std::map<std::string, std::string> attendus;
  for (const auto& [isR1, isC1] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
    const std::string liste = std::string(isR1 ? "R1" : "") + (isR1 && isC1 ? ", " : "") + (isC1 ? "C1" : "");
    const std::string texte = liste.empty() ? "SELECT COUNT(DISTINCT K) FROM " + table
                                            : "SELECT " + liste + ", COUNT(DISTINCT K) FROM " + table + " GROUP BY " + liste;
    for (const auto& ligne : Lignes(texte, isR1 + isC1)) {
      const std::string r1 = isR1 ? ligne[0] : std::string(kValueAll);
      const std::string c1 = isC1 ? ligne[isR1 ? 1 : 0] : std::string(kValueAll);
      attendus[r1 + "|" + c1] = std::to_string(std::llround(std::strtod(ligne.back().c_str(), nullptr)));
    }
  }
  std::map<std::string, std::string> lus;
  for (const TzrEnregistrementList* l : {resultat.GlobaleEnregistrementList.get(), resultat.SousTotauxLists[0].get()}) {
    for (int i = 0; i < l->Count(); ++i) {
      const TzrEnregistrement& e = *l->GetItem(i);
      lus[std::string(e.GetValeur(0)) + "|" + std::string(e.GetValeur(1))] = std::string(e.GetValeur(2));
    }
  }
  EXPECT_EQ(lus, attendus);
  EXPECT_EQ(lus.size(), 200u + 200u + 200u + 1u);
}

// A distinct count whose expression fails on one row of the base (a division by zero in a view
// column the report's query does not read): the pairs' query fails while the report's query is
// read, and the cells are asked of the database one by one, as when the pairs cannot be read, so
// the run fails on the database's own message for the cell. The same report after the row is
// mended counts every level as the database does.
TEST_P(TableauCroiseBase, PairesEnEchecDemandeesCelluleParCellule) {
  if (GetParam().engine != Engine::Firebird && GetParam().engine != Engine::PostgreSQL) {
    GTEST_SKIP() << "the engine gives NULL for a division by zero";
  }
  const std::string table = "XTE_" + suffixe;
  const std::string vue = "XTEV_" + suffixe;
  Executer({"CREATE TABLE " + table + " (G VARCHAR(20), N DOUBLE PRECISION)"});
  aSupprimer.push_back("DROP TABLE " + table);
  for (int i = 0; i < 40; ++i) {
    Executer({"INSERT INTO " + table + " VALUES ('g" + std::to_string(i % 4) + "', " + std::to_string(i % 9) + ")"});
  }
  Executer({"CREATE VIEW " + vue + " (G, N, K) AS SELECT G, N, 1 / (N - 5) FROM " + table});
  aSupprimer.push_back("DROP VIEW " + vue);
  TzrTable* t = f->Table(vue, "X");
  champs["G"] = f->ChampSur(ModeleSQLFixture::Colonne(t, "G", ftzrTexte));
  champs["N"] = f->ChampSur(ModeleSQLFixture::Colonne(t, "N", ftzrNumerique));
  champs["K"] = f->ChampSur(ModeleSQLFixture::Colonne(t, "K", ftzrNumerique));
  f->modele->SetIsChargement(false);
  f->modele->ClearIsModified();
  auto preparer = [&] {
    NouveauReport();
    Placer("G", fLigne, aAucune);
    Placer("N", fIndicateur, aSomme);
    Placer("K", fIndicateur, aNombreDeSansDoublon);
    report->SetTotalLigne(aDefaut, true);
    report->SetTotalColonne(aDefaut, true);
  };

  preparer();
  try {
    CreerReport(*report, false);
    ADD_FAILURE() << "the run went through a division by zero";
  } catch (const ExceptionDetail& e) {
    // The failing cell's own query, the way taken without the pairs.
    EXPECT_NE(e.Detail().find("COUNT(DISTINCT"), std::string::npos) << e.Detail();
  }

  Executer({"UPDATE " + table + " SET N = 6 WHERE N = 5"});
  preparer();
  TzrResultatReport resultat = CreerReport(*report, false);
  std::map<std::string, std::string> attendus;
  for (const auto& ligne : Lignes("SELECT G, COUNT(DISTINCT 1 / (N - 5)) FROM " + table + " GROUP BY G", 1)) {
    attendus[ligne[0]] = std::to_string(std::llround(std::strtod(ligne[1].c_str(), nullptr)));
  }
  for (const auto& ligne : Lignes("SELECT COUNT(DISTINCT 1 / (N - 5)) FROM " + table, 0)) {
    attendus[std::string(kValueAll)] = std::to_string(std::llround(std::strtod(ligne[0].c_str(), nullptr)));
  }
  std::map<std::string, std::string> lus;
  for (const TzrEnregistrementList* l : {resultat.GlobaleEnregistrementList.get(), resultat.SousTotauxLists[0].get()}) {
    for (int i = 0; i < l->Count(); ++i) {
      const TzrEnregistrement& e = *l->GetItem(i);
      // The cells first, then the total line (the totals of each line repeat the cells).
      lus.emplace(std::string(e.GetValeur(0)), std::string(e.GetValeur(2)));
    }
  }
  EXPECT_EQ(lus, attendus);
  EXPECT_EQ(lus.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Moteurs, TableauCroiseBase,
                         ::testing::Values(Moteur{"SQLite", Engine::SQLite, "SQLite", nullptr},
                                           Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "VANTELO_TEST_PG"},
                                           Moteur{"Firebird", Engine::Firebird, "Firebird", nullptr},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo
