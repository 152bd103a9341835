/*
 * Shows or hides the entries of a pool in passes that advance one entry per step. The first Next
 * runs Begin, which announces the pass and, when hiding, clears the leading entries; each Next
 * then shows one entry, and Close hides the tail of a show pass and reports the result. The items
 * list and the iterateItems counter belong to the pool, while position and net change belong to
 * the pass. Entries and the pool itself are held by references that can turn null mid-walk, so
 * they are resolved again at every step.
 */
#include "Runtime/Engine/GUI/GUIPool.h"

#include <string>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

namespace {
std::string Bracketed(const char* head, int32_t value) { return std::string(head) + ":<" + std::to_string(value) + ">"; }
}  // namespace

// iterateItems is not copied, so a clone made during a walk does not count as being walked.
GUIPool::GUIPool(const GUIPool& other)
    : GUIInteractable(other), preset(other.preset), count(other.count), items(other.items) {}

// One event serves all pools, created on first use; handlers tell pools apart by the pointer.
Vantor::Event<GUIPool*>& GUIPool::OnWillShow() {
    static Vantor::Event<GUIPool*> event;
    return event;
}
Vantor::Event<GUIPool*>& GUIPool::OnDidShow() {
    static Vantor::Event<GUIPool*> event;
    return event;
}
Vantor::Event<GUIPool*>& GUIPool::OnWillHide() {
    static Vantor::Event<GUIPool*> event;
    return event;
}
Vantor::Event<GUIPool*>& GUIPool::OnDidHide() {
    static Vantor::Event<GUIPool*> event;
    return event;
}
Vantor::Event<GUIPool*, int32_t>& GUIPool::OnChange() {
    static Vantor::Event<GUIPool*, int32_t> event;
    return event;
}

void GUIPool::FireWillShow() {
    if (OnWillShow().Count() > 0) OnWillShow().Raise(this);
}
void GUIPool::FireDidShow() {
    if (OnDidShow().Count() > 0) OnDidShow().Raise(this);
}
void GUIPool::FireWillHide() {
    if (OnWillHide().Count() > 0) OnWillHide().Raise(this);
}
void GUIPool::FireDidHide() {
    if (OnDidHide().Count() > 0) OnDidHide().Raise(this);
}
void GUIPool::FireOnChange(int32_t change) { OnChange().Raise(this, change); }

void GUIPool::OnEditorBeforeSerialize() {
    GUIInteractable::OnEditorBeforeSerialize();
    // Cleared before the parent check, so a missing parent leaves the list empty rather than
    // stale.
    items.clear();
    Vantor::RectTransform* parent = ParentsItems();
    if (parent == nullptr) return;
    for (int32_t i = 0; i < parent->childCount(); ++i)
        if (auto* item = parent->GetChild(i)->GetComponent<GUIPoolItem>()) items.emplace_back(item);
}

void GUIPool::Awake() {
    PrepareReferences();
    // A negative count means no expected size was set; a mismatch only warns.
    if (count >= 0 && count != static_cast<int32_t>(items.size())) Log(false, "Check items in gui pool");
    GUIInteractable::Awake();
}

int32_t GUIPool::CountItems() const {
    int32_t n = 0;
    for (const auto& ref : items) n += Shown(ref.get()) ? 1 : 0;
    return n;
}

void GUIPool::ShowItemsNow(int32_t countShow) {
    // Advancing the walk does the work, and the loop ends only after Next has closed the pass.
    for (auto step : ShowItems<GUIPoolItem>(countShow)) (void)step;
}

void GUIPool::HideItemsNow(int32_t countHide) {
    for (auto step : HideItems<GUIPoolItem>(countHide)) (void)step;
}

