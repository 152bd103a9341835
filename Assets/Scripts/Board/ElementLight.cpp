/*
 * Builds and runs a traffic light that switches between a permitted and a forbidden phase and
 * penalises a car that meets it in the forbidden one. UpdateElement owns the clock: runtimeTime
 * counts down, runtimeActive tells the phase, and both go to the heads through the null-tolerant
 * helpers of ElementLightSpotExtension. CheckOnCollision reads the same runtimeActive. A copy
 * first points at parts of the object it was copied from, and Bind has to move those references
 * before they are used.
 */
#include "Assets/Scripts/Board/ElementLight.h"

#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Builder/BuilderElement.h"
#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Locale/LocaleExtension.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Physics/Collider.h"

using Quorvik::Engine::Direction2D;
using Vantor::SceneObject;
using Vantor::Vector3;

// A head.

ElementLightSpot::ElementLightSpot(const ElementLightSpot& other)
    : Behaviour(other),
      direction(other.direction),
      root(other.root),
      reds(other.reds),
      greens(other.greens),
      localeGo(other.localeGo),
      localeStop(other.localeStop),
      timeText(other.timeText),
      source(other.sceneObject()) {}

// Moves the references a copy took over to the matching parts of its own object, so that it does
// not switch the lamps of its source. Clearing source makes this happen once; a later call returns
// at once.
void ElementLightSpot::Bind() {
    const SceneObject* from = source.get();
    if (from == nullptr) return;
    source.reset();
    SceneObject* to = sceneObject();
    root = Vantor::Retarget::Of(root, from, to);
    Vantor::Retarget::List(reds, from, to);
    Vantor::Retarget::List(greens, from, to);
    timeText = Vantor::Retarget::Of(timeText, from, to);
}

void ElementLightSpot::Active(bool active) {
    SetEnabled(active);
    if (Vantor::Transform* visible = root.get()) visible->sceneObject()->SetActive(active);
}

// One colour shows at a time: active lights the greens and puts out the reds. The time given is
// the length of the phase, and Time measures from it.
void ElementLightSpot::State(bool active, float time) {
    for (const auto& lamp : reds) {
        if (Vantor::Transform* t = lamp.get()) t->sceneObject()->SetActive(!active);
    }
    for (const auto& lamp : greens) {
        if (Vantor::Transform* t = lamp.get()) t->sceneObject()->SetActive(active);
    }
    referenceTime = time;
    if (auto* text = timeText.get()) text->SetText(Quorvik::Engine::LocaleExtension::ExtLocale(active ? localeGo : localeStop));
}

void ElementLightSpot::Time(float time) {
    // For the first second of a phase the go or stop word stays; then the seconds show, cut to a
    // whole number and raised by one. In a phase of 5, time 4.2 changes nothing, 3.7 gives 4 and
    // 0.4 gives 1.
    if (referenceTime - time < 1.0f) return;
    if (auto* text = timeText.get()) {
        text->SetText(Quorvik::Engine::StringExtension::ExtFormat("{0:N0}", {static_cast<int32_t>(time) + 1}));
    }
}

void ElementLightSpot::OnEditorSerialize() {
    if (SceneObject* object = sceneObject()) timeText = object->GetComponentInChildren<Vantor::RichText>(true);
}

void ElementLightSpotExtension::ExtActive(ElementLightSpot* spot, bool active) {
    if (spot != nullptr) spot->Active(active);
}
void ElementLightSpotExtension::ExtState(ElementLightSpot* spot, bool active, float time) {
    if (spot != nullptr) spot->State(active, time);
}
void ElementLightSpotExtension::ExtState(const std::vector<Vantor::Ref<ElementLightSpot>>& spots, bool active,
                                         float time) {
    for (const auto& spot : spots) ExtState(spot.get(), active, time);
}
void ElementLightSpotExtension::ExtTime(ElementLightSpot* spot, float time) {
    if (spot != nullptr) spot->Time(time);
}
void ElementLightSpotExtension::ExtTime(const std::vector<Vantor::Ref<ElementLightSpot>>& spots, float time) {
    for (const auto& spot : spots) ExtTime(spot.get(), time);
}

// The template.

namespace {

// Creates a lamp and enters it in the list that State later switches on and off.
SceneObject* Lamp(const char* name, Vantor::Transform* parent, std::vector<Vantor::Ref<Vantor::Transform>>& into) {
    SceneObject* lamp = SceneObject::Create(name, parent);
    into.emplace_back(lamp->transform());
    return lamp;
}

}  // namespace

