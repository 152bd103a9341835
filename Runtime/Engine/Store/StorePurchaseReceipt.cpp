/*
 * Gives a delivered purchase a transaction identifier the book can file it under, and reads
 * store-specific payloads. `Delivered` keeps the store's identifier when there is one, otherwise
 * derives one from the content, and falls back to random bytes when there is no content. The
 * payload readers check the receipt's store first and then decode the JSON.
 */
#include "Runtime/Engine/Store/StorePurchaseReceipt.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Store/StoreManager.h"

namespace Quorvik::Engine {

namespace {

// High half of the byte first, two digits each: 0xAF becomes "af".
std::string Hex(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

// The outcome and the error text are dropped, so one unreadable field does not fail the whole
// payload.
std::string Text(const JsonObject* object, const char* key) {
    std::string value;
    std::string error;
    JsonExtension::JsonTryGetValue(object, key, value, &error);
    return value;
}

}  // namespace

// An identifier made from content is repeatable: the same store and payload delivered again give
// the same one and meet the marks already in the book. ("ab", "c") is hashed as "2:abc" and ("a",
// "bc") as "1:abc".
StorePurchaseReceipt StorePurchaseReceipt::Delivered(std::string store, std::string transactionID, std::string payload) {
    if (!transactionID.empty()) return {std::move(store), std::move(transactionID), std::move(payload)};
    std::string filed;
    if (!store.empty() || !payload.empty()) {
        // The store name's length first, so that ("ab", "c") and ("a", "bc") differ.
        const std::string source = std::to_string(store.size()) + ":" + store + payload;
        unsigned char digest[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(source.data()), source.size(), digest);
        filed = PayloadPrefix + Hex(digest, sizeof(digest));
    } else {
        unsigned char random[16];
        if (RAND_bytes(random, sizeof(random)) != 1) {
            // No secure random: a process-wide counter and the clock still keep ids apart.
            static std::atomic<uint64_t> counter{0};
            const uint64_t value = ++counter ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
            // Spreads the eight bytes of `value` over sixteen, lowest first, so the second half
            // repeats the first.
            for (size_t i = 0; i < sizeof(random); ++i) random[i] = static_cast<unsigned char>(value >> ((i % 8) * 8));
        }
        filed = UniquePrefix + Hex(random, sizeof(random));
    }
    // Logged before the return because `store` and `filed` are moved from there.
    if (auto* log = Dev::Log())
        log->Warning(StoreManager::Sender(), "Receipt without transaction id store:<" + store + "> filed as <" + filed + ">");
    return {std::move(store), std::move(filed), std::move(payload)};
}

bool StorePurchasePayloadGoogle::TryJson(const std::string& payload, StorePurchasePayloadGoogle& value) {
    // Reset first, so a failed decode leaves no fields from an earlier payload. After a successful
    // decode the result is true even if some fields are absent.
    value = {};
    std::shared_ptr<JsonObject> object;
    if (!JsonUtils::ObjectDecode(payload, object)) return false;
    value.purchaseData = Text(object.get(), "purchaseData");
    value.purchaseSignature = Text(object.get(), "purchaseSignature");
    value.purchaseSku = Text(object.get(), "purchaseSku");
    return true;
}

bool StorePurchaseReceipt::TryPayloadGoogle(StorePurchasePayloadGoogle& value) const {
    if (!IsStoreGoogle()) {
        // A receipt from another store clears the output and its payload is not parsed.
        value = StorePurchasePayloadGoogle::Empty();
        return false;
    }
    return StorePurchasePayloadGoogle::TryJson(payload, value);
}

bool StorePurchaseReceipt::TryPayloadApple(StorePurchasePayloadApple& value) const {
    if (!IsStoreApple()) {
        value = StorePurchasePayloadApple::Empty();
        return false;
    }
    return StorePurchasePayloadApple::TryJson(payload, value);
}

std::string StorePurchaseReceipt::ToString() const {
    return "store<" + store + ">:transactionID<" + transactionID + ">:payload<" + payload + ">";
}

}  // namespace Quorvik::Engine
