/*
 * Plays the progress toward the next mechanic on top of the shared victory popup and, when the
 * mechanic is reached, its unlock. The base popup calls ShowContent, which resets the state, then
 * ShowStarted, which reads the progress data and builds one tween sequence held in
 * featureProgressTween. While activateActionButtonsAfterFeaturePreview is set, the base leaves the
 * action buttons hidden, and the last step of the sequence brings them up. Rest scales are cached
 * once, before anything is animated, so each run can start from the same look. A new run, a hide
 * and the destructor all stop the sequence first.
 */
#include "Assets/Scripts/GUI/GUIPopupVictoryMechanicPreview.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Profile/ProfileFeaturePreview.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Input/Input.h"
#include "Vantor/Math/Mathf.h"
#include "Vantor/Tween/Tweens.h"

using namespace Quorvik::Engine;
using Profile::Segment::ProfileFeaturePreview;
using Vantor::Ease;
using Vantor::Tween;
using Vantor::Tweens;
using Vantor::Vector3;

namespace GUI::Popups {
namespace {

using TweenPtr = std::shared_ptr<Tween>;

// A step that only runs its action when the sequence reaches it.
TweenPtr Call(std::function<void()> action) {
    // A zero-length tween with neither getter nor setter: it moves nothing, and only its
    // completion counts.
    auto tween = Tweens::Float(nullptr, nullptr, 0.0f, 0.0f);
    tween->OnComplete(std::move(action));
    return tween;
}

// The transform's scale moved to `to(start)` over the duration, from where it stands when the
// step begins; the back eases overshoot on the way.
TweenPtr Scale(Vantor::Ref<Vantor::RectTransform> target, std::function<Vector3(Vector3)> to, float duration, Ease ease) {
    // Both values are shared between the two lambdas: the getter fills them when the step begins
    // and the setter reads them on every update.
    auto from = std::make_shared<Vector3>();
    auto end = std::make_shared<Vector3>();
    auto tween = Tweens::Float(
        [target, from, end, to] {
            if (Vantor::RectTransform* at = target.get()) *from = at->localScale();
            *end = to(*from);
            // The tween itself runs from 0 to 1, and the setter turns that into a scale. An easing
            // value beyond 1 goes past the end: from 1.0 to 1.2 with k at 1.1 gives 1.22.
            return 0.0f;
        },
        [target, from, end](float k) {
            if (Vantor::RectTransform* at = target.get()) at->SetLocalScale(*from + (*end - *from) * k);
        },
        1.0f, duration);
    tween->SetEase(ease);
    return tween;
}

TweenPtr ScaleTo(Vantor::Ref<Vantor::RectTransform> target, Vector3 to, float duration, Ease ease) {
    return Scale(std::move(target), [to](Vector3) { return to; }, duration, ease);
}

TweenPtr Alpha(Vantor::CanvasGroup* group, float to, float duration, Ease ease) {
    // Held by Ref and looked up again on each update, so a group destroyed in the meantime is
    // skipped rather than written to.
    Vantor::Ref<Vantor::CanvasGroup> held(group);
    auto tween = Tweens::Float(
        [held] { return held.get() ? held.get()->alpha() : 0.0f; },
        [held](float value) {
            if (Vantor::CanvasGroup* at = held.get()) at->SetAlpha(value);
        },
        to, duration);
    tween->SetEase(ease);
    return tween;
}

// Up to the peak and back to the rest over two halves, as one step.
TweenPtr Bounce(const Vantor::Ref<Vantor::RectTransform>& target, Vector3 peak, Vector3 rest, float half, Ease up, Ease down) {
    auto sequence = Tweens::NewSequence();
    // The second half reads its start when it begins, so it carries on from wherever the first
    // half left the scale.
    sequence->Append(ScaleTo(target, peak, half, up)).Append(ScaleTo(target, rest, half, down));
    return sequence;
}

void SetShown(Vantor::RectTransform* rect, bool value) { GUIExtensions::GuiSetActive(rect, value); }

// Returns null only for a null rect; otherwise a missing group is added. Callers that have checked
// the rect can therefore use the result directly.
Vantor::CanvasGroup* Group(Vantor::RectTransform* rect) {
    if (rect == nullptr) return nullptr;
    Vantor::SceneObject* object = rect->sceneObject();
    auto* group = object->GetComponent<Vantor::CanvasGroup>();
    return group != nullptr ? group : object->AddComponent<Vantor::CanvasGroup>();
}

// Caches the rest scale once per popup, the first time the element exists.
void Cache(Vantor::RectTransform* rect, bool& has, Vector3& scale) {
    // Reading again later would be wrong: a stopped run can leave a zero or half-grown scale
    // behind, which would then count as the rest scale.
    if (has || rect == nullptr) return;
    has = true;
    scale = rect->localScale();
}

// Built on first use and kept for the whole run of the program, so the reference Settings()
// returns stays valid.
const GUIMechanicPreviewAnimationSettings& Defaults() {
    static const GUIMechanicPreviewAnimationSettings settings;
    return settings;
}

}  // namespace

// The settings object is shared with the source, not duplicated: a change to it shows in both
// popups.
GUIPopupVictoryMechanicPreview::GUIPopupVictoryMechanicPreview(const GUIPopupVictoryMechanicPreview& other)
    : GUIPopupVictoryReward(other),
      animationSettings(other.animationSettings),
      rewardRoot(other.rewardRoot),
      progressText(other.progressText),
      nextFeatureText(other.nextFeatureText),
      unlockedFeatureText(other.unlockedFeatureText),
      progressBarRect(other.progressBarRect),
      progressBarBackground(other.progressBarBackground),
      progressBarFill(other.progressBarFill),
      raysEffect(other.raysEffect),
      sparklesEffect(other.sparklesEffect),
      nextButtonRoot(other.nextButtonRoot),
      adsButtonRoot(other.adsButtonRoot) {}

GUIPopupVictoryMechanicPreview::~GUIPopupVictoryMechanicPreview() { StopFeaturePreviewProgressAnimation(); }

const GUIMechanicPreviewAnimationSettings& GUIPopupVictoryMechanicPreview::Settings() const {
    return animationSettings ? *animationSettings : Defaults();
}

void GUIPopupVictoryMechanicPreview::ShowContent() {
    // With the flag down, OpenButtons shows the buttons when the popup has opened.
    // SetupFeaturePreview, which the base triggers right after this, raises it again if there is a
    // feature to preview.
    activateActionButtonsAfterFeaturePreview = false;
    StopFeaturePreviewProgressAnimation();
    SetShown(rewardRoot.get(), false);
}

// The preview starts while the popup's own show animation runs.
void GUIPopupVictoryMechanicPreview::ShowStarted() { SetupFeaturePreview(); }

void GUIPopupVictoryMechanicPreview::HidePopup(Action callback) {
    // Stopped before the hide begins, so that the sequence does not go on to show buttons on a
    // closing popup.
    StopFeaturePreviewProgressAnimation();
    GUIPopupVictoryReward::HidePopup(std::move(callback));
}

void GUIPopupVictoryMechanicPreview::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIPopupVictoryReward::OnEventUpdate(deltaTime, unscaledDeltaTime);
    if (Vantor::Input::GetKeyDown(Vantor::KeyCode::A)) SetupFeaturePreview();
}

