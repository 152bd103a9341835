/*
 * Parses and writes JSON within fixed bounds and keeps it in plain or encrypted files. A write
 * turns the value into text, makes the folder, fills a ".temp" twin and hands it to
 * FileMoveWithOverwrite; a read passes through ReadFile, which checks the size before loading. The
 * encrypted pair adds zero padding and a marker byte and sends whole blocks through Crypt. The key
 * is derived on first use and then kept in state shared by both directions.
 */
#include "Pelvane/Core/JSON.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/Core/SDKSettings.h"
#include "Runtime/Engine/Values/AuthUtils.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Resources/TextAsset.h"

namespace Pelvane {
namespace fs = std::filesystem;
namespace {

// Fixed for every file: no file of this form is exchanged with anything else.
constexpr uint8_t kIv[16] = {0x51, 0x7a, 0x0c, 0x93, 0x2e, 0xb4, 0x68, 0x1f,
                             0xd5, 0x07, 0x8a, 0x3c, 0xe1, 0x46, 0x9b, 0x20};
// Goes in front of the ciphertext; ReadEncryptedFile refuses a zero first byte, so this value must
// stay non-zero.
constexpr uint8_t kMarker = 1;

// An empty key means it has not been derived yet. A set bundleId takes the place of the device
// profile's identifier in the seed.
struct KeyState {
    std::vector<uint8_t> key;
    std::optional<std::string> bundleId;
};

// Built on the first call, so it does not depend on the initialization order of other statics.
KeyState& Key() {
    static KeyState state;
    return state;
}

// The deepest nesting of objects and arrays, counted outside strings.
bool WithinDepth(std::string_view text, int32_t limit) {
    int32_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so a \" inside a string does not end it and brackets
            // after it stay uncounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With a limit of 64, the 64th open bracket passes and the 65th stops the scan.
            if (++depth > limit) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    // Only depth is judged here; unbalanced or mismatched brackets pass and are left for the
    // parser to reject.
    return true;
}

// Runs AES-256-CBC in either direction. Cipher padding is switched off, so the input must be a
// multiple of 16 bytes, otherwise the final step fails; callers pad or check the length first.
bool Crypt(bool encrypt, const std::vector<uint8_t>& input, std::vector<uint8_t>& output) {
    const auto key = JSON::GetAESKey();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), kIv, encrypt ? 1 : 0) != 1) return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // Leaves one block of room beyond the input for the cipher's output; the resize below cuts it
    // to the bytes really written.
    output.assign(input.size() + 16, 0);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &last) != 1) return false;
    output.resize(static_cast<size_t>(written + last));
    return true;
}

bool WriteBytes(const std::string& path, const std::string& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails only at that
    // point, as on a full disk.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool MakeFolder(const std::string& path, std::string& error) {
    const fs::path folder = fs::path(path).parent_path();
    // A bare name such as "a.json" has no parent folder, so there is nothing to create.
    if (folder.empty()) return true;
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        error = "cannot create " + folder.string() + ": " + code.message();
        return false;
    }
    return true;
}

}  // namespace

bool JSON::TryParse(std::string_view text, Json& value, std::string& error) {
    return TryParse(text, MaxTextBytes, value, error);
}

// Both bounds are tested before the parser runs. The value is assigned only after a complete
// parse, so on failure it keeps its former content.
bool JSON::TryParse(std::string_view text, size_t maxBytes, Json& value, std::string& error) {
    if (text.size() > maxBytes) {
        error = "text of " + std::to_string(text.size()) + " bytes is over the limit of " + std::to_string(maxBytes);
        return false;
    }
    if (!WithinDepth(text, MaxDepth)) {
        error = "text nested deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    try {
        value = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        // The reader quotes the text it stopped in; that may be a secret, so it is cut off.
        error = e.what();
        if (const auto quote = error.find("; last read:"); quote != std::string::npos) error.erase(quote);
        return false;
    }
}

