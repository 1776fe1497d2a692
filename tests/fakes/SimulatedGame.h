#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/VirtualClock.h"
#include "platform/Desktop.h"
#include "platform/GameProcess.h"
#include "platform/MessagePump.h"

namespace tempora {

// The game, its window and the player's input, simulated over a virtual clock.
// A scenario is a timeline of changes at given virtual times (milliseconds from
// the clock's start): the frame counter running at any speed, the player table,
// the tag, the replay flag, the end watch, minerals, gas and supply, F11, the
// window in front, the process ending, and the hook's keys and clicks, which
// wait in a message queue until the program pumps its messages.
//
// Memory is held at the process's own addresses (the game's address plus its
// image offset), as the real game holds it; reads outside the image fail.
class SimulatedGame {
public:
    static constexpr WindowRef kWindow = 0x5157;
    // The window of a later version of the game: not the one the live link looks for.
    static constexpr WindowRef kLaterWindow = 0x5158;

    explicit SimulatedGame(VirtualClock& clock);

    VirtualClock& Clock() { return clock_; }

    // --- the timeline ---
    // Runs `change` when the clock reaches `atMs` (milliseconds from its start).
    void At(std::uint32_t atMs, std::function<void()> change);
    // Queues a message whose handler runs inside the program's next pump at or after `atMs`.
    void Post(std::uint32_t atMs, std::function<void()> handler);
    void Key(std::uint32_t atMs, int virtualKey);
    void Click(std::uint32_t atMs, int x, int y);
    void Quit(std::uint32_t atMs);
    // Applies every change that is due by the clock's current time.
    void Sync();
    // Moves the clock on to `until` (absolute), applying changes as they come
    // due; stops early, at the change that made `stop` true, and says so.
    bool RunUntil(std::uint32_t until, const std::function<bool()>& stop);

    // The hook's messages reach the program through these.
    std::function<void(int)> onKey;
    std::function<void(int, int)> onClick;

    // --- memory, by game address ---
    void Poke(std::uint32_t gameAddress, const void* data, std::size_t length);
    void PokeUnsigned(std::uint32_t gameAddress, std::uint32_t value);
    void PokeText(std::uint32_t gameAddress, const std::string& text, std::size_t fieldSize);
    void Peek(std::uint32_t gameAddress, void* into, std::size_t length) const;
    std::uint32_t PeekUnsigned(std::uint32_t gameAddress) const;
    std::string PeekText(std::uint32_t gameAddress, std::size_t fieldSize) const;

    // --- the game's state ---
    void SetLocalName(const std::string& name);
    void SetPlayer(int slot, const std::string& name, std::int8_t raceByte);
    void SetMultiplayer(bool multiplayer);  // the "TENB" tag, or another
    void SetReplayFlag(std::uint8_t flag);
    void ChangeEndWatch();
    void SetMinerals(std::int32_t minerals);
    void SetGas(std::int32_t gas);
    void SetSupply(int used, int maximum);  // "\x03used/maximum"
    void SetSupplyText(const std::string& text);
    // The frame counter restarts at `fromFrame` and runs at `speed` times real time.
    void RunFrames(std::uint32_t fromFrame = 0, std::uint32_t speed = 1);
    void HoldFrames(std::uint32_t frame);
    std::uint32_t Frame() const;
    std::int32_t Minerals() const;
    // Chat line i of the ring, and the ring's next index.
    std::string ChatLine(int index) const;
    std::uint32_t ChatExpiry(int index) const;
    std::uint8_t ChatIndex() const;

    // A game begins at `atMs`: the local player takes slot `slot` with the race
    // byte given, the tag and replay flag are set, and the frame counter starts
    // again from 0 at `speed` times real time.
    struct GameSetup {
        std::string name = "Demo";
        std::int8_t raceByte = 2;  // Protoss
        int slot = 0;
        bool multiplayer = true;
        std::uint8_t replayFlag = 0;
        std::uint32_t speed = 1;
    };
    void BeginGame(std::uint32_t atMs, const GameSetup& setup);
    // Back to the menus at `atMs`: no local name, the frame counter held.
    void LeaveGame(std::uint32_t atMs);

