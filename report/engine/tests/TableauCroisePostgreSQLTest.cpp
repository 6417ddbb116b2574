// An independent check of every subtotal, cross subtotal and total the engines compute: the
// detail records go into a PostgreSQL table, GROUPING SETS over it give each aggregate of each
// grouping, and every record of the report's subtotal list must match the row of its grouping.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "report/engine/tests/TableauCroiseFixture.h"

namespace vantelo::testing {
namespace {

using backends::ConnectionSpec;
using backends::Engine;

// Rows CAT, SUB; columns REG, AN; a sum, an average, a count, a maximum and a minimum. In A the
// member x has one record and y three, so an average of averages would differ from the average
// over the detail records; one average is missing.
const std::vector<std::string> kDetail = {
    "A,x,N,2020,5,10,2,7,1",  "A,y,N,2020,1,1,1,3,0",  "A,y,N,2021,2,2,4,9,-2", "A,y,S,2020,3,3,1,4,2",
    "B,x,N,2021,7,,3,1,1",    "B,x,S,2020,2,8,5,12,3", "B,z,S,2021,4,6,1,2,-5", "C,w,N,2020,9,5,2,8,4",
    "C,w,S,2021,1,7,6,5,0",   "C,w,S,2020,6,4,1,6,2",
};

class TableauCroisePostgreSQLTest : public TableauCroiseFixture {};

TEST_F(TableauCroisePostgreSQLTest, SousTotauxEtTotauxEgauxAuxGroupingSets) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  TzrChampReport* region = Dimension("REG", fColonne);
  Dimension("AN", fColonne);
  Indicateur("S", aSomme);
  Indicateur("M", aMoyenne);
  Indicateur("N", aNombreDe);
  Indicateur("X", aMaximum);
  Indicateur("I", aMinimum);
  categorie->SetSousTotal(aDefaut, true);
  region->SetSousTotal(aDefaut, true);
  report->SetTotalLigne(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  Grille(kDetail);

  std::unique_ptr<backends::Session> session = backends::OpenSession(backends::testing::ServerSpec(Engine::PostgreSQL, "VANTELO_TEST_PG"));
  const std::string table = "XTAB_" + std::to_string(getpid());
  session->Prepare("CREATE TEMPORARY TABLE " + table +
                   " (CAT TEXT, SUB TEXT, REG TEXT, AN TEXT, S NUMERIC, M NUMERIC, N NUMERIC, X NUMERIC, I NUMERIC)")
      ->Execute();
  for (const std::string& texte : kDetail) {
    TzrEnregistrement e(texte, nullptr, report);
    std::string valeurs;
    for (int i = 0; i < e.Taille(); ++i) {
      const TTexteValeur v = e.GetValeur(i);
      valeurs += (i > 0 ? ", " : "") + (v.empty() ? std::string("NULL") : "'" + v + "'");
    }
    session->Prepare("INSERT INTO " + table + " VALUES (" + valeurs + ")")->Execute();
  }
  // One row per grouping: the grouping bits (8 CAT, 4 SUB, 2 REG, 1 AN) and the members.
  auto resultat = session->Query(
      "SELECT GROUPING(CAT, SUB, REG, AN), CAT, SUB, REG, AN, SUM(S), AVG(M), SUM(N), MAX(X), MIN(I) FROM " + table +
      " GROUP BY GROUPING SETS ((CAT, SUB, REG, AN), (CAT, SUB), (CAT, SUB, REG), (CAT), (REG, AN), (CAT, REG, AN),"
      " (REG), (CAT, REG), ())");
  std::map<std::string, std::vector<std::string>> attendus;
  while (resultat->Next()) {
    const int bits = std::atoi(std::string(resultat->GetText(0)).c_str());
    std::string cle;
    for (int i = 0; i < 4; ++i) {
      cle += ((bits >> (3 - i)) & 1) ? std::string(kValueAll) : std::string(resultat->GetText(static_cast<std::size_t>(1 + i)));
      cle += "|";
    }
    std::vector<std::string> valeurs;
    for (std::size_t i = 5; i < 10; ++i) valeurs.emplace_back(resultat->IsNull(i) ? "" : std::string(resultat->GetText(i)));
    attendus[cle] = valeurs;
  }
  resultat.reset();

  const TzrEnregistrementList& sousTotaux = moteurs->SousTotaux();
  ASSERT_GT(sousTotaux.Count(), 20);
  std::set<std::string> groupings;
  for (int r = 0; r < sousTotaux.Count(); ++r) {
    const TzrEnregistrement& e = *sousTotaux.GetItem(r);
    std::string cle;
    std::string grouping;
    for (int i = 0; i < 4; ++i) {
      cle += e.GetValeur(i) + "|";
      grouping += e.GetValeur(i) == kValueAll ? "*" : "m";
    }
    groupings.insert(grouping);
    SCOPED_TRACE(cle);
    const auto it = attendus.find(cle);
    ASSERT_NE(it, attendus.end()) << "no grouping set row for the record " << e.Debug();
    for (int k = 0; k < 5; ++k) {
      const TTexteValeur valeur = e.GetValeur(4 + k);
      const std::string& attendu = it->second[static_cast<std::size_t>(k)];
      if (attendu.empty()) {
        EXPECT_EQ(valeur, "") << "indicator " << k;
        continue;
      }
      const std::optional<double> lu = TryStrToFloat(valeur, *FormatMachine());
      ASSERT_TRUE(lu.has_value()) << "indicator " << k << ": " << valeur;
      EXPECT_NEAR(*lu, std::strtod(attendu.c_str(), nullptr), 1e-9) << "indicator " << k;
    }
  }
  // Every kind of record was checked: group subtotals of both axes, cross subtotals, the total.
  for (const char* grouping : {"mm**", "mmm*", "m***", "**mm", "m*mm", "**m*", "m*m*", "****"}) {
    EXPECT_TRUE(groupings.count(grouping)) << grouping;
  }
}

}  // namespace
}  // namespace vantelo::testing
