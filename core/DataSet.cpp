/*
 * Maps dataset field types to value types and field classes, and implements a small in-memory
 * table with a few display helpers that need no window. Fields are to be defined before rows are
 * appended, because a row gets its width from the fields present at that moment. TexteCellule then
 * turns a stored value into text, through the field's own handler if it has one.
 */
#include "core/DataSet.h"

#include <cstdio>

#include "core/FormatSettings.h"
#include "core/StringList.h"

namespace vantelo {

// A type with no case here counts as numeric, so a new textual or date type needs its own case.
TChampType FieldTypeVersChampType(TFieldType aFieldType) {
  switch (aFieldType) {
    case ftUnknown:
    case ftString:
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
    case ftMemo:
    case ftFmtMemo:
    case ftFixedChar:
    case ftWideString:
    case ftDataSet:
    case ftOraBlob:
    case ftOraClob:
    case ftGuid:
    case ftFixedWideChar:
    case ftWideMemo: return ftzrTexte;
    case ftBoolean: return ftzrBooleen;
    case ftDate: return ftzrDate;
    case ftTime: return ftzrTime;
    case ftDateTime:
    case ftTimeStamp:
    case ftOraTimeStamp:
    case ftTimeStampOffset: return ftzrDateTime;
    default: return ftzrNumerique;
  }
}

namespace {

// aIsMemo matters for ftMemo and ftWideMemo alone. The default branch relies on the order of
// TFieldType: ftInteger lies before ftByte and gives Own, ftExtended lies after it and gives
// Plain.
TFieldClasse ClasseChamp(TFieldType type, bool aIsMemo) {
  switch (type) {
    case ftMemo: return aIsMemo ? TFieldClasse::Memo : TFieldClasse::String;
    case ftWideMemo: return aIsMemo ? TFieldClasse::WideMemo : TFieldClasse::WideString;
    case ftFmtMemo: return TFieldClasse::Memo;
    case ftOraBlob: return TFieldClasse::Blob;
    case ftTimeStamp: return TFieldClasse::SQLTimeStamp;
    case ftParadoxOle:
    case ftDBaseOle:
    case ftTypedBinary:
    case ftCursor:
    case ftFixedChar:
    case ftOraClob:
    case ftFixedWideChar:
    case ftOraTimeStamp:
    case ftOraInterval:
    case ftLongWord:
    case ftShortint: return TFieldClasse::Plain;
    default: return type > ftByte ? TFieldClasse::Plain : TFieldClasse::Own;
  }
}

}  // namespace

// With duplicate names the first field wins, since adding a field checks nothing.
int TClientDataSet::IndexChamp(std::string_view aNom) const {
  for (std::size_t i = 0; i < FChamps.size(); ++i) {
    if (SameTextAscii(FChamps[i].nom, aNom)) return static_cast<int>(i);
  }
  return -1;
}

// The reference holds until the next append, which may move the rows. Fields added later do not
// widen existing rows.
std::vector<TValeurChamp>& TClientDataSet::AjouterLigne() {
  FLignes.emplace_back(FChamps.size());
  return FLignes.back();
}

// A bad row or field index throws std::out_of_range. The handler comes first and receives nulls
// too; without one, a null gives an empty text.
std::string TClientDataSet::TexteCellule(std::size_t ligne, std::size_t champ) const {
  const TValeurChamp& valeur = FLignes.at(ligne).at(champ);
  const TChampDataSet& definition = FChamps.at(champ);
  if (definition.onGetText) return definition.onGetText(valeur);
  if (const auto* texte = std::get_if<std::string>(&valeur)) return *texte;
  if (const auto* entier = std::get_if<std::int64_t>(&valeur)) return std::to_string(*entier);
  if (const auto* booleen = std::get_if<bool>(&valeur)) return *booleen ? "True" : "False";
  if (const auto* reel = std::get_if<double>(&valeur)) return FloatToStr(*reel, FormatFixe());
  return {};
}

void AjouterChampDataSet(TClientDataSet& aDataSet, const std::string& aLibelle, const std::string& aNom,
                         std::function<std::string(const TValeurChamp&)> aOnGetText, bool aIsMemo, int aTaille,
                         TFieldKind aGenre, TFieldType aFieldType) {
  // A size of -1 means unspecified, and only wide texts replace it.
  if ((aFieldType == ftWideString || aFieldType == ftWideMemo) && aTaille == -1) aTaille = 255;
  TChampDataSet champ;
  champ.nom = aNom;
  champ.libelle = aLibelle;
  champ.type = aFieldType;
  champ.classe = ClasseChamp(aFieldType, aIsMemo);
  champ.genre = aGenre;
  champ.afficherMonnaie = aFieldType != ftCurrency;
  if ((aFieldType == ftMemo || aFieldType == ftWideMemo) && aOnGetText) champ.onGetText = std::move(aOnGetText);
  champ.taille = (aFieldType == ftFloat && aTaille == 0) ? 0 : aTaille;
  aDataSet.AjouterChamp(std::move(champ));
}

// Cuts at the first parenthesis, so "Ventes (3)" becomes "Ventes (5)" for 5 and "Ventes" for 0 or
// less.
std::string AfficherCompteurOnglet(std::string_view aCaption, int aNombre) {
  std::string caption(aCaption);
  std::size_t parenthese = caption.find('(');
  if (parenthese != std::string::npos) {
    caption.erase(parenthese);
    if (!caption.empty() && caption.back() == ' ') caption.pop_back();
  }
  if (aNombre > 0) caption += " (" + std::to_string(aNombre) + ")";
  return caption;
}

int CompterCoches(const std::vector<bool>& aCoches) {
  int nombre = 0;
  for (bool coche : aCoches) nombre += coche ? 1 : 0;
  return nombre;
}

std::string CouleurEnHTML(TColor aCouleur) {
  // Room for "#", six digits and the terminating null. Red is the low byte, so ColorFromRGB(221,
  // 232, 167) gives "#DDE8A7".
  char texte[8];
  std::snprintf(texte, sizeof texte, "#%02X%02X%02X", static_cast<unsigned>(aCouleur & 0xFF),
                static_cast<unsigned>((aCouleur >> 8) & 0xFF), static_cast<unsigned>((aCouleur >> 16) & 0xFF));
  return texte;
}

}  // namespace vantelo
