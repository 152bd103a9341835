/*
 * Shows an amount of one currency as text and can count from one amount to another along a curve.
 * The amount comes from the caller, from the bank's change event or from reading the bank on
 * updates, depending on updateType. All of these end in SetValue, which stores the amount and
 * writes the formatted text. OnEventUpdate advances the count first and then handles isDirty,
 * which enabling sets and a successful refresh clears, except in MonoUpdate.
 */
#include "Runtime/Engine/GUI/GUIMoney.h"

#include <utility>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/CurveExtension.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Values/CostValue.h"

using Quorvik::Engine::AbstractCurve;
using Quorvik::Engine::CurveExtension;
using Quorvik::Engine::GameLauncher;
using Quorvik::Engine::GUIText;
using Quorvik::Engine::IProfileBank;
using Quorvik::Engine::ProfileManager;
using Quorvik::Engine::StringExtension;

// The event handles are left out on purpose of ownership: a copy holding them would remove the
// source's subscriptions when destroyed. The curve is shared, but each element makes its own
// player on awake.
GUIMoney::GUIMoney(const GUIMoney& other)
    : GUIBehaviour(other),
      type(other.type),
      text(other.text),
      updateType(other.updateType),
      formatType(other.formatType),
      customFormat(other.customFormat),
      curve(other.curve),
      asset(other.asset) {}

GUIMoney::~GUIMoney() { Unsubscribe(); }

GUIMoney::CurrencyValue::Ref GUIMoney::Type() const { return CurrencyValue::Type(type); }

void GUIMoney::Type(const CurrencyValue::Ref& currency) { type = currency ? currency->Type() : std::string(); }

GUIMoney::Event GUIMoney::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake() | Event::Update;
    if (curve) coreCurve = curve->NewCore(this);
    if (text.get() == nullptr) text = GetComponent<GUIText>();
    // A repeated awake would otherwise leave the earlier handlers subscribed and handle each event
    // twice.
    Unsubscribe();
    // The handlers hold a reference that is checked on each call, not a bare pointer, so an event
    // arriving after the element is gone does nothing.
    Vantor::Ref<GUIMoney> self(this);
    launchHandle = GameLauncher::OnGameDidLaunch().Add([self] {
        if (GUIMoney* money = self.get()) money->GameDidLaunch();
    });
    bankHandle = IProfileBank::OnValueChange().Add([self](IProfileBank*, MoneyValue oldValue, MoneyValue newValue) {
        if (GUIMoney* money = self.get()) money->BankValueChange(oldValue, newValue);
    });
    return flags;
}

void GUIMoney::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    isDirty = true;
    // Enabling and disabling both drop the callback, so CallbackAnimationValue has to be called
    // after the element is enabled.
    callbackLerp = nullptr;
}

void GUIMoney::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    isDirty = false;
    callbackLerp = nullptr;
}

void GUIMoney::OnLifecycleDestroy() {
    GUIBehaviour::OnLifecycleDestroy();
    Unsubscribe();
}

void GUIMoney::Unsubscribe() {
    if (launchHandle.Valid()) GameLauncher::OnGameDidLaunch().Remove(launchHandle);
    if (bankHandle.Valid()) IProfileBank::OnValueChange().Remove(bankHandle);
    // Resetting the handles makes a second call do nothing, which matters because both
    // OnLifecycleDestroy and the destructor come here.
    launchHandle = {};
    bankHandle = {};
}

void GUIMoney::CallbackAnimationValue(Action action) { callbackLerp = std::move(action); }

// Without a sprite asset, the formats that need one fall back to the plain amount, and the two
// custom sprite formats then ignore customFormat as well. Only Custom applies customFormat without
// an asset.
std::string GUIMoney::Format(const MoneyValue& amount) const {
    const bool sprite = asset != nullptr;
    const std::string spriteName = sprite ? asset->name() : std::string();
    switch (formatType) {
        case FormatType::SpriteValue:
            return sprite ? amount.Format(spriteName, false, false) : amount.Format(false);
        case FormatType::ValueSprite:
            return sprite ? amount.Format(spriteName, false, true) : amount.Format(false);
        case FormatType::Custom:
            return StringExtension::ExtFormat(customFormat, {amount.Format(false)});
        case FormatType::CustomSpriteValue:
            return sprite ? StringExtension::ExtFormat(customFormat, {amount.Format(spriteName, false, false)})
                          : amount.Format(false);
        case FormatType::CustomValueSprite:
            return sprite ? StringExtension::ExtFormat(customFormat, {amount.Format(spriteName, false, true)})
                          : amount.Format(false);
        case FormatType::Value:
        default:
            return amount.Format(false);
    }
}

