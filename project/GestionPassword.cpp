/*
 * Holds the password rules as twelve encrypted settings, loads and saves them, and judges a new
 * password against them. The settings stay encrypted in FItems and are decrypted when read, so
 * loading does not validate them: a malformed value raises an error at its first use. The position
 * in the key table is also the position in FItems, which ties defaults, loading, saving and the
 * typed accessors together.
 */
#include "project/GestionPassword.h"

// Must come before pcre2.h, which uses it to map the generic function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "core/StringList.h"
#include "core/TextCipher.h"
#include "core/TextHelpers.h"
#include "project/ProtocoleServeur.h"
#include "project/Projet.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace {

constexpr const char* kSection = "Configuration";

// The defaults are in clear text and have to pass through ClassCrypter before they are stored in
// FItems.
struct DefinitionItem {
  const char* cle;
  const char* defaut;
};

// Keys and defaults, in stored order.
constexpr std::array<DefinitionItem, 12> kItems = {{
    {"Item1", "False"},
    {"Item2", "False"},
    {"Item3", "5"},
    {"Item4", "False"},
    {"Item5", "30"},
    {"Item6", "False"},
    {"Item7", "8"},
    {"Item8", "False"},
    {"Item9", "3"},
    {"Item10", "False"},
    {"Item11", "21"},
    {"Item12", "60"},
}};

// Equality without regard to letter case over the whole of Unicode (simple case folding), as the
// history check compares passwords.
bool MemeTexteSansCasse(const std::string& a, const std::string& b) {
  // Texts equal apart from ASCII letter case are settled here without compiling a pattern.
  if (a.size() == b.size() && SameTextAscii(a, b)) return true;
  int erreur = 0;
  PCRE2_SIZE position = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(a.data()), a.size(),
                                   PCRE2_LITERAL | PCRE2_CASELESS | PCRE2_UTF | PCRE2_UCP | PCRE2_ANCHORED |
                                       PCRE2_ENDANCHORED | PCRE2_MATCH_INVALID_UTF,
                                   &erreur, &position, nullptr);
  if (!code) return false;
  pcre2_match_data* donnees = pcre2_match_data_create_from_pattern(code, nullptr);
  const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(b.data()), b.size(), 0, 0, donnees, nullptr);
  pcre2_match_data_free(donnees);
  pcre2_code_free(code);
  return rc >= 0;
}

}  // namespace

// Text that is neither a boolean word nor an integer throws instead of falling back to a default:
// "0" is false, "2" is true and "oui" is an error.
bool TexteEnBooleenStrict(std::string_view aTexte) {
  if (SameTextAscii(aTexte, "True")) return true;
  if (SameTextAscii(aTexte, "False")) return false;
  if (const std::optional<int> nombre = TryStrToInt(aTexte)) return *nombre != 0;
  throw ExceptionDetail(Msg(strrs_BooleenIncorrect, std::string(aTexte)));
}

// Filling in the defaults at once lets the accessors work before Charger has run.
TzrGestionPassword::TzrGestionPassword(TzrComponent* aOwner) : TzrComponent(aOwner) { AffecterValeurParDefaut(); }

void TzrGestionPassword::AffecterValeurParDefaut() {
  for (std::size_t i = 0; i < kNombreItems; ++i) FItems[i] = ClassCrypter(kItems[i].defaut, false);
}

bool TzrGestionPassword::LireBooleen(Item aItem) const {
  return TexteEnBooleenStrict(ClassDecrypter(FItems[aItem], false));
}

int TzrGestionPassword::LireEntier(Item aItem) const {
  const std::string texte = ClassDecrypter(FItems[aItem], false);
  const std::optional<int> nombre = TryStrToInt(texte);
  if (!nombre) throw ExceptionDetail(Msg(strrs_EntierIncorrect, texte));
  return *nombre;
}

void TzrGestionPassword::EcrireBooleen(Item aItem, bool aValeur) {
  FItems[aItem] = ClassCrypter(aValeur ? "True" : "False", false);
}

void TzrGestionPassword::EcrireEntier(Item aItem, int aValeur) {
  FItems[aItem] = ClassCrypter(std::to_string(aValeur), false);
}

