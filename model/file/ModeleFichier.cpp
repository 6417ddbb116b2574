/*
 * Reads columns and rows from a single data file, either a workbook sheet or delimited text.
 * DonnerChampList reads the column names and returns them as one comma text, which NomsColonnes
 * splits again before they become text fields. ParcourirLignes pushes the rows: it sets the
 * requested fields, then calls back once per row. A field finds its column by its position in its
 * table's field list, so that order must match the file. Both reading methods open the file again
 * at each call. The settings travel as XML nodes, with the base class handling its own part.
 */
#include "model/file/ModeleFichier.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/file/Classeur.h"
#include "model/file/TexteDelimite.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

// Size given to each field built from a file, whatever the length of its values.
constexpr int kTailleChampFichier = 50;

// A sheet the model names is missing: always raised, even where unreadable files are not.
class FeuilleInexistanteError : public ExceptionDetail {
 public:
  using ExceptionDetail::ExceptionDetail;
};

void AjouterTexte(pugi::xml_node aRacine, const char* aNom, const std::string& aTexte) {
  aRacine.append_child(aNom).text().set(aTexte.c_str());
}

// A missing child gives an empty string, as pugixml lets calls chain on null nodes; callers
// therefore see an absent element and an empty one alike.
std::string LireTexte(pugi::xml_node aRacine, const char* aNom) { return aRacine.child(aNom).text().as_string(); }

// The value of a row as the value list shows it.
std::string TexteValeur(TzrChamp& aChamp, const TzrNoLigne& aNoLigne) {
  // A null shows as empty text, so nulls and empty texts end up as one entry of the value list.
  if (aChamp.GetIsNull(&aNoLigne)) return {};
  const TChampType type = aChamp.TypeChamp();
  const auto reglages = FormatMachine();
  switch (type) {
    case ftzrBooleen: return aChamp.GetValeurBooleen(&aNoLigne) ? "True" : "False";
    case ftzrNumerique: return FloatToStr(aChamp.GetValeurNumerique(&aNoLigne), *reglages);
    case ftzrDateTime: return DateTimeToStr(aChamp.GetValeurDateTime(&aNoLigne), *reglages);
    case ftzrDate: return DateToStr(aChamp.GetValeurDateTime(&aNoLigne), *reglages);
    case ftzrTime: return TimeToStr(aChamp.GetValeurDateTime(&aNoLigne), *reglages);
    default: return aChamp.GetValeurTexte(&aNoLigne);
  }
}

// Each field's column: its position in its table's field list.
std::vector<int> PositionsColonnes(const std::vector<TzrChamp*>& aChamps) {
  // Parallel to aChamps: the row readers use the same index for a field and its position. A field
  // without a table gets -1, for which they write blank text.
  std::vector<int> positions;
  for (TzrChamp* champ : aChamps) {
    const TzrTable* table = champ->GetTable();
    positions.push_back(table ? table->zrChampList().IndexOf(champ) : -1);
  }
  return positions;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrModeleFichier

TzrModeleFichier::TzrModeleFichier(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, bool aIsLight)
    : TzrModele(aOwner, aList, aNom, aIsLight) {}

TzrModeleFichier::~TzrModeleFichier() = default;

// Setting the value already held does not mark the model as modified. ChargerNoeud writes the
// members directly, so its own assignments do not pass through here.
void TzrModeleFichier::SetCheminFichier(const std::string& aValeur) {
  if (aValeur == FCheminFichier) return;
  FCheminFichier = aValeur;
  SetIsModified(true);
}

// Counted from 1. No range is checked here; ParcourirLignes treats a value below 1 as the first
// row.
void TzrModeleFichier::SetPremLigneImport(int aValeur) {
  if (aValeur == FPremLigneImport) return;
  FPremLigneImport = aValeur;
  SetIsModified(true);
}

// Counted from 1, with -1 meaning that the file has no header row: the columns are then named by
// number.
void TzrModeleFichier::SetLigneLibelle(int aValeur) {
  if (aValeur == FLigneLibelle) return;
  FLigneLibelle = aValeur;
  SetIsModified(true);
}

std::string TzrModeleFichier::GetCheminCompletFichier() const {
  // Stored paths may come from Windows: either separator marks a path with its folder.
  if (FCheminFichier.find_first_of("\\/") != std::string::npos) return FCheminFichier;
  // A bare file name is looked for beside the model document: with the document at /a/b/m.x, the
  // name d.csv gives /a/b/d.csv. If the document path has no folder either, the name stays
  // relative to the current directory.
  const std::string document = CheminModele();
  const std::size_t fin = document.find_last_of("\\/");
  return (fin == std::string::npos ? std::string() : document.substr(0, fin + 1)) + FCheminFichier;
}

// The first table carries the model's name as both name and alias, so a renaming must reach it
// too. It is read back through GetNom after the base class has stored it.
void TzrModeleFichier::SetNom(const std::string& aNom) {
  TzrModele::SetNom(aNom);
  if (TzrTableList* tables = zrTableList(); tables && tables->Count() > 0) {
    TzrTable* table = tables->GetItem(0);
    table->SetNom(GetNom());
    table->SetAlias(GetNom());
  }
}

TzrTable* TzrModeleFichier::AjouterTable(TzrParentVisuel* aParent) {
  const std::string chemin = GetCheminCompletFichier();
  // With an error code, exists returns false instead of throwing, so a path that cannot be
  // examined is also reported as not found. The check comes before the table is created, so a
  // missing file adds nothing to the list.
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) throw ExceptionDetail(Msg(strrs_FichierIntrouvable, chemin));
  auto* table = new TzrTable(this, zrTableList(), aParent, GetNom(), GetNom(), 20, 20, Zoom(), nullptr);
  zrTableList()->Add(table);
  return table;
}

