// The connection document: TzrConnexion::Sauver and TzrConnexion::Charger.

#include "connectivity/ConnexionDocument.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <pugixml.hpp>

#include "connectivity/Connexion.h"
#include "core/Codec.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/PasswordScrambler.h"
#include "core/TextCipher.h"
#include "core/TextEncoding.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppData = "%APPDATA%";

// The two words written here are the ones LireBooleen recognises first, so a saved flag reads back
// unchanged.
const char* TexteBooleen(bool aValeur) { return aValeur ? "True" : "False"; }

// "True" and "False" in any letter case, or a number (0 false); anything else gives aDefaut.
bool LireBooleen(const std::string& aTexte, bool aDefaut) {
  if (SameTextAscii(aTexte, "True")) return true;
  if (SameTextAscii(aTexte, "False")) return false;
  if (aTexte.empty()) return aDefaut;
  char* fin = nullptr;
  const double nombre = std::strtod(aTexte.c_str(), &fin);
  // The whole text must be a number: "1" gives true and "0" gives false, while "1x" stops the
  // conversion at the x and falls back to aDefaut.
  if (fin == aTexte.c_str() || *fin != '\0') return aDefaut;
  return nombre != 0;
}

// The text of a codec failure: its message and, when it has one, its detail. Codec failures never
// quote the data they failed on, so no password form can reach a message this way.
std::string TexteEchec(const Exception& e) {
  const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
  return detail && !detail->Detail().empty() ? e.Message() + " : " + detail->Detail() : e.Message();
}

// A missing element and an empty one both give an empty string. Callers that need a default
// therefore test for empty text, not for the presence of the element.
std::string Texte(pugi::xml_node aParent, const char* aNom) { return aParent.child(aNom).text().as_string(); }

void Ajouter(pugi::xml_node aParent, const char* aNom, const std::string& aTexte) {
  aParent.append_child(aNom).text().set(aTexte.c_str());
}

// Sets a value keeping the line when the value is empty (SetValue would remove it).
void SetValeurGardee(StringList& aListe, std::string_view aNom, const std::string& aValeur) {
  const int index = aListe.IndexOfName(aNom);
  if (index >= 0)
    aListe[static_cast<std::size_t>(index)] = aListe.Names(static_cast<std::size_t>(index)) + "=" + aValeur;
  else aListe.Add(std::string(aNom) + "=" + aValeur);
}

// Pairs an element name with a pointer to a member of TSyntaxeSQL. Sauver and Charger walk the
// same table, so a field added there is both written and read.
struct ChampSyntaxe {
  const char* element;
  std::string TSyntaxeSQL::*champ;
};

// The dialect's children in document order; three fields are stored under older names.
constexpr ChampSyntaxe kChampsSyntaxe[] = {
    {"DelimTexteG", &TSyntaxeSQL::DelimTexteG},
    {"DelimTexteD", &TSyntaxeSQL::DelimTexteD},
    {"DelimDateG", &TSyntaxeSQL::DelimDateG},
    {"DelimDateD", &TSyntaxeSQL::DelimDateD},
    {"SeparateurDate", &TSyntaxeSQL::SeparateurDate},
    {"cCleormatDate", &TSyntaxeSQL::FormatDate},
    {"DelimNumG", &TSyntaxeSQL::DelimNumG},
    {"DelimNumD", &TSyntaxeSQL::DelimNumD},
    {"DelimBoolG", &TSyntaxeSQL::DelimBoolG},
    {"DelimBoolD", &TSyntaxeSQL::DelimBoolD},
    {"DelimTableG", &TSyntaxeSQL::DelimTableG},
    {"DelimTableD", &TSyntaxeSQL::DelimTableD},
    {"DelimChampG", &TSyntaxeSQL::DelimChampG},
    {"DelimChampD", &TSyntaxeSQL::DelimChampD},
    {"JointureG", &TSyntaxeSQL::JointureG},
    {"JointureD", &TSyntaxeSQL::JointureD},
    {"JointureTotale", &TSyntaxeSQL::JointureTotale},
    {"ParametreDropTable", &TSyntaxeSQL::ParametreDropTable},
    {"ParametreCreateTable", &TSyntaxeSQL::ParametreCreateTable},
    {"ParametreBiblioAS400", &TSyntaxeSQL::SeparateurBiblioAS400},
    {"ParametreFinSelect", &TSyntaxeSQL::ParametreFinRequete},
};

}  // namespace

