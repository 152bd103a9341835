#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Helpers/Uri.h"
#include "Runtime/Engine/Values/CodecResult.h"

namespace Quorvik::Engine {

class WebUtils {
public:
    // Blank text gives false; otherwise an absolute or relative reference.
    static bool TryUri(std::string_view url, Uri& uri);

    class Data {
    public:
        // Space becomes "+"; bytes outside 32..126 and @&;:<>=?"'/\!#%+$,{}|^[]` become "%xx".
        static std::string EncodeUrlEscape(std::string_view initial);
        // "+" becomes a space, "%xx" its byte; a "%" without two hex digits stays as it is.
        static std::string DecodeUrlEscape(std::string_view escape);
        static std::string EncodeUrlBase64(std::string_view initial);
        static CodecResult<std::string> DecodeCompressUrlBase64(std::string_view base64);
    };
};

}  // namespace Quorvik::Engine
