/*
 * Drives one level through load, start, pause and unload. LoadLevel and UnloadLevel raise their
 * events around CreateLevel and DestroyLevel, and state changes happen in the completion
 * callbacks, which may run after the call returns. The callbacks hold a Ref to the manager and do
 * nothing once it is gone. Two flags steer the rest: isPlaying says a level is loaded, isPause
 * holds its frames back.
 */
#include "Runtime/Engine/Level/LevelManager.h"

#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {

// The events are static, shared by all managers; listeners tell them apart by the manager passed
// along.
Vantor::Event<LevelManager*>& LevelManager::OnWillCreateLevel() {
    static Vantor::Event<LevelManager*> event;
    return event;
}
Vantor::Event<LevelManager*>& LevelManager::OnCreateLevel() {
    static Vantor::Event<LevelManager*> event;
    return event;
}
Vantor::Event<LevelManager*>& LevelManager::OnWillDestroyLevel() {
    static Vantor::Event<LevelManager*> event;
    return event;
}
Vantor::Event<LevelManager*>& LevelManager::OnDestroyLevel() {
    static Vantor::Event<LevelManager*> event;
    return event;
}

void LevelManager::FireOnWillCreateLevel(LevelManager* manager) { OnWillCreateLevel().Raise(manager); }
void LevelManager::FireOnCreateLevel(LevelManager* manager) { OnCreateLevel().Raise(manager); }
void LevelManager::FireOnWillDestroyLevel(LevelManager* manager) { OnWillDestroyLevel().Raise(manager); }
void LevelManager::FireOnDestroyLevel(LevelManager* manager) { OnDestroyLevel().Raise(manager); }

bool LevelManager::ProcessTouchBegin(const Touch&) { return IsPlaying() && !IsPause(); }
bool LevelManager::ProcessTouchHold(const Touch&) { return IsPlaying() && !IsPause(); }
bool LevelManager::ProcessTouchEnd(const Touch&) { return IsPlaying() && !IsPause(); }

void LevelManager::LoadLevel(ProfileSegment* user, Action callback) {
    if (Level() != nullptr) {
        Warning("Check logic loading a level while one is loaded: unloading it first");
        Vantor::Ref<LevelManager> self(this);
        // The retry runs from the unload's callback, when currentLevel is already null, so the
        // second pass goes straight to creation.
        UnloadLevel([self, user, callback] {
            if (self) self->LoadLevel(user, callback);
        });
        return;
    }
    FireOnWillCreateLevel(this);
    Vantor::Ref<LevelManager> self(this);
    CreateLevel(user, [self, user, callback](ILevel* level) {
        LevelManager* manager = self.get();
        if (manager == nullptr) return;
        manager->currentLevel = level;
        // currentLevel is a plain interface pointer and cannot tell when its object dies. This Ref
        // can, and Level() consults it; a level that is no Component would read as none.
        manager->levelAlive = Vantor::Ref<Vantor::Component>(dynamic_cast<Vantor::Component*>(level));
        manager->currentProfile = user;
        // A created level ends up playing and paused, waiting for StartLevel. With a null level
        // both flags are false, yet the event and the callback still run.
        manager->IsPlaying(level != nullptr);
        manager->IsPause(level != nullptr);
        manager->timeLast = DateGlobal::UtcNow();
        manager->timeLevel = TimeSpan();
        // Raised after all fields are set, so listeners already see the new level, and before the
        // caller's callback.
        manager->FireOnCreateLevel(manager);
        if (callback) callback();
    });
}

void LevelManager::StartLevel() {
    if (!IsPlaying()) return;
    IsPause(false);
    if (ILevel* level = Level()) level->StartLevel();
}

void LevelManager::UpdateLevel(float delta) {
    if (!IsPlaying()) return;
    if (ILevel* level = Level()) level->UpdateLevel(delta);
}

