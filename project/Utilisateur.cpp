#include "project/Utilisateur.h"

#include "core/Messages.h"
#include "core/Verrou.h"

namespace vantelo {

const std::array<DroitUtilisateurInfo, kNombreDroits>& DroitsUtilisateur() {
  static const std::array<DroitUtilisateurInfo, kNombreDroits> table = {{
      {TDroitUtilisateur::Data, "IsData", "data", false, "IsDataAuthorized"},
      {TDroitUtilisateur::Builder, "IsBuilder", "builder", true, "IsBuilderAuthorized"},
      {TDroitUtilisateur::Viewer, "IsViewer", "viewer", true, "IsViewerAuthorized"},
      {TDroitUtilisateur::Messenger, "IsMessenger", "messenger", true, "IsMessengerAuthorized"},
      {TDroitUtilisateur::Page, "IsPage", "page", false, "IsPageAuthorized"},
      {TDroitUtilisateur::Center, "IsCenter", "center", true, "IsCenterAuthorized"},
      {TDroitUtilisateur::GestionModele, "IsGestionModele", "gestionmodele", false, "IsModelManagementAuthorized"},
      {TDroitUtilisateur::GestionUtilisateur, "IsGestionUtilisateur", "gestionutilisateur", false,
       "IsUserManagementAuthorized"},
      {TDroitUtilisateur::GestionPassword, "IsGestionPassword", "gestionpassword", false,
       "IsPasswordRulesAuthorized"},
      {TDroitUtilisateur::ConstructionViewer, "IsConstructionViewer", "constructionviewer", false,
       "IsViewerAnalysisAuthorized"},
  }};
  return table;
}

namespace {

const DroitUtilisateurInfo& Info(TDroitUtilisateur aDroit) { return DroitsUtilisateur()[static_cast<std::size_t>(aDroit)]; }

std::string MinusculesAscii(std::string aTexte) {
  for (char& c : aTexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return aTexte;
}

}  // namespace

std::string TzrUtilisateur::NomNormalise(std::string_view aNom) {
  std::string resultat;
  resultat.reserve(aNom.size());
  for (std::size_t i = 0; i < aNom.size();) {
    const auto octet = static_cast<unsigned char>(aNom[i]);
    std::size_t longueur = 1;
    if (octet >= 0xC2 && octet < 0xE0)
      longueur = 2;
    else if (octet >= 0xE0 && octet < 0xF0)
      longueur = 3;
    else if (octet >= 0xF0 && octet <= 0xF4)
      longueur = 4;
    bool valide = i + longueur <= aNom.size();
    for (std::size_t k = 1; valide && k < longueur; ++k)
      valide = (static_cast<unsigned char>(aNom[i + k]) & 0xC0) == 0x80;
    if (!valide) longueur = 1;
    char c = longueur == 1 ? static_cast<char>(octet) : '\0';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    resultat += (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ? c : 'z';
    i += longueur;
  }
  return resultat;
}

bool TzrUtilisateur::GetDroit(TDroitUtilisateur aDroit) const {
  if (IsAdmin()) return true;
  // Only the exact text the setter writes for this entry passes: a text scrambled for another
  // name, for another right or for False never does.
  const std::string attendu = "true" + NomNormalise(GetNom()) + Info(aDroit).mot;
  return TzrVerrou::ClassDecrypterVerrou(FDroitsCryptes[static_cast<std::size_t>(aDroit)]) == attendu;
}

void TzrUtilisateur::SetDroit(TDroitUtilisateur aDroit, bool aValeur) {
  FDroitsCryptes[static_cast<std::size_t>(aDroit)] =
      TzrVerrou::ClassCrypterVerrou(MinusculesAscii(std::string(aValeur ? "True" : "False") + GetNom() + Info(aDroit).mot));
}

const std::string& TzrUtilisateur::GetDroitCrypte(TDroitUtilisateur aDroit) const {
  return FDroitsCryptes[static_cast<std::size_t>(aDroit)];
}

void TzrUtilisateur::SetDroitCrypte(TDroitUtilisateur aDroit, const std::string& aTexte) {
  FDroitsCryptes[static_cast<std::size_t>(aDroit)] = aTexte;
}

void TzrUtilisateur::SetNom(const std::string& aNom) {
  if (aNom == GetNom()) return;
  std::array<bool, kNombreDroits> droits{};
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    droits[static_cast<std::size_t>(info.droit)] = GetDroit(info.droit);
  TzrOwnerFiltre::SetNom(aNom);
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    SetDroit(info.droit, droits[static_cast<std::size_t>(info.droit)]);
  AttributList.SetValue("LOGIN", aNom);
}

TzrUtilisateur::TzrUtilisateur(TzrComponent* aOwner, TzrUtilisateurList* aList, TzrUtilisateur* aParent,
                               const std::string& aNom, bool aIsGroupe, const std::string& aPassword,
                               const std::string& aEmail)
    : TzrOwnerFiltre(aOwner, aList, aNom),
      IsGroupe(aIsGroupe),
      Email(aEmail),
      MotDePasseClair(aPassword),
      zrUtilisateurParent(aParent) {
  AttributList.SetValue("LOGIN", aNom);
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) SetDroit(info.droit, info.defautSansVersion);
}

TzrUtilisateur* TzrUtilisateurList::GetItem(std::size_t aIndex) const {
  return &dynamic_cast<TzrUtilisateur&>(*TzrList::GetItem(aIndex));
}

TzrUtilisateur* TzrUtilisateurList::GetByNom(std::string_view aNom, const TzrUtilisateur* aExclu) const {
  return dynamic_cast<TzrUtilisateur*>(TzrList::GetByNom(aNom, aExclu, false));
}

void TzrUtilisateurList::MoveRecursif(TzrUtilisateur* aUtilisateur) {
  const int index = IndexOf(aUtilisateur);
  if (index < 0) return;
  const int parent = aUtilisateur->zrUtilisateurParent ? IndexOf(aUtilisateur->zrUtilisateurParent) : -1;
  std::size_t cible = parent < 0 ? 0 : static_cast<std::size_t>(parent) + (parent < index ? 1 : 0);
  if (cible >= Count()) cible = Count() - 1;
  if (static_cast<std::size_t>(index) != cible) Move(static_cast<std::size_t>(index), cible);
}

std::string TzrUtilisateurList::NomParDefaut(const std::type_info*) const { return Msg(strrs_Utilisateur); }

}  // namespace vantelo
