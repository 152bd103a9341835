#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RichText.h"

namespace GUI {

// The warning strip over the board: shown at full strength, it waits, then fades out on game
// time and deactivates. A new warning while one shows starts the full time again. The strip is
// the group's object, apart from this component's own, so hiding it leaves the routine running.
class GUIWarning : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr float ClosingDelay = 0.5f;
    static constexpr float FadeDuration = 0.5f;
    static constexpr float Zero = 0.0f;

    Vantor::Ref<Vantor::CanvasGroup> warningGroup;
    Vantor::Ref<Vantor::RichText> warningText;

    GUIWarning() = default;
    GUIWarning(const GUIWarning& other)
        : GUIBehaviour(other), warningGroup(other.warningGroup), warningText(other.warningText) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIWarning>(*this); }

    void Show();
    void Hide();
    void SetText(const std::string& text);
    bool IsClosing() const { return static_cast<bool>(closeRoutine); }

protected:
    void OnLifecycleDestroy() override;

private:
    Vantor::Routine Close();
    void Strip(bool active);

    Vantor::RoutineHandle closeRoutine;
};

}  // namespace GUI
