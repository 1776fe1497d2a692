/*
 * Fills the fixed message buffer and restarts its tick count.
 */
#include "alerts/TimedMessage.h"

#include <cstring>

namespace tempora {

void TimedMessage::Set(const std::string& message) {
    // A 200-character text keeps 127, which leaves text[127] for the zero.
    const std::size_t length = message.size() < kTextSize - 1 ? message.size() : kTextSize - 1;
    std::memcpy(text, message.data(), length);
    text[length] = 0;
    ticks = kTicks;
}

}  // namespace tempora
