#pragma once
// The transfer data module (TfBaseDonnee): the source and destination datasets through which rows
// move from a model's source query to a destination, and the in-memory table (cds) that shows the
// source rows with the model's calculated fields, computed row by row.
//
// The model's fields live above this subsystem: the module sees its source columns and calculated
// fields through the two small interfaces below, which the model subsystem implements.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "core/Constants.h"
#include "core/DataSet.h"

namespace vantelo {

// A source column of the model: receives the current row's value before the calculated fields
// are computed.
class IChampSourceTransfert {
 public:
  virtual ~IChampSourceTransfert() = default;
  virtual TChampType TypeChamp() const = 0;
  virtual void SetValeurBooleen(bool aValeur) = 0;
  virtual void SetValeurTexte(const std::string& aValeur) = 0;
};

// A calculated field of the model, computed for a row number (row 1 is the first row).
class IChampCalculeTransfert {
 public:
  virtual ~IChampCalculeTransfert() = default;
  virtual std::string NomSQL() const = 0;
  // The type of the value the field gives.
  virtual TChampType TypeChamp() const = 0;
  virtual bool GetIsNull(int aNoLigne) = 0;
  virtual std::string GetValeurTexte(int aNoLigne) = 0;
  virtual bool GetValeurBooleen(int aNoLigne) = 0;
  virtual double GetValeurNumerique(int aNoLigne) = 0;
  virtual double GetValeurDateTime(int aNoLigne) = 0;
};

// One calculated-field failure of a row.
struct TErreurCalcul {
  int NoLigne = 0;
  std::string Champ;
  std::string Message;
};

class TfBaseDonnee {
 public:
  TfBaseDonnee();
  ~TfBaseDonnee();
  TfBaseDonnee(const TfBaseDonnee&) = delete;
  TfBaseDonnee& operator=(const TfBaseDonnee&) = delete;

  // The process-wide module, created on first use; LibererInstance frees and forgets it.
  static TfBaseDonnee& Instance();
  static bool IsInstanceCreee();
  static void LibererInstance();

  // ---- Set by the client for one preview or load ----
  std::vector<IChampSourceTransfert*> zrChampSourceList;
  std::vector<IChampCalculeTransfert*> zrChampDestList;
  bool IsBooleenBooleen = false;

  // ---- Datasets ----
  // Binds the source and destination datasets to a driver object (the client's connection
  // driver). The source streams its rows.
  void LierSource(TzrConnection& aConnection);
  void LierDestination(TzrConnection& aConnection);
  TDataSet* Source() { return FSource.get(); }
  TDataSet* Destination() { return FDestination.get(); }
  // The live parameters the destination's before-open hook has set ("FetchAll=False", once).
  const StringList& ParametresDestination() const { return FParametresDestination; }

  // ---- Client dataset ----
  // Rebuilds the fields of cds from the open source: the row-number field (its name in the
  // current language), one hidden data field per source column, one calculated field per field
  // of zrChampDestList named its SQL name + "_D".
  void ConstruireChamps();
  // Reads up to aNombre more rows (the packet is 200 when 0) of the open source into cds and
  // computes their calculated fields; gives how many were read.
  std::size_t ChargerPaquet(std::size_t aNombre = 0);
  // Reads every remaining row.
  std::size_t ChargerTout();
  TClientDataSet& cds() { return FCds; }
  // The name of the row-number field in the current language.
  static std::string NomChampLigne();
  static constexpr std::size_t kEnregistrementsParPaquet = 200;

  // Computes the row-number and calculated fields of cds row aLigne (0-based): the source fields
  // first receive the row's values. A failing calculated field stays empty, is reported and
  // recorded, and the next field is computed.
  void cdsCalcFields(std::size_t aLigne);
  // The calculated-field failures since the fields were last built.
  const std::vector<TErreurCalcul>& ErreursCalcul() const { return FErreurs; }
  std::size_t NombreErreursCalcul() const { return FErreurs.size(); }

  // The row counter of the calculated fields (created on first use).
  int NoLigne() const { return FNoLigne ? *FNoLigne : 0; }

 private:
  void sqlqDestBeforeOpen(TDataSet& aDataSet);

  std::unique_ptr<int> FNoLigne;
  std::unique_ptr<TDataSet> FSource;
  std::unique_ptr<TDataSet> FDestination;
  StringList FParametresDestination;
  TClientDataSet FCds;
  std::vector<backends::ColumnType> FTypesSource;
  std::vector<TErreurCalcul> FErreurs;
};

}  // namespace vantelo