// Numbers start at 1: three columns give the same label followed by 1, 2 and 3.
std::vector<std::string> TzrModeleFichier::NomsNumerotes(std::size_t aNombre) const {
  std::vector<std::string> noms;
  for (std::size_t i = 1; i <= aNombre; ++i) noms.push_back(Msg(strrs_Chp) + std::to_string(i));
  return noms;
}

std::vector<std::string> TzrModeleFichier::NomsColonnes() {
  StringList liste;
  liste.SetCommaText(DonnerChampList());
  // Comma text drops a list of one empty name to nothing; a header of one empty cell is still
  // one column.
  std::vector<std::string> noms = liste.Lignes();
  if (noms.empty()) noms.emplace_back();
  return noms;
}

// Names are compared without ASCII case, but a renamed one keeps its own spelling before the
// suffix. For Nom, nom, Nom2, NOM: the second finds nom2 taken and becomes nom3, Nom2 is the first
// of its kind and stays, and NOM resumes at 4 and becomes NOM4. Of two empty names, the first
// stays empty and the second becomes 2.
void TzrModeleFichier::RendreNomsUniques(std::vector<std::string>& aNoms) {
  // Linear: the names met so far, and every name of the list. A name is renamed only when an
  // earlier one equals it, so a name once in the list stays in it: a suffix found taken stays
  // taken, and each base name resumes its search where it last stopped.
  std::unordered_set<std::string> vus;
  std::unordered_set<std::string> tous;
  std::unordered_map<std::string, int> prochainSuffixe;
  for (const std::string& nom : aNoms) tous.insert(LowerAscii(nom));
  for (std::string& nom : aNoms) {
    std::string cle = LowerAscii(nom);
    if (vus.insert(cle).second) continue;
    int& suffixe = prochainSuffixe.try_emplace(cle, 2).first->second;
    for (;; ++suffixe) {
      std::string candidat = cle + std::to_string(suffixe);
      // The insertion both tests the candidate and reserves it. Different bases can meet on one
      // name: a with suffix 12 and a1 with suffix 2 both give a12, and the later one must move on.
      if (tous.insert(candidat).second) {
        nom += std::to_string(suffixe);
        vus.insert(std::move(candidat));
        ++suffixe;
        break;
      }
    }
  }
}

void TzrModeleFichier::RemplirChampList(TzrTable& aTable, TzrChampList& aChampList) {
  std::vector<std::string> noms = NomsColonnes();
  // Without a header row the names are numbered and already distinct.
  if (FLigneLibelle != -1) RendreNomsUniques(noms);
  for (const std::string& nom : noms)
    aChampList.Add(new TzrChamp(&aTable, &aChampList, nom, ftzrTexte, kTailleChampFichier));
}

// The result is true whenever the method returns; a file that cannot be read leaves it as an
// exception.
bool TzrModeleFichier::RemplirChampListFichier(TzrTable& aTable, TzrChampList& aChampList) {
  RemplirChampList(aTable, aChampList);
  return true;
}

