#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "Vantor/Async/FaultReport.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Timers.h"

// Binds the test thread as the main thread, captures fault reports, and leaves no queued
// work or timers behind for the next test.
class AsyncFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::MainThread::Bind();
        Settle();
        Vantor::Timers::Reset();
        Vantor::FaultReport::SetWriter([this](const std::string& line) {
            std::lock_guard guard(reportsLock);
            reports.push_back(line);
        });
    }
    void TearDown() override {
        Settle();
        Vantor::Timers::Reset();
        Settle();
        Vantor::FaultReport::SetWriter({});
    }
    static void Settle() {
        for (int i = 0; i < 100 && Vantor::MainThread::Pending() > 0; ++i) Vantor::MainThread::Drain();
    }
    std::vector<std::string> Reports() {
        std::lock_guard guard(reportsLock);
        return reports;
    }

    std::mutex reportsLock;
    std::vector<std::string> reports;
};
