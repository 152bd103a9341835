/*
 * Filters the change event shared by all texts down to one target.
 */
#include "Runtime/Engine/GUI/GUITextWatch.h"

#include <utility>

#include "Runtime/Engine/GUI/GUIText.h"

namespace Quorvik::Engine {

void GUITextWatch::Start(std::function<GUIBehaviour*()> target, std::function<void()> changed) {
    // Overwriting a valid handle would leave the earlier listener with no way to be removed.
    if (handle.Valid()) return;
    handle = GUIText::OnChange().Add([target = std::move(target), changed = std::move(changed)](GUIText* text) {
        GUIBehaviour* watched = target();
        // Both sides are compared as GUIBehaviour pointers.
        if (watched != nullptr && static_cast<GUIBehaviour*>(text) == watched) changed();
    });
}

void GUITextWatch::Stop() {
    if (handle.Valid()) GUIText::OnChange().Remove(handle);
    handle = {};
}

}  // namespace Quorvik::Engine