void TzrGestionPassword::Charger(const SettingsIni& aIni) {
  for (std::size_t i = 0; i < kNombreItems; ++i) {
    const std::string valeur = aIni.ReadString(kSection, kItems[i].cle, "");
    // A value from the file is already encrypted and is stored as it stands; a missing or empty
    // one takes the encrypted default.
    FItems[i] = valeur.empty() ? ClassCrypter(kItems[i].defaut, false) : valeur;
  }
  FIsCharged = true;
}

void TzrGestionPassword::ChargerTexte(std::string_view aTexte) {
  std::string texte(aTexte);
  // Line breaks and tabs become spaces so that the received text can be split as a single line.
  // Keys are then found by name, without regard to the section they stood in.
  for (char& c : texte)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  StringList items;
  items.SetCommaText(texte);
  for (std::size_t i = 0; i < kNombreItems; ++i) {
    const std::string valeur = items.Values(kItems[i].cle);
    FItems[i] = valeur.empty() ? ClassCrypter(kItems[i].defaut, false) : valeur;
  }
  FIsCharged = true;
}

void TzrGestionPassword::Charger(TzrProjet& aProjet) {
  const TChargementInfo info = aProjet.GetFichierIntakeIni();
  if (info.IsStream) {
    ChargerTexte(info.Stream);
    return;
  }
  Charger(SettingsIni(info.Fichier));
}

// Writes the encrypted texts unchanged, including settings still at their default, so Charger can
// take them back as they are.
void TzrGestionPassword::Sauver(SettingsIni& aIni) const {
  for (std::size_t i = 0; i < kNombreItems; ++i) aIni.WriteString(kSection, kItems[i].cle, FItems[i]);
}

int TzrGestionPassword::CountTypeCaractere(std::string_view aTexte) {
  bool minuscule = false, majuscule = false, chiffre = false, autre = false;
  for (char c : aTexte) {
    if (c >= 'a' && c <= 'z')
      minuscule = true;
    else if (c >= 'A' && c <= 'Z')
      majuscule = true;
    else if (c >= '0' && c <= '9')
      chiffre = true;
    else
      autre = true;  // any byte of a multi-byte character counts as the same kind
  }
  // The result runs from 0 for an empty text to 4: "Abc1" gives 3, and "Abc1!" gives 4.
  return int{minuscule} + int{majuscule} + int{chiffre} + int{autre};
}

bool TzrGestionPassword::IsMotDePasseValide(const TzrUtilisateur& aUser, const std::string& aNouveau,
                                            bool aIsVerifierHistorique, std::string& aMessageErreur) const {
  aMessageErreur.clear();
  // With the rules switched off, even an empty password is accepted.
  if (!GetIsActifClair()) return true;
  if (aIsVerifierHistorique && GetIsExpireClair() && GetIsHistoriserPasswordClair()) {
    // The current password is compared exactly, while the earlier ones are compared without regard
    // to case. The loop stops at the first match.
    bool dejaUtilise = aNouveau == aUser.MotDePasseClair();
    const StringList& historique = aUser.MotDePasseHistoriqueClair();
    for (std::size_t i = 0; !dejaUtilise && i < historique.Count(); ++i)
      dejaUtilise = MemeTexteSansCasse(historique[i], aNouveau);
    if (dejaUtilise) {
      aMessageErreur = Msg(strrs_MotDePasseDansHistorique);
      return false;
    }
  }
  if (GetIsCaractereMinimumClair() &&
      Utf8Length(aNouveau) < static_cast<std::size_t>(std::max(0, GetCountCaractereMinimumClair()))) {
    aMessageErreur = Msg(strrs_MotDePasseTropCourt);
    return false;
  }
  // Four kinds exist, so a required count above 4 cannot be met.
  if (GetIsCaractereDifferentClair() && CountTypeCaractere(aNouveau) < GetCountCaractereDifferentClair()) {
    aMessageErreur = Msg(strrs_MotDePassePassAssezTypeCaractereDifferent);
    return false;
  }
  return true;
}

}  // namespace vantelo
