// The model document (".mdl"): TzrModele::Sauver, SauverNoeud, Charger and ChargerNoeud.
//
// One child element per setting, then the lists (each writes and reads its own element), the
// translations of the name, the pending owner and the availability flag. Booleans are written
// "-1"/"0" except for the few elements that have always been written "True"/"False"; reals in the
// machine's regional format, read back whichever of "." and "," they hold.

#include <atomic>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "connectivity/ProjetServices.h"
#include "core/Codec.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextEncoding.h"
#include "core/TextHelpers.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/ElementReader.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/ModeleProjet.h"
#include "model/objects/Table.h"
#include "model/sql/Requete.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// Atomic so that threads can set and read the switch without a lock; constinit gives it its value
// before any dynamic initialisation runs.
constinit std::atomic<bool> gChargerImmediatement{true};

// Owner given to a model whose document names none.
constexpr std::string_view kProprietaireParDefaut = "Admin";
constexpr std::string_view kLangueNone = "None";
constexpr std::string_view kLangueAucune = "Aucune";

// The loader reads both forms through LireBooleen, "-1" as a number other than 0 and "True" by its
// text, so changing the form of an element does not break its reading.
const char* B1(bool aValeur) { return aValeur ? "-1" : "0"; }
const char* B2(bool aValeur) { return aValeur ? "True" : "False"; }

// An empty text still writes the element. The loader treats many empty elements as absent, so an
// empty value and a missing element often take the same path there.
void Ajouter(pugi::xml_node aParent, const char* aNom, const std::string& aTexte) {
  aParent.append_child(aNom).text().set(aTexte.c_str());
}

// The separator may be a comma or a point depending on the machine; LireReel accepts both.
std::string Reel(double aValeur) { return FloatToStr(aValeur, *FormatMachine()); }

// A number is true unless 0; "True" and "False" in any case; anything else is unreadable.
std::optional<bool> LireBooleen(std::string_view aTexte) {
  if (SameTextAscii(aTexte, "True")) return true;
  if (SameTextAscii(aTexte, "False")) return false;
  // "-1" and "2" are true, "0" is false. Text that is no integer gives none, which leaves the
  // caller to choose between a silent default and a reported error.
  if (auto entier = TryStrToInt(aTexte)) return *entier != 0;
  return std::nullopt;
}

// Either separator is the decimal one, whatever the machine writing the document used.
std::optional<double> LireReel(std::string aTexte) {
  // Built once, on the first call, then shared.
  static const FormatSettings point = [] {
    FormatSettings format;
    format.DecimalSeparator = ".";
    format.ThousandSeparator = "";
    return format;
  }();
  // "12,5" and "12.5" both read as 12.5. The text must hold no thousands separator: "1,234.5"
  // would become "1.234.5", which is not a number.
  for (char& c : aTexte)
    if (c == ',') c = '.';
  return TryStrToFloat(aTexte, point);
}

// Tabs as "#9", CR LF pairs as "#13#10": the hand-written SQL stays on one line of the document.
std::string CoderTexteSQL(const std::string& aTexte) {
  std::string resultat;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    if (aTexte[i] == '\t') {
      resultat += "#9";
    } else if (aTexte[i] == '\r' && i + 1 < aTexte.size() && aTexte[i + 1] == '\n') {
      // The pair is consumed as one unit, hence the extra increment. A CR or an LF on its own is
      // copied unchanged. For example a, tab, b, CR LF, c becomes a#9b#13#10c.
      resultat += "#13#10";
      ++i;
    } else {
      resultat += aTexte[i];
    }
  }
  return resultat;
}

std::string DecoderTexteSQL(const std::string& aTexte) {
  std::string resultat;
  for (std::size_t i = 0; i < aTexte.size();) {
    // compare stops at the end of the text, so testing six characters near the end is allowed and
    // simply does not match.
    if (aTexte.compare(i, 6, "#13#10") == 0) {
      resultat += "\r\n";
      i += 6;
    } else if (aTexte.compare(i, 2, "#9") == 0) {
      resultat += '\t';
      i += 2;
    } else {
      resultat += aTexte[i++];
    }
  }
  return resultat;
}

// Decides whether the delete-insert values are also stored as numbers, which do not depend on a
// regional date format.
bool IsTypeDate(TChampType aType) { return aType == ftzrDateTime || aType == ftzrDate; }