// Reads the file's present columns into a separate list owned by the caller, without adding them
// to the table's own list. Each field is still created with aTable as its table.
std::unique_ptr<TzrChampList> TzrModeleFichier::LireChampListSource(TzrTable& aTable) {
  const std::string chemin = GetCheminCompletFichier();
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) throw ExceptionDetail(Msg(strrs_FichierIntrouvable, chemin));
  std::vector<std::string> noms = NomsColonnes();
  RendreNomsUniques(noms);
  auto liste = std::make_unique<TzrChampList>();
  // In the list, as a database table's columns are: a column freed unadopted leaves it.
  for (const std::string& nom : noms) liste->Add(new TzrChamp(&aTable, liste.get(), nom, ftzrTexte, kTailleChampFichier));
  return liste;
}

void TzrModeleFichier::RafraichirValeurList(TzrChamp& aChamp) {
  StringList& valeurs = aChamp.ValeurList() ? *aChamp.ValeurList() : aChamp.CreerValeurList();
  // Emptied before anything can fail: a refresh that stops on an error leaves an empty list, not
  // the values of an earlier read.
  valeurs.Clear();
  std::vector<TzrChamp*> sources;
  // A source field is filled straight from its column. A TzrChampBI has no column of its own: the
  // source fields it uses are filled at each row, and its value is then asked of the field itself.
  if (aChamp.IsChampSource()) {
    sources.push_back(&aChamp);
  } else if (auto* champBI = dynamic_cast<TzrChampBI*>(&aChamp)) {
    try {
      TzrChampList utilises;
      champBI->RemplirChampSourceUtilise(utilises, true, true);
      for (std::size_t i = 0; i < utilises.Count(); ++i) sources.push_back(utilises.GetItem(i));
    } catch (const ExceptionDetail& e) {
      MontrerMessageDetail(e.Message(), mtError, Boutons({mbOK}), e.Detail());
      return;
    } catch (const std::exception& e) {
      MontrerMessage(e.what(), mtError, Boutons({mbOK}));
      return;
    }
  }

  // Kept sorted without duplicates as it grows, so that it ends as the distinct values.
  std::set<std::string> distinctes;
  // Row number handed to the value getters. It advances after each row's value is taken, so it
  // must follow the rows one for one, blank ones included.
  TzrNoLigne noLigne;
  const auto apresLigne = [&] {
    distinctes.insert(TexteValeur(aChamp, noLigne));
    noLigne.Incrementer();
  };
  try {
    // The second callback serves a workbook whose used range proves wrong after rows were
    // delivered: values taken from the wrong columns are dropped and the row number returns to 0.
    ParcourirLignes(sources, apresLigne, [&] {
      distinctes.clear();
      noLigne.ModifierNoLigne(0);
    });
  } catch (const FeuilleInexistanteError&) {
    // This handler must stay ahead of the next one: the class derives from ExceptionDetail, and a
    // missing sheet would otherwise end as a mere notice.
    throw;
  } catch (const ExceptionDetail&) {
    // An unreadable workbook ends the refresh with a notice; a text file's error is raised.
    if (!dynamic_cast<TzrModeleExcel*>(this)) throw;
    MontrerMessage(Msg(strrs_ImpLireFichier, GetCheminCompletFichier()), mtInformation, Boutons({mbOK}));
    return;
  }
  // Copied only after a complete pass, so an interrupted read adds no partial list. The order is
  // that of the text bytes: 10 comes before 9.
  for (const std::string& valeur : distinctes) valeurs.Add(valeur);
}

// Shows the unknown name, then hands back the image it was given, so callers can report and return
// in one statement.
int TzrModeleFichier::ArbreNonReconnu(const std::string& aPrefixe, const std::string& aNomArbre, int aImage) {
  MontrerMessage(aPrefixe + aNomArbre, mtCustom, Boutons({mbOK}));
  return aImage;
}

int TzrModeleFichier::LireEntierNoeud(pugi::xml_node aRacine, const char* aElement, int aDefaut,
                                      const TGererErreurChargement& aGererErreur) {
  // One unreadable number must not stop the whole model from loading: it is reported and
  // defaulted, as the model document does for its own settings.
  const std::string texte = LireTexte(aRacine, aElement);
  if (const auto valeur = TryStrToInt(texte)) return *valeur;
  // The report names the model, the element and the rejected text, which is enough to find the
  // entry in the document.
  SignalerElementDefaute(GetNom() + " : " + aElement + " : " + Msg(strrs_EntierIncorrect, texte), aGererErreur);
  return aDefaut;
}

