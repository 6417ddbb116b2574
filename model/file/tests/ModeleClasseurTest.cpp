// Workbook and text models over small files that real programs wrote (model/objects/tests/data, see its
// README): each value as the workbook's own program shows it, the same in .xls and .xlsx.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "connectivity/tests/support/TestProjet.h"
#include "core/FormatSettings.h"
#include "model/file/Classeur.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/Champ.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;

using testing::ScopedScriptedUI;
using testing::TestProjet;

const fs::path kDonnees = fs::path(VANTELO_SOURCE_DIR) / "model" / "objects" / "tests" / "data";

using Grille = std::vector<std::vector<std::string>>;

// Fixed settings, so that the expected texts do not depend on the machine.
class ScopedReglages {
 public:
  ScopedReglages() {
    FormatSettings reglages;
    reglages.DecimalSeparator = ",";
    reglages.ThousandSeparator = " ";
    reglages.DateSeparator = "/";
    reglages.TimeSeparator = ":";
    reglages.ShortDateFormat = "dd/mm/yyyy";
    reglages.LongTimeFormat = "hh:nn:ss";
    reglages.ShortTimeFormat = "hh:nn";
    FAncien = SetFormatMachine(reglages);
  }
  ~ScopedReglages() { SetFormatMachine(*FAncien); }

 private:
  std::shared_ptr<const FormatSettings> FAncien;
};

class ModeleClasseurTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Creer(const std::string& aFichier) {
    auto* m = new T(connexion, &connexion->zrModeleList(), "M" + std::to_string(connexion->zrModeleList().Count()));
    connexion->zrModeleList().Add(m);
    m->SetCheminFichier((kDonnees / aFichier).string());
    return m;
  }
  static std::vector<std::string> Noms(const TzrTable& aTable) {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < aTable.zrChampList().Count(); ++i)
      noms.push_back(aTable.zrChampList().GetItem(i)->GetNom());
    return noms;
  }
  // Every data row, each field's value as the model reads it.
  static Grille Lignes(TzrModeleFichier& aModele, TzrTable& aTable) {
    std::vector<TzrChamp*> champs;
    for (std::size_t i = 0; i < aTable.zrChampList().Count(); ++i) champs.push_back(aTable.zrChampList().GetItem(i));
    Grille grille;
    TzrNoLigne noLigne;
    aModele.ParcourirLignes(champs, [&] {
      grille.emplace_back();
      for (TzrChamp* champ : champs) grille.back().push_back(champ->GetValeurTexte(&noLigne));
      noLigne.Incrementer();
    }, [&] {
      grille.clear();
      noLigne.ModifierNoLigne(0);
    });
    return grille;
  }

  ScopedReglages reglages;
  TestProjet projet;
  ScopedScriptedUI ui;
  TzrConnexion* connexion = projet.Ajouter("Fichiers");
};

