/*
 * Queues actions and event records and runs them from a routine, once per frame. Records pass
 * through EventConverter as JSON text, and EventFile keeps such texts in a file that works as a
 * stack, each text followed by its length. The constructor gives the record stream a file path
 * only when there is a replay handler. Drain shares ownership of the state with the queue object,
 * so it can go on running after that object is gone.
 */
#include "Runtime/Engine/Events/EventQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPath.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* LogName = "EventQueue";

void Error(const std::string& text) {
    if (auto* log = Dev::Log()) log->Error(LogName, text);
}

// One queued action or record; one that fails is logged and the queue goes on with the next.
template <class F>
void Guarded(const std::string& sender, F&& run) {
    // An exception let through would leave Drain and end its loop for good, so the second handler
    // also takes what is not derived from std::exception.
    try {
        run();
    } catch (const std::exception& e) {
        Error("Action of <" + sender + "> failed: " + e.what());
    } catch (...) {
        Error("Action of <" + sender + "> failed");
    }
}

void Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(LogName, text);
}

// pread may deliver fewer bytes than asked, so the loop advances until the block is complete. End
// of file before that counts as failure, since part of a record is of no use.
bool ReadAll(int descriptor, char* buffer, std::size_t size, off_t at) {
    while (size > 0) {
        ssize_t got = ::pread(descriptor, buffer, size, at);
        if (got <= 0) return false;
        buffer += got;
        size -= static_cast<std::size_t>(got);
        at += got;
    }
    return true;
}

// The offset is passed explicitly and moved on after a partial write, so the descriptor's own file
// position plays no part.
bool WriteAll(int descriptor, const char* buffer, std::size_t size, off_t at) {
    while (size > 0) {
        ssize_t put = ::pwrite(descriptor, buffer, size, at);
        if (put <= 0) return false;
        buffer += put;
        size -= static_cast<std::size_t>(put);
        at += put;
    }
    return true;
}

// A missing key or a value that is not an integer gives 0, the same as a stored 0, so the caller
// cannot tell them apart.
int64_t Integer(const JsonObject& json, std::string_view key) {
    const JsonValue* value = json.Find(key);
    if (value == nullptr) return 0;
    if (const int64_t* integer = value->AsInteger()) return *integer;
    if (const uint64_t* number = value->AsUnsigned()) return static_cast<int64_t>(*number);
    return 0;
}

std::string Text(const JsonObject& json, std::string_view key) {
    const JsonValue* value = json.Find(key);
    const std::string* text = value ? value->AsString() : nullptr;
    return text ? *text : std::string();
}

}  // namespace

EventQueue::EventFile::EventFile(const std::string& path) : path(path), streamBufferTemp(streamBufferSize) {
    // There is no O_TRUNC, so records from an earlier run stay readable, and mode 0600 limits a
    // newly created file to its owner. If opening fails, the descriptor stays negative and Write
    // and TryRead return false.
    descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) Warning("Can't open queue file <" + path + ">");
}

EventQueue::EventFile::~EventFile() { Close(); }

void EventQueue::EventFile::Close() {
    if (descriptor >= 0) ::close(descriptor);
    // Reset so that a second Close, such as the destructor's, does not close a number the system
    // may have given to another file by then.
    descriptor = -1;
}

bool EventQueue::EventFile::Write(const std::string& text) {
    if (descriptor < 0) return false;
    // TryRead uses a buffer of this size and treats a longer length as damage, so the limit has to
    // hold on both sides.
    if (text.size() > static_cast<std::size_t>(streamBufferSize)) {
        Warning("Record too long for the queue <" + std::to_string(text.size()) + ">");
        return false;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) return false;
    const uint32_t n = static_cast<uint32_t>(text.size());
    // The length goes behind the text, lowest byte first: 300 becomes 2C 01 00 00. Standing last,
    // it lets TryRead find the newest record from the end of the file.
    const char suffix[streamBufferInt] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                                          static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    if (WriteAll(descriptor, text.data(), text.size(), info.st_size) &&
        WriteAll(descriptor, suffix, sizeof suffix, info.st_size + static_cast<off_t>(text.size())))
        return true;
    // A half-written record would damage the queue behind it: cut it off again.
    if (::ftruncate(descriptor, info.st_size) != 0) Empty();
    Warning("Can't write queue file <" + path + ">");
    return false;
}

