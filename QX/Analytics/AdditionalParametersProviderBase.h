#pragma once

#include "Vantor/Core/Behaviour.h"

namespace QX::Analytics {

// The base of the game's own event-parameter providers.
class AdditionalParametersProviderBase : public Vantor::Behaviour {};

}  // namespace QX::Analytics
