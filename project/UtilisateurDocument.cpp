// The user's passwords, lockout state, its element of the users document and the reloads of its
// language and filters.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <cstring>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/PasswordScrambler.h"
#include "core/SettingsIni.h"
#include "core/TextCipher.h"
#include "core/TextHelpers.h"
#include "project/GestionPassword.h"
#include "project/Login.h"
#include "project/Projet.h"
#include "project/DocumentLock.h"
#include "project/ProtocoleServeur.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace {

// The elements a full save writes, in order, besides the rights and the counters.
constexpr std::array<const char*, 14> kElementsConnus = {
    "IsActiveDirectory", "MotDePasse",  "MotDePasseUnicode", "Guid",  "AttributList",
    "Historique",        "Generation",  "UtilisateurParent", "IsGroupe", "Mail",
    "LangueParDefaut",   "TzrModeleAutoriseList", "TzrFiltreList", "TzrFiltreHaving"};
constexpr std::array<const char*, 3> kCompteurs = {"T1", "T2", "T3"};

bool IsElementConnu(std::string_view aNom) {
  for (const char* nom : kElementsConnus)
    if (aNom == nom) return true;
  for (const char* nom : kCompteurs)
    if (aNom == nom) return true;
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    if (aNom == info.element) return true;
  return false;
}

// "True"/"False" in any case or a number; anything else, and a missing element, gives aDefaut.
bool BooleenLache(pugi::xml_node aElement, bool aDefaut) {
  if (!aElement) return aDefaut;
  try {
    return TexteEnBooleenStrict(aElement.child_value());
  } catch (const ExceptionDetail&) {
    return aDefaut;
  }
}

void Informer(const std::string& aMessage) { MontrerMessage(aMessage, mtInformation, Boutons({mbOK})); }

// The date-time as the stored counters and dates hold it: floating-point text in the current
// format settings; read back as a number, else as a date-time text.
std::string TexteDate(double aValeur) { return FloatToStr(aValeur, *FormatMachine()); }

double LireDate(const std::string& aTexte) {
  const auto format = FormatMachine();
  if (const std::optional<double> nombre = TryStrToFloat(aTexte, *format)) return *nombre;
  if (const std::optional<double> date = TryStrToDateTime(aTexte, *format)) return *date;
  throw ExceptionDetail(Msg(strrs_ReelIncorrect, aTexte));
}

// Sets the text of the child aNom, appending it when missing.
void EcrireEnPlace(pugi::xml_node aNoeud, const char* aNom, const std::string& aTexte) {
  pugi::xml_node element = aNoeud.child(aNom);
  if (!element) element = aNoeud.append_child(aNom);
  element.text().set(aTexte.c_str());
}

