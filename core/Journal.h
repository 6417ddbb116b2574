#pragma once
// The journal: a UTF-8 text file of stamped lines that runs append to and that never stops a run.

#include <string>
#include <string_view>

namespace vantelo {

// Appends one line "<date> <time>, <program> : <aTexte>" (CR LF ended) to aRepertoire + aNomFichier
// + ".txt" ("Journal" and RepertoireJournal() when empty; aRepertoire ends with a separator).
// Only when aIsForcer is set. A new or empty file starts with the UTF-8 byte-order mark. Each line
// goes out in one append, so processes sharing the journal never mix their lines. When the file
// cannot be opened, or another program holds a lock on it (flock or a POSIX record lock), the line
// goes to a new fallback file <name>_yyyymmdd_hhMMss.txt (<name>_yyyymmdd_hhMMss_2.txt and so on
// when that name is taken, so no two failures share one) after a line saying which file could not
// be read. When even that fails, the line goes to the standard error: it is never lost silently.
// Never throws.
void EcrireJournal(const std::string& aTexte, const std::string& aNomFichier = {}, const std::string& aRepertoire = {},
                   bool aIsForcer = false);

// Appends aDonnees to aFichier in one write under an exclusive lock of the file (flock, and no
// POSIX record lock held by another program), so that processes sharing the file never mix their
// records; aDebutSiVide goes first when the file is empty at that moment (a byte-order mark, a
// header). With aIsNouveau the file must not exist yet (errno is EEXIST when it does). False, with
// errno set, when the file cannot be opened, locked or written.
bool AjouterEnUneEcriture(const std::string& aFichier, std::string_view aDonnees, std::string_view aDebutSiVide = {},
                          bool aIsNouveau = false);

// The journal's folder when callers give none, with its trailing separator; created (private to
// the user) when missing. The program's folder is read-only once installed, so it is, in order:
// the environment variable VANTELO_JOURNAL_DIR; the text value "RepertoireJournal" under the
// parameter key of the current user's settings, then of the machine's; $XDG_STATE_HOME/vantelo
// when XDG_STATE_HOME is an absolute path; ~/.local/state/vantelo.
std::string RepertoireJournal();

// Log points called for every message shown; they write nothing.
void Journaliser(const std::string& aTexte);
void EcrireLogDetaille(const std::string& aTexte);

// The line prefix: the current date and time, ", ", the executable's name, " : ".
std::string PrefixeJournal();

// Makes the headless user-interaction service write its messages into the journal (forced lines
// in the given file and folder, defaults as for EcrireJournal).
void InstallJournalAsHeadlessSink(const std::string& aNomFichier = {}, const std::string& aRepertoire = {});

}  // namespace vantelo
