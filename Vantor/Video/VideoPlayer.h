#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Callbacks.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Video/VideoClip.h"

namespace Vantor {

enum class VideoSource : int32_t { VideoClip = 0, Url = 1 };

// The engine's video player as a recorder: a clip or a URL, looping, and the states Prepare,
// Play, Pause and Stop move through. Preparing without a source (no clip, or a blank URL)
// raises the error event instead. Every operation is recorded by name.
class VideoPlayer : public Cloneable<VideoPlayer, Behaviour> {
public:
    VideoSource source() const { return videoSource; }
    void SetSource(VideoSource value);
    const std::string& url() const { return videoUrl; }
    // Also switches the source to the URL.
    void SetUrl(const std::string& value);
    const std::shared_ptr<VideoClip>& clip() const { return videoClip; }
    // Also switches the source to the clip.
    void SetClip(std::shared_ptr<VideoClip> value);
    bool isLooping() const { return looping; }
    void SetLooping(bool value) { looping = value; }

    bool isPrepared() const { return prepared; }
    bool isPlaying() const { return playing; }
    bool isPaused() const { return paused; }

    void Prepare();
    // Prepares first when needed.
    void Play();
    void Pause();
    void Stop();

    // (player, message) on a failure of the source or the decoder.
    Callbacks<VideoPlayer*, const std::string&> errorReceived;
    // The platform side: a failure report.
    void RaiseError(const std::string& message);

    const std::vector<std::string>& Calls() const { return calls; }

private:
    bool HasSource() const;

    VideoSource videoSource = VideoSource::VideoClip;
    std::string videoUrl;
    std::shared_ptr<VideoClip> videoClip;
    bool looping = false;
    bool prepared = false;
    bool playing = false;
    bool paused = false;
    std::vector<std::string> calls;
};

}  // namespace Vantor
