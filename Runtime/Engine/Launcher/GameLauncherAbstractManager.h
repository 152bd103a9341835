#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The base of every game-scene manager: the lifecycle phases the launcher drives, two flag
// sets of how far it got, an optional proxy that answers for it, child managers that follow it
// through every phase, and an optional outside-service initialisation ("third").
class GameLauncher::AbstractManager : public GameBehaviour {
public:
    using ThirdStep = std::function<Vantor::Task<bool>()>;
    struct ThirdPair {
        ThirdStep init;   // may be empty
        ThirdStep extra;  // may be empty
    };
    using ThirdFactory = std::function<Vantor::Task<ThirdPair>(Vantor::CancellationToken)>;
    using StatusCheck = std::function<bool(StatusType)>;
    using ThirdCheck = std::function<bool(ThirdType)>;

    // Names the configured text with a proxy too for the indirect managers; the class name otherwise.
    virtual std::string Name();
    bool IsName(const std::string& check);
    bool TryManager(const std::string& check, AbstractManager*& manager);
    // This manager when it is a T, else the first T on its own scene object; no proxy asked.
    template <typename T>
    bool TryManager(T*& manager) {
        manager = dynamic_cast<T*>(this);
        if (manager == nullptr && sceneObject() != nullptr) manager = sceneObject()->GetComponent<T>();
        return manager != nullptr;
    }
    std::string StateStatus();
    std::string StateThird();
    Vantor::Routine WaitStatus(StatusCheck check);
    bool IsStatus(const StatusCheck& check);
    Vantor::Routine WaitThird(ThirdCheck check);
    bool IsThird(const ThirdCheck& check);
    bool IsStatusLaunch();
    Vantor::Routine WaitStatusLaunch();
    bool IsThirdLaunch();
    Vantor::Routine WaitThirdLaunch(bool withExtra);

    AbstractManager* Proxy() const { return proxy.get(); }
    const std::vector<Vantor::Ref<AbstractManager>>& Child() const { return child; }

    // Flag tests: every bit of the mask present.
    static bool Has(StatusType value, StatusType mask);
    static bool Has(ThirdType value, ThirdType mask);
    static std::string Text(StatusType value);
    static std::string Text(ThirdType value);

protected:
    friend class GameLauncher;

    virtual void AwakeManager();
    virtual Vantor::Routine LaunchManager();
    virtual Vantor::Routine ThirdManager();
    virtual void StartManager();
    virtual void UpdateManager();
    virtual void StopManager();
    virtual void DestroyManager();
    virtual bool ProxyManager(AbstractManager*& manager) = 0;
    virtual bool ChildManager(std::vector<Vantor::Ref<AbstractManager>>& manager) = 0;
    virtual bool ThirdManager(ThirdFactory& manager) = 0;
    // The "State" window: this manager's state, then each child's from the last to the first.
    virtual void DebugManager(IDevMenu& menu);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Message(const std::string& text);
    void Warning(const std::string& text);
    void Error(const std::string& text);

private:
    Vantor::Routine WaitChildLaunch();
    Vantor::Routine WaitChildThird();
    Vantor::Task<void> ThirdTask(Vantor::CancellationToken token);
    // The step's result; a failed await logs the step's warnings and gives false.
    // `token` is the manager's own: a cancellation it asked for is a stop, not an error.
    Vantor::Task<bool> ThirdStepRun(ThirdStep step, ThirdType flag, Vantor::CancellationToken token);
    void StateLine();

    StatusType status = StatusType::None;
    ThirdType third = ThirdType::None;
    Vantor::Ref<AbstractManager> proxy;
    std::vector<Vantor::Ref<AbstractManager>> child;
    std::string cache;
    ThirdFactory factory;
};

constexpr GameLauncher::StatusType operator|(GameLauncher::StatusType a, GameLauncher::StatusType b) {
    return static_cast<GameLauncher::StatusType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr GameLauncher::ThirdType operator|(GameLauncher::ThirdType a, GameLauncher::ThirdType b) {
    return static_cast<GameLauncher::ThirdType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// The lookups, defined once both classes are complete.
template <typename T>
bool GameLauncher::Manager(const std::string& name, T*& manager) {
    manager = nullptr;
    GameLauncher* live = Launcher();
    if (live == nullptr) return false;
    AbstractManager* cached = nullptr;
    if (live->TryCache(name, cached) && cached->TryManager<T>(manager)) return true;
    manager = nullptr;
    if (live->loadedManagers.empty()) return false;
    const std::string find = live->Redirect(name);
    for (const auto& loaded : live->loadedManagers) {
        AbstractManager* found = nullptr;
        if (loaded && loaded->TryManager(find, found) && found != nullptr && found->TryManager<T>(manager)) {
            live->Cache(name, found);
            return true;
        }
    }
    for (const auto& loaded : live->loadedManagers) {
        if (loaded && loaded->TryManager<T>(manager)) {
            live->Cache(name, loaded.get());
            return true;
        }
    }
    manager = nullptr;
    return false;
}

template <typename T>
class GameLauncher::ManagerSequence {
public:
    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const ManagerSequence* sequence, size_t at) : sequence(sequence), at(at) { Settle(); }
        T* operator*() const { return current; }
        iterator& operator++() {
            ++at;
            Settle();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return Done() == other.Done() && (Done() || at == other.at); }

    private:
        bool Done() const { return sequence == nullptr || current == nullptr; }
        // Moves to the next loaded manager that answers, reading the list again at each step.
        void Settle() {
            current = nullptr;
            GameLauncher* live = sequence ? Launcher() : nullptr;
            if (live == nullptr) return;
            for (; at < live->loadedManagers.size(); ++at) {
                if (sequence->Answer(live->loadedManagers[at].get(), current)) return;
            }
            current = nullptr;
        }
        const ManagerSequence* sequence = nullptr;
        size_t at = 0;
        T* current = nullptr;
    };

    explicit ManagerSequence(std::optional<std::string> name) : name(std::move(name)) {}
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(); }
    std::vector<T*> ToList() const { return std::vector<T*>(begin(), end()); }

private:
    bool Answer(AbstractManager* loaded, T*& manager) const {
        manager = nullptr;
        if (loaded == nullptr) return false;
        if (!name) return loaded->TryManager<T>(manager);
        AbstractManager* found = nullptr;
        return loaded->TryManager(*name, found) && found != nullptr && found->TryManager<T>(manager);
    }
    std::optional<std::string> name;
};

template <typename T>
GameLauncher::ManagerSequence<T> GameLauncher::Managers() {
    return ManagerSequence<T>(std::nullopt);
}

template <typename T>
GameLauncher::ManagerSequence<T> GameLauncher::Managers(const std::string& name) {
    return ManagerSequence<T>(name);
}

}  // namespace Quorvik::Engine