// -1, 0 or 1 as the program is older than, as new as or newer than the document, by the major,
// minor and release numbers; none when a version text does not hold numbers.
std::optional<int> ComparerVersionsDocument(const std::string& aProgramme, const std::string& aDocument) {
  try {
    return ComparerVersion(aProgramme, aDocument, true);
  } catch (const std::exception&) {
    // The caller turns none into 0, so a version that cannot be read gives no warning and does not
    // stop the load.
    return std::nullopt;
  }
}

}  // namespace

void SetLoadModelsImmediately(bool aValeur) { gChargerImmediatement.store(aValeur); }
bool LoadModelsImmediately() { return gChargerImmediatement.load(); }

// The model's name comes from the file name: a path ending in Ventes.mdl gives Ventes, which
// Charger later applies as the component's name.
TChargementInfo LoadingInfoForFile(const std::string& aFichier) {
  TChargementInfo info;
  info.Fichier = aFichier;
  info.Nom = NomFichierSansExtension(aFichier);
  return info;
}

// ---------------------------------------------------------------------------------------------
// Saving

void TzrModele::Sauver() { SauverDocument(); }

// Returns false when the document could not be written; the model then stays modified and keeps
// its previous owner. Sauver drops this result, so a caller that must know calls this method.
bool TzrModele::SauverDocument() {
  pugi::xml_document document;
  // The root carries the class name. Charger requires it to start with "TzrModele", so a class
  // saved through here needs a name with that prefix.
  pugi::xml_node racine = document.append_child(NomClasse());
  racine.append_attribute("Version").set_value(TexteVersion());
  SauverNoeud(racine);

  const std::string chemin = CheminModele();
  std::error_code ec;
  // The error code is not tested here: a folder that could not be created shows up as a failed
  // write just below.
  fs::create_directories(fs::path(chemin).parent_path(), ec);
  // Replaced in one step: a failed write never destroys the document already there, and the
  // pending owner becomes the owner only once the document says so.
  if (!SauverXML(document, chemin)) return false;
  FIsModified = false;
  TzrPermission::SetProprietaire(ProprietaireModifie());
  return true;
}