// Takes the text from the first source that applies: the stream, then a document already parsed by
// the caller, then the file. Only a missing file gives false; other failures are thrown through
// aEchec, so the caller decides how they are logged and worded.
bool LireDocumentXML(TChargementInfo& aInfo, bool aIsUtf8, pugi::xml_document& aDocument,
                     const std::function<ExceptionDetail(const std::string&)>& aEchec) {
  pugi::xml_parse_result resultat;
  if (aInfo.IsStream) {
    std::string texte;
    try {
      // The stream is moved into the decoder, so aInfo cannot be read a second time.
      texte = DecodeFromTransfer(std::move(aInfo.Stream), aInfo.EnvoiType, aIsUtf8);
    } catch (const Exception& e) {
      throw aEchec(TexteEchec(e));
    } catch (const std::exception& e) {
      throw aEchec(e.what());
    }
    // The parser below is told that the buffer is UTF-8, so ANSI text has to be converted first or
    // its accented letters would be misread.
    if (!aIsUtf8) texte = AnsiToUtf8(texte);
    resultat = aDocument.load_buffer(texte.data(), texte.size(), pugi::parse_default, pugi::encoding_utf8);
  } else if (aInfo.Document) {
    // The parsed tree is moved out and the pointer released, so other holders of the same document
    // find it emptied.
    aDocument = std::move(*aInfo.Document);
    aInfo.Document.reset();
    return true;
  } else {
    resultat = aDocument.load_file(aInfo.Fichier.c_str());
    // Whether the file is there is only asked when it could not be opened: one call fewer per
    // document on the way that counts.
    std::error_code ec;
    if (resultat.status == pugi::status_file_not_found && !fs::exists(aInfo.Fichier, ec)) return false;
  }
  // Covers the stream and the file alike. A file that exists but could not be opened also ends
  // here, with the parser's own description as the reason.
  if (!resultat) throw aEchec(resultat.description());
  return true;
}

// Everything a document gives the connection, read in full before any of it is applied, so that
// a document that fails halfway leaves the connection as it was.
struct TzrConnexion::EtatDocument {
  // The initial values below stand until Charger reads the matching element. It fills this object
  // completely before it touches the connection's own fields.
  std::string Description;
  std::string CoucheDBExpress;
  std::string Pilote;
  StringList Parametre;
  std::string MotDePasseCrypteAnsi;
  std::string MotDePasseCrypteUnicode;
  std::vector<ValeurAppData> ValeursAppData;
  bool IsGererErreurSource = kDefautIsGererErreurSource;
  bool IsOpenDansThread = kDefautIsOpenDansThread;
  bool IsAliasChamp = kDefautIsAliasChamp;
  bool IsOracleToutRecuperer = kDefautIsOracleToutRecuperer;
  bool IsOracleGererTailleDW = kDefautIsOracleGererTailleDW;
  bool IsIB = kDefautIsIB;
  bool IsAutoCommit = kDefautIsAutoCommit;
  bool IsSalesdock = kDefautIsSalesdock;
  bool IsUniverse = kDefautIsUniverse;
  bool IsListeTableRefreshAuto = kDefautIsListeTableRefreshAuto;
  bool IsUniDAC = kDefautIsUniDAC;
  TSyntaxeSQL SyntaxeSQL;
  StringList VariableList;
  std::vector<std::string> NomsTables;
  bool IsVisible = false;
  std::string Proprietaire;
  TCasseType CasseType = kDefautCasseType;

