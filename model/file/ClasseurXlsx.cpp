// The .xlsx reader: the archive through libzip; the small workbook parts (workbook, relations,
// styles) as documents through pugixml; the shared strings and the sheets through libxml2's push
// parser, fed with the part as it inflates, so that memory follows one block of rows.

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <map>
#include <optional>
#include <regex>

#include <libxml/parser.h>
#include <pugixml.hpp>
#include <zip.h>

#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/file/Classeur.h"
#include "model/file/ClasseurInterne.h"

namespace vantelo::classeur {

namespace {

// Opens a zipped workbook held in memory and reads its sheet list, styles and shared strings
// during construction; each later request inflates a sheet part again from its start. Bytes pass
// from TFluxPartie through AnalyserPartie to TAnalyseurSax, whose callbacks fill a state object,
// which in turn hands strings to FChaines or cells to the row assembler. The shared strings must
// be loaded before a sheet is read, since cells refer to them by index. What the construction
// inflates is counted in FTotalClasseur and lowers the bound of every part opened afterwards.
constexpr std::size_t kTailleMorceau = 64 * 1024;

// ---------------------------------------------------------------------------------------------
// Parts of the archive

class TFluxPartie {
 public:
  // Opens a part; a missing one is an error when aIsObligatoire, else reads as empty.
  TFluxPartie(zip_t* aZip, const std::string& aFichier, const std::string& aPartie, std::uint64_t aLimite,
              bool aIsObligatoire)
      : FFichier(aFichier), FPartie(aPartie), FLimite(aLimite) {
    // The lookup ignores case, so an archive that stores "xl/SharedStrings.xml" still answers to
    // "xl/sharedStrings.xml".
    const zip_int64_t index = zip_name_locate(aZip, aPartie.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
      if (aIsObligatoire) Erreur(FFichier, Msg(strrs_ClasseurPartieAbsente, aPartie));
      // FZip stays null, which Lire reports as an immediate end.
      return;
    }
    zip_stat_t etat;
    zip_stat_init(&etat);
    if (zip_stat_index(aZip, static_cast<zip_uint64_t>(index), 0, &etat) != 0)
      Erreur(FFichier, Msg(strrs_ClasseurPartieCorrompue, aPartie, zip_strerror(aZip)));
    // An early refusal before anything is inflated, made only when the archive declares a size. A
    // size equal to the limit passes.
    if ((etat.valid & ZIP_STAT_SIZE) && etat.size > FLimite)
      Erreur(FFichier, Msg(strrs_ClasseurPartieTropVolumineuse, aPartie));
    // Opened last: the destructor does not run when a constructor throws, and after this line the
    // only failure is the one where there is nothing to close.
    FZip = zip_fopen_index(aZip, static_cast<zip_uint64_t>(index), 0);
    if (!FZip) Erreur(FFichier, Msg(strrs_ClasseurPartieCorrompue, aPartie, zip_strerror(aZip)));
  }
  ~TFluxPartie() {
    // The stream belongs to the archive, so this object must be gone before the archive is
    // discarded.
    if (FZip) zip_fclose(FZip);
  }
  TFluxPartie(const TFluxPartie&) = delete;
  TFluxPartie& operator=(const TFluxPartie&) = delete;

  // The next piece of the inflated part; 0 at its end. The declared size may lie: the bound
  // holds on what actually inflates.
  std::size_t Lire(char* aTampon, std::size_t aTaille) {
    if (!FZip) return 0;
    const zip_int64_t lu = zip_fread(FZip, aTampon, aTaille);
    // The sign is tested before the cast below, where -1 would become a huge unsigned count.
    if (lu < 0) Erreur(FFichier, Msg(strrs_ClasseurPartieCorrompue, FPartie, zip_file_strerror(FZip)));
    FLu += static_cast<std::uint64_t>(lu);
    // The total is checked after each piece, so at most one buffer is inflated past the bound.
    // With a limit of 100000 and full pieces of 65536 bytes, the first passes and the second,
    // reaching 131072, is refused.
    if (FLu > FLimite) Erreur(FFichier, Msg(strrs_ClasseurPartieTropVolumineuse, FPartie));
    return static_cast<std::size_t>(lu);
  }
  std::uint64_t Lu() const { return FLu; }

 private:
  // Borrowed, unlike the part's name: the caller's string must outlive the stream.
  const std::string& FFichier;
  std::string FPartie;
  std::uint64_t FLimite;
  std::uint64_t FLu = 0;
  zip_file_t* FZip = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Streaming XML

template <typename T>
struct TErreurMuette;
// Takes the return type and parameters from the handler's own field, so that the silent function
// has exactly the signature libxml2 declares there.
template <typename R, typename... A>
struct TErreurMuette<R (*)(A...)> {
  static R Appel(A...) {}
};

// What the SAX callbacks share: the first exception raised in a callback stops the parser and is
// thrown again once control is back in our code (never through libxml2's frames).
struct TDtdRefusee {};

// The parser carries a pointer to this base as its user data, and the callbacks cast it back from
// void* straight to the derived state. That works because the base sits at the start of the
// derived object: keep the inheritance single and free of virtual functions.
struct TEtatSax {
  TEtatSax(const std::string& aFichier, const std::string& aPartie) : Fichier(aFichier), Partie(aPartie) {}
  const std::string& Fichier;
  const std::string& Partie;
  // Set by TAnalyseurSax's constructor; Proteger needs it to stop the parser.
  xmlParserCtxtPtr Contexte = nullptr;
  std::exception_ptr Exception;
  // Depth of the current element, the root being 1. The callbacks update it outside Proteger, so
  // that start and end tags stay paired.
  int Profondeur = 0;

