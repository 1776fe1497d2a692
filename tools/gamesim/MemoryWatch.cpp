/*
 * Detects writes by comparing the image with copies of the last known values. The constructor
 * takes the first copies, Look records differences and moves the copies on, and the Accept methods
 * move them on without recording. Several writes between two looks count as one, with the last
 * value. The image is held by reference and must outlive the watch.
 */
#include "tools/gamesim/MemoryWatch.h"

namespace tempora::gamesim {

namespace {
// The slot is left out because the lines compared come from the same slot.
bool Alike(const ChatLine& a, const ChatLine& b) { return a.expiry == b.expiry && a.text == b.text; }
}  // namespace

MemoryWatch::MemoryWatch(const GameImage& image) : image_(image) {
    for (int slot = 0; slot < kChatLines; ++slot) pending_[slot].line = slots_[slot] = ReadSlot(slot);
    index_ = image_.ReadU8(kChatIndex);
    minerals_ = image_.ReadI32(kMinerals);
}

ChatLine MemoryWatch::ReadSlot(int slot) const {
    ChatLine line;
    line.slot = slot;
    line.expiry = image_.ReadU32(kChatExpiry + 4 * slot);
    line.text = image_.ReadText(kChatText + kChatLineSize * slot, kChatLineSize);
    return line;
}

bool MemoryWatch::Look(std::uint32_t tick) {
    const std::uint32_t frame = image_.ReadU32(kFrameCounter);
    bool changed = false;
    for (int slot = 0; slot < kChatLines; ++slot) {
        ChatLine now = ReadSlot(slot);
        SeenChatLine& pending = pending_[slot];
        if (!Alike(now, pending.line)) {
            // A new text first seen at tick 100 waits here. If the look at tick 110 finds it
            // unchanged, it is recorded with tick 100; if it differs again, the wait starts over.
            // A line that has gone back to its recorded state is not recorded.
            pending = {now, tick, frame};
        } else if (!Alike(now, slots_[slot])) {
            chatHistory_.push_back(pending);
            slots_[slot] = std::move(now);
            changed = true;
        }
    }
    const std::uint8_t index = image_.ReadU8(kChatIndex);
    if (index != index_) {
        indexWrites_.push_back({tick, frame, index});
        index_ = index;
        changed = true;
    }
    const std::int32_t minerals = image_.ReadI32(kMinerals);
    if (minerals != minerals_) {
        mineralWrites_.push_back({tick, frame, minerals});
        minerals_ = minerals;
        changed = true;
    }
    return changed;
}

void MemoryWatch::AcceptMinerals() { minerals_ = image_.ReadI32(kMinerals); }

void MemoryWatch::AcceptChatIndex() { index_ = image_.ReadU8(kChatIndex); }

std::vector<ChatLine> MemoryWatch::VisibleLines(std::uint32_t tick) const {
    std::vector<ChatLine> visible;
    // The index byte can hold up to 255, and the remainder keeps it inside the ring: 13 starts at
    // slot 2.
    const int oldest = image_.ReadU8(kChatIndex) % kChatLines;
    for (int i = 0; i < kChatLines; ++i) {
        ChatLine line = ReadSlot((oldest + i) % kChatLines);
        // Tick counts wrap after 49 days; compare them as a signed distance.
        if (!line.text.empty() && static_cast<std::int32_t>(line.expiry - tick) > 0) {
            visible.push_back(std::move(line));
        }
    }
    return visible;
}

}  // namespace tempora::gamesim
