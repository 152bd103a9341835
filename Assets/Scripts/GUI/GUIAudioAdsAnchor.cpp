/*
 * Keeps an anchor element over the spot the interface names for the audio icon and hands its rect
 * to OndrelManager. Screen, popup and layer events record what is active; a refresh then resolves
 * a position, moves the anchor and publishes the rect. An explicit target wins, then the open
 * popup, the screen and the newest layer. The current anchor, target, last position and published
 * rect sit in one static state, so a target outlasts the anchor that used it. Refreshes that wait
 * for layout run in a coroutine over the next two frames.
 */
#include "Assets/Scripts/GUI/GUIAudioAdsAnchor.h"

#include <algorithm>
#include <array>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Scripts/GUI/GUIAudioAdsLayer.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/LayoutRebuilder.h"

using Quorvik::Engine::GUILayer;
using Quorvik::Engine::GUIPopup;
using Quorvik::Engine::GUIScreen;

namespace {

// The current anchor and the positions the static operations share.
struct AnchorState {
    Vantor::Ref<GUIAudioAdsAnchor> anchor;
    Vantor::Ref<Vantor::RectTransform> target;
    // The fallback while something is active but nothing names a position.
    Vantor::Ref<Vantor::RectTransform> lastAudioIconPosition;
    // Empty until a rect first reaches the manager, and not reset when an anchor is disabled.
    std::optional<Vantor::Rect> published;
};
AnchorState& State() {
    static AnchorState state;
    return state;
}

// The midpoint of two opposite corners does not depend on the pivot: (0, 0) and (4, 2) give (2,
// 1).
Vantor::Vector3 Centre(Vantor::RectTransform* element) {
    std::array<Vantor::Vector3, 4> corners;
    element->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

const Quorvik::Engine::DevValue& GUIAudioAdsAnchor::debugValuePreview() {
    static const Quorvik::Engine::DevValue preview("gui.audio.anchor.preview", false);
    return preview;
}

bool GUIAudioAdsAnchor::DebugPreview() { return debugValuePreview().Value(); }

void GUIAudioAdsAnchor::DebugPreview(bool value) {
    debugValuePreview().Value(value);
    Refresh();
}

GUIAudioAdsAnchor* GUIAudioAdsAnchor::Current() { return State().anchor.get(); }

std::optional<Vantor::Rect> GUIAudioAdsAnchor::LastPublished() { return State().published; }

void GUIAudioAdsAnchor::Refresh() {
    if (auto* anchor = Current()) anchor->RefreshSelf();
}

void GUIAudioAdsAnchor::RefreshAfterLayout() {
    if (auto* anchor = Current()) anchor->ScheduleLayoutRefresh();
}

void GUIAudioAdsAnchor::SetPosition(Vantor::RectTransform* element) {
    if (element == nullptr) return;
    // Stored even when no anchor is current; the next one enabled picks it up in its first
    // refresh.
    State().target = Vantor::Ref<Vantor::RectTransform>(element);
    Refresh();
}

void GUIAudioAdsAnchor::ClearPosition(Vantor::RectTransform* element) {
    // Only the element that is the target now can clear it, so a late call for an earlier element
    // leaves a newer target in place.
    if (element == nullptr || State().target.get() != element) return;
    State().target = {};
    Refresh();
}

Vantor::RectTransform* GUIAudioAdsAnchor::Rect() {
    if (!rect) rect = Vantor::Ref<Vantor::RectTransform>(GetComponent<Vantor::RectTransform>());
    return rect.get();
}

void GUIAudioAdsAnchor::CaptureDefaults() {
    auto* element = Rect();
    // The first capture wins. ApplyPosition calls this before every move, and capturing again
    // would record a moved position as the default.
    if (hasDefaults || element == nullptr) return;
    defaultAnchorMin = element->anchorMin();
    defaultAnchorMax = element->anchorMax();
    defaultPivot = element->pivot();
    defaultAnchoredPosition = element->anchoredPosition();
    defaultSizeDelta = element->sizeDelta();
    defaultLocalPosition = element->localPosition();
    hasDefaults = true;
}

void GUIAudioAdsAnchor::Awake() { CaptureDefaults(); }

void GUIAudioAdsAnchor::OnEnable() {
    // The latest enabled anchor is current; the one before it stops following the interface.
    if (auto* previous = Current(); previous != nullptr && previous != this) previous->Unsubscribe();
    State().anchor = Vantor::Ref<GUIAudioAdsAnchor>(this);
    Subscribe();
    // Layers already open raised their show events before this anchor subscribed. This has to
    // follow Subscribe, which empties the list through Unsubscribe.
    SeedActiveLayers();
    // After the interface's layout settled: an anchor enabled with its canvas is placed then.
    ScheduleLayoutRefresh();
}

void GUIAudioAdsAnchor::OnDisable() {
    Unsubscribe();
    // If another anchor was enabled later, the shared slot is already that one's and stays.
    if (Current() == this) State().anchor = {};
}

void GUIAudioAdsAnchor::Subscribe() {
    Unsubscribe();
    auto& screens = GUIScreen::Events();
    auto& popups = GUIPopup::Events();
    // RemoveHandlers removes by index, so the order here must match it: handles[0] is the screen's
    // will-show and handles[8] the layer's did-hide.
    handles = {screens.OnWillShow += [this](GUIScreen* s) { OnScreenWillShow(s); },
               screens.OnDidShow += [this](GUIScreen* s) { OnScreenDidShow(s); },
               screens.OnDidHide += [this](GUIScreen* s) { OnScreenDidHide(s); },
               popups.OnWillShow += [this](GUIPopup* p) { OnPopupWillShow(p); },
               popups.OnDidShow += [this](GUIPopup* p) { OnPopupDidShow(p); },
               popups.OnDidHide += [this](GUIPopup* p) { OnPopupDidHide(p); },
               GUILayer::OnWillShow() += [this](GUILayer* l) { OnLayerWillShow(l); },
               GUILayer::OnDidShow() += [this](GUILayer* l) { OnLayerDidShow(l); },
               GUILayer::OnDidHide() += [this](GUILayer* l) { OnLayerDidHide(l); }};
}

// The handlers capture this and must not outlive it.
GUIAudioAdsAnchor::~GUIAudioAdsAnchor() { RemoveHandlers(); }

void GUIAudioAdsAnchor::Unsubscribe() {
    RemoveHandlers();
    if (refreshing) StopCoroutine(layoutRefreshRoutine);
    refreshing = false;
    activeScreen = {};
    activePopup = {};
    activeLayers.clear();
}

void GUIAudioAdsAnchor::RemoveHandlers() {
    if (!handles.empty()) {
        auto& screens = GUIScreen::Events();
        auto& popups = GUIPopup::Events();
        screens.OnWillShow -= handles[0];
        screens.OnDidShow -= handles[1];
        screens.OnDidHide -= handles[2];
        popups.OnWillShow -= handles[3];
        popups.OnDidShow -= handles[4];
        popups.OnDidHide -= handles[5];
        GUILayer::OnWillShow() -= handles[6];
        GUILayer::OnDidShow() -= handles[7];
        GUILayer::OnDidHide() -= handles[8];
        handles.clear();
    }
}

bool GUIAudioAdsAnchor::IsTracked(GUILayer* layer) {
    // A GUIAudioAdsLayer is left out even when it has a position of its own.
    return layer != nullptr && dynamic_cast<GUIAudioAdsLayer*>(layer) == nullptr && layer->AudioIconPosition() != nullptr;
}

void GUIAudioAdsAnchor::SeedActiveLayers() {
    activeLayers.clear();
    for (auto* layer : GUILayer::All())
        if (IsTracked(layer) && layer->IsOpen()) activeLayers.emplace_back(layer);
}

Vantor::RectTransform* GUIAudioAdsAnchor::TryResolveAudioIconPosition() {
    if (auto* target = State().target.get()) return target;
    // A popup is recorded at will-show but counts only once it is open; until then the screen or a
    // layer below still decides.
    if (auto* popup = activePopup.get(); popup != nullptr && popup->IsOpen() && popup->AudioIconPosition() != nullptr)
        return popup->AudioIconPosition();
    if (auto* screen = activeScreen.get(); screen != nullptr && screen->AudioIconPosition() != nullptr)
        return screen->AudioIconPosition();
    // Layers are appended as they show, so walking from the back tries the newest first.
    for (auto it = activeLayers.rbegin(); it != activeLayers.rend();) {
        auto* layer = it->get();
        // With [A, B, C] and C gone, erase returns the end, and the reverse iterator made from it
        // stands on B, so no entry is skipped.
        if (layer == nullptr) {
            // A layer gone since it showed leaves the list.
            it = std::make_reverse_iterator(activeLayers.erase(std::next(it).base()));
            continue;
        }
        if (auto* position = layer->AudioIconPosition()) return position;
        ++it;
    }
    return nullptr;
}

void GUIAudioAdsAnchor::ApplyPosition(Vantor::RectTransform* position) {
    CaptureDefaults();
    auto& state = State();
    if (position != nullptr) {
        MoveTo(position);
        state.lastAudioIconPosition = Vantor::Ref<Vantor::RectTransform>(position);
        return;
    }
    // When screen B without a position replaces screen A, the anchor stays where A put it for as
    // long as A's element lives, instead of jumping to the defaults.
    const bool active = activePopup.get() != nullptr || activeScreen.get() != nullptr || !activeLayers.empty();
    if (active && state.lastAudioIconPosition.get() != nullptr) {
        MoveTo(state.lastAudioIconPosition.get());
        return;
    }
    // Nothing is active any more, so the last position is forgotten and the captured layout comes
    // back.
    state.lastAudioIconPosition = {};
    auto* element = Rect();
    if (!hasDefaults || element == nullptr) return;
    element->SetAnchorMin(defaultAnchorMin);
    element->SetAnchorMax(defaultAnchorMax);
    element->SetPivot(defaultPivot);
    element->SetSizeDelta(defaultSizeDelta);
    element->SetAnchoredPosition(defaultAnchoredPosition);
    element->SetLocalPosition(defaultLocalPosition);
}

void GUIAudioAdsAnchor::MoveTo(Vantor::RectTransform* position) {
    auto* element = Rect();
    if (element == nullptr || position == nullptr || position == element) return;
    // Aligns centres and leaves the anchor's size and pivot alone: from (100, 40) to (160, 90) the
    // shift is (60, 50).
    const Vantor::Vector3 shift = Centre(position) - Centre(element);
    element->transform()->SetPosition(element->transform()->position() + shift);
}

void GUIAudioAdsAnchor::Publish() {
    auto* element = Rect();
    auto* canvas = element != nullptr ? element->GetComponentInParent<Vantor::Canvas>() : nullptr;
    // Without an enabled canvas the manager is not called, and LastPublished keeps the earlier
    // rect.
    if (canvas == nullptr || !canvas->enabled()) {
        if (auto* log = Quorvik::Engine::Dev::Log()) log->Warning("GUIAudioAdsAnchor", "Skip audio icon, Canvas is missing in parents");
        return;
    }
    auto* manager = Quorvik::Engine::GameLauncher::Manager<Quorvik::Third::OndrelManager>();
    if (manager == nullptr) return;
    std::array<Vantor::Vector3, 4> corners;
    element->GetWorldCorners(corners);
    // Two opposite corners span the rect: (100, 50) and (180, 130) make it 80 by 80.
    const Vantor::Rect screen = Vantor::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    State().published = screen;
    manager->AudioIconPosition(&screen);
}

void GUIAudioAdsAnchor::RefreshPreview() {
    if (auto* image = preview.get()) image->sceneObject()->SetActive(DebugPreview());
}

void GUIAudioAdsAnchor::RefreshSelf() {
    RefreshPreview();
    ApplyPosition(TryResolveAudioIconPosition());
    Publish();
}

// Rebuilds the canvas layout at once, so that the corners RefreshSelf reads next are up to date.
void GUIAudioAdsAnchor::ForceLayout() {
    if (auto* element = Rect())
        if (auto* canvas = element->GetComponentInParent<Vantor::Canvas>())
            Vantor::LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GetComponent<Vantor::RectTransform>());
}

void GUIAudioAdsAnchor::ScheduleLayoutRefresh() {
    if (!isActiveAndEnabled()) {
        RefreshSelf();
        return;
    }
    // A waiting run is replaced, so a burst of events ends in one run counted from the last of
    // them.
    if (refreshing) StopCoroutine(layoutRefreshRoutine);
    refreshing = true;
    layoutRefreshRoutine = StartCoroutine(LayoutRefresh());
}

Vantor::Routine GUIAudioAdsAnchor::LayoutRefresh() {
    // The second pass catches layouts that settle a frame late.
    for (int pass = 0; pass < 2; ++pass) {
        co_await Vantor::NextFrame{};
        ForceLayout();
        RefreshSelf();
    }
    // Marks the run as finished, so the next schedule does not try to stop it.
    refreshing = false;
}

void GUIAudioAdsAnchor::OnScreenWillShow(GUIScreen* screen) {
    activeScreen = Vantor::Ref<GUIScreen>(screen);
    // A screen without a position moves nothing yet; its did-show event schedules the refresh that
    // falls back.
    if (screen != nullptr && screen->AudioIconPosition() != nullptr) RefreshSelf();
}

void GUIAudioAdsAnchor::OnScreenDidShow(GUIScreen* screen) {
    if (screen != nullptr && activeScreen.get() == screen) ScheduleLayoutRefresh();
}

void GUIAudioAdsAnchor::OnScreenDidHide(GUIScreen* screen) {
    // If the next screen announced itself before this one finished hiding, the next one stays
    // active.
    if (screen == nullptr || activeScreen.get() != screen) return;
    activeScreen = {};
    ScheduleLayoutRefresh();
}

void GUIAudioAdsAnchor::OnPopupWillShow(GUIPopup* popup) { activePopup = Vantor::Ref<GUIPopup>(popup); }

void GUIAudioAdsAnchor::OnPopupDidShow(GUIPopup* popup) {
    if (popup == nullptr || activePopup.get() != popup) return;
    // Popups are laid out and refreshed within the event, without the coroutine's wait.
    ForceLayout();
    RefreshSelf();
}

void GUIAudioAdsAnchor::OnPopupDidHide(GUIPopup* popup) {
    if (popup == nullptr || activePopup.get() != popup) return;
    activePopup = {};
    RefreshSelf();
}

void GUIAudioAdsAnchor::OnLayerWillShow(GUILayer* layer) {
    if (!IsTracked(layer)) return;
    // A layer shown again moves to the end: showing A in [A, B] leaves [B, A], so A is tried
    // first.
    std::erase_if(activeLayers, [layer](const auto& entry) { return entry.get() == layer; });
    activeLayers.emplace_back(layer);
    RefreshSelf();
}

void GUIAudioAdsAnchor::OnLayerDidShow(GUILayer* layer) {
    if (IsTracked(layer)) ScheduleLayoutRefresh();
}

void GUIAudioAdsAnchor::OnLayerDidHide(GUILayer* layer) {
    // IsTracked is not asked here, so a layer that lost its position since it showed still leaves
    // the list, along with entries already gone.
    std::erase_if(activeLayers, [layer](const auto& entry) { return entry.get() == nullptr || entry.get() == layer; });
    RefreshSelf();
}