void GUIMoney::SetValue(const MoneyValue& newValue) {
    // Stored even without a text component, since later counts and comparisons start from value.
    value = newValue;
    if (GUIText* target = text.get()) target->Text(Format(newValue));
}

void GUIMoney::UpdateValue(const MoneyValue& newValue, bool immediately, Action callback) {
    // A copy, because ending a running count below can change value. If a count from 100 to 200 is
    // interrupted at 150, the new one starts from 150.
    const MoneyValue from = value;
    UpdateValue(from, newValue, immediately, std::move(callback));
}

void GUIMoney::UpdateValue(const MoneyValue& oldValue, const MoneyValue& newValue, bool immediately,
                           Action callback) {
    // A count still running first jumps to its target.
    if (CurveExtension::ExtIsPlaying(coreCurve.get())) coreCurve->End(AbstractCurve::Direction::Backward);
    if (!immediately && coreCurve) {
        // Set after the running count has ended, as that end may still call Lerp with the old
        // pair, and before Forward, whose frames read the new pair. An invalid old amount counts
        // up from zero.
        tempBegin = oldValue.IsValid() ? oldValue : MoneyValue::Zero(Type());
        tempValue = newValue;
        SetValue(tempBegin);
        // The callback now belongs to the player and runs when the count finishes; the immediate
        // path below calls it before returning.
        coreCurve->Forward(std::move(callback));
        return;
    }
    SetValue(newValue);
    if (callback) callback();
}

// The played fraction, not the shaped value: a count runs linearly in time.
void GUIMoney::Lerp(const AbstractCurve::Frame& frame) {
    if (!tempBegin.IsValid() || !tempValue.IsValid()) return;
    // From 100 to 200, a factor of 0.25 gives 125.
    const MoneyValue candidate = MoneyValue::Lerp(tempBegin, tempValue, frame.factor.value);
    // Frames that yield the amount already shown neither rewrite the text nor call callbackLerp.
    if (candidate == value) return;
    SetValue(candidate);
    if (callbackLerp) callbackLerp();
}

bool GUIMoney::TryBankValue(MoneyValue& bank) {
    const CurrencyValue::Ref currency = Type();
    // The result starts as zero of this currency, so it is set even when there is no profile.
    // Callers still have to check the return value before showing it.
    bank = MoneyValue::Zero(currency);
    IProfileBank* profile = ProfileManager::As<IProfileBank>();
    if (profile == nullptr) return false;
    if (CurrencyValue::Same(currency, CurrencyValue::None())) {
        if (auto* log = Quorvik::Engine::Dev::Log()) log->Warning(this, "Bank value type = " + type + " cannot be found");
        return false;
    }
    return Quorvik::Engine::CostValue::New(profile->Value()).TryGet(currency, bank);
}

void GUIMoney::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // The local copy keeps the player alive while it advances, even if a callback replaces
    // coreCurve. This comes before the isDirty check, so a count goes on after the refresh is
    // done.
    if (std::shared_ptr<Quorvik::Engine::CurveCore> player = coreCurve)
        CurveExtension::ExtAppend(player.get(), unscaledDeltaTime);
    if (!isDirty) return;
    MoneyValue bank;
    switch (updateType) {
        case UpdateType::Manual:
            SetValue(value);
            isDirty = false;
            break;
        case UpdateType::BankUpdate:
            // Stays dirty until the bank can be read, so an element enabled before the profile
            // exists tries again on each update. Later changes arrive through BankValueChange.
            if (TryBankValue(bank)) {
                SetValue(bank);
                isDirty = false;
            }
            break;
        // A first read counts up from zero, so a bank of 80 runs from 0 to 80. After that a new
        // count starts only when the bank differs and none is playing; a change during a count is
        // picked up once it ends.
        case UpdateType::MonoUpdate:
            // Stays dirty: the bank is read on every update while enabled.
            if (TryBankValue(bank) &&
                (!value.IsValid() || (value != bank && !CurveExtension::ExtIsPlaying(coreCurve.get()))))
                UpdateValue(value, bank, false, nullptr);
            break;
    }
}

void GUIMoney::GameDidLaunch() {
    if (updateType == UpdateType::Manual) return;
    MoneyValue bank;
    // Set without a count. If the bank cannot be read yet, the text keeps what it has.
    if (TryBankValue(bank)) SetValue(bank);
}

void GUIMoney::BankValueChange(const MoneyValue& oldValue, const MoneyValue& newValue) {
    // Other currencies are ignored, and MonoUpdate finds changes by reading the bank itself.
    if (updateType != UpdateType::BankUpdate || !CurrencyValue::Same(newValue.Currency(), Type())) return;
    // Equal amounts pass true for immediately, so the text is rewritten at once instead of playing
    // a count from 50 to 50.
    UpdateValue(oldValue, newValue, oldValue == newValue, nullptr);
}