// Takes the newest record off the end. With texts of 5 and 3 bytes the file is 5+4+3+4 = 16 bytes
// long; the suffix says 3, so start is 16-3-4 = 9, and cutting there leaves the first record with
// its own suffix last.
bool EventQueue::EventFile::TryRead(std::string& text) {
    text.clear();
    if (descriptor < 0) return false;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) return false;
    const off_t length = info.st_size;
    if (length == 0) return false;
    unsigned char suffix[streamBufferInt];
    if (length >= streamBufferInt && ReadAll(descriptor, reinterpret_cast<char*>(suffix), sizeof suffix, length - 4)) {
        const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(suffix[0]) | (static_cast<uint32_t>(suffix[1]) << 8) |
                                               (static_cast<uint32_t>(suffix[2]) << 16) |
                                               (static_cast<uint32_t>(suffix[3]) << 24));
        const off_t start = length - static_cast<off_t>(n) - streamBufferInt;
        // A damaged suffix can yield any number, so n and start are checked before the read, which
        // would otherwise overrun the buffer. The text is handed out only once the file is cut, so
        // a returned record cannot be read again.
        if (n >= 0 && n <= streamBufferSize && start >= 0 &&
            ReadAll(descriptor, streamBufferTemp.data(), static_cast<std::size_t>(n), start) &&
            ::ftruncate(descriptor, start) == 0) {
            text.assign(streamBufferTemp.data(), static_cast<std::size_t>(n));
            return true;
        }
    }
    Warning("Damaged queue file <" + path + ">");
    // Older records can only be located through the newest one's length, so when that fails the
    // whole file is dropped.
    Empty();
    return false;
}

void EventQueue::EventFile::Empty() {
    if (descriptor >= 0 && ::ftruncate(descriptor, 0) != 0) Warning("Can't empty queue file <" + path + ">");
}

// The mask is not written, so a record read back has none and is open to every backend. A failed
// encoding gives an empty text.
std::string EventQueue::EventConverter::DataToJson(const EventData& data) {
    JsonObject json;
    json.Set("ev", static_cast<int64_t>(data.Variant()));
    json.Set("ep", static_cast<int64_t>(data.Progress()));
    json.Set("ei", data.Identity());
    json.Set("en", data.Name());
    json.Set("et", data.Time());
    auto properties = JsonArray::New();
    for (const EventProperty& property : data.EnumerateFields()) properties->push_back(PropertyToJson(property));
    json.Set("ed", properties);
    std::string text;
    if (!JsonUtils::ObjectEncode(json, text)) return {};
    return text;
}

std::shared_ptr<JsonObject> EventQueue::EventConverter::PropertyToJson(const EventProperty& property) {
    auto json = JsonObject::New();
    json->Set("pn", property.PropertyName());
    json->Set("pt", static_cast<int64_t>(property.PropertyType()));
    json->Set("pi", property.PropertyIdentity());
    JsonValue value = std::visit(
        [](const auto& held) -> JsonValue {
            // A property without a value is written as null, which PropertyFromJson turns back
            // into no value.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
                return nullptr;
            } else {
                return JsonValue(held);
            }
        },
        property.PropertyValue());
    json->Set("pv", std::move(value));
    return json;
}

EventData EventQueue::EventConverter::DataFromJson(const std::string& text) {
    auto json = JsonUtils::ObjectDecode(text);
    // Text that does not decode still gives a record, with a blank identity that IsValid rejects.
    // Drain does not make that test, so the replay handler has to.
    if (!json) return EventData(EventData::VariantType::Action, EventData::ProgressType::None, "", "", 0, nullptr, {});
    return DataFromJson(*json);
}

