#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/GUI/GUIMechanicPreviewAnimationSettings.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryReward.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace Vantor {
class Sequence;
}

namespace GUI::Popups {

// The victory popup of a progress level while a mechanic waits to be unlocked: the reward part
// without the league, and the progress toward the next mechanic. A victory that reaches the
// mechanic plays its unlock; the action buttons come once the preview has played.
class GUIPopupVictoryMechanicPreview : public GUIPopupVictoryReward<GUIPopupVictoryMechanicPreview> {
public:
    GUIPopupVictoryMechanicPreview() = default;
    // A copy keeps the scene data; the preview, its cached scales and the victory start over.
    GUIPopupVictoryMechanicPreview(const GUIPopupVictoryMechanicPreview& other);
    GUIPopupVictoryMechanicPreview& operator=(const GUIPopupVictoryMechanicPreview&) = delete;
    ~GUIPopupVictoryMechanicPreview() override;

    // None: the defaults.
    std::shared_ptr<GUIMechanicPreviewAnimationSettings> animationSettings;
    Vantor::Ref<Vantor::RectTransform> rewardRoot;
    Vantor::Ref<Vantor::RichText> progressText;
    Vantor::Ref<Vantor::RectTransform> nextFeatureText;
    Vantor::Ref<Vantor::RectTransform> unlockedFeatureText;
    Vantor::Ref<Vantor::RectTransform> progressBarRect;
    Vantor::Ref<Vantor::Image> progressBarBackground;
    Vantor::Ref<Vantor::Image> progressBarFill;
    Vantor::Ref<Vantor::RectTransform> raysEffect;
    Vantor::Ref<Vantor::RectTransform> sparklesEffect;
    Vantor::Ref<Vantor::RectTransform> nextButtonRoot;
    Vantor::Ref<Vantor::RectTransform> adsButtonRoot;

    void HidePopup(Action callback) override;

    void SetupFeaturePreview();
    void AnimateFeaturePreviewProgress(float from, float to, float textFrom, float textTo, bool isReached);
    static std::string FormatFeatureProgressText(float progress);
    void StopFeaturePreviewProgressAnimation();
    void UpdateFeatureProgressBar(float value);
    void UpdateFeatureProgressText(float progress);
    void UpdateFeatureProgressTextAlpha(float alpha);
    Vantor::CanvasGroup* NextFeatureTextCanvasGroup();
    Vantor::CanvasGroup* UnlockedFeatureTextCanvasGroup();

    bool PreviewRunning() const { return featureProgressTween != nullptr; }

protected:
    void ShowContent() override;
    void ShowStarted() override;
    bool ButtonsAtShowEnd() const override { return !activateActionButtonsAfterFeaturePreview; }
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    const GUIMechanicPreviewAnimationSettings& Settings() const;
    void Preset(bool isReached);

    bool activateActionButtonsAfterFeaturePreview = false;
    std::shared_ptr<Vantor::Sequence> featureProgressTween;
    bool hasNextFeatureTextInitialScale = false;
    Vantor::Vector3 nextFeatureTextInitialScale;
    bool hasUnlockedFeatureTextInitialScale = false;
    Vantor::Vector3 unlockedFeatureTextInitialScale;
    bool hasNextButtonRootInitialScale = false;
    Vantor::Vector3 nextButtonRootInitialScale;
    bool hasAdsButtonRootInitialScale = false;
    Vantor::Vector3 adsButtonRootInitialScale;
    bool hasRaysEffectInitialScale = false;
    Vantor::Vector3 raysEffectInitialScale;
};

}  // namespace GUI::Popups

using GUI::Popups::GUIPopupVictoryMechanicPreview;
