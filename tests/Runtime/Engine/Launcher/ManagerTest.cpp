/*
 * Drives launcher managers through their phases by hand and checks what they record, log and
 * report. Scene objects are built without a running launcher, and the fixture's static helpers
 * reach the phase methods through member pointers. Awake, Start, Stop and Destroy are plain calls,
 * while the launch and outside-service phases are coroutines started on the manager itself.
 * Results are read from the shared `calls` list, the logged lines and the manager's state texts. A
 * test that finishes a pending service step must play frames before the new state shows.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevWindow.h"
#include "Runtime/Engine/Launcher/GameLauncherExtension.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {
namespace {

using StatusType = GameLauncher::StatusType;
using ThirdType = GameLauncher::ThirdType;
using Base = GameLauncher::AbstractManager;

// A manager with an outside service whose two steps the test finishes.
class ServiceManager : public RecordManager {
public:
    // Ends the first service step: the Launch flag appears once this task yields true, not when
    // the step begins.
    Vantor::TaskCompletionSource<bool> init;
    Vantor::TaskCompletionSource<bool> extra;
    bool hasService = true;

protected:
    // Without a service the call goes to the base, and the third state then stays None. The switch
    // therefore has to be set before the Third phase runs.
    bool ThirdManager(ThirdFactory& manager) override {
        if (!hasService) return AbstractManager::ThirdManager(manager);
        // The factory's own task is already complete when it is returned, so the waits left are
        // init and extra, which the test ends when it likes. The lambdas keep a raw `this`, so the
        // manager must outlive them.
        manager = [this](Vantor::CancellationToken) {
            ThirdPair pair{[this] { return init.Task(); }, [this] { return extra.Task(); }};
            Vantor::TaskCompletionSource<ThirdPair> made;
            made.TrySetResult(pair);
            return made.Task();
        };
        return true;
    }
};

// A manager that hands everything to another one.
class ProxyHolder : public AbstractManager {
public:
    Vantor::Ref<Base> target;

protected:
    // The target is written even when it is null, and the result says whether there is one. An
    // empty `target` thus gives false and a null manager.
    bool ProxyManager(Base*& manager) override {
        manager = target.get();
        return manager != nullptr;
    }
};

class ManagerTest : public LaunchFixture {
protected:
    // The phases are the launcher's to call; a launcher-like friend reaches them here.
    struct Access : GameLauncher::AbstractManager {
        // A protected member may be named only through the derived type, yet the pointer keeps the
        // base as its class, because the method is declared there. That is why it can be applied
        // to a Base* that is no Access at all.
        static Vantor::Routine Launch(Base* m) { return (m->*(&Access::LaunchManager))(); }
        static Vantor::Routine Third(Base* m) {
            // ThirdManager is overloaded, so the typed pointer picks the version without arguments
            // that returns a routine, not the one that fills in a factory.
            Vantor::Routine (Base::*routine)() = &Access::ThirdManager;
            return (m->*routine)();
        }
        static void Awake(Base* m) { (m->*(&Access::AwakeManager))(); }
        static void Start(Base* m) { (m->*(&Access::StartManager))(); }
        static void Stop(Base* m) { (m->*(&Access::StopManager))(); }
        static void Destroy(Base* m) { (m->*(&Access::DestroyManager))(); }
        static void Debug(Base* m, IDevMenu& menu) { (m->*(&Access::DebugManager))(menu); }
    };

    static void Awake(Base* manager) { Access::Awake(manager); }
    static void StartM(Base* manager) { Access::Start(manager); }
    static void Stop(Base* manager) { Access::Stop(manager); }
    static void Destroy(Base* manager) { Access::Destroy(manager); }
    // The manager itself runs the routine. Tests read the state right after this call without a
    // frame, so they rely on the routine running up to its first wait inside StartCoroutine.
    static void Launch(Base* manager) { manager->StartCoroutine(Access::Launch(manager)); }
    static void Third(Base* manager) { manager->StartCoroutine(Access::Third(manager)); }
};

TEST_F(ManagerTest, FlagTextsAndTests) {
    struct Case {
        StatusType status;
        const char* text;
        bool create, launch, active;
    };
    // The texts follow the order of the flags, not of the operands: Launch | Active | Create still
    // reads "Create, Launch, Active". The last row shows that each test looks at its own bit,
    // since Launch without Create is launched but not created.
    const Case cases[] = {
        {StatusType::None, "None", false, false, false},
        {StatusType::Create, "Create", true, false, false},
        {StatusType::Create | StatusType::Launch, "Create, Launch", true, true, false},
        {StatusType::Launch | StatusType::Active | StatusType::Create, "Create, Launch, Active", true, true, true},
        {StatusType::Launch, "Launch", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base::Text(c.status), c.text);
        EXPECT_EQ(GameLauncherExtension::IsCreate(c.status), c.create);
        EXPECT_EQ(GameLauncherExtension::IsLaunch(c.status), c.launch);
        EXPECT_EQ(GameLauncherExtension::IsActive(c.status), c.active);
    }
    EXPECT_EQ(Base::Text(ThirdType::Init | ThirdType::Extra), "Init, Extra");
    EXPECT_TRUE(Base::Has(ThirdType::None, ThirdType::None));  // a zero mask always holds
    // An empty total counts as finished, so 0 of 0 gives 1 and no division by zero. Too many parts
    // are capped: 5 of 3 also gives 1.
    EXPECT_EQ(GameLauncher::Percent(0, 0), 1.0f);
    // The compare is exact: the expected value is a double quotient narrowed to float once.
    EXPECT_EQ(GameLauncher::Percent(1, 3), static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(GameLauncher::Percent(5, 3), 1.0f);
}

// Three managers share one object and only the first is driven by hand, so the entries of the
// other two in `calls` come from the first one passing each phase on.
TEST_F(ManagerTest, FirstManagerOfAnObjectAdoptsTheOthersLastToFirst) {
    auto* holder = Vantor::SceneObject::Create("Holder");
    auto* first = holder->AddComponent<AlphaManager>();
    auto* second = holder->AddComponent<BetaManager>();
    auto* third = holder->AddComponent<ServiceManager>();
    // Alone on its object, this manager adopts nothing. It has the same class as `second`, which
    // shows that adoption goes by object and not by type.
    auto* single = Vantor::SceneObject::Create("Single")->AddComponent<BetaManager>();
    Awake(first);
    Awake(single);
    ASSERT_EQ(first->Child().size(), 2u);
    EXPECT_TRUE(single->Child().empty());
    StartM(first);
    Stop(first);
    Destroy(first);
    // Within each phase the parent comes first, then the children from the last added to the
    // first: Alpha, Service, Beta. Stop and Destroy keep that order and do not reverse it. The
    // fourth entry is the Awake of the single manager.
    EXPECT_EQ(calls, (std::vector<std::string>{"AlphaManager:Awake", "ServiceManager:Awake", "BetaManager:Awake",
                                               "BetaManager:Awake", "AlphaManager:Start", "ServiceManager:Start",
                                               "BetaManager:Start", "AlphaManager:Stop", "ServiceManager:Stop",
                                               "BetaManager:Stop", "AlphaManager:Destroy", "ServiceManager:Destroy",
                                               "BetaManager:Destroy"}));
    // The name search goes through the children; the type search stays on the object.
    Base* found = nullptr;
    EXPECT_TRUE(first->TryManager("BetaManager", found));
    EXPECT_EQ(found, second);
    EXPECT_TRUE(first->IsName("ServiceManager"));
    ServiceManager* typed = nullptr;
    EXPECT_TRUE(first->TryManager(typed));
    EXPECT_EQ(typed, third);
    // Destroyed, a launched manager is no longer launched-and-awake.
    Launch(single);
    EXPECT_TRUE(single->IsStatusLaunch());
    // Destroy clears Create but leaves Launch, so the text still reads "Launch" while
    // IsStatusLaunch, which needs both, turns false.
    Destroy(single);
    EXPECT_FALSE(single->IsStatusLaunch());
    EXPECT_EQ(single->StateStatus(), "Launch");
}

TEST_F(ManagerTest, StateWindowShowsSelfThenEachChildLastToFirst) {
    struct Menu : IDevMenu {
        void Button(const std::string&, std::function<void()>, const std::string&, int32_t) override {}
        void Window(const std::string& text, std::function<void(IDevWindow&)> callback, const std::string&,
                    int32_t) override {
            // The callback is kept and not run, so the test decides when the window is built, even
            // after the manager has been destroyed.
            titles.push_back(text);
            build = std::move(callback);
        }
        std::vector<std::string> titles;
        std::function<void(IDevWindow&)> build;
    };
    struct Window : IDevWindow {
        void Button(const std::string&, std::function<void()>, const std::string&, int32_t) override {}
        void Label(const std::string& text, const std::string&, int32_t) override { labels.push_back(text); }
        std::vector<std::string> labels;
    };
    auto* holder = Vantor::SceneObject::Create("Holder");
    auto* first = holder->AddComponent<AlphaManager>();
    holder->AddComponent<BetaManager>();
    holder->AddComponent<ServiceManager>();
    Awake(first);
    // One launch reaches the children too, as the labels below show. Nobody calls Start, so no
    // label has Active, and the Third phase is not run, so even the manager with a service shows
    // Third=None.
    Launch(first);
    Menu menu;
    Access::Debug(first, menu);
    ASSERT_EQ(menu.titles, (std::vector<std::string>{"State"}));
    Window window;
    menu.build(window);
    EXPECT_EQ(window.labels, (std::vector<std::string>{"Self\nStatus=Create, Launch\nThird=None",
                                                       "ServiceManager\nStatus=Create, Launch\nThird=None",
                                                       "BetaManager\nStatus=Create, Launch\nThird=None"}));
    // A window built after its manager is gone shows nothing.
    Vantor::Object::DestroyImmediate(holder);
    Window late;
    menu.build(late);
    EXPECT_TRUE(late.labels.empty());
}

TEST_F(ManagerTest, SecondLaunchIsLoggedAsDuplicate) {
    auto* manager = Vantor::SceneObject::Create("M")->AddComponent<AlphaManager>();
    Awake(manager);
    Launch(manager);
    EXPECT_FALSE(LoggedLine("[AlphaManager]:Duplicate lifecycle <LaunchManager>"));
    // The second launch changes no flag: the duplicate line comes with a state line that still
    // reads "Create, Launch".
    Launch(manager);
    EXPECT_TRUE(LoggedLine("[AlphaManager]:Duplicate lifecycle <LaunchManager>"));
    EXPECT_TRUE(LoggedLine("[AlphaManager]:State status<Create, Launch>:third<None>"));
}

// The third state grows step by step: Init once the service is started, Launch after init yields
// true. Extra is missing at the end because its task throws.
TEST_F(ManagerTest, OutsideServiceStepsSetTheirFlagsOnlyOnSuccess) {
    auto* manager = Vantor::SceneObject::Create("S")->AddComponent<ServiceManager>();
    Awake(manager);
    bool ended = false;
    struct Waiter : Vantor::Behaviour {
        Vantor::Routine Run(Base* m, bool* ended) {
            // The argument true makes the wait include the extra step, so a finished init alone
            // does not end it.
            co_await m->WaitThirdLaunch(true);
            *ended = true;
        }
    };
    Third(manager);
    EXPECT_EQ(manager->StateThird(), "Init");
    auto* waiter = manager->sceneObject()->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Run(manager, &ended));
    manager->init.TrySetResult(true);
    Vantor::Player::Step(2);
    EXPECT_EQ(manager->StateThird(), "Init, Launch");
    EXPECT_FALSE(ended);
    // The exception is caught and logged in two lines, the failed step and its text.
    // Initialization still completes, and the flags gained earlier stay.
    manager->extra.TrySetException(std::make_exception_ptr(std::runtime_error("store closed")));
    Vantor::Player::Step(2);
    EXPECT_EQ(manager->StateThird(), "Init, Launch");
    EXPECT_TRUE(LoggedLine("[ServiceManager]:Third error <Extra>"));
    EXPECT_TRUE(LoggedLine("[ServiceManager]:store closed"));
    EXPECT_TRUE(LoggedLine("[ServiceManager]:Initialize complete"));
    Vantor::Player::Step(3);
    EXPECT_FALSE(ended);  // the extra step failed: waiting with extra never ends
    // A second routine does not start the service again.
    Third(manager);
    EXPECT_EQ(manager->StateThird(), "Init, Launch");
}

// A step cancelled because its manager stops has not failed: one line, no warning.
TEST_F(ManagerTest, AServiceStepCancelledByItsStoppingManagerIsNoError) {
    auto* manager = Vantor::SceneObject::Create("S")->AddComponent<ServiceManager>();
    Awake(manager);
    Third(manager);
    Vantor::Player::Step(2);
    // The order matters: the object goes inactive before the task is cancelled, so the cancel
    // reaches a manager that is already stopping. That is what separates "stopped" from "error" in
    // the log.
    manager->sceneObject()->SetActive(false);
    manager->init.TrySetCanceled();
    Vantor::Player::Step(2);
    EXPECT_TRUE(LoggedLine("[ServiceManager]:Third stopped <Init>"));
    EXPECT_FALSE(LoggedLine("[ServiceManager]:Third error <Init>"));
    // The cancelled step takes nothing back: Init stays and Launch is never added.
    EXPECT_EQ(manager->StateThird(), "Init");
}

TEST_F(ManagerTest, WaitThirdLaunchWithoutServiceEndsAtOnce) {
    auto* manager = Vantor::SceneObject::Create("S")->AddComponent<ServiceManager>();
    manager->hasService = false;
    Awake(manager);
    Third(manager);
    EXPECT_EQ(manager->StateThird(), "None");
    EXPECT_FALSE(manager->IsThirdLaunch());
    bool ended = false;
    struct Waiter : Vantor::Behaviour {
        Vantor::Routine Run(Base* m, bool* ended) {
            co_await m->WaitThirdLaunch(false);
            *ended = true;
        }
    };
    auto* waiter = manager->sceneObject()->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Run(manager, &ended));
    // No frame has been played, so the wait ended inside StartCoroutine. With no service there is
    // nothing to wait for, and a caller must not hang on it.
    EXPECT_TRUE(ended);
}

TEST_F(ManagerTest, ProxyAnswersForTheHolderExceptTheTypeSearch) {
    auto* target = Vantor::SceneObject::Create("Target")->AddComponent<BetaManager>();
    auto* holderObject = Vantor::SceneObject::Create("Holder");
    auto* holder = holderObject->AddComponent<ProxyHolder>();
    auto* beside = holderObject->AddComponent<AlphaManager>();
    // The target is set before Awake, so that the holder's phases go to it from the first one on.
    holder->target = Vantor::Ref<Base>(target);
    Awake(holder);
    StartM(holder);
    EXPECT_EQ(holder->Name(), "BetaManager");
    EXPECT_EQ(holder->StateStatus(), "Create, Active");
    // The AlphaManager beside the holder is missing here: the phases went to the target on its own
    // object, so the holder adopted no neighbour.
    EXPECT_EQ(calls, (std::vector<std::string>{"BetaManager:Awake", "BetaManager:Start"}));
    BetaManager* beta = nullptr;
    EXPECT_FALSE(holder->TryManager(beta));  // the holder's own object has none
    AlphaManager* alpha = nullptr;
    EXPECT_TRUE(holder->TryManager(alpha));
    EXPECT_EQ(alpha, beside);
    Destroy(holder);
    // `target` is still set at this point, so the null result shows that Destroy drops the proxy
    // the holder had taken. From then on the holder answers with its own name.
    EXPECT_EQ(holder->Proxy(), nullptr);
    EXPECT_EQ(holder->Name(), "ProxyHolder");
}

}  // namespace
}  // namespace LaunchTests
