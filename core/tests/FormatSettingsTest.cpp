/*
 * Checks the conversion of numbers, dates and times to text and back under explicit
 * FormatSettings. FormatFixe supplies the French settings, a default-constructed FormatSettings
 * the ones with a decimal point and the month first. Number writing is compared with the standard
 * library over fixed, boundary and pseudo-random values, and the faster forms, ScaledToStr and the
 * two that write into a buffer, must give the same texts as FloatToStr. Dates are doubles counting
 * days from 30 December 1899, the time being the fraction. The last tests cover settings built
 * from a locale and the process-wide ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <locale>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/FormatSettings.h"

namespace vantelo {
namespace {

const double kJour2025 = 45658;  // 1 January 2025, a Wednesday

TEST(FormatFixe, HoldsTheFixedFrenchSettings) {
  const FormatSettings& f = FormatFixe();
  EXPECT_EQ(f.DecimalSeparator, ",");
  EXPECT_EQ(f.ThousandSeparator, "\u00A0");
  EXPECT_EQ(f.ListSeparator, ";");
  EXPECT_EQ(f.CurrencyString, "€");
  EXPECT_EQ(f.ShortDateFormat, "dd/MM/yyyy");
  EXPECT_EQ(f.LongMonthNames[11], "décembre");
  EXPECT_EQ(f.ShortDayNames[0], "dim.");
  // The same object is returned at each call, so a reference to it can be kept.
  EXPECT_EQ(&FormatFixe(), &f);
}

struct FloatCase {
  double value;
  const char* text;
};

TEST(FloatToStr, WritesWithTheGivenSettings) {
  // Values are rounded to 15 significant digits, which turns 0.1 + 0.2 into "0,3". Exponent form
  // starts below 0.0001 and where the whole part needs more than 15 digits, and is written without
  // plus sign or leading zeros.
  const FloatCase cases[] = {
      {1.5, "1,5"},       {-0.25, "-0,25"},       {45658.5, "45658,5"},
      {0.1 + 0.2, "0,3"}, {100, "100"},           {0, "0"},
      {1e20, "1E20"},     {1.5e-7, "1,5E-7"},     {123456789012345678.0, "1,23456789012346E17"},
      {0.0001, "0,0001"}, {-2.5e-10, "-2,5E-10"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value, FormatFixe()), c.text) << c.value;
  FormatSettings point;
  EXPECT_EQ(FloatToStr(1.5, point), "1.5");
}

// What "%.15g" writes, from the standard library's conversion, with the settings' separator and
// the exponent written as FloatToStr writes it.
std::string QuinzeChiffresStandard(double aValeur, const std::string& aSeparateur) {
  char tampon[40];
  // With precision 15 the general form has a sign, 15 digits, a point, a few leading zeros or an
  // exponent, well within 40 characters.
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, aValeur, std::chars_format::general, 15).ptr;
  std::string brut(tampon, fin);
  std::string out;
  for (std::size_t i = 0; i < brut.size(); ++i) {
    if (brut[i] == '.') {
      out += aSeparateur;
    } else if (brut[i] == 'e') {
      out += 'E';
      std::size_t j = i + 1;
      // The standard form has a sign and at least two digits in the exponent: "1.5e-07" must
      // become "1,5E-7" and "1e+20" must become "1E20".
      if (brut[j] == '-') out += '-';
      if (brut[j] == '-' || brut[j] == '+') ++j;
      while (j + 1 < brut.size() && brut[j] == '0') ++j;
      out += brut.substr(j);
      break;
    } else {
      out += brut[i];
    }
  }
  return out;
}

TEST(FloatToStr, FifteenDigitsAsTheStandardConversionGivesThem) {
  // Values where rounding is delicate. 1234567890123.125 lies exactly halfway at the fifteenth
  // digit, and 999999999999999.5 rounds up to a sixteenth digit, which switches the text to
  // "1E15".
  std::vector<double> valeurs = {
      0.5, 1234567890123.125, 1234567890123.375, 1234567890123.625, 999999999999999.5, 99999999999999.95,
      9.999999999999995, 0.00009999999999999999, 1e-4, 1e15, 1e14, 123456789012345.0, 0.1, 0.3,
      1.0 / 3.0, 2.0 / 3.0, -41.15, 4115.0 / 3.0, 0.000123456789012345678, 5e-5, 7e15,
  };
  for (double p = 1e-6; p < 1e17; p *= 10) {
    // The neighbours on each side of a power of ten show whether the digit count is chosen after
    // rounding: the double just below 1000 must still be written "1000".
    for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * 9.999999999999999, p * 0.5}) {
      valeurs.push_back(v);
    }
  }
  // A fixed seed makes every run test the same values. It must not be zero, because shifts and
  // exclusive-ors would then give zero for ever.
  std::uint64_t graine = 0x243F6A8885A308D3ULL;
  const auto suivant = [&] {
    graine ^= graine << 13;
    graine ^= graine >> 7;
    graine ^= graine << 17;
    return graine;
  };
  for (int i = 0; i < 60000; ++i) {
    // Any double from 2^-20 to 2^56 by its bits; averages of amounts in cents; whole numbers.
    const std::uint64_t bits = (static_cast<std::uint64_t>(1023 - 20 + suivant() % 76) << 52) | (suivant() >> 12);
    valeurs.push_back(std::bit_cast<double>(bits));
    // From -10^12 to just under 10^12 cents, then divided by 1 to 97, which gives quotients with
    // long fractions like those of averages.
    const auto centimes = static_cast<long long>(suivant() % 2000000000000ULL) - 1000000000000LL;
    valeurs.push_back(static_cast<double>(centimes) / 100.0 / static_cast<double>(1 + suivant() % 97));
    // Up to 16 digits, so that whole numbers on both sides of the 15-digit limit occur.
    valeurs.push_back(static_cast<double>(static_cast<long long>(suivant() % 10000000000000000ULL)));
  }
  FormatSettings point;
  for (const double v : valeurs) {
    for (const double signe : {1.0, -1.0}) {
      ASSERT_EQ(FloatToStr(signe * v, FormatFixe()), QuinzeChiffresStandard(signe * v, ",")) << signe * v;
    }
    ASSERT_EQ(FloatToStr(v, point), QuinzeChiffresStandard(v, ".")) << v;
  }
}

TEST(ScaledToStr, WritesWhatFloatToStrWritesForTheNearestDouble) {
  struct Cas {
    // The number represented is units divided by 10 to the power of decimals: 12345 with 2 is
    // 123.45.
    long long units;
    int decimals;
    const char* text;  // nullptr: left to FloatToStr
  };
  const Cas cases[] = {
      {0, 4, "0"},
      {12345, 2, "123,45"},
      {-12345, 2, "-123,45"},
      {10000, 4, "1"},
      {-5, 4, "-0,0005"},
      {1, 4, "0,0001"},
      {1, 5, nullptr},  // 1E-5: exponent form
      {123450000, 4, "12345"},
      {999999999999999, 4, "99999999999,9999"},
      {1000000000000000, 4, nullptr},  // 16 digits
      {-999999999999999, 0, "-999999999999999"},
      {7, 0, "7"},
      {120, 1, "12"},
      {1203, 3, "1,203"},
  };
  for (const Cas& c : cases) {
    // No text is returned when FloatToStr would need an exponent or more than 15 digits, and the
    // caller has to fall back on it. Trailing zeros are dropped: 123450000 with 4 decimals gives
    // "12345".
    const std::optional<std::string> texte = ScaledToStr(c.units, c.decimals, FormatFixe());
    if (c.text == nullptr) {
      EXPECT_FALSE(texte.has_value()) << c.units;
      continue;
    }
    ASSERT_TRUE(texte.has_value()) << c.units;
    EXPECT_EQ(*texte, c.text) << c.units;
    EXPECT_EQ(*texte, FloatToStr(static_cast<double>(c.units) / std::pow(10.0, c.decimals), FormatFixe())) << c.units;
  }
  // Sums of amounts of every size, the double given either as the nearest one or as a whole part
  // plus a fraction (as an exact sum in units of 10^-4 is turned into a double), and its
  // neighbours: the same text as FloatToStr's, with "." as the separator too.
  FormatSettings point;
  std::uint64_t graine = 0x9E3779B97F4A7C15ULL;
  for (int i = 0; i < 200000; ++i) {
    graine ^= graine << 13;
    graine ^= graine >> 7;
    graine ^= graine << 17;
    // At most 15 digits and, below, at most 4 decimals: the smallest non-zero amount is then
    // 0.0001, still written without exponent, so a text is expected for every draw.
    const int chiffres = 1 + static_cast<int>(graine % 15);
    long long limite = 1;
    for (int k = 0; k < chiffres; ++k) limite *= 10;
    long long units = static_cast<long long>((graine >> 8) % static_cast<std::uint64_t>(limite));
    if (graine & 1) units = -units;
    const int decimals = static_cast<int>((graine >> 4) % 5);
    const double puissance = std::pow(10.0, decimals);
    long long unite = 1;
    for (int k = 0; k < decimals; ++k) unite *= 10;
    // Powers of ten this small and units of 15 digits are exact doubles, so the single division
    // gives the double nearest to the decimal value.
    const double proche = static_cast<double>(units) / puissance;
    // Integer division truncates towards zero and the remainder keeps the sign, so the parts add
    // up for negative amounts too: -12345 with 4 decimals is -1 plus -0.2345. The sum may differ
    // from the nearest double in its last bit.
    const double parParties =
        static_cast<double>(units / unite) + static_cast<double>(units % unite) / static_cast<double>(unite);
    const std::optional<std::string> texte = ScaledToStr(units, decimals, FormatFixe());
    ASSERT_TRUE(texte.has_value()) << units;
    // A sum of nothing but zeros is exactly zero, never a neighbour of it.
    if (units == 0) continue;
    // A step of one double changes nothing within 15 digits, so the four values share one text.
    for (const double v : {proche, parParties, std::nextafter(proche, 1e300), std::nextafter(proche, -1e300)}) {
      ASSERT_EQ(*texte, FloatToStr(v, FormatFixe())) << units << " / 10^" << decimals;
    }
    ASSERT_EQ(*ScaledToStr(units, decimals, point), FloatToStr(proche, point)) << units;
  }
}

// The forms that write into the caller's buffer give the very texts of FloatToStr and ScaledToStr,
// for the longest texts too (exponents, a long decimal separator), and write nothing into a
// buffer that might be too small.
TEST(FloatToChars, WritesTheSameTextsIntoTheCallersBuffer) {
  FormatSettings longue;
  longue.DecimalSeparator = std::string(40, '#');
  const double valeurs[] = {-1.23456789012345e-308, -123456789012345.0, -0.000123456789012345, 1.5, 0, -2.5e-10,
                            1e20, std::nan(""), -HUGE_VAL, -98765.4321 / 7};
  for (const FormatSettings* regional : {&FormatFixe(), static_cast<const FormatSettings*>(&longue)}) {
    // The size required is the longest number plus the length of the separator, which can be more
    // than one byte: 40 here, and even the non-breaking space takes two in UTF-8.
    std::vector<char> tampon(kNumberCharsMax + regional->DecimalSeparator.size());
    for (const double v : valeurs) {
      const std::string attendu = FloatToStr(v, *regional);
      EXPECT_EQ(FloatToChars(v, *regional, tampon), attendu) << v;
      // One character short of that size gives an empty result even for "0", which would fit: the
      // test is on the worst case, not on the length of the text at hand.
      EXPECT_EQ(FloatToChars(v, *regional, std::span<char>(tampon).first(tampon.size() - 1)), "") << v;
    }
    EXPECT_EQ(FloatToStr(-1.25e-300, longue), "-1" + longue.DecimalSeparator + "25E-300");
    for (const long long units : {-999999999999999LL, 1LL, -5LL, 123450000LL, 0LL}) {
      for (const int decimals : {0, 4, 15}) {
        const std::optional<std::string> attendu = ScaledToStr(units, decimals, *regional);
        // Where ScaledToStr gives nothing, as for 1 unit with 15 decimals, the buffer form returns
        // an empty text.
        EXPECT_EQ(ScaledToChars(units, decimals, *regional, tampon), attendu.value_or("")) << units;
        EXPECT_EQ(ScaledToChars(units, decimals, *regional, std::span<char>(tampon).first(tampon.size() - 1)), "");
      }
    }
  }
}

TEST(FloatToStr, IgnoresTheProcessLocale) {
  // A locale whose decimal separator is "." must not leak into stored texts, nor into reading.
  const std::string ancien = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  // Both the C locale and the C++ global one are changed, as library functions may consult either.
  // They are put back at the end, since later tests run in the same process.
  const std::locale ancienGlobal = std::locale::global(std::locale("C.UTF-8"));
  for (double v : {1.5, -1234.0625, 45658.5, 3.14159265358979, 2.5e-9}) {
    const std::string texte = FloatToStr(v, FormatFixe());
    if (std::trunc(v) != v) {
      EXPECT_NE(texte.find(','), std::string::npos) << texte;
    }
    EXPECT_EQ(texte.find('.'), std::string::npos) << texte;
    const auto relu = TryStrToFloat(texte, FormatFixe());
    ASSERT_TRUE(relu.has_value()) << texte;
    // 15 significant digits are enough to bring these values back.
    EXPECT_DOUBLE_EQ(*relu, v);
  }
  std::locale::global(ancienGlobal);
  std::setlocale(LC_ALL, ancien.c_str());
}

TEST(StrToFloat, DecimalsReadExactlyAsTheStandardReader) {
  // Amounts of up to 15 digits with a decimal comma take a short path: each must be the very
  // double the standard library reads from the same digits with a point.
  std::vector<std::string> textes;
  for (long long c = -2000003; c <= 2000003; c += 7919) {
    for (int decimales = 1; decimales <= 6; ++decimales) {
      std::string chiffres = std::to_string(c < 0 ? -c : c);
      if (chiffres.size() <= static_cast<std::size_t>(decimales)) {
        // Zeros are added until one digit stands before the comma: 3504 with 6 decimals becomes
        // "0003504", then "0,003504".
        chiffres.insert(0, static_cast<std::size_t>(decimales) + 1 - chiffres.size(), '0');
      }
      chiffres.insert(chiffres.size() - static_cast<std::size_t>(decimales), ",");
      textes.push_back((c < 0 ? "-" : "") + chiffres);
    }
  }
  // Cases around the limits of the short path: negative zero, a leading plus, superfluous zeros,
  // 15 and more digits, and groups of exactly eight digits on one or both sides of the comma.
  for (const char* texte : {"0,1", "-0,0", "123456789012,345", "99999999999999,9", "0,000000000000001",
                            "9007199254740,993", "1234567890123,4567", "+7,25", "00,5", "12345678", "-87654321,9",
                            "1,23456789", "99999999,99999999", "10000000,00000001"}) {
    textes.emplace_back(texte);
  }
  // The long general reading, on both sides of the length it builds its plain form in place for
  // (computed averages give 17 digits; a sum of large amounts more), exponents included.
  for (const std::size_t longueur : {16u, 17u, 62u, 63u, 64u, 65u, 200u}) {
    std::string chiffres;
    // Gives digits from 1 to 9 without a zero, so a digit lost or shifted anywhere changes the
    // value.
    for (std::size_t i = 0; i < longueur; ++i) chiffres += static_cast<char>('1' + (i * 7) % 9);
    textes.push_back("-" + chiffres.substr(0, 3) + "," + chiffres.substr(3));
    textes.push_back(chiffres.substr(0, longueur - 2) + "," + chiffres.substr(longueur - 2));
    textes.push_back("0," + chiffres + "E-5");
  }
  for (const std::string& texte : textes) {
    std::string point = texte;
    std::replace(point.begin(), point.end(), ',', '.');
    // from_chars refuses a leading "+", which TryStrToFloat accepts, so the reference reading
    // starts after it.
    const char* debut = point.c_str() + (point[0] == '+' ? 1 : 0);
    double attendu = 0;
    const auto [fin, erreur] = std::from_chars(debut, point.c_str() + point.size(), attendu);
    ASSERT_EQ(erreur, std::errc()) << point;
    const auto lu = TryStrToFloat(texte, FormatFixe());
    ASSERT_TRUE(lu.has_value()) << texte;
    // Compared bit by bit: a tolerance would hide an error in the last place, and plain equality
    // would take -0 for 0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*lu), std::bit_cast<std::uint64_t>(attendu)) << texte;
  }
}

TEST(StrToFloat, ReadsOnlyTheSettingsForm) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // Blanks around the number are accepted, and so is a missing digit on one side of the comma, but
  // not on both. A thousands separator is refused even though the same settings define one.
  // -9007199254740993 lies halfway between two doubles and goes to the even one, ending in 992.
  const Case cases[] = {
      {"1,5", 1.5},    {" -2,25 ", -2.25}, {"+3", 3.0}, {",5", 0.5},          {"5,", 5.0},
      {"1,5E3", 1500}, {"2e-2", 0.02},     {"1.5", {}}, {"1\u00A0000,5", {}}, {"1 000", {}},
      {"", {}},        {",", {}},          {"1E", {}},  {"abc", {}},          {"1,5x", {}},
      // Whole numbers: both sides of the 15-digit limit, signs alone, blanks around.
      {"007", 7.0},    {" -42\t", -42.0},  {"-", {}},   {"+", {}},            {"12-3", {}},
      {"999999999999999", 999999999999999.0}, {"-9007199254740993", -9007199254740992.0},
      // Eight characters read at once: the characters just below '0' and above '9' end the digits.
      {"1234567:", {}}, {"12345678/9", {}}, {"1234567/,5", {}}, {"12345678,1234567:", {}},
  };
  for (const auto& c : cases) {
    const auto v = TryStrToFloat(c.text, FormatFixe());
    // Stops the test on a mismatch, so that the expected value is not read below when there is
    // none.
    ASSERT_EQ(v.has_value(), c.expected.has_value()) << c.text;
    if (v) {
      EXPECT_DOUBLE_EQ(*v, *c.expected) << c.text;
    }
  }
  // "-0" stays a negative zero, as the general reading gives it.
  const auto zero = TryStrToFloat("-0", FormatFixe());
  ASSERT_TRUE(zero.has_value());
  EXPECT_TRUE(std::signbit(*zero));
  try {
    StrToFloat("1.5", FormatFixe());
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "'1.5' n'est pas une valeur en virgule flottante correcte");
  }
}

TEST(DateTimeSerial, EncodesAndDecodesAroundTheEpoch) {
  struct Case {
    DateTimeParts parts;
    double serial;
  };
  // For a negative serial the whole part counts days backwards while the fraction is still the
  // time of day: -1.25 is one day before the epoch, at a quarter of the day, so 29 December at
  // 06:00.
  const Case cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0},      {{1900, 1, 1, 0, 0, 0, 0}, 2},
      {{2025, 1, 1, 12, 0, 0, 0}, 45658.5}, {{2024, 2, 29, 6, 0, 0, 0}, 45351.25},
      {{1899, 12, 29, 6, 0, 0, 0}, -1.25},  // before the epoch the time still runs forwards
      {{1, 1, 1, 0, 0, 0, 0}, -693593},     {{9999, 12, 31, 0, 0, 0, 0}, 2958465},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(EncodeDateTime(c.parts), c.serial) << c.serial;
    EXPECT_EQ(DecodeDateTime(c.serial), c.parts) << c.serial;
  }
  // 1234 ms is 1 s and 234 ms. The fraction of a day is not exact in binary, so the milliseconds
  // must be rounded: truncation could give 233.
  EXPECT_EQ(DecodeDateTime(45658.0 + 1234.0 / 86400000.0).millisecond, 234);
}

TEST(DateTimeSerial, RoundingUpToMidnightMovesToTheNextDay) {
  // The value is about 0.009 ms short of midnight. Rounding to the millisecond gives a full 24
  // hours, which must carry into the date instead of showing an hour of 24.
  EXPECT_EQ(DecodeDateTime(kJour2025 + 0.9999999999), (DateTimeParts{2025, 1, 2, 0, 0, 0, 0}));
}

TEST(DateTimeSerial, RejectsWhatTheCalendarLacks) {
  EXPECT_FALSE(TryEncodeDate(2025, 2, 29));
  // A century year is a leap year only when divisible by 400: 1900 is not, 2000 is.
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29));
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1));
  EXPECT_FALSE(TryEncodeDate(2025, 13, 1));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0));
  EXPECT_FALSE(TryEncodeTime(1, 60, 0, 0));
  EXPECT_THROW(EncodeDate(2025, 4, 31), ExceptionDetail);
  EXPECT_THROW(DecodeDateTime(NAN), ExceptionDetail);
  // The last day of the year 9999 is 2958465, so 3000000 is out of range; NaN is refused as well
  // instead of giving an arbitrary date.
  EXPECT_THROW(DecodeDateTime(3e6), ExceptionDetail);
}

TEST(DateTimeSerial, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(DayOfWeek(kJour2025), 4);
  // Days run from 1 for Sunday to 7 for Saturday, so four days after a Wednesday the count is back
  // at 1.
  EXPECT_EQ(DayOfWeek(kJour2025 + 4), 1);
  EXPECT_EQ(DayOfWeek(0), 7);  // 30 December 1899 was a Saturday
}

TEST(ExpandTwoDigitYear, KeepsWithinTheWindow) {
  struct Case {
    int year, window, current, expected;
  };
  // With a window of 50 in 2025 the hundred years run from 1975 to 2074: 74 becomes 2074 and 75
  // becomes 1975. A window of 0 keeps the current century, and a year already written in full is
  // left alone.
  const Case cases[] = {
      {25, 50, 2025, 2025}, {74, 50, 2025, 2074}, {75, 50, 2025, 1975},   {0, 50, 2025, 2000},
      {30, 0, 2025, 2030},  {99, 0, 2025, 2099},  {2025, 50, 2025, 2025},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandTwoDigitYear(c.year, c.window, c.current), c.expected) << c.year;
}

TEST(FormatDateTime, PatternLetters) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const double midi = kJour2025 + 0.5;
  const double soir = kJour2025 + (21 * 3600 + 5 * 60 + 9) / 86400.0 + 7 / 86400000.0;  // 21:05:09.007
  // The letter m means minutes right after an hour and the month elsewhere; n means minutes in
  // either place. Letters inside quotes are copied as they are. Midnight is 12 on the twelve-hour
  // clock, and "c" leaves out the time when it is midnight.
  const Case cases[] = {
      {"dd/MM/yyyy", midi, "01/01/2025"},
      {"d/m/yy", kJour2025 + 40, "10/2/25"},
      {"dddd d MMMM yyyy", midi, "mercredi 1 janvier 2025"},
      {"ddd d mmm", kJour2025 + 40, "lun. 10 févr."},
      {"hh:mm:ss", soir, "21:05:09"},
      {"h:n:s", soir, "21:5:9"},
      {"hh:nn:ss.zzz", soir, "21:05:09.007"},
      {"z", soir, "7"},
      {"h:nn am/pm", soir, "9:05 pm"},
      {"h:nn AM/PM", kJour2025 + 0.25, "6:00 AM"},
      {"h A/P", kJour2025, "12 A"},
      {"mm", soir, "01"},            // not after an hour: the month
      {"hh\"h\"mm", soir, "21h05"},  // quoted literal between hour and minutes
      {"yyyy 'dd' d", midi, "2025 dd 1"},
      {"ddddd", soir, "01/01/2025"},
      {"dddddd", soir, "mercredi 1 janvier 2025"},
      {"c", kJour2025, "01/01/2025"},
      {"c", midi, "01/01/2025 12:00:00"},
      {"t", soir, "21:05"},
      {"tt", soir, "21:05:09"},
      {"dd/MM/yyyy", -1.25, "29/12/1899"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, c.value, FormatFixe()), c.expected) << c.format;

  FormatSettings autre;
  autre.DateSeparator = "-";
  autre.TimeSeparator = ".";
  // "/" and ":" in a pattern stand for the separators of the settings, here "-" and ".".
  EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", midi, autre), "2025-01-01 12.00");
}

TEST(StrToDateTime, ReadsWithTheShortFormats) {
  struct Case {
    const char* text;
    std::optional<double> date, dateTime;
  };
  // The date column is empty where a time follows, since TryStrToDate wants nothing after the
  // date. TryStrToDateTime also takes a time alone, giving just the fraction of a day.
  const Case cases[] = {
      {"01/01/2025", kJour2025, kJour2025},
      {" 1/1/2025 ", kJour2025, kJour2025},
      {"01/01/25", kJour2025, kJour2025},
      {"01/01/2025 12:00", {}, kJour2025 + 0.5},
      {"01/01/2025 06:00:00", {}, kJour2025 + 0.25},
      {"12:00", {}, 0.5},
      {"31/02/2025", {}, {}},
      {"01/13/2025", {}, {}},
      {"2025-01-01", {}, {}},
      {"01/01/2025 25:00", {}, {}},
      {"01/01/2025/", {}, {}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TryStrToDate(c.text, FormatFixe()), c.date) << c.text;
    EXPECT_EQ(TryStrToDateTime(c.text, FormatFixe()), c.dateTime) << c.text;
  }
  // Without a year: the current one.
  const auto sansAnnee = TryStrToDate("15/06", FormatFixe());
  ASSERT_TRUE(sansAnnee);
  EXPECT_EQ(DecodeDateTime(*sansAnnee).year, DecodeDateTime(Now()).year);

  FormatSettings us;  // month first
  // Read month first, this is 2 January, one day after the reference date; read day first it would
  // be 1 February.
  EXPECT_EQ(TryStrToDate("01/02/2025", us), kJour2025 + 1);
  EXPECT_THROW(StrToDate("13/13/2025", us), ExceptionDetail);
}

TEST(StrToTime, HoursMinutesSecondsAndAmPm) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // 12 am is midnight and 12 PM noon. With a suffix, hours above 12 are refused, and an hour
  // without minutes is not a time.
  const Case cases[] = {
      {"12:30", (12 * 60 + 30) / 1440.0},
      {"06:00:30", (6 * 3600 + 30) / 86400.0},
      {"6:00 PM", 0.75},
      {"12:00 am", 0.0},
      {"12:00 PM", 0.5},
      {"13:00 PM", {}},
      {"24:00", {}},
      {"12", {}},
      {"12:", {}},
      {"ab", {}},
  };
  for (const auto& c : cases) {
    const auto v = TryStrToTime(c.text, FormatFixe());
    ASSERT_EQ(v.has_value(), c.expected.has_value()) << c.text;
    if (v) {
      // Hours and minutes are mostly not exact fractions of a day in binary, so the comparison
      // allows a tiny difference.
      EXPECT_NEAR(*v, *c.expected, 1e-12) << c.text;
    }
  }
  try {
    StrToTime("24:00", FormatFixe());
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "'24:00' n'est pas une heure correcte");
  }
}

TEST(FormatSettings, WrittenDatesReadBack) {
  for (double v : {kJour2025, kJour2025 + 0.5, 2.75, 2958465.0}) {
    // Exact equality can be asked because these times are whole seconds and their fractions, 0.5
    // and 0.75, are exact in binary. 2958465 is the last date that can be written.
    EXPECT_EQ(StrToDateTime(DateTimeToStr(v, FormatFixe()), FormatFixe()), v);
  }
}

TEST(SettingsFromLocale, TheCLocaleAndAnUnknownOne) {
  const FormatSettings c = SettingsFromLocale("C");
  EXPECT_EQ(c.DecimalSeparator, ".");
  // Four-digit years whatever the locale says, so that a date keeps its century.
  EXPECT_EQ(c.ShortDateFormat, "mm/dd/yyyy");
  EXPECT_EQ(c.DateSeparator, "/");
  EXPECT_EQ(c.LongTimeFormat, "hh:nn:ss");
  EXPECT_EQ(c.ShortTimeFormat, "hh:nn");
  EXPECT_EQ(c.LongMonthNames[0], "January");
  EXPECT_EQ(c.ShortDayNames[0], "Sun");
  // An unknown locale name gives the settings of "C" rather than an error, so a badly configured
  // machine still gets usable formats.
  EXPECT_EQ(SettingsFromLocale("xx_NOWHERE.none"), c);
  EXPECT_EQ(FormatDateTime(c.ShortDateFormat, kJour2025 + 1, c), "01/02/2025");
  const double jour1947 = EncodeDate(1947, 1, 8);
  EXPECT_EQ(DateToStr(jour1947, c), "01/08/1947");
  // A year cut to "47" would leave the century to be guessed on reading; four digits bring back
  // 1947.
  EXPECT_EQ(StrToDate(DateToStr(jour1947, c), c), jour1947);
}

TEST(FormatMachine, CanBeReplacedForTheProcess) {
  // The previous settings are returned so that they can be put back. They remain readable after
  // the replacement, which the last two lines rely on, and the other code in the process sees its
  // own settings again.
  const auto precedent = SetFormatMachine(FormatFixe());
  EXPECT_EQ(FormatMachine()->DecimalSeparator, ",");
  SetFormatMachine(*precedent);
  EXPECT_EQ(*FormatMachine(), *precedent);
}

}  // namespace
}  // namespace vantelo