  template <typename F>
  void Proteger(F&& aAction) {
    // Callbacks may still arrive after the stop request; they must neither act on a half-updated
    // state nor replace the first exception.
    if (Exception) return;
    try {
      aAction();
    } catch (...) {
      Exception = std::current_exception();
      xmlStopParser(Contexte);
    }
  }
};

class TAnalyseurSax {
 public:
  TAnalyseurSax(xmlSAXHandler& aGestion, TEtatSax& aEtat, const std::string& aFichier, const std::string& aPartie)
      : FEtat(aEtat), FFichier(aFichier), FPartie(aPartie) {
    // A function-local static is initialised once even when several threads build their first
    // parser together.
    static const bool initialise = [] {
      xmlInitParser();
      return true;
    }();
    (void)initialise;
    // Without this mark libxml2 ignores the namespace-aware element callbacks and the structured
    // error handler.
    aGestion.initialized = XML_SAX2_MAGIC;
    // Keeps libxml2 from printing errors itself; Analyser fetches the last one from the context
    // instead.
    aGestion.serror = TErreurMuette<decltype(aGestion.serror)>::Appel;
    // A document type definition may declare entities that expand without bound: refused.
    aGestion.internalSubset = [](void* aContexte, const xmlChar*, const xmlChar*, const xmlChar*) {
      auto& etat = *static_cast<TEtatSax*>(aContexte);
      etat.Proteger([&] { throw TDtdRefusee(); });
    };
    // The state is the user data that each callback receives. No first chunk is given: all the
    // bytes come through Analyser.
    FContexte = xmlCreatePushParserCtxt(&aGestion, &aEtat, nullptr, 0, aPartie.c_str());
    if (!FContexte) throw std::bad_alloc();
    // Forbids network access. The option for huge documents is left out, so libxml2's built-in
    // limits stay in force.
    xmlCtxtUseOptions(FContexte, XML_PARSE_NONET);
    aEtat.Contexte = FContexte;
  }
  ~TAnalyseurSax() { xmlFreeParserCtxt(FContexte); }
  TAnalyseurSax(const TAnalyseurSax&) = delete;
  TAnalyseurSax& operator=(const TAnalyseurSax&) = delete;

  // Feeds one piece, then turns whatever went wrong into an exception. A stored exception is
  // looked at before the parser's result, because stopping the parser also makes it report an
  // error, which would hide the real cause. A refused type definition gets its own message; other
  // exceptions go on unchanged.
  void Analyser(const char* aDonnees, std::size_t aTaille, bool aIsFin) {
    const int resultat = xmlParseChunk(FContexte, aDonnees, static_cast<int>(aTaille), aIsFin ? 1 : 0);
    if (FEtat.Exception) {
      try {
        std::rethrow_exception(FEtat.Exception);
      } catch (const TDtdRefusee&) {
        Erreur(FFichier, Msg(strrs_ClasseurDTD, FPartie));
      }
    }
    if (resultat != 0) {
      const xmlError* erreur = xmlCtxtGetLastError(FContexte);
      std::string message = erreur && erreur->message ? erreur->message : "";
      while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
      Erreur(FFichier, Msg(strrs_ClasseurXMLInvalide, FPartie, erreur ? erreur->line : 0, message));
    }
  }