void GUIPopupVictoryMechanicPreview::SetupFeaturePreview() {
    auto* section = ::ProfileManager::Segment<ProfileFeaturePreview>();
    MechanicPreviewProgressData data;
    // Leaving here keeps the button flag down, so the buttons follow the base popup's normal
    // timing.
    if (section == nullptr || !section->HasPreviewFeature(data)) return;
    const GUISettings::Sprite icon = GUISettings::FeaturePreviewIcon(data.feature);
    // Background and fill carry the same icon; from here on only the fill amount of the second one
    // changes.
    for (Vantor::Image* image : {progressBarBackground.get(), progressBarFill.get()})
        if (image != nullptr) image->SetSprite(icon);
    // The fill shows what is still missing, so it runs against the percentage. A previous progress
    // of 0.25 gives a fill of 0.75 beside a text of 25%.
    const float from = Vantor::Mathf::Clamp01(1.0f - data.previousProgress);
    UpdateFeatureProgressBar(from);
    UpdateFeatureProgressText(data.previousProgress);
    for (GUIButton* button : {buttonAds.get(), buttonNext.get(), buttonSkip.get()}) GUIExtensions::GuiSetActive(button, false);
    SetShown(rewardRoot.get(), false);
    // Has to be set before the base popup gets to OpenButtons, which asks ButtonsAtShowEnd whether
    // to show the buttons itself.
    activateActionButtonsAfterFeaturePreview = true;
    SetShown(raysEffect.get(), data.isReached);
    SetShown(sparklesEffect.get(), data.isReached);
    SetShown(nextFeatureText.get(), true);
    AnimateFeaturePreviewProgress(from, Vantor::Mathf::Clamp01(1.0f - data.currentProgress), data.previousProgress,
                                  data.currentProgress, data.isReached);
}

