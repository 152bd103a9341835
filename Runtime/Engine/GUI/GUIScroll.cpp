/*
 * Turns the touches reported by scroll entries into the list's own events and moves the engine
 * scroll view by normalized position. Enabling subscribes to the entry events and disabling
 * unsubscribes; the handlers share `moving` and `pressed` to decide what is passed on. A snap is a
 * stored step in snapAction that runs on each update until a new touch, an explicit position, a
 * reset or the loss of its target clears it.
 */
#include "Runtime/Engine/GUI/GUIScroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/UI/LayoutRebuilder.h"

namespace Quorvik::Engine {

namespace {

// The axis a scroll view moves along: 0 horizontal, 1 vertical, -1 none; horizontal first.
int Axis(const Vantor::ScrollRect* scroll) {
    if (scroll == nullptr) return -1;
    if (scroll->horizontal) return 0;
    if (scroll->vertical) return 1;
    return -1;
}

// Any axis other than 0 reads y, so callers have to rule out -1 first.
float On(Vantor::Vector2 value, int axis) { return axis == 0 ? value.x : value.y; }
float On(Vantor::Vector3 value, int axis) { return axis == 0 ? value.x : value.y; }

Vantor::Vector2 Local(const GUIPoolItem* item) {
    const Vantor::Vector3 at = item->transform()->localPosition();
    return {at.x, at.y};
}

Vantor::Vector2 Size(const GUIPoolItem* item) {
    const Vantor::RectTransform* rect = item->RectTransform();
    return rect != nullptr ? rect->rect().size() : Vantor::Vector2();
}

}  // namespace

GUIScroll::GUIScroll(const GUIScroll& other)
    : GUIPool(other),
      optContent(other.optContent),
      scroll(other.scroll),
      scrollContent(other.scrollContent),
      scrollViewport(other.scrollViewport),
      onMoveThreshold(other.onMoveThreshold),
      snapViewOffset(other.snapViewOffset) {}

// Covers a list destroyed while still subscribed; after a disable there is nothing left to remove.
GUIScroll::~GUIScroll() { Unsubscribe(); }

Vantor::RectTransform* GUIScroll::ParentsItems() const {
    // An assigned optContent takes precedence, for entries that live in a different parent than
    // the scroll content itself.
    if (Vantor::RectTransform* parent = optContent.get()) return parent;
    return scrollContent.get();
}

void GUIScroll::Interact(bool value) {
    GUIPool::Interact(value);
    if (Vantor::ScrollRect* view = scroll.get()) view->SetEnabled(value);
}

void GUIScroll::OnEditorBeforeSerialize() {
    if (auto* view = GetComponent<Vantor::ScrollRect>()) {
        scroll = view;
        scrollContent = view->content;
        scrollViewport = view->viewRect();
    }
    GUIPool::OnEditorBeforeSerialize();
}

void GUIScroll::Awake() {
    PrepareReferences();
    snapAction = nullptr;
    // Looks redundant but pushes the stored flag through the setter, which brings the scroll
    // view's enabled state in line with it.
    Interact(Interact());
    GUIPool::Awake();
}

GUIBehaviour::Event GUIScroll::OnLifecycleAwake() {
    GUIPool::OnLifecycleAwake();
    // Asks for updates whatever the pool returned, because a stored snap is only repeated from
    // OnEventUpdate.
    return Event::Update;
}

void GUIScroll::OnLifecycleEnable(bool refresh) {
    GUIPool::OnLifecycleEnable(refresh);
    Subscribe();
    Reset();
}

void GUIScroll::OnLifecycleDisable(bool refresh) {
    GUIPool::OnLifecycleDisable(refresh);
    Unsubscribe();
    Reset();
}

// Drops a press or drag in progress silently: neither OnUp nor OnEnd is raised for it.
void GUIScroll::Reset() {
    moving = false;
    pressed = false;
    snapAction = nullptr;
}

void GUIScroll::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIPool::OnEventUpdate(deltaTime, unscaledDeltaTime);
    if (snapAction) {
        // Runs a copy because the step may assign snapAction, for instance to end the snap, which
        // would destroy the closure while it is still executing.
        auto run = snapAction;
        run();
    }
}

void GUIScroll::FireOnChange(int32_t change) {
    GUIPool::FireOnChange(change);
    if (change != 0)
        if (Vantor::RectTransform* content = scrollContent.get()) Vantor::LayoutRebuilder::MarkLayoutForRebuild(content);
}