 private:
  TEtatSax& FEtat;
  const std::string& FFichier;
  const std::string& FPartie;
  xmlParserCtxtPtr FContexte = nullptr;
};

// Feeds a whole part to a SAX parser, calling aApresMorceau after each piece. An empty part
// holds nothing when aIsVidePermis, else it is invalid XML.
template <typename F>
void AnalyserPartie(TFluxPartie& aFlux, TAnalyseurSax& aAnalyseur, bool aIsVidePermis, F&& aApresMorceau) {
  // The loop ends with a call that carries no bytes but announces the end, which is when a
  // truncated document is detected. If reads fill the buffer, a part of 150000 bytes gives pieces
  // of 65536, 65536 and 18928, then that empty one: four calls, each followed by aApresMorceau.
  std::vector<char> tampon(kTailleMorceau);
  for (bool premier = true;; premier = false) {
    const std::size_t lu = aFlux.Lire(tampon.data(), tampon.size());
    // Only a first read can tell an empty part from the end of a full one. Returning here spares
    // the parser an empty document, which it would reject.
    if (lu == 0 && premier && aIsVidePermis) return;
    aAnalyseur.Analyser(tampon.data(), lu, lu == 0);
    aApresMorceau();
    if (lu == 0) break;
  }
}

// A view on libxml2's own string, without a copy; use it only within the callback that received
// it.
std::string_view Nom(const xmlChar* aNom) { return reinterpret_cast<const char*>(aNom); }

// The value of attribute aNom among SAX2 attributes (five pointers each), or none.
bool Attribut(int aNombre, const xmlChar** aAttributs, std::string_view aNom, std::string_view& aValeur) {
  // Each group of five holds local name, prefix, namespace, start of value and end of value, so
  // the third attribute begins at offset 10. The value is not null-terminated: its length comes
  // from the last two pointers.
  for (int i = 0; i < aNombre; ++i) {
    const xmlChar** a = aAttributs + 5 * i;
    // An attribute with a prefix does not match, so "r:id" is not taken for "id".
    if (Nom(a[0]) == aNom && a[1] == nullptr) {
      aValeur = std::string_view(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]));
      return true;
    }
  }
  return false;
}

// One text may arrive in several calls, so the bound, in bytes, applies to the sum and is checked
// before the string grows.
void Ajouter(const TEtatSax& aEtat, std::string& aCible, const xmlChar* aTexte, int aTaille) {
  if (aCible.size() + static_cast<std::size_t>(aTaille) > kTailleMaxTexte)
    Erreur(aEtat.Fichier, Msg(strrs_ClasseurTexteTropLong, aEtat.Partie));
  aCible.append(reinterpret_cast<const char*>(aTexte), static_cast<std::size_t>(aTaille));
}

// ---------------------------------------------------------------------------------------------
// Shared strings: <sst><si>(<t>|<r><t>|<rPh><t>)*</si></sst>; phonetic runs are left out.

struct TEtatChaines : TEtatSax {
  using TEtatSax::TEtatSax;
  // Borrowed from the workbook; must be set before the first piece is parsed.
  std::vector<std::string>* Chaines = nullptr;
  std::string Courante;
  bool Collecte = false;
  // Depth of the open phonetic run, or -1 outside one. Comparing depths tells which end tag closes
  // it.
  int ProfondeurPhonetique = -1;
};

// Depths drive the choice: <sst> is 1, <si> 2, a plain <t> 3 and the <t> of a rich run 4. The
// texts of all the runs of one item are joined into Courante. Elements are matched by local name,
// so a namespace prefix does not matter.
xmlSAXHandler GestionChaines() {
  xmlSAXHandler g{};
  g.startElementNs = [](void* aContexte, const xmlChar* aNom, const xmlChar*, const xmlChar*, int, const xmlChar**, int,
                        int, const xmlChar**) {
    auto& e = *static_cast<TEtatChaines*>(aContexte);
    const int p = ++e.Profondeur;
    const std::string_view nom = Nom(aNom);
    if (p == 2 && nom == "si") e.Courante.clear();
    else if (p == 3 && nom == "rPh") e.ProfondeurPhonetique = p;
    else if (nom == "t" && e.ProfondeurPhonetique < 0 && (p == 3 || p == 4)) e.Collecte = true;
  };
  g.endElementNs = [](void* aContexte, const xmlChar* aNom, const xmlChar*, const xmlChar*) {
    auto& e = *static_cast<TEtatChaines*>(aContexte);
    // The value before the decrement is the closing element's own depth, the same number its start
    // tag saw.
    const int p = e.Profondeur--;
    const std::string_view nom = Nom(aNom);
    if (nom == "t") e.Collecte = false;
    if (p == e.ProfondeurPhonetique) e.ProfondeurPhonetique = -1;
    if (p == 2 && nom == "si") {
      e.Proteger([&] {
        // Decoded only once the text is whole, since the parser may cut it anywhere, even inside
        // an escape sequence.
        DecoderEchappements(e.Courante);
        // An empty item is stored too: skipping it would shift the index of every string after it.
        // The clear that follows gives the moved-from string a known state.
        e.Chaines->push_back(std::move(e.Courante));
        e.Courante.clear();
      });
    }
  };
  g.characters = [](void* aContexte, const xmlChar* aTexte, int aTaille) {
    auto& e = *static_cast<TEtatChaines*>(aContexte);
    if (e.Collecte) e.Proteger([&] { Ajouter(e, e.Courante, aTexte, aTaille); });
  };
  // CDATA sections and whitespace have callbacks of their own; sending them to the same function
  // keeps a <t> made only of spaces.
  g.cdataBlock = g.characters;
  g.ignorableWhitespace = g.characters;
  return g;
}

// ---------------------------------------------------------------------------------------------
// Sheets: <worksheet><sheetData><row r><c r t s>(<f/>|<v/>|<is/>)</c></row></sheetData>

enum class TTypeCellule { Nombre, Partagee, Booleen, Erreur, Formule, EnLigne, Date };

// An absent type, as well as one not listed here, counts as a number. The comparison is
// case-sensitive.
TTypeCellule LireType(std::string_view aType) {
  if (aType == "s") return TTypeCellule::Partagee;
  if (aType == "b") return TTypeCellule::Booleen;
  if (aType == "e") return TTypeCellule::Erreur;
  if (aType == "str") return TTypeCellule::Formule;
  if (aType == "inlineStr") return TTypeCellule::EnLigne;
  if (aType == "d") return TTypeCellule::Date;
  return TTypeCellule::Nombre;
}

// Trims XML whitespace, then requires the rest to be one integer: " 12 " gives 12, while "12a",
// "+12", an empty text and an overflow give false. After a false result aValeur is not to be used,
// since "12a" has already written 12 to it.
bool LireEntier(std::string_view aTexte, long long& aValeur) {
  while (!aTexte.empty() &&
         (aTexte.front() == ' ' || aTexte.front() == '\t' || aTexte.front() == '\n' || aTexte.front() == '\r'))
    aTexte.remove_prefix(1);
  while (!aTexte.empty() &&
         (aTexte.back() == ' ' || aTexte.back() == '\t' || aTexte.back() == '\n' || aTexte.back() == '\r'))
    aTexte.remove_suffix(1);
  const auto [fin, ec] = std::from_chars(aTexte.data(), aTexte.data() + aTexte.size(), aValeur);
  return ec == std::errc() && fin == aTexte.data() + aTexte.size() && !aTexte.empty();
}

std::optional<double> LireNombre(std::string_view aTexte) {
  double valeur = 0;
  // The first attempt is independent of the locale and must consume the whole text. What it cannot
  // parse goes to the more general conversion below.
  const auto [fin, ec] = std::from_chars(aTexte.data(), aTexte.data() + aTexte.size(), valeur);
  if (ec == std::errc() && fin == aTexte.data() + aTexte.size()) return valeur;
  // Stops here rather than trying the other conversion, so that "1e999" is kept as text by the
  // caller.
  if (ec == std::errc::result_out_of_range) return std::nullopt;
  return TryStrToFloat(aTexte, FormatSettings());
}

// "2023-03-15", "2023-03-15T13:45:30[.fff][Z|+hh:mm]" or "13:45:30" to a serial of our system.
std::optional<double> LireDateIso(std::string_view aTexte) {
  // A time without a date keeps these defaults and so falls on 30 December 1899, day zero of the
  // serial.
  int a = 1899, m = 12, j = 30, h = 0, mi = 0, s = 0, ms = 0;
  const char* p = aTexte.data();
  const char* const fin = p + aTexte.size();
  // Reads exactly aChiffres digits and advances p. A failure may leave p partway, which is
  // harmless to the callers since they give up at once. Ranges are not checked: month 13 gets
  // through to TryEncodeDateTime.
  const auto nombre = [&](int aChiffres, int& aValeur) {
    if (fin - p < aChiffres) return false;
    aValeur = 0;
    for (int i = 0; i < aChiffres; ++i, ++p) {
      if (*p < '0' || *p > '9') return false;
      aValeur = aValeur * 10 + (*p - '0');
    }
    return true;
  };
  // Consumes the character if it is next, else leaves p in place, which is what makes seconds,
  // fraction and zone optional.
  const auto signe = [&](char c) {
    if (p < fin && *p == c) {
      ++p;
      return true;
    }
    return false;
  };
  // The third character decides: "13:45:30" has a colon there, a date still has a digit of its
  // year.
  const bool heureSeule = aTexte.size() >= 3 && aTexte[2] == ':';
  if (!heureSeule) {
    if (!nombre(4, a) || !signe('-') || !nombre(2, m) || !signe('-') || !nombre(2, j)) return std::nullopt;
  }
  if (heureSeule || signe('T')) {
    if (!nombre(2, h) || !signe(':') || !nombre(2, mi)) return std::nullopt;
    if (signe(':') && !nombre(2, s)) return std::nullopt;
    if (signe('.')) {
      int chiffres = 0, fraction = 0;
      while (p < fin && *p >= '0' && *p <= '9') {
        // Digits past the third are read but dropped, so ".1239" gives 123 ms, truncated, and a
        // long fraction cannot overflow.
        if (chiffres < 3) fraction = fraction * 10 + (*p - '0');
        ++chiffres;
        ++p;
      }
      // Pads short fractions: ".5" leaves 5 after one digit, and two more rounds make 500 ms.
      for (int i = chiffres; i < 3; ++i) fraction *= 10;
      ms = fraction;
    }
    // The zone is left aside: the workbook shows the time as written.
    if (!signe('Z') && p < fin && (*p == '+' || *p == '-')) p = fin;
  }
  // Anything left over refuses the whole text, for instance "2023-03-15 13:45" with a space
  // instead of the T. FinCellule then keeps it as text.
  if (p != fin) return std::nullopt;
  return TryEncodeDateTime({a, m, j, h, mi, s, ms});
}

// State of one pass over a sheet. Row and column numbers are zero-based here while the file counts
// rows from 1. The start and end callbacks call the Debut and Fin methods, which fill Cellule and
// pass it on to Assembleur.
struct TEtatFeuille : TEtatSax {
  TEtatFeuille(const std::string& aFichier, const std::string& aPartie, const std::vector<std::string>& aChaines)
      : TEtatSax(aFichier, aPartie), Chaines(aChaines), Assembleur(aFichier) {}