void TzrModeleFichier::ChargerNoeud(pugi::xml_node aRacine, const TGererErreurChargement& aGererErreur) {
  FCheminFichier = LireTexte(aRacine, "CheminFichier");
  FPremLigneImport = LireEntierNoeud(aRacine, "PremLigneImport", 2, aGererErreur);
  FLigneLibelle = LireEntierNoeud(aRacine, "LigneLibelle", 1, aGererErreur);
  // The regional options are not interpreted here: the whole node is copied on loading and written
  // back on saving. The reset removes the copy from a previous load, which would otherwise remain
  // beside the new one.
  FOptionRegionale.reset();
  if (pugi::xml_node options = aRacine.child("OptionRegionale")) FOptionRegionale.append_copy(options);
  // The base class part loads once the path and row numbers are set. A derived class reads its
  // sheet or separator only after this method returns.
  TzrModele::ChargerNoeud(aRacine, aGererErreur);
}

std::string TzrModeleFichier::MessageChampInexistant(const std::string& aNomChamp, const TzrTable& /*aTable*/) const {
  return Msg(strrs_ChampInexistantDansFichier, aNomChamp, FCheminFichier);
}

void TzrModeleFichier::SauverNoeud(pugi::xml_node aRacine) {
  TzrModele::SauverNoeud(aRacine);
  AjouterTexte(aRacine, "CheminFichier", FCheminFichier);
  AjouterTexte(aRacine, "PremLigneImport", std::to_string(FPremLigneImport));
  AjouterTexte(aRacine, "LigneLibelle", std::to_string(FLigneLibelle));
  AjouterTexte(aRacine, "IsMajAuto", "False");
  // A model loaded without regional options still gets the element, left empty.
  if (pugi::xml_node options = FOptionRegionale.first_child()) aRacine.append_copy(options);
  else aRacine.append_child("OptionRegionale");
}

// ---------------------------------------------------------------------------------------------
// TzrModeleExcel

void TzrModeleExcel::SetIsChoixFeuilleNumero(bool aValeur) {
  if (aValeur == FIsChoixFeuilleNumero) return;
  FIsChoixFeuilleNumero = aValeur;
  SetIsModified(true);
}

// Counted from 1. The number is checked against the workbook when the sheet is opened, in
// FeuilleChoisie, not here.
void TzrModeleExcel::SetNumFeuille(int aValeur) {
  if (aValeur == FNumFeuille) return;
  FNumFeuille = aValeur;
  SetIsModified(true);
}

void TzrModeleExcel::SetNomFeuille(const std::string& aValeur) {
  if (aValeur == FNomFeuille) return;
  FNomFeuille = aValeur;
  SetIsModified(true);
}

std::string TzrModeleExcel::VersionXLSRW() const { return VersionLecteurClasseur(); }

namespace {

// Turns the model's choice into an index counted from 0: sheet number 3 gives 2. A number below 1
// or beyond the last sheet leaves -1, as does a negative answer to a name search, and both raise
// the missing sheet error. In number mode, nom serves only for that message.
std::size_t FeuilleChoisie(const TClasseur& aClasseur, const TzrModeleExcel& aModele) {
  int index = -1;
  std::string nom;
  if (aModele.IsChoixFeuilleNumero()) {
    nom = "N°" + std::to_string(aModele.NumFeuille());
    if (aModele.NumFeuille() >= 1 && static_cast<std::size_t>(aModele.NumFeuille()) <= aClasseur.NombreFeuilles())
      index = aModele.NumFeuille() - 1;
  } else {
    nom = aModele.NomFeuille();
    index = aClasseur.IndexFeuille(nom);
  }
  if (index < 0) throw FeuilleInexistanteError(Msg(strrs_FeuilleInexistante, nom));
  return static_cast<std::size_t>(index);
}

}  // namespace

