#pragma once
#include <string>

namespace bw {

// Starts a new e-mail message in the player's mail program. Main thread only.
class EmailComposer {
public:
    virtual ~EmailComposer() = default;
    // False when no mail program could be opened; the caller tells the player.
    [[nodiscard]] virtual bool Compose(const std::string& address, const std::string& subject) = 0;
};

}  // namespace bw
