/*
 * Draws one segment in one of three states: the special picture, the money, or nothing. Each
 * branch of Prepare sets both content objects, because the same widget may be prepared again with
 * other values and must not keep its former picture.
 */
#include "Assets/Scripts/GUI/GUIWheelReward.h"

#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
template <class T>
void Active(const Vantor::Ref<T>& ref, bool active) {
    if (T* part = ref.get()) part->sceneObject()->SetActive(active);
}
}  // namespace

void GUIWheelReward::OnLifecycleStart() {
    // A Prepare made before the start has already drawn its money or special, so only a segment
    // with neither is emptied here.
    if (reward.IsEmpty() && !showsSpecial) Prepare(MoneyValue::None(), nullptr);
}

void GUIWheelReward::Prepare(const MoneyValue& value, const WheelSettings::SetupSpecial* special) {
    reward = value;
    showsSpecial = false;
    if (special != nullptr) {
        const auto* garage = ::ProfileManager::Segment<ProfileGarage>();
        // Without a garage profile the vehicle counts as not open, so the special is shown.
        if (garage == nullptr || !garage->IsVehicleOpen(special->type)) {
            showsSpecial = true;
            Active(contentReward, false);
            Active(contentSpecial, true);
            if (GUIImage* icon = iconSpecial.get()) icon->Sprite(special->sprite);
            return;
        }
    }
    if (value.IsEmpty()) {
        if (GUIEffectParticleSystem* effect = effectReward.get()) {
            effect->Stop(EffectStopBehavior::StopEmitting);
            effect->Clear();
        }
        Active(iconReward, false);
        Active(textReward, false);
        Active(contentReward, false);
        Active(contentSpecial, false);
        return;
    }
    Active(contentReward, true);
    Active(contentSpecial, false);
    Active(iconReward, true);
    Active(textReward, true);
    if (GUIEffectParticleSystem* effect = effectReward.get()) effect->Stop(EffectStopBehavior::StopEmitting);
    if (GUIImage* icon = iconReward.get()) icon->Sprite(WheelSettings::RewardIcon(value.Type<MoneyType>()));
    if (GUIText* text = textReward.get()) {
        const auto type = value.Type<MoneyType>();
        const bool counted = type == MoneyType::Tickets || type == MoneyType::Hints || type == MoneyType::Sirens;
        const std::string amount = value.Format(false);
        // An amount formatted as 5 reads x5 for the three counted types and 5 for others; an empty
        // amount gets no x on its own.
        text->Text(amount.empty() ? std::string() : (counted ? "x" : "") + amount);
    }
}
