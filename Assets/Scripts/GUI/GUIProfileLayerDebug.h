#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Core/Ref.h"

class ProfileBank;
class ProfileDaily;
class ProfileGarage;
class ProfileHardmode;
class ProfileLeaderboard;
class ProfileLevel;
class ProfileMonthly;
class ProfilePlayer;
class ProfileRace;
class ProfileSeasons;
class ProfileStatistics;
class ProfileStore;
class ProfileTasks;

namespace Quorvik::Engine {
class IDevDebug;
class ScoreBoard;
}  // namespace Quorvik::Engine

// One build of the flow controller's developer pages (its Dev_OnDebug). Entries hold weak
// references: an entry pressed after its profile, section or controller went logs "Check
// logic" and does nothing.
struct GUIProfileLayerDebug {
    // The source path every entry of these pages gives.
    static constexpr const char* File = "Assets/Scripts/GUI/GUIProfileLayer";

    Vantor::Ref<GUIProfileLayer> layer;
    Vantor::Ref<::ProfileManager> manager;
    std::weak_ptr<ProfileTrevalo> user;
    std::weak_ptr<ProfileStatistics> statistics;
    std::weak_ptr<ProfileHardmode> hardmode;
    std::weak_ptr<ProfilePlayer> player;
    std::weak_ptr<ProfileMonthly> monthly;
    std::weak_ptr<ProfileBank> bank;
    std::weak_ptr<ProfileTasks> tasks;
    std::weak_ptr<ProfileGarage> garage;
    std::weak_ptr<ProfileStore> store;
    std::weak_ptr<ProfileSeasons> seasons;
    std::weak_ptr<ProfileLeaderboard> leaderboard;
    std::weak_ptr<ProfileRace> race;

    // The section of type T of the profile, as a weak reference; empty without one.
    template <class T>
    static std::weak_ptr<T> Weak(const std::shared_ptr<Quorvik::Engine::ProfileUser<>>& profile) {
        if (profile)
            for (const auto& segment : profile->Segments())
                if (auto found = std::dynamic_pointer_cast<T>(segment)) return found;
        return {};
    }

    static void Gone(const std::string& name);
    // The action on the object while it lives; "Check logic" once it is gone.
    template <class T, class F>
    static std::function<void()> On(const std::weak_ptr<T>& ref, F action) {
        return [ref, action = std::move(action)]() mutable {
            const std::shared_ptr<T> live = ref.lock();
            if (!live) return Gone(Quorvik::Engine::Dev::TypeName(typeid(T)));
            action(*live);
        };
    }

    // The profile manager's debug user's action: its launch flags cleared, then step.
    void Apply(std::function<void()> step) const;
    // The network manager saves the profile, then runs the completion (at once without one).
    void Save(std::function<void()> completion) const;
    static void Reload();
    static void ClearPreferences();
    // The message with the flow controller as sender.
    void Message(const std::string& text) const;

    static void PagesFlow(Quorvik::Engine::IDevDebug& debug, const std::shared_ptr<GUIProfileLayerDebug>& build);
    static void PagesFeatures(Quorvik::Engine::IDevDebug& debug, const std::shared_ptr<GUIProfileLayerDebug>& build);
    // The flow controller's log of a board: "Board type: T", then "\nRANK: NAME, id = UID" per
    // leader, as one message.
    static void LogLeaderboardLeaders(const GUIProfileLayer* layer, Quorvik::Engine::ScoreBoard& board);
};
