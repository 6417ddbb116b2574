/*
 * Supplies the in-memory columns and tables that formulas read, then turns a formula's result or
 * error into text a test can compare. Evaluer builds a formula for an owner field, and
 * ResultatEnTexte reads it at a given row. FormuleFixture fills a table with two rows per column,
 * often with a null or an empty value in one of them. ReglagesConnus swaps the machine's format
 * settings for its own lifetime.
 */
#include "model/tests/FormuleTestSupport.h"

#include <algorithm>

#include "core/Exception.h"

namespace vantelo::testing {

Cellule Nul() { return {}; }
Cellule Nombre(double aValeur) { return {false, aValeur, {}, false}; }
Cellule Texte(std::string aValeur) {
  // An empty text makes a null cell, so a test cannot obtain an empty but non-null text through
  // this helper.
  const bool vide = aValeur.empty();
  return {vide, 0, std::move(aValeur), false};
}
Cellule Booleen(bool aValeur) { return {false, 0, {}, aValeur}; }

// A source column has no owner; a calculated one answers with its table.
FormuleOwner* ColonneMemoire::GetOwnerFormule() { return FIsSource ? nullptr : &FTable; }

void ColonneMemoire::RemplirChampSourceUtilise(std::vector<FormulaField*>& aChampList, bool, bool) {
  // Adds to what the caller already collected and skips fields present in the list, so several
  // columns may fill the same one.
  for (FormulaField* champ : sourcesUtilisees)
    if (std::find(aChampList.begin(), aChampList.end(), champ) == aChampList.end()) aChampList.push_back(champ);
}

void ColonneMemoire::RemplirToutChampUtilise(std::vector<FormulaField*>& aChampList, bool) {
  RemplirChampSourceUtilise(aChampList, true, true);
}

ColonneMemoire& TableMemoire::AjouterChampBI(const std::string& aNom, TChampType aType, bool aIsGroupe) {
  // Each column has its own allocation, so the reference returned stays valid when the vector
  // grows.
  FChampsBI.push_back(std::make_unique<ColonneMemoire>(*this, aNom, aType, false, aIsGroupe));
  return *FChampsBI.back();
}

ColonneMemoire& TableMemoire::AjouterColonne(const std::string& aNom, TChampType aType) {
  FColonnes.push_back(std::make_unique<ColonneMemoire>(*this, aNom, aType, true));
  return *FColonnes.back();
}

void TableMemoire::GetChampBIList(std::vector<FormulaField*>& aList) {
  for (auto& champ : FChampsBI) aList.push_back(champ.get());
}

std::optional<CorrespondenceTable> TableMemoire::GetTableCorres(std::string_view aNom) {
  auto it = tablesCorres.find(std::string(aNom));
  if (it == tablesCorres.end()) return std::nullopt;
  return it->second;
}

bool TableMemoire::GetChampsTable(std::string_view aAlias, std::vector<FormulaField*>& aChamps) {
  // T is the only alias known; for another one the list is left untouched.
  if (aAlias != "T") return false;
  for (auto& colonne : FColonnes) aChamps.push_back(colonne.get());
  return true;
}

// SetFormatMachine returns the settings it replaces, and they are kept for the destructor.
ReglagesConnus::ReglagesConnus() : FPrecedent(SetFormatMachine(FormatSettings{})) {
  SetFormatSettingsFormule(false, FormatSettings{});
}

// Both the machine and the formula settings go back to the saved ones, so instances must be
// destroyed in reverse order of creation.
ReglagesConnus::~ReglagesConnus() {
  SetFormatMachine(*FPrecedent);
  SetFormatSettingsFormule(false, *FPrecedent);
}

std::string ResultatEnTexte(TzrFormule& aFormule, const FormuleNoLigne& aNoLigne) {
  // Comes before the type switch, so a null reads the same whatever the type.
  if (aFormule.IsNull(aNoLigne)) return "<null>";
  // Numbers and dates are written with default settings, not the machine's, so the expected texts
  // hold everywhere.
  const FormatSettings defaut;
  switch (aFormule.TypeRetour()) {
    case ftzrTexte: return aFormule.ResultatTexte(aNoLigne);
    case ftzrBooleen: return aFormule.ResultatBooleen(aNoLigne) ? "True" : "False";
    case ftzrNumerique: return FloatToStr(aFormule.ResultatNumerique(aNoLigne), defaut);
    case ftzrDate: return FormatDateTime("yyyy-mm-dd", aFormule.ResultatDateTime(aNoLigne), defaut);
    case ftzrTime: return FormatDateTime("hh:nn:ss", aFormule.ResultatDateTime(aNoLigne), defaut);
    case ftzrDateTime: return FormatDateTime("yyyy-mm-dd hh:nn:ss", aFormule.ResultatDateTime(aNoLigne), defaut);
  }
  return {};
}

// Parsing and evaluation share one try block, so an error in either gives "!" and the message.
std::string Evaluer(FormulaField* aOwner, const std::string& aFormule, const FormuleNoLigne& aNoLigne) {
  try {
    auto formule = TzrFormule::ClassConstruireFormule(aOwner, aFormule, true);
    return ResultatEnTexte(*formule, aNoLigne);
  } catch (const Exception& e) {
    return "!" + e.Message();
  }
}

std::string ErreurParse(FormulaField* aOwner, const std::string& aFormule, bool aIsAutoriserPreviousRecord) {
  try {
    (void)TzrFormule::ClassConstruireFormule(aOwner, aFormule, aIsAutoriserPreviousRecord);
    return {};
  } catch (const Exception& e) {
    return e.Message();
  }
}

}  // namespace vantelo::testing

