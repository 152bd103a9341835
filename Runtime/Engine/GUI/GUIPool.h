#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// An entry of a pool: shown and hidden through its own canvas group, never deactivated, so
// its layout slot and state survive.
class GUIPoolItem : public GUIInteractable {
public:
    GUIPoolItem() = default;
    GUIPoolItem(const GUIPoolItem& other) : GUIInteractable(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIPoolItem>(*this); }

    virtual void ActiveItem(bool active) { GUIExtensions::GuiVisible(RectGroup(), active); }
};

// A fixed list of like entries laid out in the scene; a screen shows the first n and fills
// each from its record while it walks the show sequence. Every pass is announced class-wide
// and ends with the net number of entries that changed visibility.
class GUIPool : public GUIInteractable {
public:
    GUIPool() = default;
    GUIPool(const GUIPool& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIPool>(*this); }

    static Vantor::Event<GUIPool*>& OnWillShow();
    static Vantor::Event<GUIPool*>& OnDidShow();
    static Vantor::Event<GUIPool*>& OnWillHide();
    static Vantor::Event<GUIPool*>& OnDidHide();
    static Vantor::Event<GUIPool*, int32_t>& OnChange();

    template <class T>
    class Walk;

    // The active entries with their active index; activity is read while walked.
    template <class T = GUIPoolItem>
    std::vector<std::pair<int32_t, T*>> ActiveItems() const;
    int32_t CountItems() const;
    template <class T = GUIPoolItem>
    bool ContainsItem(const T* item) const;
    template <class T = GUIPoolItem>
    bool GetItem(const T* item, int32_t& index) const;
    template <class T = GUIPoolItem>
    bool GetItem(int32_t index, T*& item) const;
    template <class T = GUIPoolItem>
    bool FirstItem(T*& first) const;
    template <class T = GUIPoolItem>
    bool FindItem(const std::function<bool(T*)>& match, T*& item) const;
    template <class T = GUIPoolItem>
    void ReplaceItem(T* left, T* right) { Replace(left, right); }

    // Walked, shows the first `countShow` entries (yielding each) and hides the rest.
    template <class T = GUIPoolItem>
    Walk<T> ShowItems(int32_t countShow);
    template <class T = GUIPoolItem>
    Walk<T> ShowItems() { return ShowItems<T>(count); }
    // Walked, hides the leading entries and keeps the last `countHide` shown (yielding each).
    template <class T = GUIPoolItem>
    Walk<T> HideItems(int32_t countHide);
    template <class T = GUIPoolItem>
    Walk<T> HideItems() { return HideItems<T>(count); }
    // The same passes walked to their end at once.
    void ShowItemsNow(int32_t countShow);
    void ShowItemsNow() { ShowItemsNow(count); }
    void HideItemsNow(int32_t countHide);
    void HideItemsNow() { HideItemsNow(count); }

    bool IterateItems() const { return Vantor::Object::IsAlive(this) && iterateItems > 0; }
    GUIPoolItem* PresetItems() const { return preset.get(); }
    int32_t PresetCount() const { return count; }
    void SetPresetCount(int32_t value) { count = value; }
    virtual Vantor::RectTransform* ParentsItems() const { return RectTransform(); }
    const std::vector<Vantor::Ref<GUIPoolItem>>& Items() const { return items; }

    // Takes the entries from the direct children of the parent rectangle, in child order.
    void OnEditorBeforeSerialize() override;

protected:
    virtual void FireWillShow();
    virtual void FireDidShow();
    virtual void FireWillHide();
    virtual void FireDidHide();
    virtual void FireOnChange(int32_t change);

    void Awake() override;

    Vantor::Ref<GUIPoolItem> preset;
    int32_t count = -1;
    std::vector<Vantor::Ref<GUIPoolItem>> items;
    int32_t iterateItems = 0;

private:
    // One pass; the walks of every item type share it.
    class Pass {
    public:
        Pass(GUIPool* pool, bool show, int32_t amount) : pool(pool), show(show), amount(amount < 0 ? 0 : amount) {}
        Pass(Pass&& other) noexcept;
        Pass& operator=(Pass&&) = delete;
        ~Pass() { Close(); }

