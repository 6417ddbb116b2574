// Every function of the library, with its results, null rules and errors, over the fixture's
// first row ([Prix] 10, [Jour] 5 March 2012, [Moment] that day at noon, [Heure] 14:30:15,
// [Vide] and [N] null).

#include <gtest/gtest.h>

#include "model/formula/tests/FormuleFixture.h"

namespace vantelo::testing {
namespace {

// Pairs a formula with the text it must evaluate to, and the tests below are mostly tables of such
// pairs run by Verifier. Expected texts use "<null>" for a null result and a leading "!" for an
// error message. Each formula is parsed anew and evaluated with its own row counter, so no case
// depends on the one before it. The previous-row test also uses the second row, and the last test
// keeps its counters alive to show when conversion settings are taken.
struct Cas {
  const char* formule;
  const char* attendu;
};

class FormuleFonctionsTest : public FormuleFixture {
 protected:
  // A mismatch does not stop the loop, and the formula is printed with it, so one run shows every
  // failing case of a table.
  void Verifier(std::initializer_list<Cas> aCas) {
    for (const auto& [formule, attendu] : aCas) EXPECT_EQ(Eval(formule), attendu) << formule;
  }
};

// Round and RoundTo move halves away from zero: 2.5 gives 3, -2.5 gives -3, and 1250 to the
// hundreds gives 1300. Ceil, Floor, Trunc and Mod report an error when a value exceeds the integer
// range instead of wrapping round. TruncTo must allow for binary fractions: 0.29*100 is slightly
// under 29 in floating point, so cutting it directly would give 0.28.
TEST_F(FormuleFonctionsTest, Numeric) {
  // Where an integer is expected, a half goes to the even neighbour: RoundTo(1.006;2.5) uses 2
  // digits, and Mod(7.5;2) computes 8 mod 2 = 0, where cutting to 7 would give 1. The remainder
  // takes the sign of the left operand, so Mod(-7;3) is -1.
  Verifier({
      {"Abs(-2.5)", "2.5"},
      {"Abs([N])", "<null>"},
      {"Ceil(1.2)", "2"},
      {"Ceil(-1.2)", "-1"},
      {"Floor(1.8)", "1"},
      {"Floor(-1.2)", "-2"},
      {"Ceil(3000000000)", "!La valeur 3000000000 de la fonction Ceil dépasse les limites des entiers"},
      {"Floor(0-3000000000)", "!La valeur -3000000000 de la fonction Floor dépasse les limites des entiers"},
      {"Trunc(-2.7)", "-2"},
      {"Trunc(1E300)", "!La valeur 1E300 de la fonction Trunc dépasse les limites des entiers"},
      {"Round(2.5)", "3"},
      {"Round(-2.5)", "-3"},
      {"Round(2.4)", "2"},
      {"RoundTo(7.6;0)", "8"},
      {"RoundTo(-7.6;0)", "-8"},
      {"RoundTo(1.2345;2)", "1.23"},
      {"RoundTo(1250;-2)", "1300"},
      {"RoundTo(1.006;2.5)", "1.01"},
      {"TruncTo(0.29;2)", "0.29"},
      {"TruncTo(-1.25;1)", "-1.2"},
      {"TruncTo(3.14159;3)", "3.141"},
      {"Sign(-3)", "-1"},
      {"Sign(0)", "0"},
      {"Sign(2)", "1"},
      {"Sqr(3)", "9"},
      {"Sqrt(16)", "4"},
      {"Exp(0)", "1"},
      {"Power(2;10)", "1024"},
      {"Mod(7.5;2)", "0"},
      {"Mod(-7;3)", "-1"},
      {"Mod(7;-1)", "0"},
      {"Mod(7;0)", "!Division par zéro, opération annulée"},
      {"Mod(1E300;2)", "!La valeur 1E300 de la fonction Mod dépasse les limites des entiers"},
      {"IfNullZero([N])", "0"},
      {"IfNullZero([N])+1", "1"},
      {"IfNullZero([Prix])", "10"},
      {"[N]+1", "<null>"},
      {"Null", "<null>"},
      {"Null+1", "<null>"},
      {"Inc", "0"},
      {"Random>=0", "True"},
  });
  // Inc returns the row number, hence 0 in the table above and 1 here.
  EXPECT_EQ(Eval("Inc", 1), "1");
}

// Positions and lengths count characters, not bytes, so "été" has length 3 although it takes five
// bytes in UTF-8. Case changes touch only unaccented letters, and searches are case sensitive. A
// text function left with nothing returns null rather than empty text. Starts are 1-based and
// counts may run past the end: Copy("abc";3;10) gives "c", and Insert at 99 appends.
TEST_F(FormuleFonctionsTest, Text) {
  // Halves go to the even integer, so Char(65.5) and Char(66.5) are both code 66, "B". Extract
  // splits on any character of its separator text, and two separators in a row enclose a null
  // piece. RepeatLeft adds whole copies until the length is reached, so "ab" towards 3 gives
  // "abab"; a result over 1000000 characters is refused. For an unknown key, Corres returns "?"
  // from the Pays table and null from Num.
  Verifier({
      {"Length(\"abc\")", "3"},
      {"Length([Vide])", "0"},
      {"Length(\"été\")", "3"},
      {"UpperCase(\"abé\")", "ABé"},
      {"LowerCase(\"ABÉ\")", "abÉ"},
      {"UpperCase([Vide])", "<null>"},
      {"Capitalize(\"hELLO wORLD\")", "Hello world"},
      {"Trim(\"  a b  \")", "a b"},
      {"TrimLeft(\"  a \")", "a "},
      {"TrimRight(\"  a \")", "  a"},
      {"Trim(\"   \")", "<null>"},
      {"Char(65.5)", "B"},
      {"Char(66.5)", "B"},
      {"Char(233)", "é"},
      {"LeftStr(\"abc\";5)", "abc"},
      {"LeftStr(\"abc\";2)", "ab"},
      {"LeftStr(\"été\";2)", "ét"},
      {"LeftStr(\"abc\";1.5)", "ab"},
      {"RightStr(\"abc\";0)", "<null>"},
      {"RightStr(\"abc\";2)", "bc"},
      {"RightStr(\"abc\";-2)", "<null>"},
      {"Pos(\"b\";\"abc\")", "2"},
      {"Pos(\"z\";\"abc\")", "0"},
      {"Pos(\"c\";\"éc\")", "2"},
      {"Pos(\"B\";\"abc\")", "0"},
      {"PosEx(\"a\";\"abca\";2)", "4"},
      {"PosEx(\"a\";\"abca\";0)", "0"},
      {"Copy(\"abcdef\";2;3)", "bcd"},
      {"Copy(\"abc\";0;2)", "ab"},
      {"Copy(\"abc\";3;10)", "c"},
      {"Copy(\"abc\";5;1)", "<null>"},
      {"Copy(\"héllo\";2;2)", "él"},
      {"Delete(\"abcdef\";2;3)", "aef"},
      {"Delete(\"abc\";1;3)", "<null>"},
      {"Delete(\"abc\";9;1)", "abc"},
      {"Insert(\"X\";\"abc\";2)", "aXbc"},
      {"Insert(\"X\";\"abc\";99)", "abcX"},
      {"Insert([Vide];\"abc\";1)", "abc"},
      {"Insert([Vide];[Vide];1)", "<null>"},
      {"Insert(\"X\";\"abc\";[N])", "<null>"},
      {"StringReplace(\"a-b-c\";\"-\";\"+\")", "a+b+c"},
      {"StringReplace(\"aa\";\"a\";\"\")", "<null>"},
      {"StringReplace(\"aA\";\"a\";\"b\")", "bA"},
      {"StringReplace([Vide];\"a\";\"b\")", "<null>"},
      {"Extract(\"a;;b\";\";\";1)", "a"},
      {"Extract(\"a;;b\";\";\";2)", "<null>"},
      {"Extract(\"a;;b\";\";\";3)", "b"},
      {"Extract(\"a\";\";\";5)", "<null>"},
      {"Extract(\"a-b\";\"-x\";2)", "b"},
      {"RepeatLeft(\"7\";\"0\";3)", "007"},
      {"RepeatRight(\"ab\";\"-\";5)", "ab---"},
      {"RepeatLeft([Vide];\"ab\";3)", "abab"},
      {"RepeatLeft(\"abc\";[Vide];10)", "abc"},
      {"RepeatLeft([Vide];[Vide];3)", "<null>"},
      {"RepeatLeft([Vide];\"a\";0)", "<null>"},
      {"RepeatLeft(\"abcd\";\"0\";2)", "abcd"},
      {"RepeatLeft(\"x\";\"0\";10000000)", "!Le texte de la fonction RepeatLeft dépasserait 1000000 caractères"},
      {"RepeatRight(\"x\";\"0\";1E300)", "!Le texte de la fonction RepeatRight dépasserait 1000000 caractères"},
      {"Concat(\"a\";[Vide];\"b\")", "ab"},
      {"Concat([Vide];[Vide])", "<null>"},
      {"Corres([Code];\"Pays\")", "France"},
      {"Corres(\"abc-12\";\"Pays\")", "France"},
      {"Corres(\"zz\";\"Pays\")", "?"},
      {"Corres([Vide];\"Pays\")", "?"},
      {"Corres(12;\"Num\")", "douze"},
      {"Corres(1.5;\"Num\")", "un et demi"},
      {"Corres(13;\"Num\")", "<null>"},
  });
}

// Weeks start on Monday, numbered 1, and belong to the year or month that holds their Thursday. So
// 1 January 2010, a Friday, is in week 53, and 31 December 2012, a Monday, is in week 1. Likewise
// Sunday 1 April 2012 is in the fifth week of March, the one that began on 26 March.
TEST_F(FormuleFonctionsTest, DateAndTime) {
  // Month and year steps stop at the last day of a shorter month: 31 January plus a month is 29
  // February 2012. Spans ignore the order of their arguments and use average lengths, 365.25 days
  // for a year and a twelfth of that, 30.4375, for a month. ReEncodeDate takes the 1-based places
  // of year, month and day, but its out-of-range message counts from 0, so place 4 is reported as
  // 3.
  Verifier({
      {"DayOf([Jour])", "5"},
      {"MonthOf([Moment])", "3"},
      {"YearOf([Jour])", "2012"},
      {"DayOfTheWeek(EncodeDate(2012;3;4))", "7"},
      {"DayOfTheWeek([Jour])", "1"},
      {"DayOfTheYear([Jour])", "65"},
      {"WeekOf(EncodeDate(2010;1;1))", "53"},
      {"WeekOf(EncodeDate(2012;12;31))", "1"},
      {"WeekOfTheMonth([Jour])", "2"},
      {"WeekOfTheMonth(EncodeDate(2012;3;1))", "1"},
      {"WeekOfTheMonth(EncodeDate(2012;4;1))", "5"},
      {"DaysInMonth([Jour])", "31"},
      {"DaysInYear([Jour])", "366"},
      {"DaysInAYear(1900)", "365"},
      {"DaysInAYear(2000)", "366"},
      {"DaysInAYear(2011.5)", "366"},
      {"DaysInAMonth(2011;2)", "28"},
      {"DaysInAMonth(2011;13)", "!'2011/13' n'est pas une date correcte"},
      {"HourOf([Heure])", "14"},
      {"MinuteOf([Heure])", "30"},
      {"SecondOf([Heure])", "15"},
      {"HourOf([Moment])", "12"},
      {"MinuteOfTheDay([Heure])", "870"},
      {"SecondOfTheHour([Heure])", "1815"},
      {"DateOf([Moment])", "2012-03-05"},
      {"TimeOf([Moment])", "12:00:00"},
      {"EncodeDate(2012;2;29)", "2012-02-29"},
      {"EncodeDate(2011;2;29)", "!'2011-2-29' n'est pas une date correcte"},
      {"ReEncodeDate(\"05/03/2012\";\"/\";3;2;1)", "2012-03-05"},
      {"ReEncodeDate(\"05/03/2012\";\"/\";4;2;1)", "!Index de liste hors limites (3)"},
      {"ReEncodeDate(\"a/03/2012\";\"/\";3;2;1)", "!'a' n'est pas une valeur entière correcte"},
      {"IncDay([Jour];1)", "2012-03-06"},
      {"IncDay([Moment];-1)", "2012-03-04 12:00:00"},
      {"IncWeek([Jour];1)", "2012-03-12"},
      {"IncMonth(EncodeDate(2012;1;31);1)", "2012-02-29"},
      {"IncMonth([Moment];-3)", "2011-12-05 12:00:00"},
      {"IncYear(EncodeDate(2012;2;29);1)", "2013-02-28"},
      {"IncMonth([Jour];1E9)", "!'1000000000' n'est pas une date correcte"},
      {"IncHour([Heure];1)", "15:30:15"},
      {"IncMinute([Heure];30)", "15:00:15"},
      {"IncSecond([Heure];45)", "14:31:00"},
      {"DaySpan([Jour];[Moment])", "0.5"},
      {"DaySpan([Moment];[Jour])", "0.5"},
      {"WeekSpan(EncodeDate(2012;1;15);EncodeDate(2012;1;1))", "2"},
      {"MonthSpan([Jour];[Jour]+30.4375)", "1"},
      {"YearSpan([Jour];[Jour]+365.25)", "1"},
      {"HourSpan([Moment];IncDay([Moment];1))", "24"},
      {"MinuteSpan([Moment];IncDay([Moment];1))", "1440"},
      {"SecondSpan(IncDay([Moment];1);[Moment])", "86400"},
      {"HourSpan([Jour];[Moment])",
       "!Le premier élément [Jour] de la fonction HourSpan est du type Date au lieu du type Heure"},
  });
}

// The default settings put the month first, so "03/05/2012" is 5 March. Date and time readers also
// accept a day number, whose fraction is the time: 40973.5 is 5 March 2012 at noon. StrToBool
// takes a nonzero number as true, and BoolToStr writes true as -1. Converting a midnight value
// with DateTimeToStr writes the date alone.
TEST_F(FormuleFonctionsTest, Conversions) {
  // The expected text for DateTimeToCurr is computed, since 14:30:15 is a long fraction of a day.
  // Its c_str() points into a temporary string that lives until this call ends; moving the list
  // into a variable would leave that pointer dangling.
  Verifier({
      {"StrToFloat(\"1.5\")", "1.5"},
      {"StrToCurr(\"1,234.5\")", "1234.5"},
      {"StrToFloat(\"abc\")", "!'abc' n'est pas une valeur en virgule flottante correcte"},
      {"StrToDate(\"40000\")", "2009-07-06"},
      {"StrToDate(\"03/05/2012\")", "2012-03-05"},
      {"StrToDate(\"x\")", "!'x' n'est pas une date correcte"},
      {"StrToDateTime(\"03/05/2012 12:00:00\")", "2012-03-05 12:00:00"},
      {"StrToDateTime(\"40973.5\")", "2012-03-05 12:00:00"},
      {"StrToDateTime(\"x\")", "!'x' n'est pas une date et heure correcte"},
      {"StrToTime(\"14:30:15\")", "14:30:15"},
      {"StrToTime(\"0.5\")", "12:00:00"},
      {"StrToTime(\"x\")", "!'x' n'est pas une heure correcte"},
      {"StrToBool(\"true\")", "True"},
      {"StrToBool(\"0\")", "False"},
      {"StrToBool(\"2\")", "True"},
      {"StrToBool(\"peut-être\")", "!peut-être n'est pas une valeur de type Booléen"},
      {"FloatToStr(1.5)", "1.5"},
      {"CurrToStr(2)", "2"},
      {"DateTimeToStr([Moment])", "03/05/2012 12:00:00"},
      {"DateTimeToStr(FloatToDateTime(40000))", "07/06/2009"},
      {"DateToStr([Jour])", "03/05/2012"},
      {"DateToStr([Moment])", "03/05/2012"},
      {"TimeToStr([Heure])", "14:30:15"},
      {"DateSAPToDate(\"20120305\")", "2012-03-05"},
      {"DateSAPToDate(\"2012AB05\")", "!'AB' n'est pas une valeur entière correcte"},
      {"DateSAPToDate(\"20121305\")", "!'2012-13-5' n'est pas une date correcte"},
      {"DateToDateSAP([Jour])", "20120305"},
      {"DateTimeToFloat([Moment])", "40973.5"},
      {"DateTimeToCurr([Heure])", FloatToStr(EncodeTime(14, 30, 15, 0), FormatSettings{}).c_str()},
      {"FloatToDate(40973.5)", "2012-03-05"},
      {"FloatToTime(0.25)", "06:00:00"},
      {"CurrToDateTime(40973.5)", "2012-03-05 12:00:00"},
      {"CurrToDate(40973)", "2012-03-05"},
      {"CurrToTime(0.5)", "12:00:00"},
      {"BoolToStr(True)", "-1"},
      {"BoolToStr(1=2)", "0"},
  });
}

// A comparison with null is false, so CaseWhen([N]>0;...;[N]<0;...) falls through to its last
// value. A branch that is chosen and null stays null; the other branch does not replace it. IsNull
// also answers True when its argument fails, as with 1/0, whereas Max returns null as soon as one
// value is null.
TEST_F(FormuleFonctionsTest, LogicalAndOthers) {
  // If and Max treat mixed dates differently. If([Moment]>[Jour];[Moment];[Jour]) picks the moment
  // but returns it as a date, so noon is lost, while Max([Jour];[Moment]) keeps the time.
  Verifier({
      {"Not(True)", "False"},
      {"And(True;[Actif];1>0)", "True"},
      {"And(True;False)", "False"},
      {"Or(False;[Actif])", "True"},
      {"Or(False;False)", "False"},
      {"If([Actif];\"a\";\"b\")", "a"},
      {"If([Prix]>100;\"a\";\"b\")", "b"},
      {"If([Actif];[Vide];\"b\")", "<null>"},
      {"If([Prix]>100;[Vide];\"b\")", "b"},
      {"If([Moment]>[Jour];[Moment];[Jour])", "2012-03-05"},
      {"If([Actif];1;2)+1", "2"},
      {"If([Actif];True;False)", "True"},
      {"CaseWhen([Prix]>100;\"a\";[Prix]>5;\"b\";\"c\")", "b"},
      {"CaseWhen([Prix]>100;\"a\";\"c\")", "c"},
      {"CaseWhen([N]>0;\"pos\";[N]<0;\"neg\";\"zero\")", "zero"},
      {"CaseWhen([Actif];[Vide];\"x\")", "<null>"},
      {"CaseWhen([Actif];1;2)*3", "3"},
      {"IsNull(1/0)", "True"},
      {"IsNull([N])", "True"},
      {"IsNull([Prix])", "False"},
      {"IsNull(\"\")", "True"},
      {"IsNull(StrToFloat(\"x\"))", "True"},
      {"Max(1;3;2)", "3"},
      {"Min(1;3;2)", "1"},
      {"Max([Jour];[Moment])", "2012-03-05 12:00:00"},
      {"Min([Jour];IncDay([Jour];1))", "2012-03-05"},
      {"Max([Heure];IncHour([Heure];1))", "15:30:15"},
      {"Max(1;[N])", "<null>"},
  });
}

TEST_F(FormuleFonctionsTest, PreviousRecordReadsThePreviousRow) {
  // The first row has nothing before it, so the result is null rather than an error or zero.
  EXPECT_EQ(Eval("PreviousRecord([Prix])", 0), "<null>");
  // The counter is placed directly on the second row, yet the value of the first is found: no
  // earlier evaluation is needed.
  EXPECT_EQ(Eval("PreviousRecord([Prix])", 1), "10");
  EXPECT_EQ(Eval("PreviousRecord([Nom])", 1), "Dupont");
  EXPECT_EQ(Eval("PreviousRecord([Actif])", 1), "True");
  EXPECT_EQ(Eval("PreviousRecord([Jour])", 1), "2012-03-05");
  // The two references read different rows in one formula: 20 on the current row minus 10 on the
  // one before.
  EXPECT_EQ(Eval("[Prix]-PreviousRecord([Prix])", 1), "10");
}

TEST_F(FormuleFonctionsTest, ConversionsUseTheRunSettings) {
  TzrNoLigne avant;  // created before the change: keeps what it took
  FormatSettings francais;
  francais.DecimalSeparator = ",";
  francais.ThousandSeparator = " ";
  francais.ShortDateFormat = "dd/mm/yyyy";
  // Has to run between the two counters: avant already holds the earlier settings, and ligne will
  // take these.
  SetFormatSettingsFormule(true, francais);
  TzrNoLigne ligne;  // takes the settings published now
  EXPECT_EQ(Evaluer(&table.Proprietaire(), "StrToFloat(\"1 234,5\")", ligne), "1234.5");
  // A no-break space is accepted where the settings name an ordinary one. The literal is split
  // after \xA0 because a hexadecimal escape would otherwise take in the digits 234 that follow.
  EXPECT_EQ(Evaluer(&table.Proprietaire(),
                    "StrToFloat(\"1\xC2\xA0"
                    "234,5\")",
                    ligne),
            "1234.5");
  // A point is still read as the decimal mark although the settings name a comma; writing, on the
  // next line, uses the comma.
  EXPECT_EQ(Evaluer(&table.Proprietaire(), "StrToFloat(\"2.5\")", ligne), "2.5");
  EXPECT_EQ(Evaluer(&table.Proprietaire(), "FloatToStr(2.5)", ligne), "2,5");
  EXPECT_EQ(Evaluer(&table.Proprietaire(), "DateToStr([Jour])", ligne), "05/03/2012");
  EXPECT_EQ(Evaluer(&table.Proprietaire(), "StrToDate(\"05/03/2012\")", ligne), "2012-03-05");
  // The keys of Corres and numeric literals keep the process-wide settings.
  EXPECT_EQ(Evaluer(&table.Proprietaire(), "Corres(1,5;\"Num\")", ligne), "un et demi");

  // Switching the custom settings off affects neither counter: avant still writes "2.5" and ligne
  // still writes "2,5", each from what it took when constructed.
  SetFormatSettingsFormule(false, francais);
  EXPECT_EQ(Evaluer(&table.Proprietaire(), "FloatToStr(2.5)", avant), "2.5");
  EXPECT_EQ(Evaluer(&table.Proprietaire(), "FloatToStr(2.5)", ligne), "2,5");
}

}  // namespace
}  // namespace vantelo::testing
