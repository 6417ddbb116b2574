#pragma once
// Display masks of fields: a spreadsheet format code with the form shown to users, and the
// process-wide list every loaded mask joins. The mask loader that fills the list from the
// settings of the installed spreadsheet comes with the spreadsheet outputs.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

class TzrMasque {
 public:
  TzrMasque(std::string aMasqueNatif, std::string aMasqueLocal);

  // The spreadsheet format code ("#,##0.00", "@", ...).
  const std::string& MasqueNatif() const { return FMasqueNatif; }
  // The form the installed spreadsheet shows for the code.
  const std::string& MasqueLocal() const { return FMasqueLocal; }
  // The text shown to users: the local form, or the code when there is none.
  std::string GetMasqueAfficher() const;

  std::unique_ptr<TzrMasque> Clone() const;
  // A copy of aMasque, or none for none.
  static std::unique_ptr<TzrMasque> ClassClone(const TzrMasque* aMasque);

  static std::unique_ptr<TzrMasque> ClassCreerMasque(std::string aMasqueNatif, std::string aMasqueLocal);
  // The local form of a code for a spreadsheet; without a spreadsheet the code itself.
  static std::string ClassTraduireNatifLocal(const void* aTableur, const std::string& aMasqueNatif);

 private:
  std::string FMasqueNatif;
  std::string FMasqueLocal;
};

class TzrMasqueList {
 public:
  std::size_t Count() const { return FItems.size(); }
  TzrMasque* GetItem(std::size_t aIndex) const { return FItems.at(aIndex).get(); }
  // The first mask with exactly that code, or nullptr.
  TzrMasque* GetByMasqueNatif(std::string_view aMasqueNatif) const;
  // Takes ownership; returns the stored mask.
  TzrMasque* Add(std::unique_ptr<TzrMasque> aMasque);
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TzrMasque>> FItems;
};

// The process-wide mask list; empty until the mask loader or field loading fills it.
TzrMasqueList& MasqueListGlobale();

}  // namespace vantelo
