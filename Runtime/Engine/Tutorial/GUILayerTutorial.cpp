/*
 * Runs the tutorial as an overlay layer. StartTutorial starts a coroutine that launches a step
 * from the profile, waits for its pass flag and then launches the feature step. Launch, Next and
 * Warp get a step from the settings and hand it to Process, which runs the handler registered by
 * the tutorial blocks for the step's action; StepNext, StepWarp and StepSkip move the flow on.
 * Handlers find interface elements through maps built at game launch. Changes made to elements are
 * recorded, and Clear undoes them when a tutorial starts, stops or completes and when the layer is
 * enabled or disabled.
 */
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <typeinfo>

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Tutorial/TutorialSettings.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

namespace {

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Tutorial::Sender(), text);
}
void Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Tutorial::Sender(), text);
}
std::string Number(const Tutorial::Step& step) { return step ? std::to_string(step->Step()) : std::string(); }
std::string Form(const Tutorial::Step& step) { return step ? step->Text() : std::string(); }

// Empty text counts as blank. The unsigned char parameter matters because isspace is undefined for
// negative values.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
// A prefix is enough, so "Panel" matches "Panel(Clone)" but also "PanelSmall". An empty prefix
// would match every name, which is why FindObject drops blank parts before searching.
bool StartsWith(const std::string& name, const std::string& prefix) { return name.compare(0, prefix.size(), prefix) == 0; }

// Depth first in child order, each child before its own children.
Vantor::Transform* FindBelow(Vantor::Transform* from, const std::string& part) {
    for (int32_t i = 0; i < from->childCount(); ++i) {
        Vantor::Transform* child = from->GetChild(i);
        if (child == nullptr) continue;
        if (StartsWith(child->name(), part)) return child;
        if (Vantor::Transform* found = FindBelow(child, part)) return found;
    }
    return nullptr;
}

// Listeners get a bare pointer, null when there is no step.
void Fire(GUILayerTutorial::StepEvent& event, const Tutorial::Step& step) { event.Raise(step.get()); }