void Ajouter(pugi::xml_node aNoeud, const char* aNom, const std::string& aTexte) {
  aNoeud.append_child(aNom).text().set(aTexte.c_str());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Passwords

std::string TzrUtilisateur::ClassCrypter(const std::string& aChaine, bool aIsUnicode) {
  return vantelo::ClassCrypter(aChaine, aIsUnicode);
}

std::string TzrUtilisateur::ClassDecrypter(const std::string& aChaine, bool aIsUnicode) {
  return vantelo::ClassDecrypter(aChaine, aIsUnicode);
}

std::string TzrUtilisateur::MotDePasseClair() const {
  if (!FMotDePasseCrypteUnicode.empty()) return vantelo::ClassDecrypter(FMotDePasseCrypteUnicode, true);
  return DecrypterMotDePasse(FMotDePasseCrypteAnsi);
}

void TzrUtilisateur::SetMotDePasseClair(const std::string& aChaine) {
  FMotDePasseCrypteAnsi = CrypterMotDePasse(aChaine);
  FMotDePasseCrypteUnicode = vantelo::ClassCrypter(aChaine, true);
}

const std::string& TzrUtilisateur::ValeurChiffree::Chiffre() const {
  if (FClair) {
    FChiffre = vantelo::ClassCrypter(*FClair, false);
    FClair.reset();
  }
  return FChiffre;
}

std::string TzrUtilisateur::ValeurChiffree::Clair() const {
  return FClair ? *FClair : vantelo::ClassDecrypter(FChiffre, false);
}

double TzrUtilisateur::GetDateGenerationMotDePasseClair() const {
  // A new entry has never had its date set.
  if (FDateGenerationMotDePasseCrypte.IsVide()) return 0;
  return LireDate(FDateGenerationMotDePasseCrypte.Clair());
}

void TzrUtilisateur::SetDateGenerationMotDePasseClair(double aValeur) {
  FDateGenerationMotDePasseCrypte.SetClair(TexteDate(aValeur));
}

void TzrUtilisateur::ChangerMotDePasse(const std::string& aNouveau) {
  const TzrProjet* projet = Projet();
  const TzrGestionPassword* politique = projet ? &projet->zrGestionPassword() : nullptr;
  if (politique && politique->GetIsActifClair()) {
    if (politique->GetIsHistoriserPasswordClair()) {
      const std::string actuel = MotDePasseClair();
      FzrMotDePasseHistoriqueClair.Add(actuel);
      FzrMotDePasseHistoriqueCrypte.Add(vantelo::ClassCrypter(actuel, true));
      const auto taille = static_cast<std::size_t>(std::max(0, politique->GetCountPasswordHistoriqueClair()));
      while (FzrMotDePasseHistoriqueClair.Count() > 0 && FzrMotDePasseHistoriqueClair.Count() >= taille)
        FzrMotDePasseHistoriqueClair.Delete(0);
      while (FzrMotDePasseHistoriqueCrypte.Count() > 0 && FzrMotDePasseHistoriqueCrypte.Count() >= taille)
        FzrMotDePasseHistoriqueCrypte.Delete(0);
    } else {
      FzrMotDePasseHistoriqueClair.Clear();
      FzrMotDePasseHistoriqueCrypte.Clear();
    }
  }
  SetDateGenerationMotDePasseClair(Now());
  SetMotDePasseClair(aNouveau);
}

// ---------------------------------------------------------------------------------------------
// Lockout. A new entry that never had its counters set reads as not locked, no failure.

int TzrUtilisateur::GetCountTentativeClair() const {
  if (FCountTentativeCrypte.IsVide()) return 0;
  const std::string texte = FCountTentativeCrypte.Clair();
  const std::optional<int> nombre = TryStrToInt(texte);
  if (!nombre) throw ExceptionDetail(Msg(strrs_EntierIncorrect, texte));
  return *nombre;
}

void TzrUtilisateur::SetCountTentativeClair(int aValeur) {
  FCountTentativeCrypte.SetClair(std::to_string(aValeur));
}

bool TzrUtilisateur::GetIsBloqueClair() const {
  if (FIsBloqueCrypte.IsVide()) return false;
  return TexteEnBooleenStrict(FIsBloqueCrypte.Clair());
}

void TzrUtilisateur::SetIsBloqueClair(bool aValeur) {
  FIsBloqueCrypte.SetClair(aValeur ? "True" : "False");
}

double TzrUtilisateur::GetDateBlocageFiniClair() const {
  if (FDateBlocageFiniCrypte.IsVide()) return 0;
  return LireDate(FDateBlocageFiniCrypte.Clair());
}

void TzrUtilisateur::SetDateBlocageFiniClair(double aValeur) {
  FDateBlocageFiniCrypte.SetClair(TexteDate(aValeur));
}

void TzrUtilisateur::Bloquer(int aDureeBlocage) {
  SetIsBloqueClair(true);
  SetCountTentativeClair(0);
  SetDateBlocageFiniClair(Now() + aDureeBlocage * 60.0 / 86400.0);
}

void TzrUtilisateur::Debloquer() { SetIsBloqueClair(false); }

// ---------------------------------------------------------------------------------------------
// The element of the users document

void TzrUtilisateur::Charger(pugi::xml_node aXMLNode, bool aIsJusteLesNoms, bool aIsVersionne,
                             const TGererErreurChargement& aGererErreur) {
  // 1. Name.
  const pugi::xml_attribute attributNom = aXMLNode.attribute("Nom");
  std::string nom;
  if (attributNom) {
    nom = attributNom.value();
  } else {
    Informer(Msg(strrs_ImpLireNomUtilisateur));
    nom = Msg(strrs_UtilisateurAnonyme);
  }
  TzrOwnerFiltre::SetNom(nom);

  // 2. Directory flag.
  IsFromActiveDirectory = BooleenLache(aXMLNode.child("IsActiveDirectory"), false);

  // 3. Passwords: the Unicode form, else built from the legacy one.
  FMotDePasseCrypteAnsi = aXMLNode.child_value("MotDePasse");
  FMotDePasseCrypteUnicode = aXMLNode.child_value("MotDePasseUnicode");
  if (FMotDePasseCrypteUnicode.empty())
    FMotDePasseCrypteUnicode = vantelo::ClassCrypter(DecrypterMotDePasse(FMotDePasseCrypteAnsi), true);

  // 4. Identifier: one that does not decipher is no identifier.
  Guid.clear();
  if (const std::string guid = aXMLNode.child_value("Guid"); !guid.empty()) {
    try {
      Guid = vantelo::ClassDecrypter(guid, true);
    } catch (const std::exception&) {
      Guid.clear();
    }
  }

  // 5. History.
  FzrMotDePasseHistoriqueClair.Clear();
  FzrMotDePasseHistoriqueCrypte.Clear();
  for (pugi::xml_node h = aXMLNode.child("Historique").first_child(); h; h = h.next_sibling()) {
    if (h.type() != pugi::node_element) continue;
    const std::string crypte = h.child_value();
    FzrMotDePasseHistoriqueClair.Add(vantelo::ClassDecrypter(crypte, true));
    FzrMotDePasseHistoriqueCrypte.Add(crypte);
  }

  // 6. Generation date.
  FDateGenerationMotDePasseCrypte.SetChiffre(aXMLNode.child_value("Generation"));
  if (FDateGenerationMotDePasseCrypte.IsVide()) SetDateGenerationMotDePasseClair(0);

  // 7. Parent: exact name among the entries before this one.
  SetzrUtilisateurParent(nullptr);
  NomUtilisateurParent.clear();
  if (const std::string parent = aXMLNode.child_value("UtilisateurParent"); !parent.empty()) {
    // A plain scan: the list's name index is rebuilt after every addition, which a document read
    // entry by entry would pay for at each entry.
    TzrUtilisateur* trouve = nullptr;
    if (List())
      for (TzrComponent* item : List()->Items())
        if (item != this && item->GetNom() == parent) {
          trouve = dynamic_cast<TzrUtilisateur*>(item);
          if (trouve) break;
        }
    if (!trouve) throw ExceptionDetail(Msg(strrs_UtilisateurParentIntrouvable, parent, nom));
    SetzrUtilisateurParent(trouve);
  }

  // 8. Group flag, strictly.
  IsGroupe = false;
  try {
    const pugi::xml_node groupe = aXMLNode.child("IsGroupe");
    if (!groupe) throw ExceptionDetail(Msg(strrs_ImpLireIsGroupeUtilisateur));
    IsGroupe = TexteEnBooleenStrict(groupe.child_value());
  } catch (const ExceptionDetail&) {
    Informer(Msg(strrs_ImpLireIsGroupeUtilisateur));
    IsGroupe = false;
  }

  // 9. Mail.
  Email = aXMLNode.child_value("Mail");

  // 10. Rights, as stored; a missing one is False in a versioned document, else its default.
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) {
    const char* crypte = aXMLNode.child_value(info.element);
    if (*crypte)
      SetDroitCrypte(info.droit, crypte);
    else
      SetDroit(info.droit, !aIsVersionne && info.defautSansVersion);
  }

  // 11. Allowed models.
  FzrModeleAutoriseList.Charger(this, aXMLNode.child("TzrModeleAutoriseList"), aIsJusteLesNoms);

  // 12. Filter groups.
  if (!aIsJusteLesNoms) {
    TzrFiltreGroupe* where = TzrFiltreList::ClassCharger(this, aXMLNode.child("TzrFiltreList"), aGererErreur);
    TzrFiltreGroupe* ancien = zrFiltreWhere();
    SetzrFiltreWhere(where);
    if (ancien) ancien->Liberer();
    if (const pugi::xml_node having = aXMLNode.child("TzrFiltreHaving")) {
      TzrFiltreGroupe* groupe = TzrFiltreList::ClassCharger(this, having, aGererErreur);
      TzrFiltreGroupe* ancienHaving = zrFiltreHaving();
      SetzrFiltreHaving(groupe);
      if (ancienHaving) ancienHaving->Liberer();
    } else if (zrFiltreHaving()) {
      zrFiltreHaving()->Vider();
    }
  }

  // 13. Lockout counters.
  if (const pugi::xml_node t1 = aXMLNode.child("T1"); t1 && *t1.child_value())
    FCountTentativeCrypte.SetChiffre(t1.child_value());
  else
    SetCountTentativeClair(0);
  if (const pugi::xml_node t2 = aXMLNode.child("T2"); t2 && *t2.child_value())
    FIsBloqueCrypte.SetChiffre(t2.child_value());
  else
    SetIsBloqueClair(false);
  if (const pugi::xml_node t3 = aXMLNode.child("T3"); t3 && *t3.child_value())
    FDateBlocageFiniCrypte.SetChiffre(t3.child_value());
  else
    SetDateBlocageFiniClair(Now());

  // 14. Default language.
  FzrLangueParDefaut = nullptr;
  const std::string langue = aXMLNode.child_value("LangueParDefaut");
  if (!langue.empty() && langue != kIdAucune) {
    if (const TzrProjet* projet = Projet()) FzrLangueParDefaut = projet->zrLangueList().GetById(langue);
  }

  // 15. Attributes: "LOGIN" first.
  AttributList.Clear();
  AttributList.SetValue(kAttributLogin, GetNom());
  for (pugi::xml_node attribut : aXMLNode.child("AttributList").children("Attribut"))
    AttributList.SetValue(attribut.attribute("Nom").value(), attribut.attribute("Valeur").value());

  // Kept whole for the next full save.
  FElementsInconnus.reset();
  for (pugi::xml_node element = aXMLNode.first_child(); element; element = element.next_sibling()) {
    if (element.type() != pugi::node_element || IsElementConnu(element.name())) continue;
    if (!FElementsInconnus) FElementsInconnus = std::make_unique<pugi::xml_document>();
    FElementsInconnus->append_copy(element);
    if (aGererErreur) aGererErreur(this, nom + " : <" + element.name() + ">");
  }
}

