/*
 * Draws one numbered map node from the profile statistics. Setup stores the statistics and the
 * number, switches the state roots and the label, and ends with the gift marker. SetupGift works
 * from the stored pair, so the gift event can refresh the marker without a new Setup. That event
 * is heard between enable and disable, through a single handle that is also released on
 * destruction.
 */
#include "Assets/Scripts/GUI/GUIMapNodeVisuals.h"

#include <string>
#include <utility>

#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
// Objects already in the wanted state get no SetActive call, which spares repeated set-ups
// needless toggling.
void Shown(Vantor::RectTransform* rect, bool active) {
    if (rect != nullptr && rect->sceneObject()->activeSelf() != active) rect->sceneObject()->SetActive(active);
}
}  // namespace

// The handle must stay out of the copy: with it, the copy's destructor would remove the original's
// subscription.
GUIMapNodeVisuals::GUIMapNodeVisuals(const GUIMapNodeVisuals& other)
    : GUIBehaviour(other),
      stateNext(other.stateNext),
      stateActive(other.stateActive),
      stateDone(other.stateDone),
      text(other.text),
      rootGiftActive(other.rootGiftActive),
      rootGiftNext(other.rootGiftNext),
      bubbleMoneyActive(other.bubbleMoneyActive),
      bubbleMoneyNext(other.bubbleMoneyNext),
      animator(other.animator),
      animationClaim(other.animationClaim),
      effectClaim(other.effectClaim),
      timeClaim(other.timeClaim),
      timeHide(other.timeHide) {}

GUIMapNodeVisuals::~GUIMapNodeVisuals() { Unsubscribe(); }

// Adds the update event to those the base asks for, keeping the base's own.
GUIBehaviour::Event GUIMapNodeVisuals::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void GUIMapNodeVisuals::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // One subscription however often the node is enabled.
    if (!giftHandle.Valid()) giftHandle = ProfileStatistics::OnProgressGiftChange.Add([this] { SetupGift(); });
}

void GUIMapNodeVisuals::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIMapNodeVisuals::OnLifecycleDestroy() {
    Unsubscribe();
    fireTimer = nullptr;
    GUIBehaviour::OnLifecycleDestroy();
}

// Disable, destroy and the destructor may all come through here in turn; the reset handle turns
// the later calls into no-ops.
void GUIMapNodeVisuals::Unsubscribe() {
    if (giftHandle.Valid()) ProfileStatistics::OnProgressGiftChange.Remove(giftHandle);
    giftHandle = {};
}

void GUIMapNodeVisuals::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
    if (auto timer = fireTimer) timer->Append(deltaTime);
}

void GUIMapNodeVisuals::Setup(ProfileStatistics* statistics, int32_t number) {
    if (GUIEffectParticleSystem* effect = effectClaim.get()) {
        effect->Stop(EffectStopBehavior::StopAndClear);
        effect->Clear();
    }
    runtimeStatistics = statistics;
    runtimeNumber = number;
    // Numbers below 1 are normal at the start of the map: at level 1 with two done levels before
    // it, the strip begins at -1, and the nodes -1 and 0 show no state and no text.
    const bool shown = statistics != nullptr && number > 0;
    const int32_t level = statistics != nullptr ? statistics->LevelsProgression() : 0;
    // The three tests exclude each other: at level 5, node 4 is done, node 5 active and node 6
    // next.
    Shown(stateNext.get(), shown && level < number);
    Shown(stateActive.get(), shown && number == level);
    Shown(stateDone.get(), shown && number < level);
    const std::string value = shown ? std::to_string(number) : std::string();
    for (const auto& at : text)
        if (GUIText* label = at.get()) label->Text(value);
    // Has to follow the assignments above, since it reads the stored statistics and number.
    SetupGift();
}

void GUIMapNodeVisuals::SetupGift() {
    ProfileStatistics* statistics = runtimeStatistics;
    const int32_t number = runtimeNumber;
    const bool has = statistics != nullptr && statistics->LevelHasGift(number);
    const int32_t level = statistics != nullptr ? statistics->LevelsProgression() : 0;
    const bool current = number == level;
    // At most one marker shows; without statistics both are hidden, as no gift is found.
    Shown(rootGiftActive.get(), current && has);
    Shown(rootGiftNext.get(), !current && has);
    if (!has) return;
    GiftsSettings::GiftProgress gift;
    if (!GiftsSettings::LevelGift(number, gift)) return;
    const CostValue reward = gift.RewardValue();
    // The reward is captured by value, so the function given to the handler does not depend on
    // this call's locals.
    if (GUIBubbleHandler* handler = (current ? bubbleMoneyActive : bubbleMoneyNext).get())
        handler->Prepare<GUIBubbleMoney>([reward](GUIBubbleMoney* bubble) { bubble->Prepare(reward); });
}

void GUIMapNodeVisuals::AnimationClaim(Action callback) {
    if (callback) callback();
}
