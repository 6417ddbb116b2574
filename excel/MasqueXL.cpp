/*
 * Translates display masks between their native and local texts and builds the global list pairing
 * the two. InternationalXL first reads separators and date and time letters from the connected
 * workbook. The static translators then work from those settings and the machine's regional
 * settings, so both virtual translators merely gather the settings and delegate. Loading the list
 * starts from the stored masks, completes it with the built-in ones and publishes it as its last
 * step. Number masks are rewritten symbol by symbol, while date and time masks are matched as
 * whole texts.
 */
#include "excel/MasqueXL.h"

#include <cctype>
#include <functional>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/i18n/LocaleDataItem.hpp>
#include <com/sun/star/i18n/NumberFormatIndex.hpp>
#include <com/sun/star/i18n/XLocaleData.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/Report.h"

namespace vantelo {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

constexpr std::string_view kSepMillier = "SepMillier";
constexpr std::string_view kSepDecimale = "SepDecimale";
constexpr std::string_view kCharCurrency = "CharCurrency";
constexpr std::string_view kNbsp = "\xC2\xA0";

// A digit placeholder is what marks a number mask. Date and time masks such as d mmmm yyyy or
// [h]:mm:ss hold neither character and take the whole-text route.
bool IsMasqueNombre(std::string_view aTexte) {
  return aTexte.find('0') != std::string_view::npos || aTexte.find('#') != std::string_view::npos;
}

// Letters are replaced one after another in the machine's pattern. With the codes a, m and j,
// dd/MM/yyyy becomes dd/MM/aaaa, then dd/mm/aaaa, then jj/mm/aaaa.
std::string Date(const TInternationalXL& x, const std::string& aFormat) {
  std::string r = RemplacerTout(aFormat, "y", x.YearCode);
  r = RemplacerTout(r, "M", x.MonthCode);
  return RemplacerTout(r, "d", x.DayCode);
}

std::string Heure(const TInternationalXL& x, const std::string& aFormat) {
  std::string r = RemplacerTout(aFormat, "h", x.HourCode);
  r = RemplacerTout(r, "m", x.MinuteCode);
  return RemplacerTout(r, "s", x.SecondCode);
}

// The cast to unsigned char is required because std::tolower is undefined for negative values,
// which a plain char can hold for non-ASCII bytes.
std::string Minuscule(char c) { return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c)))); }

// The letters standing for the parts of a format code, in the order they appear.
std::vector<char> Lettres(const std::string& aCode) {
  // Runs of one letter collapse, whatever their case: YYYY-MM-DD gives Y, M, D. Quoted text is
  // skipped, since it is literal. The comparison is with the last letter kept, so separators
  // between two equal letters do not split them.
  std::vector<char> lettres;
  bool isGuillemets = false;
  for (char c : aCode) {
    if (c == '"') isGuillemets = !isGuillemets;
    if (isGuillemets || !std::isalpha(static_cast<unsigned char>(c))) continue;
    if (lettres.empty() || std::tolower(static_cast<unsigned char>(lettres.back())) != std::tolower(static_cast<unsigned char>(c))) {
      lettres.push_back(c);
    }
  }
  return lettres;
}

// The cast yields null both for a null pointer and for a driver of another kind, so either ends in
// the same exception.
TzrTableurXL& DriverXL(TzrTableur* aTableur) {
  auto* tableur = dynamic_cast<TzrTableurXL*>(aTableur);
  if (!tableur) throw ExceptionDetail(Msg(strrs_RangeAutreTableur));
  return *tableur;
}

}  // namespace

