#pragma once
// The batch change of the folder and model of stored report definitions, and the refresh of the
// changed scope it may start afterwards: through the host program's refresh command line when a
// host program is installed, else in this process through the bulk refresh.

#include <string>
#include <vector>

#include "core/Constants.h"

namespace vantelo {

class TzrComponent;
class TzrTableur;

// The refresh command line of a scope, the program left out: "Maj" for the selection, "Maj"
// "worksheet" for the active sheet, "Maj" "workbook" for the workbook, each word one argument.
std::vector<std::string> ArgumentsMAJ(TSelectionType aSelection);

// The host program that reads the refresh command line: the executable of this process's name in
// the program folder the login settings record ("zrCheminExe"); empty when no such executable is
// installed (the library runs alone).
std::string ProgrammeHoteMAJ();

// Starts aProgramme with aArguments as its argument vector (no shell in between) and leaves it
// running; the child is reaped in the background. Throws ExceptionDetail naming the program and
// the system's reason when it cannot be started.
void LancerProgrammeHote(const std::string& aProgramme, const std::vector<std::string>& aArguments);

// The refresh of a scope started after a batch change: the host program when one is installed,
// else the bulk refresh of the scope's reports in this process (owned by aProjetOwner).
void MAJApresModification(TzrTableur& aTableur, TzrComponent* aProjetOwner, TSelectionType aSelection);

}  // namespace vantelo
