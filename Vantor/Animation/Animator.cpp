/*
 * Runs one state machine per layer. Step advances each playing state, fires the clip events
 * passed, updates the state's behaviours and finally notifies the object's receivers. Play looks
 * up a state and hands it to Enter, which runs the exit callbacks, switches, then runs the enter
 * callbacks. Callbacks may change states or end this animator's life, so these methods hold a Ref
 * to it, test that between callbacks and loop over copies. Parameters are only stored here: no
 * state change is derived from them.
 */
#include "Vantor/Animation/Animator.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "Vantor/Animation/IAnimationReceiver.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Time.h"

namespace Vantor {

// Layer 0 exists from the start, so the default layer of Play is valid on a new animator.
Animator::Animator() { layers.push_back(Layer{"Base Layer", 1.0f, {}, -1, 0.0f}); }

int32_t Animator::StringToHash(std::string_view name) {
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    // The cast keeps the bits, so a CRC of 2^31 or more becomes a negative id; negative ids are
    // valid.
    return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

void Animator::AddParameter(const std::string& name, ParameterType type) {
    const int32_t id = StringToHash(name);
    // A name added before keeps its first type, even when this call gives another one.
    if (Find(id) == nullptr) parameters.push_back(Parameter{id, type});
}

// The pointer refers into the vector, so it must not be kept across AddParameter, which may move
// the elements.
Animator::Parameter* Animator::Find(int32_t id) {
    for (auto& parameter : parameters)
        if (parameter.id == id) return &parameter;
    return nullptr;
}

const Animator::Parameter* Animator::Find(int32_t id) const { return const_cast<Animator*>(this)->Find(id); }

Animator::Parameter* Animator::Find(int32_t id, ParameterType type) {
    Parameter* parameter = Find(id);
    return parameter != nullptr && parameter->type == type ? parameter : nullptr;
}

void Animator::SetFloat(int32_t id, float value) {
    if (auto* p = Find(id, ParameterType::Float)) p->number = value;
}
void Animator::SetInteger(int32_t id, int32_t value) {
    if (auto* p = Find(id, ParameterType::Int)) p->whole = value;
}
void Animator::SetBool(int32_t id, bool value) {
    if (auto* p = Find(id, ParameterType::Bool)) p->flag = value;
}
// The flag stays set until ResetTrigger or Rebind clears it; reading it through GetBool does not
// use it up.
void Animator::SetTrigger(int32_t id) {
    if (auto* p = Find(id, ParameterType::Trigger)) p->flag = true;
}
void Animator::ResetTrigger(int32_t id) {
    if (auto* p = Find(id, ParameterType::Trigger)) p->flag = false;
}
float Animator::GetFloat(int32_t id) const {
    // The type is tested by hand because the Find overload that checks it is not const.
    const Parameter* p = Find(id);
    return p != nullptr && p->type == ParameterType::Float ? p->number : 0.0f;
}
int32_t Animator::GetInteger(int32_t id) const {
    const Parameter* p = Find(id);
    return p != nullptr && p->type == ParameterType::Int ? p->whole : 0;
}
bool Animator::GetBool(int32_t id) const {
    const Parameter* p = Find(id);
    return p != nullptr && (p->type == ParameterType::Bool || p->type == ParameterType::Trigger) && p->flag;
}

int32_t Animator::AddLayer(const std::string& name) {
    layers.push_back(Layer{name, 0.0f, {}, -1, 0.0f});
    return layerCount() - 1;
}

int32_t Animator::GetLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

// The weight is only stored and returned: Step also runs a layer whose weight is 0.
void Animator::SetLayerWeight(int32_t layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers[static_cast<std::size_t>(layer)].weight = weight;
}

float Animator::GetLayerWeight(int32_t layer) const {
    return layer >= 0 && layer < layerCount() ? layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::AddState(int32_t layer, const std::string& name, float length,
                        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours, bool loop) {
    if (layer < 0 || layer >= layerCount()) return;
    // States are only appended, so the index in a layer's current field keeps naming the same
    // state.
    layers[static_cast<std::size_t>(layer)].states.push_back(
        State{name, StringToHash(name), length, std::move(behaviours), loop, {}});
}

void Animator::AddEvent(int32_t layer, const std::string& state, float time, AnimationEvent event) {
    if (layer < 0 || layer >= layerCount()) return;
    for (auto& entry : layers[static_cast<std::size_t>(layer)].states)
        if (entry.name == state) {
            entry.events.emplace_back(time, std::move(event));
            // The event has been moved from, so the search must end with the first state of that
            // name.
            return;
        }
}

// The layer must have a playing state, since current is used as an index without a test; Step
// checks this first.
bool Animator::FireEvents(std::size_t layerIndex, float from, float to) {
    Ref<Animator> self(this);
    const Layer& layer = layers[layerIndex];
    const State& state = layer.states[static_cast<std::size_t>(layer.current)];
    // A looping state without length would divide by zero below, so it is handled as one that does
    // not loop.
    const bool loop = state.loop && state.length > 0.0f;
    // The points passed, in time order; a copy of the events, as receivers may change states.
    std::vector<std::pair<float, AnimationEvent>> due;
    for (const auto& [time, event] : state.events) {
        if (!loop) {
            // Open at from and closed at to: an event exactly at the end of one step fires there
            // and not again in the next, which starts from that time.
            if (time > from && time <= to) due.emplace_back(time, event);
            continue;
        }
        // One long step can pass the same event in several cycles. With length 2, an event at 0.5
        // and a step from 1.9 to 4.6, the points 2.5 and 4.5 are both added.
        for (float cycle = std::floor(from / state.length); cycle * state.length <= to; cycle += 1.0f) {
            const float at = cycle * state.length + time;
            if (at > from && at <= to) due.emplace_back(at, event);
        }
    }
    // Points were gathered event by event, so they need sorting by time; the stable sort keeps
    // events at the same time in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The remaining due events still fire when an earlier one switches the state.
    for (const auto& entry : due) {
        if (!self) return false;
        FireEvent(entry.second);
    }
    return static_cast<bool>(self);
}

AnimatorStateInfo Animator::Info(const Layer& layer) const {
    if (layer.current < 0) return {};
    const State& state = layer.states[static_cast<std::size_t>(layer.current)];
    // Elapsed time is not wrapped, so a state of length 2 after 5 seconds reports 2.5. A length of
    // 0 reports 0 instead of dividing by zero.
    const float normalized = state.length > 0.0f ? layer.elapsed / state.length : 0.0f;
    return AnimatorStateInfo{state.hash, state.length, normalized};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    return layer >= 0 && layer < layerCount() ? Info(layers[static_cast<std::size_t>(layer)]) : AnimatorStateInfo{};
}

void Animator::Play(const std::string& state, int32_t layerIndex) {
    if (layerIndex < 0 || layerIndex >= layerCount()) return;
    const Layer& probe = layers[static_cast<std::size_t>(layerIndex)];
    int32_t next = -1;
    for (std::size_t i = 0; i < probe.states.size(); ++i)
        if (probe.states[i].name == state) next = static_cast<int32_t>(i);
    // Naming the state that already plays restarts it, with both its exit and enter callbacks.
    if (next >= 0) Enter(layerIndex, next, 0.0f);
}

void Animator::Play(int32_t stateHash, int32_t layerIndex, float normalizedTime) {
    // A negative index searches upwards from layer 0. With a given index the loop body runs once,
    // as the return at its end stops it.
    for (int32_t at = layerIndex < 0 ? 0 : layerIndex; at < layerCount(); ++at) {
        const Layer& probe = layers[static_cast<std::size_t>(at)];
        for (std::size_t i = 0; i < probe.states.size(); ++i)
            if (probe.states[i].hash == stateHash) return Enter(at, static_cast<int32_t>(i), normalizedTime);
        if (layerIndex >= 0) return;
    }
}

void Animator::Enter(int32_t layerIndex, int32_t next, float normalizedTime) {
    const Layer& probe = layers[static_cast<std::size_t>(layerIndex)];
    Ref<Animator> self(this);
    if (probe.current >= 0) {
        // Taken before any exit callback runs; during those callbacks, current still names the
        // state being left.
        const AnimatorStateInfo info = Info(probe);
        const auto behaviours = probe.states[static_cast<std::size_t>(probe.current)].behaviours;
        for (const auto& behaviour : behaviours) {
            if (!self) return;
            behaviour->OnStateExit(this, info, layerIndex);
        }
    }
    if (!self) return;
    // Fetched again instead of using probe, because an exit callback that adds a layer can move
    // the vector's storage.
    Layer& layer = layers[static_cast<std::size_t>(layerIndex)];
    // Set before the enter callbacks, so a query from one of them sees the new state. A normalised
    // time of 0.5 in a state of length 4 starts at 2 seconds, and events before that point are not
    // fired.
    layer.current = next;
    layer.elapsed = normalizedTime * layer.states[static_cast<std::size_t>(next)].length;
    const AnimatorStateInfo info = Info(layer);
    const auto behaviours = layer.states[static_cast<std::size_t>(next)].behaviours;
    for (const auto& behaviour : behaviours) {
        if (!self) return;
        behaviour->OnStateEnter(this, info, layerIndex);
    }
}

// Runs no exit callbacks, unlike a switch through Play. Layers, weights, states and events are
// kept.
void Animator::Rebind() {
    ++rebinds_;
    for (auto& layer : layers) {
        layer.current = -1;
        layer.elapsed = 0.0f;
    }
    for (auto& parameter : parameters) {
        parameter.number = 0.0f;
        parameter.whole = 0;
        parameter.flag = false;
    }
}

bool Animator::FireEvent(const AnimationEvent& event) {
    SceneObject* owner = sceneObject();
    if (owner == nullptr) return false;
    for (const auto& entry : owner->GetComponentRefs<IAnimationReceiver>())
        if (auto* receiver = dynamic_cast<IAnimationReceiver*>(entry.get()))
            if (receiver->OnAnimationEvent(event)) return true;
    return false;
}

void Animator::Step(float deltaTime) {
    Ref<Animator> self(this);
    // Layers are reached by index and the size is read on each pass, since callbacks may add
    // layers while this loop runs.
    for (std::size_t i = 0; i < layers.size() && self; ++i) {
        if (layers[i].current < 0) continue;
        // Kept before advancing, so that consecutive steps cover adjoining time ranges without a
        // gap or an overlap.
        const float from = layers[i].elapsed;
        layers[i].elapsed += deltaTime;
        const int32_t playing = layers[i].current;
        // A false result means this animator is gone, so Step returns without touching its members
        // again.
        if (!layers[i].states[static_cast<std::size_t>(playing)].events.empty() &&
            !FireEvents(i, from, layers[i].elapsed))
            return;
        // An event may have switched the state.
        if (layers[i].current != playing || layers[i].current < 0) continue;
        const AnimatorStateInfo info = Info(layers[i]);
        // The copied shared pointers keep the behaviours alive and the list unchanged if a
        // callback switches the state.
        const auto behaviours = layers[i].states[static_cast<std::size_t>(layers[i].current)].behaviours;
        for (const auto& behaviour : behaviours) {
            if (!self) return;
            behaviour->OnStateUpdate(this, info, static_cast<int32_t>(i));
        }
    }
    // The receivers are told once per step, after all layers, even when no layer plays a state.
    SceneObject* owner = self ? sceneObject() : nullptr;
    if (owner == nullptr) return;
    for (const auto& entry : owner->GetComponentRefs<IAnimationReceiver>())
        if (auto* receiver = dynamic_cast<IAnimationReceiver*>(entry.get())) receiver->OnDidApplyAnimationProperties();
}

void Animator::Update() { Step(Time::deltaTime()); }

}  // namespace Vantor
