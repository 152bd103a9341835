#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/CurrencyValue.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/TextSpriteAsset.h"

// An amount of one currency in a text, optionally with the currency's inline sprite, counting
// along the curve from the old amount to every new one. Left to its caller, following the
// player's bank by its change events, or reading the bank every update and counting towards it.
class GUIMoney : public Quorvik::Engine::GUIBehaviour, public Quorvik::Engine::AbstractCurve::IInterface {
public:
    using Action = std::function<void()>;
    using MoneyValue = Quorvik::Engine::MoneyValue;
    using CurrencyValue = Quorvik::Engine::CurrencyValue;

    enum class UpdateType : int32_t { Manual = 0, BankUpdate = 1, MonoUpdate = 2 };
    enum class FormatType : int32_t {
        Value = 0,
        SpriteValue = 1,
        ValueSprite = 2,
        Custom = 3,
        CustomSpriteValue = 4,
        CustomValueSprite = 5,
    };

    // The serialized field names.
    static constexpr const char* EditorPropertyType = "type";
    static constexpr const char* EditorPropertyText = "text";
    static constexpr const char* EditorPropertyUpdateType = "updateType";
    static constexpr const char* EditorPropertyFormatType = "formatType";
    static constexpr const char* EditorPropertyCustomFormat = "customFormat";
    static constexpr const char* EditorPropertyCurve = "curve";
    static constexpr const char* EditorPropertyAsset = "asset";

    GUIMoney() = default;
    // The authored fields; the amount and the subscriptions start over.
    GUIMoney(const GUIMoney& other);
    ~GUIMoney() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMoney>(*this); }

    // The currency's registry name.
    std::string type;
    Vantor::Ref<Quorvik::Engine::GUIText> text;
    UpdateType updateType = UpdateType::Manual;
    FormatType formatType = FormatType::Value;
    std::string customFormat = "{0}";
    std::shared_ptr<Quorvik::Engine::AbstractCurve> curve;
    // Its name is the sprite set of the currency icon.
    std::shared_ptr<Vantor::TextSpriteAsset> asset;

    // Counts from oldValue (zero of this currency when it is not valid) to newValue.
    void UpdateValue(const MoneyValue& oldValue, const MoneyValue& newValue, bool immediately, Action callback);
    // Counts from the shown amount.
    void UpdateValue(const MoneyValue& newValue, bool immediately, Action callback);
    // Shows the amount at once: no events, no animation.
    void SetValue(const MoneyValue& newValue);
    // Called after every animated step that changed the shown amount.
    void CallbackAnimationValue(Action action);

    const MoneyValue& Value() const { return value; }
    void Value(const MoneyValue& amount) { SetValue(amount); }
    // The registry's none value for a name it does not hold.
    CurrencyValue::Ref Type() const;
    void Type(const CurrencyValue::Ref& currency);
    UpdateType TypeUpdate() const { return updateType; }
    void TypeUpdate(UpdateType kind) { updateType = kind; }
    FormatType TypeFormat() const { return formatType; }

    void Lerp(const Quorvik::Engine::AbstractCurve::Frame& frame) override;

    bool IsDirty() const { return isDirty; }
    Quorvik::Engine::CurveCore* CoreCurve() const { return coreCurve.get(); }
    // The text an amount is shown with.
    std::string Format(const MoneyValue& amount) const;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

    // The bank's last entry of this currency; false without a bank, for the none currency
    // (with a warning) and for an entry that is not valid.
    bool TryBankValue(MoneyValue& bank);

    bool isDirty = false;
    MoneyValue value;
    MoneyValue tempBegin;
    MoneyValue tempValue;
    std::shared_ptr<Quorvik::Engine::CurveCore> coreCurve;
    Action callbackLerp;

private:
    void GameDidLaunch();
    void BankValueChange(const MoneyValue& oldValue, const MoneyValue& newValue);
    void Unsubscribe();

    Vantor::EventHandle launchHandle;
    Vantor::EventHandle bankHandle;
};