TInternationalXL InternationalXL(TzrTableurXL& aTableur) {
  if (!aTableur.Workbook().is()) throw ExceptionDetail(Msg(strrs_TableurNonConnecte));
  return OfficeProcess::Instance().Appel("International", [&] {
    TInternationalXL x;
    Reference<css::beans::XPropertySet> document(aTableur.Workbook(), UNO_QUERY_THROW);
    css::lang::Locale locale;
    document->getPropertyValue("CharLocale") >>= locale;
    auto contexte = OfficeProcess::Instance().Contexte();
    Reference<css::i18n::XLocaleData> donnees(
        contexte->getServiceManager()->createInstanceWithContext("com.sun.star.i18n.LocaleData", contexte),
        UNO_QUERY_THROW);
    css::i18n::LocaleDataItem item = donnees->getLocaleItem(locale);
    x.DecimalSeparator = DepuisOffice(item.decimalSeparator);
    x.ThousandsSeparator = DepuisOffice(item.thousandSeparator);
    Reference<css::util::XNumberFormatsSupplier> fournisseur(aTableur.Workbook(), UNO_QUERY_THROW);
    Reference<css::util::XNumberFormatTypes> types(fournisseur->getNumberFormats(), UNO_QUERY_THROW);
    // Gives the format code the workbook uses for a standard format index in the document's
    // locale.
    auto code = [&](sal_Int16 aIndex) { return CodeFormatNombre(aTableur.Workbook(), types->getFormatIndex(aIndex, locale)); };
    x.GeneralFormatName = code(css::i18n::NumberFormatIndex::NUMBER_STANDARD);
    // Year, month and day (the ISO date keeps that order in every locale), then hour, minute and
    // second, as the locale spells them.
    auto date = Lettres(code(css::i18n::NumberFormatIndex::DATE_DIN_YYYYMMDD));
    // The letters are taken by position, so exactly three are required. Otherwise the defaults of
    // TInternationalXL stay.
    if (date.size() == 3) {
      x.YearCode = Minuscule(date[0]);
      x.MonthCode = Minuscule(date[1]);
      x.DayCode = Minuscule(date[2]);
    }
    auto heure = Lettres(code(css::i18n::NumberFormatIndex::TIME_HHMMSS));
    // A time code with a day-half marker, such as HH:MM:SS AM/PM, yields seven letters and so
    // leaves the default codes in place.
    if (heure.size() == 3) {
      x.HourCode = Minuscule(heure[0]);
      x.MinuteCode = Minuscule(heure[1]);
      x.SecondCode = Minuscule(heure[2]);
    }
    // The currency format: its digits, and whether a blank stands before the symbol.
    std::string monnaie = code(css::i18n::NumberFormatIndex::CURRENCY_1000DEC2);
    // Semicolons separate the sections of a format code, and only the first is examined. Without a
    // semicolon, find returns npos and the whole code is kept.
    std::string premiere = monnaie.substr(0, monnaie.find(';'));
    std::size_t symbole = premiere.find("[$");
    std::size_t zero = premiere.find_last_of("0#");
    x.CurrencySpaceBefore = symbole != std::string::npos && zero != std::string::npos && symbole > zero &&
                            premiere.substr(zero + 1, symbole - zero - 1).find(' ') != std::string::npos;
    return x;
  });
}

std::string TzrMasqueXL::NatifVersLocal(const TInternationalXL& x, const std::string& s) {
  if (s == "General") return x.GeneralFormatName;
  if (s == "@") return s;
  const auto reglages = FormatMachine();
  if (IsMasqueNombre(s)) {
    // Two passes are needed because the separators may trade places. With a point for thousands
    // and a comma for decimals, #,##0.00 becomes #SepMillier##0SepDecimale00, then #.##0,00;
    // replacing directly would turn both into commas.
    std::string r = RemplacerTout(s, ",", kSepMillier);
    r = RemplacerTout(r, ".", kSepDecimale);
    r = RemplacerTout(r, "$", kCharCurrency);
    r = RemplacerTout(r, kSepMillier, x.ThousandsSeparator);
    r = RemplacerTout(r, kSepDecimale, x.DecimalSeparator);
    return RemplacerTout(r, kCharCurrency, reglages->CurrencyString);
  }
  // From here the native text is a key: the result comes from the machine's pattern, with the
  // office's letters put in.
  if (s == "m/d/yyyy") return Date(x, reglages->ShortDateFormat);
  if (s == "d mmmm yyyy") return Date(x, reglages->LongDateFormat);
  if (s == "h:mm") return Heure(x, reglages->ShortTimeFormat);
  if (s == "h:mm:ss") return Heure(x, reglages->LongTimeFormat);
  if (s == "m/d/yyyy h:mm") return NatifVersLocal(x, "m/d/yyyy") + " " + NatifVersLocal(x, "h:mm");
  // A text that is not one of these keys comes back unchanged, [h]:mm:ss included.
  return s;
}

