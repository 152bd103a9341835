/*
 * Carries a manager through its lifecycle phases and records how far it got in two flag sets, one
 * for its status and one for its outside-service start. AwakeManager has to run first, because it
 * settles the proxy and the child list that the later phases read. From then on a manager with a
 * proxy hands the phase or query over and leaves its own flags alone. Without a proxy it marks its
 * own state first and then passes the phase to its children, last to first. The third
 * initialisation runs as a separate task, and the Wait routines poll the flags once a frame to
 * follow it.
 */
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"

#include <exception>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevWindow.h"
#include "Vantor/Async/OperationCanceled.h"

namespace Quorvik::Engine {
namespace {

using StatusType = GameLauncher::StatusType;
using ThirdType = GameLauncher::ThirdType;

int32_t Bits(StatusType value) { return static_cast<int32_t>(value); }
int32_t Bits(ThirdType value) { return static_cast<int32_t>(value); }

// Names are joined in table order while their bits are taken out of rest. StatusType 6 gives
// "Create, Launch"; 7 leaves bit 1 over, so the names are dropped and the text is "7".
template <typename E>
std::string FlagText(E value, const std::pair<E, const char*> (&names)[3]) {
    if (Bits(value) == 0) return "None";
    std::string text;
    int32_t rest = Bits(value);
    for (const auto& [flag, name] : names) {
        if ((rest & Bits(flag)) == 0) continue;
        if (!text.empty()) text += ", ";
        text += name;
        rest &= ~Bits(flag);
    }
    // Bits without a name print as their number, as an enumeration's text does.
    if (rest != 0) text = std::to_string(Bits(value));
    return text;
}

// Rethrows the stored exception to reach its text. If the exception also carries a nested one,
// that text goes to inner; otherwise inner stays empty. Only one level of nesting is read.
std::string ExceptionMessage(const std::exception_ptr& error, std::string& inner) {
    inner.clear();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (const auto* nested = dynamic_cast<const std::nested_exception*>(&e); nested && nested->nested_ptr()) {
            try {
                nested->rethrow_nested();
            } catch (const std::exception& i) {
                inner = i.what();
            } catch (...) {
                inner = "unknown exception";
            }
        }
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// Mask bits missing from value must come to zero. Value 6 with mask 6 passes; value 2 with mask 6
// leaves 4 and fails. A mask of None passes for every value.
bool GameLauncher::AbstractManager::Has(StatusType value, StatusType mask) { return (Bits(mask) & ~Bits(value)) == 0; }
bool GameLauncher::AbstractManager::Has(ThirdType value, ThirdType mask) { return (Bits(mask) & ~Bits(value)) == 0; }

std::string GameLauncher::AbstractManager::Text(StatusType value) {
    static const std::pair<StatusType, const char*> names[3] = {
        {StatusType::Create, "Create"}, {StatusType::Launch, "Launch"}, {StatusType::Active, "Active"}};
    return FlagText(value, names);
}

std::string GameLauncher::AbstractManager::Text(ThirdType value) {
    static const std::pair<ThirdType, const char*> names[3] = {
        {ThirdType::Init, "Init"}, {ThirdType::Launch, "Launch"}, {ThirdType::Extra, "Extra"}};
    return FlagText(value, names);
}

void GameLauncher::AbstractManager::Message(const std::string& text) {
    // With no log available the text is dropped, so lifecycle code can call this without checking
    // first.
    if (auto* log = Dev::Log()) log->Message(*this, text);
}
void GameLauncher::AbstractManager::Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(*this, text);
}
void GameLauncher::AbstractManager::Error(const std::string& text) {
    if (auto* log = Dev::Log()) log->Error(*this, text);
}

void GameLauncher::AbstractManager::StateLine() {
    Message("State status<" + Text(status) + ">:third<" + Text(third) + ">");
}

// ---- lifecycle ----

void GameLauncher::AbstractManager::AwakeManager() {
    AbstractManager* made = nullptr;
    // The proxy is chosen once, here. When one takes over, this manager returns before setting
    // Create or asking for children, so its own status stays None.
    const bool proxied = ProxyManager(made);
    proxy = Vantor::Ref<AbstractManager>(made);
    if (proxied && proxy) {
        proxy->AwakeManager();
        return;
    }
    Message("Quor lifecycle <AwakeManager>");
    status = status | StatusType::Create;
    StateLine();
    // The hook fills the member list itself, which the later phases then walk. Empty entries are
    // skipped.
    if (ChildManager(child)) {
        for (auto it = child.rbegin(); it != child.rend(); ++it)
            if (*it) (*it)->AwakeManager();
    }
}

Vantor::Routine GameLauncher::AbstractManager::LaunchManager() {
    if (proxy) {
        co_await proxy->LaunchManager();
        co_return;
    }
    Message("Quor lifecycle <LaunchManager>");
    // A repeated launch is only reported: the flag is set again without effect and the children
    // are launched once more.
    if (Has(status, StatusType::Launch)) Error("Duplicate lifecycle <LaunchManager>");
    status = status | StatusType::Launch;
    StateLine();
    co_await WaitChildLaunch();
}

Vantor::Routine GameLauncher::AbstractManager::WaitChildLaunch() {
    // A snapshot: children added meanwhile wait for the next launch.
    const auto children = child;
    // Children launch one after another, each finishing before the next begins. Walking the copy
    // keeps the iterators valid if the child list changes while this routine is suspended.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* next = it->get()) co_await next->LaunchManager();
}

Vantor::Routine GameLauncher::AbstractManager::ThirdManager() {
    if (proxy) {
        co_await proxy->ThirdManager();
        co_return;
    }
    Message("Quor lifecycle <ThirdManager>");
    ThirdFactory made;
    // The inner call is the bool overload that supplies the factory, and it is asked on each pass.
    // The Init test keeps a second pass from starting the task again.
    if (ThirdManager(made) && made && !Has(third, ThirdType::Init)) {
        factory = std::move(made);
        // Init is set before the task starts, so it means "begun", not "succeeded".
        // WaitThirdLaunch relies on it to know that there is something to wait for.
        third = third | ThirdType::Init;
        StateLine();
        // The task is not awaited here, so the children's third phase goes ahead while this
        // manager's service is still initialising.
        StartAsync(AsyncBehaviour::Func(this, &AbstractManager::ThirdTask));
    }
    co_await WaitChildThird();
}

Vantor::Routine GameLauncher::AbstractManager::WaitChildThird() {
    const auto children = child;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* next = it->get()) co_await next->ThirdManager();
}

Vantor::Task<void> GameLauncher::AbstractManager::ThirdTask(Vantor::CancellationToken token) {
    Message("Third task");
    // The local copy lives in the coroutine's frame, so the callable being run does not depend on
    // the member while the task is suspended.
    const ThirdFactory run = factory;
    ThirdPair pair = co_await run(token);
    Message("Third prepare <" + Text(ThirdType::Init) + ">");
    bool init = false;
    // An empty init step counts as not initialised, just like one that returns false or fails:
    // third stays at Init (2) and the extra step is not run.
    if (pair.init) init = co_await ThirdStepRun(pair.init, ThirdType::Init, token);
    Message("Third complete <" + Text(ThirdType::Init) + ">");
    if (init) {
        third = third | ThirdType::Launch;
        Message("Third launch");
        Message("Third prepare <" + Text(ThirdType::Extra) + ">");
        bool extra = false;
        // Extra runs only after a successful init, and its failure does not undo Launch. Init true
        // with extra false ends at 2 + 4 = 6; both true end at 14.
        if (pair.extra) extra = co_await ThirdStepRun(pair.extra, ThirdType::Extra, token);
        Message("Third complete <" + Text(ThirdType::Extra) + ">");
        if (extra) {
            third = third | ThirdType::Extra;
            Message("Third extra");
        }
    }
    Message("Initialize complete");
}

Vantor::Task<bool> GameLauncher::AbstractManager::ThirdStepRun(ThirdStep step, ThirdType flag,
                                                             Vantor::CancellationToken token) {
    // A throw from the call itself is not caught here: it fails the whole task.
    Vantor::Task<bool> task = step();
    std::exception_ptr error;
    bool result = false;
    bool stopped = false;
    try {
        result = co_await task;
    } catch (const Vantor::OperationCanceled&) {
        // Cancelled because the manager stops: an orderly end, no fault.
        stopped = token.IsCancellationRequested();
        // A cancellation that this manager's token did not ask for came from elsewhere, so it is
        // kept as an error and logged below.
        if (!stopped) error = std::current_exception();
    } catch (...) {
        error = std::current_exception();
    }
    if (stopped) {
        Message("Third stopped <" + Text(flag) + ">");
        co_return false;
    }
    if (error) {
        std::string inner;
        const std::string message = ExceptionMessage(error, inner);
        Warning("Third error <" + Text(flag) + ">");
        Warning(message);
        // The nested cause gets its own warning line, after the outer message.
        if (!inner.empty()) Warning(inner);
        co_return false;
    }
    co_return result;
}

void GameLauncher::AbstractManager::StartManager() {
    if (proxy) {
        proxy->StartManager();
        return;
    }
    Message("Quor lifecycle <StartManager>");
    // Active is set before the children start, so a child that looks at its parent during its own
    // start already sees it as active.
    status = status | StatusType::Active;
    StateLine();
    const auto children = child;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) (*it)->StartManager();
}

