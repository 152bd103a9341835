#include "Vantor/Video/VideoPlayer.h"

#include <algorithm>
#include <utility>

namespace Vantor {

void VideoPlayer::SetSource(VideoSource value) {
    if (videoSource != value) prepared = playing = paused = false;
    videoSource = value;
}

void VideoPlayer::SetUrl(const std::string& value) {
    videoUrl = value;
    videoSource = VideoSource::Url;
    prepared = playing = paused = false;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> value) {
    videoClip = std::move(value);
    videoSource = VideoSource::VideoClip;
    prepared = playing = paused = false;
}

bool VideoPlayer::HasSource() const {
    if (videoSource == VideoSource::Url)
        return std::any_of(videoUrl.begin(), videoUrl.end(), [](unsigned char c) { return c > ' '; });
    return videoClip != nullptr;
}

void VideoPlayer::Prepare() {
    calls.push_back("Prepare");
    if (prepared) return;
    if (!HasSource()) {
        RaiseError(videoSource == VideoSource::Url ? "Cannot read file: no URL" : "Cannot prepare: no clip");
        return;
    }
    prepared = true;
}

void VideoPlayer::Play() {
    calls.push_back("Play");
    if (!prepared) Prepare();
    if (!prepared) return;
    playing = true;
    paused = false;
}

void VideoPlayer::Pause() {
    calls.push_back("Pause");
    if (!playing) return;
    playing = false;
    paused = true;
}

void VideoPlayer::Stop() {
    calls.push_back("Stop");
    prepared = playing = paused = false;
}

void VideoPlayer::RaiseError(const std::string& message) {
    playing = paused = false;
    errorReceived.Invoke(this, message);
}

}  // namespace Vantor
