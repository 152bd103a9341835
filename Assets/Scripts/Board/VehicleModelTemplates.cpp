/*
 * Builds the object trees of the vehicle models and registers a builder for each under its
 * resource path. Kinds() holds the table of models, and Build sends each row to its own builder or
 * to the plain model. BuildModel creates the object and its model component, then BuildParts adds
 * the common parts; special builders add theirs afterwards. Since BuildParts has already collected
 * the component's lists by then, a builder that adds parts belonging in those lists has to collect
 * again.
 */
#include "Assets/Scripts/Board/VehicleModelTemplates.h"

#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Assets/Scripts/Board/ElementVehicleModelAmbulance.h"
#include "Assets/Scripts/Board/ElementVehicleModelCashVan.h"
#include "Assets/Scripts/Board/ElementVehicleModelFireTruck.h"
#include "Assets/Scripts/Board/ElementVehicleModelSchoolBus.h"
#include "Assets/Scripts/Board/ElementVehicleModelStageVehicle.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Runtime/Engine/Components/AnimationEventProxy.h"
#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Runtime/Engine/Components/ParticleSystemEvents.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/UI/RichText.h"

using Vantor::SceneObject;
using Vantor::Vector3;

namespace {

SceneObject* Child(const char* name, Vantor::Transform* parent) { return SceneObject::Create(name, parent); }

// The turn goals a vehicle can carry, one arrow each.
constexpr GoalType ArrowGoals[] = {GoalType::Forward, GoalType::Right,     GoalType::Right2,   GoalType::Left,
                                   GoalType::Left2,   GoalType::RightLeft, GoalType::LeftRight};

void Arrows(Vantor::Transform* parent) {
    for (const GoalType goal : ArrowGoals) {
        // The temporary string lives until the end of this statement, so its c_str() stays valid
        // for the whole Create call.
        SceneObject* arrow = Child(std::string(GoalTypeExtension::ExtToCode(goal)).c_str(), parent);
        auto* animator = arrow->AddComponent<Vantor::Animator>();
        animator->AddParameter("Hide", Vantor::Animator::ParameterType::Trigger);
        auto* shown = arrow->AddComponent<ElementVehicleModelGoal>();
        shown->type = goal;
        shown->animatorArrow = animator;
    }
}

// The mixer's turning drum: the false arrow shows for a part of every turn.
constexpr const char* MixerState = "Mix";
constexpr float MixerTurn = 2.4f;
constexpr float MixerFakeAppear = 1.2f;
constexpr float MixerFakeDisappear = 2.0f;

// Adds a mixer part with two full sets of arrows, real and false, and a drum whose looping
// animation sends the events that switch the false one.
SceneObject* BuildMixer(const VehicleModelTemplates::Kind& kind) {
    SceneObject* object = VehicleModelTemplates::BuildModel<ElementVehicleModel>(kind);
    auto* model = object->GetComponent<ElementVehicleModel>();
    SceneObject* part = Child("Mixer", object->transform());
    auto* mixer = part->AddComponent<ElementVehicleModelMixer>();
    SceneObject* real = Child("GoalsReal", part->transform());
    SceneObject* fake = Child("GoalsFake", part->transform());
    Arrows(real->transform());
    Arrows(fake->transform());
    mixer->rootGoalsReal = real->transform();
    mixer->rootGoalsFake = fake->transform();
    SceneObject* drum = Child("Drum", part->transform());
    auto* animator = drum->AddComponent<Vantor::Animator>();
    // The parameter and event names come from the mixer component itself, so the animator and the
    // code that drives it cannot drift apart.
    animator->AddParameter(mixer->animationRotation.nameParameter, Vantor::Animator::ParameterType::Float);
    animator->AddState(0, MixerState, MixerTurn, {}, true);
    animator->AddEvent(0, MixerState, MixerFakeAppear, {"SendEvent", mixer->animationEventFakeAppear});
    animator->AddEvent(0, MixerState, MixerFakeDisappear, {"SendEvent", mixer->animationEventFakeDisappear});
    animator->Play(MixerState);
    mixer->animator = animator;
    // The proxy sits on the same object as the animator, where the SendEvent calls of the
    // animation arrive.
    mixer->animatorEvents = drum->AddComponent<Quorvik::Engine::AnimationEventProxy>();
    mixer->penaltyHint = VehicleTemplates::HintSystem("PenaltyHint", part->transform());
    // Runs after the arrows, roots and animator are in place, so that the mixer component sees its
    // finished part.
    mixer->OnEditorSerialize();
    // The model's own arrows are the ones outside the mixer part.
    model->OnEditorSerialize();
    // Mixer arrows are recognised by their grandparent: arrow, then GoalsReal or GoalsFake, then
    // the mixer part. The model's own arrows have Goals as parent and the model as grandparent, so
    // they stay. Putting another level between arrow and part would break this test. It has to
    // follow the collection above, which fills the list again.
    std::erase_if(model->goals, [part](const auto& goal) {
        return goal && goal->transform()->parent() != nullptr && goal->transform()->parent()->parent() == part->transform();
    });
    return object;
}

SceneObject* BuildAmbulance(const VehicleModelTemplates::Kind& kind) {
    SceneObject* object = VehicleModelTemplates::BuildModel<ElementVehicleModelAmbulance>(kind);
    auto* model = object->GetComponent<ElementVehicleModelAmbulance>();
    // These parts are assigned straight to the fields, so no second collection is made for them.
    model->counterText = Child("Counter", object->transform())->AddComponent<Vantor::RichText>();
    model->counterParticle = VehicleTemplates::Effect("CounterParticle", object->transform());
    model->penaltyHint = VehicleTemplates::HintSystem("PenaltyHint", object->transform());
    return object;
}

SceneObject* BuildStageVehicle(const VehicleModelTemplates::Kind& kind) {
    SceneObject* object = VehicleModelTemplates::BuildModel<ElementVehicleModelStageVehicle>(kind);
    object->GetComponent<ElementVehicleModelStageVehicle>()->hoseStreamEffect =
        VehicleTemplates::Effect("HoseStream", object->transform());
    return object;
}

std::vector<VehicleModelTemplates::Kind> MakeKinds() {
    std::vector<VehicleModelTemplates::Kind> kinds;
    for (const auto& member : Quorvik::Engine::EnumNames<VehicleType>::Members) {
        // The path is made from the member's numeric value, not its name: a member with value 3
        // gets "Board/Models/Vehicle3". Changing a value therefore changes the resource path,
        // while renaming a member does not.
        kinds.push_back({ElementType::Vehicle, member.value,
                         "Board/Models/Vehicle" + std::to_string(static_cast<int32_t>(member.value)), nullptr});
    }
    // Kinds other than Vehicle have no garage vehicle, but the field needs a value. Name() ignores
    // it for them, though BuildParts still copies it into the model.
    const VehicleType none = VehicleType::WhiteSedan;
    kinds.push_back({ElementType::Truck, none, "Board/Models/Truck", nullptr});
    kinds.push_back({ElementType::Bulldozer, none, "Board/Models/Bulldozer", nullptr});
    kinds.push_back({ElementType::GasTruck, none, "Board/Models/GasTruck", nullptr});
    kinds.push_back({ElementType::Mixer, none, "Board/Models/Mixer", &BuildMixer});
    kinds.push_back({ElementType::Ambulance, none, "Board/Models/Ambulance", &BuildAmbulance});
    kinds.push_back({ElementType::CashVan, none, "Board/Models/CashVan",
                     &VehicleModelTemplates::BuildModel<ElementVehicleModelCashVan>});
    kinds.push_back({ElementType::FireTruck, none, "Board/Models/FireTruck",
                     &VehicleModelTemplates::BuildModel<ElementVehicleModelFireTruck>});
    kinds.push_back({ElementType::RetroCar, none, "Board/Models/RetroCar", nullptr});
    kinds.push_back({ElementType::StageVehicle, none, "Board/Models/StageVehicle", &BuildStageVehicle});
    kinds.push_back({ElementType::SchoolBus, none, "Board/Models/SchoolBus", &ElementVehicleModelSchoolBus::BuildTemplate});
    return kinds;
}

}  // namespace