void GUIPopupVictoryMechanicPreview::Preset(bool isReached) {
    // Caching comes before any SetLocalScale below; the other way round, the changed scale would
    // be taken for the rest scale.
    Cache(nextFeatureText.get(), hasNextFeatureTextInitialScale, nextFeatureTextInitialScale);
    Cache(unlockedFeatureText.get(), hasUnlockedFeatureTextInitialScale, unlockedFeatureTextInitialScale);
    Cache(nextButtonRoot.get(), hasNextButtonRootInitialScale, nextButtonRootInitialScale);
    Cache(adsButtonRoot.get(), hasAdsButtonRootInitialScale, adsButtonRootInitialScale);
    Cache(raysEffect.get(), hasRaysEffectInitialScale, raysEffectInitialScale);
    // The element tweens live only in the preview sequence, which is stopped already.
    if (Vantor::RectTransform* text = nextFeatureText.get()) {
        text->SetLocalScale(nextFeatureTextInitialScale);
        NextFeatureTextCanvasGroup()->SetAlpha(1.0f);
    }
    if (Vantor::RectTransform* text = unlockedFeatureText.get()) {
        text->SetLocalScale(unlockedFeatureTextInitialScale);
        SetShown(text, isReached);
        // On an unlock the text is active but fully transparent, and the unlock step fades it in.
        // Otherwise it is inactive and its alpha is merely put back to 1.
        UnlockedFeatureTextCanvasGroup()->SetAlpha(isReached ? 0.0f : 1.0f);
    }
    for (auto [root, rest] : {std::pair{nextButtonRoot.get(), nextButtonRootInitialScale},
                              std::pair{adsButtonRoot.get(), adsButtonRootInitialScale}}) {
        if (root == nullptr) continue;
        root->SetLocalScale(isReached ? Vector3::zero : rest);
        if (isReached) SetShown(root, false);
    }
    if (Vantor::RectTransform* rays = raysEffect.get()) {
        // For an unlock the rays start from nothing and are grown by the sequence.
        rays->SetLocalScale(isReached ? Vector3::zero : raysEffectInitialScale);
        SetShown(rays, isReached);
    }
}

