/*
 * Builds the dump as one string: a header line, then the state the image holds at the moment of
 * the call, then the chat lines and outside writes the watch has recorded. It changes neither of
 * them, so a write that MemoryWatch::Look has not yet picked up shows in the state lines but not
 * in the history below them.
 */
#include "tools/gamesim/Dump.h"

#include <cstdio>

#include "tools/gamesim/GameLayout.h"

namespace tempora::gamesim {

// Part seconds are dropped: frame 1500 is 62.5 seconds and gives "01:02".
std::string FormatGameTime(std::uint32_t frame) {
    const std::uint32_t seconds = frame / kFramesPerSecond;
    char text[24];
    std::snprintf(text, sizeof text, "%02u:%02u", seconds / 60, seconds % 60);
    return text;
}

std::string EscapeText(const std::string& text) {
    std::string escaped;
    for (unsigned char c : text) {
        // The backslash is escaped too, so that a backslash in the output can only begin an
        // escape. The loop variable is unsigned because bytes from 0x80 could be negative as plain
        // char and would print wrongly.
        if (c < 0x20 || c >= 0x7F || c == '\\') {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            escaped += code;
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

std::string FormatDump(const GameImage& image, const MemoryWatch& watch, std::uint32_t tick, double speed) {
    std::string out = "# game simulator dump\n";
    auto line = [&out](const char* format, auto... values) {
        // A longer line would be cut here. A chat text of 218 bytes, all escaped, takes 872
        // characters and fits.
        char buffer[2048];
        std::snprintf(buffer, sizeof buffer, format, values...);
        out += buffer;
        out += '\n';
    };
    const std::uint32_t frame = image.ReadU32(kFrameCounter);
    const std::string supply = image.ReadText(kSupplyText, kSupplyTextSize);
    line("tick %u", tick);
    line("frame %u", frame);
    line("time %s", FormatGameTime(frame).c_str());
    line("speed %g", speed);
    line("name %s", EscapeText(image.ReadText(kLocalName, kLocalNameSize)).c_str());
    line("tag %s", EscapeText(image.ReadText(kGameTypeTag, 4)).c_str());
    line("replay %u", image.ReadU8(kReplayFlag));
    line("endwatch %u", image.ReadU32(kEndWatch));
    line("minerals %d", image.ReadI32(kMinerals));
    line("gas %d", image.ReadI32(kGas));
    // Skips the lead byte of the field. substr(1) throws on an empty string, hence the test.
    line("supply %s", EscapeText(supply.empty() ? supply : supply.substr(1)).c_str());
    line("index %u", image.ReadU8(kChatIndex));
    for (int slot = 0; slot < kChatLines; ++slot) {
        line("slot %d expiry=%u text=%s", slot, image.ReadU32(kChatExpiry + 4 * slot),
             EscapeText(image.ReadText(kChatText + kChatLineSize * slot, kChatLineSize)).c_str());
    }
    for (const SeenChatLine& seen : watch.ChatHistory()) {
        line("chat slot=%d expiry=%u tick=%u frame=%u time=%s text=%s", seen.line.slot, seen.line.expiry, seen.tick,
             seen.frame, FormatGameTime(seen.frame).c_str(), EscapeText(seen.line.text).c_str());
    }
    for (const SeenWrite& write : watch.IndexWrites()) {
        line("index-written tick=%u frame=%u value=%lld", write.tick, write.frame, static_cast<long long>(write.value));
    }
    for (const SeenWrite& write : watch.MineralWrites()) {
        line("minerals-written tick=%u frame=%u value=%lld", write.tick, write.frame,
             static_cast<long long>(write.value));
    }
    return out;
}

}  // namespace tempora::gamesim
