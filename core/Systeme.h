#pragma once
// The machine, the session, the host program's command line and the calendar of update frequencies.

#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

// The computer's host name ("" when it cannot be read); read once.
std::string NomOrdinateur();
// The name of the user running the process ("" when it cannot be read); read once.
std::string NomUtilisateurWindows();
// Whether this is a 32-bit process on a 64-bit kernel.
bool IsWow64();
// Whether the system is at least the generation the library was designed against (always here).
bool IsWindowsVistaOuPlus();
// Clears aListe and fills it with the machine's IPv4 addresses (loopback left out).
void AdressesIPLocales(std::vector<std::string>& aListe);

// The host program's arguments, the program itself excluded: read from /proc/self/cmdline unless
// a host set them with SetParametresProgramme.
std::vector<std::string> ParametresProgramme();
void SetParametresProgramme(std::vector<std::string> aParametres);

// Whether one argument equals aParametre (ASCII letters compared without regard to case).
bool IsParametrePresent(std::string_view aParametre);
// The first argument starting with aPrefixe (same comparison), without that prefix, in aValeur;
// false with aValeur empty when there is none ("/Projet=Ventes" with "/Projet=" gives "Ventes").
bool ValeurParametre(std::string_view aPrefixe, std::string& aValeur);

// Whether aDate is due for an update of frequency aFrequence (a TFrequenceMAJType value, from
// fAucune = 0 to fAnnuelle = 10) scheduled from aDateReference. Dates are date-time numbers
// (days since 30 December 1899); the time of day is ignored.
bool IsDateDansFrequence(int aFrequence, double aDate, double aDateReference);

}  // namespace vantelo
