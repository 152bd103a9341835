/*
 * Flies one object along a path by letting a curve player write its position, angles, scale and
 * colour through the accessors here. Launch stores the path, sets the starting pose and arms a
 * delay timer, whose callback starts the player in the wanted direction. Neither advances unless
 * UpdateParticle is called with the elapsed time. A clone records where its references sat in the
 * source tree and resolves them against its own tree in Awake.
 */
#include "Runtime/Engine/Effects/EffectTransformsParticle.h"

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Runtime/Engine/Extensions/TransformPath.h"
#include <typeinfo>

#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {
namespace {

// Marks a reference that could not be located. It is distinct from an empty path, which Awake
// still resolves.
constexpr int32_t Missing = -1;

}  // namespace

EffectTransformsParticle::EffectTransformsParticle(const EffectTransformsParticle& other)
    : GameBehaviour(other), EffectTransformsParticleCurve::ITransformParticle(other), curve(other.curve) {
    // The copy's tree does not exist yet: remember where the target and each effect sit.
    const Vantor::Transform* root = other.Own();
    std::vector<int32_t> path;
    // Entry 0 is the target and entry i + 1 belongs to effects[i], so two effects give three
    // paths. Awake relies on this order.
    copiedPaths.push_back(TransformPath::PathOf(root, other.target.get(), path) ? path : std::vector<int32_t>{Missing});
    for (const auto& effect : other.effects) {
        const Vantor::Transform* at = effect.get() != nullptr ? effect.get()->transform() : nullptr;
        copiedPaths.push_back(TransformPath::PathOf(root, at, path) ? path : std::vector<int32_t>{Missing});
    }
    effectTypes.reserve(other.effects.size());
    for (const auto& effect : other.effects) {
        const GameBehaviour* original = effect.get();
        // Stores the dynamic type, because an object may carry several behaviours and the path
        // alone does not tell them apart. The pointer stays valid, as type_info objects live until
        // the program ends.
        effectTypes.push_back(original != nullptr ? &typeid(*original) : nullptr);
    }
}

std::unique_ptr<Vantor::Component> EffectTransformsParticle::Clone() const {
    return std::make_unique<EffectTransformsParticle>(*this);
}

void EffectTransformsParticle::Awake() {
    // Only a copy has paths, since its constructor stores at least the one for the target; other
    // instances keep their authored references.
    if (!copiedPaths.empty()) {
        auto at = [this](const std::vector<int32_t>& path) -> Vantor::Transform* {
            return !path.empty() && path[0] == Missing ? nullptr : TransformPath::AtPath(Own(), path);
        };
        target = at(copiedPaths[0]);
        effects.clear();
        for (size_t i = 1; i < copiedPaths.size(); ++i) {
            Vantor::Transform* place = at(copiedPaths[i]);
            const std::type_info* original = effectTypes[i - 1];
            GameBehaviour* found = nullptr;
            // Takes the first component whose type is exactly the recorded one; a derived type
            // does not match.
            if (place != nullptr && original != nullptr)
                for (GameBehaviour* candidate : place->GetComponents<GameBehaviour>())
                    if (typeid(*candidate) == *original) {
                        found = candidate;
                        break;
                    }
            // A null is stored too when nothing was found, so each effect keeps the index it had
            // in the source.
            effects.emplace_back(found);
        }
        copiedPaths.clear();
        effectTypes.clear();
    }
    curveCore = std::make_shared<CurveCore>(curve, this);
}

// Restarts the particle whether or not a flight is under way. The path has to be stored before the
// player begins, because the curve reads it to place the particle.
void EffectTransformsParticle::Launch(Vantor::Vector3 worldBegin, Vantor::Vector3 worldFinish, float delay,
                                      Action callback, bool forward) {
    Clear();
    pathBegin = worldBegin;
    pathFinish = worldFinish;
    // Covers a launch that comes before Awake has made the player.
    if (!curveCore) curveCore = std::make_shared<CurveCore>(curve, this);
    // Begins with Forward for both directions; the direction of the flight itself is chosen when
    // the timer fires.
    curveCore->Begin(AbstractCurve::Direction::Forward);
    // A weak reference, so the timer does not keep the player alive. If the player is gone by the
    // time it fires, neither the flight nor the callback happens.
    std::weak_ptr<CurveCore> core = curveCore;
    delayTimer = FireTimer::More(delay, [core, forward, callback = std::move(callback)](FireTimer&) {
        auto player = core.lock();
        if (!player) return;
        if (forward)
            player->Forward(callback);
        else
            player->Backward(callback);
    });
}

