/*
 * Gives formula tests an owner held in memory and turns parsing and evaluation into strings that
 * are easy to compare. TableMemoire builds either a model inside a project or a lone report, and
 * both answer correspondence lookups from the map that the test fills. Tests then add fields and
 * give them rows, which formulas read by row number. Evaluer and ErreurParse run the parser on
 * such an owner and turn a thrown Exception into text. ReglagesConnus replaces the process's
 * format settings while it lives, and FormuleFixture fills the table with two known rows.
 */
#include "model/formula/tests/FormuleTestSupport.h"

#include <algorithm>

#include "core/Exception.h"

namespace vantelo::testing {

// The default members of Cellule already describe a null.
Cellule Nul() { return {}; }
Cellule Nombre(double aValeur) { return {false, aValeur, {}, false}; }
// An empty text becomes a null cell, so a row cannot hold an empty text that is not null.
Cellule Texte(std::string aValeur) {
  // Emptiness is read before the move, which leaves the argument in an unspecified state.
  const bool vide = aValeur.empty();
  return {vide, 0, std::move(aValeur), false};
}
Cellule Booleen(bool aValeur) { return {false, 0, {}, aValeur}; }

ColonneMemoire::ColonneMemoire(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, TChampType aType,
                               bool aIsSource, bool aIsGroupe)
    : TzrChampBI(aOwner, aList, aNom, aType, {}, 0, cInterne), FIsSource(aIsSource) {
  SetIsGroupe(aIsGroupe);
}

// Reports the fields listed by the test, skipping those already present so that repeated calls add
// no duplicates. Both flags are ignored.
void ColonneMemoire::RemplirChampSourceUtilise(TzrChampList& aChampList, bool, bool) const {
  for (TzrChamp* champ : sourcesUtilisees)
    if (!aChampList.Contient(champ)) aChampList.Add(champ);
}

void ColonneMemoire::RemplirToutChampUtilise(TzrChampList& aChampList, bool) const {
  RemplirChampSourceUtilise(aChampList, true, true);
}

namespace {

// The model: its correspondence tables are the test's.
class ModeleMemoire : public TzrModele {
 public:
  // The map is kept by reference: tables added after construction are seen, and the map must
  // outlive the model.
  ModeleMemoire(TzrConnexion* aConnexion, const std::map<std::string, CorrespondenceTable>& aTables)
      : TzrModele(aConnexion, &aConnexion->zrModeleList(), "Ventes"), FTables(aTables) {}
  // The name must match exactly, case included. An unknown name gives nullopt, and a found table
  // is returned as a copy.
  std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) const override {
    auto it = FTables.find(std::string(aNom));
    if (it == FTables.end()) return std::nullopt;
    return it->second;
  }

 private:
  const std::map<std::string, CorrespondenceTable>& FTables;
};

// A report without model.
class RapportMemoire : public TzrOwnerFormule {
 public:
  explicit RapportMemoire(const std::map<std::string, CorrespondenceTable>& aTables)
      : TzrOwnerFormule(nullptr), FTables(aTables) {}
  TzrModele* GetModele() const override { return nullptr; }
  // Without a model, these are the fields that the report offers by name.
  void GetChampBIList(TzrChampBIList& aListe) const override {
    for (std::size_t i = 0; i < Champs.Count(); ++i) aListe.Add(Champs.GetItem(i));
  }
  std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) const override {
    auto it = FTables.find(std::string(aNom));
    if (it == FTables.end()) return std::nullopt;
    return it->second;
  }
  // Public so that TableMemoire can add fields to it directly.
  TzrChampBIList Champs;

 private:
  const std::map<std::string, CorrespondenceTable>& FTables;
};

}  // namespace

// Both branches must set FOwner and FChampsBI, which the rest of the class uses without asking
// which kind was built. FModele and FTable stay null for a report, and the methods that need them
// test for that.
TableMemoire::TableMemoire(bool aAvecModele) {
  if (aAvecModele) {
    TzrConnexion* connexion = FProjet.Ajouter("Compta");
    FModele = new ModeleMemoire(connexion, tablesCorres);
    connexion->zrModeleList().Add(FModele);
    FTable = new TzrTable(FModele, FModele->zrTableList(), "VENTES");
    // Formulas reach the table's columns through this alias, as in [(T).(Montant)].
    FTable->SetAlias("T");
    FModele->zrTableList()->Add(FTable);
    FOwner = FModele;
    FChampsBI = &FModele->zrChampBIList();
  } else {
    auto rapport = std::make_unique<RapportMemoire>(tablesCorres);
    // The address is taken while the concrete type is still known. It stays valid after the move,
    // which transfers the pointer and leaves the report where it is.
    FChampsBI = &rapport->Champs;
    FRapport = std::move(rapport);
    FOwner = FRapport.get();
  }
  // Owned by the owner but outside its list: formulas cannot name it.
  FProprietaire = new ColonneMemoire(FOwner, nullptr, "Calcul", ftzrNumerique, false);
}

// Members are destroyed in reverse order of declaration. tablesCorres is declared first, so it
// outlives the project and the report, whose objects refer to it.
TableMemoire::~TableMemoire() = default;

ColonneMemoire& TableMemoire::AjouterChampBI(const std::string& aNom, TChampType aType, bool aIsGroupe) {
  auto* champ = new ColonneMemoire(FOwner, FChampsBI, aNom, aType, false, aIsGroupe);
  FChampsBI->Add(champ);
  return *champ;
}

