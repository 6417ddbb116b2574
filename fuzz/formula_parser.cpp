// Any formula text must either parse or fail with an engine exception, and a parsed formula must
// evaluate (or fail the same way) without crashing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exception.h"
#include "core/Messages.h"
#include "model/Formule.h"

namespace {

using namespace vantelo;

// A field of one row whose values are fixed by its type.
class Champ : public FormulaField {
 public:
  Champ(std::string nom, TChampType type, bool source, FormuleOwner* owner)
      : FNom(std::move(nom)), FType(type), FSource(source), FOwner(owner) {}
  std::string GetNom() const override { return FNom; }
  TChampType TypeChampRetour() const override { return FType; }
  bool IsChampSource() const override { return FSource; }
  FormuleOwner* GetOwnerFormule() override { return FOwner; }
  bool GetIsNull(const FormuleNoLigne&) override { return FNom == "Vide"; }
  bool GetValeurBooleen(const FormuleNoLigne&) override { return true; }
  double GetValeurDateTime(const FormuleNoLigne&) override { return 40973.5; }
  double GetValeurNumerique(const FormuleNoLigne&) override { return 12.5; }
  std::string GetValeurTexte(const FormuleNoLigne&) override { return "ABC-12"; }
  bool GetIsPrecedentNull(const FormuleNoLigne&) override { return false; }
  bool GetValeurPrecedenteBooleen(const FormuleNoLigne&) override { return false; }
  double GetValeurPrecedenteDateTime(const FormuleNoLigne&) override { return 40000; }
  double GetValeurPrecedenteNumerique(const FormuleNoLigne&) override { return 1; }
  std::string GetValeurPrecedenteTexte(const FormuleNoLigne&) override { return "x"; }

 private:
  std::string FNom;
  TChampType FType;
  bool FSource;
  FormuleOwner* FOwner;
};

class Modele : public FormuleOwner, public FormulaModel {
 public:
  Modele() {
    const std::pair<const char*, TChampType> champs[] = {{"N", ftzrNumerique}, {"T", ftzrTexte},
                                                          {"B", ftzrBooleen},  {"D", ftzrDate},
                                                          {"DT", ftzrDateTime}, {"H", ftzrTime},
                                                          {"Vide", ftzrTexte}};
    for (const auto& [nom, type] : champs) {
      FChamps.emplace_back(nom, type, false, this);
      FColonnes.emplace_back(nom, type, true, nullptr);
    }
  }
  FormulaField& Proprietaire() { return FProprietaire; }
  bool IsModele() const override { return true; }
  FormulaModel* GetModele() override { return this; }
  void GetChampBIList(std::vector<FormulaField*>& aList) override {
    for (auto& champ : FChamps) aList.push_back(&champ);
  }
  std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) override {
    if (aNom != "C") return std::nullopt;
    return CorrespondenceTable{StringList{"a=1", "b=2"}, "?"};
  }
  std::string GetNom() const override { return "M"; }
  std::string NomArbre() const override { return "C/M"; }
  double DateDernierETL() const override { return 40000.25; }
  double DateDernierETLOK() const override { return 0; }
  std::string NomConnexion() const override { return "C"; }
  bool GetChampsTable(std::string_view aAlias, std::vector<FormulaField*>& aChamps) override {
    if (aAlias != "A") return false;
    for (auto& colonne : FColonnes) aChamps.push_back(&colonne);
    return true;
  }

 private:
  std::vector<Champ> FChamps;
  std::vector<Champ> FColonnes;
  Champ FProprietaire{"Calcul", ftzrNumerique, false, this};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool langue = (CreerModuleLangue(), true);
  (void)langue;
  static Modele modele;
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  FormulePtr formule;
  try {
    formule = TzrFormule::ClassConstruireFormule(&modele.Proprietaire(), texte, true);
  } catch (const Exception&) {
    return 0;
  }
  FormuleNoLigne ligne;
  try {
    if (!formule->IsNull(ligne)) {
      switch (formule->TypeRetour()) {
        case ftzrTexte: (void)formule->ResultatTexte(ligne); break;
        case ftzrBooleen: (void)formule->ResultatBooleen(ligne); break;
        case ftzrNumerique: (void)formule->ResultatNumerique(ligne); break;
        default: (void)formule->ResultatDateTime(ligne); break;
      }
    }
    std::vector<FormulaField*> champs;
    formule->RemplirChampSourceUtilise(champs, true);
    (void)formule->IsUtilisePreviousRecord();
  } catch (const Exception&) {
  }
  return 0;
}
