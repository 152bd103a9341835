#include "Assets/Scripts/Board/GUIBubbleHolder.h"

namespace GUIBubbleHolderRoutines {

Vantor::Routine HideAndReturn(Vantor::Ref<GUITimerBubble> hiding, std::function<void(GUILevelLayer*)> giveBack,
                              std::shared_ptr<bool> done) {
    if (GUITimerBubble* held = hiding.get()) co_await held->Hide();
    GUILevelLayer* layer = nullptr;
    Quorvik::Engine::GUILayer::TryLayer(layer);
    *done = true;
    if (giveBack) giveBack(layer);
}

Vantor::Routine WaitDone(Vantor::Ref<GUITimerBubble> hiding, std::shared_ptr<bool> done) {
    while (!*done && hiding) co_await Vantor::NextFrame{};
}

}  // namespace GUIBubbleHolderRoutines
