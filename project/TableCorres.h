#pragma once
// The correspondence tables of a project (one ".cor" file each in the "Correspondance" folder).
// The project lists them; their values and files come with the project-files module.

#include <cstddef>

#include "core/Component.h"

namespace vantelo {

class TzrTableCorres : public TzrComponent {
 public:
  using TzrComponent::TzrComponent;
};

class TzrTableCorresList : public TzrList {
 public:
  TzrTableCorres* GetItem(std::size_t aIndex) const {
    return &dynamic_cast<TzrTableCorres&>(*TzrList::GetItem(aIndex));
  }
};

}  // namespace vantelo