const std::vector<VehicleModelTemplates::Kind>& VehicleModelTemplates::Kinds() {
    // Built once and never changed afterwards. The registered builders keep references to its
    // elements, and the pool hands out pointers to their path strings, so the vector must not grow
    // or be reordered later.
    static const std::vector<Kind> kinds = MakeKinds();
    return kinds;
}

void VehicleModelTemplates::Register() {
    // Capturing by reference is sound only because the elements live in the static table of
    // Kinds().
    for (const Kind& kind : Kinds()) Vantor::Templates::Register(kind.path, [&kind] { return Build(kind); });
}

SceneObject* VehicleModelTemplates::Build(const Kind& kind) {
    return kind.build != nullptr ? kind.build(kind) : BuildModel<ElementVehicleModel>(kind);
}

std::string VehicleModelTemplates::Name(const Kind& kind) {
    // Only garage vehicles are named after the vehicle; the other kinds all share one vehicle
    // value, so they take their element type's code instead.
    if (kind.type != ElementType::Vehicle) return "Model" + std::string(ElementTypeExtension::ExtToCode(kind.type));
    return "Model" + Quorvik::Engine::EnumUtils::Name(kind.vehicle);
}

void VehicleModelTemplates::BuildParts(const Kind& kind, SceneObject* object, ElementVehicleModel* model) {
    object->SetLayer(Quorvik::Engine::LayerType::Default().Index());
    Vantor::Transform* own = object->transform();
    // Set before OnEditorSerialize at the end, so the component already knows its kind when it
    // collects its parts.
    model->type = kind.type;
    model->vehicle = kind.vehicle;

    // The front point: the edge of the head cell ahead of the car.
    const auto& plane = Level::Plane();
    std::vector<Vantor::Vector2Int> cells;
    Level::Footprint({0, 0}, Quorvik::Engine::Direction2D::Up, {1, 2}, cells);
    const Vector3 origin = plane.PhysicalPosition({0, 0});
    // The step from the head cell to the cell behind it. Half of it, reversed, lands on the front
    // edge: a step of (0, 0, -1) puts the point at (0, 0, 0.5). With fewer than two cells the step
    // is zero and the point stays at the origin.
    const Vector3 back = cells.size() > 1 ? plane.PhysicalPosition(cells[1]) - origin : Vector3::zero;
    SceneObject* front = Child(ForwardName, own);
    front->transform()->SetLocalPosition(back * -0.5f);
    model->forward = front->transform();

    Child("Body", own);
    model->dustEffects.emplace_back(VehicleTemplates::Effect("Dust", own));
    model->boostDustEffects.emplace_back(VehicleTemplates::Effect("BoostDust", own));

    Vector3 center, size;
    // The box follows the real size of the kind, unlike the front point above, which needs only
    // the direction of a car one cell wide and two long.
    VehicleTemplates::FootprintBox(kind.type, ColliderSpan, center, size);
    SceneObject* collider = Child(ColliderName, own);
    auto* box = collider->AddComponent<Vantor::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    // As a trigger the box reports overlaps without pushing other bodies.
    box->SetIsTrigger(true);
    collider->AddComponent<Quorvik::Engine::ColliderProxy>();

    SceneObject* bonusPart = Child("Bonuses", own);
    auto* bonuses = bonusPart->AddComponent<ElementVehicleModelBonuses>();
    SceneObject* siren = Child("Siren", bonusPart->transform());
    bonuses->siren = siren->AddComponent<Vantor::Animator>();
    // The siren starts hidden and has to be switched on by whoever uses it.
    siren->SetActive(false);
    auto* hint = VehicleTemplates::Effect("Hint", bonusPart->transform());
    auto* events = hint->sceneObject()->AddComponent<Quorvik::Engine::ParticleSystemEvents>();
    // Effect() puts the particle system on the same object as the effect it returns, so this
    // lookup finds it.
    events->system = hint->GetComponent<Vantor::ParticleSystem>();
    bonuses->hint = hint;
    bonuses->hintEvent = events;

    Arrows(Child("Goals", own)->transform());
    // Comes last, because the lists are collected from the tree as it stands at this moment.
    model->OnEditorSerialize();
}
