#pragma once
// Comparing report definitions and ordering reports and their anchors: a definition text without
// what changes with every run or with the sheet's layout, the order of reports by run rank, and
// the reading order of cell addresses.

#include <string>
#include <string_view>

#include "core/StringList.h"

namespace vantelo {

class TzrReport;

// The definition text without its empty lines and without the first entry of each name that
// changes with every run or with the sheet's layout ("Version", "Largeur", "Hauteur", ...); with
// an office-suite spreadsheet also without the alerts' style names. aIsRetirerEntete removes the
// header line, aIsRetirerRetourLigne every CR and LF of the result.
std::string NormaliserCommentaire(std::string_view aCommentaire, bool aIsRetirerEntete, bool aIsRetirerRetourLigne);

// The first report's run rank minus the second's (sorting the reports of a web reporting).
int ComparerRangReport(const TzrReport& aReport1, const TzrReport& aReport2);

// Reading order of two cell addresses of a list (sorting report anchors): by row number, then by
// the length of the column letters, then by the letters' character codes, then by the whole text.
// With an office-suite spreadsheet the sheet part up to the first "." is left out. An address
// without digits, or whose part after the first digit is not a number, counts as row 0 (and, without
// digits, no letters).
int ComparerAdresseCellule(const StringList& aListe, int aIndex1, int aIndex2);

}  // namespace vantelo