void LevelManager::StopLevel() {
    if (!IsPlaying()) return;
    if (ILevel* level = Level()) level->StopLevel();
    // Only the pause flag changes: the level stays loaded and playing, so StartLevel can resume
    // it.
    IsPause(true);
}

void LevelManager::UnloadLevel(Action callback) {
    // No level is required: the events, the builder unload and the callback run all the same,
    // which GameSequence relies on to continue.
    FireOnWillDestroyLevel(this);
    Vantor::Ref<LevelManager> self(this);
    DestroyLevel(Level(), [self, callback] {
        LevelManager* manager = self.get();
        if (manager == nullptr) return;
        manager->currentLevel = nullptr;
        manager->levelAlive.reset();
        manager->currentProfile = nullptr;
        manager->IsPause(false);
        manager->IsPlaying(false);
        manager->timeLast = DateGlobal::UtcNow();
        manager->timeLevel = TimeSpan();
        manager->FireOnDestroyLevel(manager);
        if (callback) callback();
    });
}

// The builder's level component is found through its interface, so the base needs no level type.
void LevelManager::CreateLevel(ProfileSegment* segment, std::function<void(ILevel*)> callback) {
    BuilderEditor* builder = nullptr;
    ILevel* found = nullptr;
    if (BuilderEditor::RuntimeBuilder(builder)) found = builder->sceneObject()->GetComponent<ILevel>();
    if (found == nullptr) {
        if (callback) callback(nullptr);
        return;
    }
    // The load step runs whenever Settings calls it, so builder and level are held by Ref. The raw
    // pointer found is used only while target is alive.
    Vantor::Ref<BuilderEditor> alive(builder);
    Vantor::Ref<Vantor::Component> target(dynamic_cast<Vantor::Component*>(found));
    auto load = [alive, target, found, segment, callback](BuilderSettingsEditor* records) {
        // The builder places its content first; only then is the level bound to its segment.
        if (alive) alive->RuntimeLoad(IPool::Global(), records);
        ILevel* level = target ? found : nullptr;
        if (level != nullptr) level->Runtime(segment);
        if (callback) callback(level);
    };
    // A null segment, or one without builder settings, loads at once with no records.
    if (auto* profile = dynamic_cast<IBuilderProfile*>(segment))
        profile->Settings(load);
    else
        load(nullptr);
}

void LevelManager::DestroyLevel(ILevel* level, Action callback) {
    // Unbinds the profile while the level's content is still in place.
    if (level != nullptr) level->Runtime(nullptr);
    BuilderEditor::RuntimeBuilderUnload(IPool::Global(), nullptr, [callback] {
        if (callback) callback();
    });
}

void LevelManager::DestroyManager() {
    AbstractManager::DestroyManager();
    // If this manager is gone before the unload completes, the callback returns early and
    // OnDestroyLevel is not raised.
    if (Level() != nullptr) UnloadLevel();
}

void LevelManager::Account() {
    const DateTime now = DateGlobal::UtcNow();
    // Adds the time since the last reading: readings at 10.0 s and 10.5 s add 0.5 s.
    timeLevel += now - timeLast;
    timeLast = now;
}

void LevelManager::Update() {
    if (!IsPlaying()) return;
    // Runs before the pause test, so paused time counts towards timeLevel too.
    Account();
    if (!IsPause()) UpdateLevel(DateGlobal::DeltaTime());
}

void LevelManager::FixedUpdate() {
    if (!IsPlaying() || IsPause()) return;
    if (ILevel* level = Level()) level->FixedLevel(Vantor::Time::fixedDeltaTime());
}

void LevelManager::OnApplicationFocus(bool focused) {
    AbstractManager::OnApplicationFocus(focused);
    // Restarts the reading on losing and on regaining focus. Left at 20 s and back at 80 s, with
    // no Update between, the 60 s away are not counted.
    timeLast = DateGlobal::UtcNow();
}

}  // namespace Quorvik::Engine