#include "model/tests/FormuleFixture.h"

namespace vantelo::testing {

FormuleFixture::FormuleFixture() {
  // Dates are day counts with the time as the fraction: jour + 1 is Tuesday 6 March and jour + 0.5
  // is noon on the 5th.
  const double jour = EncodeDate(2012, 3, 5);  // a Monday
  const double heure = EncodeTime(14, 30, 15, 0);
  prix = &table.AjouterChampBI("Prix", ftzrNumerique);
  prix->lignes = {Nombre(10), Nombre(20)};
  table.AjouterChampBI("Qte", ftzrNumerique).lignes = {Nombre(3), Nombre(4)};
  table.AjouterChampBI("Remise", ftzrNumerique).lignes = {Nombre(0.1), Nombre(0)};
  table.AjouterChampBI("Nom", ftzrTexte).lignes = {Texte("Dupont"), Texte("Martin")};
  table.AjouterChampBI("Code", ftzrTexte).lignes = {Texte("ABC-12"), Texte("XY")};
  table.AjouterChampBI("Actif", ftzrBooleen).lignes = {Booleen(true), Booleen(false)};
  table.AjouterChampBI("Jour", ftzrDate).lignes = {Nombre(jour), Nombre(jour + 1)};
  table.AjouterChampBI("Moment", ftzrDateTime).lignes = {Nombre(jour + 0.5), Nombre(jour + 1.5)};
  table.AjouterChampBI("Heure", ftzrTime).lignes = {Nombre(heure), Nombre(heure)};
  // Null in row 0 and filled in row 1, like N below, so one formula can be tried on both.
  table.AjouterChampBI("Vide", ftzrTexte).lignes = {Nul(), Texte("plein")};
  table.AjouterChampBI("N", ftzrNumerique).lignes = {Nul(), Nombre(1)};
  // Gets no rows, so reading it gives a null at each row number.
  table.AjouterChampBI("Groupe", ftzrNumerique, true);
  montant = &table.AjouterColonne("Montant", ftzrNumerique);
  montant->lignes = {Nombre(100), Nombre(200)};
  table.AjouterColonne("Libelle", ftzrTexte).lignes = {Texte("un"), Texte("deux")};
  // The keys match the two values of Code; the second member is "?" here and empty for Num.
  table.tablesCorres["Pays"] = {StringList{"ABC-12=France", "XY=Espagne"}, "?"};
  table.tablesCorres["Num"] = {StringList{"12=douze", "1.5=un et demi"}, ""};
  table.dateETL = EncodeDateTime({2020, 1, 2, 3, 4, 5, 0});
  table.dateETLOK = EncodeDate(2019, 12, 31);
}

}  // namespace vantelo::testing
