#pragma once

#include <functional>
#include <ostream>

#include "App/Trevalo/PlayVerbs.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Trevalo {

// Play's `away SPAN`: the game goes to the background as a phone sends it there (focus lost,
// then paused: every pause and focus subscriber hears it, and the game's background handlers
// run), the span passes on the frame clock with the device clock following, and the game comes
// back (resumed, then focused) and runs one frame, whose update sees the whole span as one
// delta. "Away N s" ends it.
class PlayAway {
public:
    // What a feature tells about the game while it is in the background, after its background
    // handlers ran (the notifications it scheduled). Added from the feature's Register, which
    // runs after this one's.
    using Lines = std::function<void(std::ostream& out)>;
    static void AddBackgroundLines(Lines lines);

    // The whole stay; the span is taken as valid (PlayClock::TryParseSpan).
    static void Away(Quorvik::Engine::TimeSpan span, PlayVerbs::Context& context);

    // The verb, and no background lines until the features add theirs.
    static void Register();
};

}  // namespace Trevalo