void GUIPopupVictoryMechanicPreview::AnimateFeaturePreviewProgress(float from, float to, float textFrom, float textTo,
                                                                    bool isReached) {
    // Stopping comes before Preset, or a sequence still running could overwrite the values Preset
    // restores.
    StopFeaturePreviewProgressAnimation();
    Preset(isReached);
    UpdateFeatureProgressBar(from);
    UpdateFeatureProgressText(textFrom);
    // An earlier unlock fades the percentage to 0, so a new run has to make it visible again.
    UpdateFeatureProgressTextAlpha(1.0f);

    // Nothing to play when neither the bar nor the percentage moves. No sequence is made, so
    // PreviewRunning stays false.
    if (Vantor::Mathf::Approximately(to, from) && Vantor::Mathf::Approximately(textTo, textFrom)) {
        UpdateFeatureProgressText(textTo);
        // The claim's fly-ins play over the reward area, so it comes with the buttons.
        SetShown(rewardRoot.get(), true);
        // The flag stays raised, so OpenButtons does not activate the buttons a second time.
        ActivateActionButtons();
        return;
    }

    const GUIMechanicPreviewAnimationSettings& settings = Settings();
    // The steps below hold this Ref instead of a bare this, and each does nothing once the popup
    // is gone.
    Vantor::Ref<GUIPopupVictoryMechanicPreview> self(this);
    auto sequence = Tweens::NewSequence();
    // Unscaled, like the base popup's own timers, so the preview also plays while the game's time
    // is slowed or stopped.
    sequence->SetUnscaledTime().SetLink(sceneObject());
    sequence->AppendInterval(settings.StartInterval());

    // Starts from the given value, not from what the image currently shows. With progress going
    // from 0.25 to 0.5, the bar falls from 0.75 to 0.5 while the text climbs from 25% to 50%.
    auto bar = Tweens::Float([from] { return from; },
                             [self](float value) {
                                 if (auto* popup = self.get()) popup->UpdateFeatureProgressBar(value);
                             },
                             to, settings.ProgressAnimationDuration());
    bar->SetEase(Ease::OutQuad);
    auto percent = Tweens::Float([textFrom] { return textFrom; },
                                 [self](float value) {
                                     if (auto* popup = self.get()) popup->UpdateFeatureProgressText(value);
                                 },
                                 textTo, settings.ProgressAnimationDuration());
    percent->SetEase(Ease::InBounce);
    // Join starts the percentage together with the bar. Their easings differ, so the two need not
    // match halfway.
    sequence->Append(bar).Join(percent);
    // Writes the exact end values once both tweens are over, so the result does not depend on
    // their last update.
    sequence->Append(Call([self, to, textTo] {
        if (auto* popup = self.get()) {
            popup->UpdateFeatureProgressBar(to);
            popup->UpdateFeatureProgressText(textTo);
        }
    }));

    if (isReached) {
        // Five parts started together; the step lasts as long as the longest.
        auto unlock = Tweens::NewSequence();
        std::vector<TweenPtr> parts;
        // Each part is added only if its element is there, so a scene without some of them still
        // plays the rest.
        if (progressBarRect.get() != nullptr) {
            const float factor = settings.ProgressBarBounceScale();
            // Filled when the first half begins and read by the second, so the bar returns to the
            // scale it really had. This is why it needs no cached rest scale: at 1.0 with a factor
            // of 1.1 it goes to 1.1 and back to 1.0.
            auto start = std::make_shared<Vector3>();
            auto bounce = Tweens::NewSequence();
            bounce->Append(Scale(progressBarRect,
                                 [start, factor](Vector3 now) {
                                     *start = now;
                                     return now * factor;
                                 },
                                 settings.UnlockedTextShowDuration(), Ease::InOutQuad))
                .Append(Scale(progressBarRect, [start](Vector3) { return *start; }, settings.UnlockedTextShowDuration(),
                              Ease::InOutQuad));
            parts.push_back(bounce);
        }
        if (Vantor::RectTransform* rays = raysEffect.get()) {
            // Activated now, while the sequence is being built, but at zero scale, so nothing is
            // seen until the unlock step grows it.
            SetShown(rays, true);
            rays->SetLocalScale(Vector3::zero);
            parts.push_back(Bounce(raysEffect, raysEffectInitialScale * settings.RaysEffectBounceScale(),
                                   raysEffectInitialScale, settings.RaysEffectShowDuration(), Ease::InOutQuad,
                                   Ease::InOutQuad));
        }
        if (nextFeatureText.get() != nullptr) {
            auto hide = Tweens::NewSequence();
            // Fades and shrinks at once. The text stays active afterwards, and Preset gives it
            // back its alpha and scale on the next run.
            hide->Append(Alpha(NextFeatureTextCanvasGroup(), 0.0f, settings.NextTextHideDuration(), Ease::Linear))
                .Join(ScaleTo(nextFeatureText, nextFeatureTextInitialScale * settings.NextTextHiddenScale(),
                              settings.NextTextHideDuration(), Ease::InBack));
            parts.push_back(hide);
        }
        if (Vantor::RectTransform* text = unlockedFeatureText.get()) {
            // Also active from now on; the zero alpha set by Preset keeps it unseen until its fade
            // begins.
            SetShown(text, true);
            const float delay = settings.UnlockedTextAppearanceDelay();
            const float half = settings.UnlockedTextShowDuration();
            auto bounce = Tweens::NewSequence();
            bounce->AppendInterval(delay);
            bounce->Append(ScaleTo(unlockedFeatureText, unlockedFeatureTextInitialScale * settings.UnlockedTextBounceScale(),
                                   half, Ease::InOutQuad))
                .Append(ScaleTo(unlockedFeatureText, unlockedFeatureTextInitialScale, half, Ease::InOutQuad));
            auto show = Tweens::NewSequence();
            show->AppendInterval(delay);
            show->Append(Alpha(UnlockedFeatureTextCanvasGroup(), 1.0f, half, Ease::InOutQuad)).Join(bounce);
            parts.push_back(show);
        }
        if (progressText.get() != nullptr) {
            // Only the alpha of the percentage goes to 0. The text itself keeps its final value.
            auto fade = Tweens::Float([] { return 1.0f; },
                                      [self](float value) {
                                          if (auto* popup = self.get()) popup->UpdateFeatureProgressTextAlpha(value);
                                      },
                                      0.0f, settings.ProgressTextFadeDuration());
            parts.push_back(fade);
        }
        // The first part that exists is appended and the others are joined to it. Appending them
        // all would play them one after another.
        for (std::size_t i = 0; i < parts.size(); ++i) i == 0 ? unlock->Append(parts[i]) : unlock->Join(parts[i]);
        sequence->Append(unlock);
    }

    sequence->Append(Call([self] {
        if (auto* popup = self.get()) SetShown(popup->rewardRoot.get(), true);
    }));
    sequence->AppendInterval(settings.NextButtonShowDelay());
    // ShowPopup has already decided about the ad offer before ShowStarted leads here, so the
    // choice matches the root it made visible.
    const Vantor::Ref<Vantor::RectTransform> holder = IsAdsAllow() ? adsButtonRoot : nextButtonRoot;
    if (Vantor::RectTransform* root = holder.get()) {
        const Vector3 rest = IsAdsAllow() ? adsButtonRootInitialScale : nextButtonRootInitialScale;
        SetShown(root, true);
        Vector3 flat = root->localScale();
        flat.x = 0.0f;
        root->SetLocalScale(flat);
        const float half = settings.NextButtonShowDuration();
        const float peak = rest.x * settings.NextButtonBounceScale();
        auto pop = Tweens::NewSequence();
        // Only the width pops.
        auto width = [](float x) {
            return [x](Vector3 now) {
                now.x = x;
                return now;
            };
        };
        pop->Append(Scale(holder, width(peak), half, Ease::OutQuad)).Append(Scale(holder, width(rest.x), half, Ease::OutBack));
        sequence->Append(pop);
    }
    // Stands outside the check for the root, so the buttons are activated even when the root is
    // not assigned.
    sequence->Append(Call([self] {
        if (auto* popup = self.get()) popup->ActivateActionButtons();
    }));
    // Captured weakly, because a strong pointer in the sequence's own completion would make it
    // keep itself alive.
    std::weak_ptr<Vantor::Sequence> weak = sequence;
    sequence->OnComplete([self, weak] {
        auto* popup = self.get();
        // The member is cleared only if it still holds this sequence. A newer run may have
        // replaced it, and that one must stay stoppable.
        if (popup != nullptr && popup->featureProgressTween == weak.lock()) popup->featureProgressTween = nullptr;
    });
    featureProgressTween = sequence;
}

