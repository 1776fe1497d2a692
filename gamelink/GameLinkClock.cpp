// The clock link of the game link: a game Tempora cannot read is coached by a
// clock that the player starts with a key, its texts shown in an overlay, and
// ended and set right by the game's own replay.
#include <chrono>
#include <ctime>

#include "coaching/GameResults.h"
#include "coaching/TrainingFile.h"
#include "coaching/TrainingLibrary.h"
#include "gamelink/GameLink.h"
#include "gamelink/GamePages.h"
#include "platform/Clock.h"
#include "platform/EventLog.h"
#include "platform/InputHook.h"
#include "platform/MessagePump.h"
#include "review/ClockedReplay.h"

namespace tempora {

namespace {

// A clocked game looks for its replay once a second (every fourth tick).
constexpr int kTicksPerLook = 4;
// A later version makes its replay folder with its first replay: until then
// the folder is looked for every fifth look, since that lists the Documents
// folder (on some systems the user's whole home folder).
constexpr int kLooksPerFolderSearch = 5;

}  // namespace

LinkChoice GameLink::ChooseLinkNow() {
    const ClockLinkSettings settings = platform_.pages.ClockLink();
    LinkSituation situation;
    situation.mode = settings.mode;
    situation.startKey = settings.startKey;
    const WindowRef window = platform_.desktop.FindGameWindow();
    situation.gameWindow = window != 0;
    situation.unreadable = window != 0 && window == unreadableWindow_;
    situation.canCoach = CoachingEnabled() && Library().CurrentFile() != nullptr;
    return ChooseLink(situation);
}

bool GameLink::RunClockLink() {
    const LinkChoice choice = ChooseLinkNow();
    platform_.pages.ShowLinkStatus(choice.why);
    armed_ = choice.link == LinkInUse::ClockArmed;
    startKeyPressed_ = false;
    // The start key is heard by the input hook, installed while it is armed.
    if (armed_) platform_.hook.Install();
    const bool pressed = WaitForStartKey() && !StopRequested();
    armed_ = false;
    if (pressed) RunClockedGame();
    if (choice.link == LinkInUse::ClockArmed) platform_.hook.Remove();
    return pressed;
}

bool GameLink::WaitForStartKey() {
    const LinkInUse waitingAs = ChooseLinkNow().link;
    std::uint32_t lastLook = platform_.clock.TickCount();
    while (!StopRequested()) {
        if (platform_.pump.DispatchWaiting()) {
            platform_.run.g_bStopRequested = true;
            return false;
        }
        if (startKeyPressed_) return true;
        // As while waiting for the game's window: input cuts the wait short,
        // and the situation is looked at again at least once a poll.
        const bool input = platform_.pump.WaitForInput(kWindowPollMs);
        if (input && platform_.clock.TickCount() - lastLook < kWindowPollMs) continue;
        lastLook = platform_.clock.TickCount();
        if (startKeyPressed_) return true;
        // A game Tempora can read appeared, the player chose another link, or
        // the coach was turned off: the next cycle of the link takes it.
        if (ChooseLinkNow().link != waitingAs) return false;
    }
    return false;
}

void GameLink::StartClockedGame() {
    session_ = std::make_unique<GameSession>(platform_.sound);
    GameSession& game = *session_;
    clocked_ = true;
    clockEndKey_.clear();
    clockPlayerName_.clear();
    clockOffKnown_ = false;
    const ClockLinkSettings settings = platform_.pages.ClockLink();
    clockAheadMs_ = static_cast<std::uint32_t>(settings.AheadMs());
    gameClock_.Start(startKeyTick_, clockAheadMs_);
    text_.Attach(nullptr, gameWindow_);

    platform_.log.Log("Game started (by the clock, " + KeyName(settings.startKey) + ")");
    if (clockAheadMs_ > 0)
        platform_.log.Log("The clock starts " + review::SecondsText(clockAheadMs_) + " ahead, by your usual delay");
    platform_.pages.EndReplayWatch();
    const long long aheadMs = static_cast<long long>(clockAheadMs_);
    game.startTime = (startKeyUnixMs_ - aheadMs) / 1000;
    game.startFileTime = startKeyFileTime_ - std::chrono::milliseconds(aheadMs);
    // No memory tells the player's race: it is the matchup's (F7 chooses it),
    // else the race of the build order in use.
    TrainingLibrary& library = Library();
    library.SetMatchup(library.matchup, 0);
    Race race = library.matchup.player;
    const TrainingFile* file = library.CurrentFile();
    if (race == Race::Any && file != nullptr && file->CurrentBuildOrderRef() != nullptr)
        race = file->CurrentBuildOrderRef()->playerRace;
    playerRace_ = static_cast<int>(race);
    game.announceAhead = platform_.pages.AnnounceAhead();
    message_.Set("Tempora coaches by the clock");
    game.gameStartTick = startKeyTick_ != 0 ? startKeyTick_ : 1;
    game.running = true;
    platform_.pages.ShowClockedGame(true);
    platform_.pages.ShowLinkStatus(ChooseLink(LinkSituation{settings.mode, false, false, true, true}).why);
}

void GameLink::RunClockedGame() {
    StartClockedGame();
    GameSession& game = *session_;
    const ClockLinkSettings settings = platform_.pages.ClockLink();

    clockReplayFolder_ = ClockReplayFolder();
    std::unique_ptr<review::ClockedReplayLook> look;
    if (!clockReplayFolder_.empty()) {
        look = std::make_unique<review::ClockedReplayLook>(clockReplayFolder_, startKeyFileTime_);
    } else {
        // A later version makes its folder with its first replay: looked for again every few seconds.
        platform_.log.Log("The game's replay folder is not known yet: the game ends by its replay once it is, or by " +
                          KeyName(clock_key::kStop) + " or F11");
    }
    bool folderGone = false;

    platform_.overlay.Open(gameWindow_, settings.overlayX, settings.overlayY);
    fullScreenTold_ = false;
    text_.UseOverlay(&overlayTexts_);
    int tickCounter = 0;
    int lookCounter = 0;
    int looksWithoutFolder = 0;
    review::ClockedReplayLook::Outcome found;
    while (!StopRequested()) {
        platform_.clock.Sleep(kTickMs);
        const std::uint32_t now = platform_.clock.TickCount();
        game.frames = gameClock_.Frames(now);
        game.gameTimeMs = GameTimeFromFrames(game.frames);
        if (++lookCounter == kTicksPerLook) {
            lookCounter = 0;
            if (!look && !folderGone && ++looksWithoutFolder == kLooksPerFolderSearch) {
                looksWithoutFolder = 0;
                clockReplayFolder_ = ClockReplayFolder();
                if (!clockReplayFolder_.empty())
                    look = std::make_unique<review::ClockedReplayLook>(clockReplayFolder_, startKeyFileTime_);
            }
        }
        if (look && lookCounter == 0) {
            found = look->Look(static_cast<std::int64_t>(now - startKeyTick_), gameClock_.CountedMs(now),
                               platform_.clock.FileTimeNow());
            for (const std::string& line : found.log) platform_.log.Log(line);
            if (found.folderMissing) {
                platform_.log.Log("Replay folder " + clockReplayFolder_ + " does not exist: end the game with " +
                                  KeyName(clock_key::kStop) + " or F11");
                look.reset();
                folderGone = true;
            }
            if (found.found) {
                platform_.log.Log("Game finished");
                break;
            }
        }
        if (!clockEndKey_.empty()) {
            platform_.log.Log("Game stopped by hand (" + clockEndKey_ + ")");
            break;
        }
        if (game.gameTimeMs >= kLongestClockedGameMs) {
            platform_.log.Log("Game stopped: the clock ran four hours");
            break;
        }
        const bool inFront = platform_.desktop.IsInFront(gameWindow_);
        if (inFront && !fullScreenTold_ && platform_.overlay.ExclusiveFullScreen()) {
            fullScreenTold_ = true;
            const std::string notice =
                "The game runs in exclusive full screen: choose windowed full screen in the game's options to see "
                "the texts; sounds go on";
            platform_.log.Log(notice);
            platform_.pages.ShowLinkStatus(notice);
        }
        overlayTexts_.SetVisible(inFront);
        Tick(tickCounter);
        overlayTexts_.Flush(platform_.clock.TickCount());
    }
    gameClock_.Stop(platform_.clock.TickCount());
    game.running = false;
    platform_.pages.ShowClockedGame(false);
    text_.UseOverlay(nullptr);
    overlayTexts_.Clear();
    platform_.overlay.Close();

    if (found.found) {
        // The replay knows the game exactly: its length and start replace the clock's.
        game.frames = found.replay.header.frames;
        game.startTime = found.replay.header.startTime;
        replay::Player player;
        if (review::ClockedGamePlayer(found.replay, PlayerRaceCode(), player)) clockPlayerName_ = player.name;
        LearnStartDelay(found);
    }
    // Goals confirmed during the game were recorded before the player's name was known.
    if (game.recording) {
        game.recording->clockOffKnown = clockOffKnown_;
        game.recording->clockOffMs = clockOffMs_;
    }
    if (game.recording && game.recording->player.empty() && !clockPlayerName_.empty()) {
        game.recording->player = clockPlayerName_;
        game.recording->fileName = SafeFileName(clockPlayerName_ + game.recording->fileName);
    }
    if (game.apm.Average() > 10) LogSummary();
    if (game.recording && Library().CurrentFile() != nullptr)
        FinishRecording();
    else if (!game.recording && CoachingEnabled() && !game.coachingOff)
        HoldBackResults();
}

void GameLink::LearnStartDelay(const review::ClockedReplayLook::Outcome& found) {
    const review::StartLateness lateness =
        review::LearnStartLateness(found.replay, startKeyUnixMs_, found.writtenAfterKeyMs, gameClock_.WasPaused());
    if (!lateness.learnt) {
        platform_.log.Log("The clock learns nothing from this game: " + lateness.why);
        return;
    }
    platform_.pages.KeepStartDelay(static_cast<int>(lateness.ms));
    // The game's results keep how far its clock was off: its review tells it.
    clockOffKnown_ = true;
    clockOffMs_ = static_cast<int>(lateness.ms) - static_cast<int>(clockAheadMs_);
    const ClockLinkSettings next = platform_.pages.ClockLink();
    platform_.log.Log(review::LatenessLine(lateness.ms, clockAheadMs_, next.startByUsualDelay ? next.UsualDelayMs() : -1));
}

bool GameLink::OnClockKey(int virtualKey, std::uint32_t pressedAt) {
    const std::uint32_t now = platform_.clock.TickCount();
    // The clock keys count from their press, not from when they were handled.
    const std::uint32_t keyTick = GameClock::KeyTick(pressedAt, now);
    if (armed_ && !startKeyPressed_ && virtualKey == platform_.pages.ClockLink().startKey) {
        startKeyPressed_ = true;
        startKeyTick_ = keyTick;
        // The file time and the time of day of the press, for the replay's start.
        const std::uint32_t handledLateMs = now - keyTick;
        startKeyFileTime_ = platform_.clock.FileTimeNow() - std::chrono::milliseconds(handledLateMs);
        startKeyUnixMs_ = platform_.clock.UnixMsNow() - handledLateMs;
        // The window in front at the start key is the game's.
        gameWindow_ = platform_.desktop.WindowInFront();
        return true;
    }
    if (!clocked_ || !session_->running) return false;
    switch (virtualKey) {
    case clock_key::kPauseResume:
        gameClock_.TogglePause(keyTick);
        message_.Set(gameClock_.Paused() ? "Clock paused" : "Clock goes on");
        return true;
    case clock_key::kLater:
        gameClock_.Nudge(+1);
        message_.Set("Clock +1 s");
        return true;
    case clock_key::kEarlier:
        gameClock_.Nudge(-1);
        message_.Set("Clock -1 s");
        return true;
    case clock_key::kStop:
    case clock_key::kF11:
        clockEndKey_ = KeyName(virtualKey);
        return true;
    default:
        // The start key pressed again while the clock runs does nothing.
        return virtualKey == platform_.pages.ClockLink().startKey;
    }
}

std::string GameLink::ClockReplayFolder() {
    const std::string chosen = platform_.pages.ReplayFolder();
    if (!chosen.empty()) return chosen;
    const std::string later = review::LaterVersionReplayFolder(platform_.desktop.DocumentsFolder());
    if (!later.empty()) platform_.pages.ShowLaterVersionReplayFolder(later);
    return later;
}

}  // namespace tempora
