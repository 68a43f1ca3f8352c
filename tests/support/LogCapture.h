/*
 * Puts a sink of its own in place of the current log sink, keeps the tagged lines under a mutex
 * shared by writers and readers, and restores the former sink at the end.
 */
#pragma once
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace bw {

// Collects every log line (from any thread) while it exists.
class LogCapture {
public:
    LogCapture() {
        // The sink holds `this`, so the object must outlive its use as the sink.
        previous_ = log::SetSink([this](log::Level level, const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back((level == log::Level::Info ? "info: " : "problem: ") + line);
        });
    }
    ~LogCapture() { log::SetSink(std::move(previous_)); }

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Warnings and errors that contain `text`.
    int Problems(std::string_view text = {}) const {
        std::lock_guard lock(mutex_);
        // An empty `text` matches at position 0, so the default counts every problem.
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [text](const std::string& line) {
            return line.starts_with("problem: ") && line.find(text) != std::string::npos;
        }));
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    log::Sink previous_;
};

}  // namespace bw
