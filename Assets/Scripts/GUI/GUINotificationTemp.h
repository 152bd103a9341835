#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Events/EventHandle.h"

class NotificationsManager;

// The "new" mark of one vehicle or avatar key, asked again whenever the key's mark may change.
class GUINotificationTemp : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<Vantor::RectTransform> content;

    GUINotificationTemp() = default;
    // A copy keeps the scene data; it subscribes on its own enable.
    GUINotificationTemp(const GUINotificationTemp& other) : GUIBehaviour(other), content(other.content), key(other.key) {}
    ~GUINotificationTemp() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUINotificationTemp>(*this); }

    const std::string& Key() const { return key; }
    // Stores the key and asks the running manager about it.
    void Key(const std::string& value);
    // Hidden without a manager or once the key is seen; otherwise shown when the mark exists.
    void Setup(NotificationsManager* manager);

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    std::string key;
    Vantor::EventHandle handleChange;
};
