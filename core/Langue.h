#pragma once
// The process's language, chosen from the settings when an application object starts.

namespace vantelo {

// Reads the language index ("Langue" under the product's parameter key), creates the translation
// module when it does not exist yet and activates that language when it is one of the table's.
// A missing, unreadable or non-numeric value gives French (1); an index out of range is kept in
// IndexLangue but leaves the active language unchanged. Never raises.
void InitialiserLangue();

}  // namespace vantelo
