/*
 * Gives the Data and Builder projects what they add to the common TzrProjet: preferences, checks
 * on new names, the marks of a loading run, the rewriting of fixed-value files and the cleanup
 * that may precede a Builder load. Each constructor creates the preference object, and
 * ChargerPreference fills it later. For a Builder load, ChargerTout asks ClassIsNettoyage, calls
 * the process-wide cleanup if one is installed, then runs the common load. A cleanup must
 * therefore be installed before the load that is to use it.
 */
#include "project/ProjetEdition.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/Dialogues.h"
#include "core/EcritureAtomique.h"
#include "core/Editeur.h"
#include "core/FichierTexte.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "core/StringList.h"
#include "core/TextEncoding.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// Text made only of spaces, tabs, CR and LF gives an empty string. For "  ab " debut is 2 and fin
// is 3, so substr(2, 2) returns "ab".
std::string Rogner(const std::string& aTexte) {
  const auto debut = aTexte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  const auto fin = aTexte.find_last_not_of(" \t\r\n");
  return aTexte.substr(debut, fin - debut + 1);
}

void Informer(const std::string& aMessage) { MontrerMessage(aMessage, mtInformation, Boutons({mbOK})); }

// Not owned: nothing here frees the object. constinit sets the null before any dynamic
// initialisation, so a pointer stored by another file's static initialiser is not overwritten.
constinit std::atomic<INettoyageModeleInutile*> gNettoyage{nullptr};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrProjetData

TzrProjetData::TzrProjetData(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList,
                             const std::string& aNom, const std::string& aCheminKernfold)
    : TzrProjet(aOwner, aLogin, aProjetList, aNom, aCheminKernfold),
      FzrPreferenceData(std::make_unique<TzrPreferenceData>(nullptr)) {}

TzrProjetData::~TzrProjetData() = default;

void TzrProjetData::ChargerPreference() { FzrPreferenceData->Charger(); }

bool TzrProjetData::IsSupprimerDansCorbeille() const { return FzrPreferenceData->IsSupprimerPoubelle; }

// Removing FinETL keeps the previous run's end time from being read as the end of this one. One
// Now() serves both the date and the time, so they stay consistent around midnight.
void TzrProjetData::EcrireDebutETL() {
  try {
    SettingsIni ini(FichierIniIntake());
    const double maintenant = Now();
    ini.WriteString("Execution", "DateETL", DateToStr(maintenant, *FormatMachine()));
    ini.WriteString("Execution", "DebutETL", TimeToStr(maintenant, *FormatMachine()));
    ini.DeleteKey("Execution", "FinETL");
    ini.UpdateFile();
  } catch (const std::exception&) {
    // A loading run goes on without its marks.
  }
}

// DebutETL stays and DateETL is written again: a run from 23:50 to 00:10 ends with the second
// day's date beside both times.
void TzrProjetData::EcrireFinETL() {
  try {
    SettingsIni ini(FichierIniIntake());
    const double maintenant = Now();
    ini.WriteString("Execution", "DateETL", DateToStr(maintenant, *FormatMachine()));
    ini.WriteString("Execution", "FinETL", TimeToStr(maintenant, *FormatMachine()));
    ini.UpdateFile();
  } catch (const std::exception&) {
    // A loading run goes on without its marks.
  }
}

