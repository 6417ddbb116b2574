#pragma once
// Child processes and the process list. Programs are always started from an argument vector,
// never through a shell, so no text handed in can turn into another command.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

// What to run and how.
struct ProcessOptions {
  std::vector<std::string> arguments;  // arguments[0] is the program
  bool searchPath = true;              // a program name without "/" is looked up on PATH
  bool captureOutput = false;          // standard output into ProcessResult::output (input and errors go to /dev/null)
  std::size_t maxOutput = 1024 * 1024; // bytes kept; the rest is read and dropped so the child never blocks
  int timeoutMs = -1;                  // the child (and its process group) is killed after this; -1 waits for ever
};

struct ProcessResult {
  bool started = false;   // false: the program could not be started (see error)
  bool timedOut = false;  // killed at the time-out
  int exitCode = -1;      // the exit status, or -1 when ended by a signal
  std::string output;
  std::string error;      // the system's reason when not started
};

// Runs a program and waits for it (see ProcessOptions).
ProcessResult RunProcess(const ProcessOptions& options);

// Splits a command line into arguments as Windows programs read theirs: blanks separate, double
// quotes group, "" inside quotes is a quote, backslashes escape a quote only.
std::vector<std::string> SplitCommandLine(std::string_view ligne);

// Runs a command line (split as above) with its output captured, for at most about 15 seconds
// (then the command is killed) and at most 1 MiB of output; aSortie is cleared first and receives
// what was printed. Nothing is appended when the command cannot start.
void ExecuterCommandeConsole(const std::string& aCommande, std::string& aSortie);
// The same for an argument vector, with the time-out in milliseconds.
void ExecuterCommandeConsole(const std::vector<std::string>& aArguments, std::string& aSortie, int aDelaiMs = 15000);

// Opens aFichier with aParametres (split as a command line) and waits for the started process to
// end: an executable file or a program on PATH is run itself, any other file is handed to
// "xdg-open". False when nothing could be started.
bool ExecuterEtAttendre(const std::string& aFichier, const std::string& aParametres);

// A running process: its id and executable file name.
struct ProcessEntry {
  pid_t pid = 0;
  std::string nom;
};

// The running processes, from /proc (zombies left out). The name is that of the executable file,
// or of the first argument when the executable cannot be read.
std::vector<ProcessEntry> ListProcesses();

// The number of running processes whose executable name without its extension equals aNom (ASCII
// letters compared without regard to case), after waiting aDelai milliseconds when it is not 0.
int CompterProcessus(std::string_view aNom, int aDelai = 0);

// Whether such a process runs; with aIsTuer the first one found is killed and the call waits
// 500 ms before returning.
bool ChercherProcessus(std::string_view aNom, bool aIsTuer);

}  // namespace vantelo
