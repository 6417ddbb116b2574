/*
 * Streams rows from a source dataset into an in-memory one and computes extra fields for each row.
 * LierSource binds the source, which must be open before ConstruireChamps lays out the fields;
 * ChargerPaquet or ChargerTout then copies rows and calls cdsCalcFields on each. A row holds its
 * line number in cell 0, source column i in cell i + 1, and calculated fields after those, found
 * by name with "_D" added. A calculation that fails is recorded and does not stop the load.
 */
#include "connectivity/drivers/BaseDonnee.h"

#include <cmath>
#include <mutex>

#include "core/Dialogues.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

// Guards the creation, test and release of the pointer, not the use of the object behind it. A
// reference from Instance is valid only until LibererInstance.
constinit std::mutex gMutexInstance;
constinit std::unique_ptr<TfBaseDonnee> gInstance;

// The dataset type that shows a calculated field of a value type.
TFieldType TypeChampCalcule(TChampType aType) {
  switch (aType) {
    case ftzrBooleen: return ftBoolean;
    case ftzrNumerique: return ftFloat;
    case ftzrDate: return ftDate;
    case ftzrTime: return ftTime;
    case ftzrDateTime: return ftDateTime;
    default: return ftWideString;
  }
}

// The text a source cell gives, as the dataset field's text would be: dates in the machine's form.
std::string TexteSource(const TValeurChamp& aValeur, backends::ColumnType aType) {
  // Dates and times arrive as plain doubles, so only the column's type tells a day serial from an
  // ordinary number.
  if (const auto* reel = std::get_if<double>(&aValeur)) {
    const FormatSettings& format = *FormatMachine();
    switch (aType) {
      case backends::ColumnType::Date: return DateToStr(*reel, format);
      case backends::ColumnType::Time: return TimeToStr(*reel, format);
      case backends::ColumnType::DateTime: return DateTimeToStr(*reel, format);
      default: return FloatToStr(*reel, format);
    }
  }
  if (const auto* texte = std::get_if<std::string>(&aValeur)) return *texte;
  if (const auto* entier = std::get_if<std::int64_t>(&aValeur)) return std::to_string(*entier);
  if (const auto* booleen = std::get_if<bool>(&aValeur)) return *booleen ? "True" : "False";
  return {};
}

bool IsDateVide(const TValeurChamp& aValeur, backends::ColumnType aType) {
  // The empty date of the source databases, 01/01/0100, whatever the machine's date form.
  static const double kDateVide = EncodeDate(100, 1, 1);
  const auto* reel = std::get_if<double>(&aValeur);
  // The type is tested too, so a numeric column that happens to hold the same value is not taken
  // for an empty date.
  return reel && (aType == backends::ColumnType::Date || aType == backends::ColumnType::DateTime) &&
         std::floor(*reel) == kDateVide;
}

bool VersBooleen(const TValeurChamp& aValeur) {
  if (const auto* booleen = std::get_if<bool>(&aValeur)) return *booleen;
  if (const auto* entier = std::get_if<std::int64_t>(&aValeur)) return *entier != 0;
  if (const auto* reel = std::get_if<double>(&aValeur)) return *reel != 0;
  // "TRUE", "T" and "1" are true; any other text, "yes" included, is false.
  if (const auto* texte = std::get_if<std::string>(&aValeur))
    return SameTextAscii(*texte, "true") || SameTextAscii(*texte, "t") || *texte == "1";
  return false;
}

}  // namespace

TfBaseDonnee::TfBaseDonnee() = default;
TfBaseDonnee::~TfBaseDonnee() = default;

TfBaseDonnee& TfBaseDonnee::Instance() {
  std::lock_guard verrou(gMutexInstance);
  if (!gInstance) gInstance = std::make_unique<TfBaseDonnee>();
  return *gInstance;
}

bool TfBaseDonnee::IsInstanceCreee() {
  std::lock_guard verrou(gMutexInstance);
  return gInstance != nullptr;
}

