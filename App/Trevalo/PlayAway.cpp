/*
 * Plays a stay in the background as one fixed sequence of focus, pause, clock and frame calls, run
 * by the `away` verb once its span has parsed. Line writers that features add wait in one static
 * list and run while the game is paused.
 */
#include "App/Trevalo/PlayAway.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayInterface.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::TimeSpan;

std::vector<PlayAway::Lines>& Background() {
    static std::vector<PlayAway::Lines> lines;
    return lines;
}

void Verb(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    TimeSpan span{};
    if (args.size() != 2) {
        context.out << "Bad away command, use away SPAN\n";
        return;
    }
    if (!PlayClock::TryParseSpan(args[1], span)) {
        context.out << "Bad span " << PlayInterface::Quoted(args[1]) << ": " << PlayClock::SpanUsage << "\n";
        return;
    }
    PlayAway::Away(span, context);
}

}  // namespace

void PlayAway::AddBackgroundLines(Lines lines) {
    if (lines) Background().push_back(std::move(lines));
}

void PlayAway::Away(TimeSpan span, PlayVerbs::Context& context) {
    Vantor::Player::Focus(false);
    Vantor::Player::Pause(true);
    for (const Lines& lines : Background()) lines(context.out);
    PlayClock::Pass(span);
    Vantor::Player::Pause(false);
    Vantor::Player::Focus(true);
    context.frames(1);
    context.out << "Away " << std::chrono::duration_cast<std::chrono::seconds>(span).count() << " s\n";
}

void PlayAway::Register() {
    // Emptied so that registering again does not leave a feature's writer in the list twice;
    // writers added before this call are lost.
    Background().clear();
    PlayVerbs::Add("away", "away SPAN", Verb);
}

}  // namespace Trevalo