// Adds no work or logging of its own; it only passes the update on to the proxy or the children.
void GameLauncher::AbstractManager::UpdateManager() {
    if (proxy) {
        proxy->UpdateManager();
        return;
    }
    const auto children = child;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) (*it)->UpdateManager();
}

void GameLauncher::AbstractManager::StopManager() {
    if (proxy) {
        proxy->StopManager();
        return;
    }
    Message("Quor lifecycle <StopManager>");
    // Clears Active alone, so 14 becomes 6. Create and Launch remain, and IsStatusLaunch still
    // holds for a stopped manager.
    status = static_cast<StatusType>(Bits(status) & ~Bits(StatusType::Active));
    StateLine();
    const auto children = child;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) (*it)->StopManager();
}

void GameLauncher::AbstractManager::DestroyManager() {
    if (proxy) {
        proxy->DestroyManager();
        // The proxy is released only after it has been told to destroy itself. Later queries are
        // then answered from this manager's own state.
        proxy.reset();
        return;
    }
    Message("Quor lifecycle <DestroyManager>");
    // Launch is left set: a stopped manager goes from 6 to 4. IsStatusLaunch then fails because it
    // also needs Create.
    status = static_cast<StatusType>(Bits(status) & ~Bits(StatusType::Create));
    StateLine();
    const auto children = child;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it) (*it)->DestroyManager();
}