void GUIScroll::Subscribe() {
    // A filled list means the handlers are already attached; adding them again would raise each
    // list event twice per touch.
    if (!unsubscribe.empty()) return;
    Vantor::Ref<GUIScroll> self(this);
    using Member = void (GUIScroll::*)(GUIScrollItem*, Vantor::PointerEventData*);
    const auto listen = [this, self](GUIScrollItem::ItemEvent& event, Member handler) {
        const Vantor::EventHandle handle = event.Add([self, handler](GUIScrollItem* item, Vantor::PointerEventData* data) {
            // The entry events are shared between lists, so each list reacts only to entries it
            // contains. The reference makes a call that arrives after the list is gone do nothing.
            if (GUIScroll* list = self.get(); list != nullptr && list->ContainsItem<GUIPoolItem>(item)) (list->*handler)(item, data);
        });
        // Captures the event by reference, so the event has to outlive this subscription.
        unsubscribe.push_back([&event, handle] { event.Remove(handle); });
    };
    listen(GUIScrollItem::OnInit(), &GUIScroll::Item_OnInit);
    listen(GUIScrollItem::OnBegin(), &GUIScroll::Item_OnBegin);
    listen(GUIScrollItem::OnMove(), &GUIScroll::Item_OnMove);
    listen(GUIScrollItem::OnEnd(), &GUIScroll::Item_OnEnd);
    listen(GUIScrollItem::OnClick(), &GUIScroll::Item_OnClick);
    listen(GUIScrollItem::OnDown(), &GUIScroll::Item_OnDown);
    listen(GUIScrollItem::OnUp(), &GUIScroll::Item_OnUp);
    listen(GUIScrollItem::NonClick(), &GUIScroll::Item_NonClick);
    listen(GUIScrollItem::NonUp(), &GUIScroll::Item_NonUp);
    listen(GUIScrollItem::NonDown(), &GUIScroll::Item_NonDown);
}

void GUIScroll::Unsubscribe() {
    // Moved out first so that the member is already empty when the removers run, and a repeated
    // call removes nothing twice.
    const auto removes = std::move(unsubscribe);
    unsubscribe.clear();
    for (const auto& remove : removes) remove();
}

void GUIScroll::OnInitializePotentialDrag(Vantor::PointerEventData& eventData) { DragInit(&eventData); }

void GUIScroll::DragInit(Vantor::PointerEventData* eventData) {
    // A touch takes control back from any running snap, before the scroll view prepares its drag.
    // All active entries are told, not just the touched one.
    snapAction = nullptr;
    for (const auto& [index, item] : ActiveItems<GUIScrollItem>())
        if (item != nullptr) item->OnInitDrag();
    if (Vantor::ScrollRect* view = scroll.get(); view != nullptr && eventData != nullptr)
        view->OnInitializePotentialDrag(*eventData);
}

void GUIScroll::Item_OnInit(GUIScrollItem*, Vantor::PointerEventData* eventData) { DragInit(eventData); }

void GUIScroll::Item_OnBegin(GUIScrollItem* item, Vantor::PointerEventData* eventData) {
    // The origin from which Item_OnMove measures the drag threshold.
    if (eventData != nullptr) beginMove = eventData->position;
    OnBegin.Raise(item);
    if (Vantor::ScrollRect* view = scroll.get(); view != nullptr && eventData != nullptr) view->OnBeginDrag(*eventData);
}

void GUIScroll::Item_OnMove(GUIScrollItem* item, Vantor::PointerEventData* eventData) {
    if (eventData == nullptr) return;
    const Vantor::ScrollRect* view = scroll.get();
    float distance = 0.0f;
    if (view != nullptr && view->horizontal) distance = beginMove.x - eventData->position.x;
    if (view != nullptr && view->vertical) distance = beginMove.y - eventData->position.y;
    // Squares both sides so that the direction does not matter. With the default threshold of 50,
    // a distance of -30 gives 900 < 2500 and is ignored, while -60 gives 3600 and scrolls. Without
    // a scroll view the distance stays 0.
    if (distance * distance < onMoveThreshold * onMoveThreshold) return;
    // Set before OnMove is raised, so listeners already see Moving() as true, and clicks and new
    // presses are ignored from here on.
    moving = true;
    OnMove.Raise(item);
    // A press that becomes a drag is released here once; with `pressed` cleared, the later up from
    // the entry raises nothing.
    if (pressed) {
        OnUp.Raise(item);
        pressed = false;
    }
    // Fetched again rather than reusing `view`, since listeners of OnMove and OnUp have run in
    // between and may have destroyed the scroll view.
    if (Vantor::ScrollRect* live = scroll.get()) live->OnDrag(*eventData);
}

