/*
 * Turns elapsed real time into changes of the simulated game's memory. Each call to Advance first
 * moves the frame counter, then runs steps from the current one on until a wait holds, an exit is
 * asked for or the scenario ends. Steps either write to the image or set flags in PlayRequests,
 * which SimWindow carries out after the call. The counter lives in the image alone, while the
 * frame fraction, the speed and the running wait are kept between calls.
 */
#include "tools/gamesim/ScenarioPlayer.h"

#include <algorithm>
#include <cmath>

#include "tools/gamesim/GameLayout.h"

namespace tempora::gamesim {

namespace {
// The game writes its supply text behind one non-digit lead byte.
constexpr char kSupplyLead = '\x03';
}  // namespace

// Both arguments are held by reference and must outlive the player.
ScenarioPlayer::ScenarioPlayer(const Scenario& scenario, GameImage& image)
    : scenario_(scenario), image_(image) {}

PlayRequests ScenarioPlayer::Advance(std::uint32_t elapsedMs) {
    AdvanceFrames(elapsedMs);
    PlayRequests requests;
    while (!Finished() && !requests.exit) {
        // A step that returns false stays current and is tried again on the next call.
        if (!Run(scenario_.steps[next_], elapsedMs, requests)) break;
        ++next_;
    }
    return requests;
}

void ScenarioPlayer::AdvanceFrames(std::uint32_t elapsedMs) {
    pendingFrames_ += elapsedMs * speed_ * kFramesPerSecond / 1000.0;
    // The small allowance keeps sums like 40 x 0.6 frames from falling just short of 24.
    const double whole = std::floor(pendingFrames_ + 1e-6);
    if (whole < 1) return;
    // At 0.6 frames a call, the second call reaches 1.2, adds 1 and carries 0.2. The allowance can
    // round up past the sum, so the rest is held at 0 or above.
    pendingFrames_ = std::max(0.0, pendingFrames_ - whole);
    const std::uint32_t frame = image_.ReadU32(kFrameCounter);
    image_.WriteU32(kFrameCounter, frame + static_cast<std::uint32_t>(whole));
}

bool ScenarioPlayer::Run(const Step& step, std::uint32_t elapsedMs, PlayRequests& requests) {
    switch (step.command) {
    case Command::Wait:
        // A wait starts in the step of play that reaches it and counts the
        // real time of the steps after that one.
        if (waitLeftMs_ < 0) {
            waitLeftMs_ = step.number * 1000.0;
        } else {
            waitLeftMs_ -= elapsedMs;
        }
        if (waitLeftMs_ > 0) return false;
        waitLeftMs_ = -1;
        return true;
    case Command::Until:
        // Compared in 64 bits so that a large number of seconds cannot wrap. The speed decides how
        // long this takes in real time.
        return image_.ReadU32(kFrameCounter) >= static_cast<std::uint64_t>(step.value) * kFramesPerSecond;
    case Command::Speed:
        speed_ = step.number;
        break;
    case Command::Frame:
        image_.WriteU32(kFrameCounter, static_cast<std::uint32_t>(step.value));
        // Drops the old fraction so that counting goes on from exactly the value set.
        pendingFrames_ = 0;
        if (step.value == 0) {
            recording_.Start();
            requests.gameStarted = true;
        }
        break;
    case Command::Name:
        image_.WriteText(kLocalName, kLocalNameSize, step.text);
        break;
    case Command::Player: {
        const std::uint32_t slot = kPlayerTable + kPlayerSlotSize * step.slot;
        image_.WriteU8(slot + kSlotRaceOffset, static_cast<std::uint8_t>(step.value));
        image_.WriteText(slot + kSlotNameOffset, kSlotNameSize, step.text);
        break;
    }
    case Command::Tag:
        image_.WriteText(kGameTypeTag, 4, step.text);
        break;
    case Command::Replay:
        image_.WriteU8(kReplayFlag, static_cast<std::uint8_t>(step.value));
        break;
    case Command::EndWatch:
        image_.WriteU32(kEndWatch, static_cast<std::uint32_t>(step.value));
        break;
    case Command::EndWatchChange:
        // Adding one makes the value differ from whatever was there, even at the 32-bit limit,
        // where it wraps to 0.
        image_.WriteU32(kEndWatch, image_.ReadU32(kEndWatch) + 1);
        requests.gameEnded = true;
        break;
    case Command::Minerals:
        image_.WriteU32(kMinerals, static_cast<std::uint32_t>(step.value));
        // Lets SimWindow::Play accept this write, so that it isn't reported as one from outside.
        requests.wroteMinerals = true;
        break;
    case Command::Gas:
        image_.WriteU32(kGas, static_cast<std::uint32_t>(step.value));
        break;
    case Command::Supply:
        // Empty text goes in without the lead byte, since StatusLines cuts the first byte off any
        // text it finds.
        image_.WriteText(kSupplyText, kSupplyTextSize, step.text.empty() ? "" : kSupplyLead + step.text);
        break;
    case Command::ChatIndex:
        image_.WriteU8(kChatIndex, static_cast<std::uint8_t>(step.value));
        requests.wroteChatIndex = true;
        break;
    case Command::Press:
        requests.press = static_cast<int>(step.value);
        break;
    case Command::Foreground:
        requests.foreground = true;
        break;
    case Command::Dump:
        requests.dump = true;
        break;
    case Command::Repaint:
        requests.repaint = true;
        break;
    case Command::Order:
        recording_.Order(image_.ReadU32(kFrameCounter), step.text);
        break;
    case Command::Exit:
        requests.exit = true;
        requests.exitCode = static_cast<int>(step.value);
        break;
    }
    return true;
}

}  // namespace tempora::gamesim