std::string GUIPopupVictoryMechanicPreview::FormatFeatureProgressText(float progress) {
    // nearbyint rounds halves to the even number in the default rounding mode: 0.125 becomes 12.5
    // and shows 12%, while 0.375 becomes 37.5 and shows 38%. Values outside 0 to 1 are clamped
    // first.
    const auto percent = static_cast<int32_t>(std::nearbyint(Vantor::Mathf::Clamp01(progress) * 100.0f));
    // The mspace tag gives the characters one fixed width, so the text does not shift as the
    // digits change.
    return StringExtension::ExtFormat("<mspace=0.6em>{0}%</mspace>", {percent});
}

void GUIPopupVictoryMechanicPreview::StopFeaturePreviewProgressAnimation() {
    // The member is emptied before the kill, so PreviewRunning is already false for anything the
    // kill sets off. Without a sequence this does nothing.
    if (auto tween = std::exchange(featureProgressTween, nullptr)) tween->Kill(false);
}

void GUIPopupVictoryMechanicPreview::UpdateFeatureProgressBar(float value) {
    if (Vantor::Image* fill = progressBarFill.get()) fill->SetFillAmount(value);
}

void GUIPopupVictoryMechanicPreview::UpdateFeatureProgressText(float progress) {
    if (Vantor::RichText* text = progressText.get()) text->SetText(FormatFeatureProgressText(progress));
}

void GUIPopupVictoryMechanicPreview::UpdateFeatureProgressTextAlpha(float alpha) {
    if (Vantor::RichText* text = progressText.get()) {
        // Starts from the current color, so that only the alpha changes.
        Vantor::Color color = text->color();
        color.a = alpha;
        text->SetColor(color);
    }
}

Vantor::CanvasGroup* GUIPopupVictoryMechanicPreview::NextFeatureTextCanvasGroup() { return Group(nextFeatureText.get()); }

Vantor::CanvasGroup* GUIPopupVictoryMechanicPreview::UnlockedFeatureTextCanvasGroup() {
    return Group(unlockedFeatureText.get());
}

}  // namespace GUI::Popups