void GUIScroll::Item_OnEnd(GUIScrollItem* item, Vantor::PointerEventData* eventData) {
    moving = false;
    OnEnd.Raise(item);
    if (Vantor::ScrollRect* view = scroll.get(); view != nullptr && eventData != nullptr) view->OnEndDrag(*eventData);
}

void GUIScroll::Item_OnClick(GUIScrollItem* item, Vantor::PointerEventData*) {
    if (!moving) OnClick.Raise(item);
}

void GUIScroll::Item_NonClick(GUIScrollItem* item, Vantor::PointerEventData*) {
    if (!moving) NonClick.Raise(item);
}

void GUIScroll::Item_OnDown(GUIScrollItem* item, Vantor::PointerEventData*) {
    if (moving) return;
    OnDown.Raise(item);
    pressed = true;
}

void GUIScroll::Item_NonDown(GUIScrollItem* item, Vantor::PointerEventData*) {
    if (moving) return;
    NonDown.Raise(item);
    // Shares the flag with Item_OnDown, so a drag past the threshold ends this kind of press with
    // OnUp as well.
    pressed = true;
}

void GUIScroll::Item_OnUp(GUIScrollItem* item, Vantor::PointerEventData*) {
    // Only a press that is still open gets its release; one already ended by a drag or by Reset is
    // skipped.
    if (!pressed) return;
    OnUp.Raise(item);
    pressed = false;
}

void GUIScroll::Item_NonUp(GUIScrollItem* item, Vantor::PointerEventData*) {
    if (!pressed) return;
    NonUp.Raise(item);
    pressed = false;
}

float GUIScroll::NormalizedPosition() const {
    const Vantor::ScrollRect* view = scroll.get();
    if (view == nullptr) return 0.0f;
    if (view->horizontal) return view->horizontalNormalizedPosition();
    if (view->vertical) return view->verticalNormalizedPosition();
    return 0.0f;
}

void GUIScroll::NormalizedPosition(float position) {
    snapAction = nullptr;
    SetPosition(position);
}

// Leaves snapAction alone, unlike the public setter, so a snap step can move the list without
// cancelling itself.
void GUIScroll::SetPosition(float position) {
    Vantor::ScrollRect* view = scroll.get();
    if (view == nullptr) return;
    if (view->horizontal) view->SetHorizontalNormalizedPosition(position);
    if (view->vertical) view->SetVerticalNormalizedPosition(position);
}

float GUIScroll::ScrollNormalizedPosition(Vantor::Vector2 distance, Vantor::Vector2 first) const {
    const int axis = Axis(scroll.get());
    const Vantor::RectTransform* viewport = scrollViewport.get();
    const Vantor::RectTransform* content = scrollContent.get();
    if (axis < 0 || viewport == nullptr || content == nullptr) return 0.0f;
    // The content's box seen from the viewport.
    const Vantor::Rect box = content->rect();
    const Vantor::Vector2 centre = box.center();
    const Vantor::Vector3 worldCentre = content->TransformPoint({centre.x, centre.y, 0.0f});
    const Vantor::Vector3 worldHalf = content->TransformVector({box.width / 2.0f, box.height / 2.0f, 0.0f});
    const Vantor::Vector3 viewCentre = viewport->InverseTransformPoint(worldCentre);
    const Vantor::Vector3 viewHalf = viewport->InverseTransformVector(worldHalf);
    const Vantor::Rect view = viewport->rect();
    // The absolute value keeps the size positive when the transforms mirror the axis.
    const float half = std::fabs(On(viewHalf, axis));
    const float contentSize = half * 2.0f;
    const float viewSize = On(view.size(), axis);
    // Content that fits the view has no scroll range, and the division below would be by zero or a
    // negative number. The result is then 1 if the content's low edge lies below the view's, else
    // 0: with a view minimum of -100, a centre of -20 and a half size of 90, the edge is at -110
    // and the result is 1.
    if (contentSize <= viewSize + 0.001f) return On(view.min(), axis) > On(viewCentre, axis) - half ? 1.0f : 0.0f;
    // The distance as a share of the scrollable range, capped at 1. Content of 1000 in a view of
    // 400 leaves 600, so a distance of 150 gives 0.25.
    const float n = On(distance, axis) / (contentSize - viewSize);
    const float r = std::min(std::fabs(n), 1.0f);
    // A first entry at a negative coordinate means the entries run from the high end, so the share
    // counts down from 1: 0.25 becomes 0.75.
    return On(first, axis) >= 0.0f ? r : 1.0f - r;
}

