/*
 * Holds the version text and the two throwing helpers that the header's enumeration templates call
 * when an identifier or an ordinal has no match.
 */
#include "core/Constants.h"

#include <string>

#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {

const char* TexteVersion() { return "9.0.1"; }

namespace detail {

void ThrowUnknownIdentifier(std::string_view texte, std::string_view nomType) {
  throw ExceptionDetail(Msg(strrs_IdentifiantEnumInconnu, texte, nomType), std::string(nomType));
}

// Ordinal 7 of TCasseType gives "TCasseType 7 sans identifiant".
void ThrowValueWithoutIdentifier(long long valeur, std::string_view nomType) {
  throw InternalError(std::string(nomType) + " " + std::to_string(valeur) + " sans identifiant");
}

}  // namespace detail
}  // namespace vantelo
