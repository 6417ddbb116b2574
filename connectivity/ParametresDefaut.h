#pragma once
// Default connection parameters per access layer, and the driver-library entries of the two
// library tables: the current one, applied in memory and to every new default list, and the older
// one, applied to the copy of the parameters written for older product versions.
//
// Layers are compared exactly (case-sensitive). Entries are Name=Value lines; names are looked up
// without regard to case.

#include <string>
#include <string_view>

#include "core/StringList.h"

namespace vantelo {

// The placeholder put in the "Password" entry of a default list, for the user to replace.
inline constexpr std::string_view kMotDePasseAChanger = "password";

// The stock administrator password that the native Firebird and InterBase default lists hold
// ("vortanque" unless a host sets another). Safe from any thread.
std::string MotDePasseMoteurParDefaut();
void SetMotDePasseMoteurParDefaut(std::string aMotDePasse);

// Clears aParametre and fills it with the default list of the layer; with aIsUnidac, then sets
// "FetchRows" to "25"; then applies the current library table. aIsDW: the list is for the
// project's warehouse connection. A layer without a default list gives an empty list (before
// "FetchRows" and the library entries).
void ParametreParDefaut(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac, bool aIsDW);

// Sets "GetDriverFunc", "LibraryName", "VendorLib" (and "Prepared" where the table says so) from
// the current library table, or removes the first three for a layer the table does not name;
// other entries are left alone.
void DLLParDefautXE2(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac, bool aIsDW);

// The same with the older library table, which never sets nor removes "Prepared".
void DLLParDefautD7(StringList& aParametre, std::string_view aCoucheDBExpress, bool aIsUnidac, bool aIsDW);

}  // namespace vantelo
