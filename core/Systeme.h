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
// Whether this is a 32-bit process on a 64-bit kernel (the machine uname reports is a 64-bit one):
// the same question as on Windows, where its callers then also look at the other half of a split
// installation. A 64-bit build always answers false.
bool IsWow64();
// Callers ask it to choose between the old and the current desktop look (themed trees). There is
// no Windows version on Linux; the desktop always has the current look, so the answer is true.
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
