/*
 * Records the sounds and haptics that GUI components raise between construction and destruction,
 * and prints them as one line. The constructor adds a handler to each feedback event and the
 * destructor removes them, matching handles to events by index.
 */
#include "App/Trevalo/PressFeedback.h"

#include "App/Trevalo/PlayFeedback.h"

#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/GUI/GUIAudio.h"
#include "Runtime/Engine/GUI/GUIVibrate.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Trevalo {

namespace {

using Quorvik::Engine::GUIAudio;
using Quorvik::Engine::GUIVibrate;

// The order must be the same on every call, since the destructor pairs this list with the handles
// by position.
std::vector<GUIAudio::Event*> SoundEvents() {
    return {&GUIAudio::OnDown(), &GUIAudio::OnUp(), &GUIAudio::OnClick(),
            &GUIAudio::NonDown(), &GUIAudio::NonUp(), &GUIAudio::NonClick()};
}

}  // namespace

PressFeedback::PressFeedback() {
    // The handlers write into this object's lists, so none may outlive it.
    for (GUIAudio::Event* event : SoundEvents())
        soundHandles.push_back(event->Add([this](Vantor::Component*, const std::string& key) {
            if (!key.empty() && key != "none") sounds.push_back(key);
        }));
    for (int i = 0; i < GUIVibrate::Count; ++i)
        hapticHandles.push_back(GUIVibrate::All()[i]->Add([this](Vantor::Component*, Quorvik::Engine::VibrateNative::Type type) {
            // The haptic manager vibrates only while its switch is on.
            Quorvik::Engine::TapticManager* taptic = nullptr;
            // The switch is read when the haptic is raised; turning it off later does not remove
            // what was recorded. Without a manager nothing is recorded.
            if (Quorvik::Engine::GameLauncher::Manager(taptic) && taptic->IsEnable()) haptics.push_back(type);
        }));
}

PressFeedback::~PressFeedback() {
    const auto events = SoundEvents();
    for (std::size_t i = 0; i < events.size() && i < soundHandles.size(); ++i) events[i]->Remove(soundHandles[i]);
    for (std::size_t i = 0; i < hapticHandles.size(); ++i) GUIVibrate::All()[i]->Remove(hapticHandles[i]);
}

bool PressFeedback::SoundMuted() {
    // A feedback sound starts at the frame's end and takes the sound switch then.
    Quorvik::Engine::AudioManager* audio = nullptr;
    // Without an audio manager the sound counts as not muted.
    return Quorvik::Engine::GameLauncher::Manager(audio) && audio->IsMuteSound();
}

void PressFeedback::Print(std::ostream& out) const {
    if (sounds.empty() && haptics.empty()) return;
    out << "Feedback";
    const char* separator = " ";
    // Read once at printing, so one answer marks all the sounds of the line.
    const bool muted = SoundMuted();
    for (const std::string& key : sounds) {
        out << separator << "sound " << key << (muted ? PlayFeedback::Muted : "");
        separator = ", ";
    }
    // Haptics follow all sounds, whatever order they were raised in; the separator carries over,
    // so a line with only haptics still starts with a space.
    for (const auto type : haptics) {
        out << separator << "haptic " << Quorvik::Engine::EnumUtils::Name(type);
        separator = ", ";
    }
    out << "\n";
}

}  // namespace Trevalo
