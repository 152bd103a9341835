#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Math/RectInt.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

// An element that stretches its rectangle over a computed part of the window by its anchors
// (its parent is expected to cover the window). Geometry is in the window model's points,
// origin bottom left. It recomputes at start, at enable and disable, once after every slow user
// tick, and while `flagForce` is not 0; an unchanged window is not applied again. A window of
// zero width or height leaves the anchors as they were.
class GUIArea : public GUIBehaviour {
public:
    enum class Part : int32_t { None = 0, Bottom = 1, Top = 2 };
    enum class Edge : int32_t { Top = 1, Bottom = 2, Left = 4, Right = 8 };

    // The band an advertisement banner takes.
    struct Banner {
        Part edge = Part::None;
        // Percent of the safe area; negative asks the advertisement facade for the banner's rectangle.
        int32_t percent = 7;
        // Counts only while a banner is displayed; banner changes recompute.
        bool dynamic = false;
        // The banner type asked for with a negative percent; blank: the facade's current types.
        std::string type = "default";
        bool operator==(const Banner&) const = default;
    };

    using Anchors = std::pair<Vantor::Vector2, Vantor::Vector2>;

    GUIArea() = default;
    GUIArea(const GUIArea& other) : GUIBehaviour(other), simulateEditor(other.simulateEditor) {}

    bool simulateEditor = false;

    int32_t FlagForce() const { return flagForce; }
    void FlagForce(int32_t value) { flagForce = value; }
    // Simulation switched on and running inside the editor.
    bool FlagSimulate() const;

    static Vantor::RectInt FullPoints(bool simulate);
    static Vantor::RectInt SafePoints(const Vantor::RectInt& full, bool simulate);
    static Vantor::RectInt BannerPoints(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Banner& banner,
                                        bool simulate);
    // `edge` holds the Edge flags that reach the full window; the banner band `band` bounds the
    // banner area (`bandInside`) or is cut from the safe area.
    static Anchors AnchorArea(const Vantor::RectInt& full, int32_t edge, const Vantor::RectInt& safe, Part bandEdge,
                              const Vantor::RectInt& band, bool bandInside);
    static Vantor::Vector2Int Convert(Vantor::Vector2 value);
    static std::pair<Vantor::Vector2Int, Vantor::Vector2Int> Convert(Vantor::Vector2 min, Vantor::Vector2 max);

    virtual void RefreshArea(const Vantor::RectInt& full, bool force);
    virtual void RefreshArea(const Vantor::RectInt& full, bool force, bool simulate);
    virtual void RefreshArea(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool force, bool simulate);

protected:
    // False when nothing changed since the last applied refresh (and not forced).
    virtual bool ResizeAreaSafe(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool force, bool simulate,
                                Vantor::RectInt& band);
    virtual Vantor::RectInt ResizeAreaSafeSpec(const Vantor::RectInt& full, const Vantor::RectInt& safe, bool simulate) = 0;
    // Keeps what is applied and gives the anchors.
    virtual bool ResizeAreaFull(const Vantor::RectInt& full, const Vantor::RectInt& safe, const Vantor::RectInt& band,
                                Anchors& anchor);
    virtual Anchors ResizeAreaFullAnchor(const Vantor::RectInt& full, const Vantor::RectInt& safe,
                                         const Vantor::RectInt& band) = 0;

    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnEventUserUpdate(float deltaTime, float unscaledDeltaTime) override;

    int32_t flagForce = 0;
    Vantor::Vector2Int lastSafeLB, lastSafeRT, lastFullLB, lastFullRT;
};

}  // namespace Quorvik::Engine