void Size(Vantor::RectTransform* rect, Vantor::RectTransform::Axis axis, float size) {
    if (rect != nullptr) rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace

// Members left out of this list start at their defaults. A copied launch handle would let the
// copy's destructor end the source's subscription.
GUILayerTutorial::GUILayerTutorial(const GUILayerTutorial& other)
    : GUILayer(other), background(other.background), backlights(other.backlights), animations(other.animations),
      skipButton(other.skipButton), skipAnimation(other.skipAnimation), avatars(other.avatars),
      avatarAnimation(other.avatarAnimation), bubbles(other.bubbles), bubbleAnimation(other.bubbleAnimation),
      blockTouchParent(other.blockTouchParent), blockTouchUp(other.blockTouchUp), blockTouchDown(other.blockTouchDown),
      blockTouchLeft(other.blockTouchLeft), blockTouchRight(other.blockTouchRight) {}

GUILayerTutorial::~GUILayerTutorial() {
    if (handleLaunch.Valid()) GameLauncher::OnGameDidLaunch() -= handleLaunch;
}

GUILayerTutorial::StepEvent& GUILayerTutorial::OnLaunch() {
    // A local static is built on the first call, so code running during static initialisation can
    // subscribe already. The event is shared by all layers, as are the four below.
    static StepEvent event;
    return event;
}
GUILayerTutorial::StepEvent& GUILayerTutorial::OnProcess() {
    static StepEvent event;
    return event;
}
GUILayerTutorial::StepEvent& GUILayerTutorial::OnComplete() {
    static StepEvent event;
    return event;
}
GUILayerTutorial::StepEvent& GUILayerTutorial::OnNext() {
    static StepEvent event;
    return event;
}
GUILayerTutorial::StepEvent& GUILayerTutorial::OnWarp() {
    static StepEvent event;
    return event;
}

GUIBehaviour::Event GUILayerTutorial::OnLifecycleAwake() {
    // The launch callback checks a Ref instead of using a bare this, and the handle test keeps a
    // second awake from subscribing twice.
    Vantor::Ref<GUILayerTutorial> self(this);
    if (!handleLaunch.Valid()) handleLaunch = GameLauncher::OnGameDidLaunch() += [self] {
        if (auto* layer = self.get()) layer->BuildElements();
    };
    allElements.clear();
    allTutorialBlocks.clear();
    allTutorialActions.clear();
    for (const Tutorial::Factory& factory : Tutorial::Blocks()) {
        std::shared_ptr<TutorialBlock> block = factory(this);
        // A factory may decline by returning null. The others add their handlers to the one map
        // that Process searches by action name.
        if (!block) continue;
        allTutorialBlocks.push_back(block);
        block->Actions(allTutorialActions);
    }
    // Update is requested on top of the base events because OnEventUpdate drives the deferred
    // skip, the blocker layout and the blocks.
    return GUILayer::OnLifecycleAwake() | Event::Update;
}

void GUILayerTutorial::OnLifecycleDestroy() {
    // A block kept elsewhere must not reach the overlay once it is gone.
    for (const auto& block : allTutorialBlocks) block->Layer(nullptr);
    allElements.clear();
    allTutorialBlocks.clear();
    allTutorialActions.clear();
    if (handleLaunch.Valid()) GameLauncher::OnGameDidLaunch() -= handleLaunch;
    // An empty handle keeps the destructor from unsubscribing again.
    handleLaunch = {};
    GUILayer::OnLifecycleDestroy();
}

void GUILayerTutorial::OnLifecycleEnable(bool refresh) {
    GUILayer::OnLifecycleEnable(refresh);
    // Coroutines stop first, so a waiting CheckTutorial cannot launch a step after the clearing.
    // Enabling does not resume a tutorial; that takes a new StartTutorial.
    StopAllCoroutines();
    Clear(this);
}

void GUILayerTutorial::OnLifecycleDisable(bool refresh) {
    GUILayer::OnLifecycleDisable(refresh);
    StopAllCoroutines();
    Clear(this);
}

void GUILayerTutorial::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUILayer::OnEventUpdate(deltaTime, unscaledDeltaTime);
    if (callbackUpdate) {
        // The callback is copied because it may reset or replace callbackUpdate while running,
        // which would destroy the closure under it. callbackBlock below has the same need, as
        // LayoutBlockers may clear it.
        auto run = callbackUpdate;
        run();
    }
    if (callbackBlock) {
        auto run = callbackBlock;
        run();
    }
    // The copied list keeps the loop valid and the blocks alive if an update ends up emptying
    // allTutorialBlocks.
    const auto blocks = allTutorialBlocks;
    for (const auto& block : blocks) block->Update(unscaledDeltaTime);
}

// Maps each screen, popup and HUD that has a settings row: every element path in the row is
// resolved below the object's transform, and the result is stored under the row's action.
void GUILayerTutorial::BuildElements() {
    auto* settings = SettingGlobal::As<TutorialSettings>();
    if (settings == nullptr) return;
    const auto build = [this, settings](GUIBehaviour* gui) {
        if (!Vantor::Object::IsAlive(gui)) return;
        const TutorialSettings::GUI* row = nullptr;
        if (!settings->TryGui(gui->name(), row)) return;
        Tutorial::Elements map;
        // A path that finds nothing gets no entry, so a later FindElement fails for it.
        for (const std::string& entry : row->Elements()) {
            Vantor::Transform* found = nullptr;
            // A path named twice maps once.
            if (map.count(entry) == 0 && FindObject(gui->RectTransform(), entry, found)) map[entry] = found;
        }
        if (allElements.count(row->action) != 0 && Dev::Log() != nullptr)
            Dev::Log()->Warning(*this, "Check logic load/unload layer, duplicate element:<" + row->action + ">");
        // With two objects under one action the later one replaces the earlier, in the order
        // screens, popups, HUDs.
        allElements[row->action] = std::move(map);
    };
    for (GUIScreen* screen : GUIScreen::GameScreens().All()) build(screen);
    for (GUIPopup* popup : GUIPopup::GamePopups().All()) build(popup);
    for (GUIHud* hud : GUIHud::GameHuds().All()) build(hud);
}

