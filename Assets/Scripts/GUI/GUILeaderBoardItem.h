#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/GUI/LeaderboardItemData.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeGroup.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIScrollItem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

// One row of a league board: a user with place, score, name, avatar and place reward, or the
// league-up or league-down divider.
class GUILeaderBoardItem : public Quorvik::Engine::GUIScrollItem {
public:
    static constexpr const char* StatePlayer = "leaderboardStatePlayer";
    static constexpr const char* StateOthers = "leaderboardStateOthers";
    static constexpr const char* RewardFormat = "+{0}";
    enum class Kind { User, RankUp, RankDown };

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeaderBoardItem>(*this); }

    Vantor::Ref<Quorvik::Engine::GUIText> textRank, textScore, textName, textReward;
    Vantor::Ref<Quorvik::Engine::GUIColorizeGroup> colorizeGroup;
    Vantor::Ref<Vantor::Animator> itemAnimator;
    Vantor::Ref<Quorvik::Engine::GUIImage> avatarImage;
    Vantor::Ref<Vantor::RectTransform> contentPlayer, contentRank, contentRankUp, contentRankDown;
    Vantor::Ref<Vantor::RectTransform> backgroundPlayer, backgroundOthers, backgroundTop, backgroundBottom;
    Quorvik::Engine::ScoreBoard::Leader score{0, nullptr, nullptr};

    // Shows a board entry; the league decides the top and bottom backgrounds.
    virtual void Prepare(const Quorvik::Engine::ScoreBoard::Leader& leader, bool isPlayer);
    void PrepareRankUp();
    void PrepareRankDown();

    int32_t ItemRank() const { return std::get<0>(score); }
    std::string ItemUid() const { return std::get<2>(score) ? std::get<2>(score)->Uid() : std::string(); }
    int64_t ItemScore() const { return std::get<2>(score) ? std::get<2>(score)->Score() : 0; }
    Vantor::Animator* ItemAnimator() const { return itemAnimator.get(); }
    Quorvik::Engine::GUIText* TextReward() const { return textReward.get(); }
    // The score text's rectangle, where a reward flies to.
    Vantor::RectTransform* ItemReward() const;
    const LeaderboardItemData& Data() const { return data; }
    Kind ItemKind() const { return kind; }

    // A copy of `original`'s tree takes its parts from its own tree, as the scene tooling does.
    virtual void CopyOf(const GUILeaderBoardItem& original);

    // Rich-text markup in a shown name stays text.
    static std::string PlainName(const std::string& name);

protected:
    // The part of this copy's tree that stands where `part` stands in the original's tree.
    template <class T>
    void Retarget(Vantor::Ref<T>& part, const GUILeaderBoardItem& original) const;

    LeaderboardItemData data;
    Kind kind = Kind::User;

private:
    void Divider(bool up);
};

template <class T>
void GUILeaderBoardItem::Retarget(Vantor::Ref<T>& part, const GUILeaderBoardItem& original) const {
    T* held = part.get();
    if (held == nullptr) return;
    std::vector<int32_t> path;
    const Vantor::Transform* at = held->transform();
    for (; at != nullptr && at != original.transform(); at = at->parent()) path.push_back(at->GetSiblingIndex());
    if (at == nullptr) return;  // outside the row: shared as it is
    Vantor::Transform* mine = transform();
    for (auto it = path.rbegin(); it != path.rend() && mine != nullptr; ++it) mine = mine->GetChild(*it);
    part = mine != nullptr ? Vantor::Ref<T>(mine->sceneObject()->template GetComponent<T>()) : Vantor::Ref<T>();
}