  const std::vector<std::string>& Chaines;
  TAssembleurLignes Assembleur;
  // Only where the cells are (the used range): their texts are not kept.
  bool IsSansValeurs = false;
  // The one row whose values are kept during a range pass; -1 for none.
  int LigneGardee = -1;
  // Says that collected text was seen although it was not stored, which tells a filled <v> from an
  // empty one in a range pass.
  bool ACaracteres = false;

  bool SansValeurs() const { return IsSansValeurs && Ligne != LigneGardee; }
  int ProfondeurDonnees = -1;  // of <sheetData>
  // The row being read: -1 until its number is known.
  int Ligne = -1;
  // Lowest row number still acceptable, and the number given to a row that carries none.
  int LigneSuivante = 0;
  // Rows below this one are complete.
  int LigneLivrable = 0;
  // Column given to a cell without a reference: the one after the previous cell, or 0 at the start
  // of a row.
  int ColonneSuivante = 0;
  // The cell being read.
  bool DansCellule = false;
  TCelluleLue Cellule;
  TTypeCellule Type = TTypeCellule::Nombre;
  bool AFormule = false;
  bool AValeur = false;
  bool DansEnLigne = false;
  int ProfondeurPhonetique = -1;
  // Where incoming text goes: Valeur, EnLigne, or null to drop it.
  std::string* Collecte = nullptr;
  std::string Valeur;
  std::string EnLigne;

  // Only a numbered row is settled here. Without "r" the number stays -1 until the first cell or,
  // failing that, the end of the row decides.
  void DebutLigne(int aNombre, const xmlChar** aAttributs) {
    std::string_view r;
    Ligne = -1;
    if (Attribut(aNombre, aAttributs, "r", r)) {
      // The range is checked before the narrowing to int; r="5" then becomes index 4.
      long long numero = 0;
      if (!LireEntier(r, numero) || numero < 1 || numero > kLignesMax)
        Erreur(Fichier, Msg(strrs_ClasseurLigneInvalide, Partie, std::string(r)));
      Ligne = static_cast<int>(numero - 1);
    }
    ColonneSuivante = 0;
    if (Ligne >= 0) LigneConnue();
  }

  // Rows come in increasing order, so that each is complete when the next begins.
  void LigneConnue() {
    // A repeated row is refused too: once row 5 (index 4) has ended, LigneSuivante is 5, and a
    // second r="5" is below it.
    if (Ligne < LigneSuivante) Erreur(Fichier, Msg(strrs_ClasseurLignesDesordre, Ligne + 1));
    // When row 10 (index 9) begins, rows 0 to 8 are complete even if some were absent from the
    // file.
    LigneLivrable = std::max(LigneLivrable, Ligne);
  }