// Finding the game's overlay derived from this class is the expected case, so the registry's
// inheritance warning is not wanted.
GUILayerTutorial* GUILayerTutorial::Overlay() {
    GUILayerTutorial* derived = nullptr;
    for (GUILayer* layer : GUILayer::All()) {
        auto* tutorial = dynamic_cast<GUILayerTutorial*>(layer);
        if (tutorial == nullptr) continue;
        // An exact GUILayerTutorial wins wherever it stands in the list; otherwise the first
        // derived layer is used.
        if (typeid(*tutorial) == typeid(GUILayerTutorial)) return tutorial;
        if (derived == nullptr) derived = tutorial;
    }
    return derived;
}

void GUILayerTutorial::StartTutorial(ProfileUser<>* profile) {
    GUILayerTutorial* layer = Overlay();
    if (layer == nullptr) return;
    // Clear runs block, animation and scene object code, so the layer is checked again before the
    // coroutine starts on it.
    Vantor::Ref<GUILayerTutorial> held(layer);
    Clear(layer);
    if (held.get() != nullptr) layer->StartCoroutine(layer->CheckTutorial(profile));
}

void GUILayerTutorial::StopTutorial(ProfileUser<>*) {
    GUILayerTutorial* layer = Overlay();
    if (layer == nullptr) return;
    // Stopping first keeps CheckTutorial from going on to the feature step. No OnComplete is
    // raised on this path.
    layer->StopAllCoroutines();
    Clear(layer);
}

Vantor::Routine GUILayerTutorial::CheckTutorial(ProfileUser<>* profile) {
    Tutorial::ITutorialProfile* section = nullptr;
    if (ProfileUser<>::IsNullOrDamage(profile) || !profile->TrySegment(section) || section == nullptr) co_return;
    // The coroutine keeps this bare pointer across frames, so the profile section must stay alive
    // until the coroutine ends or is stopped.
    tutorialProfile = section;
    // An empty stored checkpoint counts as none stored: the profile keeps no other mark of it.
    const auto stored = [](const std::string& value) { return value.empty() ? nullptr : &value; };
    if (!section->TutorialPass()) {
        if (auto* settings = SettingGlobal::As<TutorialSettings>()) {
            const std::string checkpoint = section->TutorialCheckpoint();
            // A null argument stands for no stored checkpoint. Launch also takes a null step and
            // treats it as complete.
            Launch(settings->StepTutorial(stored(checkpoint)));
        }
    }
    while (!section->TutorialPass()) co_await Vantor::NextFrame{};
    // Reached once the pass flag is set, which the loop above polls every frame; a profile that
    // has already passed gets here without waiting. Completing the sequence does not by itself end
    // the wait.
    if (auto* settings = SettingGlobal::As<TutorialSettings>()) {
        const std::string feature = section->TutorialFeature();
        Launch(settings->StepFeature(stored(feature)));
    }
}

// A missing step, missing settings or an invalid sequence counts as a finished tutorial, so
// OnComplete may carry a null step.
void GUILayerTutorial::Launch(const Tutorial::Step& step) {
    auto* settings = SettingGlobal::As<TutorialSettings>();
    if (step && settings != nullptr && settings->TrySequenceValid(step)) {
        Message("Launch step prepare <" + Number(step) + ">");
        Fire(OnLaunch(), step);
        Process(step);
        return;
    }
    Warning("Launch step complete <" + Number(step) + ">");
    // Clearing comes before the event, so listeners see the interface restored and anything they
    // start is not wiped afterwards.
    Clear(this);
    Fire(OnComplete(), step);
}

void GUILayerTutorial::Process(const Tutorial::Step& step) {
    // A null step is looked up under the empty action name.
    const auto found = allTutorialActions.find(step ? step->Action() : std::string());
    if (found != allTutorialActions.end()) {
        Message("Process step prepare <" + Form(step) + ">");
        Fire(OnProcess(), step);
        // The handler is copied because running it may lead to allTutorialActions being cleared,
        // for instance when the layer is destroyed.
        auto handler = found->second;
        handler(step);
        return;
    }
    Warning("Process step error <" + Form(step) + ">");
    // A step whose action no block registered is passed over, so the sequence goes on instead of
    // stalling.
    Next(step);
}

