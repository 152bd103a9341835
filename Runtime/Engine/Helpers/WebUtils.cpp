/*
 * Guards URI parsing against blank text and holds the URL codecs. The escape pair works byte by
 * byte, with one UTF-8 conversion at the end of decoding; the Base64 functions chain DataUtils
 * steps. All functions are static and keep no state between calls.
 */
#include "Runtime/Engine/Helpers/WebUtils.h"

#include <cstring>

#include "Runtime/Engine/Values/DataUtils.h"

namespace Quorvik::Engine {

bool WebUtils::TryUri(std::string_view url, Uri& uri) {
    uri = Uri();
    bool blank = true;
    for (char c : url) {
        if (!(c == ' ' || (c >= '\t' && c <= '\r'))) blank = false;
    }
    // Uri::TryParse accepts empty text as a relative reference, so it has to be refused here.
    if (blank) return false;
    return Uri::TryParse(url, uri);
}

std::string WebUtils::Data::EncodeUrlEscape(std::string_view initial) {
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr char kReserved[] = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string out;
    out.reserve(initial.size());
    for (char ch : initial) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out += '+';
        } else if (c < 32 || c > 126 || std::strchr(kReserved, c) != nullptr) {
            // A literal "+" lands here and becomes "%2b", which keeps it apart from a space: "a
            // b+c" gives "a+b%2bc".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string WebUtils::Data::DecodeUrlEscape(std::string_view escape) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Bytes are gathered first because one character can span several escapes: "%c3%a9" is two
    // bytes but a single UTF-8 character.
    Bytes bytes;
    bytes.reserve(escape.size());
    for (size_t i = 0; i < escape.size(); ++i) {
        const char c = escape[i];
        if (c == '+') {
            bytes.push_back(' ');
        } else if (c == '%' && i + 2 < escape.size() && hex(escape[i + 1]) >= 0 && hex(escape[i + 2]) >= 0) {
            bytes.push_back(static_cast<uint8_t>(hex(escape[i + 1]) * 16 + hex(escape[i + 2])));
            // With the loop's own step this passes all three characters, and the output is not
            // decoded again: "%2541" gives "%41".
            i += 2;
        } else {
            bytes.push_back(static_cast<uint8_t>(c));
        }
    }
    return DataUtils::ToUTF8(bytes);
}

// No compression is applied, so this is not the inverse of DecodeCompressUrlBase64.
std::string WebUtils::Data::EncodeUrlBase64(std::string_view initial) {
    return DataUtils::ToUrlBase64(DataUtils::FromUTF8(initial));
}

CodecResult<std::string> WebUtils::Data::DecodeCompressUrlBase64(std::string_view base64) {
    auto packed = DataUtils::FromUrlBase64(base64);
    // Either step's error goes to the caller as it is, and the next step does not run.
    if (!packed) return CodecResult<std::string>::Failure(packed.Error());
    auto plain = DataUtils::FromCompress(packed.Value());
    if (!plain) return CodecResult<std::string>::Failure(plain.Error());
    return CodecResult<std::string>::Success(DataUtils::ToUTF8(plain.Value()));
}

}  // namespace Quorvik::Engine
