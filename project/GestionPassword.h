#pragma once
// The password policy of a project: whether passwords are managed, how many previous passwords
// count as used, expiry, minimum length, minimum number of character kinds, and the lockout after
// failed logins. Every item is held only enciphered (the text cipher's ANSI form of its text, a
// Boolean as "True"/"False", a number in decimal) and stored so under "Item1" to "Item12" of the
// section "Configuration" of the project's settings ini.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Component.h"

namespace vantelo {

class SettingsIni;
class TzrProjet;
class TzrUtilisateur;

class TzrGestionPassword : public TzrComponent {
 public:
  // Every item at its default; not charged.
  explicit TzrGestionPassword(TzrComponent* aOwner);

  // Sets the twelve items to their defaults.
  void AffecterValeurParDefaut();
  // Reads the items from the section "Configuration" of the settings ini: an empty or missing
  // value gives the item's default, any other is kept as stored (still enciphered).
  virtual void Charger(const SettingsIni& aIni);
  // Reads the items from a received settings text: name=value items separated by commas, blanks
  // and line breaks (double quotes group a value), each key looked up whatever section it stands in.
  void ChargerTexte(std::string_view aTexte);
  // Reads the items from where the project's settings come from: the text received from the
  // project server, else the settings ini of the project folder.
  void Charger(TzrProjet& aProjet);
  // Writes the twelve enciphered items, in order, under "Configuration".
  virtual void Sauver(SettingsIni& aIni) const;
  bool IsCharged() const { return FIsCharged; }

  // Whether aNouveau may become aUser's password; the first refusal gives False and its message in
  // aMessageErreur (emptied first). Checks, in order: policy off (accepted), history (only with
  // aIsVerifierHistorique while passwords expire and history is on), length, character kinds.
  // Throws only when an item does not read (see the properties).
  bool IsMotDePasseValide(const TzrUtilisateur& aUser, const std::string& aNouveau, bool aIsVerifierHistorique,
                          std::string& aMessageErreur) const;
  bool IsBloquerUserActif() const { return GetIsActifClair() && GetIsBloquerUserClair(); }
  bool IsExpireActif() const { return GetIsActifClair() && GetIsExpireClair(); }

  // The items. Reading deciphers: a text that does not decipher throws the cipher's error, one
  // that is no Boolean (or whole number) throws ExceptionDetail (strrs_BooleenIncorrect,
  // strrs_EntierIncorrect).
  bool GetIsActifClair() const { return LireBooleen(kActif); }
  void SetIsActifClair(bool aValeur) { EcrireBooleen(kActif, aValeur); }
  bool GetIsHistoriserPasswordClair() const { return LireBooleen(kHistoriser); }
  void SetIsHistoriserPasswordClair(bool aValeur) { EcrireBooleen(kHistoriser, aValeur); }
  int GetCountPasswordHistoriqueClair() const { return LireEntier(kCountHistorique); }
  void SetCountPasswordHistoriqueClair(int aValeur) { EcrireEntier(kCountHistorique, aValeur); }
  bool GetIsExpireClair() const { return LireBooleen(kExpire); }
  void SetIsExpireClair(bool aValeur) { EcrireBooleen(kExpire, aValeur); }
  int GetDureeClair() const { return LireEntier(kDuree); }
  void SetDureeClair(int aValeur) { EcrireEntier(kDuree, aValeur); }
  bool GetIsCaractereMinimumClair() const { return LireBooleen(kCaractereMinimum); }
  void SetIsCaractereMinimumClair(bool aValeur) { EcrireBooleen(kCaractereMinimum, aValeur); }
  int GetCountCaractereMinimumClair() const { return LireEntier(kCountCaractereMinimum); }
  void SetCountCaractereMinimumClair(int aValeur) { EcrireEntier(kCountCaractereMinimum, aValeur); }
  bool GetIsCaractereDifferentClair() const { return LireBooleen(kCaractereDifferent); }
  void SetIsCaractereDifferentClair(bool aValeur) { EcrireBooleen(kCaractereDifferent, aValeur); }
  int GetCountCaractereDifferentClair() const { return LireEntier(kCountCaractereDifferent); }
  void SetCountCaractereDifferentClair(int aValeur) { EcrireEntier(kCountCaractereDifferent, aValeur); }
  bool GetIsBloquerUserClair() const { return LireBooleen(kBloquerUser); }
  void SetIsBloquerUserClair(bool aValeur) { EcrireBooleen(kBloquerUser, aValeur); }
  int GetCountTentativeClair() const { return LireEntier(kCountTentative); }
  void SetCountTentativeClair(int aValeur) { EcrireEntier(kCountTentative, aValeur); }
  int GetDureeBlocageClair() const { return LireEntier(kDureeBlocage); }
  void SetDureeBlocageClair(int aValeur) { EcrireEntier(kDureeBlocage, aValeur); }

  // The stored (enciphered) text of item aIndex (0 for "Item1").
  const std::string& ItemCrypte(std::size_t aIndex) const { return FItems.at(aIndex); }

  // The four kinds of characters: ASCII lower-case letters, ASCII upper-case letters, ASCII digits
  // and every other character; how many of them aTexte (UTF-8) holds.
  static int CountTypeCaractere(std::string_view aTexte);

 private:
  enum Item : std::size_t {
    kActif,
    kHistoriser,
    kCountHistorique,
    kExpire,
    kDuree,
    kCaractereMinimum,
    kCountCaractereMinimum,
    kCaractereDifferent,
    kCountCaractereDifferent,
    kBloquerUser,
    kCountTentative,
    kDureeBlocage,
    kNombreItems
  };
  bool LireBooleen(Item aItem) const;
  int LireEntier(Item aItem) const;
  void EcrireBooleen(Item aItem, bool aValeur);
  void EcrireEntier(Item aItem, int aValeur);

  std::array<std::string, kNombreItems> FItems;
  bool FIsCharged = false;
};

// The Boolean of a deciphered item or counter: "True"/"False" in any case, or a whole number (0
// False, other True). Throws ExceptionDetail (strrs_BooleenIncorrect) for anything else.
bool TexteEnBooleenStrict(std::string_view aTexte);

}  // namespace vantelo