void GUIPool::Replace(GUIPoolItem* left, GUIPoolItem* right) {
    // ContainsItem sees shown entries only, so a swap with a hidden entry is refused; past this
    // check both indices are found.
    if (left == right || !ContainsItem(left) || !ContainsItem(right)) return;
    int32_t a = -1, b = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) {
        if (items[i].get() == left) a = i;
        if (items[i].get() == right) b = i;
    }
    std::swap(items[a], items[b]);
    Vantor::Transform* l = left->transform();
    Vantor::Transform* r = right->transform();
    const int32_t li = l->GetSiblingIndex();
    const int32_t ri = r->GetSiblingIndex();
    // The higher sibling moves down first in both branches: swapping B and D in A B C D gives A D
    // B C, then A D C B.
    if (li < ri) {
        r->SetSiblingIndex(li);
        l->SetSiblingIndex(ri);
    } else {
        l->SetSiblingIndex(ri);
        r->SetSiblingIndex(li);
    }
}

void GUIPool::Log(bool error, const std::string& text) {
    auto* log = Dev::Log();
    if (log == nullptr) return;
    if (error)
        log->Error(this, text);
    else
        log->Warning(this, text);
}

GUIPool::Pass::Pass(Pass&& other) noexcept
    : pool(other.pool),
      show(other.show),
      amount(other.amount),
      index(other.index),
      change(other.change),
      begun(other.begun),
      closed(other.closed) {
    // Keeps the moved-from pass's destructor from closing the pass a second time.
    other.closed = true;
}

GUIPoolItem* GUIPool::Pass::At(int32_t at) const {
    GUIPool* owner = pool.get();
    if (owner == nullptr || at < 0 || at >= static_cast<int32_t>(owner->items.size())) return nullptr;
    return owner->items[static_cast<std::size_t>(at)].get();
}

void GUIPool::Pass::Begin() {
    begun = true;
    GUIPool* owner = pool.get();
    if (owner == nullptr) return;
    const int32_t n = static_cast<int32_t>(owner->items.size());
    if (show) {
        owner->FireWillShow();
        // Above one, another pass on this pool is still open; that is logged, but the pass goes
        // on.
        if (++owner->iterateItems > 1) owner->Log(false, Bracketed("Show iterated", owner->iterateItems));
        index = -1;
        return;
    }
    owner->FireWillHide();
    if (++owner->iterateItems > 1) owner->Log(false, Bracketed("Hide iterated", owner->iterateItems));
    // With 5 entries and amount 2, first is 3: entries 0 to 2 are hidden and the walk yields 3 and
    // 4. An amount above the size hides none.
    const int32_t first = n - amount < 0 ? 0 : n - amount;
    for (int32_t i = 0; i < first; ++i) {
        GUIPoolItem* item = At(i);
        if (item == nullptr) continue;
        if (Shown(item)) --change;
        item->ActiveItem(false);
    }
    index = first - 1;
}

int32_t GUIPool::Pass::Next() {
    if (closed) return -1;
    if (!begun) Begin();
    GUIPool* owner = pool.get();
    // A pool destroyed during the walk ends it without further events.
    if (owner == nullptr) {
        closed = true;
        return -1;
    }
    const int32_t n = static_cast<int32_t>(owner->items.size());
    ++index;
    if (index < n && (!show || index < amount)) {
        // A destroyed entry still yields its index, so the walker can receive a null item.
        if (GUIPoolItem* item = At(index)) {
            if (!Shown(item)) ++change;
            item->ActiveItem(true);
        }
        return index;
    }
    Close();
    return -1;
}

// Also run by the destructor, so leaving a loop early still finishes the pass; entries not yet
// reached below amount keep their state. A pass never begun closes silently.
void GUIPool::Pass::Close() {
    if (closed || !begun) return;
    closed = true;
    GUIPool* owner = pool.get();
    if (owner == nullptr) return;
    const int32_t n = static_cast<int32_t>(owner->items.size());
    if (show) {
        for (int32_t i = amount; i < n; ++i) {
            GUIPoolItem* item = At(i);
            if (item == nullptr) continue;
            if (Shown(item)) --change;
            item->ActiveItem(false);
        }
    }
    // Lowered before the events, so their handlers no longer see this pass as running.
    --owner->iterateItems;
    if (show)
        owner->FireDidShow();
    else
        owner->FireDidHide();
    // Raised even for zero: with 5 entries all shown, showing 2 reports -3.
    owner->FireOnChange(change);
    if (amount > n) owner->Log(true, Bracketed(show ? "Show overflow" : "Hide overflow", amount - n));
}

}  // namespace Quorvik::Engine
