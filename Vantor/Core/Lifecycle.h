#pragma once

#include <cstddef>
#include <unordered_set>

namespace Vantor {

class Behaviour;
class SceneObject;

// Calls the behaviours' hooks in the engine's order. Hooks that throw are logged and skipped.
class Lifecycle {
public:
    // Brings the hooks of a subtree (or one behaviour) in line with its active and enabled state.
    static void Sync(SceneObject* root);
    static void Sync(Behaviour* behaviour);
    // Inside a batch (scene build, instantiate) hooks wait until the outermost batch ends.
    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

    // Disable hooks then destroy hooks of a subtree (pre-order), with its routines stopped.
    static void TearDown(SceneObject* root);
    static void TearDown(Behaviour* behaviour);

    // Frame phases, called by the player.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunGUI();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();
    static void BroadcastLowMemory();

    static void Register(Behaviour* behaviour);
    static void Unregister(Behaviour* behaviour);
    static std::size_t Count();
    static void Reset();

private:
    // Sync of a subtree; notes each object walked when asked.
    static void SyncTree(SceneObject* root, std::unordered_set<const SceneObject*>* walked);
};

}  // namespace Vantor
