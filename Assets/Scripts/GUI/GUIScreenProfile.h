#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

class ProfilePlayer;

// The player profile: name, avatar, league and lifetime statistics, the share of a screenshot of
// it, and the ways to the name and avatar popups.
class GUIScreenProfile : public GUIAbstractScreen<GUIScreenProfile> {
public:
    static constexpr const char* ShareName = "PlayerProfile-";

    Vantor::Ref<Quorvik::Engine::GUIButton> buttonBack, buttonShare, buttonEditName, buttonEditAvatar, buttonLeague;
    Vantor::Ref<Quorvik::Engine::GUIText> textName, textLevelsPassed, textCarsMoved, textCarsOwned, textCoinsEarned,
        textHintsEarned, textSirensEarned;
    Vantor::Ref<Quorvik::Engine::GUIImage> imageAvatar;
    Vantor::Ref<GUILeaderboardLeagueHeader> textTropheyLeague;

    GUIScreenProfile() = default;
    // A copy keeps the scene data; its subscriptions start over.
    GUIScreenProfile(const GUIScreenProfile& other);
    ~GUIScreenProfile() override;

    // Opens the name popup; `callback` runs when it hides.
    virtual void Welcome(Action callback);
    void Setup(ProfilePlayer* profile);
    void ShowScreen(Action callback) override;
    void HideScreen(Action callback) override;

    // "PlayerProfile-2024-05-01T10:20:30.jpg" for that instant: its milliseconds and zone mark give
    // way to the picture's extension.
    static std::string ShareFile(Quorvik::Engine::DateTime utc);

    void ButtonBack_OnClick();
    void ButtonShare_OnClick();
    void ButtonEditName_OnClick();
    void ButtonEditAvatar_OnClick();
    void ButtonLeague_OnClick();

private:
    void Unsubscribe();

    std::vector<std::pair<Vantor::Ref<Quorvik::Engine::GUIButton>, Vantor::EventHandle>> buttonHandles;
    Vantor::EventHandle avatarHandle, nameHandle;
};
