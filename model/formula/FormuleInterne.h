#pragma once
// Shared by the parser and the function library of the formula language; not for other code.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Constants.h"
#include "model/formula/Formule.h"

namespace vantelo::formule {

// What a function accepts for one argument.
enum class Attendu {
  Texte,
  Booleen,
  Numerique,
  DateHeure,  // date and time only
  Date,       // date, or date and time
  Heure,      // time, or date and time
  DateSeule,  // date only
  TouteDate,  // any of the three date types
  Tout,       // any type
  Champ,      // a field reference (PreviousRecord)
};

// How a function's result type is found.
enum class Retour { Fixe, TypePremier, If, MaxMin, Champ };

enum class Famille { Un, Deux, Trois, X };

struct FonctionInfo {
  TzrTypeFormule type;
  Famille famille;
  std::size_t nbArguments;  // X: the type of every argument is arguments[0] (except ReEncodeDate)
  std::array<Attendu, 5> arguments;
  TChampType retour;
  Retour regle;
};

// The description of a function node kind; none for kinds that are not functions of the families.
const FonctionInfo* InfoFonction(TzrTypeFormule aType);

// Whether an argument of type aType is accepted where aAttendu is expected.
bool IsTypeAccepte(Attendu aAttendu, TChampType aType);
// The type name written in messages for what is expected.
std::string NomAttendu(Attendu aAttendu);
// The declared type of an expectation (Tout and Champ have none: the argument's own type).
TChampType TypeAttendu(Attendu aAttendu, TChampType aTypeArgument);

// Rounding of the library: halves away from zero / halves to the even neighbour.
double Arrondi(double aValeur);
double ArrondiPair(double aValeur);
// A whole number as a 64-bit integer; strrs_FormuleEntierHorsLimite (value, function) outside.
long long VersEntier64(double aValeur, std::string_view aFonction);
int VersEntier32(double aValeur, std::string_view aFonction);

}  // namespace vantelo::formule