  void DebutCellule(int aNombre, const xmlChar** aAttributs) {
    std::string_view valeur;
    // The position implied by the previous cell, replaced when the cell has a reference. The row
    // of the reference is used only if the row itself has no number.
    int colonne = ColonneSuivante, ligneReference = -1;
    if (Attribut(aNombre, aAttributs, "r", valeur)) {
      if (!LireReference(valeur.data(), valeur.data() + valeur.size(), colonne, ligneReference))
        Erreur(Fichier, Msg(strrs_ClasseurReferenceInvalide, Partie, std::string(valeur)));
    }
    // Covers implied columns as well as written ones, since counting on can also run past the last
    // column.
    if (colonne >= kColonnesMax)
      Erreur(Fichier, Msg(strrs_ClasseurReferenceInvalide, Partie, ReferenceCellule(colonne, 0)));
    // A row without a number takes its first cell's, or follows the previous row.
    if (Ligne < 0) {
      Ligne = ligneReference >= 0 ? ligneReference : LigneSuivante;
      LigneConnue();
    }
    ColonneSuivante = colonne + 1;
    DansCellule = true;
    Cellule = TCelluleLue();
    Cellule.Colonne = colonne;
    Type = Attribut(aNombre, aAttributs, "t", valeur) ? LireType(valeur) : TTypeCellule::Nombre;
    long long style = 0;
    // A missing, malformed or out-of-range style is not an error: the cell keeps its default one.
    if (Attribut(aNombre, aAttributs, "s", valeur) && LireEntier(valeur, style) && style >= 0 && style <= UINT32_MAX)
      Cellule.Style = static_cast<std::uint32_t>(style);
    // Reset for each cell, otherwise a formula or value seen in the previous one would count for
    // this one.
    AFormule = AValeur = DansEnLigne = ACaracteres = false;
    Valeur.clear();
    EnLigne.clear();
  }

  // Decides what the cell holds once all its children are read. Inline text comes first, then
  // cells without a value, and only then is Valeur interpreted by type. A cell that is merely
  // formatted adds nothing.
  void FinCellule() {
    DansCellule = false;
    TCelluleLue& c = Cellule;
    // In a range pass the cell is added with its position and style but no value, provided
    // something shows that it has content: inline text, a formula or a non-empty <v>.
    if (SansValeurs()) {
      if (Type == TTypeCellule::EnLigne || (AValeur && ACaracteres) || AFormule || Type == TTypeCellule::Formule)
        Assembleur.Ajouter(Ligne, std::move(c));
      return;
    }
    // An inline string counts as text even when empty. If the cell also has a <v>, that value is
    // used instead, further down.
    if (Type == TTypeCellule::EnLigne && !AValeur) {
      c.Sorte = TCelluleLue::csTexte;
      c.Texte = std::move(EnLigne);
      DecoderEchappements(c.Texte);
      Assembleur.Ajouter(Ligne, std::move(c));
      return;
    }
    if (!AValeur || Valeur.empty()) {
      // A formula whose result was never computed is a cell without a value; a cell with
      // neither is only formatted.
      if (!AFormule && Type != TTypeCellule::Formule) return;
      c.Sorte = TCelluleLue::csSansValeur;
      Assembleur.Ajouter(Ligne, std::move(c));
      return;
    }
    switch (Type) {
      case TTypeCellule::Partagee: {
        long long index = -1;
        // With 12 shared strings, indices 0 to 11 are valid and "12" is an error.
        if (!LireEntier(Valeur, index) || index < 0 || static_cast<std::size_t>(index) >= Chaines.size())
          Erreur(Fichier, Msg(strrs_ClasseurChainePartagee, ReferenceCellule(c.Colonne, Ligne), Valeur));
        c.Sorte = TCelluleLue::csTexte;
        // Copied, not moved: several cells may refer to the same string.
        c.Texte = Chaines[static_cast<std::size_t>(index)];
        break;
      }
      case TTypeCellule::Booleen:
        c.Sorte = TCelluleLue::csBooleen;
        // Any other content reads as false.
        c.Nombre = (Valeur == "1" || SameTextAscii(Valeur, "true")) ? 1 : 0;
        break;
      case TTypeCellule::Erreur:
        c.Sorte = TCelluleLue::csErreur;
        c.Texte = std::move(Valeur);
        break;
      case TTypeCellule::Formule:
      case TTypeCellule::EnLigne:
        c.Sorte = TCelluleLue::csTexte;
        c.Texte = std::move(Valeur);
        DecoderEchappements(c.Texte);
        break;
      case TTypeCellule::Date:
        // A date that cannot be read is kept as the text stored instead of failing the whole
        // sheet.
        if (const auto serie = LireDateIso(Valeur)) {
          c.Sorte = TCelluleLue::csDate;
          c.Nombre = *serie;
        } else {
          c.Sorte = TCelluleLue::csTexte;
          c.Texte = std::move(Valeur);
        }
        break;
      case TTypeCellule::Nombre:
        // A number that no double holds (an overflow, "INF") reads as the text stored.
        if (const auto nombre = LireNombre(Valeur)) {
          c.Sorte = TCelluleLue::csNombre;
          c.Nombre = *nombre;
        } else {
          c.Sorte = TCelluleLue::csTexte;
          c.Texte = std::move(Valeur);
        }
        break;
    }
    Assembleur.Ajouter(Ligne, std::move(c));
  }

