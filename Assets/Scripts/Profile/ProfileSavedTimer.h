#pragma once

#include <string>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/TimeTable.h"

namespace Profile {

// A saved timer is outside input: its wait is cut to the configured time (none bounds it without
// one) and what has passed lies within the wait. A timer that changed logs one warning from
// `owner`: "Saved <what> out of range for the <limit> of N s, cut to it".
Quorvik::Engine::TimeTable SavedTimer(const Quorvik::Engine::TimeTable& saved, Quorvik::Engine::TimeSpan configured,
                                      const std::string& owner, const std::string& what, const std::string& limit);

}  // namespace Profile
