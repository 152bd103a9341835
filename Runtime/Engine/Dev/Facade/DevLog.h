#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Collections/CircularCollection.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"

namespace Quorvik::Engine {

// The log sink every engine class writes to. Writers may call from any thread: lines are
// formatted and handed to the platform log on the main thread. The sink side receives every
// entry the platform log accepts and fans it out to the history, the file, the native log,
// the log server's clients and the error popups.
class Dev::DevLog {
public:
    using Ring = CircularCollection<std::string>;
    using HistoryPair = std::pair<Ring, Ring>;

    static constexpr int32_t MessageCapacity = 1000;
    static constexpr int32_t TraceCapacity = 10;

    explicit DevLog(const DevInfo& info);
    ~DevLog();
    DevLog(const DevLog&) = delete;
    DevLog& operator=(const DevLog&) = delete;

    void Message(const std::string& sender, const std::string& message, const Vantor::Object* context = nullptr) {
        Write(Vantor::LogType::Log, sender, message, context);
    }
    void Warning(const std::string& sender, const std::string& message, const Vantor::Object* context = nullptr) {
        Write(Vantor::LogType::Warning, sender, message, context);
    }
    void Error(const std::string& sender, const std::string& message, const Vantor::Object* context = nullptr) {
        Write(Vantor::LogType::Error, sender, message, context);
    }

    // Sender objects: the tag is the sender's run-time type name.
    template <typename T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void Message(const T& sender, const std::string& message) {
        Write(Vantor::LogType::Log, Dev::LogSender(sender), message, ContextMessage(sender));
    }
    template <typename T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void Warning(const T& sender, const std::string& message) {
        Write(Vantor::LogType::Warning, Dev::LogSender(sender), message, ContextMessage(sender));
    }
    template <typename T>
        requires(!std::is_convertible_v<const T&, std::string>)
    void Error(const T& sender, const std::string& message) {
        Write(Vantor::LogType::Error, Dev::LogSender(sender), message, ContextMessage(sender));
    }

    // The sender as the highlighted object: debug builds only, and only scene objects and
    // components.
    template <typename T>
    static const Vantor::Object* ContextMessage(const T& sender) {
        using U = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_base_of_v<Vantor::SceneObject, U> || std::is_base_of_v<Vantor::Component, U>) {
            if (!App::Platform().IsDebug()) return nullptr;
            if constexpr (std::is_pointer_v<T>)
                return sender;
            else
                return &sender;
        } else {
            return nullptr;
        }
    }

    // A snapshot of the message and trace rings; empty when the menu feature is off.
    std::optional<HistoryPair> History() const;

    // The sink's entry: what the platform log hands its threaded callback.
    void Receive(const std::string& text, const std::string& stack, Vantor::LogType type);

private:
    void Write(Vantor::LogType type, const std::string& sender, const std::string& message,
               const Vantor::Object* context);
    // Formats and writes on the calling thread; the posted form of an off-thread line, which
    // before launch runs inside the post.
    void WriteNow(Vantor::LogType type, const std::string& sender, const std::string& message,
                  const Vantor::Object* context);
    void FileMessage(const std::string& condition, const std::string& trace, bool stack);

    mutable std::mutex historyLock;
    std::optional<HistoryPair> historyMessage;
    std::mutex streamLock;
    std::FILE* streamMessage = nullptr;
    std::string steamLine = "\n";
    std::mutex nativeLock;
    uint64_t threaded = 0;
};

}  // namespace Quorvik::Engine