  void FinLigne() {
    // A row with neither number nor cells still takes up a place, so the rows after it keep their
    // positions.
    if (Ligne < 0) Ligne = LigneSuivante;
    LigneSuivante = Ligne + 1;
    // Makes the row just ended deliverable without waiting for the next: after index 4,
    // LigneLivrable becomes 5.
    LigneLivrable = std::max(LigneLivrable, LigneSuivante);
    Ligne = -1;
  }
};

// Elements are recognised by depth relative to <sheetData>: a row is 1, a cell 2, its <v>, <f> or
// <is> 3, inline text 4, or 5 inside a rich run. Outside <sheetData> only the depth is tracked.
xmlSAXHandler GestionFeuille() {
  xmlSAXHandler g{};
  g.startElementNs = [](void* aContexte, const xmlChar* aNom, const xmlChar*, const xmlChar*, int, const xmlChar**,
                        int aNombre, int, const xmlChar** aAttributs) {
    auto& e = *static_cast<TEtatFeuille*>(aContexte);
    const int p = ++e.Profondeur;
    const std::string_view nom = Nom(aNom);
    if (e.ProfondeurDonnees < 0) {
      if (nom == "sheetData") e.ProfondeurDonnees = p;
      return;
    }
    e.Proteger([&] {
      const int relative = p - e.ProfondeurDonnees;
      if (relative == 1 && nom == "row") {
        e.DebutLigne(aNombre, aAttributs);
      } else if (relative == 2 && nom == "c") {
        e.DebutCellule(aNombre, aAttributs);
      } else if (e.DansCellule && relative == 3) {
        if (nom == "v") {
          e.AValeur = true;
          // Should a cell hold several values, the last one wins.
          e.Valeur.clear();
          e.Collecte = &e.Valeur;
        } else if (nom == "f") {
          // Only the presence of a formula is noted; its text is not collected.
          e.AFormule = true;
        } else if (nom == "is") {
          e.DansEnLigne = true;
        }
      } else if (e.DansEnLigne && e.ProfondeurPhonetique < 0) {
        if (relative == 4 && nom == "rPh") e.ProfondeurPhonetique = p;
        else if (nom == "t" && (relative == 4 || relative == 5)) e.Collecte = &e.EnLigne;
      }
    });
  };
  g.endElementNs = [](void* aContexte, const xmlChar* aNom, const xmlChar*, const xmlChar*) {
    auto& e = *static_cast<TEtatFeuille*>(aContexte);
    const int p = e.Profondeur--;
    if (e.ProfondeurDonnees < 0) return;
    const std::string_view nom = Nom(aNom);
    // Any end tag stops the collection, so that blanks between elements are not added to the
    // value.
    e.Collecte = nullptr;
    if (p == e.ProfondeurPhonetique) e.ProfondeurPhonetique = -1;
    const int relative = p - e.ProfondeurDonnees;
    e.Proteger([&] {
      // After the end of <sheetData> the depth returns to -1, and the elements that follow are
      // ignored.
      if (relative == 3 && nom == "is") e.DansEnLigne = false;
      else if (relative == 2 && nom == "c" && e.DansCellule) e.FinCellule();
      else if (relative == 1 && nom == "row") e.FinLigne();
      else if (relative == 0) e.ProfondeurDonnees = -1;
    });
  };
  g.characters = [](void* aContexte, const xmlChar* aTexte, int aTaille) {
    auto& e = *static_cast<TEtatFeuille*>(aContexte);
    if (!e.Collecte) return;
    // A range pass spends no memory on texts, whatever their length; it only notes that there was
    // one.
    if (e.SansValeurs()) e.ACaracteres = true;
    else e.Proteger([&] { Ajouter(e, *e.Collecte, aTexte, aTaille); });
  };
  g.cdataBlock = g.characters;
  g.ignorableWhitespace = g.characters;
  return g;
}

// ---------------------------------------------------------------------------------------------
// The workbook

// Children of a pugixml node by local name, whatever their namespace prefix.
std::string_view NomLocal(const pugi::xml_node& aNoeud) {
  // "x:sheet" and "sheet" both give "sheet". The view points into the document, which must outlive
  // it.
  const std::string_view nom = aNoeud.name();
  const std::size_t deuxPoints = nom.find(':');
  return deuxPoints == std::string_view::npos ? nom : nom.substr(deuxPoints + 1);
}

pugi::xml_node Enfant(const pugi::xml_node& aNoeud, std::string_view aNom) {
  for (pugi::xml_node enfant : aNoeud.children())
    if (NomLocal(enfant) == aNom) return enfant;
  // A null node: pugixml gives it no children and empty attributes, so lookups can be chained
  // through absent sections without a test.
  return {};
}

template <typename F>
void PourChaqueEnfant(const pugi::xml_node& aNoeud, std::string_view aNom, F&& aAction) {
  for (pugi::xml_node enfant : aNoeud.children())
    if (NomLocal(enfant) == aNom) aAction(enfant);
}

// An absent attribute arrives as an empty text and so reads as false.
bool IsVrai(std::string_view aTexte) { return aTexte == "1" || SameTextAscii(aTexte, "true"); }

class TClasseurXlsx : public TClasseur {
 public:
  TClasseurXlsx(std::string aNom, std::shared_ptr<const void> aProprietaire, std::string_view aOctets,
                const TLimitesClasseur& aLimites)
      : FNom(std::move(aNom)), FProprietaire(std::move(aProprietaire)), FLimites(aLimites) {
    zip_error_t erreur;
    zip_error_init(&erreur);
    // The 0 leaves the bytes with the caller: libzip reads them in place, neither copying nor
    // freeing them.
    zip_source_t* source = zip_source_buffer_create(aOctets.data(), aOctets.size(), 0, &erreur);
    // Once opened, the archive owns the source; if opening fails, the source is still ours, hence
    // the explicit free below.
    if (source) FZip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
    if (!FZip) {
      // Copied before zip_error_fini, which releases the text.
      const std::string raison = zip_error_strerror(&erreur);
      if (source) zip_source_free(source);
      zip_error_fini(&erreur);
      Erreur(FNom, Msg(strrs_ClasseurArchiveIllisible, raison));
    }
    zip_error_fini(&erreur);
    // A failure here still closes the archive, since members already built are destroyed when a
    // constructor throws.
    LireClasseur();
  }

