/*
 * These tests cover the update calendar, the program's parameters and queries about the machine.
 * The calendar table is built with Date, which has its own test against known serials because the
 * expected results rest on it. Parameters are process-wide state, so the test that replaces them
 * saves and restores them.
 */
#include <gtest/gtest.h>

#include "core/Systeme.h"

namespace vantelo {
namespace {

// Date-time numbers: days since 30 December 1899.
double Date(int annee, unsigned mois, unsigned jour) {
  // Days from civil date, then shifted to the date-time epoch.
  const int y = annee - (mois <= 2 ? 1 : 0);
  // Integer division truncates toward zero; subtracting 399 first makes negative years round down.
  const int ere = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - ere * 400);
  // Months are counted from March, which puts the leap day at the end of the year: January is
  // month 10, so 31 January gives 306 + 31 - 1 = 336.
  const unsigned doy = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5 + jour - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 31 January 2024: ere 5, yoe 23, doe 8736, so 730485 + 8736 - 719468 + 25569 = 45322.
  return ere * 146097 + static_cast<int>(doe) - 719468 + 25569;
}

// TFrequenceMAJType values in their declared order.
enum {
  // Numbering starts at 0 and ends with fAnnuelle at 10, so the 99 in the table is no known
  // frequency.
  fAucune,
  fManuelle,
  fUnique,
  fQuotidienne,
  fHebdomadaire,
  fMensuelle,
  fBimestrielle,
  fTrimestrielle,
  fQuadrimestrielle,
  fSemestrielle,
  fAnnuelle
};

TEST(SystemeTest, DateConversionMatchesKnownSerials) {
  EXPECT_EQ(Date(1899, 12, 30), 0);
  EXPECT_EQ(Date(2024, 1, 31), 45322);
}

TEST(SystemeTest, UpdateFrequencies) {
  struct Cas {
    int frequence;
    double date;
    double reference;
    bool due;
  };
  // Times of day are ignored, as the fUnique rows show. Month-based frequencies need the same day
  // number and a whole multiple of the period: 10 January to 10 May is four months, due every two.
  // There is no move to the month's end, so 30 April does not match 31 January.
  const Cas cas[] = {
      {fAucune, Date(2024, 1, 31), Date(2024, 1, 31), false},
      {fManuelle, Date(2024, 3, 5), Date(2020, 7, 9), true},
      {fQuotidienne, Date(2024, 3, 5), Date(2020, 7, 9), true},
      {fUnique, Date(2024, 3, 5) + 0.9, Date(2024, 3, 5) + 0.1, true},
      {fUnique, Date(2024, 3, 6), Date(2024, 3, 5) + 0.99, false},
      {fHebdomadaire, Date(2024, 3, 12), Date(2024, 2, 27), true},  // Tuesdays
      {fHebdomadaire, Date(2024, 3, 13), Date(2024, 2, 27), false},
      {fMensuelle, Date(2024, 3, 31), Date(2024, 1, 31), true},
      {fMensuelle, Date(2024, 4, 30), Date(2024, 1, 31), false},
      {fBimestrielle, Date(2024, 5, 10) + 0.5, Date(2024, 1, 10), true},
      {fBimestrielle, Date(2024, 4, 10), Date(2024, 1, 10), false},
      {fTrimestrielle, Date(2024, 2, 15), Date(2023, 11, 15), true},
      {fTrimestrielle, Date(2024, 3, 15), Date(2023, 11, 15), false},
      {fQuadrimestrielle, Date(2024, 9, 1), Date(2024, 1, 1), true},
      {fQuadrimestrielle, Date(2024, 7, 1), Date(2024, 1, 1), false},
      {fSemestrielle, Date(2025, 1, 20), Date(2024, 7, 20), true},
      {fSemestrielle, Date(2025, 1, 20), Date(2024, 8, 20), false},
      {fAnnuelle, Date(2030, 6, 1), Date(2024, 6, 1), true},
      {fAnnuelle, Date(2030, 6, 1), Date(2024, 7, 1), false},
      {99, Date(2024, 1, 1), Date(2024, 1, 1), false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(IsDateDansFrequence(c.frequence, c.date, c.reference), c.due)
        << "frequency " << c.frequence << ", date " << c.date << ", reference " << c.reference;
  }
}

TEST(SystemeTest, CommandLineSwitchesAndValues) {
  const std::vector<std::string> avant = ParametresProgramme();
  SetParametresProgramme({"/Silencieux", "/Projet=Ventes", "/projet=Autre", "x"});
  std::string valeur = "ancienne";
  EXPECT_TRUE(IsParametrePresent("/silencieux"));
  EXPECT_FALSE(IsParametrePresent("/Silence"));
  // A value is found by its prefix without regard to case, and the first match wins over
  // "/projet=Autre".
  EXPECT_TRUE(ValeurParametre("/PROJET=", valeur));
  EXPECT_EQ(valeur, "Ventes");
  EXPECT_FALSE(ValeurParametre("/Utilisateur=", valeur));
  // A failed search empties the output instead of leaving the old value.
  EXPECT_EQ(valeur, "");
  SetParametresProgramme(avant);
}

TEST(SystemeTest, ArgumentsComeFromTheProcessCommandLine) {
  // The test runner always passes at least the test filter.
  const std::vector<std::string> arguments = ParametresProgramme();
  bool filtre = false;
  for (const std::string& a : arguments) filtre = filtre || a.starts_with("--gtest");
  EXPECT_TRUE(filtre || arguments.empty());
}

TEST(SystemeTest, MachineAndSession) {
  EXPECT_FALSE(NomOrdinateur().empty());
  EXPECT_FALSE(NomUtilisateurWindows().empty());
  // WOW64 runs 32-bit processes, so the answer is only certain when pointers are 8 bytes wide.
  if constexpr (sizeof(void*) == 8) {
    EXPECT_FALSE(IsWow64());
  }
  EXPECT_TRUE(IsWindowsVistaOuPlus());
  // The old entry shows that the list is replaced, not extended. An empty result also passes.
  std::vector<std::string> adresses = {"ancienne"};
  AdressesIPLocales(adresses);
  for (const std::string& a : adresses) {
    EXPECT_NE(a, "ancienne");
    EXPECT_NE(a, "127.0.0.1");
  }
}

}  // namespace
}  // namespace vantelo
