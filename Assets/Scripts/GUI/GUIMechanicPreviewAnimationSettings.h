/*
 * Keeps the mechanic preview's animation numbers in one asset, as public fields with defaults and
 * getters that hand them out unchanged. No range is checked, so a negative time or a zero scale
 * reaches the reader as it was set.
 */
#pragma once

#include "Vantor/Resources/Asset.h"

namespace GUI::Popups {

// The timings (seconds) and scale factors of the mechanic preview's progress and unlock.
class GUIMechanicPreviewAnimationSettings : public Vantor::Asset {
public:
    float startInterval = 0.3f;
    float progressAnimationDuration = 0.5f;
    float progressTextFadeDuration = 0.3f;
    float nextTextHideDuration = 0.15f;
    // A factor below 1 shrinks, while the bounce factors enlarge: 100 units become 85 here and 130
    // with the 1.3 of the unlocked text.
    float nextTextHiddenScale = 0.85f;
    float unlockedTextShowDuration = 0.22f;
    float unlockedTextBounceScale = 1.3f;
    float nextButtonShowDelay = 0.2f;
    float nextButtonShowDuration = 0.22f;
    float nextButtonBounceScale = 1.2f;
    float raysEffectShowDuration = 0.22f;
    float raysEffectBounceScale = 1.2f;
    // At 60 frames per second this is between four and five frames, so small changes to it are
    // barely visible.
    float unlockedTextAppearanceDelay = 0.075f;
    float progressBarBounceScale = 1.1f;

    // The getters read the field on each call, so a changed field shows at the next call but not
    // in a value the caller has kept.
    float StartInterval() const { return startInterval; }
    float ProgressAnimationDuration() const { return progressAnimationDuration; }
    float ProgressTextFadeDuration() const { return progressTextFadeDuration; }
    float NextTextHideDuration() const { return nextTextHideDuration; }
    float NextTextHiddenScale() const { return nextTextHiddenScale; }
    float UnlockedTextShowDuration() const { return unlockedTextShowDuration; }
    float UnlockedTextBounceScale() const { return unlockedTextBounceScale; }
    float NextButtonShowDelay() const { return nextButtonShowDelay; }
    float NextButtonShowDuration() const { return nextButtonShowDuration; }
    float NextButtonBounceScale() const { return nextButtonBounceScale; }
    float RaysEffectShowDuration() const { return raysEffectShowDuration; }
    float RaysEffectBounceScale() const { return raysEffectBounceScale; }
    float UnlockedTextAppearanceDelay() const { return unlockedTextAppearanceDelay; }
    float ProgressBarBounceScale() const { return progressBarBounceScale; }
};

}  // namespace GUI::Popups