// Elements are not cleared between steps: what one step hid, raised or moved stays that way until
// a handler undoes it or the sequence ends. At the end OnComplete carries the last step, not an
// empty one.
void GUILayerTutorial::Next(const Tutorial::Step& step) {
    auto* settings = SettingGlobal::As<TutorialSettings>();
    Tutorial::Step next;
    if (step && settings != nullptr && settings->TrySequenceNext(step, next)) {
        Message("Next step prepare <" + Number(next) + ">");
        Fire(OnNext(), next);
        Process(next);
        return;
    }
    Warning("Next step complete <" + Number(step) + ">");
    Clear(this);
    Fire(OnComplete(), step);
}

void GUILayerTutorial::Warp(const Tutorial::Step& step, int32_t warp) {
    auto* settings = SettingGlobal::As<TutorialSettings>();
    Tutorial::Step target;
    if (step && settings != nullptr && settings->TrySequenceWarp(step, warp, target)) {
        Message("Warp step prepare <" + Number(target) + ">");
        Fire(OnWarp(), target);
        Process(target);
        return;
    }
    Warning("Warp step error <" + Number(step) + ">");
    // A warp without a target falls back to the ordinary next step, which may in turn complete the
    // tutorial.
    Next(step);
}

// Null until CheckTutorial has found a section. Clear leaves it set, so it can still be read after
// a tutorial ends.
bool GUILayerTutorial::TryProfile(Tutorial::ITutorialProfile*& profile) const {
    profile = tutorialProfile;
    return profile != nullptr;
}

void GUILayerTutorial::StepNext(const Tutorial::Step& stepGrade) {
    Message("Next step <" + Number(stepGrade) + ">");
    // Runs at once: the next step's handler has been called by the time this returns.
    Next(stepGrade);
}

void GUILayerTutorial::StepWarp(const Tutorial::Step& stepGrade, int32_t warp) {
    Message("Warp step <" + Number(stepGrade) + ">");
    Warp(stepGrade, warp);
}

// Next is put off until OnEventUpdate, so the handler that skips returns before another one
// starts. There is a single slot: a second skip before that update replaces the first, and Clear
// drops a pending one.
void GUILayerTutorial::StepSkip(const Tutorial::Step& stepGrade) {
    Warning("Skip step <" + Number(stepGrade) + ">");
    callbackUpdate = [this, stepGrade] {
        // Emptied before Next, so a skip requested by the next step is not erased afterwards.
        callbackUpdate = nullptr;
        Next(stepGrade);
    };
}

// Only logs. The flow rests until StepNext, StepWarp or StepSkip is called.
void GUILayerTutorial::StepWait(const Tutorial::Step& stepGrade) { Message("Wait step <" + Number(stepGrade) + ">"); }

// The pointer leads into allElements, which awake clears and BuildElements overwrites, so it
// should not be kept across either.
bool GUILayerTutorial::AllElements(const std::string& typeName, const Tutorial::Elements*& elements) const {
    const auto found = allElements.find(typeName);
    elements = found == allElements.end() ? nullptr : &found->second;
    return elements != nullptr;
}

bool GUILayerTutorial::FindElement(const std::string& typeName, const std::string& elementName,
                                   Vantor::Transform*& element) const {
    return FindElement(typeName, elementName, std::string(), element);
}

bool GUILayerTutorial::FindElement(const std::string& typeName, const std::string& elementName,
                                   const std::string& objectName, Vantor::Transform*& element) const {
    element = nullptr;
    const Tutorial::Elements* map = nullptr;
    if (!AllElements(typeName, map)) return false;
    const auto found = map->find(elementName);
    // The maps are filled at launch, so an element may have been destroyed since; it then counts
    // as not found.
    if (found == map->end() || !Vantor::Object::IsAlive(found->second)) return false;
    if (objectName.empty()) {
        element = found->second;
        return true;
    }
    // The search starts at the mapped element and may return that element itself.
    return FindObject(found->second, objectName, element);
}

