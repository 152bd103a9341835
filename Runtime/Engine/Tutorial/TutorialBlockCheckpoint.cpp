/*
 * Writes checkpoints, features and the introduction's pass into the tutorial profile, and makes
 * steps wait or branch on a progress number read from the user's profile. The Pass actions finish
 * within their call. The Wait actions call Wait and leave a poll in callbackWait, which Update
 * runs until the condition holds. One slot serves all the waits, so a newer wait replaces an older
 * one, and Layer empties it.
 */
#include "Runtime/Engine/Tutorial/TutorialBlockCheckpoint.h"

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/IProfileProgress.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"

namespace Quorvik::Engine {

void TutorialBlockCheckpoint::Layer(Tutorial::ITutorialLayer* tutorialLayer) {
    TutorialBlock::Layer(tutorialLayer);
    callbackWait = nullptr;
}

void TutorialBlockCheckpoint::Update(float) {
    if (callbackWait) {
        // The copy keeps the captured step alive, since the poll empties callbackWait before it
        // hands that step to Next or Warp.
        auto run = callbackWait;
        run();
    }
}

void TutorialBlockCheckpoint::Pass(const Tutorial::Step& step, const char* key,
                                   void (*store)(Tutorial::ITutorialProfile&, const std::string&)) {
    Tutorial::ITutorialProfile* profile = nullptr;
    std::string value;
    // A null key means the action carries no value: nothing is read from the step and store
    // receives an empty string.
    if (layer == nullptr || !layer->TryProfile(profile) || (key != nullptr && !TryText(step, key, value))) {
        Skip(step);
        return;
    }
    store(*profile, value);
    Next(step);
}

bool TutorialBlockCheckpoint::TryProgress(const Tutorial::Step& step, int32_t& number) {
    ProfileManager* manager = GameLauncher::Manager<ProfileManager>();
    ProfileUser<>* user = nullptr;
    if (manager == nullptr || !manager->TryUser(user)) return false;
    const std::string segment = Text(step, "segment");
    const std::string type = Text(step, "type");
    for (const auto& section : user->Segments()) {
        const auto* progress = dynamic_cast<const IProfileProgress*>(section.get());
        // Sections without a progress number are passed over; a null pointer also fails the cast,
        // so the dereference below is reached with an object.
        if (progress == nullptr) continue;
        const ProfileSegment& kind = *section;
        // The type key must equal the identity, while the segment key may be any part of the
        // section's type name. One match is enough when both keys are given, and with neither key
        // the first progress section is taken.
        const bool any = segment.empty() && type.empty();
        const bool byType = !type.empty() && progress->Identity() == type;
        const bool bySegment = !segment.empty() && Dev::TypeName(typeid(kind)).find(segment) != std::string::npos;
        if (!any && !byType && !bySegment) continue;
        number = progress->Number();
        return true;
    }
    return false;
}

bool TutorialBlockCheckpoint::Ready(const Tutorial::Step& step, bool withStep, int32_t& progress, int32_t& target) const {
    ProfileManager* manager = GameLauncher::Manager<ProfileManager>();
    ProfileUser<>* user = nullptr;
    return layer != nullptr && manager != nullptr && manager->TryUser(user) && TryInt(step, "progress", progress) &&
           (!withStep || TryInt(step, "step", target));
}

void TutorialBlockCheckpoint::Actions(ActionTable& actions) {
    AddAction(actions, NamePassCheckpoint, [this](const Tutorial::Step& step) {
        Pass(step, "checkpoint", [](Tutorial::ITutorialProfile& p, const std::string& v) { p.TutorialCheckpoint(v); });
    });
    AddAction(actions, NamePassIntroduction, [this](const Tutorial::Step& step) {
        Pass(step, nullptr, [](Tutorial::ITutorialProfile& p, const std::string&) { p.TutorialPass(true); });
    });
    AddAction(actions, NamePassFeature, [this](const Tutorial::Step& step) {
        Pass(step, "feature", [](Tutorial::ITutorialProfile& p, const std::string& v) { p.TutorialFeature(v); });
    });
    const Handler waitPass = [this](const Tutorial::Step& step) {
        if (layer == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        callbackWait = [this, step] {
            Tutorial::ITutorialProfile* profile = nullptr;
            if (layer == nullptr || !layer->TryProfile(profile)) {
                callbackWait = nullptr;
                return;
            }
            if (!profile->TutorialPass()) return;
            callbackWait = nullptr;
            Next(step);
        };
    };
    AddAction(actions, "WaitIntroduction", waitPass);
    AddAction(actions, "WaitPassIntroduction", waitPass);
    AddAction(actions, "CheckProgress", [this](const Tutorial::Step& step) {
        int32_t progress = 0, target = 0, number = 0;
        if (!Ready(step, true, progress, target)) {
            Skip(step);
            return;
        }
        // With progress 5, a number of 6 warps to the target step, while 5, or no matching
        // section, goes on to the next.
        if (TryProgress(step, number) && number > progress)
            Warp(step, target);
        else
            Next(step);
    });
    AddAction(actions, "WaitProgress", [this](const Tutorial::Step& step) {
        int32_t progress = 0, target = 0;
        if (!Ready(step, false, progress, target)) {
            Skip(step);
            return;
        }
        Wait(step);
        callbackWait = [this, step, progress] {
            int32_t number = 0;
            // Strictly greater: with progress 5 the wait continues at 5 and ends at 6. A section
            // that is not found is looked up again on the next update.
            if (!TryProgress(step, number) || number <= progress) return;
            callbackWait = nullptr;
            Next(step);
        };
    });
    AddAction(actions, "WaitProgressMatch", [this](const Tutorial::Step& step) {
        int32_t progress = 0, target = 0;
        if (!Ready(step, true, progress, target)) {
            Skip(step);
            return;
        }
        Wait(step);
        callbackWait = [this, step, progress, target] {
            int32_t number = 0;
            // Here reaching the value is enough. With progress 5, a number of 4 keeps waiting, 5
            // goes on to the next step, and 7, when the value was passed earlier or jumped over
            // between polls, warps to the target.
            if (!TryProgress(step, number) || number < progress) return;
            callbackWait = nullptr;
            if (number == progress)
                Next(step);
            else
                Warp(step, target);
        };
    });
}

}  // namespace Quorvik::Engine
