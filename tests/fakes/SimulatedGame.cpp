/*
 * Plays a scripted game against the program under test, in virtual time. Scheduled changes wait in
 * a timeline sorted by time, and RunUntil is the one place that applies them, moving the clock as
 * it goes. The process, desktop and pump are thin views on one shared SimulatedGame; most of their
 * calls start with Sync, so whatever is due has happened before they answer. Reads and writes go
 * to a small byte image, while keys and clicks pass from the timeline into a queue that runs when
 * the pump dispatches.
 */
#include "fakes/SimulatedGame.h"

#include <algorithm>
#include <cstring>

#include "fakes/KeyCodes.h"
#include "gamelink/GameMemory.h"

namespace tempora {

namespace {
// The image holds the stretches of the game's memory around the values the
// program uses (a whole game world is made for each test, so it stays small).
struct Block {
    std::uint32_t start, end;  // process addresses, end exclusive
};
constexpr Block kBlocks[] = {
    {0x301000 + kGameImageOffset, 0x302000 + kGameImageOffset},  // frame counter
    {0x443000 + kGameImageOffset, 0x454000 + kGameImageOffset},  // end watch, chat, names, tag
    {0x45E000 + kGameImageOffset, 0x45F000 + kGameImageOffset},  // replay flag
    {0x490000 + kGameImageOffset, 0x491000 + kGameImageOffset},  // supply, gas, minerals
};
constexpr std::size_t ImageSize() {
    std::size_t size = 0;
    for (const Block& block : kBlocks) size += block.end - block.start;
    return size;
}
// Where [address, address + length) lies in the image, or -1 outside it.
std::ptrdiff_t ImageOffset(std::uint32_t address, std::size_t length) {
    std::size_t before = 0;
    for (const Block& block : kBlocks) {
        // The length is compared with the room left in the block, since address + length could
        // wrap. A range that runs over a block's end fails, even though the next block follows
        // directly in the image.
        if (address >= block.start && address < block.end && length <= block.end - address) {
            // The blocks lie end to end: 0x443010 plus the image offset is 0x10 into the second
            // block, after the 0x1000 bytes of the first, so it gives 0x1010.
            return static_cast<std::ptrdiff_t>(before + (address - block.start));
        }
        before += block.end - block.start;
    }
    return -1;
}
constexpr std::uint32_t kF11HoldMs = 300;
}  // namespace

SimulatedGame::SimulatedGame(VirtualClock& clock) : clock_(clock), image_(ImageSize()) {}

void SimulatedGame::At(std::uint32_t atMs, std::function<void()> change) {
    const std::uint32_t when = VirtualClock::kStart + atMs;
    // Goes behind changes of the same time, so equal times run in the order they were added. The
    // search starts at next_ because the entries before it have already run; a time already past
    // is still placed among the pending ones.
    auto place = std::upper_bound(timeline_.begin() + static_cast<std::ptrdiff_t>(next_), timeline_.end(), when,
                                  [](std::uint32_t t, const Change& c) { return t < c.when; });
    timeline_.insert(place, Change{when, std::move(change)});
}

void SimulatedGame::Post(std::uint32_t atMs, std::function<void()> handler) {
    At(atMs, [this, handler = std::move(handler)] { queue_.push_back(handler); });
}

void SimulatedGame::Key(std::uint32_t atMs, int virtualKey) {
    Post(atMs, [this, virtualKey] {
        if (onKey) onKey(virtualKey);
    });
}

void SimulatedGame::Click(std::uint32_t atMs, int x, int y) {
    Post(atMs, [this, x, y] {
        if (onClick) onClick(x, y);
    });
}

void SimulatedGame::Quit(std::uint32_t atMs) {
    At(atMs, [this] { quitQueued_ = true; });
}

void SimulatedGame::Sync() { RunUntil(clock_.Now(), nullptr); }

// `stop` is tested only after a change has run, so a caller whose condition may already hold
// checks it first. On an early stop the clock stays at that change's time instead of going on to
// `until`.
bool SimulatedGame::RunUntil(std::uint32_t until, const std::function<bool()>& stop) {
    while (next_ < timeline_.size() && timeline_[next_].when <= until) {
        clock_.AdvanceTo(timeline_[next_].when);
        // The change may add to the timeline, so it is moved out first.
        std::function<void()> apply = std::move(timeline_[next_].apply);
        // Counted as done before it runs: a change that itself syncs must not meet itself again,
        // and one it adds must go behind it.
        ++next_;
        apply();
        if (stop && stop()) return true;
    }
    clock_.AdvanceTo(until);
    return false;
}

std::uint8_t* SimulatedGame::Bytes(std::uint32_t processAddress, std::size_t length) {
    const std::ptrdiff_t offset = ImageOffset(processAddress, length);
    return offset < 0 ? nullptr : image_.data() + offset;
}

const std::uint8_t* SimulatedGame::Bytes(std::uint32_t processAddress, std::size_t length) const {
    return const_cast<SimulatedGame*>(this)->Bytes(processAddress, length);
}

void SimulatedGame::Poke(std::uint32_t gameAddress, const void* data, std::size_t length) {
    std::memcpy(Bytes(gameAddress + kGameImageOffset, length), data, length);
}

void SimulatedGame::PokeUnsigned(std::uint32_t gameAddress, std::uint32_t value) {
    Poke(gameAddress, &value, sizeof value);
}

void SimulatedGame::PokeText(std::uint32_t gameAddress, const std::string& text, std::size_t fieldSize) {
    // The whole field is written, so zeros wipe what a longer earlier text left. A text that fills
    // the field has no closing zero, which is why PeekText limits its search to the field.
    std::vector<char> field(fieldSize, 0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), fieldSize));
    Poke(gameAddress, field.data(), fieldSize);
}

