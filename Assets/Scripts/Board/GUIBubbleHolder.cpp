/*
 * Runs a bubble's hide on the bubble itself while the caller waits on a shared flag, so a wait
 * that is dropped early still sees the bubble returned.
 */
#include "Assets/Scripts/Board/GUIBubbleHolder.h"

Vantor::Routine GUIBubbleRoutines::HideAndReturn(Vantor::Ref<GUITimerBubble> hiding, Back back,
                                                 std::shared_ptr<bool> done) {
    if (GUITimerBubble* held = hiding.get()) co_await held->Hide();
    IBubbleLayer* layer = IBubbleLayer::Find();
    *done = true;
    if (back) back(hiding.get(), layer);
}

Vantor::Routine GUIBubbleRoutines::WaitDone(Vantor::Ref<GUITimerBubble> hiding, std::shared_ptr<bool> done) {
    while (!*done && hiding) co_await Vantor::NextFrame{};
}