SceneObject* ElementLight::BuildTemplate(const VehicleTemplates::Kind& kind) {
    SceneObject* object = SceneObject::Create(std::string(ElementTypeExtension::ExtToCode(kind.type)));
    object->SetLayer(Quorvik::Engine::LayerType::Default().Index());
    Vantor::Transform* own = object->transform();
    object->AddComponent<Quorvik::Engine::BuilderElement>()->templateIndex = kind.templateIndex;
    auto* light = object->AddComponent<ElementLight>();

    SceneObject* model = SceneObject::Create(ModelName, own);
    // One head for each direction; LogicRotation later leaves active the one that matches the
    // look.
    for (Direction2D direction : {Direction2D::Up, Direction2D::Right, Direction2D::Down, Direction2D::Left}) {
        const std::string name = "Spot" + Quorvik::Engine::EnumUtils::Name(direction);
        SceneObject* head = SceneObject::Create(name, model->transform());
        head->transform()->SetLocalRotation(Level::Plane().QuaternionFromDirection(direction));
        auto* spot = head->AddComponent<ElementLightSpot>();
        spot->direction = direction;
        SceneObject* visible = SceneObject::Create("Root", head->transform());
        spot->root = visible->transform();
        Lamp("Red", visible->transform(), spot->reds);
        Lamp("Green", visible->transform(), spot->greens);
        SceneObject::Create("Text", visible->transform())->AddComponent<Vantor::RichText>();
        // Run once the text exists, since it looks the text up among the children.
        spot->OnEditorSerialize();
    }

    // The crossing trigger covers the light's cell.
    SceneObject* trigger = SceneObject::Create(ColliderName, own);
    auto* box = trigger->AddComponent<Vantor::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(Vector3(0.0f, 0.5f, 0.0f));
    box->SetSize(Vector3(0.9f, 1.0f, 0.9f));
    trigger->AddComponent<Quorvik::Engine::ColliderProxy>();

    light->penaltyHint = VehicleTemplates::HintSystem(HintName, own);
    // Comes after the heads and the trigger are built, as it collects the heads and points the
    // trigger's proxy at this object.
    light->OnEditorSerialize();
    return object;
}

ElementLight::ElementLight(const ElementLight& other)
    : Element(other), penaltyHint(other.penaltyHint), spots(other.spots), source(other.sceneObject()) {}

// The hint is retargeted from the source, while the heads are gathered anew from this object,
// which replaces the copied spots that still name the source's heads.
void ElementLight::Bind() {
    const SceneObject* from = source.get();
    if (from == nullptr) return;
    source.reset();
    penaltyHint = Vantor::Retarget::Of(penaltyHint, from, sceneObject());
    OnEditorSerialize();
    // Heads deeper in the tree may wake after this element.
    for (const auto& spot : spots) {
        if (ElementLightSpot* head = spot.get()) head->Bind();
    }
}

void ElementLight::OnEditorSerialize() {
    SceneObject* object = sceneObject();
    if (object == nullptr) return;
    // Cleared first, so a repeated call does not enter a head twice.
    spots.clear();
    for (auto* spot : object->GetComponentsInChildren<ElementLightSpot>(true)) spots.emplace_back(spot);
    for (auto* relay : object->GetComponentsInChildren<Quorvik::Engine::ColliderProxy>(true)) relay->SetProxy(object);
}

// Phases.

void ElementLight::Runtime(Level* level, ProfileElement* profile) {
    // Needed before the hint is touched below: in a copy, penaltyHint would otherwise still be the
    // source's and that one would be hidden.
    Bind();
    Element::Runtime(level, profile);
    // An inactive phase with no time left makes the first UpdateElement flip to active, so a light
    // starts on green with the permitted length.
    runtimeActive = false;
    runtimeTime = 0.0f;
    if (auto* hint = penaltyHint.get()) hint->HideImmediate();
}

void ElementLight::LogicRotation(Direction2D value) {
    for (const auto& spot : spots) {
        if (ElementLightSpot* head = spot.get()) head->Active(head->Direction() == value);
    }
}

void ElementLight::UpdateElement(float dt) {
    Element::UpdateElement(dt);
    if (runtimeTime <= 0.0f) {
        // The length is chosen before the flip: a light that is active now is about to become
        // forbidden.
        const float length = runtimeActive ? ProgressSettings::LightTimeForbidden() : ProgressSettings::LightTimePermitted();
        runtimeTime = length;
        runtimeActive = !runtimeActive;
        ElementLightSpotExtension::ExtState(spots, runtimeActive, length);
        // The switching step takes no dt off, so the new phase begins at its full length.
        return;
    }
    // May dip below 0, as 0.01 less 0.02 does; the phase then changes on the next update.
    runtimeTime -= dt;
    ElementLightSpotExtension::ExtTime(spots, runtimeTime);
}

// Penalties.

bool ElementLight::CheckOnCollision(const Pair& own, const Pair& other) {
    // The own side by the base tests: the one-pair override is about the other side.
    return Element::CheckOnCollision(own) && CheckOnCollision(other) && !runtimeActive;
}

// Narrows the base test to cars. The type is read only once the base test has accepted the pair.
bool ElementLight::CheckOnCollision(const Pair& pair) {
    return Element::CheckOnCollision(pair) && ElementTypeExtension::IsCar(pair.first->RuntimeType());
}

// Vibration, sound and hint come only with a penalty that was taken: if both counts are 0, or
// there is no level progress, the collision goes straight to the base, which runs in every case.
void ElementLight::FireOnCollision(const Pair& own, const Pair& other) {
    ProfileLevel* progress = runtimeLevel != nullptr ? runtimeLevel->RuntimeProfile() : nullptr;
    if (progress != nullptr) {
        const int32_t moves = progress->PlayerPenalty(runtimeProfile);
        const int32_t lives = progress->PlayerPenaltyLive(runtimeProfile);
        if (moves > 0 || lives > 0) {
            Quorvik::Engine::TapticManager::TryVibrate(Quorvik::Engine::VibrateNative::Type::HeavyImpact);
            Quorvik::Engine::AudioManager::TryPlay("car_collide_light");
            if (auto* hint = penaltyHint.get()) {
                // The hint appears at the light's own collider, or at the origin if the pair has
                // no transform.
                const Vector3 at = own.second != nullptr ? own.second->position() : Vector3::zero;
                hint->Show(at,
                           progress->IsAttemptsModeLives() ? FormatUtils::FormatVehiclePenaltyLives(lives)
                                                           : FormatUtils::FormatVehiclePenalty(moves),
                           nullptr);
            }
        }
    }
    Element::FireOnCollision(own, other);
}
