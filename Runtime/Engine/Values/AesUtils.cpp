/*
 * Encrypts and decrypts with AES-CBC through OpenSSL, either text to Base64 text or raw bytes to
 * raw bytes. The public methods check key length and payload size first, because RunCipher relies
 * on those checks, and then make one call to it. The text pair keeps the vector in front of the
 * ciphertext, while the byte pair leaves storing it to the caller. Failures come back as a
 * CodecResult with a message, and no state is kept between calls.
 */
#include "Runtime/Engine/Values/AesUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Runtime/Engine/Values/DataUtils.h"

namespace Quorvik::Engine {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Doubles as the key length check: callers treat nullptr as an invalid key.
const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

// Hex doubles the length, so a 32-digit key gives 16 bytes and selects AES-128.
CodecResult<Bytes> KeyBytes(std::string_view key) {
    auto bytes = DataUtils::FromBase16(key);
    if (!bytes) return bytes;
    if (CipherFor(bytes.Value().size()) == nullptr) {
        return CodecResult<Bytes>::Failure("Specified key is not a valid size for this algorithm.");
    }
    return bytes;
}

// One pass of the cipher over data; false when the context refuses (for decryption: bad padding).
bool RunCipher(bool encrypt, const Bytes& key, const uint8_t* iv, const uint8_t* data, size_t size, Bytes& out) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    // The key length must be checked by now, or the cipher would be null; iv must point to 16
    // readable bytes.
    if (EVP_CipherInit_ex(ctx.get(), CipherFor(key.size()), nullptr, key.data(), iv, encrypt ? 1 : 0) != 1) {
        return false;
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes grow to 32 and the buffer
    // holds 36.
    out.resize(size + AesUtils::BufferSize);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1) return false;
    // Must follow the update and write behind its output. It emits the padded last block when
    // encrypting, and checks and strips the padding when decrypting.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return false;
    out.resize(static_cast<size_t>(written + last));
    return true;
}

}  // namespace

CodecResult<Bytes> AesUtils::EncodeBytes(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    if (CipherFor(key.size()) == nullptr) return CodecResult<Bytes>::Failure("Specified key is not a valid size for this algorithm.");
    if (iv.size() != BufferSize) return CodecResult<Bytes>::Failure("Specified initialization vector (IV) does not match the block size for this algorithm.");
    // The cap keeps the size plus one block within int, the type OpenSSL takes and reports lengths
    // in.
    if (plain.size() > static_cast<size_t>(INT32_MAX) - BufferSize) return CodecResult<Bytes>::Failure("payload too large");
    Bytes out;
    if (!RunCipher(true, key, iv.data(), plain.data(), plain.size(), out)) return CodecResult<Bytes>::Failure("encryption failed");
    return CodecResult<Bytes>::Success(std::move(out));
}

CodecResult<Bytes> AesUtils::DecodeBytes(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
    if (CipherFor(key.size()) == nullptr) return CodecResult<Bytes>::Failure("Specified key is not a valid size for this algorithm.");
    if (iv.size() != BufferSize) return CodecResult<Bytes>::Failure("Specified initialization vector (IV) does not match the block size for this algorithm.");
    if (cipher.size() > static_cast<size_t>(INT32_MAX) - BufferSize) return CodecResult<Bytes>::Failure("payload too large");
    Bytes out;
    // A ciphertext that is empty or not a multiple of 16 bytes also ends here, with the same
    // message.
    if (!RunCipher(false, key, iv.data(), cipher.data(), cipher.size(), out)) return CodecResult<Bytes>::Failure("Padding is invalid and cannot be removed.");
    return CodecResult<Bytes>::Success(std::move(out));
}

CodecResult<std::string> AesUtils::Encode(std::string_view payload, std::string_view key) {
    auto keyBytes = KeyBytes(key);
    if (!keyBytes) return CodecResult<std::string>::Failure(keyBytes.Error());
    if (payload.size() > static_cast<size_t>(INT32_MAX) - BufferSize) {
        return CodecResult<std::string>::Failure("payload too large");
    }
    uint8_t iv[BufferSize];
    if (RAND_bytes(iv, static_cast<int>(BufferSize)) != 1) {
        return CodecResult<std::string>::Failure("the secure random source failed");
    }
    Bytes cipher;
    if (!RunCipher(true, keyBytes.Value(), iv,
                   reinterpret_cast<const uint8_t*>(payload.data()), payload.size(), cipher)) {
        return CodecResult<std::string>::Failure("encryption failed");
    }
    // Decode depends on this layout: 5 bytes of text make one 16-byte block, so wire holds 32
    // bytes.
    Bytes wire(BufferSize + cipher.size());
    std::copy(iv, iv + BufferSize, wire.begin());
    std::copy(cipher.begin(), cipher.end(), wire.begin() + static_cast<std::ptrdiff_t>(BufferSize));
    return CodecResult<std::string>::Success(DataUtils::ToBase64(wire));
}

CodecResult<std::string> AesUtils::Decode(std::string_view payload, std::string_view key) {
    auto wire = DataUtils::FromBase64(payload);
    if (!wire) return CodecResult<std::string>::Failure(wire.Error());
    const Bytes& bytes = wire.Value();
    // Keeps the size subtractions below from wrapping around. Exactly 16 bytes pass here but fail
    // in RunCipher, as no block follows the vector.
    if (bytes.size() < BufferSize) {
        return CodecResult<std::string>::Failure("the encrypted text is shorter than its initialisation vector");
    }
    auto keyBytes = KeyBytes(key);
    if (!keyBytes) return CodecResult<std::string>::Failure(keyBytes.Error());
    if (bytes.size() - BufferSize > static_cast<size_t>(INT32_MAX) - BufferSize) {
        return CodecResult<std::string>::Failure("payload too large");
    }
    Bytes plain;
    if (!RunCipher(false, keyBytes.Value(), bytes.data(), bytes.data() + BufferSize, bytes.size() - BufferSize,
                   plain)) {
        return CodecResult<std::string>::Failure("Padding is invalid and cannot be removed.");
    }
    // Drops a leading UTF-8 byte order mark, so a payload encoded with one comes back without it.
    if (plain.size() >= 3 && plain[0] == 0xEF && plain[1] == 0xBB && plain[2] == 0xBF) {
        plain.erase(plain.begin(), plain.begin() + 3);
    }
    return CodecResult<std::string>::Success(DataUtils::ToUTF8(plain));
}

}  // namespace Quorvik::Engine