  std::size_t NombreFeuilles() const override { return FFeuilles.size(); }
  // An index out of range throws std::out_of_range, here and in the other methods that use at().
  std::string NomFeuille(std::size_t aIndex) const override { return FFeuilles.at(aIndex).Nom; }

  void LireLignes(std::size_t aIndex, const TRappelLigne& aRappel) override { Lire(aIndex, aRappel, false, -1); }

  // The sheet's "dimension", which writers put before the cells: only the head of the part is
  // inflated to find it.
  std::optional<TPlageFeuille> PlageDeclaree(std::size_t aIndex) override {
    // Compiled once. It accepts any namespace prefix, either kind of quote, and one reference or
    // two; the second is group 2.
    static const std::regex kDimension(R"re(<(?:[A-Za-z_][-\w.]*:)?dimension\b[^>]*?\bref\s*=\s*["']([A-Z]+[0-9]+)(?::([A-Z]+[0-9]+))?["'])re");
    const TInfoFeuille& info = FFeuilles.at(aIndex);
    TFluxPartie flux(FZip.get(), FNom, info.Partie, LimitePartie(0), true);
    std::string tete;
    char tampon[4096];
    // Stops at <sheetData>, at the end of the part or once about 64 KiB are read. The search
    // covers all of the text so far because the word may straddle two reads.
    while (tete.size() < kTailleMorceau) {
      const std::size_t lu = flux.Lire(tampon, sizeof tampon);
      if (lu == 0) break;
      tete.append(tampon, lu);
      if (tete.find("sheetData") != std::string::npos) break;
    }
    const std::size_t donnees = tete.find("sheetData");
    // Cut before the cells, so that their content cannot be taken for the dimension.
    if (donnees != std::string::npos) tete.resize(donnees);
    std::smatch trouve;
    if (!std::regex_search(tete, trouve, kDimension)) return std::nullopt;
    TPlageFeuille plage;
    int ligne = 0;
    const std::string debut = trouve[1].str();
    if (!LireReference(debut.data(), debut.data() + debut.size(), plage.PremiereColonne, ligne)) return std::nullopt;
    // A single reference is a range of one cell: "B3" gives column 1 as both first and last, and
    // last row 2. "B2:D9" gives columns 1 to 3 and last row 8. The first row is not recorded.
    plage.DerniereColonne = plage.PremiereColonne;
    plage.DerniereLigne = ligne;
    if (trouve[2].matched) {
      const std::string fin = trouve[2].str();
      if (!LireReference(fin.data(), fin.data() + fin.size(), plage.DerniereColonne, plage.DerniereLigne))
        return std::nullopt;
    }
    return plage;
  }

  // One pass gives both the used range and the cells of row aLigne, the only row whose values are
  // kept. If that row holds no cell, aCellules stays empty.
  TPlageFeuille PlageEtLigne(std::size_t aIndex, int aLigne, std::vector<TCelluleLue>& aCellules) override {
    TPlageFeuille plage;
    aCellules.clear();
    Lire(
        aIndex,
        [&](int aNumero, std::span<const TCelluleLue> aLue) {
          // Relies on rows that are not empty and are ordered by column, so that the two ends give
          // the extremes. A negative first column means that no row has been seen yet.
          if (plage.PremiereColonne < 0 || aLue.front().Colonne < plage.PremiereColonne)
            plage.PremiereColonne = aLue.front().Colonne;
          plage.DerniereColonne = std::max(plage.DerniereColonne, aLue.back().Colonne);
          // Rows arrive in increasing order, so the last one seen is the lowest on the sheet.
          plage.DerniereLigne = aNumero;
          if (aNumero == aLigne) aCellules.assign(aLue.begin(), aLue.end());
        },
        true, aLigne);
    return plage;
  }

 private:
  // aIsSansValeurs: only where the cells are, except in row aLigneGardee.
  void Lire(std::size_t aIndex, const TRappelLigne& aRappel, bool aIsSansValeurs, int aLigneGardee) {
    const TInfoFeuille& info = FFeuilles.at(aIndex);
    // Each call opens its own stream, and a sheet is not added to FTotalClasseur, so reading it
    // again does not use up the allowance.
    TFluxPartie flux(FZip.get(), FNom, info.Partie, LimitePartie(0), true);
    TEtatFeuille etat(FNom, info.Partie, FChaines);
    etat.IsSansValeurs = aIsSansValeurs;
    etat.LigneGardee = aLigneGardee;
    xmlSAXHandler gestion = GestionFeuille();
    TAnalyseurSax analyseur(gestion, etat, FNom, info.Partie);
    // Rows are delivered between pieces, not from a callback, so an exception thrown by aRappel
    // does not cross libxml2. The row still open waits for a later piece.
    AnalyserPartie(flux, analyseur, false, [&] { etat.Assembleur.Livrer(etat.LigneLivrable, aRappel); });
    etat.Assembleur.LivrerTout(aRappel);
  }

  struct TInfoFeuille {
    std::string Nom;
    std::string Partie;
  };

  // What a part may still inflate to: the workbook's own parts and one sheet share the total.
  std::uint64_t LimitePartie(std::uint64_t aDejaLu) const {
    // With a total of 100, a part maximum of 60 and 70 already read, 30 remain. With 120 read, the
    // inner min caps the subtraction at 100 and gives 0 instead of wrapping round.
    const std::uint64_t lu = FTotalClasseur + aDejaLu;
    return std::min(FLimites.TailleMaxPartie, FLimites.TailleMaxTotale - std::min(FLimites.TailleMaxTotale, lu));
  }