EventData EventQueue::EventConverter::DataFromJson(const JsonObject& json) {
    auto properties = PoolStackList<EventProperty>::Stack();
    if (const JsonValue* list = json.Find("ed"); list && list->AsArray()) {
        for (const JsonValue& item : *list->AsArray()) {
            // List items that are not objects are skipped, and the others keep their order.
            if (const auto& object = item.AsObject()) properties->push_back(PropertyFromJson(*object));
        }
    }
    return EventData(static_cast<EventData::VariantType>(Integer(json, "ev")),
                     static_cast<EventData::ProgressType>(Integer(json, "ep")), Text(json, "ei"), Text(json, "en"),
                     Integer(json, "et"), nullptr, std::vector<EventProperty>(properties->begin(), properties->end()));
}

// Integers come back as int64_t whatever their width was: an int32_t 5 is afterwards found by
// GetValueLong and not by GetValueInt. The declared type Int covers both, so no warning follows.
EventProperty EventQueue::EventConverter::PropertyFromJson(const JsonObject& json) {
    EventProperty property(Text(json, "pn"), static_cast<EventProperty::Type>(Integer(json, "pt")), Text(json, "pi"));
    EventProperty::Value value;
    if (const JsonValue* stored = json.Find("pv")) {
        if (const bool* boolean = stored->AsBoolean()) value = *boolean;
        else if (const int64_t* integer = stored->AsInteger()) value = *integer;
        else if (const uint64_t* number = stored->AsUnsigned()) value = static_cast<int64_t>(*number);
        else if (const float* single = stored->AsSingle()) value = *single;
        else if (const double* real = stored->AsDouble()) value = *real;
        else if (const std::string* text = stored->AsString()) value = *text;
    }
    property.SetValue(std::move(value));
    return property;
}

// The file depends only on the queue's name, so two queues of the same name use the same file.
std::string EventQueue::FilePath(const std::string& name) {
    std::string file = std::string("queue_events_") + App::AppPath::StableHash(name) + "." + FileExtension;
    return (std::filesystem::path(App::Path().AbsolutePersistent()) / file).string();
}

EventQueue::EventQueue(std::string name, Replay events) : state(std::make_shared<State>()) {
    state->sender = std::move(name);
    state->events = std::move(events);
    std::string path;
    // Must follow the move into state->sender, because name is no longer usable. path is a local,
    // and the pointer to it is good only until the constructor returns.
    if (state->events) path = FilePath(state->sender);
    state->queueEvents = std::make_unique<EventStream<EventData>>(state->events ? &path : nullptr,
                                                                  EventConverter::DataToJson,
                                                                  [](const std::string& text) {
                                                                      return EventConverter::DataFromJson(text);
                                                                  });
}

EventQueue::~EventQueue() { Dispose(); }

void EventQueue::Enqueue(Action action) { state->queueAction.Enqueue(std::move(action)); }

// The destructor calls this again after an explicit Dispose, so both members have to bear a second
// call. The state itself stays, since Drain may still hold it.
void EventQueue::Dispose() {
    state->queueAction.Dispose();
    if (state->queueEvents) state->queueEvents->Dispose();
}

// The parameters are taken by value because the coroutine outlives the call, and references could
// dangle after the first suspension. The loop has no exit, so the routine ends only when its owner
// destroys it.
Vantor::Routine EventQueue::Drain(std::shared_ptr<State> state, std::function<bool()> exists,
                                  std::function<bool()> holds) {
    // Waits until holds() is true, or gives up once exists() is false. Without a holds function
    // there is no wait and every item is admitted.
    if (holds) {
        while (exists() && !holds()) co_await Vantor::NextFrame{};
    }
    auto admit = [&] { return !holds || holds(); };
    while (true) {
        Action action;
        while (state->queueAction.TryDequeue(action)) {
            // admit is asked for each item after it is dequeued, so an item met while holds() is
            // false is dropped, not kept for later.
            if (admit() && action) Guarded(state->sender, action);
        }
        if (state->queueEvents) {
            EventData data;
            // Records follow once the actions are used up. Each is off the queue before its
            // handler runs, so one whose handler throws is logged and not tried again.
            while (state->queueEvents->TryDequeue(data)) {
                if (admit() && state->events) Guarded(state->sender, [&] { state->events(data); });
            }
        }
        co_await Vantor::NextFrame{};
    }
}

}  // namespace Quorvik::Engine
