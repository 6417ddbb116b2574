#pragma once
// The windows' captions come from the translation table like every other text.

#include <QString>

#include "core/Messages.h"

namespace vantelo::fenetres {

// The caption in the active language; French before the translation module exists.
inline QString TexteFenetre(TMessageKey aCle) { return QString::fromStdString(MsgLangue(aCle, LangueActive())); }

}  // namespace vantelo::fenetres
