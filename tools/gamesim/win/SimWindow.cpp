#include "tools/gamesim/win/SimWindow.h"

#include <shlobj.h>

#include <cstdio>
#include <ctime>

#include "tools/gamesim/Dump.h"
#include "tools/gamesim/GameLayout.h"
#include "tools/gamesim/SimMessages.h"

namespace tempora::gamesim {
namespace {

constexpr char kWindowClass[] = "SWarClass";
// A later version's window: another class, which the live link does not look for.
constexpr char kLaterWindowClass[] = "LaterWarClass";
// The game's frames at Fastest, in real milliseconds.
constexpr DWORD kRealFrameMs = 42;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr UINT_PTR kPlayTimer = 1;
constexpr UINT kPlayIntervalMs = 25;
constexpr int kLineHeight = 13;

// The simulator's own parts of the picture. They keep clear of the places
// where the program draws over the game (the top line, the timer, the APM
// line and the to-do line in the console band).
constexpr RECT kStatusRect = {360, 20, 636, 20 + 7 * kLineHeight};
constexpr RECT kChatRect = {10, 190, 630, 190 + 8 * kLineHeight};
constexpr std::size_t kChatRows = 8;
constexpr int kConsoleTop = 318;
constexpr RECT kMinimapRect = {6, 326, 140, 474};

constexpr COLORREF kGround = RGB(28, 36, 28);
constexpr COLORREF kConsole = RGB(52, 52, 60);
constexpr COLORREF kMinimap = RGB(12, 16, 12);
constexpr COLORREF kStatusColour = RGB(200, 200, 160);
constexpr COLORREF kChatColour = RGB(120, 235, 120);

const char* RaceName(int race) {
    switch (race) {
    case 0: return "Zerg";
    case 1: return "Terran";
    case 2: return "Protoss";
    default: return "race";
    }
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void DrawLines(HDC dc, const RECT& area, const std::vector<std::string>& lines, COLORREF colour) {
    SetTextColor(dc, colour);
    RECT row = area;
    for (const std::string& line : lines) {
        row.bottom = row.top + kLineHeight;
        DrawTextA(dc, line.c_str(), static_cast<int>(line.size()), &row,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        row.top = row.bottom;
    }
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

}  // namespace

SimWindow::SimWindow(GameImage& image, const Scenario& scenario, std::string dumpPath, bool laterVersion)
    : image_(image),
      player_(scenario, image),
      watch_(image),
      dumpPath_(std::move(dumpPath)),
      laterVersion_(laterVersion) {}

SimWindow::~SimWindow() {
    if (font_) DeleteObject(font_);
}

bool SimWindow::Create(HINSTANCE instance) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = laterVersion_ ? kLaterWindowClass : kWindowClass;
    if (!RegisterClassA(&windowClass)) return false;
    font_ = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma");
    // The first step of play runs before the window exists, so a scenario's
    // opening values are in memory before anyone can find the game.
    lastTick_ = GetTickCount();
    bool news = false;
    const PlayRequests opening = Play(lastTick_, news);
    window_ = CreateWindowExA(0, windowClass.lpszClassName,
                              laterVersion_ ? "Game simulator (later version)" : "Game simulator",
                              WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr, instance, this);
    if (!window_) return false;
    SetForegroundWindow(window_);
    SetTimer(window_, kPlayTimer, kPlayIntervalMs, nullptr);
    Answer(opening, news);
    return true;
}

int SimWindow::Run() {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return exitCode_;
}

LRESULT CALLBACK SimWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<SimWindow*>(create->lpCreateParams)->window_ = window;
    }
    auto* self = reinterpret_cast<SimWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return self ? self->OnMessage(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT SimWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam == kPlayTimer) OnTimer();
        return 0;
    case WM_GAMESIM_DUMP:
        WriteDump();
        return 0;
    case WM_GAMESIM_REPAINT:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT paints every pixel it is asked for
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_DESTROY:
        KillTimer(window_, kPlayTimer);
        watch_.Look(GetTickCount());
        WriteDump();
        PostQuitMessage(exitCode_);
        return 0;
    default:
        return DefWindowProcA(window_, message, wParam, lParam);
    }
}

