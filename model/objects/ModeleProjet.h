#pragma once
// What the model document and the column refresh need of the project and of the Data edition's
// preferences. The project classes implement these interfaces; a model finds them on its project
// (through IProjetServices) and falls back on the defaults below when the project offers none.

namespace vantelo {

// The project's memory of the model-version warning: it is given once per project.
class IProjetAvertissementVersion {
 public:
  virtual ~IProjetAvertissementVersion() = default;
  virtual bool GetIsAvertissementVersionModeleDejaFait() const = 0;
  virtual void SetIsAvertissementVersionModeleDejaFait(bool aValeur) = 0;
};

// The Data edition's preferences that model operations consult.
class IPreferenceDataModele {
 public:
  virtual ~IPreferenceDataModele() = default;
  // Whether deleting fields asks for confirmation (true when the project has no preferences).
  virtual bool IsConfirmerSuppression() const = 0;
};

}  // namespace vantelo
