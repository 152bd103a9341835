#pragma once

#include <cstdint>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

// The base of interface elements: in its awake an element answers the frame events it wants;
// its start runs once; the interface launcher's update reaches the elements that asked for it
// while they are started and enabled.
class GUIBehaviour : public Vantor::Behaviour {
public:
    enum class Event : int32_t {
        None = 0,
        Debug = 2,
        Focus = 1024,
        Update = 2048,
        PostUpdate = 4096,
        LateUpdate = 8192,
        UserUpdate = 16384,
    };

    GUIBehaviour() = default;
    GUIBehaviour(const GUIBehaviour& other) : Vantor::Behaviour(other) {}
    ~GUIBehaviour() override;

    // The element's rectangle; null on an object without one.
    Vantor::RectTransform* RectTransform() const;
    Event Events() const { return events; }
    bool Started() const { return started; }
    // All of the flag's bits are set.
    static bool Has(Event set, Event flag) {
        return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
    }

protected:
    // The frame events this element wants, combined with the base's (none).
    virtual Event OnLifecycleAwake() { return Event::None; }
    virtual void OnLifecycleStart() {}
    virtual void OnEventUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();

    Event events = Event::None;
    bool started = false;
    Vantor::EventHandle updateHandle;
};

inline GUIBehaviour::Event operator|(GUIBehaviour::Event a, GUIBehaviour::Event b) {
    return static_cast<GUIBehaviour::Event>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Quorvik::Engine
