/*
 * Swings a cursor over a set of factor areas and tracks which area its pointer is in. On update
 * the cursor samples its clip at a time taken from a triangle wave; on post-update the widget
 * tests the pointer against the areas. Entering another area moves the hover flag, stores the area
 * and raises the change event. Play and Pause only switch the swing on and off, while the area
 * test runs on every post-update.
 */
#include "Assets/Scripts/GUI/GUIMultiplierWidget.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Math/Matrix4x4.h"

using namespace Quorvik::Engine;

// The enum values are positions, not factors: X5 is stored as 2 but gives 5.0. A value outside the
// four names throws.
double GUIMultiplierExtensions::AsMathFactor(GUIMultiplier multiplier) {
    switch (multiplier) {
        case GUIMultiplier::X2: return 2.0;
        case GUIMultiplier::X3: return 3.0;
        case GUIMultiplier::X5: return 5.0;
        case GUIMultiplier::X10: return 10.0;
    }
    throw std::invalid_argument("multiplier");
}

// The first pair with this multiplier supplies the sprite; with no match the image keeps its old
// one. The label is written either way, so X10 reads "x10".
void GUIMultiplierFactorIcon::RefreshIcon(GUIMultiplier multiplier) {
    if (Vantor::Image* image = icon.get())
        for (const SpritePair& pair : multiplierSpritePairs)
            if (pair.Multiplier == multiplier) {
                image->SetSprite(pair.Icon);
                break;
            }
    if (GUIText* label = text.get())
        label->Text(StringExtension::ExtFormat("x{0}", {static_cast<int32_t>(GUIMultiplierExtensions::AsMathFactor(multiplier))}));
}

GUIBehaviour::Event GUIMultiplyFactorArea::OnLifecycleAwake() {
    if (GUIMultiplierFactorIcon* mark = icon.get()) mark->RefreshIcon(multiplier);
    return GUIBehaviour::OnLifecycleAwake();
}

Vantor::Rect GUIMultiplyFactorArea::GetWorldRect() const {
    auto* rect = sceneObject()->GetComponent<Vantor::RectTransform>();
    if (rect == nullptr) return {};
    const Vantor::Rect local = rect->rect();
    const Vantor::Matrix4x4 matrix = rect->localToWorldMatrix();
    const Vantor::Vector3 min = matrix.MultiplyPoint(Vantor::Vector3(local.xMin(), local.yMin(), 0.0f));
    const Vantor::Vector3 max = matrix.MultiplyPoint(Vantor::Vector3(local.xMax(), local.yMax(), 0.0f));
    return Vantor::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// With areas meeting at x = 10, a point at exactly 10 belongs to the right one only, as its left
// edge is included and the other's right edge is not.
bool GUIMultiplyFactorArea::Contains(Vantor::Vector3 point) const {
    const Vantor::Rect world = GetWorldRect();
    return world.x <= point.x && point.x < world.x + world.width && world.y <= point.y && point.y < world.y + world.height;
}

Vantor::Vector3 GUIMultiplierCursor::Pointer() const {
    return indexPoint ? indexPoint->position() : transform()->position();
}

// Rises from 0 to 1 over loop seconds and falls back over the next loop. With loop = 2, t = 1
// gives 0.5, t = 2 gives 1, and t = 5 wraps to 1 and gives 0.5 again. A loop of zero or less
// returns 0 before it can be divided by.
float GUIMultiplierCursor::Wave(double t, float loop) {
    if (loop <= 0.0f) return 0.0f;
    const double period = 2.0 * loop;
    const double c = std::clamp(t - period * std::floor(t / period), 0.0, period);
    return static_cast<float>((loop - std::abs(c - loop)) / loop);
}

GUIBehaviour::Event GUIMultiplierCursor::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void GUIMultiplierCursor::OnLifecycleStart() {
    GUIBehaviour::OnLifecycleStart();
    if (Vantor::Animation* clip = animation.get()) {
        clip->Play();
        clip->Stop();
    }
}

void GUIMultiplierCursor::OnEventUpdate(float deltaTime, float) {
    if (swinging) Advance(deltaTime);
}

void GUIMultiplierCursor::Advance(float deltaTime) {
    elapsedTime += deltaTime;
    Vantor::Animation* clip = animation.get();
    if (clip == nullptr) return;
    Vantor::AnimationState& state = clip->state();
    // The speed is held at zero so that the pose comes from the wave alone and the clip does not
    // also run by itself.
    state.SetNormalizedTime(Wave(elapsedTime, loopDuration));
    state.enabled = true;
    state.speed = 0.0f;
    clip->Sample();
}

GUIBehaviour::Event GUIMultiplierWidget::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::PostUpdate; }

void GUIMultiplierWidget::OnEventPostUpdate(float, float) { RefreshActiveMultiplyArea(); }

GUIMultiplier GUIMultiplierWidget::CurrentMultiplier() const {
    return hoveredArea ? hoveredArea->multiplier : GUIMultiplier::X2;
}

void GUIMultiplierWidget::Play() {
    if (GUIMultiplierCursor* swing = cursor.get()) swing->Swinging(true);
}

// The elapsed time is kept, so a later Play goes on from the same point of the wave.
void GUIMultiplierWidget::Pause() {
    if (GUIMultiplierCursor* swing = cursor.get()) swing->Swinging(false);
}

// A pointer outside all areas changes nothing: the last area stays hovered and its multiplier
// current. Where areas overlap, the first in the list wins.
void GUIMultiplierWidget::RefreshActiveMultiplyArea() {
    GUIMultiplierCursor* swing = cursor.get();
    if (swing == nullptr) return;
    const Vantor::Vector3 point = swing->Pointer();
    for (const auto& ref : multiplyAreas) {
        GUIMultiplyFactorArea* area = ref.get();
        if (area == nullptr || !area->Contains(point)) continue;
        if (area == hoveredArea.get()) return;
        if (GUIMultiplyFactorArea* old = hoveredArea.get()) old->OnHover(false);
        // Stored before the event is raised, so a listener that asks for CurrentMultiplier gets
        // the new area's value.
        hoveredArea = Vantor::Ref<GUIMultiplyFactorArea>(area);
        area->OnHover(true);
        OnMultiplierChanged.Raise(area);
        return;
    }
}
