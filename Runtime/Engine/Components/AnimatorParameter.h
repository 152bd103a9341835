#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Vantor/Animation/Animator.h"

namespace Quorvik::Engine {

// An animator parameter named once (with the engine's id of the name) and set safely: only on
// an animator that exists and is active and enabled; a trigger reset needs only the animator.
struct AnimatorParameter {
    static constexpr const char* EditorPropertyNameParameter = "nameParameter";
    static constexpr const char* EditorPropertyIdParameter = "idParameter";

    std::string nameParameter;
    int32_t idParameter = 0;

    AnimatorParameter() = default;
    // Authored from a name: the id is the animator's id of it.
    explicit AnimatorParameter(std::string name)
        : nameParameter(std::move(name)), idParameter(Vantor::Animator::StringToHash(nameParameter)) {}

    int32_t ID() const { return idParameter; }

    void SetFloat(Vantor::Animator* animator, float value) const;
    void SetBool(Vantor::Animator* animator, bool value) const;
    void SetInt(Vantor::Animator* animator, int32_t value) const;
    void SetTrigger(Vantor::Animator* animator) const;
    void ResetTrigger(Vantor::Animator* animator) const;

    friend bool operator==(const AnimatorParameter& a, const AnimatorParameter& b) {
        return a.idParameter == b.idParameter;
    }
};

}  // namespace Quorvik::Engine

template <>
struct std::hash<Quorvik::Engine::AnimatorParameter> {
    size_t operator()(const Quorvik::Engine::AnimatorParameter& parameter) const noexcept {
        return std::hash<int32_t>()(parameter.idParameter);
    }
};
