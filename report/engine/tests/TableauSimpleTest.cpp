// The result grid: placing values by spreadsheet type, hiding rows and columns, alert flags and
// the index lists.
#include "report/engine/TableauSimple.h"

#include <gtest/gtest.h>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

class TableauSimpleTest : public ReportFixture {
 public:
  std::unique_ptr<TzrTableauSimple> Tableau(int aLignes, int aColonnes) {
    return std::make_unique<TzrTableauSimple>(report, aLignes, aColonnes, 1, ptAucune, ptAucune, 0, 0, false);
  }
  TzrChampReport* Nombre() { return Placer(biQuantite, fIndicateur); }
  TzrChampReport* Texte() { return Placer(biCategorie, fLigne); }
};

TEST_F(TableauSimpleTest, ValeursSelonLeTableur) {
  TzrChampReport* texte = Texte();
  struct Cas {
    TTableurType type;
    std::string valeur;
    std::string cellule;
  };
  const std::vector<Cas> cas = {
      {tExcel, "=1+1", "'=1+1"},    {tExcel, "'a", "''a"},       {tOpenOffice, "=1+1", "=1+1"},
      {tWeb, "=1+1", "=1+1"},       {tExcel, "<Empty>", ""},     {tOpenOffice, "<Empty>", ""},
      {tWeb, "<Empty>", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    SetTypeTableur(c.type);
    auto tableau = Tableau(2, 3);
    tableau->Alimenter(1, 2, c.valeur, rnpLigneValeur, nullptr, texte, alColonne, true);
    ASSERT_NE(tableau->GetCellule(1, 2), nullptr);
    EXPECT_EQ(tableau->GetCellule(1, 2)->Valeur, c.cellule);
    if (c.type == tExcel) {
      EXPECT_EQ(std::get<std::string>(tableau->TableauVariant(1, 2)), c.cellule);
    }
    if (c.type == tOpenOffice) {
      EXPECT_EQ(std::get<std::string>(tableau->TableauVariant(2, 1)), c.cellule);
    }
    EXPECT_EQ(tableau->HasTableauVariant(), c.type != tWeb);
    // Only the web page keeps merged ranges with the table; it starts without any.
    EXPECT_EQ(tableau->zrFusionList() != nullptr, c.type == tWeb);
    if (c.type == tWeb) {
      EXPECT_EQ(tableau->zrFusionList()->Count(), 0u);
      tableau->zrFusionList()->Add(std::make_unique<TzrFusion>(0, 0, 1, 2));
      EXPECT_EQ(tableau->zrFusionList()->GetItem(0)->DerniereColonne, 2);
    }
  }
}

TEST_F(TableauSimpleTest, NombresDatesEtValeurVideSurUneCellule) {
  TzrChampReport* nombre = Nombre();
  auto tableau = Tableau(2, 2);
  tableau->Alimenter(0, 0, "1,5", rnpIndicValeur, nullptr, nombre, alColonne, true);
  tableau->Alimenter(0, 1, "abc", rnpIndicValeur, nullptr, nombre, alColonne, true);
  tableau->Alimenter(1, 0, "2,5", rnpLigneTotal, nullptr, nombre, alColonne, true);
  EXPECT_EQ(std::get<double>(tableau->TableauVariant(0, 0)), 1.5);
  EXPECT_EQ(std::get<std::string>(tableau->TableauVariant(0, 1)), "abc");
  EXPECT_EQ(std::get<std::string>(tableau->TableauVariant(1, 0)), "2,5");
  // An empty value never replaces a cell.
  tableau->Alimenter(0, 0, "", rnpIndicValeur, nullptr, nombre, alColonne, true);
  EXPECT_EQ(tableau->GetCellule(0, 0)->Valeur, "1,5");
  // Places outside the grid are refused.
  EXPECT_THROW(tableau->Alimenter(2, 0, "1", rnpIndicValeur, nullptr, nombre, alColonne, true), ExceptionDetail);
  EXPECT_THROW(tableau->GetCellule(0, -1), ExceptionDetail);
  EXPECT_THROW(tableau->SetValeurRupture(1, "x"), ExceptionDetail);
}

TEST_F(TableauSimpleTest, CacherElementGardeCellulesEtValeurs) {
  for (TTableurType type : {tExcel, tOpenOffice, tWeb}) {
    SetTypeTableur(type);
    auto tableau = Tableau(3, 4);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 4; ++j) {
        tableau->Alimenter(i, j, std::to_string(i) + std::to_string(j), rnpLigneValeur, nullptr, nullptr, alColonne, true);
      }
    }
    TzrIndexList lignes;
    lignes.Add(0);
    lignes.Add(0);
    TzrIndexList colonnes;
    colonnes.Add(2);
    tableau->CacherElement(lignes, colonnes);
    EXPECT_EQ(tableau->GetHauteur(true), 2);
    EXPECT_EQ(tableau->GetLargeur(true), 3);
    EXPECT_EQ(tableau->GetCellule(0, 2)->Valeur, "13");
    EXPECT_EQ(lignes.Count(), 1);
    if (type == tExcel) {
      EXPECT_EQ(std::get<std::string>(tableau->TableauVariant(0, 2)), "13");
    }
    if (type == tOpenOffice) {
      EXPECT_EQ(std::get<std::string>(tableau->TableauVariant(2, 0)), "13");
    }
  }
}

