#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Frame/VirtualClock.h"

namespace Trevalo {

// Play's clocks. The frame clock is virtual, so a script replays exactly; the device clock the
// game reads (DateGlobal's UTC source) is the system clock, or with `--clock TIME` that instant
// plus the frame clock's time since the run began, and then no clock sync corrects it. A stay in
// the background (`away`) moves the frame clock and the device clock follows it either way.
// `clock` prints both faces of the game clock; `clock +SPAN` moves the game clock's offset.
class PlayClock {
public:
    // The frame clock, whose time other threads may read while the main thread steps it.
    // While it is held (a play run holds it throughout), the next frame waits until the work
    // handed to other threads (a profile load or save, an SDK fake's answer) has come back to the
    // main thread's queue: the answer comes at the same frame however long the worker takes.
    class Frames : public Vantor::VirtualClock {
    public:
        static constexpr int32_t HoldSeconds = 120;

        using Vantor::VirtualClock::VirtualClock;
        double NextFrame() override;
        // A span without frames, as the background passes.
        void Skip(double seconds);
        double Seen() const { return seen.load(); }
        // Holds nest: the frames are held while any stands.
        void Hold(bool on) { holds += on ? 1 : -1; }
        // Until no work handed to another thread is left out (its answer, if any, in the main
        // thread's queue), at most HoldSeconds of the wall clock; whether none is left.
        static bool AwaitWorkers();

    private:
        std::atomic<double> seen{0.0};
        int32_t holds = 0;  // main thread only
        bool unheld = false;  // a wait reached HoldSeconds: the frames stop waiting
    };

    static constexpr const char* SpanUsage = "seconds or d/h/m/s such as 90, 90s, 3h or 1d6h, from 1 s to 400 d";
    static constexpr const char* TimeUsage =
        "a UTC time from 2020-01-01T00:00:00Z to 2200-01-01T00:00:00Z such as 2026-01-01T09:00:00Z";

    // A time with its zone ("2026-01-01T09:00:00Z", "...+02:00"), as UTC, from 2020-01-01 to
    // 2200-01-01 (both taken); false for any other text or instant.
    static bool TryParseTime(std::string_view text, Quorvik::Engine::DateTime& utc);
    // Whole seconds ("90"), or days, hours, minutes and seconds in that order, each once ("90s",
    // "3h", "1d6h", "2h30m"), from 1 s to 400 d; false for any other text.
    static bool TryParseSpan(std::string_view text, Quorvik::Engine::TimeSpan& span);

    // The device clock of a run on `frames`, which it holds for the run; Stop gives the game back
    // the system clock.
    static void Start(const std::optional<Quorvik::Engine::DateTime>& origin, std::shared_ptr<Frames> frames);
    static void Stop();
    // The background passes `span`: the frame clock skips it and the device clock follows.
    static void Pass(Quorvik::Engine::TimeSpan span);
    // While one stands the frames are held (see Frames), as in Until.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        std::shared_ptr<Frames> frames;  // the clock held, even if the run's clock changes meanwhile
    };
    // Frames until `done`, those that wait for a worker thread's answer held; bounded by
    // HoldSeconds of the wall clock, a guard no load reaches, since workers take real time.
    static void Until(const std::function<bool()>& done);
    // "Clock 2026-01-01T09:00:00Z local 2026-01-01T10:00:00+01:00": the game clock's UTC and its
    // face in the device's zone.
    static std::string Line();

    static void Register();
};

}  // namespace Trevalo