void TzrUtilisateur::Sauver(pugi::xml_node aUtilisateurNode, bool aIsJusteGestionModele,
                            bool aIsJustePropriete) const {
  const std::string langue = FzrLangueParDefaut ? FzrLangueParDefaut->Id() : std::string(kIdAucune);
  if (aIsJustePropriete) {
    if (pugi::xml_attribute a = aUtilisateurNode.attribute("Nom"))
      a.set_value(GetNom().c_str());
    else
      aUtilisateurNode.append_attribute("Nom").set_value(GetNom().c_str());
    EcrireEnPlace(aUtilisateurNode, "IsActiveDirectory", IsFromActiveDirectory ? "True" : "False");
    EcrireEnPlace(aUtilisateurNode, "MotDePasse", FMotDePasseCrypteAnsi);
    EcrireEnPlace(aUtilisateurNode, "MotDePasseUnicode", FMotDePasseCrypteUnicode);
    EcrireEnPlace(aUtilisateurNode, "Guid", vantelo::ClassCrypter(Guid, true));
    EcrireEnPlace(aUtilisateurNode, "Mail", Email);
    EcrireEnPlace(aUtilisateurNode, "LangueParDefaut", langue);
    return;
  }
  if (aIsJusteGestionModele) {
    FzrModeleAutoriseList.Sauver(aUtilisateurNode);
    return;
  }

  while (pugi::xml_node enfant = aUtilisateurNode.first_child()) aUtilisateurNode.remove_child(enfant);
  while (pugi::xml_attribute a = aUtilisateurNode.first_attribute()) aUtilisateurNode.remove_attribute(a);
  aUtilisateurNode.append_attribute("Nom").set_value(GetNom().c_str());
  Ajouter(aUtilisateurNode, "IsActiveDirectory", IsFromActiveDirectory ? "True" : "False");
  Ajouter(aUtilisateurNode, "MotDePasse", FMotDePasseCrypteAnsi);
  Ajouter(aUtilisateurNode, "MotDePasseUnicode", FMotDePasseCrypteUnicode);
  Ajouter(aUtilisateurNode, "Guid", vantelo::ClassCrypter(Guid, true));
  pugi::xml_node attributs = aUtilisateurNode.append_child("AttributList");
  for (std::size_t i = 0; i < AttributList.Count(); ++i) {
    const std::string nom = AttributList.Names(i);
    if (SameTextAscii(nom, kAttributLogin)) continue;
    pugi::xml_node attribut = attributs.append_child("Attribut");
    attribut.append_attribute("Nom").set_value(nom.c_str());
    attribut.append_attribute("Valeur").set_value(AttributList.ValueFromIndex(i).c_str());
  }
  pugi::xml_node historique = aUtilisateurNode.append_child("Historique");
  for (std::size_t i = 0; i < FzrMotDePasseHistoriqueCrypte.Count(); ++i)
    Ajouter(historique, ("H" + std::to_string(i)).c_str(), FzrMotDePasseHistoriqueCrypte[i]);
  Ajouter(aUtilisateurNode, "Generation", FDateGenerationMotDePasseCrypte.Chiffre());
  Ajouter(aUtilisateurNode, "UtilisateurParent",
          FzrUtilisateurParent ? FzrUtilisateurParent->GetNom() : NomUtilisateurParent);
  Ajouter(aUtilisateurNode, "IsGroupe", IsGroupe ? "True" : "False");
  Ajouter(aUtilisateurNode, "Mail", Email);
  Ajouter(aUtilisateurNode, "LangueParDefaut", langue);
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    Ajouter(aUtilisateurNode, info.element, GetDroitCrypte(info.droit));
  FzrModeleAutoriseList.Sauver(aUtilisateurNode);
  if (zrFiltreWhere()) zrFiltreWhere()->Sauver(aUtilisateurNode);
  if (zrFiltreHaving()) zrFiltreHaving()->Sauver(aUtilisateurNode);
  const TzrProjet* projet = Projet();
  if (projet && projet->zrGestionPassword().IsBloquerUserActif()) {
    Ajouter(aUtilisateurNode, "T1", FCountTentativeCrypte.Chiffre());
    Ajouter(aUtilisateurNode, "T2", FIsBloqueCrypte.Chiffre());
    Ajouter(aUtilisateurNode, "T3", FDateBlocageFiniCrypte.Chiffre());
  }
  if (FElementsInconnus)
    for (pugi::xml_node element : FElementsInconnus->children()) aUtilisateurNode.append_copy(element);
}

