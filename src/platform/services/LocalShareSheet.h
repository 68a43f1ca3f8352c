#pragma once
#include "platform/services/ShareSheet.h"

namespace bw {

// Copies the text to the clipboard and says so in the log; shared when the copy worked, else cancelled.
class LocalShareSheet : public ShareSheet {
public:
    void Share(const std::string& text, Completion completion) override;
};

}  // namespace bw
