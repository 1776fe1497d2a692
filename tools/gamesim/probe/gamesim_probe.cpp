// gamesim_probe.exe COMMAND ...: reads and writes a running game's memory from
// outside, opening the process as the program does (by the window class
// "SWarClass", with exactly the rights to wait, read, write and operate).
//
//   read                 the frame counter, local name, tag, chat index, minerals
//   frames MS            the frame counter, then again MS milliseconds later
//   chat TEXT SECONDS    puts one chat line into the ring as the program does
//   minerals N           writes the minerals
//   dump                 asks the simulator to write its dump file now
//   repaint              asks the simulator to paint its whole window anew
//   waitexit MS          waits up to MS milliseconds for the process to end
//
// Exit codes: 0 done, 1 no game window, 2 the process cannot be opened,
// 3 a read or write failed, 4 usage.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/gamesim/GameLayout.h"
#include "tools/gamesim/SimMessages.h"

namespace tempora::gamesim {
namespace {

class GameProcessProbe {
public:
    explicit GameProcessProbe(HANDLE process) : process_(process) {}
    ~GameProcessProbe() { CloseHandle(process_); }

    bool Read(std::uint32_t address, void* into, std::size_t length) {
        SIZE_T got = 0;
        return ReadProcessMemory(process_, reinterpret_cast<LPCVOID>(std::uintptr_t{address} + kProcessOffset), into,
                                 length, &got) &&
               got == length;
    }
    bool Write(std::uint32_t address, const void* from, std::size_t length) {
        SIZE_T put = 0;
        return WriteProcessMemory(process_, reinterpret_cast<LPVOID>(std::uintptr_t{address} + kProcessOffset), from,
                                  length, &put) &&
               put == length;
    }
    std::uint32_t ReadU32(std::uint32_t address, bool& ok) {
        std::uint32_t value = 0;
        ok = Read(address, &value, 4) && ok;
        return value;
    }
    HANDLE Handle() const { return process_; }

private:
    HANDLE process_;
};

int Usage() {
    std::fprintf(stderr, "usage: gamesim_probe.exe read | frames MS | chat TEXT SECONDS | minerals N | dump | "
                         "repaint | waitexit MS\n");
    return 4;
}

int Run(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    HWND window = FindWindowA("SWarClass", nullptr);
    if (!window) {
        std::fprintf(stderr, "no window of class SWarClass\n");
        return 1;
    }
    if (command == "dump") return PostMessageA(window, WM_GAMESIM_DUMP, 0, 0) ? 0 : 3;
    if (command == "repaint") return PostMessageA(window, WM_GAMESIM_REPAINT, 0, 0) ? 0 : 3;

    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE handle = OpenProcess(SYNCHRONIZE | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_VM_OPERATION, FALSE,
                                processId);
    if (!handle) {
        std::fprintf(stderr, "cannot open process %lu (error %lu)\n", processId, GetLastError());
        return 2;
    }
    GameProcessProbe game(handle);
    bool ok = true;

    if (command == "read" && argc == 2) {
        char name[kLocalNameSize + 1] = {};
        char tag[5] = {};
        std::uint8_t index = 0;
        const std::uint32_t frame = game.ReadU32(kFrameCounter, ok);
        ok = game.Read(kLocalName, name, kLocalNameSize) && ok;
        ok = game.Read(kGameTypeTag, tag, 4) && ok;
        ok = game.Read(kChatIndex, &index, 1) && ok;
        const std::uint32_t minerals = game.ReadU32(kMinerals, ok);
        std::printf("frame %u\nname %s\ntag %s\nindex %u\nminerals %d\n", frame, name, tag, index,
                    static_cast<std::int32_t>(minerals));
    } else if (command == "frames" && argc == 3) {
        const std::uint32_t before = game.ReadU32(kFrameCounter, ok);
        Sleep(static_cast<DWORD>(std::atoi(argv[2])));
        const std::uint32_t after = game.ReadU32(kFrameCounter, ok);
        std::printf("frames %u %u\n", before, after);
    } else if (command == "chat" && argc == 4) {
        // The order the program uses: expiry and text first, the index last.
        std::uint8_t index = 0;
        ok = game.Read(kChatIndex, &index, 1);
        const std::uint32_t expiry = GetTickCount() + static_cast<std::uint32_t>(std::atoi(argv[3])) * 1000;
        char line[kChatLineSize] = {};
        std::strncpy(line, argv[2], kChatLineSize - 1);
        const std::uint8_t next = static_cast<std::uint8_t>((index + 1) % kChatLines);
        ok = ok && game.Write(kChatExpiry + 4 * (index % kChatLines), &expiry, 4) &&
             game.Write(kChatText + kChatLineSize * (index % kChatLines), line, std::strlen(line) + 1) &&
             game.Write(kChatIndex, &next, 1);
        const RECT messageArea = {10, 200, 200, 290};
        InvalidateRect(window, &messageArea, FALSE);
        std::printf("chat slot=%u expiry=%u\n", index, expiry);
    } else if (command == "minerals" && argc == 3) {
        const std::int32_t minerals = std::atoi(argv[2]);
        ok = game.Write(kMinerals, &minerals, 4);
    } else if (command == "waitexit" && argc == 3) {
        const DWORD result = WaitForSingleObject(game.Handle(), static_cast<DWORD>(std::atoi(argv[2])));
        std::printf("%s\n", result == WAIT_OBJECT_0 ? "ended" : "running");
    } else {
        return Usage();
    }
    if (!ok) std::fprintf(stderr, "a read or write of the game's memory failed\n");
    return ok ? 0 : 3;
}

}  // namespace
}  // namespace tempora::gamesim

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // plain "\n" line ends for the shell that reads them
    return tempora::gamesim::Run(argc, argv);
}