// ---- names and queries ----

std::string GameLauncher::AbstractManager::Name() {
    if (proxy) return proxy->Name();
    // typeid on the dereferenced object gives the most derived class, so each subclass reports its
    // own name. The text is built at the first call and reused.
    if (cache.empty()) cache = Dev::TypeName(typeid(*this));
    return cache;
}

// Searches the whole tree below this manager, depth first, so a match on a nested child counts as
// a match here.
bool GameLauncher::AbstractManager::IsName(const std::string& check) {
    if (proxy) return proxy->IsName(check);
    if (Name() == check) return true;
    for (auto it = child.rbegin(); it != child.rend(); ++it)
        if (*it && (*it)->IsName(check)) return true;
    return false;
}

// The same search order as IsName, but it hands back the manager that matched. Behind a proxy that
// is the proxy or one of its descendants. On failure the output is null.
bool GameLauncher::AbstractManager::TryManager(const std::string& check, AbstractManager*& manager) {
    if (proxy) return proxy->TryManager(check, manager);
    manager = nullptr;
    if (Name() == check) {
        manager = this;
        return true;
    }
    for (auto it = child.rbegin(); it != child.rend(); ++it)
        if (*it && (*it)->TryManager(check, manager)) return true;
    manager = nullptr;
    return false;
}

std::string GameLauncher::AbstractManager::StateStatus() { return proxy ? proxy->StateStatus() : Text(status); }
std::string GameLauncher::AbstractManager::StateThird() { return proxy ? proxy->StateThird() : Text(third); }

