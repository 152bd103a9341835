#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIPool.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// What the shop's one-button items share: the store item they show, found by identifier, and
// their button's click and refused click while enabled. `Item` is the final class.
template <class Item, class StoreItem>
class GUIShopButtonItem : public Quorvik::Engine::GUIPoolItem {
public:
    std::string identifier;

    ~GUIShopButtonItem() override { UnsubscribeButton(); }

    const std::string& Identifier() const { return identifier; }
    StoreItem* Profile() const { return profile.get(); }

protected:
    explicit GUIShopButtonItem(std::string identifier = std::string()) : identifier(std::move(identifier)) {}
    // A copy keeps the scene data; its store item and subscriptions start over.
    GUIShopButtonItem(const GUIShopButtonItem& other) : GUIPoolItem(other), identifier(other.identifier) {}

    // Sends the button's clicks to the item while both live.
    void SubscribeButton(const Vantor::Ref<Quorvik::Engine::GUIButton>& button, void (Item::*click)(),
                         void (Item::*nonClick)()) {
        UnsubscribeButton();
        Quorvik::Engine::GUIButton* target = button.get();
        if (target == nullptr) return;
        Vantor::Ref<Item> self(static_cast<Item*>(this));
        handleClick = target->OnClick.Add([self, click](Vantor::PointerEventData*) {
            if (Item* live = self.get()) (live->*click)();
        });
        handleNonClick = target->NonClick.Add([self, nonClick](Vantor::PointerEventData*) {
            if (Item* live = self.get()) (live->*nonClick)();
        });
        subscribed = button;
    }
    void UnsubscribeButton() {
        if (Quorvik::Engine::GUIButton* button = subscribed.get()) {
            button->OnClick.Remove(handleClick);
            button->NonClick.Remove(handleNonClick);
        }
        subscribed = nullptr;
        handleClick = handleNonClick = {};
    }
    // The final class's own subscriptions go with the button's.
    virtual void Unsubscribe() { UnsubscribeButton(); }

    void OnLifecycleDisable(bool refresh) override {
        Unsubscribe();
        GUIPoolItem::OnLifecycleDisable(refresh);
    }
    void OnLifecycleDestroy() override {
        Unsubscribe();
        GUIPoolItem::OnLifecycleDestroy();
    }

    std::shared_ptr<StoreItem> profile;

private:
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
    Vantor::EventHandle handleClick, handleNonClick;
};
