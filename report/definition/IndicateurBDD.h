#pragma once
// Indicator values that only the database can give (a count without duplicates, a formula the
// database computes, a listing total): one SELECT of the indicator's aggregated expression over
// the rows that a record's member values select, with the report's, the model's and the
// logged-in user's row filters.

#include <string>

namespace vantelo {

class IProjetServices;
class TDataSet;
struct FormatSettings;
class TzrChampReport;
class TzrEnregistrement;

// The value of the indicator aChamp (a field of a report) at aEnregistrement's member values (at
// the places of the report's fields; "<all>" leaves a dimension free, an empty value selects the
// rows where it is null), as text in the machine's regional settings; empty when no row passes.
// aProjet gives the logged-in user (nullptr: the report's project). Throws ExceptionDetail when
// the connection cannot be opened, and when the query fails (naming the indicator, the
// database's message as detail): a blank figure would read as "no data".
std::string CalculerValeurIndicateurBDD(IProjetServices* aProjet, const TzrEnregistrement& aEnregistrement,
                                        TzrChampReport& aChamp);

// A column of the current row as a record holds it: numbers, dates and times written with the
// machine's regional settings (the engine parses them back with the same settings), texts as
// they are, a null as the empty text.
std::string TexteRegionalColonne(TDataSet& aDonnees, std::size_t aColonne);
// The same with the regional settings read once by the caller, for a loop over many rows.
std::string TexteRegionalColonne(TDataSet& aDonnees, std::size_t aColonne, const FormatSettings& aReglages);

}  // namespace vantelo