std::string TzrMasqueXL::LocalVersNatif(const TInternationalXL& x, const std::string& aSeparateurRetenu,
                                        const std::string& s) {
  if (s == x.GeneralFormatName) return "General";
  if (s == "@") return s;
  if (IsMasqueNombre(s)) {
    const auto reglages = FormatMachine();
    // Decimal separators go first, so a character that also serves as a thousands separator is
    // read as the decimal one.
    std::string r = RemplacerTout(s, aSeparateurRetenu, kSepDecimale);
    r = RemplacerTout(r, reglages->DecimalSeparator, kSepDecimale);
    const std::string& m = x.ThousandsSeparator;
    // A no-break space as thousands separator is also accepted as an ordinary blank, the form in
    // which the loaded list writes it.
    if (m == kNbsp || reglages->ThousandSeparator == kNbsp) r = RemplacerTout(r, " ", kSepMillier);
    r = RemplacerTout(r, m, kSepMillier);
    r = RemplacerTout(r, reglages->ThousandSeparator, kSepMillier);
    const std::string& c = reglages->CurrencyString;
    if (!c.empty() && r.find(c) != std::string::npos) {
      r = RemplacerTout(r, c, kCharCurrency);
      // A separator touching the currency symbol is a plain blank.
      if (r.rfind(kCharCurrency, 0) != 0) {
        // Undoes the blank replacement beside the symbol. With blank thousands, # ##0,00 € reaches
        // this point as #SepMillier##0SepDecimale00SepMillierCharCurrency and ends as #,##0.00 $,
        // not #,##0.00,$.
        r = RemplacerTout(r, std::string(kSepMillier) + std::string(kCharCurrency), " " + std::string(kCharCurrency));
        r = RemplacerTout(r, std::string(kCharCurrency) + std::string(kSepMillier), std::string(kCharCurrency) + " ");
      }
    }
    r = RemplacerTout(r, kSepMillier, ",");
    r = RemplacerTout(r, kSepDecimale, ".");
    return RemplacerTout(r, kCharCurrency, "$");
  }
  // Dates and times are recognised by translating each known native mask and comparing. The first
  // match wins, so if the machine's short and long time patterns are equal, h:mm is returned.
  for (const char* natif : {"m/d/yyyy h:mm", "m/d/yyyy", "d mmmm yyyy", "h:mm", "h:mm:ss"}) {
    if (NatifVersLocal(x, natif) == s) return natif;
  }
  return s;
}

std::string TzrMasqueXL::TraduireNatifLocal(TzrTableur* aTableur, const std::string& aMasqueNatif) const {
  return NatifVersLocal(InternationalXL(DriverXL(aTableur)), aMasqueNatif);
}

std::string TzrMasqueXL::TraduireLocalNatif(TzrTableur* aTableur, const std::string& aMasqueLocal) const {
  TInternationalXL x = InternationalXL(DriverXL(aTableur));
  // The separator kept with the masks takes precedence; the office's own serves when that one is
  // empty.
  std::string retenu = SeparateurDecimalMasques();
  return LocalVersNatif(x, retenu.empty() ? x.DecimalSeparator : retenu, aMasqueLocal);
}

