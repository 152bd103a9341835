#include "App/Trevalo/PlayClock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Vantor/Async/Workers.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateTime;
using Quorvik::Engine::DateUtils;
using Quorvik::Engine::TimeSpan;

constexpr int64_t TicksPerSecond = 10000000;
constexpr int64_t MostSeconds = 400LL * 24 * 3600;
constexpr const char* ClockUsage = "clock [+SPAN]";

struct State {
    std::shared_ptr<PlayClock::Frames> frames;
    std::optional<DateTime> origin;
    double start = 0.0;
    // Without a fixed instant: the background time on top of the system clock.
    std::atomic<int64_t> passed{0};
};

State& Shared() {
    static State* state = new State();  // read by the device hook from any thread until exit
    return *state;
}

void Clock(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    if (args.size() == 1) {
        out << PlayClock::Line() << "\n";
        return;
    }
    TimeSpan span{};
    if (args.size() != 2 || args[1].empty() || args[1][0] != '+') {
        out << "Bad clock command, use " << ClockUsage << "\n";
        return;
    }
    if (!PlayClock::TryParseSpan(std::string_view(args[1]).substr(1), span)) {
        out << "Bad span " << PlayInterface::Quoted(args[1].substr(1)) << ": " << PlayClock::SpanUsage << "\n";
        return;
    }
    // The launch's sync sets the offset when it ends: a shift made before would be lost.
    context.until([] { return DateGlobal::IsSyncPass(); });
    DateGlobal::SetOffset(DateGlobal::Offset() + span);
    // The game sees the shift at its next update, as one delta.
    context.frames(1);
    out << PlayClock::Line() << "\n";
}

}  // namespace

double PlayClock::Frames::NextFrame() {
    // No frame runs while work handed to another thread has not come back to the main thread's
    // queue: its answer comes at the next frame however long the thread takes, and nothing that
    // counts frames moves meanwhile. A wait that reaches the guard ends the waiting for the run.
    if (holds > 0 && !unheld) unheld = !AwaitWorkers();
    const double now = VirtualClock::NextFrame();
    seen.store(now);
    return now;
}

bool PlayClock::Frames::AwaitWorkers() {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(HoldSeconds);
    while (Vantor::Workers::Busy() > 0) {
        if (std::chrono::steady_clock::now() >= guard) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

PlayClock::Hold::Hold() : frames(Shared().frames) {
    if (frames) frames->Hold(true);
}

PlayClock::Hold::~Hold() {
    if (frames) frames->Hold(false);
}

void PlayClock::Until(const std::function<bool()>& done) {
    const Hold hold;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Frames::HoldSeconds);
    while (!done() && !Vantor::Player::stopped() && std::chrono::steady_clock::now() < deadline) {
        Vantor::Player::Step(1);
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PlayClock::Frames::Skip(double seconds) {
    Advance(seconds);
    seen.store(Now());
}

bool PlayClock::TryParseTime(std::string_view text, DateTime& utc) {
    utc = DateTime();
    // A text without a zone would be read on the device's local face.
    const std::size_t clock = text.find('T');
    if (clock == std::string_view::npos || text.find_first_of("Z+-", clock) == std::string_view::npos) return false;
    DateTime at;
    if (!DateUtils::DatetimeFromString(text, at)) return false;
    // A save stamped before 2020 reads as damaged, and by 2262 the device clock's nanoseconds
    // wrap: the range keeps both well away.
    using namespace std::chrono;
    if (at < DateTime(sys_days{year{2020} / 1 / 1}) || at > DateTime(sys_days{year{2200} / 1 / 1})) return false;
    utc = at;
    return true;
}

bool PlayClock::TryParseSpan(std::string_view text, TimeSpan& span) {
    span = TimeSpan::zero();
    static constexpr char Units[] = {'d', 'h', 'm', 's'};
    static constexpr int64_t Seconds[] = {24 * 3600, 3600, 60, 1};
    int64_t total = 0;
    std::size_t at = 0;
    std::size_t unit = 0;  // the next unit allowed
    bool any = false;
    while (at < text.size()) {
        int64_t value = 0;
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Past the bound in any unit already: the span is refused below.
            if (value <= MostSeconds) value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0) return false;
        std::size_t found = unit;
        if (at == text.size() && !any) {
            found = 3;  // plain seconds
        } else {
            while (found < 4 && (at >= text.size() || text[at] != Units[found])) ++found;
            if (found == 4) return false;
            ++at;
        }
        if (value > MostSeconds) return false;
        total += value * Seconds[found];
        if (total > MostSeconds) return false;
        unit = found + 1;
        any = true;
    }
    if (!any || total < 1) return false;
    span = TimeSpan(total * TicksPerSecond);
    return true;
}

void PlayClock::Start(const std::optional<DateTime>& origin, std::shared_ptr<Frames> frames) {
    State& s = Shared();
    s.frames = std::move(frames);
    // Every frame of the run waits for the workers, not only those of a wait: a command's frames
    // after a press meet a save as the launch meets the load.
    if (s.frames) s.frames->Hold(true);
    s.origin = origin;
    s.start = s.frames ? s.frames->Seen() : 0.0;
    s.passed.store(0);
    DateGlobal::SetSyncOff(origin.has_value());
    if (!origin || !s.frames) {
        DateGlobal::SetDeviceClock([] {
            return std::chrono::time_point_cast<DateGlobal::Clock::duration>(
                DateGlobal::Clock::now() + TimeSpan(Shared().passed.load()));
        });
        return;
    }
    const DateTime at = *origin;
    const std::shared_ptr<Frames> clock = s.frames;
    const double start = s.start;
    DateGlobal::SetDeviceClock([at, clock, start] {
        const auto since = std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(clock->Seen() - start));
        return std::chrono::time_point_cast<DateGlobal::Clock::duration>(at.Sys() + since);
    });
}

void PlayClock::Stop() {
    State& s = Shared();
    DateGlobal::SetDeviceClock(nullptr);
    DateGlobal::SetSyncOff(false);
    // The run's shifts end with it.
    DateGlobal::SetOffset(DateGlobal::Clock::duration::zero());
    s.frames.reset();
    s.origin.reset();
    s.passed.store(0);
}

void PlayClock::Pass(TimeSpan span) {
    State& s = Shared();
    if (s.frames) s.frames->Skip(std::chrono::duration<double>(span).count());
    if (!s.origin) s.passed.fetch_add(span.count());
}

std::string PlayClock::Line() {
    const DateTime utc = DateGlobal::UtcNow();
    return "Clock " + DateUtils::StringFromDatetimeSeconds(utc) + " local " +
           DateUtils::StringFromDatetimeSeconds(DateUtils::ExtToLocalTime(utc));
}

void PlayClock::Register() { PlayVerbs::Add("clock", ClockUsage, Clock); }

}  // namespace Trevalo