void SimulatedGame::Peek(std::uint32_t gameAddress, void* into, std::size_t length) const {
    std::memcpy(into, Bytes(gameAddress + kGameImageOffset, length), length);
}

std::uint32_t SimulatedGame::PeekUnsigned(std::uint32_t gameAddress) const {
    std::uint32_t value;
    Peek(gameAddress, &value, sizeof value);
    return value;
}

std::string SimulatedGame::PeekText(std::uint32_t gameAddress, std::size_t fieldSize) const {
    const char* field = reinterpret_cast<const char*>(Bytes(gameAddress + kGameImageOffset, fieldSize));
    return std::string(field, strnlen(field, fieldSize));
}

void SimulatedGame::SetLocalName(const std::string& name) {
    PokeText(game_address::kLocalName, name, kLocalNameSize);
}

void SimulatedGame::SetPlayer(int slot, const std::string& name, std::int8_t raceByte) {
    PlayerSlot record;
    record.bytes[PlayerSlot::kRaceOffset] = static_cast<unsigned char>(raceByte);
    std::memcpy(record.bytes + PlayerSlot::kNameOffset, name.data(), std::min(name.size(), PlayerSlot::kNameSize));
    Poke(game_address::kPlayerTable + PlayerSlot::kSize * static_cast<std::uint32_t>(slot), record.bytes,
         PlayerSlot::kSize);
}

void SimulatedGame::SetMultiplayer(bool multiplayer) {
    Poke(game_address::kGameTypeTag, multiplayer ? "TENB" : "RTSA", 4);
}

void SimulatedGame::SetReplayFlag(std::uint8_t flag) { Poke(game_address::kReplayFlag, &flag, 1); }

void SimulatedGame::ChangeEndWatch() {
    PokeUnsigned(game_address::kEndWatch, PeekUnsigned(game_address::kEndWatch) + 1);
}

void SimulatedGame::SetMinerals(std::int32_t minerals) { Poke(game_address::kMinerals, &minerals, 4); }

void SimulatedGame::SetGas(std::int32_t gas) { Poke(game_address::kGas, &gas, 4); }