    // --- process and desktop ---
    bool windowOpen = true;
    bool processOpenable = true;
    bool readable = true;
    bool inFront = true;
    bool f11Down = false;
    bool Alive() const { return alive_; }
    void EndProcess();
    // F11 held for 300 ms from `atMs` (and its key message).
    void PressF11(std::uint32_t atMs);
    std::unique_ptr<GameProcess> Open();

    // Every process read (for the cost of a tick).
    std::uint64_t reads = 0;

private:
    friend class SimulatedProcess;
    friend class SimulatedPump;
    struct Change {
        std::uint32_t when;
        std::function<void()> apply;
    };
    std::uint8_t* Bytes(std::uint32_t processAddress, std::size_t length);
    const std::uint8_t* Bytes(std::uint32_t processAddress, std::size_t length) const;
    void RefreshFrame();

    VirtualClock& clock_;
    std::vector<std::uint8_t> image_;
    std::vector<Change> timeline_;
    std::size_t next_ = 0;
    std::deque<std::function<void()>> queue_;
    bool quitQueued_ = false;
    bool alive_ = true;
    std::uint32_t frameBase_ = 0;
    std::uint32_t frameSince_ = 0;
    std::uint32_t frameSpeed_ = 0;
};

// The game process as the program opens it.
class SimulatedProcess : public GameProcess {
public:
    explicit SimulatedProcess(SimulatedGame& game) : game_(game) {}
    bool Read(std::uint32_t address, void* into, std::size_t length) override;
    void Write(std::uint32_t address, const void* from, std::size_t length) override;
    bool WaitForExit(std::uint32_t milliseconds) override;
    // Where the simulated game's program lies: its replays are below it.
    std::string ExecutablePath() override { return "C:\\Games\\BW\\game.exe"; }

private:
    SimulatedGame& game_;
};

// The desktop around the simulated game; it keeps what was drawn.
class SimulatedDesktop : public Desktop {
public:
    struct Drawn {
        std::string text;
        Rect area;
        std::uint32_t atMs;
    };
    explicit SimulatedDesktop(SimulatedGame& game) : game_(game) {}

    WindowRef FindGameWindow() override;
    std::unique_ptr<GameProcess> OpenProcessOf(WindowRef window) override;
    bool IsInFront(WindowRef window) override;
    // The game's window when it is open and in front, else the later version's when that is.
    WindowRef WindowInFront() override;
    std::string DocumentsFolder() override { return documents; }
    bool IsF11Down() override;
    void DrawLine(const char* text, const Rect& area) override;
    // 5 pixels a character, about the in-game font: the to-do area holds some 66.
    int MeasureWidth(const char* text) override;
    void InvalidateArea(WindowRef window, const Rect& area) override;

    std::string documents;      // the user's Documents folder
    bool laterVersionInFront = false;  // a later version's window is in front
    // Keep only the drawings from now on (a whole game draws tens of thousands).
    bool keepDrawings = true;
    std::vector<Drawn> drawn;
    int invalidations = 0;
    int windowLookups = 0;
    int openAttempts = 0;
    // The texts drawn at an area, in order.
    std::vector<std::string> TextsAt(const Rect& area) const;
    bool DrewText(const std::string& text) const;

private:
    SimulatedGame& game_;
};

// The main window's message queue as the simulated game fills it.
class SimulatedPump : public MessagePump {
public:
    explicit SimulatedPump(SimulatedGame& game) : game_(game) {}
    bool DispatchWaiting() override;
    bool WaitForInput(std::uint32_t milliseconds) override;
    void PumpMessages() override { Dispatch(); }
    void PumpOwnMessages() override { Dispatch(); }
    int pumps = 0;

private:
    bool Dispatch();
    SimulatedGame& game_;
};

}  // namespace tempora