  // The parameters of a stored element. The "%APPDATA%" token of the first value holding it is
  // expanded after the list is split, so a folder holding blanks or commas stays one value; the
  // stored form is remembered so that saving writes the token back.
  static StringList LireParametres(const std::string& aTexte, std::vector<ValeurAppData>& aValeursAppData) {
    StringList liste;
    liste.SetCommaText(aTexte);
    // Charger may call this twice, first for the legacy element and then for the current one.
    // Clearing makes the remembered token belong to the list that is finally kept.
    aValeursAppData.clear();
    for (std::size_t i = 0; i < liste.Count(); ++i) {
      const std::string valeur = liste.ValueFromIndex(i);
      if (valeur.find(kAppData) == std::string::npos) continue;
      const std::string developpe = RemplacerAppData(valeur);
      // Both forms are kept: the expanded one lets ParametresAStocker see whether the value was
      // edited since, and the stored one is what it writes back.
      aValeursAppData.push_back({liste.Names(i), valeur, developpe});
      liste[i] = liste.Names(i) + "=" + developpe;
      break;
    }
    return liste;
  }
};

// Puts the "%APPDATA%" form back into a copy of the parameters. A value that no longer equals the
// expansion made on loading was changed in the meantime and is stored as it stands. The list
// passed in is not modified.
StringList TzrConnexion::ParametresAStocker(const StringList& aParametre) const {
  StringList copie = aParametre;
  for (const ValeurAppData& valeur : FValeursAppData) {
    const int index = copie.IndexOfName(valeur.Nom);
    if (index >= 0 && copie.ValueFromIndex(static_cast<std::size_t>(index)) == valeur.Developpe)
      copie[static_cast<std::size_t>(index)] = copie.Names(static_cast<std::size_t>(index)) + "=" + valeur.Stocke;
  }
  return copie;
}

// ---------------------------------------------------------------------------------------------
// Saving

bool TzrConnexion::Sauver() {
  const std::string fichier = GetFichierConnexion();
  std::error_code ec;
  // Creating a folder that already exists is not an error, so this runs on each save.
  fs::create_directories(CheminRepertoire(), ec);

  pugi::xml_document document;
  pugi::xml_node racine = document.append_child(std::string(kRacineConnexion).c_str());
  Ajouter(racine, "Description", Description);
  Ajouter(racine, "IsVisible", TexteBooleen(IsVisible));
  // The owner written is the pending one. It becomes the connection's current owner at the end,
  // once the document is on disk, so a failed write leaves the current owner as it was.
  Ajouter(racine, "Proprietaire", ProprietaireModifie());
  Ajouter(racine, "CoucheDBExpress",
          FCoucheDBExpress == kCoucheFirebird ? std::string(kCoucheInterbase) : FCoucheDBExpress);
  // Holds the exact layer name. The element before it stores Firebird under the Interbase name,
  // and Charger turns that back to Firebird when this element is missing or empty.
  Ajouter(racine, "CoucheDBExpressXE2", FCoucheDBExpress);
  Ajouter(racine, "Pilote", FPilote);

  // Older versions read "Parametre": their library names and the scrambler form of the password.
  StringList ancien = ParametresAStocker(FParametre);
  ClassDLLParDefautD7(ancien, FCoucheDBExpress, IsUniDAC, IsDatawarehouse());
  // FParametre holds the clear password, so the copy must have it replaced before it is written.
  // The same goes for the second list below, with the other stored form. An empty stored form
  // removes the Password line, and Charger puts an empty one back.
  ancien.SetValue("Password", FMotDePasseCrypteAnsi);
  Ajouter(racine, "Parametre", ancien.CommaText());
  StringList courant = ParametresAStocker(FParametre);
  courant.SetValue("Password", FMotDePasseCrypteUnicode);
  Ajouter(racine, "ParametreUnicode", courant.CommaText());

  Ajouter(racine, "IsGererErreurSource", TexteBooleen(IsGererErreurSource));
  Ajouter(racine, "IsOpenDansThread", TexteBooleen(IsOpenDansThread));
  Ajouter(racine, "IsAliasChamp", TexteBooleen(IsAliasChamp));
  Ajouter(racine, "IsOracleToutRecuperer", TexteBooleen(IsOracleToutRecuperer));
  Ajouter(racine, "IsOracleGererTailleDW", TexteBooleen(IsOracleGererTailleDW));
  Ajouter(racine, "IsIB", TexteBooleen(IsIB));
  Ajouter(racine, "IsAutoCommit", TexteBooleen(IsAutoCommit));
  Ajouter(racine, "IsSalesdock", TexteBooleen(IsSalesdock));
  Ajouter(racine, "IsUniverse", TexteBooleen(IsUniverse));
  // The element name differs from the field name; Charger reads the flag under the same short
  // name, so the two must change together.
  Ajouter(racine, "IsRefreshAuto", TexteBooleen(IsListeTableRefreshAuto));
  Ajouter(racine, "IsUniDAC", TexteBooleen(IsUniDAC));

  pugi::xml_node syntaxe = racine.append_child("SyntaxeSQL");
  for (const ChampSyntaxe& champ : kChampsSyntaxe) Ajouter(syntaxe, champ.element, FSyntaxeSQL.*champ.champ);

  Ajouter(racine, "VariableList", VariableList.CommaText());
  pugi::xml_node tables = racine.append_child("NomTableList");
  // Table names get one element apiece instead of a comma list, and their order is kept.
  for (const std::string& nom : FNomTableList.Lignes()) Ajouter(tables, "NomTable", nom);
  Ajouter(racine, "CasseType", std::string(IdentifiantEnum(CasseType)));

  // Replaced in one step: a failed write never destroys the document already there. It holds the
  // database password: a new document is private to the account that writes it.
  if (!SauverXML(document, fichier, 0600)) return false;
  // Reached after a successful write, this makes the pending owner the current one.
  SetProprietaire(ProprietaireModifie());
  return true;
}

