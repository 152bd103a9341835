#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIButtonAd.h"
#include "Assets/Scripts/GUI/GUIButtonPrice.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIScrollItem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

class ProfileHardmodeLevel;

// A cell of the hard-mode grid: a level's number and one of three looks (locked, available,
// completed), its price, its requirement while it cannot be opened, and what it pays. Opening
// goes through the flow controller; play is announced to the screen.
class GUIHardmodeItem : public Quorvik::Engine::GUIScrollItem {
public:
    static inline Vantor::Event<GUIHardmodeItem*, ProfileHardmodeLevel*> OnLevelPlayClick;

    Vantor::Ref<Quorvik::Engine::GUIText> textLevel;
    Vantor::Ref<Quorvik::Engine::GUIText> textNeed;
    Vantor::Ref<Vantor::RectTransform> rootRewards;
    Vantor::Ref<Vantor::RectTransform> rootRewardsCups;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonLocked;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonOpen;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonPlay;
    Vantor::Ref<GUIButtonPrice> buttonOpenPrice;
    Vantor::Ref<GUIButtonAd> buttonAds;
    Vantor::Ref<Vantor::RectTransform> contentLocked, contentAvailable, conventCompleted;
    Vantor::Ref<Vantor::RectTransform> backLocked, backAvailable, backCompleted;
    std::vector<Vantor::Ref<GUIMoney>> guiRewards;

    GUIHardmodeItem() = default;
    // A copy keeps the scene data; its level and subscriptions start over.
    GUIHardmodeItem(const GUIHardmodeItem& other);
    GUIHardmodeItem& operator=(const GUIHardmodeItem&) = delete;
    ~GUIHardmodeItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIHardmodeItem>(*this); }

    void Prepare(std::shared_ptr<ProfileHardmodeLevel> level);
    void Setup(ProfileHardmodeLevel* level);
    ProfileHardmodeLevel* Profile() const { return profile.get(); }

    void ButtonOpen_OnClick();
    void ButtonOpen_NonClick();
    void ButtonPlay_OnClick();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void RefreshOpen();
    void Unsubscribe();

    std::shared_ptr<ProfileHardmodeLevel> profile;
    std::vector<std::function<void()>> unsubscribe;
};
