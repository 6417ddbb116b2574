// The project's own documents: the users document (local or through the project server), the
// user attribute names, the model-management document with the distributed folders and the
// correspondence tables.
//
// A read that stops half-way, or reads by names only, leaves out what a whole write would need:
// the project remembers it, and refuses the writes that would drop what was left out.

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

#include "core/Codec.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "core/StringList.h"
#include "core/TextCipher.h"
#include "project/DocumentLock.h"
#include "project/DossierDiffuse.h"
#include "project/Login.h"
#include "project/Projet.h"
#include "project/ProtocoleServeur.h"
#include "project/TableCorres.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNomDocumentUtilisateur = "Utilisateur.inf";

struct EcrivainChaine : pugi::xml_writer {
  std::string Texte;
  void write(const void* aDonnees, std::size_t aTaille) override {
    Texte.append(static_cast<const char*>(aDonnees), aTaille);
  }
};

bool LireBooleen(const char* aTexte) { return TryStrToBool(aTexte, FormatFixe()).value_or(false); }

// The stored document of a source: the decoded stream, or the file. Throws ExceptionDetail
// (strrs_ProblemeLectureFichier) when it does not parse.
void ChargerDocument(pugi::xml_document& aDocument, const TChargementInfo& aInfo, const std::string& aChemin) {
  const pugi::xml_parse_result resultat =
      aInfo.IsStream ? aDocument.load_buffer(aInfo.Stream.data(), aInfo.Stream.size())
                     : aDocument.load_file(aChemin.c_str());
  if (!resultat) throw ExceptionDetail(Msg(strrs_ProblemeLectureFichier, aChemin), resultat.description());
}

