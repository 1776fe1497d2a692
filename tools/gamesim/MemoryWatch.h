#pragma once
// Notices what another process writes into the simulated game: lines of the
// chat ring, the ring's index and the minerals. It keeps the history that the
// dump file reports, and answers which chat lines the game would show now.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gamesim/GameImage.h"
#include "tools/gamesim/GameLayout.h"

namespace tempora::gamesim {

struct ChatLine {
    int slot = 0;
    std::uint32_t expiry = 0;  // tick count when the line goes
    std::string text;
};

// A chat line as it was first seen, with the moment it was seen.
struct SeenChatLine {
    ChatLine line;
    std::uint32_t tick = 0;
    std::uint32_t frame = 0;
};

// A value written from outside, with the moment it was seen.
struct SeenWrite {
    std::uint32_t tick = 0;
    std::uint32_t frame = 0;
    std::int64_t value = 0;
};

class MemoryWatch {
public:
    explicit MemoryWatch(const GameImage& image);

    // Compares the memory with what was there at the last look and records
    // every change; true when something was recorded. A chat line is recorded
    // once two looks in a row see it alike, with the tick of the first: the
    // writer puts in the expiry and the text one after the other, and a look
    // between the two must not count as a line. Call it before the
    // simulator's own writes of a step of play, and Accept... after them.
    bool Look(std::uint32_t tick);
    // The simulator itself changed these; they are no outside writes.
    void AcceptMinerals();
    void AcceptChatIndex();

    // The lines whose text is not empty and whose expiry is still ahead of
    // `tick`, oldest first (starting from the slot that is written next).
    std::vector<ChatLine> VisibleLines(std::uint32_t tick) const;

    const std::vector<SeenChatLine>& ChatHistory() const { return chatHistory_; }
    const std::vector<SeenWrite>& MineralWrites() const { return mineralWrites_; }
    const std::vector<SeenWrite>& IndexWrites() const { return indexWrites_; }

private:
    ChatLine ReadSlot(int slot) const;

    const GameImage& image_;
    std::array<ChatLine, kChatLines> slots_;    // as last recorded
    std::array<SeenChatLine, kChatLines> pending_;  // changed, not yet seen twice
    std::uint8_t index_ = 0;
    std::int32_t minerals_ = 0;
    std::vector<SeenChatLine> chatHistory_;
    std::vector<SeenWrite> mineralWrites_;
    std::vector<SeenWrite> indexWrites_;
};

}  // namespace tempora::gamesim
