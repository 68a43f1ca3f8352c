#pragma once
#include <string>
#include <vector>

#include "platform/services/ShareSheet.h"

namespace bw {

// Records the texts and completes each share with `result` on the main thread, like a real sheet.
class NullShareSheet : public ShareSheet {
public:
    void Share(const std::string& text, Completion completion) override {
        texts.push_back(text);
        PostShareResult(std::move(completion), result);
    }

    std::vector<std::string> texts;
    int result = kShared;
};

}  // namespace bw
