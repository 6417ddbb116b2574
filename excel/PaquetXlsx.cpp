// Sparklines, colour scales and very hidden sheets written into the office's saved .xlsx files.

#include "excel/PaquetXlsx.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include <pugixml.hpp>

#include "core/EcritureAtomique.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"

namespace vantelo {

using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

// Identifies the sparkline entry among the ext elements of a sheet's extLst; it is compared letter
// for letter.
constexpr const char* kUriSparklines = "{05C60535-1F16-4fd2-B633-F4F36F0B64E0}";
constexpr const char* kNsX14 = "http://schemas.microsoft.com/office/spreadsheetml/2009/9/main";
constexpr const char* kNsXm = "http://schemas.microsoft.com/office/excel/2006/main";

// ---- Registry --------------------------------------------------------------------------------------

struct TExtrasDocument {
  // The held reference keeps this interface alive, so its address cannot be reused for another
  // document while the entry exists.
  Reference<css::uno::XInterface> Document;
  TExtrasClasseur Extras;
};

// Guards Registre. The mutex is not recursive: a function holding it must not call another that
// locks, such as ExtrasClasseur or DefinirExtrasClasseur.
std::mutex& MutexExtras() {
  static std::mutex mutex;
  return mutex;
}
// Must be called with MutexExtras held; a plain vector, searched linearly by Trouver.
std::vector<TExtrasDocument>& Registre() {
  static std::vector<TExtrasDocument> registre;
  return registre;
}
// Needs MutexExtras held, and the iterator is good only until the lock is released or the registry
// changes. aDocument must be the XInterface queried from the document, since other interface
// pointers of the same object may differ.
std::vector<TExtrasDocument>::iterator Trouver(const Reference<css::uno::XInterface>& aDocument) {
  auto& registre = Registre();
  // The identity of an office object is its XInterface pointer; comparing pointers makes no call,
  // so entries of documents of an office that has ended are harmless.
  return std::find_if(registre.begin(), registre.end(),
                      [&](const auto& d) { return d.Document.get() == aDocument.get(); });
}

// ---- Names and references --------------------------------------------------------------------------

std::string LocalName(const char* aNom) {
  // pugixml does not resolve namespaces, so a prefix is just part of the name: "x14:sparkline" and
  // "sparkline" both give "sparkline". Comparing local names accepts whatever prefix the writer
  // chose.
  const char* deuxPoints = std::strchr(aNom, ':');
  return deuxPoints ? deuxPoints + 1 : aNom;
}

// The first child with this local name, or a null node when there is none. pugixml reads empty
// values from a null node, so lookups can be chained without tests.
pugi::xml_node Enfant(const pugi::xml_node& aParent, const char* aLocal) {
  for (auto n : aParent.children()) {
    if (LocalName(n.name()) == aLocal) return n;
  }
  return {};
}

// A name made only of letters, digits and underscores and not starting with a digit stays bare.
// Others are quoted with inner quotes doubled: "L'an" gives "'L''an'" and "2024" gives "'2024'".
// An empty name is quoted too.
std::string QuoterFeuille(const std::string& aNom) {
  bool isSimple = !aNom.empty() && !(aNom[0] >= '0' && aNom[0] <= '9');
  for (unsigned char c : aNom) isSimple = isSimple && (std::isalnum(c) || c == '_');
  if (isSimple) return aNom;
  std::string q = "'";
  for (char c : aNom) {
    q += c;
    if (c == '\'') q += '\'';
  }
  return q + "'";
}

// "Feuil1!B2:E2" or "'Ma feuille'!B2:E2" -> sheet name and rectangle.
std::optional<std::pair<std::string, TRectangleCellules>> LireReference(const std::string& aTexte) {
  // The last "!" is the separator, because a quoted sheet name may itself contain one.
  const auto bang = aTexte.rfind('!');
  if (bang == std::string::npos) return std::nullopt;
  std::string feuille = aTexte.substr(0, bang);
  if (feuille.size() >= 2 && feuille.front() == '\'' && feuille.back() == '\'') {
    std::string nom;
    for (std::size_t i = 1; i + 1 < feuille.size(); ++i) {
      nom += feuille[i];
      // A doubled quote stands for one, so the second is skipped. The i + 2 bound keeps the
      // closing quote from being taken as the second of a pair.
      if (feuille[i] == '\'' && i + 2 < feuille.size() && feuille[i + 1] == '\'') ++i;
    }
    feuille = nom;
  }
  auto zone = LireAdresseRectangle(aTexte.substr(bang + 1));
  if (!zone) return std::nullopt;
  return std::make_pair(feuille, *zone);
}

// The inverse of LireReference, quoting the name again where it needs it.
std::string EcrireReference(const std::string& aFeuille, const TRectangleCellules& aZone) {
  return QuoterFeuille(aFeuille) + "!" + AdresseRectangle(aZone);
}

// ---- Colours ---------------------------------------------------------------------------------------

// An Excel colour value (red + 256 green + 65536 blue) as 0xRRGGBB, and back.
std::uint32_t DepuisExcel(std::int32_t aCouleur) {
  // Masking to 24 bits drops a sign or high byte. Pure red, 255, becomes 0xFF0000, and VersExcel
  // turns that back into 255.
  const auto c = static_cast<std::uint32_t>(aCouleur) & 0xFFFFFFu;
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
std::int32_t VersExcel(std::uint32_t aRgb) {
  return static_cast<std::int32_t>(((aRgb & 0xFF) << 16) | (aRgb & 0xFF00) | ((aRgb >> 16) & 0xFF));
}

std::string Argb(std::uint32_t aRgb) {
  char texte[16];
  // The leading FF is full opacity; the mask guarantees exactly six digits after it, so 0x1F497D
  // gives "FF1F497D".
  std::snprintf(texte, sizeof texte, "FF%06X", aRgb & 0xFFFFFFu);
  return texte;
}

// Tints a colour through hue, saturation and lightness: only the lightness changes, then the
// channels are rebuilt. A tint of -1 gives black, 0 leaves the colour, 1 gives white.
std::uint32_t Teinter(std::uint32_t aRgb, double aTint) {
  double r = ((aRgb >> 16) & 0xFF) / 255.0, g = ((aRgb >> 8) & 0xFF) / 255.0, b = (aRgb & 0xFF) / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  double h = 0, s = 0, l = (max + min) / 2;
  // Grey has no hue, and the divisions by max - min would be divisions by zero, so h and s stay 0.
  if (max != min) {
    const double d = max - min;
    s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    if (max == r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (max == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h /= 6;
  }
  // A negative tint scales the lightness down, a positive one moves it the same share of the way
  // to 1. Black (0) with 0.5 becomes 0.5, written as 0x808080, and white with -0.5 ends there too.
  l = aTint < 0 ? l * (1 + aTint) : l * (1 - aTint) + aTint;
  // One channel from its hue position, wrapped into 0 to 1; p and q are the lowest and highest
  // channel values. Red is read a third of a turn ahead of green, blue a third behind.
  auto canal = [](double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
  };
  if (s == 0) {
    r = g = b = l;
  } else {
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    r = canal(p, q, h + 1.0 / 3);
    g = canal(p, q, h);
    b = canal(p, q, h - 1.0 / 3);
  }
  // Rounding can leave a value a hair outside 0 to 1; the clamp keeps the result within one byte.
  auto octet = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return (octet(r) << 16) | (octet(g) << 8) | octet(b);
}

// ---- Groups ----------------------------------------------------------------------------------------

struct TCouleurGroupe {
  const char* Element;
  const char* Attribut;  // visibility attribute, none for the series
};
// Schema order of the colour elements; axis colour between negative and markers.
constexpr TCouleurGroupe kCouleurs[] = {{"colorSeries", nullptr},  {"colorNegative", "negative"},
                                        {"colorAxis", nullptr},    {"colorMarkers", "markers"},
                                        {"colorFirst", "first"},   {"colorLast", "last"},
                                        {"colorHigh", "high"},     {"colorLow", "low"}};

// Both spellings of an XML boolean count; a missing attribute reads as an empty value, so as
// false.
bool IsVrai(const pugi::xml_attribute& a) {
  const std::string v = a.value();
  return v == "1" || v == "true";
}

std::string Serialiser(const pugi::xml_node& aNoeud) {
  std::ostringstream sortie;
  // Raw format adds no indentation or line breaks, so stored texts do not grow each time they are
  // parsed and written.
  aNoeud.print(sortie, "", pugi::format_raw);
  return sortie.str();
}

// Applies f to each sparkline of a group (its cell and source), removing those for which it
// returns false; the group's new XML, empty when no sparkline is left.
template <typename F>
std::string ModifierGroupe(const std::string& aGroupe, F&& f) {
  pugi::xml_document d;
  // A text that does not parse is handed back as it came, without calling f.
  if (!d.load_string(aGroupe.c_str())) return aGroupe;
  pugi::xml_node groupe = d.first_child();
  pugi::xml_node liste = Enfant(groupe, "sparklines");
  std::vector<pugi::xml_node> aRetirer;
  int restants = 0;
  for (auto sparkline : liste.children()) {
    pugi::xml_node formule = Enfant(sparkline, "f"), cellule = Enfant(sparkline, "sqref");
    auto zone = LireAdresseRectangle(cellule.child_value());
    auto source = LireReference(formule.child_value());
    // A sparkline whose cell cannot be read is kept untouched and counts as left, so its group
    // survives and f does not see it.
    if (!zone) {
      ++restants;
      continue;
    }
    std::optional<std::pair<std::string, TRectangleCellules>> nouvelleSource = source;
    TRectangleCellules nouvelleZone = *zone;
    // f may change both arguments in place. The source is empty when the formula could not be
    // read, so f must test it before use.
    if (!f(nouvelleZone, nouvelleSource)) {
      aRetirer.push_back(sparkline);
      continue;
    }
    ++restants;
    cellule.text().set(AdresseRectangle(nouvelleZone).c_str());
    if (source && nouvelleSource) formule.text().set(EcrireReference(nouvelleSource->first, nouvelleSource->second).c_str());
  }
  // Removed only after the loop, because removing a node while iterating over its siblings would
  // break the walk.
  for (auto& n : aRetirer) liste.remove_child(n);
  if (restants == 0) return {};
  return Serialiser(groupe);
}

// Shifts a rectangle by a row (column) insertion or deletion; none when it is deleted entirely.
std::optional<TRectangleCellules> Decaler(TRectangleCellules z, bool aIsLigne, int aIndex, int aNombre) {
  // z is a copy, edited through references to its rows or its columns, so one piece of arithmetic
  // serves both directions.
  int& debut = aIsLigne ? z.LigneHaut : z.ColonneGauche;
  int& fin = aIsLigne ? z.LigneBas : z.ColonneDroite;
  // Insertion moves what starts at or after aIndex and stretches what spans it: two lines inserted
  // at 4 turn 2..6 into 2..8, and inserted at 2 turn it into 4..8.
  if (aNombre > 0) {
    if (debut >= aIndex) debut += aNombre;
    if (fin >= aIndex) fin += aNombre;
    return z;
  }
  const int premier = aIndex, dernier = aIndex - aNombre - 1;  // deleted lines
  auto nouvelle = [&](int v, bool aIsDebut) {
    if (v < premier) return v;
    if (v > dernier) return v + aNombre;
    return aIsDebut ? premier : premier - 1;
  };
  const int d = nouvelle(debut, true), f = nouvelle(fin, false);
  if (f < d) return std::nullopt;
  debut = d;
  fin = f;
  return z;
}

// ---- The zip ---------------------------------------------------------------------------------------

struct TPartie {
  std::string Nom;
  std::string Contenu;
  // Position in the source archive. EcrireZip copies an unchanged part by it, so the file must not
  // change between LireZip and EcrireZip.
  zip_uint64_t Index = 0;
  // Must be set along with any change to Contenu; otherwise EcrireZip takes the part from the old
  // archive and the change is lost.
  bool IsModifiee = false;
};

// Loads the entries in archive order, uncompressed, and lets go of the archive before returning. A
// failure throws ExceptionDetail after releasing the handles already opened.
std::vector<TPartie> LireZip(const std::string& aFichier) {
  int erreur = 0;
  zip_t* zip = zip_open(aFichier.c_str(), ZIP_RDONLY, &erreur);
  if (!zip) throw ExceptionDetail(Msg(strrs_ClasseurIllisible, aFichier), "zip error " + std::to_string(erreur));
  std::vector<TPartie> parties;
  const zip_int64_t nombre = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < nombre; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    zip_file_t* f = zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) == 0
                        ? zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0)
                        : nullptr;
    if (!f) {
      zip_discard(zip);
      throw ExceptionDetail(Msg(strrs_ClasseurIllisible, aFichier), "unreadable part " + std::to_string(i));
    }
    // The buffer takes its size from the directory entry; the count read must match it below, so a
    // truncated part is refused.
    TPartie partie{st.name, std::string(static_cast<std::size_t>(st.size), '\0'), static_cast<zip_uint64_t>(i), false};
    const zip_int64_t lus = zip_fread(f, partie.Contenu.data(), st.size);
    zip_fclose(f);
    if (lus != static_cast<zip_int64_t>(st.size)) {
      zip_discard(zip);
      throw ExceptionDetail(Msg(strrs_ClasseurIllisible, aFichier), "short part " + partie.Nom);
    }
    parties.push_back(std::move(partie));
  }
  // Opened read-only with nothing to save, so the handle is discarded rather than closed.
  zip_discard(zip);
  return parties;
}

// Returns the bytes of the new package and leaves aFichier itself unwritten; the caller does the
// replacement. aParties gives the order of the entries.
std::string EcrireZip(const std::vector<TPartie>& aParties, const std::string& aFichier) {
  // Built in a temporary file beside the workbook (libzip writes files far faster than its memory
  // buffers), then handed to the atomic writer as one block.
  const std::filesystem::path temporaire =
      std::filesystem::path(aFichier).parent_path() / (".~zr-" + std::filesystem::path(aFichier).filename().string());
  // Removes the temporary file on each way out, exceptions included; the error_code overload keeps
  // the destructor from throwing.
  struct Nettoyage {
    std::filesystem::path Fichier;
    ~Nettoyage() {
      std::error_code ignore;
      std::filesystem::remove(Fichier, ignore);
    }
  } nettoyage{temporaire};
  auto echec = [&](const std::string& aRaison) {
    return ExceptionDetail(Msg(strrs_ErrEnregistrementClasseur, aFichier), aRaison);
  };
  int erreur = 0;
  // Must stay open until zip_close on the new archive, because libzip reads the sources of added
  // entries only then. The same holds for the buffers of aParties, which are passed without being
  // copied or handed over.
  zip_t* source = zip_open(aFichier.c_str(), ZIP_RDONLY, &erreur);
  if (!source) throw echec("zip error " + std::to_string(erreur));
  zip_t* zip = zip_open(temporaire.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  if (!zip) {
    zip_discard(source);
    throw echec("zip error " + std::to_string(erreur));
  }
  for (const auto& partie : aParties) {
    // Unchanged parts are copied as they are compressed; changed ones compressed again.
    zip_source_t* s = partie.IsModifiee
                          ? zip_source_buffer(zip, partie.Contenu.data(), partie.Contenu.size(), 0)
                          : zip_source_zip(zip, source, partie.Index, ZIP_FL_COMPRESSED, 0, -1);
    // zip_file_add takes over the source when it succeeds; on failure it is still ours and is
    // freed before the archives are dropped.
    const zip_int64_t index = s ? zip_file_add(zip, partie.Nom.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (s) zip_source_free(s);
      zip_discard(zip);
      zip_discard(source);
      throw echec("zip add " + partie.Nom);
    }
    // Level 1 favours speed over size.
    if (partie.IsModifiee) zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
  }
  // A failed zip_close leaves the archive open, so the reason is read first and the handle
  // discarded after.
  if (zip_close(zip) < 0) {
    const std::string raison = zip_strerror(zip);
    zip_discard(zip);
    zip_discard(source);
    throw echec(raison);
  }
  zip_discard(source);
  std::ifstream entree(temporaire, std::ios::binary);
  std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  // A temporary file that cannot be opened also reads as empty, so this one test stops both cases
  // before the workbook is replaced.
  if (contenu.empty()) throw echec("zip read-back");
  return contenu;
}

// Sheet name -> part name ("xl/worksheets/sheet1.xml").
std::map<std::string, std::string> PartiesFeuilles(const std::vector<TPartie>& aParties) {
  // The content of the part with exactly this name, or null; the pointer aims into aParties.
  auto partie = [&](const char* aNom) -> const std::string* {
    for (const auto& p : aParties) {
      if (p.Nom == aNom) return &p.Contenu;
    }
    return nullptr;
  };
  std::map<std::string, std::string> resultat;
  const std::string* classeur = partie("xl/workbook.xml");
  const std::string* liens = partie("xl/_rels/workbook.xml.rels");
  // Without both parts no sheet can be located; the callers get an empty map and treat no sheet.
  if (!classeur || !liens) return resultat;
  pugi::xml_document c, l;
  c.load_string(classeur->c_str());
  l.load_string(liens->c_str());
  std::map<std::string, std::string> cibles;
  for (auto r : l.child("Relationships").children("Relationship")) {
    std::string cible = r.attribute("Target").value();
    // Zip entry names have no leading slash: an absolute "/xl/worksheets/sheet1.xml" loses its
    // slash, and "worksheets/sheet1.xml", relative to the workbook part, gets "xl/" in front.
    cible = cible.rfind('/', 0) == 0 ? cible.substr(1) : "xl/" + cible;
    cibles[r.attribute("Id").value()] = cible;
  }
  for (auto f : Enfant(c.child("workbook"), "sheets").children()) {
    resultat[f.attribute("name").value()] = cibles[f.attribute("r:id").value()];
  }
  return resultat;
}

// The sparkline ext of a sheet part, if any.
pugi::xml_node ExtSparklines(const pugi::xml_node& aFeuille) {
  for (auto ext : aFeuille.child("extLst").children("ext")) {
    if (std::string(ext.attribute("uri").value()) == kUriSparklines) return ext;
  }
  return {};
}

// What a sparkline ext draws, independent of how its XML is written: per group its kind, flags,
// colours and sparklines; the groups sorted.
std::vector<std::string> Canonique(const pugi::xml_node& aExt) {
  std::vector<std::string> groupes;
  for (auto groupe : Enfant(aExt, "sparklineGroups").children()) {
    // A missing type means a line, so a group that leaves it out equals one that says "line".
    std::string texte = groupe.attribute("type") ? groupe.attribute("type").value() : "line";
    for (const char* drapeau : {"markers", "high", "low", "first", "last", "negative"}) {
      texte += IsVrai(groupe.attribute(drapeau)) ? '1' : '0';
    }
    for (const auto& c : kCouleurs) {
      pugi::xml_node n = Enfant(groupe, c.Element);
      std::string rgb = n.attribute("rgb").value();
      // Hex digits may be written in either case, which makes no difference to the drawing.
      for (char& ch : rgb) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      texte += "|" + rgb + "/" + n.attribute("theme").value() + "/" + n.attribute("tint").value();
    }
    for (auto s : Enfant(groupe, "sparklines").children()) {
      texte += "|" + std::string(Enfant(s, "f").child_value()) + "@" + Enfant(s, "sqref").child_value();
    }
    groupes.push_back(std::move(texte));
  }
  // Sorted so that another order of the groups does not count as a change; the order of the
  // sparklines inside a group still does.
  std::sort(groupes.begin(), groupes.end());
  return groupes;
}

// Reads the groups of an ext; false when it is not as the format says.
bool LireGroupes(const pugi::xml_node& aExt, std::vector<std::string>& aGroupes) {
  // When the result is false, aGroupes may already hold some groups, and the caller must clear it.
  pugi::xml_node groupes = Enfant(aExt, "sparklineGroups");
  if (!groupes) return false;
  for (auto groupe : groupes.children()) {
    if (LocalName(groupe.name()) != "sparklineGroup") return false;
    pugi::xml_node liste = Enfant(groupe, "sparklines");
    if (!liste) return false;
    for (auto sparkline : liste.children()) {
      // Cell and source are checked here so that the stored groups can later be searched, shifted
      // and renamed by their references.
      if (!LireAdresseRectangle(Enfant(sparkline, "sqref").child_value())) return false;
      if (!LireReference(Enfant(sparkline, "f").child_value())) return false;
    }
    aGroupes.push_back(Serialiser(groupe));
  }
  return true;
}

// Where new conditional formats go in a sheet part: before the first element that follows them.
pugi::xml_node ApresConditions(const pugi::xml_node& aFeuille) {
  static const char* const suivants[] = {"dataValidations", "hyperlinks",   "printOptions",   "pageMargins",
                                         "pageSetup",       "headerFooter", "rowBreaks",      "colBreaks",
                                         "customProperties", "cellWatches", "ignoredErrors",  "smartTags",
                                         "drawing",         "legacyDrawing", "legacyDrawingHF", "picture",
                                         "oleObjects",      "controls",     "webPublishItems", "tableParts",
                                         "extLst"};
  // The worksheet schema fixes the order of the elements, and the list holds those that come after
  // conditionalFormatting. The first match in document order is the insertion point; a null node
  // means append at the end.
  for (auto n : aFeuille.children()) {
    for (const char* s : suivants) {
      if (std::string(n.name()) == s) return n;
    }
  }
  return {};
}

// Returns the number of scales added.
int AjouterNuances(pugi::xml_node aFeuille, const std::vector<const TNuanceConservee*>& aNuances) {
  int ajoutees = 0;
  int priorite = 0;
  std::vector<std::string> existantes;
  for (auto cf : aFeuille.children("conditionalFormatting")) {
    for (auto regle : cf.children("cfRule")) {
      // A lower number takes precedence. Starting from the highest one in use puts the new scales
      // after the existing rules: 3 and 4 when 1 and 2 are taken.
      priorite = std::max(priorite, regle.attribute("priority").as_int());
      if (std::string(regle.attribute("type").value()) == "colorScale") existantes.push_back(cf.attribute("sqref").value());
    }
  }
  for (const TNuanceConservee* n : aNuances) {
    std::string sqref = n->Adresse;
    // The kept address separates its areas with commas, sqref with spaces: "A1:A5,C1:C5" becomes
    // "A1:A5 C1:C5".
    std::replace(sqref.begin(), sqref.end(), ',', ' ');
    // The office keeps a scale it read back from the file; it is not added twice.
    if (std::find(existantes.begin(), existantes.end(), sqref) != existantes.end()) continue;
    ++ajoutees;
    pugi::xml_node avant = ApresConditions(aFeuille);
    // Each new element goes directly before the same follower, so the scales stay in the order
    // they were kept.
    pugi::xml_node cf = avant ? aFeuille.insert_child_before("conditionalFormatting", avant)
                              : aFeuille.append_child("conditionalFormatting");
    cf.append_attribute("sqref") = sqref.c_str();
    pugi::xml_node regle = cf.append_child("cfRule");
    regle.append_attribute("type") = "colorScale";
    regle.append_attribute("priority") = ++priorite;
    pugi::xml_node echelle = regle.append_child("colorScale");
    // The thresholds come first, then as many colours in the same order: lowest, an optional
    // middle at the 50th percentile, highest. A middle colour therefore has to add one of each.
    echelle.append_child("cfvo").append_attribute("type") = "min";
    if (n->Couleurs.Milieu) {
      pugi::xml_node milieu = echelle.append_child("cfvo");
      milieu.append_attribute("type") = "percentile";
      milieu.append_attribute("val") = "50";
    }
    echelle.append_child("cfvo").append_attribute("type") = "max";
    echelle.append_child("color").append_attribute("rgb") = Argb(static_cast<std::uint32_t>(n->Couleurs.Basse)).c_str();
    if (n->Couleurs.Milieu) {
      echelle.append_child("color").append_attribute("rgb") =
          Argb(static_cast<std::uint32_t>(*n->Couleurs.Milieu)).c_str();
    }
    echelle.append_child("color").append_attribute("rgb") = Argb(static_cast<std::uint32_t>(n->Couleurs.Haute)).c_str();
  }
  return ajoutees;
}

// Icon sets the office made without thresholds get those the spreadsheet program gives a new one:
// equal shares of the percent range, from 0. Returns whether one was completed.
bool CompleterIcones(pugi::xml_node aFeuille) {
  bool isModifie = false;
  for (auto cf : aFeuille.children("conditionalFormatting")) {
    for (auto regle : cf.children("cfRule")) {
      if (std::string(regle.attribute("type").value()) != "iconSet") continue;
      pugi::xml_node icones = regle.child("iconSet");
      // A set that already has thresholds is left alone; more of them would no longer match its
      // number of icons.
      if (!icones || icones.child("cfvo")) continue;
      const std::string nom = icones.attribute("iconSet").value();
      // The name of a set starts with its number of icons: "5Arrows" has 5. Without a name it is
      // 3, and the clamp keeps the count between 3 and 5 for an unexpected first character.
      const int nombre = nom.empty() ? 3 : std::clamp(nom[0] - '0', 3, 5);
      for (int i = 0; i < nombre; ++i) {
        pugi::xml_node seuil = icones.append_child("cfvo");
        seuil.append_attribute("type") = "percent";
        // Three icons get 0, 33 and 67; four get 0, 25, 50 and 75.
        seuil.append_attribute("val") = std::lround(100.0 * i / nombre);
      }
      isModifie = true;
    }
  }
  return isModifie;
}

// Replaces the sheet's sparkline entry by the given one; a null pointer or empty content just
// removes it. The other ext entries stay in place.
void EcrireSparklines(pugi::xml_node aFeuille, const TSparklinesFeuille* aSparklines) {
  pugi::xml_node extLst = aFeuille.child("extLst");
  if (pugi::xml_node ancien = ExtSparklines(aFeuille)) extLst.remove_child(ancien);
  if (!aSparklines || (aSparklines->Groupes.empty() && !aSparklines->ExtIllisible)) {
    // Dropping the old entry may have left the list empty, and the list then goes too.
    if (extLst && !extLst.first_child()) aFeuille.remove_child(extLst);
    return;
  }
  // extLst is the last element of a worksheet, so it can simply be appended.
  if (!extLst) extLst = aFeuille.append_child("extLst");
  // An entry that LireGroupes could not understand is put back as it was read, in place of any
  // groups.
  if (aSparklines->ExtIllisible) {
    pugi::xml_document d;
    if (d.load_string(aSparklines->ExtIllisible->c_str())) extLst.append_copy(d.first_child());
    return;
  }
  pugi::xml_node ext = extLst.append_child("ext");
  ext.append_attribute("uri") = kUriSparklines;
  // The groups made by GroupeSparkline use the x14 and xm prefixes without declaring them; this
  // declaration and the one below are what binds them.
  ext.append_attribute("xmlns:x14") = kNsX14;
  pugi::xml_node groupes = ext.append_child("x14:sparklineGroups");
  groupes.append_attribute("xmlns:xm") = kNsXm;
  for (const auto& g : aSparklines->Groupes) {
    pugi::xml_document d;
    // append_copy copies the whole subtree into the sheet's document, so the parsed one can end
    // with this turn of the loop.
    if (d.load_string(g.c_str())) groupes.append_copy(d.first_child());
  }
}

}  // namespace

// ---- Registry ----------------------------------------------------------------------------------------

TExtrasClasseur ExtrasClasseur(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  // Querying XInterface gives the pointer that identifies the object, whichever interface the
  // caller holds.
  Reference<css::uno::XInterface> document(aDocument, UNO_QUERY);
  std::lock_guard verrou(MutexExtras());
  auto it = Trouver(document);
  // Returns a copy, so the caller works on it without the lock; a document without an entry gives
  // empty extras.
  return it == Registre().end() ? TExtrasClasseur{} : it->Extras;
}

void DefinirExtrasClasseur(const Reference<css::sheet::XSpreadsheetDocument>& aDocument, TExtrasClasseur aExtras) {
  Reference<css::uno::XInterface> document(aDocument, UNO_QUERY);
  std::lock_guard verrou(MutexExtras());
  auto it = Trouver(document);
  // A first definition creates the entry; insert returns the iterator that the assignment below
  // needs.
  if (it == Registre().end()) it = Registre().insert(Registre().end(), TExtrasDocument{document, {}});
  it->Extras = std::move(aExtras);
}

void DeplacerExtrasClasseur(const Reference<css::sheet::XSpreadsheetDocument>& aAncien,
                            const Reference<css::sheet::XSpreadsheetDocument>& aNouveau) {
  Reference<css::uno::XInterface> ancien(aAncien, UNO_QUERY), nouveau(aNouveau, UNO_QUERY);
  std::lock_guard verrou(MutexExtras());
  auto it = Trouver(ancien);
  // Only the key changes: the extras stay in their entry and now belong to the new document.
  // Without an entry nothing happens.
  if (it != Registre().end()) it->Document = nouveau;
}

void OublierExtrasClasseur(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::uno::XInterface> document(aDocument, UNO_QUERY);
  std::lock_guard verrou(MutexExtras());
  auto it = Trouver(document);
  if (it != Registre().end()) Registre().erase(it);
}

// Works on a copy and writes it back. Each of the two registry calls takes the lock by itself, so
// it must not be held here.
void ConserverNuance(const Reference<css::sheet::XSpreadsheetDocument>& aDocument, const TNuanceConservee& aNuance) {
  TExtrasClasseur extras = ExtrasClasseur(aDocument);
  // A new scale over the same cells of the same sheet replaces the older one.
  std::erase_if(extras.Nuances, [&](const TNuanceConservee& n) {
    return n.Feuille == aNuance.Feuille && n.Adresse == aNuance.Adresse;
  });
  extras.Nuances.push_back(aNuance);
  DefinirExtrasClasseur(aDocument, std::move(extras));
}

std::vector<TNuanceConservee> NuancesConservees(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  return ExtrasClasseur(aDocument).Nuances;
}

// A scale is dropped whole as soon as one of its areas touches one of aZones: with "A1:A5,C1:C5"
// and a zone on C3, the part on A1:A5 goes too.
void RetirerNuances(const Reference<css::sheet::XSpreadsheetDocument>& aDocument, const std::string& aFeuille,
                    const std::vector<TRectangleCellules>& aZones) {
  TExtrasClasseur extras = ExtrasClasseur(aDocument);
  const auto avant = extras.Nuances.size();
  std::erase_if(extras.Nuances, [&](const TNuanceConservee& n) {
    if (n.Feuille != aFeuille) return false;
    std::size_t debut = 0;
    while (debut <= n.Adresse.size()) {
      const auto virgule = n.Adresse.find(',', debut);
      // A piece that is not a readable address gives no rectangle and so overlaps nothing.
      auto zone = LireAdresseRectangle(n.Adresse.substr(debut, virgule == std::string::npos ? std::string::npos
                                                                                            : virgule - debut));
      for (const auto& z : aZones) {
        if (zone && zone->Chevauche(z)) return true;
      }
      if (virgule == std::string::npos) break;
      debut = virgule + 1;
    }
    return false;
  });
  // Scales are only removed above, so an equal size means no change, and the write, which could
  // create a registry entry, is spared.
  if (extras.Nuances.size() != avant) DefinirExtrasClasseur(aDocument, std::move(extras));
}

// ---- Sparklines ----------------------------------------------------------------------------------------

std::optional<std::uint32_t> CouleurTheme(int aTheme, double aTint) {
  // The colour scheme of the theme part the office writes into its .xlsx files.
  static constexpr std::uint32_t schema[] = {0x000000, 0xFFFFFF, 0x1F497D, 0xEEECE1, 0x4F81BD, 0xC0504D,
                                             0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646, 0x0000FF, 0x800080};
  // Theme numbers start at 1 here, so 5 is schema[4], 0x4F81BD; 0 or a number beyond 12 is no
  // theme colour.
  if (aTheme < 1 || aTheme > 12) return std::nullopt;
  const std::uint32_t base = schema[aTheme - 1];
  return aTint == 0 ? base : Teinter(base, aTint);
}

// The result is the XML text of one group, the form TSparklinesFeuille keeps in Groupes. It
// carries no namespace declarations; EcrireSparklines supplies them around it. Source and
// destination sizes that do not pair up raise ExceptionDetail.
std::string GroupeSparkline(const std::string& aFeuille, const TRectangleCellules& aSource,
                            const TRectangleCellules& aDestination, const TzrSparkline& aReglages) {
  // One sparkline per destination cell: a destination column draws the source's rows, a
  // destination row its columns, a single cell the whole source.
  std::vector<std::pair<TRectangleCellules, TRectangleCellules>> sparklines;
  if (aDestination.Hauteur() == 1 && aDestination.Largeur() == 1) {
    sparklines.push_back({aSource, aDestination});
  } else if (aDestination.Largeur() == 1) {
    // One source row per destination cell: B2:E4 drawn in F2:F4 gives B2:E2 in F2, B3:E3 in F3 and
    // B4:E4 in F4. A different height leaves cells or rows without a partner.
    if (aSource.Hauteur() != aDestination.Hauteur()) {
      throw ExceptionDetail(Msg(strrs_ErrCreationSparkline),
                            AdresseRectangle(aSource) + " / " + AdresseRectangle(aDestination));
    }
    for (int i = 0; i < aDestination.Hauteur(); ++i) {
      sparklines.push_back({{aSource.LigneHaut + i, aSource.ColonneGauche, aSource.LigneHaut + i, aSource.ColonneDroite},
                            {aDestination.LigneHaut + i, aDestination.ColonneGauche, aDestination.LigneHaut + i,
                             aDestination.ColonneGauche}});
    }
  } else if (aDestination.Hauteur() == 1) {
    // The same by columns: B2:D5 drawn in B6:D6 gives B2:B5 in B6, C2:C5 in C6 and D2:D5 in D6.
    if (aSource.Largeur() != aDestination.Largeur()) {
      throw ExceptionDetail(Msg(strrs_ErrCreationSparkline),
                            AdresseRectangle(aSource) + " / " + AdresseRectangle(aDestination));
    }
    for (int i = 0; i < aDestination.Largeur(); ++i) {
      sparklines.push_back({{aSource.LigneHaut, aSource.ColonneGauche + i, aSource.LigneBas, aSource.ColonneGauche + i},
                            {aDestination.LigneHaut, aDestination.ColonneGauche + i, aDestination.LigneHaut,
                             aDestination.ColonneGauche + i}});
    }
  } else {
    // A destination of several rows and several columns has no defined pairing with the source.
    throw ExceptionDetail(Msg(strrs_ErrCreationSparkline), AdresseRectangle(aDestination));
  }

  // Theme colours first; when one of them is no theme colour, the explicit colours, every tint 0.
  const TSparklineCouleur serie{aReglages.SeriesColorColor(), aReglages.SeriesColorTheme(),
                                aReglages.SeriesColorTintShade(), true};
  // Parallel to kCouleurs, index by index, so a change of order in one must be made in the other.
  // The axis has no setting and is null.
  const TSparklineCouleur* points[] = {&serie,
                                       &aReglages.Negative(),
                                       nullptr,
                                       &aReglages.Markers(),
                                       &aReglages.FirstPoint(),
                                       &aReglages.LastPoint(),
                                       &aReglages.HighPoint(),
                                       &aReglages.LowPoint()};
  bool isTheme = true;
  // All or nothing: a single colour without a valid theme number switches the whole group to
  // explicit colours, even when that point is not visible.
  for (const auto* p : points) isTheme = isTheme && (!p || CouleurTheme(p->Theme, p->TintShade).has_value());
  auto couleur = [&](const TSparklineCouleur& c) {
    // Dereferencing the optional is allowed because isTheme has already checked these same
    // colours.
    return isTheme ? *CouleurTheme(c.Theme, c.TintShade) : DepuisExcel(c.Color);
  };

  pugi::xml_document d;
  pugi::xml_node groupe = d.append_child("x14:sparklineGroup");
  switch (aReglages.TypeSparkline()) {
    case slSparklineHistogramme: groupe.append_attribute("type") = "column"; break;
    case slSparklineHistogrammeEmpile100: groupe.append_attribute("type") = "stacked"; break;
    default: groupe.append_attribute("type") = "line"; break;
  }
  // The line weight the spreadsheet program uses by default, written out: the office draws a group
  // without one with no line.
  groupe.append_attribute("lineWeight") = "0.75";
  groupe.append_attribute("displayEmptyCellsAs") = "gap";
  for (std::size_t i = 0; i < std::size(kCouleurs); ++i) {
    // The attribute test comes first: the axis has neither an attribute nor a setting, so its null
    // pointer is not followed.
    if (kCouleurs[i].Attribut && points[i]->Visible) groupe.append_attribute(kCouleurs[i].Attribut) = "1";
  }
  for (std::size_t i = 0; i < std::size(kCouleurs); ++i) {
    pugi::xml_node c = groupe.append_child((std::string("x14:") + kCouleurs[i].Element).c_str());
    // The axis, which has no setting, is written in black.
    c.append_attribute("rgb") = Argb(points[i] ? couleur(*points[i]) : 0x000000).c_str();
  }
  pugi::xml_node liste = groupe.append_child("x14:sparklines");
  for (const auto& [source, cellule] : sparklines) {
    pugi::xml_node s = liste.append_child("x14:sparkline");
    // The source formula comes before the cell, in the order the schema gives.
    s.append_child("xm:f").text().set(EcrireReference(aFeuille, source).c_str());
    s.append_child("xm:sqref").text().set(AdresseRectangle(cellule).c_str());
  }
  return Serialiser(groupe);
}

// The first group with a sparkline touching aZone supplies the settings, and later groups are not
// looked at. Without a match, as for a sheet whose entry was unreadable and has no groups, the
// settings go back to their defaults.
void LireGroupeSparkline(const TSparklinesFeuille& aFeuille, const TRectangleCellules& aZone, TzrSparkline& aReglages) {
  for (const auto& texte : aFeuille.Groupes) {
    pugi::xml_document d;
    if (!d.load_string(texte.c_str())) continue;
    pugi::xml_node groupe = d.first_child();
    bool isDedans = false;
    for (auto s : Enfant(groupe, "sparklines").children()) {
      auto cellule = LireAdresseRectangle(Enfant(s, "sqref").child_value());
      isDedans = isDedans || (cellule && cellule->Chevauche(aZone));
    }
    if (!isDedans) continue;
    auto lire = [&](const char* aElement, const char* aAttribut) {
      TSparklineCouleur c;
      pugi::xml_node n = Enfant(groupe, aElement);
      const std::string rgb = n.attribute("rgb").value();
      std::uint32_t valeur = 0;
      // Expects eight hex digits, alpha first. The first two are skipped and from_chars must reach
      // the end, so "FF1F497D" gives 0x1F497D while "FF1F49ZZ" is refused.
      const bool isRgb = rgb.size() == 8 &&
                         std::from_chars(rgb.data() + 2, rgb.data() + 8, valeur, 16).ptr == rgb.data() + 8;
      if (isRgb) c.Color = VersExcel(valeur);
      if (n.attribute("theme")) c.Theme = n.attribute("theme").as_int() + 1;
      c.TintShade = n.attribute("tint").as_double();
      if (!n.attribute("rgb") && c.Theme) c.Color = VersExcel(CouleurTheme(c.Theme, c.TintShade).value_or(0));
      // A colour written another way (indexed, automatic, a damaged value) is read as absent.
      if (n && !isRgb && !c.Theme) {
        EcrireJournal(std::string("Sparkline colour ") + aElement + " of a kind this reader does not know, read as black: " +
                          Serialiser(n),
                      {}, {}, true);
      }
      if (aAttribut) c.Visible = IsVrai(groupe.attribute(aAttribut));
      return c;
    };
    // A type other than the two tested below, a missing one included, is read as a line.
    const std::string type = groupe.attribute("type").value();
    const TSparklineType kind = type == "column"    ? slSparklineHistogramme
                                : type == "stacked" ? slSparklineHistogrammeEmpile100
                                                    : slSparklineLigne;
    const TSparklineCouleur serie = lire("colorSeries", nullptr);
    aReglages.Renseigner(serie.Color, serie.Theme, serie.TintShade, lire("colorNegative", "negative"),
                         lire("colorMarkers", "markers"), lire("colorHigh", "high"), lire("colorLow", "low"),
                         lire("colorFirst", "first"), lire("colorLast", "last"), kind);
    return;
  }
  aReglages.MettreParDefaut();
}

void RetirerSparklines(TSparklinesFeuille& aFeuille, const TRectangleCellules& aZone) {
  std::vector<std::string> groupes;
  for (const auto& g : aFeuille.Groupes) {
    // The test is on the cell that shows the sparkline, not on its source. A group with none left
    // comes back empty and is dropped.
    std::string reste = ModifierGroupe(g, [&](TRectangleCellules& aCellule, auto&) { return !aCellule.Chevauche(aZone); });
    if (!reste.empty()) groupes.push_back(std::move(reste));
  }
  aFeuille.Groupes = std::move(groupes);
}

void DecalerSparklines(TSparklinesFeuille& aFeuille, const std::string& aNomFeuille, bool aIsLigne, int aIndex,
                       int aNombre) {
  std::vector<std::string> groupes;
  for (const auto& g : aFeuille.Groupes) {
    // The cell moves, and so does the source when it lies on the same sheet. With one row inserted
    // above row 4, a sparkline in F4 drawing B4:E4 ends up in F5 drawing B5:E5.
    std::string reste = ModifierGroupe(g, [&](TRectangleCellules& aCellule, auto& aSource) {
      auto cellule = Decaler(aCellule, aIsLigne, aIndex, aNombre);
      if (!cellule) return false;
      aCellule = *cellule;
      if (aSource && IsMemeNomFeuille(aSource->first, aNomFeuille)) {
        auto source = Decaler(aSource->second, aIsLigne, aIndex, aNombre);
        // A sparkline with nothing left to draw is removed, like one whose cell was deleted.
        if (!source) return false;
        aSource->second = *source;
      }
      return true;
    });
    if (!reste.empty()) groupes.push_back(std::move(reste));
  }
  aFeuille.Groupes = std::move(groupes);
}

// aFeuille must be spelled exactly as it was kept: the map key and the scales are compared letter
// for letter.
void RetirerFeuilleExtras(TExtrasClasseur& aExtras, const std::string& aFeuille) {
  aExtras.Sparklines.erase(aFeuille);
  std::erase_if(aExtras.Nuances, [&](const TNuanceConservee& n) { return n.Feuille == aFeuille; });
}

// Three places hold a sheet name: the sources inside the groups of any sheet, the map key, and the
// scales. The key is changed after the loop, so the map is not altered while it is walked.
void RenommerFeuilleSparklines(TExtrasClasseur& aExtras, const std::string& aAncien, const std::string& aNouveau) {
  for (auto& [nom, feuille] : aExtras.Sparklines) {
    for (auto& g : feuille.Groupes) {
      g = ModifierGroupe(g, [&](TRectangleCellules&, auto& aSource) {
        if (aSource && IsMemeNomFeuille(aSource->first, aAncien)) aSource->first = aNouveau;
        return true;
      });
    }
  }
  if (auto it = aExtras.Sparklines.find(aAncien); it != aExtras.Sparklines.end()) {
    // Moved out first, since erase destroys the value.
    TSparklinesFeuille f = std::move(it->second);
    aExtras.Sparklines.erase(it);
    aExtras.Sparklines[aNouveau] = std::move(f);
  }
  for (auto& n : aExtras.Nuances) {
    if (n.Feuille == aAncien) n.Feuille = aNouveau;
  }
}

// Sheets without a sparkline entry, or whose part is missing or does not parse, are absent from
// the result.
std::map<std::string, TSparklinesFeuille> LireSparklinesFichier(const std::string& aFichier) {
  std::map<std::string, TSparklinesFeuille> resultat;
  const std::vector<TPartie> parties = LireZip(aFichier);
  for (const auto& [feuille, nomPartie] : PartiesFeuilles(parties)) {
    auto it = std::find_if(parties.begin(), parties.end(), [&nom = nomPartie](const TPartie& p) { return p.Nom == nom; });
    if (it == parties.end()) continue;
    pugi::xml_document d;
    if (!d.load_string(it->Contenu.c_str())) continue;
    pugi::xml_node ext = ExtSparklines(d.child("worksheet"));
    if (!ext) continue;
    TSparklinesFeuille sparklines;
    // One unexpected group makes the whole entry opaque: the groups read so far are thrown away
    // and the XML is kept as text, which EcrireSparklines later writes back.
    if (!LireGroupes(ext, sparklines.Groupes)) {
      EcrireJournal(Msg(strrs_SparklinesIllisibles, feuille, aFichier), {}, {}, true);
      sparklines.Groupes.clear();
      sparklines.ExtIllisible = Serialiser(ext);
    }
    resultat[feuille] = std::move(sparklines);
  }
  return resultat;
}

// ---- The package pass -----------------------------------------------------------------------------------

bool PasserPaquet(const std::string& aFichier, const TExtrasClasseur& aExtras,
                  const std::vector<std::string>& aFeuillesSauvegarde) {
  // Becomes true when what the workbook shows changes: a scale added, icon thresholds completed,
  // or sparklines drawn differently. Making a sheet very hidden does not count.
  bool isVisible = false;
  std::vector<TPartie> parties = LireZip(aFichier);
  // Holds its own copies of the names, so rewriting the workbook part in the loop does not disturb
  // it.
  const auto feuilles = PartiesFeuilles(parties);
  for (auto& partie : parties) {
    if (partie.Nom == "xl/workbook.xml" && !aFeuillesSauvegarde.empty()) {
      pugi::xml_document d;
      // parse_declaration keeps the XML declaration as read; by default pugixml drops it and
      // writes a bare one of its own on saving.
      if (!d.load_string(partie.Contenu.c_str(), pugi::parse_default | pugi::parse_declaration)) continue;
      bool isModifie = false;
      for (auto f : Enfant(d.child("workbook"), "sheets").children()) {
        const std::string nom = f.attribute("name").value();
        const bool isListee = std::any_of(aFeuillesSauvegarde.begin(), aFeuillesSauvegarde.end(),
                                          [&](const std::string& n) { return IsMemeNomFeuille(n, nom); });
        // Only a hidden sheet is raised to very hidden; a listed sheet that is visible stays
        // visible.
        if (isListee && std::string(f.attribute("state").value()) == "hidden") {
          f.attribute("state").set_value("veryHidden");
          isModifie = true;
        }
      }
      if (isModifie) {
        std::ostringstream sortie;
        d.save(sortie, "", pugi::format_raw);
        partie.Contenu = sortie.str();
        partie.IsModifiee = true;
      }
      continue;
    }
    auto feuille = std::find_if(feuilles.begin(), feuilles.end(), [&](const auto& f) { return f.second == partie.Nom; });
    if (feuille == feuilles.end()) continue;
    const std::string& nomFeuille = feuille->first;
    auto sparklines = aExtras.Sparklines.find(nomFeuille);
    std::vector<const TNuanceConservee*> nuances;
    for (const auto& n : aExtras.Nuances) {
      // The pointers aim into aExtras, which is not changed during the pass.
      if (n.Feuille == nomFeuille) nuances.push_back(&n);
    }
    pugi::xml_document d;
    if (!d.load_string(partie.Contenu.c_str(), pugi::parse_default | pugi::parse_declaration)) continue;
    pugi::xml_node racine = d.child("worksheet");
    const bool hasExt = static_cast<bool>(ExtSparklines(racine));
    // An entry in the file with nothing kept for the sheet is handled too: EcrireSparklines then
    // gets null and removes it. When IsSparklinesSuivies is off, the file's own sparklines are
    // left alone.
    const bool isSparklines = aExtras.IsSparklinesSuivies && (hasExt || sparklines != aExtras.Sparklines.end());
    // CompleterIcones changes the tree while it answers, so the flag is tested first, and a true
    // result means the part has to be saved.
    const bool isIcones = aExtras.IsIconesACompleter && CompleterIcones(racine);
    if (!isSparklines && nuances.empty() && !isIcones) continue;
    // AjouterNuances must stay first in this expression: behind an isVisible that is already true
    // it would be skipped, and the scales of this sheet would not be added.
    isVisible = AjouterNuances(racine, nuances) > 0 || isIcones || isVisible;
    if (isSparklines) {
      // The office writes the sparklines it read back its own way; only a different drawing counts.
      const std::vector<std::string> avant = hasExt ? Canonique(ExtSparklines(racine)) : std::vector<std::string>();
      // Removes the node that avant describes, so the earlier drawing has to be taken before this
      // call.
      EcrireSparklines(racine, sparklines == aExtras.Sparklines.end() ? nullptr : &sparklines->second);
      const pugi::xml_node apres = ExtSparklines(racine);
      isVisible = isVisible || avant != (apres ? Canonique(apres) : std::vector<std::string>());
    }
    std::ostringstream sortie;
    d.save(sortie, "", pugi::format_raw);
    partie.Contenu = sortie.str();
    partie.IsModifiee = true;
  }
  // By the time EcrireZip returns it has let go of the old archive and removed its temporary file,
  // so the workbook is replaced with nothing here still reading it. This runs even when no part
  // was changed.
  RemplacerFichierAtomique(aFichier, EcrireZip(parties, aFichier));
  return isVisible;
}

}  // namespace vantelo