// ---------------------------------------------------------------------------------------------
// Reloads from the users document

bool TzrUtilisateur::LireDocumentUtilisateur(pugi::xml_document& aDocument, bool aIsComplet) const {
  TzrProjet* projet = Projet();
  if (!projet) return false;
  TChargementInfo info =
      projet->GetFichierUtilisateurList(aIsComplet ? std::string() : GetNom(), TDemandeUtilisateurList::Lecture);
  const std::string chemin = info.IsStream ? info.Nom : info.Fichier;
  return LireDocumentXML(info, projet->GetIsUnicodePropriete(), aDocument, [&chemin](const std::string& aRaison) {
    return ExceptionDetail(Msg(strrs_ProblemeLectureFichier, chemin), aRaison);
  });
}

void TzrUtilisateur::ChargerLangue() {
  FzrLangueParDefaut = nullptr;
  pugi::xml_document document;
  if (!LireDocumentUtilisateur(document)) return;
  const TzrProjet* projet = Projet();
  for (pugi::xml_node element : document.document_element().children("TzrUtilisateur")) {
    if (GetNom() != element.attribute("Nom").value()) continue;
    const std::string langue = element.child_value("LangueParDefaut");
    FzrLangueParDefaut =
        langue.empty() || langue == kIdAucune ? nullptr : projet->zrLangueList().GetById(langue);
  }
}

