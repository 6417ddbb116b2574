/*
 * Pairs a format code with its displayed form, and keeps the masks in one process-wide list that
 * owns them and is searched by code.
 */
#include "model/Masque.h"

namespace vantelo {

TzrMasque::TzrMasque(std::string aMasqueNatif, std::string aMasqueLocal)
    : FMasqueNatif(std::move(aMasqueNatif)), FMasqueLocal(std::move(aMasqueLocal)) {}

std::string TzrMasque::GetMasqueAfficher() const { return FMasqueLocal.empty() ? FMasqueNatif : FMasqueLocal; }

std::unique_ptr<TzrMasque> TzrMasque::Clone() const { return std::make_unique<TzrMasque>(*this); }

std::unique_ptr<TzrMasque> TzrMasque::ClassClone(const TzrMasque* aMasque) {
  return aMasque ? aMasque->Clone() : nullptr;
}

std::unique_ptr<TzrMasque> TzrMasque::ClassCreerMasque(std::string aMasqueNatif, std::string aMasqueLocal) {
  return std::make_unique<TzrMasque>(std::move(aMasqueNatif), std::move(aMasqueLocal));
}

std::string TzrMasque::ClassTraduireNatifLocal(const void*, const std::string& aMasqueNatif) { return aMasqueNatif; }

// A linear scan in insertion order: Add accepts duplicates, so the earliest mask with a given code
// wins.
TzrMasque* TzrMasqueList::GetByMasqueNatif(std::string_view aMasqueNatif) const {
  for (const auto& masque : FItems)
    if (masque->MasqueNatif() == aMasqueNatif) return masque.get();
  return nullptr;
}

// aMasque must not be null, since GetByMasqueNatif dereferences each item. The returned pointer
// survives later additions, because a growing vector moves the owning pointers and not the masks,
// but Clear invalidates it.
TzrMasque* TzrMasqueList::Add(std::unique_ptr<TzrMasque> aMasque) {
  FItems.push_back(std::move(aMasque));
  return FItems.back().get();
}

TzrMasqueList& MasqueListGlobale() {
  static TzrMasqueList liste;
  return liste;
}

}  // namespace vantelo