bool GUILayerTutorial::FindCurrent(const std::string& elementName, Vantor::Transform*& element) const {
    return FindCurrent(elementName, std::string(), element);
}

bool GUILayerTutorial::FindCurrent(const std::string& elementName, const std::string& objectName,
                                   Vantor::Transform*& element) const {
    element = nullptr;
    // The screen is searched before a popup that covers it.
    const GUIBehaviour* current[] = {GUIScreen::ActiveSlot().get(), GUIPopup::ActiveSlot().get(), GUIHud::ActiveSlot().get()};
    // A miss moves on to the next object, so a HUD element is reached only when neither the active
    // screen nor the active popup yields a match.
    for (const GUIBehaviour* gui : current)
        if (Vantor::Object::IsAlive(gui) && FindElement(gui->name(), elementName, objectName, element)) return true;
    return false;
}

// Resolves a colon-separated path of name prefixes. For "Panel:Button" it takes the first
// descendant starting with "Panel", then the first below that one starting with "Button". Blank
// parts are skipped, so "Panel::Button" gives the same result and ":" gives the element itself.
bool GUILayerTutorial::FindObject(Vantor::Transform* element, const std::string& objectName,
                                  Vantor::Transform*& result) const {
    result = nullptr;
    if (objectName.empty() || !Vantor::Object::IsAlive(element)) return false;
    // The whole path is tested against the element's own name first. With several parts the
    // element's name is therefore not one of them; the parts begin below it.
    if (StartsWith(element->name(), objectName)) {
        result = element;
        return true;
    }
    Vantor::Transform* at = element;
    size_t from = 0;
    while (true) {
        const size_t colon = objectName.find(':', from);
        const std::string part = objectName.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        if (!Blank(part)) {
            // Only the first match of a part is followed. If it lacks the next part the search
            // fails, even when a later match has it.
            at = FindBelow(at, part);
            if (at == nullptr) return false;
        }
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    result = at;
    return true;
}

// Hidden elements are listed once each so that Clear can show them again. Showing one here takes
// it off the list.
void GUILayerTutorial::ActiveElement(Vantor::Transform* element, bool active) {
    if (!Vantor::Object::IsAlive(element)) return;
    const auto at = std::find_if(allActiveElements.begin(), allActiveElements.end(),
                                 [element](const auto& ref) { return ref.get() == element; });
    if (!active && at == allActiveElements.end()) allActiveElements.emplace_back(element);
    if (active && at != allActiveElements.end()) allActiveElements.erase(at);
    element->sceneObject()->SetActive(active);
}

void GUILayerTutorial::InteractElement(Vantor::Transform* element, bool active) {
    // An element without a GUIInteractable is ignored. The bookkeeping matches ActiveElement, with
    // Clear making the listed ones interactive again.
    GUIInteractable* interactable = Vantor::Object::IsAlive(element) ? element->GetComponent<GUIInteractable>() : nullptr;
    if (interactable == nullptr) return;
    const auto at = std::find_if(allInteractElements.begin(), allInteractElements.end(),
                                 [interactable](const auto& ref) { return ref.get() == interactable; });
    if (!active && at == allInteractElements.end()) allInteractElements.emplace_back(interactable);
    if (active && at != allInteractElements.end()) allInteractElements.erase(at);
    interactable->Interact(active);
}

void GUILayerTutorial::BacklightElement(Vantor::Transform* element, bool active) {
    if (!Vantor::Object::IsAlive(element)) return;
    const auto at = std::find_if(allBacklightsElements.begin(), allBacklightsElements.end(),
                                 [element](const auto& entry) { return entry.first.get() == element; });
    if (active) {
        // Raising an element twice must not record it again, since its parent would by then be the
        // backlights holder and its real place would be lost.
        if (at != allBacklightsElements.end() || backlights.get() == nullptr) return;
        Vantor::Transform* parent = element->parent();
        // Parent and sibling index are read before the move, as SetParent changes both.
        Backlight from{Vantor::Ref<Vantor::Transform>(parent), element->GetSiblingIndex()};
        // Keep the depth it had in its parent, now in the layer's space.
        if (parent != nullptr) {
            Vantor::Vector3 position = element->position();
            // With parent and layer unrotated and unscaled, the parent at z 5, the layer at z 10
            // and the element at z 3, the local depth is -2 and the new world z is 8.
            position.z = transform()->TransformPoint(parent->InverseTransformPoint(position)).z;
            element->SetPosition(position);
        }
        element->SetParent(backlights.get(), true);
        allBacklightsElements.emplace_back(Vantor::Ref<Vantor::Transform>(element), from);
        return;
    }
    if (at == allBacklightsElements.end()) return;
    // Copied because the erase below invalidates the iterator.
    const Backlight from = at->second;
    allBacklightsElements.erase(at);
    PutBack(element, from);
}

// Reverses the depth change of BacklightElement: world z 8 is -2 in a layer at z 10, which becomes
// 3 under a parent at z 5. If the parent was absent or has been destroyed, the element is left
// without one.
void GUILayerTutorial::PutBack(Vantor::Transform* element, const Backlight& from) {
    if (!Vantor::Object::IsAlive(element)) return;
    Vantor::Transform* parent = from.parent.get();
    if (parent != nullptr) {
        Vantor::Vector3 position = element->position();
        position.z = parent->TransformPoint(transform()->InverseTransformPoint(position)).z;
        element->SetPosition(position);
    }
    element->SetParent(parent, true);
    // The index counts among the new parent's children, so it can only be set after SetParent.
    if (parent != nullptr) element->SetSiblingIndex(from.sibling);
}

// Records where the target stands now. A repeated call returns false and keeps the first position,
// so a target that has since moved still goes back to where it began.
bool GUILayerTutorial::AddFollowElement(Vantor::Transform* target) {
    if (!Vantor::Object::IsAlive(target)) return false;
    for (const auto& entry : allFollowElements)
        if (entry.first.get() == target) return false;
    allFollowElements.emplace_back(Vantor::Ref<Vantor::Transform>(target), target->position());
    return true;
}

bool GUILayerTutorial::RemoveFollowElement(Vantor::Transform* target) {
    for (auto it = allFollowElements.begin(); it != allFollowElements.end(); ++it) {
        // References to destroyed objects also yield null, so a null target must not match them.
        if (it->first.get() != target || target == nullptr) continue;
        target->SetPosition(it->second);
        allFollowElements.erase(it);
        return true;
    }
    return false;
}

// Nothing is laid out here. OnEventUpdate runs the callback each frame, so the blockers follow a
// moving target until it is destroyed or Clear removes the callback. A null target collapses them
// at the next update.
void GUILayerTutorial::OnlyElement(Vantor::RectTransform* target) {
    Vantor::Ref<Vantor::RectTransform> held(target);
    callbackBlock = [this, held] { LayoutBlockers(held.get()); };
}

// Sizes four blockers to fill the space between the target's edges and the parent's, leaving the
// target uncovered.
void GUILayerTutorial::LayoutBlockers(Vantor::RectTransform* target) {
    Vantor::RectTransform* parent = blockTouchParent.get();
    if (target == nullptr || parent == nullptr) {
        callbackBlock = nullptr;
        CollapseBlockers();
        return;
    }
    const Vantor::Rect area = parent->rect();
    std::array<Vantor::Vector3, 4> corners{};
    target->GetWorldCorners(corners);
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Vantor::Vector3& corner : corners) {
        // Corners are compared in the parent's space, and taking the extremes of all four gives an
        // upright box even for a rotated target.
        const Vantor::Vector3 local = parent->InverseTransformPoint(corner);
        minX = std::min(minX, local.x);
        maxX = std::max(maxX, local.x);
        minY = std::min(minY, local.y);
        maxY = std::max(maxY, local.y);
    }
    const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2, ex = (maxX - minX) / 2, ey = (maxY - minY) / 2;
    const float w = area.width, h = area.height;
    using Axis = Vantor::RectTransform::Axis;
    // Measured from the parent's local origin, which has to be its centre. In a 1000 by 600 area
    // with a target from x 100 to 300 and y -50 to 50, up and down get 250 each, left gets 600 and
    // right 200; 600 + 200 + 200 fills the width.
    Size(blockTouchUp.get(), Axis::Vertical, h / 2 - (cy + ey));
    Size(blockTouchDown.get(), Axis::Vertical, h / 2 + (cy - ey));
    Size(blockTouchLeft.get(), Axis::Horizontal, w / 2 + (cx - ex));
    Size(blockTouchRight.get(), Axis::Horizontal, w / 2 - (cx + ex));
}

