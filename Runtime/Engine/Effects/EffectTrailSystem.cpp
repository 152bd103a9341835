/*
 * Records the object's position over time and draws the recorded points through a line renderer.
 * Update adds a point at the front of the buffers, then trims old ones from the back; LateUpdate
 * sends the result to the renderer when vertexDirty is set. Positions and times are parallel
 * arrays in which the first bufferSize entries are live, so both have to be shifted together.
 * Awake sizes the buffers and takes the timing from the trail renderer, which is itself switched
 * off.
 */
#include "Runtime/Engine/Effects/EffectTrailSystem.h"

#include <algorithm>
#include <string>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// The recorded points are not carried over, so the copy starts with an empty trail. The copied
// flag makes Awake look up the renderers on the new object.
EffectTrailSystem::EffectTrailSystem(const EffectTrailSystem& other)
    : EffectSystemBehaviour(other),
      IEffectSystemParts(other),
      lineVertexCount(other.lineVertexCount),
      copied(true) {}

std::unique_ptr<Vantor::Component> EffectTrailSystem::Clone() const {
    return std::make_unique<EffectTrailSystem>(*this);
}

// The result is cached, but a failed lookup is tried again on each call, so callers still have to
// test for null.
Vantor::LineRenderer* EffectTrailSystem::LineRenderer() {
    if (lineRenderer.get() == nullptr) lineRenderer = GetComponent<Vantor::LineRenderer>();
    return lineRenderer.get();
}

// Sizes the three arrays to one entry more than the point limit: 1000 points give 1001 entries,
// and a negative limit still gives 1. An array that already has the right length keeps its
// contents.
void EffectTrailSystem::Allocate() {
    const auto length = static_cast<size_t>(std::max(lineVertexCount, 0)) + 1;
    if (bufferPositions.size() != length) bufferPositions.assign(length, Vantor::Vector3());
    if (bufferTimes.size() != length) bufferTimes.assign(length, 0.0f);
    if (tempPositions.size() != length) tempPositions.assign(length, Vantor::Vector3());
}

// This accessor and the two below allocate on first use, so the arrays can be reached before Awake
// has run and are never returned empty.
std::vector<Vantor::Vector3>& EffectTrailSystem::BufferPositions() {
    if (bufferPositions.empty()) Allocate();
    return bufferPositions;
}

std::vector<float>& EffectTrailSystem::BufferTimes() {
    if (bufferTimes.empty()) Allocate();
    return bufferTimes;
}

std::vector<Vantor::Vector3>& EffectTrailSystem::TempPositions() {
    if (tempPositions.empty()) Allocate();
    return tempPositions;
}

void EffectTrailSystem::Awake() {
    if (copied) {
        copied = false;
        trailRenderer = GetComponent<Vantor::TrailRenderer>();
        lineRenderer = GetComponent<Vantor::LineRenderer>();
    }
    // The trail renderer serves only as a source of settings here; left enabled, it would draw a
    // second trail beside the line.
    if (auto* trail = trailRenderer.get()) trail->SetEnabled(false);
    lineVertexTime = 0.0f;
    lineVertexDistance = 0.0f;
    lineVertexCount = 1000;
    if (auto* line = LineRenderer()) {
        line->SetPositionCount(0);
        line->SetEnabled(true);
        // Without both renderers the time and distance stay at the 0 set above.
        if (auto* trail = trailRenderer.get()) {
            lineVertexTime = trail->time;
            lineVertexDistance = trail->minVertexDistance;
        }
    }
    // Has to follow the assignment of lineVertexCount, which decides the length. The wake-up
    // behaviour comes after it and so finds the buffers ready.
    Allocate();
    bufferSize = 0;
    EffectExtension::ExtBehaviourAwake(this);
}

void EffectTrailSystem::Layer(int32_t layer) {
    if (sceneObject() != nullptr) sceneObject()->SetLayer(layer);
}

int32_t EffectTrailSystem::Layer() const { return sceneObject() != nullptr ? sceneObject()->layer() : 0; }

void EffectTrailSystem::Play() { isEmitting = isPlaying = true; }

// Without a clear the recorded points stay, and Update goes on expiring them, so the trail shrinks
// from its oldest end.
void EffectTrailSystem::Stop(EffectStopBehavior behavior) {
    isEmitting = isPlaying = false;
    if (behavior == EffectStopBehavior::StopAndClear) Clear();
}

void EffectTrailSystem::Pause() { isEmitting = isPlaying = false; }

// Empties the line at once instead of waiting for LateUpdate, and resets bufferSize so that no old
// entry counts as live.
void EffectTrailSystem::Clear() {
    if (auto* line = LineRenderer()) line->SetPositionCount(0);
    std::fill(BufferPositions().begin(), BufferPositions().end(), Vantor::Vector3());
    std::fill(BufferTimes().begin(), BufferTimes().end(), 0.0f);
    std::fill(TempPositions().begin(), TempPositions().end(), Vantor::Vector3());
    bufferSize = 0;
}

