#pragma once
// The journal: a UTF-8 text file of stamped lines that runs append to and that never stops a run.

#include <string>

namespace vantelo {

// Appends one line "<date> <time>, <program> : <aTexte>" (CR LF ended) to aRepertoire + aNomFichier
// + ".txt" ("Journal" and the program's folder when empty; aRepertoire ends with a separator).
// Only when aIsForcer is set. A new or empty file starts with the UTF-8 byte-order mark. Each line
// goes out in one append, so processes sharing the journal never mix their lines. When the file
// cannot be opened, or another program holds an exclusive lock on it, the line goes to the
// fallback file <name>_yyyymmdd_hhMMss.txt after a line saying which file could not be read.
// Never throws.
void EcrireJournal(const std::string& aTexte, const std::string& aNomFichier = {},
                   const std::string& aRepertoire = {}, bool aIsForcer = false);

// Log points called for every message shown; they write nothing.
void Journaliser(const std::string& aTexte);
void EcrireLogDetaille(const std::string& aTexte);

// The line prefix: the current date and time, ", ", the executable's name, " : ".
std::string PrefixeJournal();

// Makes the headless user-interaction service write its messages into the journal (forced lines
// in the given file and folder, defaults as for EcrireJournal).
void InstallJournalAsHeadlessSink(const std::string& aNomFichier = {}, const std::string& aRepertoire = {});

}  // namespace vantelo
