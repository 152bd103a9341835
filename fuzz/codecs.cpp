// Outside input through the codecs: raw inflate (with its size limit), Base64 in both alphabets
// the AES text decoder and launch-link URIs with their queries. The first byte picks the path;
// none may crash or run unbounded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Helpers/UriExtension.h"
#include "Runtime/Engine/Helpers/WebUtils.h"
#include "Runtime/Engine/Values/AesUtils.h"
#include "Runtime/Engine/Values/DataUtils.h"

using Quorvik::Engine::AesUtils;
using Quorvik::Engine::Bytes;
using Quorvik::Engine::DataUtils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0] % 5;
    const Bytes rest(data + 1, data + size);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (mode) {
        case 0: {
            auto out = DataUtils::FromCompress(rest, 1u << 20);
            if (out && out.Value().size() > (1u << 20)) __builtin_trap();
            break;
        }
        case 1: {
            auto out = DataUtils::FromBase64(text);
            if (out && DataUtils::FromBase64(DataUtils::ToBase64(out.Value())).Value() != out.Value()) {
                __builtin_trap();
            }
            break;
        }
        case 2: {
            auto out = DataUtils::FromUrlBase64(text);
            if (out) (void)DataUtils::FromCompress(out.Value(), 1u << 20);
            break;
        }
        case 3: {
            (void)AesUtils::Decode(text, "2b7e151628aed2a6abf7158809cf4f3c");
            break;
        }
        default: {
            Quorvik::Engine::Uri uri;
            if (Quorvik::Engine::WebUtils::TryUri(text, uri)) {
                const auto query = Quorvik::Engine::UriExtension::ExtGetQuery(uri);
                const auto again = Quorvik::Engine::UriExtension::ExtAppendQuery(uri, {{"qkg", "1"}});
                // Rewriting keeps every pair that could be read.
                if (Quorvik::Engine::UriExtension::ExtGetQuery(again).size() < query.size()) __builtin_trap();
            }
            break;
        }
    }
    return 0;
}