// Stays true after a stop until the last point has expired.
bool EffectTrailSystem::IsAlive() { return isEmitting || bufferSize > 0; }

// Applies only when the line holds world-space points. The whole scratch array is shifted,
// including entries past bufferSize, but SetPositions copies back only the live ones.
void EffectTrailSystem::ShiftParts(Vantor::Vector3 shift) {
    auto* line = LineRenderer();
    if (line == nullptr || !line->useWorldSpace()) return;
    auto& temp = GetPositions();
    for (auto& position : temp) position += shift;
    SetPositions(temp);
}

// The returned reference is to the one scratch array, so the next call overwrites what an earlier
// caller still holds.
std::vector<Vantor::Vector3>& EffectTrailSystem::GetPositions() {
    auto& temp = TempPositions();
    std::copy_n(BufferPositions().begin(), bufferSize, temp.begin());
    return temp;
}

void EffectTrailSystem::SetPositions(const std::vector<Vantor::Vector3>& positions) {
    auto& buffer = BufferPositions();
    // A size mismatch is logged but does not stop the write. With 5 live points and 3 given, the
    // first 3 are replaced and the other 2 stay; times are not touched.
    if (positions.size() != buffer.size()) {
        if (auto* log = Dev::Log())
            log->Error(*this, "Don't change size positions <old=" + std::to_string(buffer.size()) +
                                  ",new=" + std::to_string(positions.size()) + ">");
    }
    const auto count = std::min(static_cast<size_t>(bufferSize), positions.size());
    std::copy_n(positions.begin(), count, buffer.begin());
    vertexDirty = true;
}

// Points are added only while both flags are set, but expiry runs every time, so a stopped trail
// still runs out.
void EffectTrailSystem::Update() {
    const float now = DateGlobal::Time();
    auto& positions = BufferPositions();
    auto& times = BufferTimes();
    int32_t overflow = 0;
    if (isPlaying && isEmitting) {
        const Vantor::Vector3 point = Transform() != nullptr ? Transform()->position() : Vantor::Vector3();
        const bool near = bufferSize > 0 &&
                          Vantor::Vector3::Distance(point, positions[static_cast<size_t>(bufferSize - 1)]) <
                              lineVertexDistance;
        if (!near) {
            // The ring holds one spare entry, so the shift never runs off its end.
            const auto kept = std::min(static_cast<size_t>(bufferSize), positions.size() - 1);
            // Copies from the back because source and target overlap; a forward copy would spread
            // the first entry over the rest. With three points, a b c becomes a a b c, and the new
            // point then replaces the first a.
            std::copy_backward(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(kept),
                               positions.begin() + static_cast<std::ptrdiff_t>(kept) + 1);
            std::copy_backward(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(kept),
                               times.begin() + static_cast<std::ptrdiff_t>(kept) + 1);
            positions[0] = point;
            times[0] = now;
            bufferSize = static_cast<int32_t>(kept) + 1;
            vertexDirty = true;
            // At a limit of 1000, adding to a full trail makes 1001 live entries and an overflow
            // of 1, which is removed below.
            overflow = std::max(0, bufferSize - lineVertexCount);
        }
    }
    int32_t expired = 0;
    // Walks from the oldest point and stops at the first that is still young enough, which works
    // because times run from newest to oldest. With a lifetime of 0.5 at time 10, points stamped
    // before 9.5 are counted.
    for (int32_t i = bufferSize - 1; i >= 0 && times[static_cast<size_t>(i)] + lineVertexTime < now; --i) ++expired;
    // Both counts are taken from the same old end, so the larger covers the smaller: an overflow
    // of 1 and 3 expired points remove 3, not 4.
    const int32_t removed = std::max(overflow, expired);
    if (removed > 0) {
        bufferSize -= removed;
        vertexDirty = true;
    }
}

void EffectTrailSystem::LateUpdate() {
    // Frames in which no point was added, removed or rewritten skip the upload.
    if (!vertexDirty) return;
    if (auto* line = LineRenderer()) {
        line->SetPositionCount(bufferSize);
        line->SetPositions(std::span<const Vantor::Vector3>(BufferPositions().data(), static_cast<size_t>(bufferSize)));
    }
    vertexDirty = false;
}

// Does nothing unless both renderers are present. The trail's time and minimum distance are not
// handled here; Awake reads them.
void EffectTrailSystem::OnEditorSerialize() {
    auto* line = LineRenderer();
    auto* trail = trailRenderer.get();
    if (line == nullptr || trail == nullptr) return;
    line->look = trail->look;
    line->SetSharedMaterials(trail->sharedMaterials());
    line->SetShadowCastingMode(trail->shadowCastingMode());
    line->SetReceiveShadows(trail->receiveShadows());
    line->SetMotionVectorGenerationMode(trail->motionVectorGenerationMode());
    line->SetAllowOcclusionWhenDynamic(trail->allowOcclusionWhenDynamic());
    line->SetSortingLayerID(trail->sortingLayerID());
    line->SetSortingOrder(trail->sortingOrder());
}

}  // namespace Quorvik::Engine
