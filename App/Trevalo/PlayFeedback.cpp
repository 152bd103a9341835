/*
 * Finds which sounds were played by comparing counters. A mark holds the play totals of the loaded
 * sound objects by instance id, and a later walk over the same objects lists those whose total has
 * grown. One mark, kept for the whole process, serves the question of what played since the last
 * view; a caller with an action of its own takes a mark before it and hands it back afterwards.
 * Reading changes no counter, so such spans may overlap.
 */
#include "App/Trevalo/PlayFeedback.h"

#include <functional>
#include <string_view>

#include "Runtime/Engine/Audio/AudioObject.h"
#include "Vantor/Audio/AudioSource.h"
#include "Vantor/Core/Scene.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::AudioObject;

// Every sound object of the loaded scenes and of the objects kept across loads (the pools).
void EachSound(const std::function<void(AudioObject&, const Vantor::AudioSource&)>& visit) {
    std::vector<Vantor::Scene> scenes;
    for (int32_t i = 0; i < Vantor::SceneManager::sceneCount(); ++i) scenes.push_back(Vantor::SceneManager::GetSceneAt(i));
    if (const Vantor::Scene kept = Vantor::SceneManager::PersistentScene(); kept.IsValid()) scenes.push_back(kept);
    for (const Vantor::Scene& scene : scenes) {
        for (Vantor::SceneObject* root : scene.GetRootObjects()) {
            for (AudioObject* sound : root->GetComponentsInChildren<AudioObject>(true)) {
                if (const Vantor::AudioSource* source = sound->Source()) visit(*sound, *source);
            }
        }
    }
}

}  // namespace

PlayFeedback::Mark PlayFeedback::Take() {
    Mark mark;
    EachSound([&mark](AudioObject& sound, const Vantor::AudioSource& source) {
        mark.plays[sound.GetInstanceID()] = {source.Plays(), source.MutedPlays()};
    });
    return mark;
}

std::vector<std::string> PlayFeedback::Sounds(const Mark& since) {
    std::vector<std::string> sounds;
    EachSound([&since, &sounds](AudioObject& sound, const Vantor::AudioSource& source) {
        const auto before = since.plays.find(sound.GetInstanceID());
        // An object the mark does not know counts from zero, so a sound object made after the mark
        // is reported with its first play.
        const auto [plays, muted] = before == since.plays.end() ? std::pair<int32_t, int32_t>{} : before->second;
        if (source.Plays() <= plays) return;
        // With 3 plays and 1 muted in the mark, 5 and 3 now give 2 == 2, so the sound is muted; 5
        // and 2 give 1 against 2, and the plain key is listed.
        const bool allMuted = source.MutedPlays() - muted == source.Plays() - plays;
        // One entry per sound object however often it played; two objects with the same key give
        // two entries.
        sounds.push_back(sound.Identity() + (allMuted ? Muted : ""));
    });
    return sounds;
}

PlayFeedback::Mark& PlayFeedback::View() {
    static Mark mark;
    return mark;
}

std::vector<std::string> PlayFeedback::SinceView() {
    // The list is read before Viewed replaces the mark, since after that there would be nothing
    // left to compare.
    std::vector<std::string> sounds = Sounds(View());
    Viewed();
    return sounds;
}

std::string PlayFeedback::Key(const std::string& sound) {
    const std::string_view muted = Muted;
    return sound.ends_with(muted) ? sound.substr(0, sound.size() - muted.size()) : sound;
}

void PlayFeedback::Viewed() { View() = Take(); }

// With an empty mark the next SinceView compares against zero and lists the loaded sound objects
// that have any play at all.
void PlayFeedback::Restart() { View() = Mark(); }

void PlayFeedback::Draw(const Mark& since, std::ostream& out) { Draw(Sounds(since), out); }

void PlayFeedback::Draw(const std::vector<std::string>& sounds, std::ostream& out) {
    for (const std::string& key : sounds) out << "Sound " << key << "\n";
}

}  // namespace Trevalo
