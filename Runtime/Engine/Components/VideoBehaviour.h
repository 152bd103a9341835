#pragma once

#include <string>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Database/StreamRefer.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Video/VideoPlayer.h"

namespace Quorvik::Engine {

// Sits next to a video player: logs the player's errors, keeps a copy of a referenced
// streaming-assets video in the persistent data folder (made once, reused after), and offers a
// developer page to inspect and drive the player.
class VideoBehaviour : public GameBehaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.VideoBehaviour";
    static constexpr const char* Sender = "VideoBehaviour";
    // The cached copy is written here first and renamed into place once whole.
    static constexpr const char* TemporaryExtension = ".tmp";

    StreamRefer refer;
    Vantor::Ref<Vantor::VideoPlayer> video;
    std::string streamPath;

    // The start-up routine: finds or makes the cached copy.
    Vantor::Routine StartRoutine();
    void OnDebug(IDevDebug& debug);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnError(Vantor::VideoPlayer* player, const std::string& message);

    uint64_t errorHandle = 0;
    Vantor::Ref<Vantor::VideoPlayer> errorPlayer;
    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