PlayRequests SimWindow::Play(DWORD now, bool& news) {
    const DWORD elapsed = now - lastTick_;
    lastTick_ = now;
    // Outside writes first, then the scenario's own, which are no news.
    news = watch_.Look(now);
    const PlayRequests requests = player_.Advance(elapsed);
    if (requests.wroteMinerals) watch_.AcceptMinerals();
    if (requests.wroteChatIndex) watch_.AcceptChatIndex();
    return requests;
}

bool SimWindow::Answer(const PlayRequests& requests, bool news) {
    if (requests.foreground) {
        SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow(window_);
    }
    if (requests.repaint) InvalidateRect(window_, nullptr, FALSE);
    if (requests.gameStarted) {
        player_.Recording().SetStartTime(static_cast<std::uint32_t>(std::time(nullptr)));
        gameStartTick_ = GetTickCount();
    }
    if (requests.press != 0) PressKey(requests.press);
    if (requests.gameEnded && player_.Recording().Started()) WriteReplay();
    // The dump follows every outside write, so a test can read it at any time.
    if (news || requests.dump) WriteDump();
    if (requests.exit) {
        exitCode_ = requests.exitCode;
        DestroyWindow(window_);
        return false;
    }
    return true;
}

void SimWindow::OnTimer() {
    const DWORD now = GetTickCount();
    bool news = false;
    const PlayRequests requests = Play(now, news);
    if (!Answer(requests, news)) return;

    // A paint may cover only part of an area (the program invalidates the
    // message area's rectangle itself), so what was last asked for is kept
    // here and not by the painting.
    std::vector<std::string> status = StatusLines();
    if (status != shownStatus_) {
        shownStatus_ = std::move(status);
        InvalidateRect(window_, &kStatusRect, FALSE);
    }
    std::vector<std::string> chat = ChatTexts(now);
    if (chat != shownChat_) {
        shownChat_ = std::move(chat);
        InvalidateRect(window_, &kChatRect, FALSE);
    }
}

std::vector<std::string> SimWindow::StatusLines() const {
    const std::uint32_t frame = image_.ReadU32(kFrameCounter);
    const std::string name = image_.ReadText(kLocalName, kLocalNameSize);
    const std::string tag = image_.ReadText(kGameTypeTag, 4);
    const std::uint8_t replay = image_.ReadU8(kReplayFlag);
    const std::string supply = image_.ReadText(kSupplyText, kSupplyTextSize);
    char text[6][160];

    std::snprintf(text[0], sizeof text[0], "frame %u   game time %s   speed x%g", frame,
                  FormatGameTime(frame).c_str(), player_.Speed());
    std::string player = "no local player (menus)";
    if (!name.empty()) {
        player = "local player " + name + ", not in the table";
        for (int slot = 0; slot < kPlayerSlots; ++slot) {
            const std::uint32_t base = kPlayerTable + kPlayerSlotSize * slot;
            if (image_.ReadText(base + kSlotNameOffset, kSlotNameSize) == name) {
                const int race = static_cast<std::int8_t>(image_.ReadU8(base + kSlotRaceOffset));
                std::snprintf(text[1], sizeof text[1], "local player %.32s, slot %d, %s %d", name.c_str(), slot,
                              RaceName(race), race);
                player = text[1];
                break;
            }
        }
    }
    if (replay != 0) {
        std::snprintf(text[2], sizeof text[2], "kind: replay (flag %u)", replay);
    } else if (tag == "TENB") {
        std::snprintf(text[2], sizeof text[2], "kind: multiplayer (TENB)");
    } else {
        std::snprintf(text[2], sizeof text[2], "kind: single player (tag \"%s\")", EscapeText(tag).c_str());
    }
    std::snprintf(text[3], sizeof text[3], "minerals %d   gas %d   supply %s", image_.ReadI32(kMinerals),
                  image_.ReadI32(kGas), EscapeText(supply.empty() ? supply : supply.substr(1)).c_str());
    std::snprintf(text[4], sizeof text[4], "end watch %u   chat index %u", image_.ReadU32(kEndWatch),
                  image_.ReadU8(kChatIndex));
    std::snprintf(text[5], sizeof text[5], "%s", player_.Finished() ? "scenario done" : "scenario running");
    return {"Game simulator", text[0], player, text[2], text[3], text[4], text[5]};
}

void SimWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    // Drawn off screen whole, then only the asked-for part is copied, so that
    // the parts of the window not asked for keep what is drawn over them.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    Draw(memory);
    const RECT& r = paint.rcPaint;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, memory, r.left, r.top, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(window_, &paint);
}

void SimWindow::Draw(HDC dc) {
    Fill(dc, {0, 0, kWidth, kConsoleTop}, kGround);
    Fill(dc, {0, kConsoleTop, kWidth, kHeight}, kConsole);
    Fill(dc, kMinimapRect, kMinimap);
    HGDIOBJ oldFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    DrawStatus(dc);
    DrawChat(dc);
    SelectObject(dc, oldFont);
}

std::vector<std::string> SimWindow::ChatTexts(DWORD now) const {
    std::vector<std::string> texts;
    for (const ChatLine& line : watch_.VisibleLines(now)) texts.push_back(line.text);
    // The newest lines when there are more than the area holds.
    if (texts.size() > kChatRows) texts.erase(texts.begin(), texts.end() - kChatRows);
    return texts;
}

void SimWindow::DrawStatus(HDC dc) { DrawLines(dc, kStatusRect, StatusLines(), kStatusColour); }

void SimWindow::DrawChat(HDC dc) { DrawLines(dc, kChatRect, ChatTexts(GetTickCount()), kChatColour); }

// As the game does at a game's end: its replay, LastReplay.rep in the
// replay folder below the program's own folder, over the last game's.
void SimWindow::WriteReplay() {
    if (laterVersion_) {
        WriteLaterVersionReplay();
        return;
    }
    char module[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, module, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    std::string folder(module, length);
    folder.erase(folder.find_last_of("\\/") + 1);
    CreateDirectoryA((folder + "maps").c_str(), nullptr);
    CreateDirectoryA((folder + "maps\\replays").c_str(), nullptr);
    WriteBytes(folder + kLastReplayPath, player_.Recording().Replay(image_, image_.ReadU32(kFrameCounter)));
}

// As a later version does: "<Documents>\BW\Maps\Replays\LastReplay.rep" and a
// dated copy below it, the game's length in its real frames.
void SimWindow::WriteLaterVersionReplay() {
    char documents[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents))) return;
    const std::string replays = std::string(documents) + "\\BW\\Maps\\Replays\\";
    SHCreateDirectoryExA(nullptr, (replays + "Dated").c_str(), nullptr);
    const std::uint32_t frames = (GetTickCount() - gameStartTick_) / kRealFrameMs;
    const std::vector<std::uint8_t> bytes = player_.Recording().Replay(image_, frames);
    SYSTEMTIME now;
    GetLocalTime(&now);
    char dated[64];
    std::snprintf(dated, sizeof dated, "Dated\\%04u-%02u-%02u %02u.%02u.%02u.rep", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    WriteBytes(replays + dated, bytes);
    WriteBytes(replays + "LastReplay.rep", bytes);
}

void SimWindow::PressKey(int virtualKey) {
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = static_cast<WORD>(virtualKey);
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    // When it really was pressed, after the game began: a busy machine may
    // press it later than the scenario says, and a test compares with this.
    if (FILE* file = std::fopen("keys-pressed.txt", "a")) {
        std::fprintf(file, "%d %lu\n", virtualKey, static_cast<unsigned long>(GetTickCount() - gameStartTick_));
        std::fclose(file);
    }
}

void SimWindow::WriteDump() {
    const std::string text = FormatDump(image_, watch_, GetTickCount(), player_.Speed());
    // Written aside and moved into place, so that a reader never sees half a file.
    const std::string partial = dumpPath_ + ".part";
    FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) return;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) == 0 && written) {
        MoveFileExA(partial.c_str(), dumpPath_.c_str(), MOVEFILE_REPLACE_EXISTING);
    } else {
        DeleteFileA(partial.c_str());
    }
}

}  // namespace tempora::gamesim