void TzrUtilisateur::ChargerFiltre() {
  pugi::xml_document document;
  if (!LireDocumentUtilisateur(document)) return;
  ChargerFiltreDepuis(document);
}

void TzrUtilisateur::ChargerFiltreDepuis(const pugi::xml_document& aDocument) {
  zrFiltreWhere()->Vider();
  zrFiltreHaving()->Vider();
  for (pugi::xml_node element : aDocument.document_element().children("TzrUtilisateur")) {
    if (GetNom() != element.attribute("Nom").value()) continue;
    TzrFiltreGroupe* where = TzrFiltreList::ClassCharger(this, element.child("TzrFiltreList"));
    TzrFiltreGroupe* ancien = zrFiltreWhere();
    SetzrFiltreWhere(where);
    ancien->Liberer();
    TzrFiltreGroupe* having = TzrFiltreList::ClassCharger(this, element.child("TzrFiltreHaving"));
    TzrFiltreGroupe* ancienHaving = zrFiltreHaving();
    SetzrFiltreHaving(having);
    ancienHaving->Liberer();
    break;
  }
}

void TzrUtilisateur::ChargerFiltreAvecFiltreParent() {
  // One reading of the whole document gives the entry's groups and its ancestors' from the same
  // version of it. It is also the reading the project server grants a user: another user's own
  // element, a group's included, is served to that user alone.
  pugi::xml_document document;
  if (LireDocumentUtilisateur(document, true)) {
    ChargerFiltreDepuis(document);
    std::size_t pas = 0;
    const std::size_t limite = List() ? List()->Count() + 1 : 1024;
    for (TzrUtilisateur* p = FzrUtilisateurParent; p && pas <= limite; p = p->FzrUtilisateurParent, ++pas)
      p->ChargerFiltreDepuis(document);
  }
  RajouterFiltreUtilisateurParent();
}

