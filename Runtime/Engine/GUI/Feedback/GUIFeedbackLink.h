#pragma once

#include <functional>
#include <vector>

#include "Vantor/Core/Component.h"

namespace Quorvik::Engine {

class GUIButton;
class GUIScroll;

// The six interactions a feedback companion reacts to.
enum class GUIFeedbackKind { OnClick, OnUp, OnDown, NonClick, NonUp, NonDown };

// A companion's subscription to the interactions of the control it serves: a button (passing
// the button) or a scroll view (passing the pressed entry). Dropped on `Clear` and when it goes;
// a control destroyed meanwhile is not touched.
class GUIFeedbackLink {
public:
    using Handler = std::function<void(GUIFeedbackKind, Vantor::Component* served)>;

    GUIFeedbackLink() = default;
    GUIFeedbackLink(const GUIFeedbackLink&) {}
    GUIFeedbackLink& operator=(const GUIFeedbackLink&) = delete;
    ~GUIFeedbackLink() { Clear(); }

    void Listen(GUIButton* button, Handler handler);
    void Listen(GUIScroll* scroll, Handler handler);
    void Clear();
    bool Listening() const { return !removes.empty(); }

private:
    std::vector<std::function<void()>> removes;
};

}  // namespace Quorvik::Engine