// The buffer keeps texts of up to 14 bytes in its element and longer ones apart: both read back as
// written, after hiding rows and columns too, and an element written again takes the new value.
TEST_F(TableauSimpleTest, TextesCourtsEtLongsDuTableauDeValeurs) {
  TzrChampReport* nombre = Nombre();
  const std::vector<std::string> textes = {"", "a", "quatorze octet", "quinze octets !",
                                           "un texte bien plus long que ce qu'un élément tient en place"};
  for (TTableurType type : {tExcel, tOpenOffice}) {
    SetTypeTableur(type);
    auto tableau = Tableau(2, static_cast<int>(textes.size()) + 1);
    const auto lire = [&](int aLigne, int aColonne) {
      return type == tOpenOffice ? tableau->TableauVariant(aColonne, aLigne) : tableau->TableauVariant(aLigne, aColonne);
    };
    for (std::size_t j = 0; j < textes.size(); ++j) {
      tableau->Alimenter(1, static_cast<int>(j) + 1, textes[j], rnpLigneValeur, nullptr, nullptr, alColonne, true);
    }
    tableau->Alimenter(0, 1, "2,5", rnpIndicValeur, nullptr, nombre, alColonne, true);
    // A long text replaced by a short one, a number by a long text.
    tableau->Alimenter(1, 5, "court", rnpLigneValeur, nullptr, nullptr, alColonne, true);
    tableau->Alimenter(0, 1, textes[4], rnpLigneValeur, nullptr, nullptr, alColonne, true);
    for (std::size_t j = 0; j + 1 < textes.size(); ++j) {
      EXPECT_EQ(std::get<std::string>(lire(1, static_cast<int>(j) + 1)), textes[j]);
    }
    EXPECT_EQ(std::get<std::string>(lire(1, 5)), "court");
    EXPECT_EQ(std::get<std::string>(lire(0, 1)), textes[4]);
    tableau->Alimenter(0, 2, "7", rnpIndicValeur, nullptr, nombre, alColonne, true);
    TzrIndexList lignes;
    TzrIndexList colonnes;
    colonnes.Add(0);
    tableau->CacherElement(lignes, colonnes);
    for (std::size_t j = 0; j + 1 < textes.size(); ++j) {
      EXPECT_EQ(std::get<std::string>(lire(1, static_cast<int>(j))), textes[j]);
    }
    EXPECT_EQ(std::get<std::string>(lire(0, 0)), textes[4]);
    EXPECT_EQ(std::get<double>(lire(0, 1)), 7.0);
  }
}

