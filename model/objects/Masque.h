#pragma once
// Display masks: the number format of a field or a report cell, held in two forms. The native
// form is a spreadsheet format code with English conventions ("," thousands, "." decimals, "$"
// currency, "m/d/yyyy"); it is what models, reports and the settings store keep. The local form
// is the same format with the user's regional conventions; it is what users see and type.
//
// Translation between the forms goes through the installed mask class, so that a spreadsheet
// implementation can translate through its own application. The process-wide mask list holds
// every mask met so far and the fourteen built-in ones; it is saved to the settings store only
// on request. It changes as models load (on any thread): each change publishes a new immutable
// list, as the regional settings do.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

// The report engine's spreadsheet; the base mask class never uses it.
class TzrTableur;
class TzrMasqueClass;

class TzrMasque {
 public:
  // Stores both forms; IsMasqueVantelo tells whether the native form is a built-in one.
  TzrMasque(std::string aMasqueNatif, std::string aMasqueLocal);
  virtual ~TzrMasque() = default;

  const std::string& MasqueNatif() const { return FMasqueNatif; }
  const std::string& MasqueLocal() const { return FMasqueLocal; }
  bool IsMasqueVantelo() const { return FIsMasqueVantelo; }
  // The text shown to users: the translated "Texte" for "@", the local form without its double
  // quotes for the thousands-of-currency mask, otherwise the local form.
  std::string GetMasqueAfficher() const;
  std::string MasqueAfficher() const { return GetMasqueAfficher(); }

  // A new mask of the same class with the same forms.
  virtual std::unique_ptr<TzrMasque> Clone() const;
  // A copy of aMasque, or none for none.
  static std::unique_ptr<TzrMasque> ClassClone(const TzrMasque* aMasque);

  // ---- Class operations: they dispatch to the installed mask class ----
  // Installs the mask class (the spreadsheet implementation calls it at start-up); none puts the
  // base class back.
  static void ClassDefinirMasque(std::shared_ptr<const TzrMasqueClass> aClassMasque);
  static std::shared_ptr<const TzrMasqueClass> ClassMasqueInstallee();
  static std::unique_ptr<TzrMasque> ClassCreerMasque(std::string aMasqueNatif, std::string aMasqueLocal);
  static bool ClassIsTraductionUtiliseTableur();
  static std::string ClassTraduireLocalNatif(TzrTableur* aTableur, const std::string& aMasqueLocal);
  static std::string ClassTraduireNatifLocal(TzrTableur* aTableur, const std::string& aMasqueNatif);
  // Refills the process-wide list through the installed class, journalled before and after.
  static void ClassChargerMasqueAffichage(TzrTableur* aTableur);

  // Whether a native form is one of the fourteen built-in masks.
  static bool ClassIsMasqueVantelo(std::string_view aMasqueNatif);

 private:
  std::string FMasqueNatif;
  std::string FMasqueLocal;
  bool FIsMasqueVantelo = false;
};

// The mask class reference: the operations a spreadsheet implementation may override. The base
// translates with the process's regional settings and never uses the spreadsheet.
class TzrMasqueClass {
 public:
  virtual ~TzrMasqueClass() = default;
  virtual std::unique_ptr<TzrMasque> CreerMasque(std::string aMasqueNatif, std::string aMasqueLocal) const;
  virtual bool IsTraductionUtiliseTableur() const { return false; }
  virtual std::string TraduireLocalNatif(TzrTableur* aTableur, const std::string& aMasqueLocal) const;
  virtual std::string TraduireNatifLocal(TzrTableur* aTableur, const std::string& aMasqueNatif) const;
  // Fills the process-wide list: the stored masks (report products only), then the missing
  // built-in ones.
  virtual void ChargerMasqueAffichage(TzrTableur* aTableur) const;
};

// One entry of a mask picker: the text shown and its mask (owned by the list).
struct TFormatAffichage {
  std::string Texte;
  TzrMasque* Masque = nullptr;
};

// A list of masks that owns them.
class TzrMasqueList {
 public:
  std::size_t Count() const { return FItems.size(); }
  TzrMasque* GetItem(std::size_t aIndex) const { return FItems.at(aIndex).get(); }
  // The first mask with exactly that native form, or nullptr.
  TzrMasque* GetByMasqueNatif(std::string_view aMasqueNatif) const;
  // Its position, or -1.
  int GetIndexMasqueNatif(std::string_view aMasqueNatif) const;
  // The first mask whose shown text is exactly aMasqueAfficher, or nullptr.
  TzrMasque* GetByMasqueAfficher(std::string_view aMasqueAfficher) const;
  // Takes ownership; returns the stored mask.
  TzrMasque* Add(std::unique_ptr<TzrMasque> aMasque);
  TzrMasque* Insert(std::size_t aIndex, std::unique_ptr<TzrMasque> aMasque);
  void Clear() { FItems.clear(); }
  // A list holding a copy of every mask, in order.
  TzrMasqueList Copie() const;
  // Empties aListe, then adds every mask's shown text in list order, without "@" when asked.
  void RemplirFormatAffichageList(std::vector<TFormatAffichage>& aListe, bool aIsExclureTexte) const;
  // Replaces the stored list of the current user with this one: "Masque1", "Masque2", ...
  // holding the native forms in list order. Throws ExceptionDetail when the store cannot be written.
  void SauverMasqueAffichageList() const;

 private:
  std::vector<std::unique_ptr<TzrMasque>> FItems;
};

// The process-wide mask list, published as immutable snapshots: empty until the masks are loaded
// or a field meets a mask. A reader keeps the masks of the snapshot it holds alive whatever other
// threads publish meanwhile; never null.
std::shared_ptr<const TzrMasqueList> MasqueListGlobale();
// Publishes aListe as the process-wide list.
void PublierMasqueListGlobale(TzrMasqueList aListe);
// A copy of the process-wide mask of native form aMasqueNatif; when the list has none, the mask
// aCreer gives joins it (a new snapshot) and a copy of it is returned.
std::unique_ptr<TzrMasque> MasqueGlobal(std::string_view aMasqueNatif,
                                        const std::function<std::unique_ptr<TzrMasque>()>& aCreer);
// Whether the masks have been loaded in this process.
bool IsMasqueAffichageCharge();
// The decimal separator in force when the masks were last loaded ("" before).
std::string SeparateurDecimalMasques();
// For a mask class that loads the list itself: records the spreadsheet's decimal separator, and
// with aIsCharge marks the masks loaded.
void DefinirEtatMasques(std::string aSeparateurDecimal, bool aIsCharge);
// The registry's stored masks in their stored order (value names "Masque1", "Masque2", ...), as
// native texts; none when the key does not exist.
std::vector<std::string> MasquesEnregistres();
// Appends to aListe the built-in masks it lacks, local forms from the current regional settings.
void AjouterMasquesVantelo(TzrMasqueList& aListe);

}  // namespace vantelo
