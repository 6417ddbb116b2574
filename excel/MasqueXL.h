#pragma once
// The mask class of the office driver: masks translate between their native text (English
// conventions) and their local text with the office's own international settings (separators,
// general format name, date and time codes, digits), read from its locale data; the regional
// settings of the machine supply the currency and the date and time patterns.

#include <string>

#include "model/objects/Masque.h"

namespace vantelo {

class TzrTableurXL;

// The office's international settings, as a spreadsheet program numbers them.
struct TInternationalXL {
  std::string DecimalSeparator = ".";   // 3
  std::string ThousandsSeparator = ",";  // 4
  std::string YearCode = "y";           // 19
  std::string MonthCode = "m";          // 20
  std::string DayCode = "d";            // 21
  std::string HourCode = "h";           // 22
  std::string MinuteCode = "m";         // 23
  std::string SecondCode = "s";         // 24
  std::string GeneralFormatName = "General";  // 26
  int CurrencyDigits = 2;               // 27
  int NoncurrencyDigits = 2;            // 29
  bool CurrencySpaceBefore = false;     // 36
};

// The international settings of the office a connected driver reaches (its workbook's locale).
// Throws ExceptionDetail when the driver is not connected.
TInternationalXL InternationalXL(TzrTableurXL& aTableur);

class TzrMasqueXL : public TzrMasqueClass {
 public:
  bool IsTraductionUtiliseTableur() const override { return true; }
  std::string TraduireLocalNatif(TzrTableur* aTableur, const std::string& aMasqueLocal) const override;
  std::string TraduireNatifLocal(TzrTableur* aTableur, const std::string& aMasqueNatif) const override;
  void ChargerMasqueAffichage(TzrTableur* aTableur) const override;

  // The same translations over given settings (what the three operations use once read).
  static std::string NatifVersLocal(const TInternationalXL& aInternational, const std::string& aMasqueNatif);
  static std::string LocalVersNatif(const TInternationalXL& aInternational, const std::string& aSeparateurRetenu,
                                    const std::string& aMasqueLocal);
};

}  // namespace vantelo