void GameLauncher::AbstractManager::DebugManager(IDevMenu& menu) {
    // The window reads the states each time this callback runs, so it shows current values and not
    // those from when it was opened.
    menu.Window("State", [self = Vantor::Ref<AbstractManager>(this)](IDevWindow& window) {
        AbstractManager* manager = self.get();
        if (manager == nullptr) return;  // the window outlived its manager
        window.Label("Self\nStatus=" + manager->StateStatus() + "\nThird=" + manager->StateThird());
        for (auto it = manager->child.rbegin(); it != manager->child.rend(); ++it) {
            if (AbstractManager* each = it->get())
                window.Label(each->Name() + "\nStatus=" + each->StateStatus() + "\nThird=" + each->StateThird());
        }
    });
}

// An empty check gives false here, while WaitStatus treats an empty check as nothing to wait for
// and returns at once.
bool GameLauncher::AbstractManager::IsStatus(const StatusCheck& check) {
    if (proxy) return proxy->IsStatus(check);
    return check && check(status);
}

bool GameLauncher::AbstractManager::IsThird(const ThirdCheck& check) {
    if (proxy) return proxy->IsThird(check);
    return check && check(third);
}

// The check is taken by value so that the coroutine owns it across frames. It is tested before the
// first suspension, so a condition that already holds costs no frame.
Vantor::Routine GameLauncher::AbstractManager::WaitStatus(StatusCheck check) {
    if (proxy) {
        co_await proxy->WaitStatus(std::move(check));
        co_return;
    }
    if (!check) co_return;
    while (!check(status)) co_await Vantor::NextFrame{};
}

// Follows the same rules as WaitStatus, applied to the third flags.
Vantor::Routine GameLauncher::AbstractManager::WaitThird(ThirdCheck check) {
    if (proxy) {
        co_await proxy->WaitThird(std::move(check));
        co_return;
    }
    if (!check) co_return;
    while (!check(third)) co_await Vantor::NextFrame{};
}

bool GameLauncher::AbstractManager::IsStatusLaunch() {
    return IsStatus([](StatusType s) { return Has(s, StatusType::Create | StatusType::Launch); });
}

Vantor::Routine GameLauncher::AbstractManager::WaitStatusLaunch() {
    // A manager that is not in the Create state ends the wait at once, so callers are not held up
    // by one that was never awakened or is already destroyed.
    if (!IsStatus([](StatusType s) { return Has(s, StatusType::Create); })) co_return;
    co_await WaitStatus([](StatusType s) { return Has(s, StatusType::Launch); });
}

bool GameLauncher::AbstractManager::IsThirdLaunch() {
    return IsThird([](ThirdType t) { return Has(t, ThirdType::Init | ThirdType::Launch); });
}

Vantor::Routine GameLauncher::AbstractManager::WaitThirdLaunch(bool withExtra) {
    // Without Init no third task was started, so there is nothing to wait for.
    if (!IsThird([](ThirdType t) { return Has(t, ThirdType::Init); })) co_return;
    // The mask is 4, or 12 when the extra step must be complete too.
    const ThirdType mask = withExtra ? ThirdType::Launch | ThirdType::Extra : ThirdType::Launch;
    co_await WaitThird([mask](ThirdType t) { return Has(t, mask); });
}

// ---- engine callbacks ----

void GameLauncher::AbstractManager::Awake() { Message("Awake"); }
void GameLauncher::AbstractManager::OnEnable() { Message("OnEnable"); }

void GameLauncher::AbstractManager::Start() {
    Message("Start");
    // The check below runs in the editor only. It reports a manager whose name no loaded manager
    // answers to, either itself or through its proxy or children.
    if (!App::Platform().IsEditor()) return;
    GameLauncher* live = GameLauncher::Launcher();
    if (live == nullptr) return;
    const std::string name = Name();
    const auto& loaded = live->LoadedManagers();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (*it && (*it)->IsName(name)) return;
    Error("Check launch sequence = " + name);
}

void GameLauncher::AbstractManager::OnDisable() { Message("OnDisable"); }
void GameLauncher::AbstractManager::OnDestroy() { Message("OnDestroy"); }

}  // namespace Quorvik::Engine