// ---------------------------------------------------------------------------------------------
// Loading

bool TzrConnexion::Charger(TChargementInfo aChargementInfo, bool aIsServeurCrypte) {
  // The stored name, without the rename of SetNom: nothing is on disk under another name.
  TzrComponent::SetNom(aChargementInfo.Nom);
  // May be null. The document is then read as UTF-8, and a failure goes to the log and the
  // exception but not to a server.
  IProjetServices* projet = Projet();
  const std::string nomDocument =
      !aChargementInfo.Fichier.empty() ? aChargementInfo.Fichier : aChargementInfo.Nom + ".inf";

  // Builds the exception and leaves the throw to the caller, so it also serves as the aEchec of
  // LireDocumentXML. On the server product it sends two messages, the word "Erreur" and then the
  // message and its reason separated by a tab, both encrypted when aIsServeurCrypte is set.
  const auto echec = [&](const std::string& aTexteEchec) -> ExceptionDetail {
    const std::string message = Msg(strrs_ProblemeLectureFichier, nomDocument);
    EcrireJournal(message + " : " + aTexteEchec);
    if (GetProduitType() == pServer && projet) {
      projet->EnvoyerMessageServer(aIsServeurCrypte ? ClassCrypter("Erreur", false) : std::string("Erreur"));
      const std::string ligne = message + "\t" + aTexteEchec;
      projet->EnvoyerMessageServer(aIsServeurCrypte ? ClassCrypter(ligne, true) : ligne);
    }
    return ExceptionDetail(message, aTexteEchec);
  };

  pugi::xml_document document;
  // A missing file ends the load with false and no message. The component's name has already been
  // set by then.
  if (!LireDocumentXML(aChargementInfo, projet ? projet->GetIsUnicodePropriete() : true, document, echec)) return false;
  const pugi::xml_node racine = document.document_element();
  if (std::string_view(racine.name()) != kRacineConnexion)
    throw echec("Élément racine « " + std::string(racine.name()) + " » au lieu de « TzrConnexion »");

  EtatDocument etat;
  etat.Description = Texte(racine, "Description");
  etat.CoucheDBExpress = Texte(racine, "CoucheDBExpressXE2");
  // Documents without the newer element hold the layer in the older one, where Sauver writes
  // Firebird as Interbase. The name is therefore mapped back, which means that an Interbase
  // connection from such a document becomes a Firebird one.
  if (etat.CoucheDBExpress.empty()) {
    etat.CoucheDBExpress = Texte(racine, "CoucheDBExpress");
    if (etat.CoucheDBExpress == kCoucheInterbase) etat.CoucheDBExpress = kCoucheFirebird;
  }
  bool isAncienLuxena = false;
  // Layer names no longer in use are replaced by the current ones, since the tests below and the
  // rest of the connection compare with the current constants.
  if (etat.CoucheDBExpress == "SQL Server") etat.CoucheDBExpress = kCoucheMSSQL;
  else if (etat.CoucheDBExpress == "ODBC(Easysoft)") etat.CoucheDBExpress = kCoucheODBC;
  else if (etat.CoucheDBExpress == kCoucheInformixLuxena) {
    etat.CoucheDBExpress = kCoucheInformix;
    // The layer name is overwritten just above, so this flag is what tells the later step to
    // extract the server from the old form of HostName.
    isAncienLuxena = true;
  }
  etat.Pilote = Texte(racine, "Pilote");

  etat.Parametre = EtatDocument::LireParametres(Texte(racine, "Parametre"), etat.ValeursAppData);
  // Read from the legacy element even when the newer one exists, because Sauver writes this form
  // back as it was loaded.
  etat.MotDePasseCrypteAnsi = etat.Parametre.Values("Password");
  const std::string parametreUnicode = Texte(racine, "ParametreUnicode");
  const bool isUnicode = !parametreUnicode.empty();

  // A stored password that does not decipher makes the document unreadable; the message never
  // holds the stored forms or anything deciphered from them.
  std::string motDePasse;
  try {
    if (isUnicode) {
      // Replaces the whole list read from the legacy element, including the remembered "%APPDATA%"
      // value.
      etat.Parametre = EtatDocument::LireParametres(parametreUnicode, etat.ValeursAppData);
      etat.MotDePasseCrypteUnicode = etat.Parametre.Values("Password");
      motDePasse =
          etat.MotDePasseCrypteUnicode.empty() ? std::string() : ClassDecrypter(etat.MotDePasseCrypteUnicode, true);
    } else {
      motDePasse = DecrypterMotDePasse(etat.MotDePasseCrypteAnsi);
      // A legacy document has just the older form, so the newer one is made here and the next save
      // can write both.
      etat.MotDePasseCrypteUnicode = ClassCrypter(motDePasse, true);
    }
  } catch (const Exception& e) {
    throw echec(TexteEchec(e));
  }

  // From here the list holds the clear password instead of a stored form. When the password is
  // empty, the Password line is emptied or created, so the parameter is present in the list in all
  // three cases.
  if (!motDePasse.empty()) {
    SetValeurGardee(etat.Parametre, "Password", motDePasse);
  } else if (const int index = etat.Parametre.IndexOfName("Password"); index >= 0) {
    etat.Parametre[static_cast<std::size_t>(index)] = etat.Parametre.Names(static_cast<std::size_t>(index)) + "=";
  } else {
    const int user = etat.Parametre.IndexOfName("User_Name");
    // The line goes right after the user name: with User_Name at index 2 it is inserted at 3.
    // Without a user name it becomes the first line.
    etat.Parametre.Insert(user >= 0 ? static_cast<std::size_t>(user) + 1 : 0, "Password=");
  }
  if (isAncienLuxena) {
    StringList hote;
    // The old HostName was itself a comma list of name=value pairs, and its InformixServer entry
    // holds the server.
    hote.SetCommaText(etat.Parametre.Values("HostName"));
    std::string serveur = hote.Values("InformixServer");
    const std::size_t pointVirgule = serveur.find(';');
    // Cuts what follows the first semicolon, so "srv1;abc" becomes "srv1". A value that starts
    // with a semicolon is left whole, because the cut would empty it.
    if (pointVirgule != std::string::npos && pointVirgule > 0) serveur.erase(pointVirgule);
    etat.Parametre.SetValue("HostName", serveur);
  }

  etat.IsGererErreurSource = LireBooleen(Texte(racine, "IsGererErreurSource"), kDefautIsGererErreurSource);
  etat.IsOpenDansThread = LireBooleen(Texte(racine, "IsOpenDansThread"), kDefautIsOpenDansThread);
  etat.IsAliasChamp = LireBooleen(Texte(racine, "IsAliasChamp"), kDefautIsAliasChamp);
  etat.IsOracleToutRecuperer = LireBooleen(Texte(racine, "IsOracleToutRecuperer"), kDefautIsOracleToutRecuperer);
  etat.IsOracleGererTailleDW = LireBooleen(Texte(racine, "IsOracleGererTailleDW"), kDefautIsOracleGererTailleDW);
  etat.IsIB = LireBooleen(Texte(racine, "IsIB"), kDefautIsIB);
  etat.IsAutoCommit = LireBooleen(Texte(racine, "IsAutoCommit"), kDefautIsAutoCommit);
  const std::string salesdock = Texte(racine, "IsSalesdock");
  // An absent flag is derived from the driver. A flag that is present but unreadable counts as
  // false instead.
  etat.IsSalesdock = salesdock.empty() ? ClassIsSalesdockParDefaut(etat.Pilote) : LireBooleen(salesdock, false);
  const std::string universe = Texte(racine, "IsUniverse");
  // Same rule as above, with the layer and the driver together; both must already have been read
  // and renamed.
  etat.IsUniverse =
      universe.empty() ? ClassIsUniverse(etat.CoucheDBExpress, etat.Pilote) : LireBooleen(universe, false);
  etat.IsListeTableRefreshAuto = LireBooleen(Texte(racine, "IsRefreshAuto"), kDefautIsListeTableRefreshAuto);
  // A Sage connection has the flag set whatever the document says. The parameter completion below
  // depends on the result.
  etat.IsUniDAC =
      LireBooleen(Texte(racine, "IsUniDAC"), kDefautIsUniDAC) || ClassIsSage(etat.CoucheDBExpress, etat.Pilote);

  const pugi::xml_node syntaxe = racine.child("SyntaxeSQL");
  // An element missing from the dialect gives an empty field. The library separator alone gets a
  // default, on the next line.
  for (const ChampSyntaxe& champ : kChampsSyntaxe) etat.SyntaxeSQL.*champ.champ = Texte(syntaxe, champ.element);
  if (etat.SyntaxeSQL.SeparateurBiblioAS400.empty()) etat.SyntaxeSQL.SeparateurBiblioAS400 = "/";

  etat.VariableList.SetCommaText(Texte(racine, "VariableList"));
  for (pugi::xml_node table : racine.child("NomTableList").children("NomTable"))
    etat.NomsTables.emplace_back(table.text().as_string());
  // The warehouse connection is visible whatever its document says.
  etat.IsVisible = aChargementInfo.Nom == kNomConnexionDatawarehouse || LireBooleen(Texte(racine, "IsVisible"), false);
  etat.Proprietaire = Texte(racine, "Proprietaire");
  if (etat.Proprietaire.empty()) etat.Proprietaire = "Admin";
  // A case rule this version does not know leaves identifiers as they are.
  etat.CasseType = TrouverEnumParIdentifiant<TCasseType>(Texte(racine, "CasseType")).value_or(castTelQuel);

  // Parameter completion, for documents written by older versions and for the current libraries.
  const bool isDW = aChargementInfo.Nom == kNomConnexionDatawarehouse;
  StringList& p = etat.Parametre;
  // Needs the final layer and the final IsUniDAC, so it comes after both are settled.
  ClassDLLParDefautXE2(p, etat.CoucheDBExpress, etat.IsUniDAC, isDW);
  if (const int index = p.IndexOfName("Custom String"); index >= 0) {
    std::string custom = p.ValueFromIndex(static_cast<std::size_t>(index));
    if (custom.find("libs=") != std::string::npos) {
      // The cut starts at the slash when there is one. From "a=b/libs=x", "/libs=x" is appended to
      // RoleName and "a=b" remains in Custom String.
      std::size_t debut = custom.find("/libs=");
      if (debut == std::string::npos) debut = custom.find("libs=");
      const std::string libs = custom.substr(debut);
      custom.erase(debut);
      SetValeurGardee(p, "RoleName", p.Values("RoleName") + libs);
      p[static_cast<std::size_t>(p.IndexOfName("Custom String"))] =
          p.Names(static_cast<std::size_t>(p.IndexOfName("Custom String"))) + "=" + custom;
    }
  }
  // A document without the newer element predates this parameter, so the character set is stated
  // for PostgreSQL.
  if (!isUnicode && ClassIsPostgreSQL(etat.CoucheDBExpress, etat.Pilote)) p.Add("ServerCharSet=UTF8");
  // This line and the three tests after it add a parameter only when its name is absent, so a
  // stored value, even an empty one, is kept.
  if (etat.IsUniDAC && p.IndexOfName("FetchRows") < 0) p.Add("FetchRows=25");
  if (etat.CoucheDBExpress == kCoucheODBC && etat.IsUniDAC && p.IndexOfName("UseUnicode") < 0)
    p.Add("UseUnicode=False");
  if (ClassIsOleDB(etat.CoucheDBExpress) && p.IndexOfName("Cursor") < 0) p.Add("Cursor=Client");
  if (etat.CoucheDBExpress == kCoucheMSSQL && !etat.IsUniDAC && p.IndexOfName("Failover Partner") < 0)
    p.Add("Failover Partner=");

  // The whole document was read: apply it.
  Description = std::move(etat.Description);
  // The fields of etat are moved out from here on, and p refers to one of them, so neither may be
  // read again for these values, apart from the plain flags, the table names and the owner.
  FCoucheDBExpress = std::move(etat.CoucheDBExpress);
  FPilote = std::move(etat.Pilote);
  FParametre = std::move(etat.Parametre);
  FMotDePasseCrypteAnsi = std::move(etat.MotDePasseCrypteAnsi);
  FMotDePasseCrypteUnicode = std::move(etat.MotDePasseCrypteUnicode);
  FValeursAppData = std::move(etat.ValeursAppData);
  IsGererErreurSource = etat.IsGererErreurSource;
  IsOpenDansThread = etat.IsOpenDansThread;
  IsAliasChamp = etat.IsAliasChamp;
  IsOracleToutRecuperer = etat.IsOracleToutRecuperer;
  IsOracleGererTailleDW = etat.IsOracleGererTailleDW;
  IsIB = etat.IsIB;
  IsAutoCommit = etat.IsAutoCommit;
  IsSalesdock = etat.IsSalesdock;
  IsUniverse = etat.IsUniverse;
  IsListeTableRefreshAuto = etat.IsListeTableRefreshAuto;
  IsUniDAC = etat.IsUniDAC;
  FSyntaxeSQL = std::move(etat.SyntaxeSQL);
  VariableList = std::move(etat.VariableList);
  // The names replace the previous list instead of adding to it, so loading twice does not mix two
  // documents.
  FNomTableList.Clear();
  for (const std::string& nom : etat.NomsTables) AjouterNomTable(nom);
  IsVisible = etat.IsVisible;
  SetProprietaire(etat.Proprietaire);
  // The current and the pending owner start out equal; a difference later means a change that has
  // not been saved.
  SetProprietaireModifie(etat.Proprietaire);
  CasseType = etat.CasseType;

  // Comes after the fields are set, because the connection objects must be rebuilt from the new
  // parameters.
  ReInitialiserConnection(false, true);

  // The dictionary only helps name new fields: a damaged one is reported, and the connection is
  // usable without it.
  try {
    FChampDicoList->Charger(this, CheminDictionnaire());
  } catch (const ExceptionDetail& e) {
    MontrerMessageDetail(e.Message(), mtWarning, Boutons({mbOK}), e.Detail());
  }
  return true;
}

}  // namespace vantelo