void TzrUtilisateur::RajouterFiltreUtilisateurParent() {
  std::size_t pas = 0;
  const std::size_t limite = List() ? List()->Count() + 1 : 1024;
  for (const TzrUtilisateur* p = FzrUtilisateurParent; p && pas <= limite; p = p->FzrUtilisateurParent, ++pas) {
    if (p->zrFiltreWhere()) SetzrFiltreWhere(zrFiltreWhere()->Fusionner(this, *p->zrFiltreWhere()));
    if (p->zrFiltreHaving()) SetzrFiltreHaving(zrFiltreHaving()->Fusionner(this, *p->zrFiltreHaving()));
  }
}

void TzrUtilisateur::VerifierChargement(const TGererErreurChargement& aGererErreur) {
  VerifierChargementFiltresUtilisateur(*this, aGererErreur);
}

// ---------------------------------------------------------------------------------------------
// The one-user load of the allowed models

void TzrUtilisateur::ChargerDocumentModeleAutorise(pugi::xml_node aRacine) {
  for (pugi::xml_node element : aRacine.children()) {
    if (GetNom() != element.attribute("Nom").value()) continue;
    FzrModeleAutoriseList.Charger(this, element.child("TzrModeleAutoriseList"), false);
    return;
  }
}

void TzrUtilisateur::ChargerDossierEtChampInterdit(const std::string& aLogin, bool aIsServeurCrypte,
                                                   bool aIsCompatible5704, bool aIsUnicode) {
  TzrProjet* projet = Projet();
  if (!projet) return;
  // 1. The folders are rebuilt from the entries as they stand, creating those the project lacks.
  if (TzrDossierDiffuseList* dossiers = projet->zrDossierDiffuseList()) {
    for (std::size_t i = 0; i < dossiers->Count(); ++i) dossiers->GetItem(i)->zrModeleList().Clear();
    for (std::size_t i = 0; i < FzrModeleAutoriseList.Count(); ++i) {
      const TzrModeleAutorise* entree = FzrModeleAutoriseList.GetItem(i);
      TzrDossierDiffuse* dossier = dossiers->GetByNom(entree->NomDossierDiffuse());
      if (!dossier) {
        dossier = new TzrDossierDiffuse(projet, entree->NomDossierDiffuse());
        dossier->SetList(dossiers);
        dossiers->Add(dossier);
      }
      if (entree->zrModele()) dossier->zrModeleList().Add(entree->zrModele());
    }
  }
  // 2. Server side: the document goes to the client, and only this user's element of it, so that
  // no other user's protected password leaves the server.
  if (projet->IsServer()) {
    std::error_code ec;
    if (std::filesystem::exists(projet->CheminUtilisateur(), ec))
      projet->EnvoyerStreamServerXML(projet->CheminUtilisateur(), aIsServeurCrypte, false, false, aIsUnicode,
                                     aIsCompatible5704 ? 1 : 0, GetNom());
    return;
  }
  // 3. Client: the document from the file or, through the project server, this user's element.
  pugi::xml_document document;
  const bool isServeur = projet->zrLogin() && projet->zrLogin()->TypeLogin() == cTCPIP;
  if (isServeur) {
    try {
      TChargementInfo info = projet->GetDossierEtChampInterdit(aLogin.empty() ? GetNom() : aLogin);
      if (!LireDocumentXML(info, projet->GetIsUnicodePropriete(), document,
                           [](const std::string& aRaison) { return ExceptionDetail(aRaison); }))
        return;
    } catch (const ExceptionDetail& e) {
      // The exchange's failures are told, never raised: the entries stay as step 1 left them.
      Informer(e.Message());
      return;
    }
  } else {
    TChargementInfo info = TzrLogin::RemplirChargementInfoFichier(projet->CheminUtilisateur());
    const std::string chemin = info.Fichier;
    if (!LireDocumentXML(info, true, document, [&chemin](const std::string& aRaison) {
          return ExceptionDetail(Msg(strrs_ProblemeLectureFichier, chemin), aRaison);
        }))
      return;
  }
  // 4. This user's element gives the entries, read in full.
  ChargerDocumentModeleAutorise(document.document_element());
}

