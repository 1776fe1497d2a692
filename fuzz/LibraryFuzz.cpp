// tempora.cfg is a text file in the training folder that users and other
// programs may change. Any content, with any training files beside it, must
// load without a fault, keep every file inside its folder, and leave a
// tempora.cfg from which the next load gives the same list. Then the
// library's keys and selections are pressed in the order the input gives.
//
// The input is tempora.cfg, then the contents of a.trn, b.trn and C.TRN,
// then the key presses, separated by lines "=====" (a missing part: no file).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Require.h"
#include "base/FileSystem.h"
#include "coaching/TrainingLibrary.h"
#include "fakes/MessageSinks.h"
#include "fakes/TempProgramFolder.h"

using namespace tempora;

namespace {

std::vector<std::string_view> Parts(std::string_view input) {
    static constexpr std::string_view kSeparator = "\n=====\n";
    std::vector<std::string_view> parts;
    while (parts.size() < 4) {
        size_t at = input.find(kSeparator);
        if (at == std::string_view::npos) break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + kSeparator.size());
    }
    parts.push_back(input);
    return parts;
}

std::vector<std::pair<std::string, bool>> Listing(const TrainingLibrary& library) {
    std::vector<std::pair<std::string, bool>> listing;
    for (const auto& file : library.files) listing.emplace_back(file->fileName, file->off);
    return listing;
}

void PressKeys(TrainingLibrary& library, std::string_view keys) {
    for (size_t i = 0; i + 1 < keys.size() && i < 64; i += 2) {
        const int argument = static_cast<signed char>(keys[i + 1]);
        const Matchup matchup{static_cast<Race>((argument & 0x7F) % 4), static_cast<Race>((argument >> 2) % 4)};
        switch (keys[i] % 8) {
        case 0: library.SelectFile(argument); break;
        case 1: library.NextFile(); break;
        case 2: library.CycleMatchup(argument * 7, argument < 0); break;
        case 3: library.NextBuildOrder(argument * 30); break;
        case 4: library.SetMatchup(matchup, argument * 30); break;
        case 5: library.PickFile(argument); break;
        case 6: library.WriteConfig(); break;
        case 7: library.currentFile = argument; break;
        }
        (void)library.BuildOrderLabel();
        if (TrainingFile* file = library.CurrentFile()) {
            int place = 0;
            Require(file->CountMatching(library.matchup, place) <= static_cast<int>(file->buildOrders.size()));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TempProgramFolder& program = TempProgramFolder::ForProcess();
    std::vector<std::string_view> parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
    static const char* const kNames[] = {"tempora.cfg", "a.trn", "b.trn", "C.TRN"};
    for (size_t i = 0; i < 4; ++i) {
        const std::string path = std::string("training/fz/") + kNames[i];
        if (i < parts.size()) {
            program.Write(path, std::string(parts[i]));
        } else {
            program.Remove(path);
        }
    }

    SilentMessages messages;
    TrainingLibrary library(messages);
    library.LoadFolder("fz");
    for (const auto& file : library.files) Require(StaysInFolder(file->fileName));
    auto first = Listing(library);
    TrainingLibrary again(messages);
    again.LoadFolder("fz");
    Require(Listing(again) == first);

    if (parts.size() == 5) PressKeys(library, parts[4]);
    return 0;
}