void GUILayerTutorial::CollapseBlockers() {
    using Axis = Vantor::RectTransform::Axis;
    Size(blockTouchUp.get(), Axis::Vertical, 0);
    Size(blockTouchDown.get(), Axis::Vertical, 0);
    Size(blockTouchLeft.get(), Axis::Horizontal, 0);
    Size(blockTouchRight.get(), Axis::Horizontal, 0);
}

// Static and tolerant of a null or destroyed layer, because the camera reset at the end is wanted
// in that case too.
void GUILayerTutorial::Clear(GUILayerTutorial* layer) {
    if (Vantor::Object::IsAlive(layer)) {
        // Blocks are detached while the state is taken down, so they do not reach a half-restored
        // overlay through their layer. They are attached again after the last restore.
        for (const auto& block : layer->allTutorialBlocks) block->Layer(nullptr);
        layer->callbackUpdate = nullptr;
        layer->callbackBlock = nullptr;
        if (auto* shade = layer->background.get()) shade->sceneObject()->SetActive(false);
        if (auto* skip = layer->skipButton.get()) skip->sceneObject()->SetActive(false);
        if (auto* animation = layer->skipAnimation.get()) animation->Begin(ICurveAnimation::Direction::Forward);
        // A holder that is inactive in the hierarchy is left alone. The flag is passed on to
        // HideChildren and is set only for the bubbles.
        const auto hideChildren = [](Vantor::RectTransform* holder, bool texts) {
            if (holder != nullptr && holder->sceneObject()->activeInHierarchy()) TutorialBlock::HideChildren(holder, texts);
        };
        hideChildren(layer->animations.get(), false);
        hideChildren(layer->avatars.get(), false);
        hideChildren(layer->bubbles.get(), true);
        if (auto* animation = layer->bubbleAnimation.get()) animation->Begin(ICurveAnimation::Direction::Forward);
        if (auto* animation = layer->avatarAnimation.get()) animation->Begin(ICurveAnimation::Direction::Forward);
        // Set directly instead of through ActiveElement, which would erase from the list being
        // walked. The interactables below are handled the same way.
        for (const auto& element : layer->allActiveElements)
            if (auto* alive = element.get()) alive->sceneObject()->SetActive(true);
        layer->allActiveElements.clear();
        for (const auto& interactable : layer->allInteractElements)
            if (auto* alive = interactable.get()) alive->Interact(true);
        layer->allInteractElements.clear();
        // The list is moved out first, so reparenting works on a private copy while the member is
        // already empty.
        const auto raised = std::move(layer->allBacklightsElements);
        layer->allBacklightsElements.clear();
        for (const auto& [element, from] : raised) layer->PutBack(element.get(), from);
        // Positions are restored after the reparenting, so for an element in both lists the
        // recorded position has the last word over the depth set by PutBack.
        for (const auto& [element, position] : layer->allFollowElements)
            if (auto* alive = element.get()) alive->SetPosition(position);
        layer->allFollowElements.clear();
        layer->CollapseBlockers();
        for (const auto& block : layer->allTutorialBlocks) block->Layer(layer);
    }
    CameraVantor* camera = nullptr;
    // Camera touch returns to the value TouchSetup gives, not to whatever it was before the
    // tutorial.
    if (CameraVantor::TryCamera(camera)) camera->TouchActive(camera->TouchSetup());
}

}  // namespace Quorvik::Engine
