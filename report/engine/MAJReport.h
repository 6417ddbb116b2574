#pragma once
// The bulk refresh: every report of a list of sheets and anchor addresses, or of one sheet, re-read
// from its anchor's definition into a fresh report and run again in place. Detail reports of a
// master-detail setup are refreshed empty. The spreadsheet stays frozen during the whole refresh
// (a short unfreeze every tenth entry shows the progress) and is left frozen for the caller.

#include <functional>
#include <string>

#include "core/ListeDelimitee.h"

namespace vantelo {

class TzrComponent;
class TzrReport;
class TzrTableur;

// Receives the remaining-time text of a bulk refresh (the caption of a label of the caller's).
using TTexteTempsRestant = std::function<void(const std::string& aTexte)>;

// The caption after entry aIndex (from 1) of aNombre entries, aEcoule days after the start:
// "Temps restant estimé" and the estimate as " hh:nn:ss", rounded to the nearest second.
std::string TexteTempsRestant(double aEcoule, int aNombre, int aIndex);

// Refreshes the reports of an address list (";" between entries, "'" as quote, "|" between a sheet
// name and the comma text of its anchor addresses; a sheet name alone means all its reports, in
// the spreadsheet's order), in the order given. A missing sheet, a failing report or a report whose
// definition does not load completely is reported (the user may then cancel the rest) and skipped,
// its anchor left as it was. The reports are made owned by aProjetOwner (the project). aIsVider empties the reports that are not details. Connections that
// ask to be closed after use are closed once at the end, and the sheet active at the start is
// active again. Other exceptions propagate; a cancel returns at once.
void ClassMAJReportList(TzrTableur& aTableur, TzrComponent* aProjetOwner, const ListeDelimitee& aslReportAMAJ,
                        bool aIsVider, const TTexteTempsRestant& aLabelTempsRestant);

// Refreshes every report of a sheet.
void ClassMAJReportWorksheet(TzrTableur& aTableur, TzrComponent* aProjetOwner, const std::string& aNomFeuille);

}  // namespace vantelo
