#pragma once
// The process's language, chosen from the settings when an application object starts.

namespace vantelo {

// Reads the language index ("Langue" under the product's parameter key), creates the translation
// module when it does not exist yet and activates that language when it is one of the table's.
// When no key or no value is stored, the locale decides (IndexLangueDuLocale), as an installer
// would have set the value; an unreadable or non-numeric value gives French (1); an index out of
// range is kept in IndexLangue but leaves the active language unchanged. Never raises.
void InitialiserLangue();

// The language index the process's locale names: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty decides, by its language part: "fr" French (1), "en" English (2), "es"
// Spanish (3); the portable locale "C" ("C.UTF-8") or "POSIX" gives English; any other language or
// no variable at all gives French.
int IndexLangueDuLocale();

}  // namespace vantelo