// Element names must match those read in ChargerDocument. Settings are found there by name, so
// their order is free, but the lists are loaded in document order: writing the tables first means
// they exist before the joins, fields and filters are read.
void TzrModele::SauverNoeud(pugi::xml_node aRacine) {
  Ajouter(aRacine, "Description", FDescription);
  Ajouter(aRacine, "TimeOut", Reel(FTimeOut));
  Ajouter(aRacine, "IsTimeOut", B1(FIsGererTimeOut));
  Ajouter(aRacine, "FrequenceMAJ", std::string(IdentifiantEnum(FFrequenceMAJ)));
  Ajouter(aRacine, "DateMAJ", Reel(FDateMAJ));
  Ajouter(aRacine, "DateDernierETL", Reel(FDateDernierETL));
  Ajouter(aRacine, "DateDernierETLOK", Reel(FDateDernierETLOK));
  // Automatic SQL is not stored, so an empty element agrees with the loader's fallback, which
  // takes empty SQL as automatic when the flag is missing.
  Ajouter(aRacine, "TexteSQL", FIsTexteSQLAuto ? std::string() : CoderTexteSQL(FTexteSQL));
  Ajouter(aRacine, "IsTexteSQLAutomatique", B2(FIsTexteSQLAuto));
  Ajouter(aRacine, "IsDistinct", B1(FIsDistinct));
  Ajouter(aRacine, "IsChargement", B1(FIsChargement));
  // The condition covers both tests before the question mark. Other models write an empty element,
  // and the loader reads this setting under the same condition, so the empty text is not reported
  // as unreadable.
  Ajouter(aRacine, "IsInclureSourceETL", IsModeleDW() || Nature() == mnDW ? B1(FIsInclureSourceETL) : "");
  Ajouter(aRacine, "ModeInsertion", std::string(IdentifiantEnum(FModeInsertion)));
  Ajouter(aRacine, "Zoom", std::to_string(FZoom));
  Ajouter(aRacine, "DestinationType", std::string(IdentifiantEnum(FDestinationType)));
  // The path is kept for a CSV destination alone; for another destination type it is dropped on
  // save and comes back empty.
  Ajouter(aRacine, "CheminDestination", FDestinationType == iCSV ? FCheminDestination : std::string());
  Ajouter(aRacine, "IsCSVAvecLibelle", B1(FIsCSVAvecLibelle));
  Ajouter(aRacine, "IsNommageAuto", B1(FIsNommageAuto));
  Ajouter(aRacine, "NomTable", NomTableSQL(false));
  Ajouter(aRacine, "PosHorzScroll", std::to_string(PositionScrollHorizontal));
  Ajouter(aRacine, "PosVertScroll", std::to_string(PositionScrollVertical));
  Ajouter(aRacine, "IsCompterLigne", B1(FIsCompterLigne));
  Ajouter(aRacine, "IsFermerConnexion", B1(FIsFermerConnexion));
  Ajouter(aRacine, "IsConserverIndex", B1(FIsConserverIndex));
  Ajouter(aRacine, "NombreMultiligne", std::to_string(FNombreMultiligne));

  // Tested for null first: without a delete-insert field the values are not dates and no numeric
  // copy is written.
  const bool isChampDate = FzrChampDeleteInsert && IsTypeDate(FzrChampDeleteInsert->TypeChamp());
  if (FzrChampDeleteInsert) Ajouter(aRacine, "ChampDeleteInsert", FzrChampDeleteInsert->GetNomSQL());
  Ajouter(aRacine, "OperateurDeleteInsert", std::string(IdentifiantEnum(FOperateurDeleteInsert)));
  Ajouter(aRacine, "ValeurDeleteInsert", FValeurDeleteInsert.CommaText());
  if (isChampDate) {
    // Dates are stored twice, as the text the user sees and as numbers. The loader prefers the
    // numbers, so a document written with one regional date format still gives the right days on a
    // machine with another. If a value does not convert, the text stands alone.
    if (auto nombres = ConvertirValeursDateEnNombre(FValeurDeleteInsert.ToStringList()))
      Ajouter(aRacine, "ValeurDeleteInsertBis", nombres->CommaText());
  }
  Ajouter(aRacine, "ValeurDeleteInsert2", FValeurDeleteInsert2);
  // The second value counts for the two "between" operators. kValueAll and kValueEmpty are
  // markers, not dates, so they are kept out of the conversion.
  if (isChampDate && (FOperateurDeleteInsert == opComprisEntre || FOperateurDeleteInsert == opNonComprisEntre) &&
      !FValeurDeleteInsert2.empty() && FValeurDeleteInsert2 != kValueAll && FValeurDeleteInsert2 != kValueEmpty) {
    // Parsed in the machine's format, because that is how the text was entered, but written in the
    // fixed format, which the loader also uses.
    if (auto date = TryStrToDateTime(FValeurDeleteInsert2, *FormatMachine()))
      Ajouter(aRacine, "ValeurDeleteInsert2Bis", FloatToStr(*date, FormatFixe()));
  }
  Ajouter(aRacine, "IsTexteAutoDeleteInsert", B2(FIsTexteAutomatiqueDeleteInsert));
  if (!FIsTexteAutomatiqueDeleteInsert) Ajouter(aRacine, "TexteDeleteInsert", FTexteDeleteInsert);
  // The field is stored by its SQL name and looked up again in the loaded field list, so that name
  // is what links the two.
  if (FChampInsertUpdate) Ajouter(aRacine, "NomSQLChampInsertUpdate", FChampInsertUpdate->GetNomSQL());

  if (!FIsLight) {
    FzrTableList->Sauver(aRacine);
    FzrJointureList->Sauver(aRacine);
    FzrLienVirtuelList->Sauver(aRacine);
  }
  FzrChampBIList->Sauver(aRacine);
  zrFiltreWhere()->Sauver(aRacine);
  zrFiltreHaving()->Sauver(aRacine);
  if (!FIsLight) FzrRequeteList->Sauver(aRacine);

  pugi::xml_node traduction = aRacine.append_child("Traduction");
  const StringList& traductions = zrTraductionList();
  for (std::size_t i = 0; i < traductions.Count(); ++i) {
    pugi::xml_node langue = traduction.append_child("Langue");
    langue.append_attribute("Id").set_value(traductions.Names(i).c_str());
    langue.append_attribute("Valeur").set_value(traductions.ValueFromIndex(i).c_str());
  }
  // Writes the pending owner, not the current one; SauverDocument makes it current after the write
  // has succeeded.
  Ajouter(aRacine, "Proprietaire", ProprietaireModifie());
  Ajouter(aRacine, "ModeleIsDisponible", B2(FIsDisponible));
}

// ---------------------------------------------------------------------------------------------
// Loading

void TzrModele::Recharger() { Charger(LoadingInfoForFile(CheminModele()), false); }

