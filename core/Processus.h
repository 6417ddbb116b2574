#pragma once
// Child processes and the process list. Programs are always started from an argument vector,
// never through a shell, so no text handed in can turn into another command.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

// What to run and how.
struct ProcessOptions {
  std::vector<std::string> arguments;  // arguments[0] is the program
  bool searchPath = true;              // a program name without "/" is looked up on PATH
  bool captureOutput = false;          // standard output into ProcessResult::output (input and errors go to /dev/null)
  bool captureErrors = false;          // with captureOutput: standard errors go into output too
  std::size_t maxOutput =
      1024 * 1024;     // bytes kept; the rest is read and dropped (see truncated) so the child never blocks
  int timeoutMs = -1;  // the child (and its process group) is killed after this; -1 waits for ever
  // Called about every 100 ms while the child runs (a windowed caller processes its events there).
  std::function<void()> pendantAttente;
};

struct ProcessResult {
  bool started = false;    // false: the program could not be started (see error)
  bool timedOut = false;   // killed at the time-out
  bool truncated = false;  // the child printed more than maxOutput: output holds only the start
  int exitCode = -1;       // the exit status, or -1 when ended by a signal
  std::string output;
  std::string error;  // the system's reason when not started
};

// Runs a program and waits for it (see ProcessOptions).
ProcessResult RunProcess(const ProcessOptions& options);

// Splits a command line into arguments as Windows programs read theirs: blanks separate, double
// quotes group, "" inside quotes is a quote, backslashes escape a quote only.
std::vector<std::string> SplitCommandLine(std::string_view ligne);

// How a console command went; the output itself is in the caller's text.
struct ConsoleRun {
  bool started = false;    // false: the command could not be started (nothing was appended)
  bool timedOut = false;   // the command was still running at the time-out and was killed
  bool truncated = false;  // it printed more than the 1 MiB kept: the text holds only the start
  int exitCode = -1;       // its exit status, or -1 when it did not end by itself
  // Whether the text holds the whole output of a command that ended by itself.
  bool IsComplete() const { return started && !timedOut && !truncated; }
};

inline constexpr int kDelaiConsoleMs = 15000;
inline constexpr std::size_t kSortieConsoleMax = 1024 * 1024;

// Runs a command line (split as above) with its output captured, for at most about 15 seconds
// (then the command and what it started in its process group are killed, never left running) and
// at most 1 MiB of output; aSortie is cleared first and receives what was printed. Nothing is
// appended when the command cannot start. The result says whether the text is whole: a listing
// cut by the time-out or the size limit must not be taken for the full one.
ConsoleRun ExecuterCommandeConsole(const std::string& aCommande, std::string& aSortie);
// The same for an argument vector, with the time-out in milliseconds.
ConsoleRun ExecuterCommandeConsole(const std::vector<std::string>& aArguments, std::string& aSortie,
                                   int aDelaiMs = kDelaiConsoleMs);

// Opens aFichier with aParametres (split as a command line) and waits for the started process to
// end: an executable file or a program on PATH is run itself, any other file is handed to
// "xdg-open". False when nothing could be started.
bool ExecuterEtAttendre(const std::string& aFichier, const std::string& aParametres);

// A running process: its id and executable file name.
struct ProcessEntry {
  pid_t pid = 0;
  uid_t uid = static_cast<uid_t>(-1);  // the real user id; -1 when unreadable
  std::string nom;
};

// One running process, from /proc; none when it has gone or is a zombie.
std::optional<ProcessEntry> LireProcessus(pid_t aPid);

// The running processes, from /proc (zombies left out). The name is that of the executable file,
// or of the first argument when the executable cannot be read.
std::vector<ProcessEntry> ListProcesses();

// The number of running processes whose executable name without its extension equals aNom (ASCII
// letters compared without regard to case), after waiting aDelai milliseconds when it is not 0.
int CompterProcessus(std::string_view aNom, int aDelai = 0);

// Whether such a process runs, whatever its user. With aIsTuer the first one found that belongs to
// the current (real) user is killed and the call waits 500 ms before returning; other users'
// processes are never touched, even by a privileged caller, and the process is looked at again
// through a process descriptor just before the kill so a reused id is never hit.
bool ChercherProcessus(std::string_view aNom, bool aIsTuer);

}  // namespace vantelo