// Values placed late keep the order they were given in: each place shows the last value given for
// it, whether a later one was placed at once or late, more of them than are held back at a time;
// a place never written reads as an empty text, before and after hiding rows.
TEST_F(TableauSimpleTest, ValeursPlaceesPlusTardDansLOrdre) {
  TzrChampReport* nombre = Nombre();
  constexpr int kLignes = 40;
  for (TTableurType type : {tExcel, tOpenOffice, tWeb}) {
    SCOPED_TRACE(static_cast<int>(type));
    SetTypeTableur(type);
    auto tableau = Tableau(kLignes, 3);
    const auto lire = [&](int aLigne, int aColonne) {
      return type == tOpenOffice ? tableau->TableauVariant(aColonne, aLigne) : tableau->TableauVariant(aLigne, aColonne);
    };
    // The texts stay as they are until placed, as the engine's records do.
    std::vector<std::string> textes;
    textes.reserve(3 * kLignes);
    std::vector<std::string> attendu(kLignes);
    const auto differer = [&](int aLigne, int aValeur) {
      textes.push_back(std::to_string(aValeur));
      tableau->AlimenterDiffere(aLigne, 1, textes.back(), rnpIndicSsTotalColonne, nullptr, nombre, alColonne, true);
      attendu[static_cast<std::size_t>(aLigne)] = textes.back();
    };
    for (int i = 0; i < kLignes; ++i) differer(i, 100 + i);
    for (int i = 0; i < kLignes; i += 2) differer(i, 200 + i);
    tableau->Alimenter(5, 1, "7", rnpIndicValeur, nullptr, nombre, alColonne, true);
    attendu[5] = "7";
    differer(6, 306);
    differer(5, 305);
    EXPECT_THROW(tableau->AlimenterDiffere(kLignes, 1, "1", rnpIndicValeur, nullptr, nombre, alColonne, true),
                 ExceptionDetail);
    tableau->PlacerDifferes();
    for (int i = 0; i < kLignes; ++i) {
      SCOPED_TRACE(i);
      ASSERT_NE(tableau->GetCellule(i, 1), nullptr);
      EXPECT_EQ(tableau->GetCellule(i, 1)->Valeur, attendu[static_cast<std::size_t>(i)]);
      if (type != tWeb) {
        EXPECT_EQ(std::get<double>(lire(i, 1)), std::stod(attendu[static_cast<std::size_t>(i)]));
      }
    }
    EXPECT_EQ(tableau->GetCellule(0, 0), nullptr);
    if (type == tWeb) continue;
    EXPECT_EQ(std::get<std::string>(lire(0, 0)), "");
    TzrIndexList lignes;
    lignes.Add(1);
    TzrIndexList colonnes;
    tableau->CacherElement(lignes, colonnes);
    EXPECT_EQ(std::get<std::string>(lire(0, 2)), "");
    EXPECT_EQ(std::get<double>(lire(1, 1)), std::stod(attendu[2]));
  }
}

// A grid of a large report: its cells lie in blocks of growing sizes, the large ones mapped apart;
// every cell reads back as placed, after a row is hidden too.
TEST_F(TableauSimpleTest, GrandeGrilleRelitChaqueCellule) {
  SetTypeTableur(tExcel);
  constexpr int kLignes = 400;
  constexpr int kColonnes = 250;
  auto tableau = Tableau(kLignes, kColonnes);
  const auto texte = [](int aLigne, int aColonne) { return std::to_string(aLigne) + "x" + std::to_string(aColonne); };
  for (int i = 0; i < kLignes; ++i) {
    for (int j = 0; j < kColonnes; ++j) tableau->Alimenter(i, j, texte(i, j), rnpLigneValeur, nullptr, nullptr, alColonne, true);
  }
  TzrIndexList lignes;
  lignes.Add(0);
  TzrIndexList colonnes;
  tableau->CacherElement(lignes, colonnes);
  int differentes = 0;
  for (int i = 1; i < kLignes; ++i) {
    for (int j = 0; j < kColonnes; ++j) {
      const TzrCellule* cellule = tableau->GetCellule(i - 1, j);
      if (cellule == nullptr || cellule->Valeur != texte(i, j) ||
          std::get<std::string>(tableau->TableauVariant(i - 1, j)) != texte(i, j)) {
        ++differentes;
      }
    }
  }
  EXPECT_EQ(differentes, 0);
}

