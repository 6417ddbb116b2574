#pragma once
// Keeping in memory only the models the concerned reports use. When the reporting program is
// started from the spreadsheet's add-in for one task (a drill-through, a chart, a refresh), the
// Builder load drops, before reading the models, every allowed model of the user that no report
// of that task names: the reports of the selection, of the active sheet or of the workbook, as
// the host's command line says.

#include <string>

#include "project/ProjetEdition.h"

namespace vantelo {

class TzrModeleAutoriseList;
class TzrTableur;
class TzrUtilisateur;

// The reports a pruning looks at, read from the host's command line (arguments compared without
// regard to case).
enum class TPorteeModeleUtile {
  PremierSelectionne,  // "Zoom" or "Graphe": the first selected report only
  Selection,           // "Maj" alone with a report selected
  FeuilleActive,       // "Maj" "Worksheet"
  Classeur,            // anything else
};
// aIsReportSelected is asked only for "Maj" without a second argument.
TPorteeModeleUtile PorteeModeleUtile(const std::string& aArgument1, const std::string& aArgument2,
                                     bool aIsReportSelected);

// Marks (Tag 1) the allowed models a definition text names: its "Dossier" and "Modele" when both
// have a value (the first entry whose folder and model names equal them exactly), and for a
// multi-report those of each "SousReport0", "SousReport1"... up to the first missing or empty one.
// Throws ExceptionDetail when a compressed definition does not decompress.
void MarquerModeleUtile(const std::string& aCommentaire, TzrModeleAutoriseList& aModeles);

// Drops the allowed models of aUtilisateur that the reports in scope (read from the spreadsheet
// the driver is connected to) do not use, last first. Without an active cell the spreadsheet
// type's no-active-cell message is reported and nothing is dropped. A definition that cannot be
// read leaves every model loaded (its report could need any of them) and is reported.
void SupprimerModeleInutile(TzrTableur& aTableur, TzrUtilisateur* aUtilisateur);

// The cleanup the Builder load calls: a temporary report and a driver of the installed spreadsheet
// class connected to the active workbook, both freed afterwards.
class TzrNettoyageModeleInutile final : public INettoyageModeleInutile {
 public:
  void SupprimerModeleInutile(TzrProjetBuilder& aProjet, TzrUtilisateur* aUtilisateur) override;
};

// Installs the cleanup above for the whole process (the application object calls it once, with the
// spreadsheet classes).
void InstallerNettoyageModeleInutile();

}  // namespace vantelo