ColonneMemoire& TableMemoire::AjouterColonne(const std::string& aNom, TChampType aType) {
  // A report has no table: the column belongs to the owner but enters no list, so formulas cannot
  // name it.
  if (!FTable) return *new ColonneMemoire(FOwner, nullptr, aNom, aType, true);
  auto* colonne = new ColonneMemoire(FTable, &FTable->zrChampList(), aNom, aType, true);
  FTable->zrChampList().Add(colonne);
  return *colonne;
}

void TableMemoire::SetNom(const std::string& aNom) {
  // The qualified call runs the base version directly, bypassing any override of SetNom. A report
  // ignores the request.
  if (FModele) FModele->TzrComponent::SetNom(aNom);
}

void TableMemoire::SetDatesETL(double aDateETL, double aDateETLOK) {
  if (!FModele) return;
  FModele->SetDateDernierETL(aDateETL);
  FModele->SetDateDernierETLOK(aDateETLOK);
}

// Installing the defaults hands back the settings that were in force, kept for the destructor. The
// formula settings are published separately, so both steps are needed.
ReglagesConnus::ReglagesConnus() : FPrecedent(SetFormatMachine(FormatSettings{})) {
  SetFormatSettingsFormule(false, FormatSettings{});
}

ReglagesConnus::~ReglagesConnus() {
  SetFormatMachine(*FPrecedent);
  SetFormatSettingsFormule(false, *FPrecedent);
}

std::string ResultatEnTexte(TzrFormule& aFormule, const TzrNoLigne& aNoLigne) {
  // Null is tested before the typed reads, since a null cell would otherwise show as 0, False or
  // an empty text.
  if (aFormule.IsNull(aNoLigne)) return "<null>";
  // Fresh defaults keep the written result independent of the machine: one half reads "0.5"
  // everywhere.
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

std::string Evaluer(TzrChamp* aOwner, const std::string& aFormule, const TzrNoLigne& aNoLigne) {
  // Parsing and evaluation share the try block, so a failure in either gives "!" and the message.
  // Exceptions of other kinds pass through.
  try {
    auto formule = TzrFormule::ClassConstruireFormule(aOwner, aFormule, true);
    return ResultatEnTexte(*formule, aNoLigne);
  } catch (const Exception& e) {
    return "!" + e.Message();
  }
}

std::string ErreurParse(TzrChamp* aOwner, const std::string& aFormule, bool aIsAutoriserPreviousRecord) {
  try {
    (void)TzrFormule::ClassConstruireFormule(aOwner, aFormule, aIsAutoriserPreviousRecord);
    // The formula is built and dropped at once; nothing is evaluated, so errors that appear only
    // at evaluation are not seen here.
    return {};
  } catch (const Exception& e) {
    return e.Message();
  }
}

}  // namespace vantelo::testing

#include "model/formula/tests/FormuleFixture.h"

namespace vantelo::testing {

FormuleFixture::FormuleFixture() {
  const double jour = EncodeDate(2012, 3, 5);  // a Monday
  // A time is a fraction of a day: 14:30:15 is 52215 seconds out of 86400, about 0.604.
  const double heure = EncodeTime(14, 30, 15, 0);
  prix = &table.AjouterChampBI("Prix", ftzrNumerique);
  // Two rows let tests read row 1 and its previous record, row 0. Before row 0, or past the last
  // row, a column answers null.
  prix->lignes = {Nombre(10), Nombre(20)};
  table.AjouterChampBI("Qte", ftzrNumerique).lignes = {Nombre(3), Nombre(4)};
  table.AjouterChampBI("Remise", ftzrNumerique).lignes = {Nombre(0.1), Nombre(0)};
  table.AjouterChampBI("Nom", ftzrTexte).lignes = {Texte("Dupont"), Texte("Martin")};
  table.AjouterChampBI("Code", ftzrTexte).lignes = {Texte("ABC-12"), Texte("XY")};
  table.AjouterChampBI("Actif", ftzrBooleen).lignes = {Booleen(true), Booleen(false)};
  table.AjouterChampBI("Jour", ftzrDate).lignes = {Nombre(jour), Nombre(jour + 1)};
  // Half a day added to the date gives noon, on the 5th and then on the 6th.
  table.AjouterChampBI("Moment", ftzrDateTime).lignes = {Nombre(jour + 0.5), Nombre(jour + 1.5)};
  table.AjouterChampBI("Heure", ftzrTime).lignes = {Nombre(heure), Nombre(heure)};
  // Vide and N start with a null, so the first row covers missing values and the second a present
  // one.
  table.AjouterChampBI("Vide", ftzrTexte).lignes = {Nul(), Texte("plein")};
  table.AjouterChampBI("N", ftzrNumerique).lignes = {Nul(), Nombre(1)};
  // A group field, which formulas must not find: the parser tests expect [Groupe] to be unknown.
  table.AjouterChampBI("Groupe", ftzrNumerique, true);
  montant = &table.AjouterColonne("Montant", ftzrNumerique);
  montant->lignes = {Nombre(100), Nombre(200)};
  table.AjouterColonne("Libelle", ftzrTexte).lignes = {Texte("un"), Texte("deux")};
  table.tablesCorres["Pays"] = {StringList{"ABC-12=France", "XY=Espagne"}, "?"};
  table.tablesCorres["Num"] = {StringList{"12=douze", "1.5=un et demi"}, ""};
  // The two dates differ so that ETLDate and ETLDateOK cannot be confused.
  table.SetDatesETL(EncodeDateTime({2020, 1, 2, 3, 4, 5, 0}), EncodeDate(2019, 12, 31));
}

}  // namespace vantelo::testing
