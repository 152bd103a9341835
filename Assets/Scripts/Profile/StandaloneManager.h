#pragma once

#include "Runtime/Engine/Network/StandaloneManager.h"

// The game's offline back end: the engine's, with the game's currencies.
class StandaloneManager : public Quorvik::Engine::StandaloneManager {
public:
    // "None" as the neutral currency, then every other money type by name, none endless, from
    // the highest value down, so `Coins` comes last.
    Quorvik::Engine::CurrencyValue::List Currencies() override;
};