// ---------------------------------------------------------------------------------------------
// The server side of a login proof

namespace {

// The element of aUtilisateur (name without regard to case) in a users document read from aChemin;
// none when the document does not read, repeats a name or lacks the user.
pugi::xml_node ElementLogin(pugi::xml_document& aDocument, const std::string& aChemin, const std::string& aUtilisateur) {
  if (!aDocument.load_file(aChemin.c_str())) return {};
  if (!NomUtilisateurRepete(aDocument.document_element()).empty()) return {};
  for (pugi::xml_node e : aDocument.document_element().children("TzrUtilisateur"))
    if (SameTextAscii(e.attribute("Nom").value(), aUtilisateur)) return e;
  return {};
}

// Only what the proof needs: the names, passwords and counters of this one element.
void ChargerPourLogin(TzrUtilisateur& aUtilisateur, pugi::xml_node aElement) {
  pugi::xml_document copie;
  pugi::xml_node seul = copie.append_copy(aElement);
  seul.remove_child("UtilisateurParent");
  aUtilisateur.Charger(seul, true, true);
}

}  // namespace

TResultatLogin VerifierLoginServeur(TzrProjet& aProjet, const std::string& aUtilisateur, const std::string& aMotDePasse,
                                    std::string* aNomStocke) {
  try {
    const std::string chemin = aProjet.CheminUtilisateur();
    pugi::xml_document document;
    const pugi::xml_node element = ElementLogin(document, chemin, aUtilisateur);
    if (!element) return TResultatLogin::Refuse;
    TzrGestionPassword politique(nullptr);
    politique.Charger(SettingsIni(aProjet.FichierIniIntake()));
    TzrUtilisateur utilisateur(&aProjet);
    ChargerPourLogin(utilisateur, element);
    const bool isVerrouillage = politique.IsBloquerUserActif();
    if (isVerrouillage && utilisateur.GetIsBloqueClair() && Now() < utilisateur.GetDateBlocageFiniClair())
      return TResultatLogin::Refuse;
    // A user imported from the directory, while the project logs in through it, proves his
    // password to the directory (a bind over TLS); the others against the stored password.
    const pugi::xml_node racine = document.document_element();
    const auto booleen = [](const char* aTexte) {
      try {
        return TexteEnBooleenStrict(aTexte);
      } catch (const ExceptionDetail&) {
        return false;
      }
    };
    const bool isAnnuaire = booleen(racine.attribute("IsActiveDirectory").value());
    // Over the network an empty stored password would let anyone in who knows the name (a new
    // project's Admin has one): it must be set first.
    if (!(isAnnuaire && utilisateur.IsFromActiveDirectory) && utilisateur.MotDePasseClair().empty())
      return TResultatLogin::MotDePasseAbsent;
    const bool accepte = TzrAuthentification(nullptr).IsPasswordValide(
        &utilisateur, aMotDePasse, isAnnuaire, racine.attribute("Domaine").value(),
        booleen(racine.attribute("IsWinNT").value()));
    const std::string nomStocke = element.attribute("Nom").value();
    if (!isVerrouillage) {
      if (accepte && aNomStocke) *aNomStocke = nomStocke;
      return accepte ? TResultatLogin::Accepte : TResultatLogin::Refuse;
    }

    // The counters change on the document as it is now, under its lock from the read to the
    // write: another login or a write of the document in between would otherwise be undone. The
    // check above (a directory bind may take seconds) runs without it. A folder where no lock can
    // be made cannot take the write either, which then refuses the login.
    std::optional<DocumentLock> verrou;
    try {
      verrou.emplace(chemin);
    } catch (const ExceptionDetail&) {
    }
    pugi::xml_document actuel;
    const pugi::xml_node elementActuel = ElementLogin(actuel, chemin, nomStocke);
    if (!elementActuel || nomStocke != elementActuel.attribute("Nom").value()) return TResultatLogin::Refuse;
    TzrUtilisateur compteurs(&aProjet);
    ChargerPourLogin(compteurs, elementActuel);
    if (compteurs.GetIsBloqueClair()) {
      // Locked meanwhile by another failure.
      if (Now() < compteurs.GetDateBlocageFiniClair()) return TResultatLogin::Refuse;
      compteurs.Debloquer();
    }
    if (accepte) {
      compteurs.SetCountTentativeClair(0);
    } else {
      const int echecs = compteurs.GetCountTentativeClair() + 1;
      if (echecs >= politique.GetCountTentativeClair())
        compteurs.Bloquer(politique.GetDureeBlocageClair());
      else
        compteurs.SetCountTentativeClair(echecs);
    }
    compteurs.SauverCompteurs(elementActuel);
    if (!SauverXML(actuel, chemin, 0600)) return TResultatLogin::Refuse;
    if (accepte && aNomStocke) *aNomStocke = nomStocke;
    return accepte ? TResultatLogin::Accepte : TResultatLogin::Refuse;
  } catch (const std::exception&) {
    return TResultatLogin::Refuse;
  }
}

