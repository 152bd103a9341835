#pragma once

#include <functional>
#include <memory>

#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Assets/Scripts/GUI/ItemSetup.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

class GUIRewardValue;

// One row view of the victory excerpt: a user with place, score, name, avatar and reward (or the
// league's vehicle), or a league divider.
class GUILeaderboardItem : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeaderboardItem>(*this); }

    Vantor::Ref<Quorvik::Engine::GUIText> textRank, textScore, textName, textReward;
    Vantor::Ref<Vantor::RectTransform> rewardsTarget;
    Vantor::Ref<GUIVehiclePoolModel> vehicleModel;
    Vantor::Ref<Quorvik::Engine::GUIImage> avatarImage;
    Vantor::Ref<Vantor::RectTransform> contentPlayer, contentRank, contentRankUp, contentRankDown;
    Vantor::Ref<Vantor::RectTransform> backgroundPlayer, backgroundOthers, backgroundTop, backgroundBottom;

    void Setup(const ItemSetup& setup);
    // The cups fly into the row, then it shows `newSetup`, then `callback`.
    void UpdateSetup(GUIRewardValue* rewardValue, const ItemSetup& newSetup, Action callback);
    // What the row shows now.
    const ItemSetup& Shown() const { return shown; }

private:
    ItemSetup shown;
};
