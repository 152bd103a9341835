#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Engine/GUI/GUIPool.h"
#include "Runtime/Engine/GUI/GUIScrollItem.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/UI/ScrollRect.h"

namespace Quorvik::Engine {

// An item pool whose entries live in the content of an engine scroll view. The entries report
// their touches; the list turns them into its press, click and drag events and scrolls only once
// a drag has covered its threshold. It can snap an entry to the leading edge and keep it there
// every frame until the player touches the list.
class GUIScroll : public GUIPool, public Vantor::IInitializePotentialDragHandler {
public:
    using ItemEvent = Vantor::Event<GUIScrollItem*>;

    GUIScroll() = default;
    // A copy keeps the scene data; its subscriptions and snap start over.
    GUIScroll(const GUIScroll& other);
    ~GUIScroll() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIScroll>(*this); }

    ItemEvent OnClick, OnDown, OnUp, OnBegin, OnMove, OnEnd, NonClick, NonUp, NonDown;

    Vantor::Ref<Vantor::RectTransform> optContent;
    Vantor::Ref<Vantor::ScrollRect> scroll;
    Vantor::Ref<Vantor::RectTransform> scrollContent;
    Vantor::Ref<Vantor::RectTransform> scrollViewport;
    float onMoveThreshold = 50.0f;
    Vantor::Vector2 snapViewOffset;

    Vantor::ScrollRect* Scroll() const { return scroll.get(); }
    Vantor::RectTransform* ScrollContent() const { return scrollContent.get(); }
    Vantor::RectTransform* ScrollViewportRect() const { return scrollViewport.get(); }
    Vantor::RectTransform* ParentsItems() const override;

    bool Interact() const override { return GUIPool::Interact(); }
    // A refused list does not scroll, while its entries still report their presses.
    void Interact(bool value) override;

    float NormalizedPosition() const;
    // Cancels any snap first.
    void NormalizedPosition(float position);

    template <class T = GUIScrollItem>
    void SnapItem(T* item) {
        Snap(item);
    }
    template <class T = GUIScrollItem>
    void SnapItem(T* item, int32_t desiredIndex) {
        int32_t index = 0;
        if (GetItem<GUIPoolItem>(item, index)) SnapIndex(index, desiredIndex);
    }
    template <class T = GUIScrollItem>
    void SnapItem(int32_t itemIndex, int32_t desiredIndex) {
        SnapIndex(itemIndex, desiredIndex);
    }
    template <class T = GUIScrollItem>
    float SnapPosition(T* target) const {
        return LeadingPosition(target);
    }
    float SnapPosition(Vantor::Vector2 offset, Vantor::Vector2 aligment) const {
        return ScrollNormalizedPosition(offset, aligment);
    }
    template <class T = GUIScrollItem>
    void SnapToView(T* target) {
        ViewSnap(target, true);
    }
    template <class T = GUIScrollItem>
    void SnapToViewOnce(T* target) {
        ViewSnap(target, false);
    }
    template <class T = GUIScrollItem>
    float CalculateViewSnapNormalized(T* target, Vantor::Vector2 viewOffset) const {
        return ViewPosition(target, viewOffset);
    }

    bool Moving() const { return moving; }
    bool Pressed() const { return pressed; }
    bool Snapping() const { return static_cast<bool>(snapAction); }

    // The engine UI's call when a touch begins on the list outside any entry.
    void OnInitializePotentialDrag(Vantor::PointerEventData& eventData) override;

    // Takes the scroll view's parts from the engine scroll view on this object, then the entries.
    void OnEditorBeforeSerialize() override;

protected:
    virtual void Item_OnClick(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_NonClick(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_OnDown(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_OnUp(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_OnMove(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_OnEnd(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_OnBegin(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_OnInit(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_NonDown(GUIScrollItem* item, Vantor::PointerEventData* eventData);
    virtual void Item_NonUp(GUIScrollItem* item, Vantor::PointerEventData* eventData);

    void FireOnChange(int32_t change) override;
    void Awake() override;
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    // The normalized position that moves `distance` along the scroll axis (0 or 1 when the list
    // cannot scroll); `first` tells which end the entries count from.
    float ScrollNormalizedPosition(Vantor::Vector2 distance, Vantor::Vector2 first) const;
    float LeadingPosition(const GUIPoolItem* target) const;
    float ViewPosition(const GUIPoolItem* target, Vantor::Vector2 viewOffset) const;
    void Snap(GUIPoolItem* item);
    void SnapIndex(int32_t itemIndex, int32_t desiredIndex);
    void ViewSnap(GUIPoolItem* target, bool repeat);
    void SetPosition(float position);
    void DragInit(Vantor::PointerEventData* eventData);
    void Subscribe();
    void Unsubscribe();
    void Reset();

    bool moving = false;
    bool pressed = false;
    Vantor::Vector2 beginMove;
    std::function<void()> snapAction;
    std::vector<std::function<void()>> unsubscribe;
};

}  // namespace Quorvik::Engine
