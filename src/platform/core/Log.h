#pragma once
#include <functional>
#include <string>

namespace bw::log {

enum class Level { Info, Warning, Error };

// One line per call, to stderr. Safe from any thread.
void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);
void Write(Level level, const std::string& line);

// Tests capture lines here; an empty function restores stderr only. Returns the previous sink.
using Sink = std::function<void(Level, const std::string&)>;
Sink SetSink(Sink sink);

}  // namespace bw::log
