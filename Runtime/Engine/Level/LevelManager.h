#pragma once

#include <functional>

#include "Runtime/Engine/Camera/ICameraProcess.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// Owns the one running level (the lobby map or a puzzle level): builds it through the scene's
// builder into the global pool, runs its frames while it plays, counts its wall-clock time and
// gates touches as the camera's touch processor. A loaded level stays paused until started.
class LevelManager : public AbstractManager, public ICameraProcess {
public:
    class ILevel {
    public:
        virtual ~ILevel() = default;
        // The section the level shows; none unbinds it before destruction.
        virtual void Runtime(ProfileSegment* profile) = 0;
        virtual void StartLevel() = 0;
        virtual void FixedLevel(float fixedDelta) = 0;
        virtual void UpdateLevel(float delta) = 0;
        virtual void StopLevel() = 0;
    };
    using Action = std::function<void()>;

    static Vantor::Event<LevelManager*>& OnWillCreateLevel();
    static Vantor::Event<LevelManager*>& OnCreateLevel();
    static Vantor::Event<LevelManager*>& OnWillDestroyLevel();
    static Vantor::Event<LevelManager*>& OnDestroyLevel();

    bool ProcessTouchBegin(const Touch& touch) override;
    bool ProcessTouchHold(const Touch& touch) override;
    bool ProcessTouchEnd(const Touch& touch) override;
    bool ProcessConsistent() const override { return ProcessTouchConsistent(); }
    virtual bool ProcessTouchConsistent() const { return true; }

    virtual bool IsPlaying() const { return isPlaying; }
    virtual void IsPlaying(bool value) { isPlaying = value; }
    virtual bool IsPause() const { return isPause; }
    virtual void IsPause(bool value) { isPause = value; }
    virtual TimeSpan TimeLevel() const { return timeLevel; }

    template <typename TLevel>
    bool IsLevel() const {
        return dynamic_cast<TLevel*>(Level()) != nullptr;
    }
    template <typename TLevel>
    bool TryLevel(TLevel*& level) const {
        level = dynamic_cast<TLevel*>(Level());
        return level != nullptr;
    }
    template <typename TProfile>
    bool IsProfile() const {
        return dynamic_cast<TProfile*>(currentProfile) != nullptr;
    }
    template <typename TProfile>
    bool TryProfile(TProfile*& profile) const {
        profile = dynamic_cast<TProfile*>(currentProfile);
        return profile != nullptr;
    }

    // A level already loaded is unloaded first (with its destroy events), so none is orphaned.
    virtual void LoadLevel(ProfileSegment* user, Action callback = nullptr);
    virtual void StartLevel();
    virtual void UpdateLevel(float delta);
    virtual void StopLevel();
    virtual void UnloadLevel(Action callback = nullptr);

    // `prepare` gets the continuation, which takes the prepared profile and a final action; the
    // final action receives the start action of the new level.
    template <typename TUser, typename TSegment>
    void GameSequence(std::function<void(std::function<void(TUser*, std::function<void(Action)>)>)> prepare) {
        StopLevel();
        if (!prepare) return;
        Vantor::Ref<LevelManager> self(this);
        prepare([self](TUser* user, std::function<void(Action)> final) {
            if (!self) return;
            self->UnloadLevel([self, user, final] {
                if (!self) return;
                TSegment* segment = user ? user->template Segment<TSegment>() : nullptr;
                self->LoadLevel(segment, [self, final] {
                    if (final) final([self] {
                        if (self) self->StartLevel();
                    });
                });
            });
        });
    }

    virtual void CreateLevel(ProfileSegment* segment, std::function<void(ILevel*)> callback);
    virtual void DestroyLevel(ILevel* level, Action callback);

protected:
    void DestroyManager() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;

    virtual void FireOnWillCreateLevel(LevelManager* manager);
    virtual void FireOnCreateLevel(LevelManager* manager);
    virtual void FireOnWillDestroyLevel(LevelManager* manager);
    virtual void FireOnDestroyLevel(LevelManager* manager);

    // The level, or none once its component is gone.
    ILevel* Level() const { return levelAlive ? currentLevel : nullptr; }

    ILevel* currentLevel = nullptr;
    Vantor::Ref<Vantor::Component> levelAlive;
    ProfileSegment* currentProfile = nullptr;
    DateTime timeLast;
    TimeSpan timeLevel;

private:
    void Account();

    bool isPlaying = false;
    bool isPause = false;
};

}  // namespace Quorvik::Engine
