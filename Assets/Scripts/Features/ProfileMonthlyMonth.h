#pragma once

#include <string>

// One month of the monthly challenge. Until the challenge is built no month is completed.
class ProfileMonthlyMonth {
public:
    virtual ~ProfileMonthlyMonth() = default;

    virtual bool IsCompleted() const { return false; }

    std::string identifier;
    bool isArchived = false;
};
