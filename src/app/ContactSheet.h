#pragma once
#include <string>

namespace bw {

// Renders every toy of every mode, every knife, table and sky with the game's renderer, off-screen, into
// one labelled PNG; the process exit code (0 when written).
int WriteContactSheet(const std::string& path);

}  // namespace bw
