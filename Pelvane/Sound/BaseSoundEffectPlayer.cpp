/*
 * Turns enable, disable and pointer occasions into play, pause and stop calls on the SoundManager.
 * Occur matches an occasion against three bit masks, Play picks the next index, and Current gives
 * Pause, Stop and IsPlaying the effect at that index. Sequential players with the same staticId
 * advance one shared position held in a static map.
 */
#include "Pelvane/Sound/BaseSoundEffectPlayer.h"

#include "Pelvane/Sound/SoundManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Math/Random.h"

namespace Pelvane::Sound {

// Copies the authored settings only. The index, last source, control and play count start fresh,
// though a copied staticId still ties the copy to the shared position.
BaseSoundEffectPlayer::BaseSoundEffectPlayer(const BaseSoundEffectPlayer& other)
    : Vantor::Behaviour(other),
      Vantor::IPointerDownHandler(other),
      Vantor::IPointerUpHandler(other),
      Vantor::IPointerClickHandler(other),
      playOrder(other.playOrder),
      playOn(other.playOn),
      pauseOn(other.pauseOn),
      stopOn(other.stopOn),
      loop(other.loop),
      staticId(other.staticId),
      fadeInDuration(other.fadeInDuration),
      fadeOutDuration(other.fadeOutDuration) {}

std::map<std::string, int32_t>& BaseSoundEffectPlayer::staticIndices() {
    static std::map<std::string, int32_t> indices;
    return indices;
}

void BaseSoundEffectPlayer::Start() {
    if (Vantor::SceneObject* own = sceneObject()) interactable = own->GetComponent<Quorvik::Engine::GUIInteractable>();
}

void BaseSoundEffectPlayer::OnDisable() {
    // The app closing takes every object down; that is no occasion to play.
    if (!quitting) Occur(Disable);
}

// An object without such a control counts as interactable; a disabled one mutes all three pointer
// occasions.
bool BaseSoundEffectPlayer::Interactable() const {
    const auto* control = interactable.get();
    return control == nullptr || control->Interact();
}

void BaseSoundEffectPlayer::OnPointerDown(Vantor::PointerEventData&) {
    if (Interactable()) Occur(Down);
}
void BaseSoundEffectPlayer::OnPointerUp(Vantor::PointerEventData&) {
    if (Interactable()) Occur(Release);
}
void BaseSoundEffectPlayer::OnPointerClick(Vantor::PointerEventData&) {
    if (Interactable()) Occur(Click);
}

// The masks are sums of Occurrence bits: playOn 17 means Enable (1) and Click (16). When one
// occasion is in several masks, the pause or stop acts on the effect Play has just chosen.
void BaseSoundEffectPlayer::Occur(int32_t occurrence) {
    if ((playOn & occurrence) != 0) Play();
    if ((pauseOn & occurrence) != 0) Pause();
    if ((stopOn & occurrence) != 0) Stop();
}

int32_t BaseSoundEffectPlayer::GetIndex() {
    const auto count = static_cast<int32_t>(SoundEffects().size());
    if (count < 2) return 0;
    if (playOrder == Order::Random) return Vantor::Random::Range(0, count);
    // Steps through the list and wraps: with 3 effects, -1 gives 0, then 1, 2 and 0 again.
    if (!HasStaticIndex()) return currentIndex + 1 >= count ? 0 : currentIndex + 1;
    // The first player to use an id seeds the shared position with its own index; later ones
    // continue from it.
    auto [shared, added] = staticIndices().try_emplace(staticId, currentIndex);
    int32_t next = shared->second + 1;
    // Also covers players whose lists differ in length: a shared 4 becomes 5, and for a list of 3
    // restarts at 0.
    if (next >= count) next = 0;
    shared->second = next;
    return next;
}

void BaseSoundEffectPlayer::Play() {
    ++plays;
    const auto& effects = SoundEffects();
    if (effects.empty()) return;
    // Set before the effect is checked, so a sequential player moves past an invalid slot on its
    // next play.
    currentIndex = GetIndex();
    const auto& effect = effects[static_cast<size_t>(currentIndex)];
    if (effect && effect->AudioClip() && effect->MixerGroup()) {
        SoundManager* manager = SoundManager::Instance();
        lastSource = Vantor::Ref<Vantor::AudioSource>(
            manager != nullptr ? manager->PlaySoundEffect(effect, Data{loop, fadeInDuration, fadeOutDuration}) : nullptr);
        return;
    }
    const std::string name = sceneObject() != nullptr ? sceneObject()->name() : std::string();
    Vantor::Debug::LogError("Invalid Sound Effect in slot " + std::to_string(currentIndex) + " of " + name +
                            "'s Sound Effect Player.");
}

std::shared_ptr<SoundEffect> BaseSoundEffectPlayer::Current() {
    const auto& effects = SoundEffects();
    // The index is -1 before the first play and may lie past the end if the list has become
    // shorter.
    if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(effects.size())) return nullptr;
    return effects[static_cast<size_t>(currentIndex)];
}

bool BaseSoundEffectPlayer::IsPlaying() {
    auto effect = Current();
    const Vantor::AudioSource* source = lastSource.get();
    // A pooled source goes to the next effect once this one ended.
    return effect && source != nullptr && source->isPlaying() && source->clip() == effect->AudioClip();
}

void BaseSoundEffectPlayer::Pause() {
    auto effect = Current();
    if (!effect) return;
    if (SoundManager* manager = SoundManager::Instance()) manager->PauseSoundEffect(effect);
}

void BaseSoundEffectPlayer::Stop() {
    auto effect = Current();
    if (!effect) return;
    if (SoundManager* manager = SoundManager::Instance()) manager->StopSoundEffect(effect);
}

// With -1 the next sequential play starts at 0. The shared position is reset as well, for every
// player with this id, but no entry is made for an id not yet played.
void BaseSoundEffectPlayer::ResetIndex() {
    currentIndex = -1;
    if (auto it = staticIndices().find(staticId); HasStaticIndex() && it != staticIndices().end()) it->second = -1;
}

}  // namespace Pelvane::Sound
