#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// Defers an analytics backend's forwarding until its outside service is ready: deferred actions
// wait in memory, and with a replay handler the records of a file in the persistent folder are
// replayed, newest first. The draining routine keeps the queue's streams alive on its own, so
// dropping the queue while the routine runs is safe.
class EventQueue {
public:
    static constexpr const char* FileName = "queue_events_{0}";
    static constexpr const char* FileExtension = "qkgeq";

    // The on-disk record file: JSON texts each followed by their length (4 bytes, little endian).
    class EventFile {
    public:
        static constexpr int32_t streamBufferInt = 4;
        static constexpr int32_t streamBufferSize = 102400;

        // Opens (creating) the file for reading and writing; a file that cannot be opened is logged
        // and the stream stays empty.
        explicit EventFile(const std::string& path);
        ~EventFile();
        EventFile(const EventFile&) = delete;
        EventFile& operator=(const EventFile&) = delete;

        bool IsOpen() const { return descriptor >= 0; }
        // A text longer than the read buffer could never be read back: refused and logged.
        bool Write(const std::string& text);
        // The newest text, removed from the file; a damaged suffix empties the file.
        bool TryRead(std::string& text);
        void Close();

    private:
        void Empty();

        std::string path;
        int descriptor = -1;
        std::vector<char> streamBufferTemp;
    };

    // One stream of items: first in first out in memory, last in first out on file.
    template <typename T>
    class EventStream {
    public:
        using Encode = std::function<std::string(const T&)>;
        using Decode = std::function<T(const std::string&)>;

        // A path gives file mode; none keeps the items in memory.
        EventStream(const std::string* path, Encode encode, Decode decode)
            : encode(std::move(encode)), decode(std::move(decode)) {
            if (path) stream = std::make_unique<EventFile>(*path);
        }

        void Enqueue(T item) {
            if (stream) {
                stream->Write(encode(item));
            } else {
                queue.push_back(std::move(item));
            }
        }
        bool TryDequeue(T& item) {
            if (stream) {
                std::string text;
                if (stream->TryRead(text)) {
                    item = decode(text);
                    return true;
                }
            } else if (!queue.empty()) {
                item = std::move(queue.front());
                queue.pop_front();
                return true;
            }
            item = T{};
            return false;
        }
        void Dispose() {
            queue.clear();
            if (stream) stream->Close();
        }
        bool IsFile() const { return stream != nullptr; }

    private:
        std::deque<T> queue;
        Encode encode;
        Decode decode;
        std::unique_ptr<EventFile> stream;
    };

    class EventConverter {
    public:
        // The empty text when the writer fails.
        static std::string DataToJson(const EventData& data);
        // The default record when the text is not a JSON object.
        static EventData DataFromJson(const std::string& text);
        static EventData DataFromJson(const JsonObject& json);
        static std::shared_ptr<JsonObject> PropertyToJson(const EventProperty& property);
        static EventProperty PropertyFromJson(const JsonObject& json);
    };

    using Action = std::function<void()>;
    using Replay = std::function<void(const EventData&)>;

    // With a replay handler the record stream is the file named after the hash of `name`.
    EventQueue(std::string name, Replay events = nullptr);
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    void Enqueue(Action action);
    // The draining routine for the owner to start: waits until the predicate holds for the owner,
    // then runs (or drops, while the predicate fails) what is queued, every frame until stopped.
    // An action that fails is logged and the next one runs.
    template <typename T>
        requires std::is_base_of_v<Vantor::Object, T>
    Vantor::Routine Dequeue(T* owner, std::function<bool(T&)> predicate = nullptr) {
        std::function<bool()> holds;
        std::function<bool()> exists = [ref = Vantor::Ref<T>(owner)] { return ref.get() != nullptr; };
        if (predicate) {
            holds = [ref = Vantor::Ref<T>(owner), predicate] {
                T* live = ref.get();
                return live != nullptr && predicate(*live);
            };
        }
        return Drain(state, std::move(exists), std::move(holds));
    }
    void Dispose();

    const std::string& Sender() const { return state->sender; }
    // The record file's path: the persistent folder, "queue_events_<hash>.qkgeq".
    static std::string FilePath(const std::string& name);

    struct State {
        std::string sender;
        Replay events;
        EventStream<Action> queueAction{nullptr, nullptr, nullptr};
        std::unique_ptr<EventStream<EventData>> queueEvents;
    };

private:
    // `holds` empty: no predicate.
    static Vantor::Routine Drain(std::shared_ptr<State> state, std::function<bool()> exists,
                                 std::function<bool()> holds);

    std::shared_ptr<State> state;
};

}  // namespace Quorvik::Engine