  std::string LirePartie(const std::string& aPartie, bool aIsObligatoire) {
    TFluxPartie flux(FZip.get(), FNom, aPartie, LimitePartie(0), aIsObligatoire);
    std::string contenu;
    char tampon[kTailleMorceau];
    while (const std::size_t lu = flux.Lire(tampon, sizeof tampon)) contenu.append(tampon, lu);
    // Charged to the total, which shrinks the bound of the parts read next.
    FTotalClasseur += contenu.size();
    return contenu;
  }

  pugi::xml_document LireXML(const std::string& aPartie, bool aIsObligatoire) {
    pugi::xml_document document;
    const std::string contenu = LirePartie(aPartie, aIsObligatoire);
    // An absent optional part gives an empty document, in which every lookup finds nothing.
    if (contenu.empty() && !aIsObligatoire) return document;
    // load_buffer works on its own copy, so the document does not depend on contenu after the
    // return.
    const pugi::xml_parse_result resultat = document.load_buffer(contenu.data(), contenu.size());
    if (!resultat) Erreur(FNom, Msg(strrs_ClasseurXMLInvalide, aPartie, 0, resultat.description()));
    return document;
  }

  void LireClasseur() {
    const pugi::xml_document classeur = LireXML("xl/workbook.xml", true);
    const pugi::xml_node racine = Enfant(classeur, "workbook");
    const pugi::xml_document liens = LireXML("xl/_rels/workbook.xml.rels", false);
    std::map<std::string, std::string> cibles;
    PourChaqueEnfant(Enfant(liens, "Relationships"), "Relationship", [&](pugi::xml_node lien) {
      std::string cible = lien.attribute("Target").as_string();
      // A target starting with a slash is counted from the archive's root, others from "xl/":
      // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" name the same part.
      cible = cible.rfind('/', 0) == 0 ? cible.substr(1) : "xl/" + cible;
      cibles[lien.attribute("Id").as_string()] = cible;
    });
    PourChaqueEnfant(Enfant(racine, "sheets"), "sheet", [&](pugi::xml_node feuille) {
      std::string partie;
      for (pugi::xml_attribute attribut : feuille.attributes()) {
        const std::string_view nom = attribut.name();
        // The prefix is free, but the colon is required, so "sheetId" does not match.
        if (nom.size() >= 3 && nom.substr(nom.size() - 3) == ":id") {
          const auto it = cibles.find(attribut.as_string());
          if (it != cibles.end()) partie = it->second;
        }
      }
      // Without a usable relation the part is guessed from the position: the second sheet gets
      // "xl/worksheets/sheet2.xml".
      if (partie.empty()) partie = "xl/worksheets/sheet" + std::to_string(FFeuilles.size() + 1) + ".xml";
      FFeuilles.push_back({feuille.attribute("name").as_string(), partie});
    });
    const bool date1904 = IsVrai(Enfant(racine, "workbookPr").attribute("date1904").as_string());

    const pugi::xml_document styles = LireXML("xl/styles.xml", false);
    const pugi::xml_node feuilleStyles = Enfant(styles, "styleSheet");
    std::map<int, std::string> codes;
    PourChaqueEnfant(Enfant(feuilleStyles, "numFmts"), "numFmt", [&](pugi::xml_node format) {
      codes[format.attribute("numFmtId").as_int()] = format.attribute("formatCode").as_string();
    });
    std::vector<std::string> codesStyle;
    PourChaqueEnfant(Enfant(feuilleStyles, "cellXfs"), "xf", [&](pugi::xml_node xf) {
      const int id = xf.attribute("numFmtId").as_int();
      const auto it = codes.find(id);
      // One entry per <xf>, in file order, because a cell's style number is a position in this
      // list. A code defined in the file takes precedence over the built-in one with the same
      // number.
      codesStyle.push_back(it != codes.end() ? it->second : CodeIntegre(id));
    });
    SetFormats(std::move(codesStyle), date1904);

    // The shared strings may be large: streamed like a sheet.
    const std::string partie = "xl/sharedStrings.xml";
    // Optional: a workbook may hold no shared string at all. By now the bound already accounts for
    // the parts read above.
    TFluxPartie flux(FZip.get(), FNom, partie, LimitePartie(0), false);
    TEtatChaines etat(FNom, partie);
    etat.Chaines = &FChaines;
    xmlSAXHandler gestion = GestionChaines();
    TAnalyseurSax analyseur(gestion, etat, FNom, partie);
    AnalyserPartie(flux, analyseur, true, [] {});
    // Added once the streaming is over, since this part does not go through LirePartie.
    FTotalClasseur += flux.Lu();
  }

  std::string FNom;
  // Keeps alive the bytes that the archive reads in place. It must stay declared before FZip:
  // members are destroyed in reverse order, so the archive goes first.
  std::shared_ptr<const void> FProprietaire;
  TLimitesClasseur FLimites;
  std::uint64_t FTotalClasseur = 0;
  struct FermerZip {
    // Closes the archive without writing anything back.
    void operator()(zip_t* zip) const { zip_discard(zip); }
  };
  std::unique_ptr<zip_t, FermerZip> FZip;
  std::vector<TInfoFeuille> FFeuilles;
  // Filled once by the constructor, then only read; a string's position is the index that the
  // cells use.
  std::vector<std::string> FChaines;
};

}  // namespace

std::unique_ptr<TClasseur> CreerClasseurXlsx(std::string aNom, std::shared_ptr<const void> aProprietaire,
                                             std::string_view aOctets, const TLimitesClasseur& aLimites) {
  return std::make_unique<TClasseurXlsx>(std::move(aNom), std::move(aProprietaire), aOctets, aLimites);
}

}  // namespace vantelo::classeur
