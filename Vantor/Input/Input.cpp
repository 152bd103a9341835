/*
 * Keeps the input of one frame in a single shared state that a source writes and game code reads.
 * Each access goes through Shared, which first lets Advance roll the state over if the frame count
 * has changed, so no separate per-frame call is needed. Held buttons, held keys and positions
 * carry over, while edges, deltas and the scroll last one frame. Touches live in a finger list,
 * and the public touch list is a copy rebuilt after each change to it.
 */
#include "Vantor/Input/Input.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Time.h"

namespace Vantor {

namespace {

constexpr std::size_t MouseButtons = 3;

struct Finger {
    Touch touch;
    Vector2 framePosition;  // where the finger was when the frame began
};

}  // namespace

struct Input::State {
    int32_t frame = 0;  // the frame the current input belongs to
    bool touchSupported = false;
    bool mousePresent = true;
    bool gyroSupported = false;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;  // the fingers' touches, kept in step with them
    Vector2 mousePosition;
    Vector2 scroll;
    // Held lasts until the button is released; down and up are edges that Advance clears.
    std::array<bool, MouseButtons> held{};
    std::array<bool, MouseButtons> down{};
    std::array<bool, MouseButtons> up{};
    std::unordered_map<int32_t, bool> keys;
    std::unordered_map<int32_t, bool> keysDown;
    std::unordered_map<int32_t, bool> keysUp;
    Gyroscope gyro;
};

Input::State& Input::Shared() {
    static State state;
    Advance(state);
    return state;
}

// Runs at most once per change of the frame count, at the first access after it. Input written in
// frame 3 and first looked at in frame 5 has therefore lost its edges. The test is for inequality,
// so a count that goes back also rolls the state over.
void Input::Advance(State& state) {
    const int32_t now = Time::frameCount();
    if (now == state.frame) return;
    state.frame = now;
    // Lifted fingers stay listed for the rest of their frame so readers can see the final phase.
    // They must go before the loop below, which would turn them Stationary again.
    std::erase_if(state.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (auto& f : state.fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vector2::zero;
        f.framePosition = f.touch.position;
    }
    state.down.fill(false);
    state.up.fill(false);
    state.keysDown.clear();
    state.keysUp.clear();
    state.scroll = Vector2::zero;
    state.touches.clear();
    for (const auto& f : state.fingers) state.touches.push_back(f.touch);
}

namespace {

Finger* FindFinger(std::vector<Finger>& fingers, int32_t fingerId) {
    for (auto& f : fingers) {
        if (f.touch.fingerId == fingerId) return &f;
    }
    return nullptr;
}

bool ValidButton(int32_t button) { return button >= 0 && static_cast<std::size_t>(button) < MouseButtons; }

// Uses find rather than the index operator, so asking about a key never adds an entry; an unknown
// key counts as false.
bool Lookup(const std::unordered_map<int32_t, bool>& map, KeyCode key) {
    const auto found = map.find(static_cast<int32_t>(key));
    return found != map.end() && found->second;
}

// Needed after every change to a finger, since GetTouch, touchCount and touches read only this
// copy.
void Sync(std::vector<Touch>& touches, const std::vector<Finger>& fingers) {
    touches.clear();
    for (const auto& f : fingers) touches.push_back(f.touch);
}

}  // namespace

bool Input::touchSupported() { return Shared().touchSupported; }
bool Input::mousePresent() { return Shared().mousePresent; }
int32_t Input::touchCount() { return static_cast<int32_t>(Shared().touches.size()); }

Touch Input::GetTouch(int32_t index) {
    const auto& touches = Shared().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " out of range");
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

// The reference stays bound to the live list, whose contents change with the next touch event or
// frame; copy it to keep a snapshot.
const std::vector<Touch>& Input::touches() { return Shared().touches; }

Vector3 Input::mousePosition() {
    const Vector2 p = Shared().mousePosition;
    return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() { return Shared().scroll; }

bool Input::GetMouseButton(int32_t button) {
    return ValidButton(button) && Shared().held[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int32_t button) {
    return ValidButton(button) && Shared().down[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int32_t button) {
    return ValidButton(button) && Shared().up[static_cast<std::size_t>(button)];
}

bool Input::GetKey(KeyCode key) { return Lookup(Shared().keys, key); }
bool Input::GetKeyDown(KeyCode key) { return Lookup(Shared().keysDown, key); }
bool Input::GetKeyUp(KeyCode key) { return Lookup(Shared().keysUp, key); }

bool Input::gyroSupported() { return Shared().gyroSupported; }
Gyroscope& Input::gyro() { return Shared().gyro; }

void Input::SetTouchSupported(bool value) { Shared().touchSupported = value; }
void Input::SetMousePresent(bool value) { Shared().mousePresent = value; }
void Input::SetGyroSupported(bool value) { Shared().gyroSupported = value; }

void Input::BeginTouch(int32_t fingerId, Vector2 position) {
    State& s = Shared();
    // A finger lifted this frame is still listed, so its id can be used again only from the next
    // frame; this keeps ids unique in the list.
    if (FindFinger(s.fingers, fingerId) != nullptr) {
        Debug::LogWarning("Input.BeginTouch: finger " + std::to_string(fingerId) + " is already down");
        return;
    }
    Finger f;
    f.touch = Touch{fingerId, position, Vector2::zero, TouchPhase::Began};
    f.framePosition = position;
    s.fingers.push_back(f);
    Sync(s.touches, s.fingers);
}

void Input::MoveTouch(int32_t fingerId, Vector2 position) {
    State& s = Shared();
    Finger* f = FindFinger(s.fingers, fingerId);
    if (f == nullptr || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) {
        Debug::LogWarning("Input.MoveTouch: finger " + std::to_string(fingerId) + " is not down");
        return;
    }
    f->touch.position = position;
    // A finger that began this frame keeps Began and a zero delta even when it moves, so readers
    // don't miss the start of the touch; only its position changes.
    if (f->touch.phase != TouchPhase::Began) {
        // Measured from the start of the frame, so several moves add up: from x 10 to 13 and then
        // 15, the delta is 5, not 2.
        f->touch.deltaPosition = position - f->framePosition;
        f->touch.phase = TouchPhase::Moved;
    }
    Sync(s.touches, s.fingers);
}

namespace {

// Shared by EndTouch and CancelTouch: only the phase changes, so the last position and delta stay
// readable until Advance drops the finger.
void Lift(std::vector<Finger>& fingers, std::vector<Touch>& touches, int32_t fingerId, TouchPhase phase,
          const char* what) {
    Finger* f = FindFinger(fingers, fingerId);
    if (f == nullptr || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) {
        Debug::LogWarning(std::string("Input.") + what + ": finger " + std::to_string(fingerId) + " is not down");
        return;
    }
    f->touch.phase = phase;
    Sync(touches, fingers);
}

}  // namespace

void Input::EndTouch(int32_t fingerId) {
    State& s = Shared();
    Lift(s.fingers, s.touches, fingerId, TouchPhase::Ended, "EndTouch");
}

void Input::CancelTouch(int32_t fingerId) {
    State& s = Shared();
    Lift(s.fingers, s.touches, fingerId, TouchPhase::Canceled, "CancelTouch");
}

void Input::SetMousePosition(Vector2 position) { Shared().mousePosition = position; }

void Input::SetMouseButton(int32_t button, bool held) {
    if (!ValidButton(button)) {
        Debug::LogWarning("Input.SetMouseButton: no button " + std::to_string(button));
        return;
    }
    State& s = Shared();
    const auto i = static_cast<std::size_t>(button);
    // Repeating the current state raises no new edge. A press and release within one frame leaves
    // held false with both down and up true, so a quick click is still seen.
    if (s.held[i] == held) return;
    s.held[i] = held;
    if (held) {
        s.down[i] = true;
    } else {
        s.up[i] = true;
    }
}

void Input::SetMouseScroll(Vector2 delta) { Shared().scroll = delta; }

void Input::SetKey(KeyCode key, bool held) {
    State& s = Shared();
    const auto code = static_cast<int32_t>(key);
    // A key never pressed looks up as false, so releasing it does nothing and raises no up edge.
    if (Lookup(s.keys, key) == held) return;
    s.keys[code] = held;
    (held ? s.keysDown : s.keysUp)[code] = true;
}

void Input::Reset() {
    State& s = Shared();
    // Assigned in place, so a reference from gyro() still refers to the live object, now disabled
    // with an identity attitude.
    s = State{};
    // A fresh state carries frame 0, so it is stamped with the current count to belong to this
    // frame.
    s.frame = Time::frameCount();
}

}  // namespace Vantor
