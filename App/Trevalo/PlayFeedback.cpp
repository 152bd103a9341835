#include "App/Trevalo/PlayFeedback.h"

#include <functional>

#include "Runtime/Engine/Audio/AudioObject.h"
#include "Vantor/Audio/AudioSource.h"
#include "Vantor/Core/Scene.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::AudioObject;

// Every sound object of the loaded scenes and of the objects kept across loads (the pools).
void EachSound(const std::function<void(AudioObject&, int32_t plays)>& visit) {
    std::vector<Vantor::Scene> scenes;
    for (int32_t i = 0; i < Vantor::SceneManager::sceneCount(); ++i) scenes.push_back(Vantor::SceneManager::GetSceneAt(i));
    if (const Vantor::Scene kept = Vantor::SceneManager::PersistentScene(); kept.IsValid()) scenes.push_back(kept);
    for (const Vantor::Scene& scene : scenes) {
        for (Vantor::SceneObject* root : scene.GetRootObjects()) {
            for (AudioObject* sound : root->GetComponentsInChildren<AudioObject>(true)) {
                if (const Vantor::AudioSource* source = sound->Source()) visit(*sound, source->Plays());
            }
        }
    }
}

}  // namespace

PlayFeedback::Mark PlayFeedback::Take() {
    Mark mark;
    EachSound([&mark](AudioObject& sound, int32_t plays) { mark.plays[sound.GetInstanceID()] = plays; });
    return mark;
}

std::vector<std::string> PlayFeedback::Sounds(const Mark& since) {
    std::vector<std::string> sounds;
    EachSound([&since, &sounds](AudioObject& sound, int32_t plays) {
        const auto before = since.plays.find(sound.GetInstanceID());
        if (plays > (before == since.plays.end() ? 0 : before->second)) sounds.push_back(sound.Identity());
    });
    return sounds;
}

PlayFeedback::Mark& PlayFeedback::View() {
    static Mark mark;
    return mark;
}

std::vector<std::string> PlayFeedback::SinceView() {
    std::vector<std::string> sounds = Sounds(View());
    Viewed();
    return sounds;
}

void PlayFeedback::Viewed() { View() = Take(); }

void PlayFeedback::Restart() { View() = Mark(); }

void PlayFeedback::Draw(const Mark& since, std::ostream& out) { Draw(Sounds(since), out); }

void PlayFeedback::Draw(const std::vector<std::string>& sounds, std::ostream& out) {
    for (const std::string& key : sounds) out << "Sound " << key << "\n";
}

}  // namespace Trevalo
