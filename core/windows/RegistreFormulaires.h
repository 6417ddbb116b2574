#pragma once
// The forms of the dialog controllers, by the controller's dialog name. Each windows target
// registers its forms when the module starts; a controller without a form gets its headless answer.

#include <QWidget>
#include <functional>
#include <string>

#include "core/UserInteraction.h"

namespace vantelo::fenetres {

// Shows aControleur's form modally over aParent and returns its result.
using FabriqueFormulaire = std::function<TModalResult(DialogController& aControleur, QWidget* aParent)>;

void EnregistrerFormulaire(const std::string& aNomDialogue, FabriqueFormulaire aFabrique);
// The form registered under aNomDialogue, or an empty function.
FabriqueFormulaire TrouverFormulaire(const std::string& aNomDialogue);

}  // namespace vantelo::fenetres
