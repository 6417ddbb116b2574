/*
 * Loads and saves two sets of user preferences in the registry, one key per class. Charger opens
 * its key and hands each field by reference to a typed reader, which overwrites it when a usable
 * value is stored, so the member initialisers act as defaults. Sauver writes the fields back under
 * the same value names, so a new preference needs a line in both methods. Load before saving,
 * since Sauver writes the fields as they stand, read or not.
 */
#include "project/Preference.h"

#include <charconv>
#include <optional>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/StringList.h"

namespace vantelo {

namespace {

// "True"/"False" in any case, or a whole number (0 False); none otherwise.
std::optional<bool> BooleenTexte(const std::string& aTexte) {
  if (SameTextAscii(aTexte, "True")) return true;
  if (SameTextAscii(aTexte, "False")) return false;
  long long valeur = 0;
  const auto [fin, erreur] = std::from_chars(aTexte.data(), aTexte.data() + aTexte.size(), valeur);
  // The whole text must be consumed: "12" gives true, while "12a", " 1" and "+1" give none,
  // because from_chars stops at the first foreign character and skips neither blanks nor a plus
  // sign. A number too large for long long also gives none.
  if (aTexte.empty() || erreur != std::errc() || fin != aTexte.data() + aTexte.size()) return std::nullopt;
  return valeur != 0;
}

// Reads a Boolean value into aValeur (kept when absent). A text that is no Boolean keeps the
// default with aIsDefautSiTexteInvalide, else raises.
void LireBooleen(const Registry& aRegistre, const char* aNom, bool& aValeur, bool aIsDefautSiTexteInvalide = false) {
  switch (aRegistre.GetDataType(aNom)) {
    case RegistryDataType::None: return;
    case RegistryDataType::Text: {
      const std::string texte = aRegistre.ReadString(aNom);
      if (const auto valeur = BooleenTexte(texte)) {
        aValeur = *valeur;
      } else if (!aIsDefautSiTexteInvalide) {
        throw ExceptionDetail("'" + texte + "' n'est pas une valeur booléenne correcte", aNom);
      }
      return;
    }
    // A nonzero number is true, so a stored 2 reads as true although Sauver writes 1 and 0.
    default: aValeur = aRegistre.ReadInteger(aNom) != 0;
  }
}

// T is deduced from the field passed in, so the identifier is looked up in that field's own
// enumeration. An unknown identifier leaves the field as it was: the default on a new object, but
// the earlier value when Charger runs again.
template <typename T>
void LireEnum(const Registry& aRegistre, const char* aNom, T& aValeur) {
  if (!aRegistre.ValueExists(aNom)) return;
  if (const auto valeur = TrouverEnumParIdentifiant<T>(aRegistre.ReadString(aNom))) aValeur = *valeur;
}

Registry OuvrirPreferences(const std::string& aCle) {
  Registry registre(HKEY_CURRENT_USER);
  registre.OpenKey(aCle, true);
  return registre;
}

}  // namespace

TzrPreferenceData::TzrPreferenceData(TzrComponent* aOwner) : TzrComponent(aOwner) {}

void TzrPreferenceData::Charger() {
  const Registry registre = OuvrirPreferences(CleRegistrePreferenceData());
  LireBooleen(registre, "IsAfficheInfobulleChamp", IsAfficheInfobulleChamp);
  // The value name differs from the field name here and on the next line. These names are the
  // stored format, so renaming one would lose the setting users already have.
  LireBooleen(registre, "IsAutoriserChangerTypeChampSource", IsAutoriserModifierChampSource);
  LireBooleen(registre, "IsSupprimerCorbeille", IsSupprimerPoubelle);
  LireBooleen(registre, "IsChampDestOuvert", IsChampDestOuvert);
  LireBooleen(registre, "IsConfirmerSuppression", IsConfirmerSuppression);
  LireBooleen(registre, "IsRefreshAutoModeleFichier", IsRefreshAutoModeleFichier);
  LireBooleen(registre, "NomSQLConserved", IsNomSQLConserved);
  LireEnum(registre, "ModeAffichage", ModeAffichage);
  LireBooleen(registre, "IsTenirCompteFiltrePrecedent", IsTenirCompteFiltrePrecedent);
  // Read last and guarded, so a value of the wrong kind costs this one setting and the user is
  // asked again. An ExceptionDetail from the reads above leaves the method, and the fields after
  // the failing one are not read.
  try {
    LireEnum(registre, "IsDeleteModelTable", SupprimerTableModele);
  } catch (const ExceptionDetail&) {
    SupprimerTableModele = stmDemander;
  }
}

void TzrPreferenceData::Sauver() const {
  Registry registre = OuvrirPreferences(CleRegistrePreferenceData());
  registre.WriteInteger("IsAfficheInfobulleChamp", IsAfficheInfobulleChamp ? 1 : 0);
  registre.WriteInteger("IsAutoriserChangerTypeChampSource", IsAutoriserModifierChampSource ? 1 : 0);
  registre.WriteInteger("IsSupprimerCorbeille", IsSupprimerPoubelle ? 1 : 0);
  registre.WriteInteger("IsChampDestOuvert", IsChampDestOuvert ? 1 : 0);
  registre.WriteInteger("IsConfirmerSuppression", IsConfirmerSuppression ? 1 : 0);
  registre.WriteInteger("IsRefreshAutoModeleFichier", IsRefreshAutoModeleFichier ? 1 : 0);
  registre.WriteInteger("NomSQLConserved", IsNomSQLConserved ? 1 : 0);
  registre.WriteString("ModeAffichage", IdentifiantEnum(ModeAffichage));
  registre.WriteInteger("IsTenirCompteFiltrePrecedent", IsTenirCompteFiltrePrecedent ? 1 : 0);
  // Holds an identifier despite the Boolean look of its name; it must stay a string for LireEnum
  // to read it back.
  registre.WriteString("IsDeleteModelTable", IdentifiantEnum(SupprimerTableModele));
}

bool TzrPreferenceData::IsSupprimerTableModele(const std::string& aNomArbreModele) {
  if (SupprimerTableModele == stmSupprimer) return true;
  if (SupprimerTableModele == stmGarder) return false;
  bool nePlusDemander = false;
  const bool oui =
      MontrerMessageAvecCase(Msg(strrs_VVSupprTableAssocieeAuModele, aNomArbreModele), mtConfirmation,
                             Boutons({mbYes, mbNo}), 0, Msg(strrs_NePlusDemander), nePlusDemander) == mrYes;
  // Either answer can be made permanent: No with the box ticked stores stmGarder. Sauver rewrites
  // the whole set, so other fields changed since loading are saved too.
  if (nePlusDemander) {
    SupprimerTableModele = oui ? stmSupprimer : stmGarder;
    Sauver();
  }
  return oui;
}

TzrPreferenceBuilder::TzrPreferenceBuilder(TzrComponent* aOwner) : TzrComponent(aOwner) {}

void TzrPreferenceBuilder::Charger() {
  const Registry registre = OuvrirPreferences(CleRegistrePreferenceBuilder());
  LireEnum(registre, "ModeChargement", ModeChargement);
  LireBooleen(registre, "IsConfirmerSuppression", IsConfirmerSuppression);
  LireBooleen(registre, "IsInviteRecupereParam", IsInviteRecupererParam);
  LireBooleen(registre, "IsAfficherReportAppartientPasProjet", IsAfficherReportAppartientPasProjet);
  LireBooleen(registre, "IsDoubleClickSupprimer", IsDoubleClickSupprimer);
  // From here on a text such as "oui" leaves the field as it is instead of raising, so it does not
  // stop the load.
  LireBooleen(registre, "IsTenirCompteFiltrePrecedent", IsTenirCompteFiltrePrecedent, true);
  LireBooleen(registre, "IsSauvegarde", IsSauvegarde, true);
  LireBooleen(registre, "IsSauvegardeMessage", IsSauvegardeMessageAvertissement, true);
  LireBooleen(registre, "AfficherTousChampDansZoom", IsAfficherTousChampdansZoom, true);
}

void TzrPreferenceBuilder::Sauver() const {
  Registry registre = OuvrirPreferences(CleRegistrePreferenceBuilder());
  registre.WriteString("ModeChargement", IdentifiantEnum(ModeChargement));
  registre.WriteInteger("IsConfirmerSuppression", IsConfirmerSuppression ? 1 : 0);
  registre.WriteInteger("IsInviteRecupereParam", IsInviteRecupererParam ? 1 : 0);
  registre.WriteInteger("IsDoubleClickSupprimer", IsDoubleClickSupprimer ? 1 : 0);
  registre.WriteInteger("IsTenirCompteFiltrePrecedent", IsTenirCompteFiltrePrecedent ? 1 : 0);
  registre.WriteInteger("IsSauvegarde", IsSauvegarde ? 1 : 0);
  registre.WriteInteger("IsSauvegardeMessage", IsSauvegardeMessageAvertissement ? 1 : 0);
  registre.WriteInteger("AfficherTousChampDansZoom", IsAfficherTousChampdansZoom ? 1 : 0);
  registre.WriteInteger("IsAfficherReportAppartientPasProjet", IsAfficherReportAppartientPasProjet ? 1 : 0);
}

}  // namespace vantelo