void TfBaseDonnee::LibererInstance() {
  // Declared outside the locked block so that the object is destroyed after the mutex is released.
  // The mutex is not recursive, so a destructor that called Instance under the lock would block on
  // itself.
  std::unique_ptr<TfBaseDonnee> instance;
  {
    std::lock_guard verrou(gMutexInstance);
    instance = std::move(gInstance);
  }
}

std::string TfBaseDonnee::NomChampLigne() { return Msg(strrs_LignePatinCouffin); }

void TfBaseDonnee::LierSource(TzrConnection& aConnection) {
  FSource = std::make_unique<TDataSet>(aConnection);
  // The source streams its rows instead of fetching them all at open.
  FSource->FetchRows = static_cast<int>(kEnregistrementsParPaquet);
}

void TfBaseDonnee::LierDestination(TzrConnection& aConnection) {
  FDestination = std::make_unique<TDataSet>(aConnection);
  // The handler captures this object, which owns the destination dataset.
  FDestination->BeforeOpen = [this](TDataSet& aDataSet) { sqlqDestBeforeOpen(aDataSet); };
}

void TfBaseDonnee::sqlqDestBeforeOpen(TDataSet&) {
  // Once: every open used to add the entry again, growing the list without end.
  if (FParametresDestination.IndexOfName("FetchAll") < 0) FParametresDestination.Add("FetchAll=False");
}

// Starts again from nothing: loaded rows and recorded errors are dropped. With no open source,
// only the line number and the calculated fields are created.
void TfBaseDonnee::ConstruireChamps() {
  FCds = TClientDataSet();
  FErreurs.clear();
  FTypesSource.clear();
  AjouterChampDataSet(FCds, NomChampLigne(), NomChampLigne(), nullptr, false, 0, fkInternalCalc, ftInteger);
  if (FSource && FSource->Active()) {
    for (std::size_t i = 0; i < FSource->FieldCount(); ++i) {
      const backends::ColumnInfo& colonne = FSource->FieldDef(i);
      // Kept in step with the source fields, so that cdsCalcFields can look up the type of column
      // i.
      FTypesSource.push_back(colonne.type);
      const int taille = colonne.type == backends::ColumnType::Text ? static_cast<int>(colonne.size) : 0;
      AjouterChampDataSet(FCds, colonne.name, colonne.name, nullptr, false, taille, fkData, FSource->FieldType(i));
    }
  }
  for (IChampCalculeTransfert* champ : zrChampDestList) {
    const TChampType type = champ->TypeChamp();
    AjouterChampDataSet(FCds, champ->NomSQL(), champ->NomSQL() + "_D", nullptr, false, type == ftzrTexte ? -1 : 0,
                        fkCalculated, TypeChampCalcule(type));
  }
}

// Returns the number of rows read, and 0 once the source is exhausted or not open. With 250 rows
// and packets of 100, calls give 100, 100, 50 and then 0.
std::size_t TfBaseDonnee::ChargerPaquet(std::size_t aNombre) {
  if (!FSource || !FSource->Active()) return 0;
  if (aNombre == 0) aNombre = kEnregistrementsParPaquet;
  std::size_t lus = 0;
  const std::size_t colonnes = FSource->FieldCount();
  while (lus < aNombre && !FSource->Eof()) {
    auto& ligne = FCds.AjouterLigne();
    for (std::size_t i = 0; i < colonnes && i + 1 < ligne.size(); ++i) {
      // A NULL is skipped, leaving the new row's cell as it was created.
      if (FSource->IsNull(i)) continue;
      const backends::Value valeur = FSource->Value(i);
      if (valeur.IsInteger()) ligne[i + 1] = valeur.AsInteger();
      else if (valeur.IsDouble() || valeur.IsDateTime()) ligne[i + 1] = valeur.AsDouble();
      else ligne[i + 1] = valeur.AsText();
    }
    // Runs once the row's source cells are filled and before the source moves on. The row just
    // added is the last one, hence the count minus 1.
    cdsCalcFields(FCds.NombreLignes() - 1);
    ++lus;
    FSource->Next();
  }
  return lus;
}

