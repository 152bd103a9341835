/*
 * Adds a currency tag to the shared effect-transforms component; the tag stays None until it is
 * set.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Effects/EffectTransformsSystem.h"

// The flying-money effect of one currency.
class MoneyEffectTransformsSystem : public Quorvik::Engine::EffectTransformsSystem {
public:
    static constexpr const char* FullTypeName = "MoneyEffectTransformsSystem";

    MoneyType type = MoneyType::None;

    // The copy constructor copies the type as well, so a clone serves the same currency.
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<MoneyEffectTransformsSystem>(*this);
    }
    MoneyType Type() const { return type; }
};