void SimulatedGame::SetSupply(int used, int maximum) {
    // The digits are joined on at run time, as a hex escape would take in digits written straight
    // after it.
    SetSupplyText("\x03" + std::to_string(used) + "/" + std::to_string(maximum));
}

void SimulatedGame::SetSupplyText(const std::string& text) { PokeText(game_address::kSupplyText, text, 16); }

void SimulatedGame::RunFrames(std::uint32_t fromFrame, std::uint32_t speed) {
    frameBase_ = fromFrame;
    frameSince_ = clock_.Now();
    frameSpeed_ = speed;
    RefreshFrame();
}

void SimulatedGame::HoldFrames(std::uint32_t frame) {
    frameBase_ = frame;
    frameSince_ = clock_.Now();
    frameSpeed_ = 0;
    RefreshFrame();
}

std::uint32_t SimulatedGame::Frame() const {
    // Worked out from the start of the run each time, so rounding does not add up. At speed 1, 41
    // ms give 984 / 1000 = 0 frames and 42 ms give 1. The 64-bit product keeps long, fast runs
    // from overflowing.
    const std::uint64_t elapsed = clock_.Now() - frameSince_;
    return frameBase_ + static_cast<std::uint32_t>(elapsed * 24u * frameSpeed_ / 1000u);
}

// The counter in the image does not move by itself. Read calls this just before copying, so a
// value poked there lasts only until the next read of a live, readable process.
void SimulatedGame::RefreshFrame() { PokeUnsigned(game_address::kFrameCounter, Frame()); }

std::int32_t SimulatedGame::Minerals() const { return static_cast<std::int32_t>(PeekUnsigned(game_address::kMinerals)); }

std::string SimulatedGame::ChatLine(int index) const {
    return PeekText(game_address::kChatLines + kChatLineSize * static_cast<std::uint32_t>(index), kChatLineSize);
}

std::uint32_t SimulatedGame::ChatExpiry(int index) const {
    return PeekUnsigned(game_address::kChatExpiries + 4u * static_cast<std::uint32_t>(index));
}

std::uint8_t SimulatedGame::ChatIndex() const {
    std::uint8_t index;
    Peek(game_address::kChatIndex, &index, 1);
    return index;
}

void SimulatedGame::BeginGame(std::uint32_t atMs, const GameSetup& setup) {
    // One change sets everything, so no read can fall between the new name and the new frame
    // count. Only the given slot is written; the others keep what an earlier game left.
    At(atMs, [this, setup] {
        SetLocalName(setup.name);
        SetPlayer(setup.slot, setup.name, setup.raceByte);
        SetMultiplayer(setup.multiplayer);
        SetReplayFlag(setup.replayFlag);
        RunFrames(0, setup.speed);
    });
}

void SimulatedGame::LeaveGame(std::uint32_t atMs) {
    At(atMs, [this] {
        SetLocalName("");
        // Frame() is worked out before the speed becomes 0, so the counter stops at the value it
        // had reached.
        HoldFrames(Frame());
    });
}

void SimulatedGame::EndProcess() {
    alive_ = false;
    windowOpen = false;
}

void SimulatedGame::PressF11(std::uint32_t atMs) {
    // One press gives two separate signs: the state that IsF11Down reports and a key message that
    // waits for the pump. Pressed at 1000, the key counts as down until 1300, whenever the message
    // is handled.
    At(atMs, [this] { f11Down = true; });
    Key(atMs, kF11);
    At(atMs + kF11HoldMs, [this] { f11Down = false; });
}

std::unique_ptr<GameProcess> SimulatedGame::Open() {
    if (!alive_ || !processOpenable) return nullptr;
    return std::make_unique<SimulatedProcess>(*this);
}

bool SimulatedProcess::Read(std::uint32_t address, void* into, std::size_t length) {
    // Due changes come first, as one of them may end the process or restart the frames. Failed
    // reads count too, and leave `into` untouched.
    game_.Sync();
    ++game_.reads;
    if (!game_.readable || !game_.alive_) return false;
    game_.RefreshFrame();
    const std::uint8_t* bytes = game_.Bytes(address, length);
    if (bytes == nullptr) return false;
    std::memcpy(into, bytes, length);
    return true;
}

