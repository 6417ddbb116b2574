/*
 * Answers questions about the machine and its user, keeps the process arguments, and decides
 * whether a date matches an update schedule. The host and user names are computed on the first
 * call and kept for the life of the process. The arguments live in one mutex-guarded state, read
 * on first use or set by the host, and both argument lookups work on a copy of it. The schedule
 * test decodes both dates into calendar fields and compares those.
 */
#include "core/Systeme.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

namespace vantelo {
namespace {

bool CommencePar(std::string_view texte, std::string_view prefixe) {
  if (texte.size() < prefixe.size()) return false;
  for (std::size_t i = 0; i < prefixe.size(); ++i) {
    auto bas = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (bas(texte[i]) != bas(prefixe[i])) return false;
  }
  return true;
}

struct ParametresProcessus {
  std::mutex mutex;
  // No value means not read yet; an empty list set by the host is a value and prevents the read.
  std::optional<std::vector<std::string>> parametres;
};
ParametresProcessus& Parametres() {
  static ParametresProcessus parametres;
  return parametres;
}

std::vector<std::string> LireLigneCommande() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string brut((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  std::size_t debut = 0;
  while (debut < brut.size()) {
    // Each argument ends with a NUL, so "prog\0/x\0" gives two items and no empty one at the end,
    // while an empty argument in the middle is kept.
    const std::size_t fin = brut.find('\0', debut);
    arguments.push_back(brut.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

struct DateCivile {
  long long annee;
  unsigned mois;         // 1..12
  unsigned jour;         // 1..31
  unsigned jourSemaine;  // 0 = Sunday
};

// The calendar day of a date-time number (proleptic Gregorian calendar).
DateCivile Decoder(double dateHeure) {
  // Days since 1970-01-01; the date-time number's epoch is 30 December 1899.
  const long long jours = static_cast<long long>(std::trunc(dateHeure)) - 25569;
  // Counts from 1 March of year 0: with years starting in March, the leap day comes last. Date
  // number 25569 gives jours 0, z 719468, ere 4, jourEre 135080, anneeEre 369, jourAnnee 306 and
  // mp 10, hence 1 January 1970.
  const long long z = jours + 719468;
  // Integer division truncates toward zero; subtracting 146096 makes it round down for a negative
  // z, so jourEre stays within 0..146096.
  const long long ere = (z >= 0 ? z : z - 146096) / 146097;
  const long long jourEre = z - ere * 146097;
  const long long anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
  const long long jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
  const long long mp = (5 * jourAnnee + 2) / 153;
  DateCivile d{};
  d.jour = static_cast<unsigned>(jourAnnee - (153 * mp + 2) / 5 + 1);
  d.mois = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, hence the added year.
  d.annee = anneeEre + ere * 400 + (d.mois <= 2 ? 1 : 0);
  // 1 January 1970 was a Thursday, hence the 4; the 7 keeps the result from going negative for
  // earlier days.
  d.jourSemaine = static_cast<unsigned>(((jours % 7) + 7 + 4) % 7);
  return d;
}

// The values of TFrequenceMAJType, in their declared order.
enum Frequence {
  // The implicit values 0 to 10 are the numbers IsDateDansFrequence receives, so inserting or
  // reordering entries would change which rule applies.
  kAucune,
  kManuelle,
  kUnique,
  kQuotidienne,
  kHebdomadaire,
  kMensuelle,
  kBimestrielle,
  kTrimestrielle,
  kQuadrimestrielle,
  kSemestrielle,
  kAnnuelle
};

}  // namespace

std::string NomOrdinateur() {
  static const std::string nom = [] {
    // The buffer is zeroed and its last byte withheld from gethostname, so a truncated name still
    // ends with a NUL.
    char tampon[HOST_NAME_MAX + 1] = {};
    return gethostname(tampon, sizeof tampon - 1) == 0 ? std::string(tampon) : std::string();
  }();
  return nom;
}

std::string NomUtilisateurWindows() {
  static const std::string nom = [] {
    struct passwd pwd {};
    struct passwd* resultat = nullptr;
    char tampon[4096];
    // A return of 0 with a null resultat means no such user entry; that case, or an entry too big
    // for the buffer, falls back to USER.
    if (getpwuid_r(geteuid(), &pwd, tampon, sizeof tampon, &resultat) == 0 && resultat && resultat->pw_name)
      return std::string(resultat->pw_name);
    const char* user = std::getenv("USER");
    return std::string(user ? user : "");
  }();
  return nom;
}

bool IsWow64() {
  if constexpr (sizeof(void*) != 4) {
    return false;
  } else {
    struct utsname u {};
    if (uname(&u) != 0) return false;
    const std::string_view machine = u.machine;
    for (std::string_view famille :
         {"x86_64", "aarch64", "arm64", "ppc64", "s390x", "riscv64", "mips64", "sparc64", "loongarch64"}) {
      if (machine.starts_with(famille)) return true;
    }
    return false;
  }
}

bool IsWindowsVistaOuPlus() { return true; }

void AdressesIPLocales(std::vector<std::string>& aListe) {
  aListe.clear();
  ifaddrs* adresses = nullptr;
  if (getifaddrs(&adresses) != 0) return;
  for (ifaddrs* a = adresses; a; a = a->ifa_next) {
    // An interface may have no address, so the null test must come before the family is read.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || (a->ifa_flags & IFF_LOOPBACK)) continue;
    char texte[INET_ADDRSTRLEN];
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    if (inet_ntop(AF_INET, &ipv4->sin_addr, texte, sizeof texte) &&
        std::find(aListe.begin(), aListe.end(), texte) == aListe.end())
      aListe.emplace_back(texte);
  }
  freeifaddrs(adresses);
}

std::vector<std::string> ParametresProgramme() {
  ParametresProcessus& etat = Parametres();
  std::lock_guard lock(etat.mutex);
  if (!etat.parametres) etat.parametres = LireLigneCommande();
  return *etat.parametres;
}

void SetParametresProgramme(std::vector<std::string> aParametres) {
  ParametresProcessus& etat = Parametres();
  std::lock_guard lock(etat.mutex);
  etat.parametres = std::move(aParametres);
}

bool IsParametrePresent(std::string_view aParametre) {
  for (const std::string& parametre : ParametresProgramme()) {
    // Equal sizes turn the prefix test into full equality.
    if (parametre.size() == aParametre.size() && CommencePar(parametre, aParametre)) return true;
  }
  return false;
}

bool ValeurParametre(std::string_view aPrefixe, std::string& aValeur) {
  aValeur.clear();
  for (const std::string& parametre : ParametresProgramme()) {
    if (CommencePar(parametre, aPrefixe)) {
      aValeur = parametre.substr(aPrefixe.size());
      return true;
    }
  }
  return false;
}

bool IsDateDansFrequence(int aFrequence, double aDate, double aDateReference) {
  const DateCivile date = Decoder(aDate);
  const DateCivile reference = Decoder(aDateReference);
  const bool memeJourDuMois = date.jour == reference.jour;
  // The year is ignored and the gap needs no wrapping, because 12 is a multiple of 2, 3, 4 and 6:
  // November to January gives 10, even like the real gap of 2.
  const int ecartMois = std::abs(static_cast<int>(date.mois) - static_cast<int>(reference.mois));
  switch (aFrequence) {
    case kAucune: return false;
    case kManuelle: return true;
    case kUnique: return std::trunc(aDate) == std::trunc(aDateReference);
    case kQuotidienne: return true;
    case kHebdomadaire: return date.jourSemaine == reference.jourSemaine;
    case kMensuelle: return memeJourDuMois;
    case kBimestrielle: return memeJourDuMois && ecartMois % 2 == 0;
    case kTrimestrielle: return memeJourDuMois && ecartMois % 3 == 0;
    case kQuadrimestrielle: return memeJourDuMois && ecartMois % 4 == 0;
    case kSemestrielle: return memeJourDuMois && ecartMois % 6 == 0;
    case kAnnuelle: return memeJourDuMois && ecartMois == 0;
    default: return false;
  }
}

}  // namespace vantelo