// Completes a deferred load: Charger had kept the information without reading the document. The
// override flag makes the second call read it, and it stays set, so later calls to Charger on this
// model load at once.
void TzrModele::VerifierChargement() {
  if (FIsCharged) return;
  FIsOverrideCharger = true;
  Charger(FChargementInfo, false);
}

// Nothing to read at this level. Charger calls it before ChargerDocument and after resetting
// FIsElementDefaute, so a fault reported from here through SignalerElementDefaute still counts
// when the modified state is set.
void TzrModele::ChargerNoeud(pugi::xml_node /*aRacine*/, const TGererErreurChargement& /*aGererErreurChargement*/) {}

// Records the fault as well as reporting it: ChargerDocument leaves the model modified when the
// flag is set. Without a handler the user sees a message box, so an unattended load should pass
// one.
void TzrModele::SignalerElementDefaute(const std::string& aMessage,
                                       const TGererErreurChargement& aGererErreurChargement) {
  FIsElementDefaute = true;
  if (aGererErreurChargement) aGererErreurChargement(this, aMessage);
  else MontrerMessage(aMessage, mtInformation, Boutons({mbOK}));
}

// Either postpones or performs the load, depending on FIsOverrideCharger. When it performs it, the
// order is fixed: read and check the document, set the name, reset the fault flag, run
// ChargerNoeud, then ChargerDocument. An unusable document throws; damaged settings or lists are
// reported and the load goes on.
void TzrModele::Charger(TChargementInfo aChargementInfo, bool aIsAvecAvertissementVersion,
                        const TGererErreurChargement& aGererErreurChargement) {
  if (!FIsOverrideCharger) {
    // Nothing is read yet, so a missing or damaged file goes unnoticed until VerifierChargement
    // runs.
    FChargementInfo = std::move(aChargementInfo);
    FIsCharged = false;
    return;
  }
  // Set before reading, so a VerifierChargement reached during the load returns at once instead of
  // starting a second one.
  FIsCharged = true;
  IProjetServices* projet = Projet();
  // Used in messages. With no file given, the name plus ".mdl" stands in for it.
  const std::string nomDocument =
      !aChargementInfo.Fichier.empty() ? aChargementInfo.Fichier : aChargementInfo.Nom + ".mdl";
  // Logs the failure and returns the exception without throwing it, so the caller chooses the
  // moment. The journal gets message and detail in one line, while the exception keeps them apart.
  const auto echec = [&](const std::string& aDetail) {
    const std::string message = Msg(strrs_ProblemeLectureFichier, nomDocument);
    EcrireJournal(message + " : " + aDetail);
    return ExceptionDetail(message, aDetail);
  };

  pugi::xml_document document;
  if (!LireDocumentXML(aChargementInfo, projet ? projet->GetIsUnicodePropriete() : true, document, echec)) return;
  const pugi::xml_node racine = document.document_element();
  if (!racine) throw echec("document sans élément racine");
  // The prefix has nine characters, so the root of another model class is accepted as long as its
  // name begins the same way.
  if (std::string_view(racine.name()).substr(0, 9) != "TzrModele")
    throw echec("élément racine « " + std::string(racine.name()) + " » au lieu de « " + NomClasse() + " »");

  // The stored name, without the rename of SetNom: the document is the model's file already.
  if (!aChargementInfo.Nom.empty()) TzrComponent::SetNom(aChargementInfo.Nom);
  // Cleared here because a reload would otherwise inherit the faults of the previous load.
  FIsElementDefaute = false;
  ChargerNoeud(racine, aGererErreurChargement);
  ChargerDocument(racine, aIsAvecAvertissementVersion, aGererErreurChargement);
}