void SimulatedProcess::Write(std::uint32_t address, const void* from, std::size_t length) {
    game_.Sync();
    std::uint8_t* bytes = game_.Bytes(address, length);
    // A write outside the image or to an ended process is dropped without a sign; `readable` plays
    // no part here.
    if (bytes != nullptr && game_.alive_) std::memcpy(bytes, from, length);
}

bool SimulatedProcess::WaitForExit(std::uint32_t milliseconds) {
    if (!game_.alive_) return true;
    // With the end due in 20 ms, a wait of 50 returns true after 20; with no end due it returns
    // false after the full 50.
    return game_.RunUntil(game_.clock_.Now() + milliseconds, [this] { return !game_.alive_; });
}

WindowRef SimulatedDesktop::FindGameWindow() {
    game_.Sync();
    ++windowLookups;
    return game_.windowOpen ? SimulatedGame::kWindow : 0;
}

std::unique_ptr<GameProcess> SimulatedDesktop::OpenProcessOf(WindowRef window) {
    game_.Sync();
    ++openAttempts;
    if (window != SimulatedGame::kWindow) return nullptr;
    return game_.Open();
}

bool SimulatedDesktop::IsInFront(WindowRef window) {
    game_.Sync();
    if (window == SimulatedGame::kLaterWindow) return laterVersionInFront;
    return window == SimulatedGame::kWindow && game_.windowOpen && game_.inFront;
}

WindowRef SimulatedDesktop::WindowInFront() {
    game_.Sync();
    if (laterVersionInFront) return SimulatedGame::kLaterWindow;
    return game_.windowOpen && game_.inFront ? SimulatedGame::kWindow : 0;
}

bool SimulatedDesktop::IsF11Down() {
    game_.Sync();
    return game_.f11Down;
}

void SimulatedDesktop::DrawLine(const char* text, const Rect& area) {
    if (keepDrawings) drawn.push_back(Drawn{text, area, game_.Clock().Elapsed()});
}

int SimulatedDesktop::MeasureWidth(const char* text) { return 5 * static_cast<int>(std::strlen(text)); }

void SimulatedDesktop::InvalidateArea(WindowRef window, const Rect&) {
    if (window == SimulatedGame::kWindow) ++invalidations;
}

std::vector<std::string> SimulatedDesktop::TextsAt(const Rect& area) const {
    std::vector<std::string> texts;
    for (const Drawn& d : drawn) {
        if (d.area.left == area.left && d.area.top == area.top && d.area.right == area.right &&
            d.area.bottom == area.bottom)
            texts.push_back(d.text);
    }
    return texts;
}

bool SimulatedDesktop::DrewText(const std::string& text) const {
    return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.text == text; });
}

bool SimulatedPump::Dispatch() {
    game_.Sync();
    ++pumps;
    while (!game_.queue_.empty()) {
        // Taken off the queue before it runs, so a handler that pumps messages itself does not
        // start again; messages it queues are still handled in this round.
        std::function<void()> handler = std::move(game_.queue_.front());
        game_.queue_.pop_front();
        handler();
    }
    // A quit is reported after the queued handlers have run, and only once.
    if (game_.quitQueued_) {
        game_.quitQueued_ = false;
        return true;
    }
    return false;
}

bool SimulatedPump::DispatchWaiting() { return Dispatch(); }

bool SimulatedPump::WaitForInput(std::uint32_t milliseconds) {
    auto waiting = [this] { return !game_.queue_.empty() || game_.quitQueued_; };
    // Input already there costs no time. Otherwise the clock moves to the first change that brings
    // a message or a quit, and the handlers are left for the pump to run.
    if (waiting()) return true;
    return game_.RunUntil(game_.Clock().Now() + milliseconds, waiting);
}

}  // namespace tempora
