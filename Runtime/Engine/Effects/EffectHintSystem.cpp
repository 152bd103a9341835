/*
 * Shows and hides pooled hint texts. A queued Show waits in waitHints until LateUpdate, takes a
 * hint with PopItem, runs a process on it and gives it back with PushItem when the process reports
 * done; ShowImmediate does all this inside the call. showHints lists the hints currently out, and
 * the hide operations work on a snapshot of it. Awake must restore a copy's preset and parent
 * before StartRoutine builds the pool from them.
 */
#include "Runtime/Engine/Effects/EffectHintSystem.h"

#include <memory>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/TransformExtension.h"
#include "Runtime/Engine/Extensions/TransformPath.h"
#include "Runtime/Engine/Pools/PoolExtension.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

namespace {

// {-1} stands for no place: a null reference, or one outside root's tree.
std::vector<int32_t> PlaceOf(const Vantor::Transform* root, const Vantor::Transform* at) {
    std::vector<int32_t> path;
    if (at == nullptr || !TransformPath::PathOf(root, at, path)) return {-1};
    return path;
}

Vantor::Transform* FindAt(Vantor::Transform* root, const std::vector<int32_t>& path) {
    // Tested before AtPath because the marker is not a child index.
    if (!path.empty() && path[0] < 0) return nullptr;
    return TransformPath::AtPath(root, path);
}

}  // namespace

// An original still waiting for Awake holds paths instead of references, so the paths are passed
// on. Queue, shown list and pool are not copied: the new component starts with them empty.
EffectHintSystem::EffectHintSystem(const EffectHintSystem& other) : GameBehaviour(other), copied(true) {
    if (other.copied) {
        copiedPreset = other.copiedPreset;
        copiedHints = other.copiedHints;
        return;
    }
    const Vantor::Transform* root = other.sceneObject() != nullptr ? other.sceneObject()->transform() : nullptr;
    copiedPreset = PlaceOf(root, other.preset ? other.preset->transform() : nullptr);
    copiedHints = PlaceOf(root, other.hints.get());
}

std::unique_ptr<Vantor::Component> EffectHintSystem::Clone() const { return std::make_unique<EffectHintSystem>(*this); }

void EffectHintSystem::Awake() {
    if (!copied) return;
    copied = false;
    Vantor::Transform* root = sceneObject() != nullptr ? sceneObject()->transform() : nullptr;
    Vantor::Transform* at = FindAt(root, copiedPreset);
    preset = at != nullptr ? at->GetComponent<EffectHintText>() : nullptr;
    hints = FindAt(root, copiedHints);
}

// Falls back to the component's own transform when no parent is set.
Vantor::Transform* EffectHintSystem::Hints() {
    if (Vantor::Transform* parent = hints.get()) return parent;
    return Transform();
}

void EffectHintSystem::Start() { StartCoroutine(StartRoutine()); }

Vantor::Routine EffectHintSystem::StartRoutine() {
    if (EffectHintText* template_ = preset.get()) {
        pool = PoolReferTemplate::Create(template_, Hints(), 1);
        template_->sceneObject()->SetActive(false);
    }
    if (Vantor::Transform* parent = Hints()) {
        // The preset may sit among them: it is the pool's template, never a hint on show.
        for (int32_t i = 0; i < parent->childCount(); ++i)
            if (auto* placed = parent->GetChild(i)->GetComponent<EffectHintText>(); placed != nullptr && placed != preset.get())
                showHints.emplace_back(placed);
    }
    // From here on OnEnable may hide. The Hide below also drops requests queued before this point
    // and sends the placed hints through PushItem once they have hidden, so they join the pool.
    started = true;
    Hide(Callback());
    if (PoolReferTemplate* own = pool.get()) co_await own->Prewarm();
}

void EffectHintSystem::OnEnable() {
    if (started) Hide(Callback());
}

void EffectHintSystem::OnDisable() { Hide(Callback()); }

void EffectHintSystem::LateUpdate() {
    if (waitHints.empty()) return;
    // Requests queued by a running request run in this pass too.
    for (size_t i = 0; i < waitHints.size(); ++i) {
        // Copied, not referenced: a request that queues another can reallocate waitHints, and one
        // that calls Hide empties it, while the function is still running.
        auto request = waitHints[i];
        request();
    }
    waitHints.clear();
}

EffectHintText* EffectHintSystem::PopItem() {
    EffectHintText* hint = nullptr;
    if (!PoolExtension::ExtPop(pool.get(), hint) || hint == nullptr) {
        if (auto* log = Dev::Log()) log->Warning(*this, "Check logic, pool gave no hint");
        return nullptr;
    }
    // Reset before any process runs, because a process may pin the hint to a world position and a
    // later reset would undo that.
    TransformExtension::ExtResetLocal(hint->transform());
    showHints.emplace_back(hint);
    return hint;
}

void EffectHintSystem::PushItem(EffectHintText* item) {
    // Entries that read null go too, so PushItem(nullptr) works as a clean-up. This comes before
    // the alive check so that a destroyed hint also leaves the list.
    std::erase_if(showHints, [item](const auto& entry) { return entry.get() == item || entry.get() == nullptr; });
    if (!Vantor::Object::IsAlive(item)) return;
    PoolExtension::ExtPush(pool.get(), item);
    TransformExtension::ExtResetLocal(item->transform());
}

