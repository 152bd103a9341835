#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Vantor/Animation/AnimationEvent.h"
#include "Vantor/Animation/StateMachineBehaviour.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// A retained animation state machine: parameters by id, layers by name with weights (the
// base layer "Base Layer" at 0, weight 1), named states per layer with their behaviours, and
// clip events. Each frame it advances the playing states, calls their behaviours' update,
// then tells the receivers on its object that the animated values were applied.
class Animator : public Cloneable<Animator, Behaviour> {
public:
    enum class ParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

    Animator();

    // The id of a parameter or state name (CRC-32 of its bytes).
    static int32_t StringToHash(std::string_view name);

    void AddParameter(const std::string& name, ParameterType type);
    bool HasParameter(int32_t id) const { return Find(id) != nullptr; }
    // Unknown ids and ids of another type are ignored (reads answer 0 or false).
    void SetFloat(int32_t id, float value);
    void SetInteger(int32_t id, int32_t value);
    void SetBool(int32_t id, bool value);
    void SetTrigger(int32_t id);
    void ResetTrigger(int32_t id);
    float GetFloat(int32_t id) const;
    int32_t GetInteger(int32_t id) const;
    // Bool parameters and set triggers.
    bool GetBool(int32_t id) const;

    // Returns the new layer's index (weight 0).
    int32_t AddLayer(const std::string& name);
    int32_t layerCount() const { return static_cast<int32_t>(layers.size()); }
    // -1 for a name no layer has.
    int32_t GetLayerIndex(std::string_view name) const;
    void SetLayerWeight(int32_t layer, float weight);
    float GetLayerWeight(int32_t layer) const;

    // A state of a layer with its length in seconds and behaviours; a looping one plays on
    // past its length, cycle after cycle.
    void AddState(int32_t layer, const std::string& name, float length,
                  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours = {}, bool loop = false);
    // A clip event of a layer's state at `time` seconds into its clip: each step in which the
    // state's time passes that point (in every cycle of a looping state) fires it to the
    // receivers. An unknown layer or state adds nothing.
    void AddEvent(int32_t layer, const std::string& state, float time, AnimationEvent event);
    // Leaves the layer's playing state (exit) and enters the named one (enter); an unknown
    // state changes nothing.
    void Play(const std::string& state, int32_t layer = 0);
    // The same by the state's hash from a normalised time; layer -1 takes the first layer that
    // has the state.
    void Play(int32_t stateHash, int32_t layer, float normalizedTime);
    // Back to the default pose: no state plays on any layer, every parameter at its default.
    void Rebind();
    int32_t rebinds() const { return rebinds_; }
    // The layer's playing state; a zero hash when none plays.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;

    // Hands a clip event to the receivers on this object, in component order, until one takes
    // it; false when none did.
    bool FireEvent(const AnimationEvent& event);
    // One animation step: advance, update behaviours, tell the receivers.
    void Step(float deltaTime);

protected:
    void Update() override;

private:
    struct Parameter {
        int32_t id = 0;
        ParameterType type = ParameterType::Float;
        float number = 0.0f;
        int32_t whole = 0;
        bool flag = false;
    };
    struct State {
        std::string name;
        int32_t hash = 0;
        float length = 0.0f;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
        bool loop = false;
        std::vector<std::pair<float, AnimationEvent>> events;
    };
    struct Layer {
        std::string name;
        float weight = 0.0f;
        std::vector<State> states;
        int32_t current = -1;
        float elapsed = 0.0f;
    };

    Parameter* Find(int32_t id);
    const Parameter* Find(int32_t id) const;
    Parameter* Find(int32_t id, ParameterType type);
    AnimatorStateInfo Info(const Layer& layer) const;
    void Enter(int32_t layerIndex, int32_t state, float normalizedTime);
    // The events of the layer's state whose time lies in (from, to]; false once this is gone.
    bool FireEvents(std::size_t layer, float from, float to);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    int32_t rebinds_ = 0;
};

}  // namespace Vantor
