#pragma once
#include <cstdio>
#include <string>

#include "platform/UserMessages.h"

namespace tempora::cli {

// The tool's side of the messages the program shows in message boxes: a
// command that loads a training library (and with it shows syntax errors)
// prints them to the error stream as "caption: text".
class ConsoleMessages : public UserMessages {
public:
    void Show(const std::string& text, const std::string& caption) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
};

}  // namespace tempora::cli