// Only queues the request. The process must call its done to bring the hint back to the pool;
// until then it stays in showHints. self is a Ref because the request and its done may outlive
// this component.
void EffectHintSystem::Show(Callback callback, Process process) {
    Vantor::Ref<EffectHintSystem> self(this);
    waitHints.emplace_back([self, callback = std::move(callback), process = std::move(process)] {
        EffectHintSystem* system = self.get();
        if (system == nullptr) return;
        EffectHintText* hint = system->PopItem();
        // Without a hint the request ends and callback is not called.
        if (hint == nullptr) return;
        process(hint, [self, callback](EffectHintText* shown) {
            // Pushed first, so callback receives a hint that has already been given back.
            if (EffectHintSystem* owner = self.get()) owner->PushItem(shown);
            if (callback) callback(shown);
        });
    });
}

// Bypasses waitHints, and the hint is pushed back before the call returns, so it does not stay in
// showHints.
void EffectHintSystem::ShowImmediate(ProcessImmediate process) {
    EffectHintText* hint = PopItem();
    if (hint == nullptr) return;
    process(hint);
    PushItem(hint);
}

void EffectHintSystem::Hide(Callback callback, Process process) {
    waitHints.clear();
    // A done may run during the loop, and its PushItem edits showHints, so the loop needs its own
    // copy.
    const auto snapshot = showHints;
    if (snapshot.empty()) {
        // With nothing on show the callback runs at once, with null.
        if (callback) callback(nullptr);
        return;
    }
    auto left = std::make_shared<size_t>(snapshot.size());
    Vantor::Ref<EffectHintSystem> self(this);
    for (const auto& entry : snapshot) {
        EffectHintText* hint = entry.get();
        Done done = [self, callback, left](EffectHintText* hidden) {
            if (EffectHintSystem* owner = self.get()) owner->PushItem(hidden);
            // For three hints the counter goes 3, 2, 1, 0 and callback runs once, with the hint
            // that finished last. The test against 0 keeps an extra done from wrapping the
            // unsigned counter.
            if (*left > 0 && --*left == 0 && callback) callback(hidden);
        };
        if (hint == nullptr) {
            // A vanished hint still has to be counted, or the total would not reach 0.
            done(nullptr);
            continue;
        }
        process(hint, std::move(done));
    }
}

void EffectHintSystem::HideImmediate(ProcessImmediate process) {
    waitHints.clear();
    const auto snapshot = showHints;
    for (size_t i = snapshot.size(); i-- > 0;) {
        EffectHintText* hint = snapshot[i].get();
        if (hint != nullptr) process(hint);
        // Runs for null as well, which removes the dead entry.
        PushItem(hint);
    }
}

void EffectHintSystem::Show(const std::string& text, Callback callback) {
    // text is captured by value since the request runs later, in LateUpdate.
    Show(std::move(callback), [text](EffectHintText* hint, Done done) { hint->Show(text, std::move(done)); });
}

void EffectHintSystem::Show(Vantor::Vector3 world, const std::string& text, Callback callback) {
    Show(std::move(callback), [world, text](EffectHintText* hint, Done done) { hint->Show(world, text, std::move(done)); });
}

void EffectHintSystem::ShowImmediate(const std::string& text) {
    ShowImmediate([text](EffectHintText* hint) { hint->ShowImmediate(text); });
}

void EffectHintSystem::ShowImmediate(Vantor::Vector3 world, const std::string& text) {
    ShowImmediate([world, text](EffectHintText* hint) { hint->ShowImmediate(world, text); });
}

void EffectHintSystem::Hide(Callback callback) {
    Hide(std::move(callback), [](EffectHintText* hint, Done done) { hint->Hide(std::move(done)); });
}

void EffectHintSystem::Hide(Vantor::Vector3 world, Callback callback) {
    Hide(std::move(callback), [world](EffectHintText* hint, Done done) {
        // Pinned first, so the hint is already at world while it plays its hiding.
        hint->Constraint(world);
        hint->Hide(std::move(done));
    });
}

void EffectHintSystem::HideImmediate() {
    HideImmediate([](EffectHintText* hint) { hint->HideImmediate(); });
}

void EffectHintSystem::HideImmediate(Vantor::Vector3 world) {
    HideImmediate([world](EffectHintText* hint) {
        hint->Constraint(world);
        hint->HideImmediate();
    });
}

bool EffectHintSystem::IsPlaying() const {
    for (const auto& entry : showHints)
        if (EffectHintText* hint = entry.get(); hint != nullptr && hint->IsPlaying()) return true;
    return false;
}

bool EffectHintSystem::HasValue(const std::string& text) const {
    for (const auto& entry : showHints)
        if (EffectHintText* hint = entry.get(); hint != nullptr && hint->IsPlaying() && hint->Text() == text)
            return true;
    return false;
}

}  // namespace Quorvik::Engine
