#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/GUIColorizeAbstract.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// Switches colourisers between an enabled and a disabled state with an interactable's
// interactability: at awake, enable and disable, and on each state change while enabled.
class GUIColorizeInteractable : public GUIBehaviour {
public:
    static constexpr const char* InteractEnabled = "InteractEnabled";
    static constexpr const char* InteractDisabled = "InteractDisabled";

    GUIColorizeInteractable() = default;
    GUIColorizeInteractable(const GUIColorizeInteractable& other);
    ~GUIColorizeInteractable() override;
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<GUIColorizeInteractable>(*this);
    }

    bool findColorizeInChildren = false;
    Vantor::Ref<GUIInteractable> interactable;
    std::string stateInteractEnabled = InteractEnabled;
    std::string stateInteractDisabled = InteractDisabled;
    std::vector<Vantor::Ref<GUIColorizeAbstract>> colorize;

    GUIInteractable* Interactable() const { return interactable.get(); }

    // Takes the interactable of this object when none is set; with `findColorizeInChildren`
    // collects every colouriser at and below this object, inactive ones included.
    void OnEditorBeforeSerialize() override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void ChangeState();
    void Unsubscribe();

    Vantor::Ref<GUIInteractable> subscribed;
    Vantor::EventHandle handle;
};

}  // namespace Quorvik::Engine
