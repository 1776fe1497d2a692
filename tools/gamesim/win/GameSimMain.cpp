// gamesim.exe [--dump FILE] SCENARIO: the game simulator (see README.md).
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/gamesim/GameImage.h"
#include "tools/gamesim/GameLayout.h"
#include "tools/gamesim/Scenario.h"
#include "tools/gamesim/win/SimWindow.h"

namespace tempora::gamesim {
namespace {

// The game's memory. The program is linked at image base 0x400000 without
// relocation, so this zeroed block lands at a fixed place that covers every
// game address + 0x200000; main checks that it does.
alignas(4096) std::uint8_t g_arena[8 * 1024 * 1024];

constexpr int kExitUsage = 2;
constexpr int kExitArena = 3;

int Fail(const std::string& message, int code) {
    // Started from a shell (as the tests do) the message goes to its error
    // output; started without one, it shows in a message box.
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error && error != INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "gamesim: %s\n", message.c_str());
        std::fflush(stderr);
    } else {
        MessageBoxA(nullptr, message.c_str(), "Game simulator", MB_OK | MB_ICONERROR);
    }
    return code;
}

bool ReadFile(const std::string& path, std::string& text) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

int Main(HINSTANCE instance, int argc, char** argv) {
    const char* usage = "usage: gamesim.exe [--dump FILE] [--later-version] SCENARIO";
    bool laterVersion = false;
    std::string dumpPath = "gamesim-dump.txt";
    std::string scenarioPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dump" && i + 1 < argc) {
            dumpPath = argv[++i];
        } else if (arg == "--later-version") {
            laterVersion = true;
        } else if (!arg.empty() && arg[0] != '-' && scenarioPath.empty()) {
            scenarioPath = arg;
        } else {
            return Fail(usage, kExitUsage);
        }
    }
    if (scenarioPath.empty()) return Fail(usage, kExitUsage);

    const auto arenaStart = reinterpret_cast<std::uintptr_t>(g_arena);
    const std::uintptr_t first = kFirstAddress + kProcessOffset;
    const std::uintptr_t end = kEndAddress + kProcessOffset;
    if (first < arenaStart || end > arenaStart + sizeof g_arena) {
        char message[200];
        std::snprintf(message, sizeof message,
                      "the memory block lies at 0x%llX..0x%llX and does not hold the game's addresses "
                      "0x%llX..0x%llX (was it linked at image base 0x400000 without relocation?)",
                      static_cast<unsigned long long>(arenaStart),
                      static_cast<unsigned long long>(arenaStart + sizeof g_arena),
                      static_cast<unsigned long long>(first), static_cast<unsigned long long>(end));
        return Fail(message, kExitArena);
    }
    // A later version keeps nothing at the addresses the live link reads: its
    // values live in a block of its own.
    static std::vector<std::uint8_t> elsewhere;
    if (laterVersion) elsewhere.assign(kEndAddress - kFirstAddress, 0);
    GameImage image(laterVersion ? elsewhere.data() : g_arena + (first - arenaStart), kFirstAddress,
                    kEndAddress - kFirstAddress);

    std::string text, error;
    Scenario scenario;
    if (!ReadFile(scenarioPath, text)) return Fail("cannot read the scenario " + scenarioPath, kExitUsage);
    if (!ParseScenario(text, scenario, error)) return Fail(scenarioPath + ", " + error, kExitUsage);

    SimWindow window(image, scenario, dumpPath, laterVersion);
    if (!window.Create(instance)) return Fail("cannot create the game window", kExitUsage);
    return window.Run();
}

}  // namespace
}  // namespace tempora::gamesim

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return tempora::gamesim::Main(instance, __argc, __argv);
}
