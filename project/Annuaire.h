#pragma once
// The directory of a domain, reached over LDAP with TLS: password binds of users delegated to the
// directory, listing of the domain's accounts for import and lookup of their e-mail addresses.
//
// Where the directory is and which account lists it are machine settings, values of the key
// CleRegistreParametre in the machine hive: "AnnuaireServeur" (an "ldaps://host[:port]" address,
// or "ldap://host[:port]" which must then offer StartTLS; default "ldaps://" + the domain),
// "AnnuaireBase" (default "DC=" + each label of the domain), "AnnuaireCompte" and
// "AnnuaireMotDePasse" (the account that searches the directory, its password enciphered),
// "AnnuaireFichierCA" (the certificates that vouch for the server; default: the system's) and
// "AnnuaireDelai" (seconds to wait for the server, default 10). Nothing goes over the network in
// clear: a directory without TLS, or whose certificate does not check, fails.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"

namespace vantelo {

class TzrUtilisateur;
class TzrUtilisateurList;

// One line of an import list: the account name, its sub-items (the e-mail address), not checked.
struct TListItem {
  std::string Caption;
  std::vector<std::string> SubItems;
  bool Checked = false;
};
using TListItems = std::vector<TListItem>;

// Progress of an import: the users list and a description text.
using TImporterUserDommaineList = std::function<void(TzrUtilisateurList* aSender, const std::string& aDescription)>;

struct ParametresAnnuaire {
  std::string Serveur;
  std::string Base;
  std::string Compte;
  std::string MotDePasse;  // clear in memory only
  std::string FichierCA;
  int Delai = 10;

  // The settings for aNomDomaine, defaults filled in. Raises ExceptionDetail for an empty domain.
  static ParametresAnnuaire Lire(const std::string& aNomDomaine);
  // Writes the settings (the password enciphered) into the machine hive.
  void Ecrire() const;
};

// The search base of a domain: "DC=" + each label, joined by ",", each value escaped for a DN.
std::string BaseDepuisDomaine(std::string_view aNomDomaine);
// A value escaped for a search filter (RFC 4515).
std::string EchapperFiltre(std::string_view aValeur);
// An attribute value escaped for a distinguished name (RFC 4514).
std::string EchapperDn(std::string_view aValeur);

// One entry read from the directory: its name and the first value of each attribute asked for
// (empty when the entry has none), in the order they were asked.
struct EntreeAnnuaire {
  std::string Dn;
  std::vector<std::string> Valeurs;
  std::vector<bool> Presentes;
};

// A connection to the directory, secured before anything else is sent. Every failure raises an
// ExceptionDetail whose detail is the directory's own message.
class SessionAnnuaire {
 public:
  explicit SessionAnnuaire(const ParametresAnnuaire& aParametres);
  ~SessionAnnuaire();
  SessionAnnuaire(const SessionAnnuaire&) = delete;
  SessionAnnuaire& operator=(const SessionAnnuaire&) = delete;

  // A simple bind; an empty password is refused before anything is sent (the directory would
  // take it as an anonymous bind).
  void Lier(const std::string& aNom, const std::string& aMotDePasse);
  // Binds with the settings' account.
  void LierCompte();
  // Every entry below the base that matches aFiltre, page by page, in the directory's order.
  void Chercher(const std::string& aFiltre, const std::vector<std::string>& aAttributs,
                const std::function<void(const EntreeAnnuaire&)>& aSurEntree);

 private:
  [[noreturn]] void Echouer(const std::string& aMessage, int aCode);
  struct Fermeture {
    void operator()(void* aLdap) const;
  };
  const ParametresAnnuaire FParametres;
  // The LDAP handle, unbound also when the constructor fails half-way.
  std::unique_ptr<void, Fermeture> FLdap;
};

class TzrAuthentification : public TzrComponent {
 public:
  explicit TzrAuthentification(TzrComponent* aOwner);
  // True when aPassword opens aUtilisateur's account: a bind to the directory of aNomDomaine for a
  // user imported from it when directory login is on (a failure is reported and gives False),
  // else the stored password, compared exactly.
  // The WinNT provider reaches the same domain over LDAP: aIsWinNT changes nothing here.
  bool IsPasswordValide(const TzrUtilisateur* aUtilisateur, const std::string& aPassword, bool aIsActiveDirectory,
                        const std::string& aNomDomaine, bool aIsWinNT) const;
};

}  // namespace vantelo