std::string Refus(const std::string& aDocument) {
  return Msg(strrs_EcritureFichierImpossible, aDocument);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Users document

bool TzrProjet::ChargerUtilisateurList(bool aIsJusteNom, bool aIsChargerQueAdmin) {
  if (!aIsChargerQueAdmin) return ChargerUtilisateurListPour(aIsJusteNom, {});
  return ChargerUtilisateurListPour(aIsJusteNom, [](std::string_view aNom) { return aNom == "Admin"; });
}

bool TzrProjet::ChargerUtilisateurSeul(const std::string& aNom) {
  return ChargerUtilisateurListPour(true, [&aNom](std::string_view aAutre) { return SameTextAscii(aAutre, aNom); });
}

bool TzrProjet::ChargerUtilisateurListPour(bool aIsJusteNom, const std::function<bool(std::string_view)>& aGarder) {
  const TChargementInfo source = GetFichierUtilisateurList("", TDemandeUtilisateurList::Lecture);
  const std::string nomCourant = FzrUtilisateur ? FzrUtilisateur->GetNom() : std::string();

  // A user held alone (single-user mode) goes too: the list takes its place.
  LibererUtilisateurs();
  if (!FzrUtilisateurList) FzrUtilisateurList = std::make_unique<TzrUtilisateurList>();
  FUtilisateursLusJusteNom.clear();
  FIsUtilisateurListEchec = false;

  std::error_code ec;
  const bool fichierExiste = !source.IsStream && fs::is_regular_file(source.Fichier, ec);
  TzrUtilisateur* enCours = nullptr;
  try {
    if (source.IsStream || fichierExiste) {
      pugi::xml_document document;
      ChargerDocument(document, source, source.IsStream ? std::string(kNomDocumentUtilisateur) : source.Fichier);
      const pugi::xml_node racine = document.document_element();
      // Two entries of one name (letter case ignored): which one a lookup finds would decide
      // who logs in and with what rights, so none is read.
      if (const std::string repete = NomUtilisateurRepete(racine); !repete.empty())
        throw ExceptionDetail(Msg(strrs_NomUtilisateurRepete, repete));
      const bool estVersionne = !racine.attribute("Version").empty();
      FzrUtilisateurList->IsActiveDirectory = LireBooleen(racine.attribute("IsActiveDirectory").value());
      FzrUtilisateurList->IsWinNT = LireBooleen(racine.attribute("IsWinNT").value());
      FzrUtilisateurList->NomDomaine = racine.attribute("Domaine").value();
      // The entries kept, with the groups above them: an entry's read looks its parent up among
      // the entries before it.
      std::set<std::string> gardes;
      if (aGarder) {
        std::map<std::string, pugi::xml_node> parNom;
        for (pugi::xml_node element : racine.children()) {
          if (element.type() != pugi::node_element) continue;
          const std::string nom = element.attribute("Nom").value();
          if (aGarder(nom)) {
            gardes.insert(nom);
            for (std::string parent = element.child_value("UtilisateurParent"); !parent.empty();) {
              const auto trouve = parNom.find(parent);
              if (trouve == parNom.end() || !gardes.insert(parent).second) break;
              parent = trouve->second.child_value("UtilisateurParent");
            }
          }
          parNom.emplace(nom, element);
        }
      }
      for (pugi::xml_node element : racine.children()) {
        if (element.type() != pugi::node_element) continue;
        if (aGarder && !gardes.count(element.attribute("Nom").value())) {
          // The others are left out of this read: it is not whole.
          FIsUtilisateurListEchec = true;
          continue;
        }
        enCours = new TzrUtilisateur(this);
        enCours->SetList(FzrUtilisateurList.get());
        FzrUtilisateurList->Add(enCours);
        enCours->Charger(element, aIsJusteNom, estVersionne);
        if (aIsJusteNom) FUtilisateursLusJusteNom.insert(enCours);
        enCours = nullptr;
      }
    }
  } catch (const std::exception& e) {
    // The users read so far stay; the one that failed is incomplete.
    FIsUtilisateurListEchec = true;
    if (enCours) FUtilisateursLusJusteNom.insert(enCours);
    MontrerInformation(e.what(), false);
    EcrireJournal("Erreur a lecture du fichier : " + (source.IsStream ? source.Nom : source.Fichier));
  }

  FzrUtilisateur = nomCourant.empty() ? nullptr : FzrUtilisateurList->GetByNom(nomCourant);
  if (source.IsStream || fichierExiste) return true;
  // Without a users document, only a new project (no model-management document either) is right.
  return !fs::exists(CheminGestionModele(), ec);
}

void TzrProjet::SetIsUtilisateurComplet(const TzrUtilisateur* aUtilisateur) { FUtilisateursLusJusteNom.erase(aUtilisateur); }

bool TzrProjet::SauverUtilisateurList(TzrUtilisateur* aUtilisateurUnique, bool aIsJusteGestionModele,
                                      bool aIsJustePropriete) {
  const bool isPartiel = aUtilisateurUnique || aIsJusteGestionModele;
  // Refused before anything is asked or written: a write must not drop what a read left out.
  if (!isPartiel && !IsUtilisateurListComplete()) throw ExceptionDetail(Refus(CheminUtilisateur()), Msg(strrs_ProblemeLectureFichier, CheminUtilisateur()));
  if (aUtilisateurUnique && !aIsJusteGestionModele && !aIsJustePropriete &&
      FUtilisateursLusJusteNom.count(aUtilisateurUnique))
    throw ExceptionDetail(Refus(CheminUtilisateur()), aUtilisateurUnique->GetNom());
  if (aIsJusteGestionModele && FIsDossierDiffuseListEchec)
    throw ExceptionDetail(Refus(CheminUtilisateur()), Msg(strrs_ProblemeLectureFichier, CheminGestionModele()));

  const TChargementInfo source = GetFichierUtilisateurList(
      "", isPartiel ? TDemandeUtilisateurList::SauverPartie : TDemandeUtilisateurList::SauverGestionComplete);
  // The file is read and written back under its lock, so that a server's login or another
  // writer in between is not undone. A folder where no lock can be made is left to the write,
  // which reports it.
  std::optional<DocumentLock> verrou;
  if (!source.IsStream) {
    std::error_code ec;
    fs::create_directories(GetCheminKernfold(), ec);
    try {
      verrou.emplace(CheminUtilisateur());
    } catch (const ExceptionDetail&) {
    }
  }

  pugi::xml_document document;
  if (isPartiel) {
    ChargerDocument(document, source, source.IsStream ? std::string(kNomDocumentUtilisateur) : source.Fichier);
    pugi::xml_node racine = document.document_element();
    if (aUtilisateurUnique) {
      for (pugi::xml_node element : racine.children()) {
        if (aUtilisateurUnique->GetNom() != element.attribute("Nom").value()) continue;
        aUtilisateurUnique->Sauver(element, aIsJusteGestionModele, aIsJustePropriete);
        break;
      }
    } else if (FzrUtilisateurList) {
      for (pugi::xml_node element : racine.children()) {
        if (element.type() != pugi::node_element) continue;
        if (TzrUtilisateur* u = FzrUtilisateurList->GetByNom(element.attribute("Nom").value()))
          u->Sauver(element, aIsJusteGestionModele, aIsJustePropriete);
      }
    }
  } else {
    pugi::xml_node racine = document.append_child("TzrUtilisateurList");
    const TzrUtilisateurList* liste = FzrUtilisateurList.get();
    racine.append_attribute("Version") = TexteVersion();
    racine.append_attribute("IsActiveDirectory") = liste && liste->IsActiveDirectory ? "True" : "False";
    racine.append_attribute("Domaine") = liste ? liste->NomDomaine.c_str() : "";
    racine.append_attribute("IsWinNT") = liste && liste->IsWinNT ? "True" : "False";
    for (std::size_t i = 0; liste && i < liste->Count(); ++i)
      liste->GetItem(i)->Sauver(racine.append_child("TzrUtilisateur"), aIsJusteGestionModele, aIsJustePropriete);
  }

  if (source.IsStream) {
    const bool isUnicode = GetIsUnicodePropriete();
    EcrivainChaine ecrivain;
    document.save(ecrivain, "  ", pugi::format_default, isUnicode ? pugi::encoding_utf8 : pugi::encoding_latin1);
    TzrClientTCP& client = ClientServeur();
    const std::string reponse =
        EnvoyerUtilisateurList(client, EncodeForTransfer(std::move(ecrivain.Texte), FEnvoiTypeUtilisateurList, isUnicode));
    if (reponse == "OK") return true;
    MontrerMessage(Msg(strrs_ServeurPasDroitEcritureUtilisateur, NomServeur(), GetNom()), mtError, Boutons({mbOK}));
    if (reponse != "ErreurEcritureUserList") MontrerMessage(Msg(strrs_MessageInconnu, reponse), mtError, Boutons({mbOK}));
    return false;
  }

  std::error_code ec;
  fs::create_directories(GetCheminKernfold(), ec);
  // The atomic writer replaces the file in one step: the old document stays until the new one is whole.
  // The document holds every user's password: private to the account that runs the product.
  const bool resultat = SauverXML(document, CheminUtilisateur(), 0600);
  EcrireJournal("Ecriture de la gestion des utilisateurs", {}, GetCheminKernfold());
  return resultat;
}

void TzrProjet::ChargerAttributList() {
  FAttributList.Clear();
  FAttributList.Add("LOGIN");
  auto ajouter = [this](const std::string& aNom) {
    for (const std::string& nom : FAttributList.Lignes())
      if (SameTextAscii(nom, aNom)) return;
    FAttributList.Add(aNom);
  };
  const TChargementInfo source = GetFichierIntakeIni();
  if (!source.IsStream) {
    for (const auto& [cle, valeur] : SettingsIni(source.Fichier).ReadSectionValues("Attribut"))
      if (!valeur.empty()) ajouter(valeur);
    return;
  }
  StringList entrees;
  entrees.SetCommaText(source.Stream);
  std::size_t i = 0;
  while (i < entrees.Count() && !SameTextAscii(entrees[i], "[Attribut]")) ++i;
  for (++i; i < entrees.Count() && !(entrees[i].size() > 0 && entrees[i][0] == '['); ++i) {
    const std::size_t egal = entrees[i].find('=');
    if (egal == std::string::npos) continue;
    const std::string valeur = entrees[i].substr(egal + 1);
    if (!valeur.empty()) ajouter(valeur);
  }
}

// ---------------------------------------------------------------------------------------------
// Model-management document

void TzrProjet::ChargerDossierDiffuseList() {
  std::error_code ec;
  FIsDossierDiffuseListEchec = false;
  if (!fs::exists(CheminGestionModele(), ec)) return;
  FzrDossierDiffuseList->Vider(false);
  try {
    pugi::xml_document document;
    const pugi::xml_parse_result resultat = document.load_file(CheminGestionModele().c_str());
    if (!resultat) throw ExceptionDetail(Msg(strrs_ProblemeLectureFichier, CheminGestionModele()), resultat.description());
    for (pugi::xml_node element : document.document_element().children("TzrDossierDiffuse")) {
      auto* dossier = new TzrDossierDiffuse(this);
      dossier->SetList(FzrDossierDiffuseList.get());
      FzrDossierDiffuseList->Add(dossier);
      dossier->Charger(element);
    }
  } catch (const std::exception& e) {
    // What was read stays; the writes that would drop the rest are refused.
    FIsDossierDiffuseListEchec = true;
    EcrireJournal(std::string("Erreur a lecture du fichier : ") + CheminGestionModele() + " : " + e.what());
  }
}

bool TzrProjet::SauverDossierDiffuseList() {
  if (FIsDossierDiffuseListEchec)
    throw ExceptionDetail(Refus(CheminGestionModele()), Msg(strrs_ProblemeLectureFichier, CheminGestionModele()));
  pugi::xml_document document;
  pugi::xml_node racine = document.append_child("TzrProjetData");
  for (std::size_t i = 0; i < FzrDossierDiffuseList->Count(); ++i)
    FzrDossierDiffuseList->GetItem(i)->Sauver(racine);
  std::error_code ec;
  fs::create_directories(GetCheminKernfold(), ec);
  return SauverXML(document, CheminGestionModele());
}

// ---------------------------------------------------------------------------------------------
// Correspondence tables

void TzrProjet::ChargerTableCorrespondanceList(bool aIsChargerValeur) {
  FzrTableCorresList->Vider(false);
  std::error_code ec;
  if (!fs::is_directory(CheminCorrespondance(), ec)) return;
  // Listed by name, so that the order never depends on the file system.
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(CheminCorrespondance(), ec)) {
    if (entree.is_regular_file(ec) && entree.path().extension() == ".cor")
      noms.push_back(entree.path().stem().string());
  }
  std::sort(noms.begin(), noms.end());
  for (const std::string& nom : noms) {
    auto* table = new TzrTableCorres(this, FzrTableCorresList.get(), nom);
    FzrTableCorresList->Add(table);
    if (aIsChargerValeur) table->Charger();
  }
}

std::optional<CorrespondenceTable> TzrProjet::GetTableCorres(std::string_view aNom) {
  TzrTableCorres* table = FzrTableCorresList ? FzrTableCorresList->GetByNom(aNom) : nullptr;
  if (!table) return std::nullopt;
  if (!table->IsCharged()) table->Charger();
  return CorrespondenceTable{table->Valeur, table->ValeurParDefaut()};
}

}  // namespace vantelo
