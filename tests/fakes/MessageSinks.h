#pragma once
#include <string>
#include <vector>

#include "platform/UserMessages.h"

namespace tempora {

// Messages kept for the test to look at.
class RecordingMessages : public UserMessages {
public:
    void Show(const std::string& text, const std::string& caption) override {
        texts.push_back(text);
        captions.push_back(caption);
    }
    std::vector<std::string> texts;
    std::vector<std::string> captions;
};

// Messages nobody looks at: for a test, fuzz target or benchmark that checks
// something else.
class SilentMessages : public UserMessages {
public:
    void Show(const std::string&, const std::string&) override {}
};

}  // namespace tempora