        // The next entry to yield (its list index), or -1 once the pass ended.
        int32_t Next();
        GUIPoolItem* At(int32_t index) const;

    private:
        void Begin();
        void Close();

        Vantor::Ref<GUIPool> pool;
        bool show;
        int32_t amount;
        int32_t index = -1;
        int32_t change = 0;
        bool begun = false;
        bool closed = false;
    };

    template <class T>
    static T* View(GUIPoolItem* item) {
        return dynamic_cast<T*>(item);
    }
    static bool Shown(const GUIPoolItem* item) { return item != nullptr && item->IsActive(); }
    void Replace(GUIPoolItem* left, GUIPoolItem* right);
    void Log(bool error, const std::string& text);
};

// A pass as a sequence of (index, entry viewed as T). Nothing happens until it is walked; a
// walk dropped before its end still closes the pass.
template <class T>
class GUIPool::Walk {
public:
    class iterator {
    public:
        using value_type = std::pair<int32_t, T*>;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Walk* walk) : walk(walk) {}
        value_type operator*() const { return {walk->current, View<T>(walk->pass.At(walk->current))}; }
        iterator& operator++() {
            walk->Advance();
            if (walk->current < 0) walk = nullptr;
            return *this;
        }
        bool operator==(const iterator& other) const { return walk == other.walk; }

    private:
        Walk* walk = nullptr;
    };

    Walk(GUIPool* pool, bool show, int32_t amount) : pass(pool, show, amount) {}
    Walk(Walk&&) noexcept = default;

    iterator begin() {
        if (!walked) {
            walked = true;
            Advance();
        }
        return current < 0 ? iterator() : iterator(this);
    }
    iterator end() { return {}; }

private:
    void Advance() { current = pass.Next(); }

    Pass pass;
    int32_t current = -1;
    bool walked = false;
};

template <class T>
GUIPool::Walk<T> GUIPool::ShowItems(int32_t countShow) {
    return Walk<T>(this, true, countShow);
}

template <class T>
GUIPool::Walk<T> GUIPool::HideItems(int32_t countHide) {
    return Walk<T>(this, false, countHide);
}

template <class T>
std::vector<std::pair<int32_t, T*>> GUIPool::ActiveItems() const {
    std::vector<std::pair<int32_t, T*>> active;
    int32_t index = 0;
    for (const auto& ref : items) {
        GUIPoolItem* item = ref.get();
        if (Shown(item)) active.emplace_back(index++, View<T>(item));
    }
    return active;
}

template <class T>
bool GUIPool::ContainsItem(const T* item) const {
    int32_t index = 0;
    return GetItem<T>(item, index);
}

template <class T>
bool GUIPool::GetItem(const T* item, int32_t& index) const {
    index = 0;
    if (item == nullptr) return false;
    int32_t at = 0;
    for (const auto& ref : items) {
        GUIPoolItem* entry = ref.get();
        if (!Shown(entry)) continue;
        if (static_cast<const GUIPoolItem*>(item) == entry) {
            index = at;
            return true;
        }
        ++at;
    }
    return false;
}

template <class T>
bool GUIPool::GetItem(int32_t index, T*& item) const {
    item = nullptr;
    int32_t at = 0;
    for (const auto& ref : items) {
        GUIPoolItem* entry = ref.get();
        if (!Shown(entry)) continue;
        if (at++ == index) {
            item = View<T>(entry);
            return item != nullptr;
        }
    }
    return false;
}

template <class T>
bool GUIPool::FirstItem(T*& first) const {
    first = nullptr;
    for (const auto& ref : items) {
        GUIPoolItem* entry = ref.get();
        if (!Shown(entry)) continue;
        first = View<T>(entry);
        return true;
    }
    return false;
}

template <class T>
bool GUIPool::FindItem(const std::function<bool(T*)>& match, T*& item) const {
    item = nullptr;
    for (const auto& ref : items) {
        GUIPoolItem* entry = ref.get();
        if (!Shown(entry)) continue;
        T* viewed = View<T>(entry);
        if (match && match(viewed)) {
            item = viewed;
            return true;
        }
    }
    return false;
}

}  // namespace Quorvik::Engine