void TzrProjetData::ReEnregistrerSupportUnicode() {
  std::error_code ec;
  if (!fs::is_directory(CheminFixer(), ec)) return;
  // Paths are collected before any rewrite, because changing a directory while iterating over it
  // may make the iterator miss or repeat entries.
  std::vector<fs::path> fichiers;
  for (const auto& entree : fs::directory_iterator(CheminFixer(), ec)) {
    const std::string nom = entree.path().filename().string();
    if (nom == ".svn" || !entree.is_regular_file(ec) || entree.path().extension() != ".fix") continue;
    fichiers.push_back(entree.path());
  }
  std::sort(fichiers.begin(), fichiers.end());
  for (const fs::path& fichier : fichiers) {
    // Read whole first: the file is replaced only once its new form is complete.
    std::string texte;
    {
      // The inner block destroys the reader before the file is replaced. Each line read gets CR
      // LF, so the last one ends with it even if the file's did not.
      TLecteurTexte lecteur(fichier.string());
      std::string ligne;
      while (lecteur.LireLigne(ligne)) texte += ligne + "\r\n";
    }
    // The Unicode form starts with the UTF-8 byte order mark; the other is converted from UTF-8
    // and has none.
    RemplacerFichierAtomique(fichier, IsUnicode() ? "\xEF\xBB\xBF" + texte : Utf8ToAnsi(texte));
  }
}

bool TzrProjetData::IsNouveauNomModeleAutorise(const std::string& aNomModele, const std::string& aCheminModele) {
  std::error_code ec;
  // The trimmed copy serves only the blank test, so "   " is refused as empty; the checks below
  // receive the name as given.
  if (Rogner(aNomModele).empty()) {
    Informer(Msg(strrs_NomPasVide));
    return false;
  }
  if (!IsNomFichierValide(aNomModele)) return false;
  // With the error_code form a path that cannot be examined gives false instead of an exception.
  if (fs::is_regular_file(aCheminModele, ec)) {
    Informer(Msg(strrs_ModExistChanger));
    return false;
  }
  return true;
}

bool TzrProjetData::IsNouveauNomDossierAutorise(const std::string& aNomDossier, const std::string& aCheminDossier) {
  std::error_code ec;
  if (Rogner(aNomDossier).empty()) {
    Informer(Msg(strrs_NomPasVide));
    return false;
  }
  if (!IsNomFichierValide(aNomDossier)) return false;
  if (fs::is_directory(aCheminDossier, ec)) {
    Informer(Msg(strrs_DossierExistChanger));
    return false;
  }
  return true;
}

bool TzrProjetData::IsNouveauNomConnexionAutorise(const std::string& aNomConnexion,
                                                  const std::string& aCheminConnexion) {
  std::error_code ec;
  if (Rogner(aNomConnexion).empty()) {
    Informer(Msg(strrs_DevezSpecifNom));
    return false;
  }
  // The name becomes a folder of the model folder: a name that is no file name would leave it.
  if (!IsNomFichierValide(aNomConnexion)) return false;
  if (fs::is_directory(aCheminConnexion, ec)) {
    Informer(Msg(strrs_ConnexionExisteChanger));
    return false;
  }
  return true;
}

