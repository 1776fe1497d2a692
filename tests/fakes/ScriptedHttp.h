#pragma once
#include <string>
#include <utility>

#include "platform/Http.h"

namespace tempora {

// The web, giving one answer to every request and keeping the address last asked.
class ScriptedHttp : public Http {
public:
    explicit ScriptedHttp(HttpAnswer answer) : answer_(std::move(answer)) {}
    HttpAnswer Get(const std::string& url) override {
        asked = url;
        return answer_;
    }
    std::string asked;

private:
    HttpAnswer answer_;
};

}  // namespace tempora