// One workbook saved by four programs in both formats; the values are what the workbook's
// program shows (its cached formula results included).
TEST_F(ModeleClasseurTest, OneWorkbookGivesTheSameValuesInBothFormats) {
  struct Cas {
    const char* fichier;
    // Gnumeric keeps "_x005F_" and "_x000D_" escapes of the .xlsx it converted as plain text.
    const char* echappement;
    const char* retourChariot;
  } cas[] = {
      {"valeurs_xlsxwriter.xlsx", "x_x000D_y", "cr\rfin"},
      {"valeurs_libreoffice.xlsx", "x_x000D_y", "cr\rfin"},
      {"valeurs_libreoffice.xls", "x_x000D_y", "cr\rfin"},
      {"valeurs_gnumeric.xls", "x_x005F_x000D_y", "cr_x000D_fin"},
      {"valeurs_gnumeric95.xls", "x_x005F_x000D_y", "cr_x000D_fin"},
      // Declared ranges that the cells contradict, or none: the cells decide.
      {"dimension_fausse.xlsx", "x_x000D_y", "cr\rfin"},
      {"sans_dimension.xlsx", "x_x000D_y", "cr\rfin"},
      {"dimension_fausse.xls", "x_x000D_y", "cr\rfin"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    auto* modele = Creer<TzrModeleExcel>(c.fichier);
    TzrTable* table = modele->AjouterTable(nullptr);
    // Header names are the cells' displayed texts (2024 under "0.0"), without line breaks.
    EXPECT_EQ(Noms(*table), (std::vector<std::string>{"Texte", "Nombre", "Date", "DateHeure", "Heure", "Booleen",
                                                      "Erreur", "Formule", "FormuleTexte", "Codeclient", "2024,0"}));
    const Grille attendu = {
        {"Hello World", "1234,5", "08/01/1947", "15/03/2023 13:45:30", "13:30:00", "True", "#DIV/0!", "2469", "ab",
         "   ", "42"},
        {"a\nb", "-7", "15/01/1900", "18:00:00", "00:00:00", "False", "#N/A", "False", "a\nb!", c.echappement,
         c.retourChariot},
        {"xy", "1235,5", "", "", "", "True", "", "", "", "", ""},
    };
    EXPECT_EQ(Lignes(*modele, *table), attendu);
    EXPECT_TRUE(ui->dialogues.empty());
  }
}

// A sheet is read once: its rows count from the first column it declares, and only when the cells
// read contradict that column are the rows told again, after the range that the cells give.
TEST(LireLignesPlage, OneReadUnlessTheDeclaredRangeIsWrong) {
  struct Cas {
    const char* fichier;
    std::optional<int> declaree;  // first column declared
    int annonces;                 // ranges told
    int lignes;                   // rows delivered
  } cas[] = {
      {"valeurs_xlsxwriter.xlsx", 0, 1, 4},   {"valeurs_libreoffice.xlsx", 0, 1, 4},
      {"valeurs_libreoffice.xls", 0, 1, 4},   {"valeurs_gnumeric.xls", 0, 1, 4},
      {"valeurs_gnumeric95.xls", 0, 1, 4},    {"dates1904_openpyxl.xlsx", 0, 1, 3},
      {"coins_xlsxwriter.xlsx", 0, 1, 2},     {"dimension_fausse.xlsx", 2, 2, 8},
      {"dimension_fausse.xls", 1, 2, 8},      {"sans_dimension.xlsx", std::nullopt, 1, 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    std::unique_ptr<TClasseur> classeur = OuvrirClasseur((kDonnees / c.fichier).string());
    const std::optional<TPlageFeuille> declaree = classeur->PlageDeclaree(0);
    ASSERT_EQ(declaree.has_value(), c.declaree.has_value());
    if (declaree) {
      EXPECT_EQ(declaree->PremiereColonne, *c.declaree);
    }
    std::vector<int> annonces;
    int lignes = 0;
    classeur->LireLignesPlage(0, [&](const TPlageFeuille& aPlage) { annonces.push_back(aPlage.PremiereColonne); },
                              [&](int, std::span<const TCelluleLue>) { ++lignes; });
    EXPECT_EQ(static_cast<int>(annonces.size()), c.annonces);
    EXPECT_EQ(annonces.back(), 0) << "the last range told is the cells' own";
    EXPECT_EQ(lignes, c.lignes);
  }
}

TEST_F(ModeleClasseurTest, The1904DateSystem) {
  for (const char* fichier : {"dates1904_openpyxl.xlsx", "dates1904_libreoffice.xls"}) {
    SCOPED_TRACE(fichier);
    auto* modele = Creer<TzrModeleExcel>(fichier);
    TzrTable* table = modele->AjouterTable(nullptr);
    EXPECT_EQ(Lignes(*modele, *table), (Grille{{"08/01/1947", "13:30:00", "15/03/2023 13:45:30"},
                                               {"01/01/1904", "00:00:00", "02/01/1904 06:00:00"}}));
  }
}

// openpyxl writes every formula without a cached value, and dates as ISO texts on request.
TEST_F(ModeleClasseurTest, FormulasWithoutCachedValuesAndIsoDateCells) {
  auto* modele = Creer<TzrModeleExcel>("formules_openpyxl.xlsx");
  TzrTable* table = modele->AjouterTable(nullptr);
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"A", "B", "Somme", "Jour"}));
  EXPECT_EQ(Lignes(*modele, *table),
            (Grille{{"1", "2", "", "08/01/1947"}, {"3", "4", "", "15/03/2023 13:45:30"}, {"", "", "", ""}}));
  EXPECT_TRUE(ui->dialogues.empty());
}

