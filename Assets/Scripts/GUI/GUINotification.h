#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Events/EventHandle.h"

class NotificationsManager;

// The red dot of one feature badge id, asked again on every announcement of the id.
class GUINotification : public Quorvik::Engine::GUIBehaviour {
public:
    std::string identity;
    Vantor::Ref<Vantor::RectTransform> content;

    GUINotification() = default;
    // A copy keeps the scene data; it subscribes on its own enable.
    GUINotification(const GUINotification& other) : GUIBehaviour(other), identity(other.identity), content(other.content) {}
    ~GUINotification() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUINotification>(*this); }

    // Shown exactly when the manager exists and lights the id.
    virtual void Setup(NotificationsManager* manager);
    void ContentEnable(bool value);

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    Vantor::EventHandle handleChange;
};