std::string TzrModeleExcel::DonnerChampList() {
  std::unique_ptr<TClasseur> classeur = OuvrirClasseur(GetCheminCompletFichier());
  const std::size_t index = FeuilleChoisie(*classeur, *this);
  // One pass over the sheet gives both its used range and the header row.
  std::vector<TCelluleLue> entete;
  // The header row is passed counted from 0. When LigneLibelle is -1 the loop below does not look
  // at entete and numbers the columns instead.
  const TPlageFeuille plage = classeur->PlageEtLigne(index, LigneLibelle() - 1, entete);
  StringList noms;
  // Header cells and columns are walked together, which relies on the cells being in column order.
  // A column without a header cell still yields an empty name: with used columns 3 to 5 and
  // headers in 3 and 5, the middle name is empty. Skipping it would shift the later positions,
  // which ParcourirLignes adds to the first used column. An empty sheet gives no name at all.
  std::size_t suivante = 0;
  for (int colonne = plage.PremiereColonne; !plage.IsVide() && colonne <= plage.DerniereColonne; ++colonne) {
    if (LigneLibelle() == -1) {
      noms.Add(Msg(strrs_Chp) + std::to_string(colonne - plage.PremiereColonne + 1));
      continue;
    }
    while (suivante < entete.size() && entete[suivante].Colonne < colonne) ++suivante;
    const bool presente = suivante < entete.size() && entete[suivante].Colonne == colonne;
    noms.Add(presente ? SupprimerRetourLigne(classeur->TexteAffiche(entete[suivante])) : std::string());
  }
  return noms.CommaText();
}

// Delivers the sheet's rows from PremLigneImport on, setting the fields and then calling
// aApresLigne. Rows that the reader passes over between two others are delivered as blank ones, so
// row numbers keep in step with the sheet. aRecommencer tells the caller to forget what it has
// received so far.
void TzrModeleExcel::ParcourirLignes(const std::vector<TzrChamp*>& aChamps, const std::function<void()>& aApresLigne,
                                     const std::function<void()>& aRecommencer) {
  std::unique_ptr<TClasseur> classeur = OuvrirClasseur(GetCheminCompletFichier());
  const std::size_t index = FeuilleChoisie(*classeur, *this);
  // The columns count from the sheet's first used column, which the workbook declares before its
  // rows; should the rows prove it wrong, they come again with the true one.
  const std::vector<int> positions = PositionsColonnes(aChamps);
  std::vector<int> colonnes;
  bool isVide = true;
  int suivante = 0;
  // True once a row has gone out under the current range; a corrected range calls for a restart
  // only in that case.
  bool livree = false;
  int videsDeSuite = 0;
  const auto plage = [&](const TPlageFeuille& aPlage) {
    if (livree) aRecommencer();
    livree = false;
    videsDeSuite = 0;
    isVide = aPlage.IsVide();
    colonnes.clear();
    // Positions become sheet columns: with the first used column at 2, position 1 is column 3. The
    // -1 of a field without a column must stay as it is, since adding the first column could turn
    // it into a real one.
    for (const int position : positions) colonnes.push_back(position < 0 ? -1 : aPlage.PremiereColonne + position);
    suivante = std::max(PremLigneImport(), 1) - 1;
  };
  static const std::string kVide;
  // A field keeps its value and the two before it: after three blank rows in a row every field
  // holds blanks only, and the next blank rows need no write at all. A wide sheet's blank stretch
  // thus costs one call per row, not one write per cell.
  constexpr int kProfondeurHistorique = 3;
  const auto ligneVide = [&] {
    // The row callback below still runs for each blank row; only the writes stop after the third.
    if (videsDeSuite < kProfondeurHistorique) {
      for (TzrChamp* champ : aChamps) champ->SetValeurTexte(kVide);
      ++videsDeSuite;
    }
    aApresLigne();
  };
  classeur->LireLignesPlage(index, plage, [&](int aLigne, std::span<const TCelluleLue> aCellules) {
    // Rows above the first one to import are dropped before livree is set, so they never count as
    // delivered.
    if (isVide || aLigne < suivante) return;
    livree = true;
    // Fills the gap before this row. With PremLigneImport at 2, suivante starts at 1; if the
    // reader gives rows 1 and then 4, row 1 goes out, rows 2 and 3 go out blank, then row 4, and
    // suivante ends at 5.
    for (; suivante < aLigne; ++suivante) ligneVide();
    // The fields are about to take real values, so the next blank stretch must write its blanks
    // again.
    videsDeSuite = 0;
    for (std::size_t i = 0; i < aChamps.size(); ++i) {
      // A binary search per field, which needs the cells sorted by column. A field whose cell is
      // absent is given blank text, as it would otherwise keep the value of the row before.
      const auto it = std::lower_bound(aCellules.begin(), aCellules.end(), colonnes[i],
                                       [](const TCelluleLue& c, int aColonne) { return c.Colonne < aColonne; });
      if (colonnes[i] >= 0 && it != aCellules.end() && it->Colonne == colonnes[i])
        aChamps[i]->SetValeurTexte(classeur->Texte(*it));
      else aChamps[i]->SetValeurTexte(kVide);
    }
    aApresLigne();
    ++suivante;
  });
}