bool VerifierLoginServeur(TzrProjet& aProjet, const std::string& aUtilisateur, const std::string& aMotDePasse) {
  return VerifierLoginServeur(aProjet, aUtilisateur, aMotDePasse, nullptr) == TResultatLogin::Accepte;
}

void ServirDossierEtChampInterdit(TzrProjet& aProjet, LecteurCanal& aLecteur, ITransport& aTransport,
                                  const std::function<bool(const std::string&)>& aIsUtilisateurPermis) {
  const std::string nom = ClassDecrypter(aLecteur.LireLigne(), true);
  TzrUtilisateur* utilisateur = nullptr;
  if (aIsUtilisateurPermis(nom) && aProjet.ChargerUtilisateurList(true, false) && aProjet.zrUtilisateurList())
    utilisateur = aProjet.zrUtilisateurList()->GetByNom(nom);
  if (!utilisateur) {
    EcrireLigneServeur(aTransport, ClassCrypter("UserInconnu", false));
    return;
  }
  EcrireLigneServeur(aTransport, ClassCrypter("UserReconnu", false));
  utilisateur->ChargerDossierEtChampInterdit(nom, true, false, true);
}

void TzrUtilisateur::SauverCompteurs(pugi::xml_node aUtilisateurNode) const {
  EcrireEnPlace(aUtilisateurNode, "T1", FCountTentativeCrypte.Chiffre());
  EcrireEnPlace(aUtilisateurNode, "T2", FIsBloqueCrypte.Chiffre());
  EcrireEnPlace(aUtilisateurNode, "T3", FDateBlocageFiniCrypte.Chiffre());
}

}  // namespace vantelo