float GUIScroll::LeadingPosition(const GUIPoolItem* target) const {
    GUIPoolItem* first = nullptr;
    if (!ContainsItem<GUIPoolItem>(target) || !FirstItem<GUIPoolItem>(first) || first == nullptr) return 0.0f;
    // Half the size difference corrects the distance between positions when the entries differ in
    // size. In a vertical list with centred pivots, a first entry at y -50 of height 100 and a
    // target at -350 of height 200 give 300 - 50 = 250, the gap between their top edges.
    const Vantor::Vector2 offset = Local(first) - Local(target) + (Size(first) - Size(target)) * 0.5f;
    return ScrollNormalizedPosition(offset, Local(first));
}

float GUIScroll::ViewPosition(const GUIPoolItem* target, Vantor::Vector2 viewOffset) const {
    GUIPoolItem* first = nullptr;
    const Vantor::RectTransform* viewport = scrollViewport.get();
    const Vantor::RectTransform* content = scrollContent.get();
    if (!ContainsItem<GUIPoolItem>(target) || !FirstItem<GUIPoolItem>(first) || first == nullptr || viewport == nullptr ||
        content == nullptr)
        return 0.0f;
    // Both points are taken in viewport space and move together when the content scrolls, so for
    // an entry inside the content their difference does not depend on the current position and
    // repeated steps settle on one value.
    const Vantor::Vector3 t = viewport->InverseTransformPoint(target->transform()->position());
    const Vantor::Vector3 c = viewport->InverseTransformPoint(content->position());
    return ScrollNormalizedPosition(viewOffset + Vantor::Vector2(c.x - t.x, c.y - t.y), Local(first));
}

void GUIScroll::Snap(GUIPoolItem* item) {
    if (!ContainsItem<GUIPoolItem>(item)) return;
    Vantor::Ref<GUIPoolItem> held(item);
    // Keeps a reference instead of the raw pointer, so an entry destroyed during the snap ends it
    // at the next step. The position is computed anew each time, which follows entries that move
    // or resize.
    snapAction = [this, held] {
        GUIPoolItem* target = held.get();
        if (target == nullptr) {
            snapAction = nullptr;
            return;
        }
        SetPosition(LeadingPosition(target));
        if (auto* entry = dynamic_cast<GUIScrollItem*>(target)) entry->OnSnapDrag();
    };
    auto run = snapAction;
    // The first step runs at once, so the list is in place without waiting for the next update.
    run();
}

void GUIScroll::SnapIndex(int32_t itemIndex, int32_t desiredIndex) {
    const int32_t n = CountItems();
    // Has to come first: std::clamp with an upper bound of -1 below the lower bound 0 is
    // undefined.
    if (n < 1) return;
    auto* log = Dev::Log();
    if (itemIndex < 0 || itemIndex > n - 1) {
        if (log != nullptr) log->Warning(this, "Check item index " + std::to_string(itemIndex));
        // An index out of range is reported and then used at the nearest end: 12 in a list of 10
        // becomes 9.
        itemIndex = std::clamp(itemIndex, 0, n - 1);
    }
    if (desiredIndex < 0 || desiredIndex > n - 1) {
        if (log != nullptr) log->Warning(this, "Check desired index " + std::to_string(desiredIndex));
        desiredIndex = std::clamp(desiredIndex, 0, n - 1);
    }
    GUIPoolItem* entry = nullptr;
    // Puts the item at the desired slot by snapping the entry that many places before it to the
    // leading edge. Item 7 at slot 2 snaps entry 5; item 1 at slot 3 would need entry -2 and snaps
    // entry 0.
    if (GetItem<GUIPoolItem>(std::clamp(itemIndex - desiredIndex, 0, n - 1), entry)) Snap(entry);
}

void GUIScroll::ViewSnap(GUIPoolItem* target, bool repeat) {
    if (!ContainsItem<GUIPoolItem>(target)) return;
    Vantor::Ref<GUIPoolItem> held(target);
    const auto step = [this, held] {
        GUIPoolItem* at = held.get();
        if (at == nullptr) {
            snapAction = nullptr;
            return;
        }
        // Reads snapViewOffset at each step rather than capturing it, so a change takes effect
        // while the snap is running.
        SetPosition(ViewPosition(at, snapViewOffset));
        if (auto* entry = dynamic_cast<GUIScrollItem*>(at)) entry->OnSnapDrag();
    };
    // A single step is run without being stored, so updates do not repeat it for this target.
    if (!repeat) {
        step();
        return;
    }
    snapAction = step;
    auto run = snapAction;
    run();
}

}  // namespace Quorvik::Engine