void TzrModeleExcel::ChargerNoeud(pugi::xml_node aRacine, const TGererErreurChargement& aGererErreur) {
  TzrModeleFichier::ChargerNoeud(aRacine, aGererErreur);
  const std::string choix = LireTexte(aRacine, "IsChoixFeuilleNumero");
  // Choosing by number is the default: an absent element reads as empty text and counts as true.
  // Only False, in any case, or 0 selects the sheet by name.
  FIsChoixFeuilleNumero = !SameTextAscii(choix, "False") && choix != "0";
  // Only the setting in use is read; the other keeps the value it had.
  if (FIsChoixFeuilleNumero) FNumFeuille = LireEntierNoeud(aRacine, "NumFeuille", 1, aGererErreur);
  else FNomFeuille = LireTexte(aRacine, "NomFeuille");
}

void TzrModeleExcel::SauverNoeud(pugi::xml_node aRacine) {
  TzrModeleFichier::SauverNoeud(aRacine);
  AjouterTexte(aRacine, "IsChoixFeuilleNumero", FIsChoixFeuilleNumero ? "True" : "False");
  // The setting not in use is left out, so it does not come back from a saved document.
  if (FIsChoixFeuilleNumero) AjouterTexte(aRacine, "NumFeuille", std::to_string(FNumFeuille));
  else AjouterTexte(aRacine, "NomFeuille", FNomFeuille);
}

int TzrModeleExcel::ImageIndex(const std::string& aNomArbre) const {
  if (aNomArbre == "tvSource") return 53;
  for (const char* nom : {"tvDossier", "tvModele", "tvModeleUtilisateur", "tvConn", "tvTable", "lvResultat"})
    if (aNomArbre == nom) return 9;
  // An unknown name is shown in a message and gets the same image as tvSource.
  return ArbreNonReconnu("TzrModeleExcel.ImageIndex, composant non reconnu : ", aNomArbre, 53);
}

int TzrModeleExcel::SelectedIndex(const std::string& aNomArbre) const {
  if (aNomArbre == "tvSource") return 83;
  for (const char* nom : {"tvDossier", "tvModele", "tvModeleUtilisateur", "tvConn", "tvTable"})
    if (aNomArbre == nom) return 10;
  return ArbreNonReconnu("TzrModeleExcel.SelectedIndex, composant non reconnu : ", aNomArbre, 53);
}

// ---------------------------------------------------------------------------------------------
// TzrModeleTexte

void TzrModeleTexte::SetSeparateur(const std::string& aValeur) {
  if (aValeur == FSeparateur) return;
  FSeparateur = aValeur;
  SetIsModified(true);
}

std::string TzrModeleTexte::DonnerChampList() {
  TLecteurDelimite lecteur(GetCheminCompletFichier(), FSeparateur);
  // Without a header row, the first record to import is read just to count the columns; fields
  // beyond that count in longer records get no column.
  const int ligne = LigneLibelle() != -1 ? LigneLibelle() : PremLigneImport();
  std::vector<std::string> pieces;
  // Positions count records rather than lines of text, because a quoted field may span several
  // lines. For row 3, two records are skipped and the next is read; a row below 1 or past the end
  // leaves pieces empty.
  if (ligne >= 1 && lecteur.SauterEnregistrements(ligne - 1) && lecteur.LireEnregistrement())
    for (std::size_t i = 0; i < lecteur.NombreChamps(); ++i) pieces.push_back(lecteur.Champ(i));
  // There is at least one column, even for an empty file: one empty name with a header row, one
  // numbered name without.
  if (pieces.empty()) pieces.emplace_back();
  if (LigneLibelle() == -1) {
    pieces = NomsNumerotes(pieces.size());
  } else {
    // A quoted header may hold line breaks; names lose them, as a workbook's header names do.
    for (std::string& piece : pieces) piece = SupprimerRetourLigne(piece);
  }
  StringList noms;
  for (std::string& piece : pieces) noms.Add(std::move(piece));
  return noms.CommaText();
}

