// Any formula text must either parse or fail with an engine exception, and a parsed formula must
// evaluate (or fail the same way) without crashing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exception.h"
#include "core/Messages.h"
#include "connectivity/Connexion.h"
#include "model/objects/ChampBI.h"
#include "model/formula/Formule.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace {

using namespace vantelo;

// A field of one row whose values are fixed by its type.
class Champ : public TzrChampBI {
 public:
  Champ(TzrComponent* owner, TzrList* list, const std::string& nom, TChampType type)
      : TzrChampBI(owner, list, nom, type, {}, 0, cInterne) {}
  // Nullness hangs on the name alone: "Vide" is null on every row and the other fields never are,
  // so formulas meet both cases.
  bool GetIsNull(const TzrNoLigne*) override { return GetNom() == "Vide"; }
  bool GetValeurBooleen(const TzrNoLigne*) override { return true; }
  // A day serial with a time part: the .5 is half a day, so noon, which gives date and time
  // functions both halves to work on.
  double GetValeurDateTime(const TzrNoLigne*) override { return 40973.5; }
  double GetValeurNumerique(const TzrNoLigne*) override { return 12.5; }
  std::string GetValeurTexte(const TzrNoLigne*) override { return "ABC-12"; }
  bool GetIsPrecedentNull(const TzrNoLigne*) override { return false; }
  bool GetValeurPrecedenteBooleen(const TzrNoLigne*) override { return false; }
  double GetValeurPrecedenteDateTime(const TzrNoLigne*) override { return 40000; }
  double GetValeurPrecedenteNumerique(const TzrNoLigne*) override { return 1; }
  std::string GetValeurPrecedenteTexte(const TzrNoLigne*) override { return "x"; }
};

// A model "M" of a connection "C" with one table aliased "A"; every field exists as a calculated
// field and as a column.
class Modele : public TzrModele {
 public:
  explicit Modele(TzrConnexion* aConnexion) : TzrModele(aConnexion, nullptr, "M") {
    // Set to a non-zero value, since a zero date elsewhere means a model that was never loaded.
    SetDateDernierETL(40000.25);
    auto* table = new TzrTable(this, zrTableList(), "TA");
    table->SetAlias("A");
    zrTableList()->Add(table);
    const std::pair<const char*, TChampType> champs[] = {{"N", ftzrNumerique}, {"T", ftzrTexte},     {"B", ftzrBooleen},
                                                         {"D", ftzrDate},      {"DT", ftzrDateTime}, {"H", ftzrTime},
                                                         {"Vide", ftzrTexte}};
    // Each name is created twice, owned once by the model and once by the table, so "N" exists in
    // both lists as separate objects.
    for (const auto& [nom, type] : champs) {
      zrChampBIList().Add(new Champ(this, &zrChampBIList(), nom, type));
      table->zrChampList().Add(new Champ(table, &table->zrChampList(), nom, type));
    }
    // Given no list and added to none, so the field that owns the formula is not among the seven
    // entries of zrChampBIList.
    FProprietaire = new Champ(this, nullptr, "Calcul", ftzrNumerique);
  }
  TzrChamp& Proprietaire() { return *FProprietaire; }
  // Only "C" has a table; any other name takes the not-found path.
  std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) const override {
    if (aNom != "C") return std::nullopt;
    return CorrespondenceTable{StringList{"a=1", "b=2"}, "?"};
  }

 private:
  Champ* FProprietaire = nullptr;
};

// Built on the first call and kept for the whole process, so inputs share one model. The
// connection comes first because the model's constructor takes it.
Modele& LeModele() {
  static TzrConnexion* connexion = new TzrConnexion(nullptr, nullptr, "C", "ODBC", {});
  static Modele* modele = new Modele(connexion);
  return *modele;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The comma expression runs the call once, on the first input, before the model is built or a
  // text parsed.
  static const bool langue = (CreerModuleLangue(), true);
  (void)langue;
  static Modele& modele = LeModele();
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  FormulePtr formule;
  try {
    formule = TzrFormule::ClassConstruireFormule(&modele.Proprietaire(), texte, true);
  } catch (const Exception&) {
    // A refused text is a normal outcome. Other exception types are not caught here and end the
    // run.
    return 0;
  }
  TzrNoLigne ligne;
  try {
    // A null result skips the typed read, but the field walk below still runs.
    if (!formule->IsNull(ligne)) {
      switch (formule->TypeRetour()) {
        case ftzrTexte: (void)formule->ResultatTexte(ligne); break;
        case ftzrBooleen: (void)formule->ResultatBooleen(ligne); break;
        case ftzrNumerique: (void)formule->ResultatNumerique(ligne); break;
        // Date, time and date-time results all go through the same serial read.
        default: (void)formule->ResultatDateTime(ligne); break;
      }
    }
    // Shares the try block with the evaluation, so a formula that throws there skips this walk.
    TzrChampList champs;
    formule->RemplirChampSourceUtilise(champs, true);
    (void)formule->IsUtilisePreviousRecord();
  } catch (const Exception&) {}
  return 0;
}
