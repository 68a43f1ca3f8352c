/*
 * Sends log lines to an installed sink, or to stderr while none is set. One mutex covers both the
 * sink and its replacement, and it stays locked while the sink runs, so a sink must not log or
 * call SetSink itself.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace bw::log {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
const char* Prefix(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Write(Level level, const std::string& line) {
    std::lock_guard lock(Mutex());
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", Prefix(level), line.c_str());
}

void Info(const std::string& line) { Write(Level::Info, line); }
void Warning(const std::string& line) { Write(Level::Warning, line); }
void Error(const std::string& line) { Write(Level::Error, line); }

Sink SetSink(Sink sink) {
    std::lock_guard lock(Mutex());
    // Taken out under the same lock, so no line can reach a half-replaced sink.
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

}  // namespace bw::log