void TzrMasqueXL::ChargerMasqueAffichage(TzrTableur* aTableur) const {
  // Without a spreadsheet connection there are no office settings to read, so the base class loads
  // the list.
  if (!TzrReport::ClassGetIsConnecterTableur()) {
    TzrMasqueClass::ChargerMasqueAffichage(aTableur);
    return;
  }
  const TInternationalXL x = InternationalXL(DriverXL(aTableur));
  TzrMasqueList liste;
  DefinirEtatMasques(x.DecimalSeparator, false);
  // Stored masks first, in their stored order: they win over the built-in local texts.
  for (const std::string& natif : MasquesEnregistres()) {
    liste.Add(TzrMasque::ClassCreerMasque(natif, TzrMasque::ClassTraduireNatifLocal(aTableur, natif)));
  }
  DefinirEtatMasques(x.DecimalSeparator, true);
  const auto reglages = FormatMachine();
  const std::string t = reglages->ThousandSeparator == kNbsp ? std::string(" ") : reglages->ThousandSeparator;
  const std::string& d = x.DecimalSeparator;
  const std::string& monnaie = reglages->CurrencyString;
  auto zeros = [](int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), '0'); };
  // No digits means no separator either: 2 gives ,00 with a decimal comma, 0 gives an empty text.
  auto decimales = [&](int n) { return n > 0 ? d + zeros(n) : std::string(); };
  // Looks up a mask already in the list, so a built-in composed from others must be added after
  // them. A stored local text for #,##0 therefore carries into the currency masks too.
  auto local = [&](std::string_view natif) {
    TzrMasque* masque = liste.GetByMasqueNatif(natif);
    return masque ? masque->MasqueLocal() : std::string();
  };
  // The text is passed as a function so that it is built only when no stored mask already holds
  // that native text.
  auto ajouter = [&](const std::string& natif, const std::function<std::string()>& texte) {
    if (!liste.GetByMasqueNatif(natif)) liste.Add(TzrMasque::ClassCreerMasque(natif, texte()));
  };
  const std::string blanc = x.CurrencySpaceBefore ? " " : "";
  ajouter("General", [&] { return x.GeneralFormatName; });
  ajouter("@", [] { return std::string("@"); });
  ajouter("#,##0", [&] { return "#" + t + "##0"; });
  ajouter("#,##0.00", [&] { return "#" + t + "##0" + decimales(x.NoncurrencyDigits); });
  // With a blank for thousands, a decimal comma, two digits and a blank before €, this gives #
  // ##0,00 €.
  ajouter("#,##0.00 $", [&] { return local("#,##0") + decimales(x.CurrencyDigits) + blanc + monnaie; });
  ajouter("#,##0 \" k$\"", [&] { return local("#,##0") + blanc + "\" k" + monnaie + "\""; });
  ajouter("0%", [] { return std::string("0%"); });
  ajouter("0.00%", [&] { return "0" + decimales(x.NoncurrencyDigits) + "%"; });
  ajouter("m/d/yyyy", [&] { return Date(x, reglages->ShortDateFormat); });
  ajouter("d mmmm yyyy", [&] { return Date(x, reglages->LongDateFormat); });
  ajouter("h:mm", [&] { return Heure(x, reglages->ShortTimeFormat); });
  ajouter("h:mm:ss", [&] { return Heure(x, reglages->LongTimeFormat); });
  // The hour goes in brackets before the letters are translated: h:mm:ss becomes [h:mm:ss, then
  // [h]:mm:ss.
  ajouter("[h]:mm:ss", [&] { return Heure(x, RemplacerTout("[" + reglages->LongTimeFormat, ":m", "]:m")); });
  ajouter("m/d/yyyy h:mm", [&] { return local("m/d/yyyy") + " " + local("h:mm"); });
  // Publishing comes last, so an exception during the build leaves the global list unreplaced. The
  // local list is moved from and must not be used afterwards, nor the lambdas that refer to it.
  PublierMasqueListGlobale(std::move(liste));
}

}  // namespace vantelo