std::size_t TfBaseDonnee::ChargerTout() {
  std::size_t total = 0;
  while (const std::size_t lus = ChargerPaquet()) total += lus;
  return total;
}

void TfBaseDonnee::cdsCalcFields(std::size_t aLigne) {
  if (!FNoLigne) FNoLigne = std::make_unique<int>(0);
  *FNoLigne = static_cast<int>(aLigne) + 1;
  auto& ligne = FCds.Ligne(aLigne);
  if (!ligne.empty()) ligne[0] = static_cast<std::int64_t>(*FNoLigne);

  // Sources pair with columns by position alone, so zrChampSourceList must follow the column
  // order. A source beyond the last column receives an empty text.
  for (std::size_t i = 0; i < zrChampSourceList.size(); ++i) {
    IChampSourceTransfert* source = zrChampSourceList[i];
    const TValeurChamp vide{};
    const TValeurChamp& valeur = i + 1 < ligne.size() ? ligne[i + 1] : vide;
    const backends::ColumnType type = i < FTypesSource.size() ? FTypesSource[i] : backends::ColumnType::Unknown;
    // An empty cell does not take this path, since false would hide that it was null. It goes on
    // as an empty text.
    if (source->TypeChamp() == ftzrBooleen && IsBooleenBooleen && !std::holds_alternative<std::monostate>(valeur)) {
      source->SetValeurBooleen(VersBooleen(valeur));
      continue;
    }
    std::string texte;
    try {
      texte = IsDateVide(valeur, type) ? std::string() : TexteSource(valeur, type);
      // Catches the empty date when it comes from a text column, which IsDateVide does not look
      // at.
      if (texte == "01/01/0100") texte.clear();
    } catch (const std::exception&) {
      texte.clear();
    }
    source->SetValeurTexte(texte);
  }

  // Begins only when every source holds this row's value, so that no calculation meets a value
  // from the previous row.
  for (IChampCalculeTransfert* champ : zrChampDestList) {
    const std::string nom = champ->NomSQL() + "_D";
    try {
      if (champ->GetIsNull(*FNoLigne)) continue;
      const int index = FCds.IndexChamp(nom);
      if (index < 0) throw Exception("Champ " + nom + " introuvable");
      TValeurChamp valeur;
      switch (champ->TypeChamp()) {
        case ftzrTexte: valeur = champ->GetValeurTexte(*FNoLigne); break;
        case ftzrBooleen: valeur = champ->GetValeurBooleen(*FNoLigne); break;
        case ftzrNumerique: valeur = champ->GetValeurNumerique(*FNoLigne); break;
        case ftzrTime: {
          const double dateHeure = champ->GetValeurDateTime(*FNoLigne);
          // Keeps only the part of the day: 45000.75 becomes 0.75, which is 18:00.
          valeur = dateHeure - std::trunc(dateHeure);
          break;
        }
        case ftzrDateTime:
        case ftzrDate: valeur = champ->GetValeurDateTime(*FNoLigne); break;
        default: valeur = champ->GetValeurTexte(*FNoLigne); break;
      }
      // An index outside the row makes at() throw, so it is recorded below like any other failure
      // of the field.
      ligne.at(static_cast<std::size_t>(index)) = std::move(valeur);
    } catch (const std::exception& e) {
      // The field stays empty for this row; the caller can read how many failed, and the others go on.
      FErreurs.push_back({*FNoLigne, champ->NomSQL(), e.what()});
      // The same failure also goes to the journal with its line and field. FErreurs keeps growing
      // across packets until ConstruireChamps clears it.
      EcrireJournal("Ligne " + std::to_string(*FNoLigne) + ", " + nom + " : " + e.what());
      MontrerInformation(e.what(), false);
    }
  }
}

}  // namespace vantelo
