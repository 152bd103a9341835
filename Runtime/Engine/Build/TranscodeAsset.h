/*
 * Holds the transcoding settings for a set of video clips and a set of audio clips, the video set
 * with options for both picture and sound. RegisterAssetType installs the JSON reader that fills
 * the public fields. Video and Audio return references into the asset.
 */
#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Utils/TranscodeUtils.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// Media transcoding settings; clips are kept by their resource paths.
class TranscodeAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "Quorvik.Engine.TranscodeAsset";

    struct TranscodeVideo {
        std::vector<std::string> clip;
        TranscodeUtils::FFMPEG::VideoOptions optionsVideo;
        TranscodeUtils::FFMPEG::AudioOptions optionsAudio;
    };
    struct TranscodeAudio {
        std::vector<std::string> clip;
        TranscodeUtils::FFMPEG::AudioOptions options;
    };

    static void RegisterAssetType();
    const TranscodeVideo& Video() const { return video; }
    const TranscodeAudio& Audio() const { return audio; }

    TranscodeVideo video;
    TranscodeAudio audio;
};

}  // namespace Quorvik::Engine