// Settings come first, then the old lists are emptied and the new ones read, then the settings
// that point to a field are resolved, since they need the loaded field list. The modified flag and
// the ETL dates are set after that, because reading the lists can disturb them.
void TzrModele::ChargerDocument(pugi::xml_node aRacine, bool aIsAvecAvertissementVersion,
                                const TGererErreurChargement& aGererErreurChargement) {
  IProjetServices* projet = Projet();
  const auto signaler = [&](const std::string& aMessage) {
    if (aGererErreurChargement) aGererErreurChargement(this, aMessage);
    else MontrerMessage(aMessage, mtInformation, Boutons({mbOK}));
  };

  // ---- Version warning ----
  auto* avertissement = dynamic_cast<IProjetAvertissementVersion*>(projet);
  // A project that offers the warning flag is warned once; without such a project the warning
  // comes at each load that asks for it.
  if (!IsModeSDK() && aIsAvecAvertissementVersion &&
      !(avertissement && avertissement->GetIsAvertissementVersionModeleDejaFait())) {
    if (pugi::xml_attribute version = aRacine.attribute("Version")) {
      // Compared part by part as numbers: "10.0" is newer than "9.5".
      const std::string document = version.value();
      const std::string programme = TexteVersion();
      if (ComparerVersionsDocument(programme, document).value_or(0) < 0) {
        // The flag is raised before the message is shown, so a model loaded while the message is
        // open does not repeat it.
        if (avertissement) avertissement->SetIsAvertissementVersionModeleDejaFait(true);
        signaler(Msg(strrs_ModeleCreeVersionSuperieure, document, programme));
      }
    }
  }

  // ---- Settings ----
  // A setting that cannot be read is reported and takes its default: the rest of the document
  // still loads, and the model stays modified so that the next save writes a clean document.
  // The messages are only worded for a setting that fails.
  bool isModifie = false;
  const std::string nom = GetNom();
  const ElementReader elements(aRacine);
  const auto texte = [&](std::string_view aElement) { return std::string(elements.Text(aElement)); };
  // Unlike signaler, this also marks the model as modified. Use it where the loaded value differs
  // from what the document holds.
  const auto erreur = [&](const std::string& aMessage) {
    signaler(aMessage);
    isModifie = true;
  };
  // The target is assigned in both cases, so a reload never keeps the previous value of a setting
  // that failed.
  const auto lireReel = [&](const char* aElement, double& aValeur, const auto& aMessage, double aDefaut) {
    if (auto valeur = LireReel(texte(aElement))) {
      aValeur = *valeur;
    } else {
      aValeur = aDefaut;
      erreur(aMessage());
    }
  };
  // The silent variant: a missing or unreadable element takes the default with no message and no
  // modified mark. lireBooleenGarde is the one that reports.
  const auto lireBooleen = [&](const char* aElement, bool aDefaut) {
    return LireBooleen(elements.Text(aElement)).value_or(aDefaut);
  };
  const auto lireBooleenGarde = [&](const char* aElement, bool& aValeur, const auto& aMessage, bool aDefaut) {
    if (auto valeur = LireBooleen(elements.Text(aElement))) {
      aValeur = *valeur;
    } else {
      aValeur = aDefaut;
      erreur(aMessage());
    }
  };
  const auto lireEntier = [&](const char* aElement, int& aValeur, const auto& aMessage, int aDefaut) {
    if (auto valeur = TryStrToInt(elements.Text(aElement))) {
      aValeur = *valeur;
    } else {
      aValeur = aDefaut;
      erreur(aMessage());
    }
  };
  // T is deduced from both the target and the default, so the two must have the same enum type.
  const auto lireEnum = [&]<typename T>(const char* aElement, T& aValeur, const auto& aMessage, T aDefaut) {
    if (auto valeur = TrouverEnumParIdentifiant<T>(elements.Text(aElement))) {
      aValeur = *valeur;
    } else {
      aValeur = aDefaut;
      erreur(aMessage());
    }
  };
  // Returns a function rather than a text, which is what delays the wording until a read fails.
  const auto message = [](TMessageKey aCle) { return [aCle] { return Msg(aCle); }; };
  // Holds nom by reference, so the result must not outlive this call; here it is used at once.
  const auto messageNom = [&nom](TMessageKey aCle) { return [aCle, &nom] { return Msg(aCle, nom); }; };

  lireReel("DateDernierETL", FDateDernierETL, message(strrs_ImpLireDateDernierETL), 0);
  // A document without this date takes the date of the last ETL, so DateDernierETL has to be read
  // before it. A date that is present but unreadable becomes 0 and is reported.
  if (elements.Text("DateDernierETLOK").empty()) FDateDernierETLOK = FDateDernierETL;
  else lireReel("DateDernierETLOK", FDateDernierETLOK, message(strrs_ImpLireDateDernierETL), 0);
  FIsNommageAuto = lireBooleen("IsNommageAuto", true);
  FNomTableSQL = texte("NomTable");
  // Every model needs a table name: an empty one is generated again instead of being reported.
  if (FNomTableSQL.empty()) RegenererNomTableSQL(false);
  FDescription = texte("Description");
  lireReel("TimeOut", FTimeOut, messageNom(strrs_ImpLireTimeOut), kUneMinute);
  FIsGererTimeOut = lireBooleen("IsTimeOut", true);
  lireEnum("FrequenceMAJ", FFrequenceMAJ, messageNom(strrs_ImpLireFreqMAJMod), fAucune);
  lireReel("DateMAJ", FDateMAJ, messageNom(strrs_ImpLireDateMAJMod), 0);
  FTexteSQL = DecoderTexteSQL(texte("TexteSQL"));
  const std::string texteAuto = texte("IsTexteSQLAutomatique");
  // Depends on FTexteSQL being decoded already, since the fallback looks at whether it is empty.
  if (auto valeur = LireBooleen(texteAuto)) {
    FIsTexteSQLAuto = *valeur;
  } else {
    // Absent (older documents) or unreadable: the SQL is automatic exactly when none is written.
    FIsTexteSQLAuto = FTexteSQL.empty();
    // A missing flag is normal and stays silent; text that is no boolean is reported and quoted.
    if (!texteAuto.empty()) erreur(nom + " : " + Msg(strrs_ValeurPasBool, texteAuto));
  }
  lireBooleenGarde("IsDistinct", FIsDistinct, messageNom(strrs_ImpLireDistinctMod), false);
  lireBooleenGarde("IsChargement", FIsChargement, messageNom(strrs_ImpLireChargementMod), true);
  // The same condition as in SauverNoeud. For other models the element is empty, and reading it
  // would report an error at each load.
  if (IsModeleDW() || Nature() == mnDW)
    lireBooleenGarde("IsInclureSourceETL", FIsInclureSourceETL, messageNom(strrs_ImpLireIsInclureSourceETL), false);
  lireEnum("ModeInsertion", FModeInsertion, messageNom(strrs_ImpLireModeInsertMod), iSuppInsertion);
  lireEntier("Zoom", FZoom, messageNom(strrs_ImpLireZoomMod), 8);
  lireEnum("DestinationType", FDestinationType, messageNom(strrs_ImpLireDestMod), iDW);
  FCheminDestination = texte("CheminDestination");
  FIsCSVAvecLibelle = lireBooleen("IsCSVAvecLibelle", false);
  lireEntier("PosHorzScroll", PositionScrollHorizontal, messageNom(strrs_ImpLirePosHorzMod), 0);
  lireEntier("PosVertScroll", PositionScrollVertical, messageNom(strrs_ImpLirePosVertMod), 0);
  // Written by every version; read back so that the flag survives a save and a load.
  FIsCompterLigne = lireBooleen("IsCompterLigne", false);
  FIsFermerConnexion = lireBooleen("IsFermerConnexion", false);
  FIsConserverIndex = lireBooleen("IsConserverIndex", false);
  const std::string multiligne = texte("NombreMultiligne");
  // A missing count means 1 without a message; text that is no integer also gives 1 but is
  // reported.
  if (multiligne.empty()) {
    FNombreMultiligne = 1;
  } else {
    lireEntier(
        "NombreMultiligne", FNombreMultiligne, [&] { return nom + " : " + Msg(strrs_EntierIncorrect, multiligne); }, 1);
  }

  // ---- Lists ----
  if (FzrJointureList) FzrJointureList->Vider(false);
  if (FzrLienVirtuelList) FzrLienVirtuelList->Vider(false);
  // Both point into the field list emptied just below, so they are cleared first and would
  // otherwise dangle. They are set again further down for the Data products and stay null for the
  // others.
  FzrChampDeleteInsert = nullptr;
  FChampInsertUpdate = nullptr;
  // Emptied for light models too: reloading must not add the fields a second time.
  FzrChampBIList->Vider(false);
  if (!FIsLight) {
    // A light model skips these lists on loading, so they are not emptied for it either. The
    // tables go last, after the joins, fields and filters that refer to their columns.
    zrFiltreWhere()->Vider();
    zrFiltreHaving()->Vider();
    FzrRequeteList->Vider(false);
    FzrTableList->Vider(false);
  }

  FIsDisponible = lireBooleen("ModeleIsDisponible", false);
  std::string proprietaire = texte("Proprietaire");
  if (proprietaire.empty()) proprietaire = kProprietaireParDefaut;
  // Current and pending owner get the same value: after a load no change of owner is waiting.
  TzrPermission::SetProprietaire(proprietaire);
  TzrPermission::SetProprietaireModifie(proprietaire);

  // Reading the lists goes through setters that would mark the model and clear its load dates;
  // a load changes neither.
  const TDateTime dateETL = FDateDernierETL;
  const TDateTime dateETLOK = FDateDernierETLOK;
  // Lists are read in the order of the document. Elements that match no list name, the settings
  // among them, pass through without effect.
  for (pugi::xml_node element : aRacine.children()) {
    const std::string_view nomElement = element.name();
    const bool isChampBI = nomElement == "TzrChampBIList";
    // A light model takes its calculated fields and nothing else.
    if (FIsLight && !isChampBI) continue;
    try {
      if (nomElement == "TzrTableList" || nomElement == "TzrVisuelTableList") {
        FzrTableList->Charger(this, element);
      } else if (nomElement == "TzrJointureList") {
        // A join the loader had to change (an old Informix document) must be saved again.
        if (FzrJointureList->Charger(this, element, aGererErreurChargement)) isModifie = true;
      } else if (nomElement == "TzrVisuelJointureList") {
        FzrJointureList->Charger(this, element, aGererErreurChargement);
      } else if (nomElement == "TzrLienVirtuelList") {
        FzrLienVirtuelList->Charger(this, element, aGererErreurChargement);
      } else if (isChampBI) {
        FzrChampBIList->Charger(this, element, aGererErreurChargement);
      } else if (nomElement == "TzrFiltreList" || nomElement == "TzrFiltreHaving") {
        // Nodes that do not read stay in the tree, unreadable: the model then refuses to run
        // rather than run with less of its filter. A container that is no tree at all is kept
        // whole by its root, with the same effect.
        TzrFiltreGroupe* arbre = nullptr;
        try {
          arbre = TzrFiltreList::ClassCharger(this, element, aGererErreurChargement);
        } catch (const std::exception& e) {
          // The element is copied as raw XML, without added indentation, and handed to the new
          // root, so the unreadable filter is kept as text.
          std::ostringstream texte;
          element.print(texte, "", pugi::format_raw);
          arbre = new TzrFiltreGroupe(this, nullptr, std::string(kNomRacineFiltre));
          arbre->MarquerIllisible(texte.str(), e.what(), true);
          // Reported through signaler and not erreur, so an unreadable filter does not by itself
          // mark the model as modified.
          signaler(nom + " : " + std::string(nomElement) + " : " + Msg(strrs_FiltreIllisible, e.what()));
        }
        const bool isWhere = nomElement == "TzrFiltreList";
        // The old root is fetched before the setter replaces it and freed afterwards, so the model
        // does not point to a freed tree in between.
        TzrFiltreGroupe* ancien = isWhere ? zrFiltreWhere() : zrFiltreHaving();
        if (isWhere) SetzrFiltreWhere(arbre);
        else SetzrFiltreHaving(arbre);
        if (ancien) ancien->Liberer();
      } else if (nomElement == "TzrRequeteList") {
        FzrRequeteList->Charger(this, element);
      }
    } catch (const std::exception& e) {
      // One damaged list does not lose the rest of the model.
      erreur(nom + " : " + std::string(nomElement) + " : " + e.what());
    }
  }

  if (!FIsLight) {
    // Runs after the loop because it needs the tables and fields in place, whatever their order in
    // the document.
    zrFiltreWhere()->MAJ(false);
    // Every calculated field on a source column is among that column's destinations.
    if (!IsModeleConso()) {
      // The membership test avoids a second entry for a field that reading the list had already
      // registered. Fields without a source column, or whose source has no destination list, are
      // skipped.
      for (std::size_t i = 0; i < FzrChampBIList->Count(); ++i) {
        TzrChampBI* champ = FzrChampBIList->GetItem(i);
        TzrChamp* source = champ->zrChampSource();
        if (source && source->zrChampDestList() && !source->zrChampDestList()->Contient(champ))
          source->zrChampDestList()->Add(champ);
      }
    }
  }

  // ---- Load settings of the Data products ----
  if (IsProduitData()) {
    // An empty name means that no field was chosen and is silent; a name that no longer matches a
    // field leaves the pointer null and is reported.
    const std::string nomDeleteInsert = texte("ChampDeleteInsert");
    if (!nomDeleteInsert.empty()) {
      FzrChampDeleteInsert = FzrChampBIList->GetByNomSQL(nomDeleteInsert, true, false);
      if (!FzrChampDeleteInsert) erreur(Msg(strrs_ImpLireChpSupprLigneInsert, nomDeleteInsert, nom));
    }
    const std::string operateur = texte("OperateurDeleteInsert");
    // A missing operator becomes opEgal silently, while an unknown identifier gives the same value
    // with a message.
    if (operateur.empty()) {
      FOperateurDeleteInsert = opEgal;
    } else if (auto valeur = TrouverEnumParIdentifiant<TFiltreOperateurType>(operateur)) {
      FOperateurDeleteInsert = *valeur;
    } else {
      FOperateurDeleteInsert = opEgal;
      erreur(nom + " : " + Msg(strrs_IdentifiantEnumInconnu, operateur, "TFiltreOperateurType"));
    }

    // The type decides how stored numbers turn back into dates; without a field the values are
    // treated as text.
    const TChampType typeChamp = FzrChampDeleteInsert ? FzrChampDeleteInsert->TypeChamp() : ftzrTexte;
    FValeurDeleteInsert.SetCommaText(texte("ValeurDeleteInsert"));
    const std::string valeursBis = texte("ValeurDeleteInsertBis");
    if (!valeursBis.empty()) {
      StringList nombres;
      nombres.SetCommaText(valeursBis);
      // Replaces the text read just above. If the numbers do not convert, that text remains.
      if (auto dates = ConvertirValeursNombreEnDate(nombres, typeChamp))
        FValeurDeleteInsert.SetCommaText(dates->CommaText());
    }
    FValeurDeleteInsert2 = texte("ValeurDeleteInsert2");
    const std::string valeur2Bis = texte("ValeurDeleteInsert2Bis");
    // The markers are taken as they stand before any attempt to read a number.
    if (valeur2Bis == kValueAll || valeur2Bis == kValueEmpty) {
      FValeurDeleteInsert2 = valeur2Bis;
    } else if (!valeur2Bis.empty()) {
      // The number becomes text again in this machine's format, without the time for a pure date
      // field. If it cannot be read, the text from ValeurDeleteInsert2 is kept.
      if (auto nombre = TryStrToFloat(valeur2Bis, FormatFixe())) {
        FValeurDeleteInsert2 =
            typeChamp == ftzrDate ? DateToStr(*nombre, *FormatMachine()) : DateTimeToStr(*nombre, *FormatMachine());
      }
    }

    FIsTexteAutomatiqueDeleteInsert = lireBooleen("IsTexteAutoDeleteInsert", true);
    // A text left in the document is ignored while the automatic flag is set, so the two cannot
    // disagree after a load.
    FTexteDeleteInsert = FIsTexteAutomatiqueDeleteInsert ? std::string() : texte("TexteDeleteInsert");

    const std::string nomSQLInsertUpdate = texte("NomSQLChampInsertUpdate");
    if (!nomSQLInsertUpdate.empty()) {
      // The SQL name has priority. The element "NomChampInserUpdate" holds a plain name and is
      // consulted when the first is empty; its spelling must stay as it is, since documents are
      // matched by it.
      FChampInsertUpdate = FzrChampBIList->GetByNomSQL(nomSQLInsertUpdate, true, false);
    } else if (const std::string ancien = texte("NomChampInserUpdate"); !ancien.empty()) {
      FChampInsertUpdate = FzrChampBIList->GetByNom(ancien, true, false);
    }
  }

  // Puts back the dates read from the document, which the setters used during list loading may
  // have cleared.
  FDateDernierETL = dateETL;
  FDateDernierETLOK = dateETLOK;
  // Assigned, not combined with the current value: marks left by setters during the load are
  // discarded, and what remains is a reported setting or list, a changed join or a faulty element.
  FIsModified = isModifie || FIsElementDefaute;

  // ---- Translations of the name ----
  StringList& traductions = zrTraductionList();
  // Cleared first so that a reload does not add the languages twice. Each one is stored as
  // Id=Valeur, the form that Names and ValueFromIndex take apart when saving.
  traductions.Clear();
  for (pugi::xml_node langue : elements.Child("Traduction").children("Langue"))
    traductions.Add(std::string(langue.attribute("Id").value()) + "=" + langue.attribute("Valeur").value());
  // Older versions kept the untranslated name under "None".
  if (const int none = traductions.IndexOfName(kLangueNone); none >= 0) {
    // Copied before the list is changed, because the changes below can move or remove the entry.
    const std::string valeurNone = traductions.ValueFromIndex(static_cast<std::size_t>(none));
    if (traductions.Values(kLangueAucune).empty()) traductions.SetValue(kLangueAucune, valeurNone);
    else traductions.SetValue(kLangueAucune, traductions.Values(Msg(strrs_Aucune)));
    // The position is looked up again, since SetValue may have altered the list since the first
    // search.
    if (const int index = traductions.IndexOfName(kLangueNone); index >= 0)
      traductions.Delete(static_cast<std::size_t>(index));
    SetIsModified(false);
  }
}

}  // namespace vantelo