void TzrModeleTexte::ParcourirLignes(const std::vector<TzrChamp*>& aChamps, const std::function<void()>& aApresLigne,
                                     const std::function<void()>&) {
  // The restart callback is not passed on: positions count from each record's first field, so no
  // range can prove wrong. The empty function is spelled with its type to select the overload
  // below, and being empty it turns off the reports of short rows.
  ParcourirLignes(aChamps, aApresLigne, std::function<void(int, std::size_t)>());
}

void TzrModeleTexte::ParcourirLignes(const std::vector<TzrChamp*>& aChamps, const std::function<void()>& aApresLigne,
                                     const std::function<void(int, std::size_t)>& aLigneCourte) {
  TLecteurDelimite lecteur(GetCheminCompletFichier(), FSeparateur);
  const std::vector<int> positions = PositionsColonnes(aChamps);
  // Furthest column needed, or -1 when no field has one. With fields at positions 0 and 4, a
  // record of three fields is short: aLigneCourte receives its number and 3, then the field at 4
  // is set to blank and the row is delivered all the same.
  const int derniere = positions.empty() ? -1 : *std::max_element(positions.begin(), positions.end());
  static const std::string kVide;
  // A file with fewer records than those to skip gives no rows and no error.
  if (!lecteur.SauterEnregistrements(std::max(PremLigneImport() - 1, 0))) return;
  // The number reported for a short row counts from 1 at the first imported record, not from the
  // top of the file.
  for (int noLigne = 1; lecteur.LireEnregistrement(); ++noLigne) {
    if (aLigneCourte && derniere >= 0 && lecteur.NombreChamps() <= static_cast<std::size_t>(derniere))
      aLigneCourte(noLigne, lecteur.NombreChamps());
    for (std::size_t i = 0; i < aChamps.size(); ++i) {
      const int position = positions[i];
      aChamps[i]->SetValeurTexte(position >= 0 && static_cast<std::size_t>(position) < lecteur.NombreChamps()
                                     ? lecteur.Champ(static_cast<std::size_t>(position))
                                     : kVide);
    }
    aApresLigne();
  }
}

void TzrModeleTexte::ChargerNoeud(pugi::xml_node aRacine, const TGererErreurChargement& aGererErreur) {
  TzrModeleFichier::ChargerNoeud(aRacine, aGererErreur);
  std::string separateur = LireTexte(aRacine, "Separateur");
  // SauverNoeud writes a tab as #9; any text starting that way is read as a tab.
  if (separateur.rfind("#9", 0) == 0) separateur = "\t";
  // An empty separator means a space: pugixml by default drops text made only of white space, so a
  // saved space can come back empty. Of a longer text only the first character is kept, and
  // cutting by UTF-8 character avoids splitting an accented one.
  FSeparateur = separateur.empty() ? " " : Utf8Left(separateur, 1);
}

void TzrModeleTexte::SauverNoeud(pugi::xml_node aRacine) {
  TzrModeleFichier::SauverNoeud(aRacine);
  // A raw tab could be lost on reading, as white space alone, and would then return as a space.
  AjouterTexte(aRacine, "Separateur", FSeparateur == "\t" ? "#9" : FSeparateur);
}

int TzrModeleTexte::ImageIndex(const std::string& aNomArbre) const {
  if (aNomArbre == "tvSource") return 52;
  for (const char* nom : {"tvDossier", "tvModele", "tvModeleUtilisateur", "tvConn", "tvTable", "lvResultat"})
    if (aNomArbre == nom) return 11;
  // An unknown name gets 60 here, not the image of tvSource, after the message is shown.
  return ArbreNonReconnu("TzrModeleTexte.ImageIndex, composant non reconnu : ", aNomArbre, 60);
}

// The tvSource image is the same selected or not, unlike that of a workbook model, which goes from
// 53 to 83.
int TzrModeleTexte::SelectedIndex(const std::string& aNomArbre) const {
  if (aNomArbre == "tvSource") return 52;
  for (const char* nom : {"tvDossier", "tvModele", "tvModeleUtilisateur", "tvConn", "tvTable"})
    if (aNomArbre == nom) return 12;
  return ArbreNonReconnu("TzrModeleTexte.SelectedIndex, composant non reconnu : ", aNomArbre, 60);
}

}  // namespace vantelo