// Built-in formats 30 and 57 are date formats whose picture depends on the locale.
TEST_F(ModeleClasseurTest, BuiltInLocaleDateFormats) {
  auto* xlsx = Creer<TzrModeleExcel>("formats_locale_xlsxwriter.xlsx");
  TzrTable* table = xlsx->AjouterTable(nullptr);
  EXPECT_EQ(Lignes(*xlsx, *table), (Grille{{"29/02/2024", "08/01/1947"}}));
  // xlwt's workbook, its two date formats pointed at 30 and 57; it stores no formula result.
  auto* xls = Creer<TzrModeleExcel>("formats_locale_xlwt.xls");
  table = xls->AjouterTable(nullptr);
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"F30", "F57", "Booleen", "Formule"}));
  EXPECT_EQ(Lignes(*xls, *table), (Grille{{"29/02/2024", "08/01/1947", "True", ""}}));
}

// A sheet holding only A1, XFD1 and A1048576: 16,384 columns and 1,048,575 data rows.
TEST_F(ModeleClasseurTest, FarCornerCellsReadInBoundedTime) {
  auto* modele = Creer<TzrModeleExcel>("coins_xlsxwriter.xlsx");
  TzrTable* table = modele->AjouterTable(nullptr);
  const std::vector<std::string> noms = Noms(*table);
  ASSERT_EQ(noms.size(), 16384u);
  EXPECT_EQ(noms[0], "Premier");
  EXPECT_EQ(noms[1], "");
  EXPECT_EQ(noms[2], "2");
  EXPECT_EQ(noms[16382], "16382");
  EXPECT_EQ(noms[16383], "Dernier");
  TzrChamp* premier = table->zrChampList().GetItem(0);
  modele->RafraichirValeurList(*premier);
  EXPECT_EQ(premier->ValeurList()->Lignes(), (std::vector<std::string>{"", "Bas"}));
}

// LibreOffice quotes a header holding a line break: the first data line counts records.
TEST_F(ModeleClasseurTest, TextHeaderWithAQuotedLineBreak) {
  auto* modele = Creer<TzrModeleTexte>("valeurs_libreoffice.csv");
  modele->SetSeparateur(";");
  TzrTable* table = modele->AjouterTable(nullptr);
  // The name loses the line break, as the same header of a workbook does; the values keep theirs.
  EXPECT_EQ(Noms(*table).at(9), "Codeclient");
  const Grille lignes = Lignes(*modele, *table);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0][0], "Hello World");
  EXPECT_EQ(lignes[1][0], "a\nb");
  EXPECT_EQ(lignes[2][0], "xy");
}

TEST(RendreNomsUniques, ManyEqualNamesInLinearTime) {
  std::vector<std::string> noms(20000);
  noms.push_back("3");
  TzrModeleFichier::RendreNomsUniques(noms);
  EXPECT_EQ(noms[0], "");
  EXPECT_EQ(noms[1], "2");
  EXPECT_EQ(noms[2], "4");  // "3" is taken further down the list
  EXPECT_EQ(noms[19999], "20001");
  EXPECT_EQ(noms[20000], "3");
  EXPECT_EQ(std::set<std::string>(noms.begin(), noms.end()).size(), noms.size());
}

}  // namespace
}  // namespace vantelo
