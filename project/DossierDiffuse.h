#pragma once
// The distributed folders of a project. Their models, grants and document come with the users
// module; the project owns the list, empties and frees it.

#include <cstddef>
#include <string_view>

#include "core/Component.h"

namespace vantelo {

class TzrDossierDiffuse : public TzrComponent {
 public:
  using TzrComponent::TzrComponent;
};

class TzrDossierDiffuseList : public TzrList {
 public:
  TzrDossierDiffuse* GetItem(std::size_t aIndex) const {
    return &dynamic_cast<TzrDossierDiffuse&>(*TzrList::GetItem(aIndex));
  }
  // The folder named exactly aNom other than aExclu.
  TzrDossierDiffuse* GetByNom(std::string_view aNom, const TzrDossierDiffuse* aExclu = nullptr) const {
    return dynamic_cast<TzrDossierDiffuse*>(TzrList::GetByNom(aNom, aExclu, true));
  }
};

}  // namespace vantelo
