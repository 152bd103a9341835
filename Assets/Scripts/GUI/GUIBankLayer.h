#pragma once

#include <functional>
#include <memory>

#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"

// The layer over the lobby and level screens with the bank's money widgets and the flying-money
// effects, and the two presentations every feature calls when it grants a reward: the money
// gift (the gift box, then the reward cards) and the vehicle reward (the meet-vehicle popup).
// The presentations change no balance; their callback tells the caller the player confirmed.
class GUIBankLayer : public Quorvik::Engine::GUILayer {
public:
    static constexpr const char* FullTypeName = "GUIBankLayer";
    using Action = std::function<void()>;

    // One per bank currency; they follow the bank by themselves.
    struct MoneyBank {
        Vantor::Ref<GUIMoney> moneyCoins, moneyTickets, moneyCups, moneyHints, moneySirens;
    };
    // One particle system per bank currency, in the bank's order.
    struct MoneySystems {
        Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> systemCoins, systemTickets, systemCups, systemHints,
            systemSirens;
    };

    MoneyBank moneyBank;
    MoneySystems moneyObtainTransformEffects;
    MoneySystems moneyObtainExplosionEffects;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBankLayer>(*this); }

    // The gift without a prepare step.
    static void PopupGiftMoney(const Quorvik::Engine::CostValue& cost, Action callback) {
        PopupGiftMoney(cost, nullptr, std::move(callback));
    }
    // `prepared` runs while the gift box is prepared, `callback` when the player confirms.
    static void PopupGiftMoney(const Quorvik::Engine::CostValue& cost, Action prepared, Action callback);
    // `prepare` runs once the meet-vehicle popup has shown, `callback` once it has hidden.
    static void PopupRewardVehicle(VehicleType vehicleType, Action prepare, Action callback);
};