void EffectTransformsParticle::Forward(Vantor::Vector3 worldBegin, Vantor::Vector3 worldFinish, float delay,
                                       Action callback) {
    Launch(worldBegin, worldFinish, delay, std::move(callback), true);
}

void EffectTransformsParticle::Backward(Vantor::Vector3 worldBegin, Vantor::Vector3 worldFinish, float delay,
                                        Action callback) {
    Launch(worldBegin, worldFinish, delay, std::move(callback), false);
}

void EffectTransformsParticle::UpdateParticle(float delta) {
    // Held: a callback may launch this particle again and replace both.
    std::shared_ptr<CurveCore> core = curveCore;
    std::shared_ptr<FireTimer> timer = delayTimer;
    // The player is advanced before the timer, so a flight started by the timer in this call gets
    // its first step in the next one.
    if (core) core->Append(delta);
    if (timer) timer->Append(delta);
}

// A particle still waiting for its delay counts as playing.
bool EffectTransformsParticle::IsPlaying() const {
    return (delayTimer && !delayTimer->Reach()) || (curveCore && curveCore->IsPlaying());
}

void EffectTransformsParticle::Clear() {
    // The test comes before the decrement, so the unsigned index never wraps: two effects visit 1
    // and 0, and an empty list visits none. Null entries and behaviours that are not effect
    // systems fail the cast and are skipped.
    for (size_t i = effects.size(); i-- > 0;)
        if (auto* system = dynamic_cast<IEffectSystem*>(effects[i].get())) EffectExtension::ExtClear(system);
}

// Works on the world position, whereas the angle, rotation and scale accessors below are local.
void EffectTransformsParticle::PathPosition(Vantor::Vector3 position) {
    if (auto* own = Own()) own->SetPosition(position);
}

Vantor::Vector3 EffectTransformsParticle::PathPosition() const {
    auto* own = Own();
    return own != nullptr ? own->position() : Vantor::Vector3();
}

Vantor::Vector3 EffectTransformsParticle::LocalEuler() const {
    auto* own = Own();
    return own != nullptr ? own->localEulerAngles() : Vantor::Vector3();
}

void EffectTransformsParticle::LocalEuler(Vantor::Vector3 euler) {
    if (auto* own = Own()) own->SetLocalEulerAngles(euler);
}

Vantor::Quaternion EffectTransformsParticle::LocalRotation() const {
    auto* own = Own();
    return own != nullptr ? own->localRotation() : Vantor::Quaternion::identity;
}

void EffectTransformsParticle::LocalRotation(Vantor::Quaternion rotation) {
    if (auto* own = Own()) own->SetLocalRotation(rotation);
}

Vantor::Vector3 EffectTransformsParticle::LocalScale() const {
    auto* own = Own();
    // Falls back to a scale of one, the neutral value, when there is no transform.
    return own != nullptr ? own->localScale() : Vantor::Vector3::one;
}

void EffectTransformsParticle::LocalScale(Vantor::Vector3 scale) {
    if (auto* own = Own()) own->SetLocalScale(scale);
}

// Colours one component at most: a text on the target takes precedence over an image.
void EffectTransformsParticle::Color(Vantor::Color color) {
    Vantor::Transform* at = target.get();
    if (at == nullptr) return;
    if (auto* text = at->GetComponent<IEffectColorText>()) {
        text->VertexColor(color, IEffectColorText::ElementType::Any);
    } else if (auto* image = at->GetComponent<IEffectColorImage>()) {
        image->Color(color);
    }
}

void EffectTransformsParticle::SetColor(Vantor::Color color, IEffectColorText::ElementType type) {
    using ElementType = IEffectColorText::ElementType;
    Vantor::Transform* at = target.get();
    if (at == nullptr) return;
    auto* text = at->GetComponent<IEffectColorText>();
    // Text is coloured only for the Character and Sprite types. Any other type, or a target
    // without text, falls through to the image.
    if (text != nullptr && (type == ElementType::Character || type == ElementType::Sprite)) {
        text->VertexColor(color, type);
    } else if (auto* image = at->GetComponent<IEffectColorImage>()) {
        image->Color(color);
    }
}

}  // namespace Quorvik::Engine