// Stops at the first match, so models after it are not visited. The name comparison is
// case-sensitive, and a field that is not flagged as an index does not count even if its index
// name matches.
bool TzrProjetData::HasIndex(const std::string& aNomIndex) const {
  TzrConnexionList& connexions = zrConnSourceList();
  for (std::size_t c = 0; c < connexions.Count(); ++c) {
    TzrModeleList& modeles = ModeleListDe(*connexions.GetItem(c));
    for (std::size_t m = 0; m < modeles.Count(); ++m) {
      TzrModele* modele = modeles.GetItem(m);
      // Must come before the model's field list is read, which is why this const lookup can still
      // act on the models.
      modele->VerifierChargement();
      const TzrChampBIList& champs = modele->zrChampBIList();
      for (std::size_t i = 0; i < champs.Count(); ++i) {
        const TzrChampBI* champ = champs.GetItem(i);
        if (champ->IsIndex() && champ->NomIndex() == aNomIndex) return true;
      }
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// TzrProjetBuilder

void SetNettoyageModeleInutile(INettoyageModeleInutile* aNettoyage) {
  // Release here pairs with acquire in the getter: a thread that sees the pointer also sees the
  // object as it was built before being installed.
  gNettoyage.store(aNettoyage, std::memory_order_release);
}

INettoyageModeleInutile* GetNettoyageModeleInutile() { return gNettoyage.load(std::memory_order_acquire); }

TzrProjetBuilder::TzrProjetBuilder(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList,
                                   const std::string& aNom, const std::string& aCheminKernfold)
    : TzrProjet(aOwner, aLogin, aProjetList, aNom, aCheminKernfold),
      FzrPreferenceBuilder(std::make_unique<TzrPreferenceBuilder>(nullptr)) {}

// The report is released while the base project still exists, since the base destructor runs only
// after this body.
TzrProjetBuilder::~TzrProjetBuilder() {
  FzrPreferenceBuilder.reset();
  SetzrReportSDK(nullptr);
}

void TzrProjetBuilder::SetzrReportSDK(TzrComponent* aReport) {
  // Without this test, setting the report already held would free it and then keep the dangling
  // pointer.
  if (FzrReportSDK == aReport) return;
  if (FzrReportSDK) FzrReportSDK->Liberer();
  FzrReportSDK = aReport;
}

void TzrProjetBuilder::ChargerPreference() { FzrPreferenceBuilder->Charger(); }

std::string TzrProjetBuilder::GetNomReporting(const TzrComponent*) const { return {}; }

std::string TzrProjetBuilder::GetNomPage(const TzrComponent*) const { return {}; }

// The tests depend only on the arguments, so the decision can be checked without a project. An
// empty first argument never leads to a cleanup.
bool TzrProjetBuilder::ClassIsNettoyage(TProduitType aProduit, const std::string& aPremierArgument,
                                        TModeChargement aModeChargement) {
  if (aProduit == pMessenger || aProduit == pMessengerRun || aProduit == pMessengerRunWin || aProduit == pPage)
    return false;
  const auto commencePar = [&aPremierArgument](std::string_view aPrefixe) {
    // The length test comes first so that a shorter argument cannot match. For "/port:81" the
    // first 6 characters equal "/Port:" with case ignored, and the cleanup is ruled out.
    return aPremierArgument.size() >= aPrefixe.size() &&
           SameTextAscii(std::string_view(aPremierArgument).substr(0, aPrefixe.size()), aPrefixe);
  };
  if (commencePar("/Port:") || commencePar("/ProcessID:")) return false;
  if (aModeChargement != mcSeulModeleUtile || aPremierArgument.empty()) return false;
  // These words are compared whole, not as prefixes: "slide" is refused, while "Slides" passes and
  // returns true.
  for (const char* reserve : {"Builder", "Replace", "Slide", "Presentation"})
    if (SameTextAscii(aPremierArgument, reserve)) return false;
  return true;
}

void TzrProjetBuilder::ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                                   const std::string& aCompteurProjet, bool aIsServeurCrypte,
                                   const TGererErreurChargement& aGererErreurChargement,
                                   bool aIsChargerCorrespondance) {
  std::exception_ptr erreur;
  // The mode is read before the common load runs, so it is the value the preferences hold at this
  // point.
  if (ClassIsNettoyage(GetProduitType(), PremierArgumentHote(), FzrPreferenceBuilder->ModeChargement)) {
    if (INettoyageModeleInutile* nettoyage = GetNettoyageModeleInutile()) {
      try {
        nettoyage->SupprimerModeleInutile(*this, GetzrUtilisateur());
      } catch (...) {
        // The error is kept rather than thrown at once, so that a failed cleanup still leaves the
        // user with a loaded project.
        erreur = std::current_exception();
      }
    } else {
      EcrireJournal("Chargement de " + NomAvecKernfold() +
                    " : aucun nettoyage des modèles inutiles n'est installé, tous les modèles sont chargés");
    }
  }
  TzrProjet::ChargerTout(aAccueil, aIsChargerAvecUtilisateur, aIsAfficherAccueil, aCompteurProjet, aIsServeurCrypte,
                         aGererErreurChargement, aIsChargerCorrespondance);
  // Reached only when the common load returns normally; if that load throws, its own exception
  // goes to the caller and the kept one is dropped.
  if (erreur) std::rethrow_exception(erreur);
}

}  // namespace vantelo