std::string JSON::Serialize(const Json& value, bool pretty) {
    // An indent of -1 gives a single line. The replace handler substitutes invalid UTF-8 with the
    // replacement character, where the default handler would throw.
    return value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

bool JSON::SerializeToFile(const std::string& path, const Json& value, std::string& error) {
    const std::string text = Serialize(value);
    if (!MakeFolder(path, error)) return false;
    const std::string temp = path + ".temp";
    if (!WriteBytes(temp, text, error)) return false;
    return FileMoveWithOverwrite(temp, path, error);
}

bool JSON::FileMoveWithOverwrite(const std::string& source, const std::string& destination, std::string& error) {
    std::error_code code;
    // The remote flag picks the method: off, the bytes are copied over the destination and the
    // source stays on disk; on, the source is renamed and no longer exists under its old name.
    if (!SDKCore::RemoteBool("json_move_serialized_files", false)) {
        fs::copy_file(source, destination, fs::copy_options::overwrite_existing, code);
    } else {
        fs::rename(source, destination, code);
    }
    if (code) {
        error = "cannot move " + source + " to " + destination + ": " + code.message();
        return false;
    }
    return true;
}

bool JSON::Exists(const std::string& path) {
    std::error_code code;
    // The error_code form turns a failed lookup into false instead of an exception; a folder at
    // this path also gives false.
    return fs::is_regular_file(path, code);
}

bool JSON::ReadFile(const std::string& path, std::string& text, bool& exists, std::string& error) {
    // Set before any other step can fail, so DeserializeFromFile can return its default silently
    // for a missing file yet log the other failures.
    exists = Exists(path);
    if (!exists) {
        error = "no file";
        return false;
    }
    std::error_code code;
    const auto size = fs::file_size(path, code);
    // The size is checked before loading, so a file over 4194304 bytes (4 << 20) is refused
    // without being read into memory.
    if (code || size > MaxTextBytes) {
        error = code ? code.message() : "file of " + std::to_string(size) + " bytes is over the limit";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool JSON::ResourceText(const std::string& path, std::string& text) {
    auto asset = Vantor::Resources::Load<Vantor::TextAsset>(path);
    if (!asset) return false;
    text = asset->text();
    return true;
}

void JSON::LogError(const std::string& line, const std::string& error) {
    if (auto* sink = Logging::Logs::Error()) sink->Log(line);
    ExceptionLog::Write("JsonException", error);
}

bool JSON::SerializeToEncryptedFile(const std::string& path, const Json& value, std::string& error) {
    const std::string text = Serialize(value);
    std::vector<uint8_t> plain(text.begin(), text.end());
    // Rounds up to whole 16-byte blocks with zeros: 17 bytes become (17 + 15) / 16 * 16 = 32,
    // while 32 stay 32.
    plain.resize((plain.size() + 15) / 16 * 16, 0);
    std::vector<uint8_t> cipher;
    if (!Crypt(true, plain, cipher)) {
        error = "encryption failed";
        return false;
    }
    if (!MakeFolder(path, error)) return false;
    std::string bytes(1, static_cast<char>(kMarker));
    bytes.append(cipher.begin(), cipher.end());
    const std::string temp = path + ".temp";
    if (!WriteBytes(temp, bytes, error)) return false;
    return FileMoveWithOverwrite(temp, path, error);
}

std::optional<std::string> JSON::ReadEncryptedFile(const std::string& path) {
    std::string bytes;
    bool exists = false;
    std::string error;
    if (!ReadFile(path, bytes, exists, error)) return std::nullopt;
    if (bytes.empty() || bytes[0] == 0) return std::nullopt;
    // After the marker only whole blocks may follow: 33 bytes leave 32 and pass, 34 leave 33 and
    // are refused.
    if ((bytes.size() - 1) % 16 != 0) return std::nullopt;
    std::vector<uint8_t> cipher(bytes.begin() + 1, bytes.end());
    std::vector<uint8_t> plain;
    if (!Crypt(false, cipher, plain)) return std::nullopt;
    while (!plain.empty() && plain.back() == 0) plain.pop_back();
    return std::string(plain.begin(), plain.end());
}

// Hashes the settings key joined with the app identifier ten times, once here and nine in the
// loop, giving the 32 bytes AES-256 needs. The result is cached, so a later change of either input
// has no effect until the cache is cleared.
std::vector<uint8_t> JSON::GetAESKey() {
    auto& state = Key();
    if (!state.key.empty()) return state.key;
    const std::string seed = SDKCore::Settings().LocalFileEncryptionKey +
                             (state.bundleId ? *state.bundleId : Vantor::Device::Profile().identifier);
    auto digest = Quorvik::Engine::AuthUtils::Sha256(Quorvik::Engine::Bytes(seed.begin(), seed.end()));
    for (int i = 0; i < 9; ++i) digest = Quorvik::Engine::AuthUtils::Sha256(digest);
    state.key.assign(digest.begin(), digest.end());
    return state.key;
}

void JSON::SetUnitTestBundleId(const std::string& id) {
    Key().bundleId = id;
    // Drops the cached key, so the next GetAESKey call derives one from the new identifier.
    Key().key.clear();
}

}  // namespace Pelvane
