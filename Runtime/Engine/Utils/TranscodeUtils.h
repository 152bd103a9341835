/*
 * Groups numbered codec and rate choices with default audio and video settings; it is data only,
 * without methods.
 */
#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// Settings records for an outside transcoding tool; nothing in the program reads them.
class TranscodeUtils {
public:
    class FFMPEG {
    public:
        enum class AudioCodec : int32_t { Vorbis = 0, Opus = 1 };
        // The numbers are positions in the list, not hertz: Hz44100 is 1, so a cast does not give
        // the rate. VideoRate works the same way.
        enum class AudioRate : int32_t { Hz22050 = 0, Hz44100 = 1, Hz48000 = 2, Hz96000 = 3 };
        enum class VideoCodec : int32_t { VP8 = 0 };
        enum class VideoRate : int32_t { fps30 = 0, fps60 = 1 };

        struct AudioOptions {
            AudioCodec audioCodec = AudioCodec::Vorbis;
            AudioRate audioRate = AudioRate::Hz44100;
            int32_t bitRate = 64;
        };
        struct VideoOptions {
            VideoCodec videoCodec = VideoCodec::VP8;
            VideoRate videoRate = VideoRate::fps30;
            int32_t bitRate = 1000;
        };
    };
};

}  // namespace Quorvik::Engine