// A large grid's slots and value buffer are made a slice at a time: every place, on either side
// of a slice's end, starts without a cell and with an empty text, and keeps what is placed there.
TEST_F(TableauSimpleTest, GrandeGrilleVideLaOuRienNEstPlace) {
  constexpr int kLignes = 700;
  constexpr int kColonnes = 300;
  const auto place = [](int aLigne, int aColonne) { return aLigne % 7 == 0 && aColonne == (aLigne * 13) % kColonnes; };
  for (TTableurType type : {tExcel, tOpenOffice}) {
    SCOPED_TRACE(static_cast<int>(type));
    SetTypeTableur(type);
    auto tableau = Tableau(kLignes, kColonnes);
    for (int i = 0; i < kLignes; i += 7) {
      tableau->Alimenter(i, (i * 13) % kColonnes, "v" + std::to_string(i), rnpLigneValeur, nullptr, nullptr, alColonne, true);
    }
    int differentes = 0;
    for (int i = 0; i < kLignes; ++i) {
      for (int j = 0; j < kColonnes; ++j) {
        const std::string attendu = place(i, j) ? "v" + std::to_string(i) : "";
        const TValeurTableau valeur = type == tExcel ? tableau->TableauVariant(i, j) : tableau->TableauVariant(j, i);
        const TzrCellule* cellule = tableau->GetCellule(i, j);
        const bool celluleJuste = place(i, j) ? cellule != nullptr && cellule->Valeur == attendu : cellule == nullptr;
        if (!celluleJuste || valeur != TValeurTableau(attendu)) ++differentes;
      }
    }
    EXPECT_EQ(differentes, 0);
  }
}

TEST_F(TableauSimpleTest, SymboleSansTotauxCacheSesTotaux) {
  TzrChampReport* symbole = Nombre();
  symbole->IsSymbole = true;
  auto tableau = Tableau(3, 3);
  tableau->Alimenter(1, 2, "7", rnpIndicTotalLigne, nullptr, symbole, alColonne, true);
  tableau->Alimenter(2, 1, "7", rnpIndicTotalColonne, nullptr, symbole, alLigne, true);
  EXPECT_EQ(tableau->GetCellule(1, 2)->Valeur, "");
  EXPECT_TRUE(tableau->IndexCacherColonneList().Has(2));
  EXPECT_TRUE(tableau->IndexCacherLigneList().Has(2));
}

TEST_F(TableauSimpleTest, AlertesDuWeb) {
  SetTypeTableur(tWeb);
  TzrChampReport* nombre = Nombre();
  nombre->Alerte1().IsActif = true;
  nombre->Alerte1().Operateur = opaNonComprisEntre;
  nombre->Alerte1().ValeurNum1 = "10";
  nombre->Alerte1().ValeurNum2 = "20";
  auto tableau = Tableau(1, 4);
  const std::vector<std::pair<std::string, bool>> cas = {{"5", true}, {"25", true}, {"15", false}, {"", true}};
  for (std::size_t j = 0; j < cas.size(); ++j) {
    tableau->Alimenter(0, static_cast<int>(j), cas[j].first, rnpIndicValeur, nullptr, nombre, alColonne, true);
    EXPECT_EQ(tableau->GetCellule(0, static_cast<int>(j))->IsAlerte1Enabled, cas[j].second) << cas[j].first;
  }
  // A total cell is tested only when the alerts include totals.
  auto totaux = Tableau(1, 1);
  totaux->Alimenter(0, 0, "5", rnpIndicTotalCroise, nullptr, nombre, alColonne, true);
  EXPECT_FALSE(totaux->GetCellule(0, 0)->IsAlerte1Enabled);
  // A value that is no number is a clear error naming the field.
  auto erreur = Tableau(1, 1);
  try {
    erreur->Alimenter(0, 0, "abc", rnpIndicValeur, nullptr, nombre, alColonne, true);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find(nombre->GetNom()), std::string::npos) << e.what();
  }
}

TEST_F(TableauSimpleTest, ListesDIndex) {
  TzrChampReport* a = Nombre();
  a->PlaceDansRequete = 2;
  TzrIndexList liste;
  liste.Add(5);
  liste.Add(2);
  liste.Add(5, a);
  liste.Add(5);
  liste.Add(3, a);
  EXPECT_EQ(liste.CompterCachedEntre(5, 2), liste.CompterCachedEntre(2, 5));
  EXPECT_EQ(liste.CompterCachedEntre(2, 5), 3);
  liste.SupprimerDoublon();
  EXPECT_EQ(liste.Debug(), "2 - 3 - 5 - 5 - ");
  EXPECT_EQ(liste.GetItem(2).zrIndicateur, a);
  EXPECT_EQ(liste.GetItem(3).zrIndicateur, nullptr);
  EXPECT_THROW(liste.GetItem(4), ExceptionDetail);
}

}  // namespace
}  // namespace vantelo::testing
