/*
 * Checks that two separate ways through the code agree on an opening's name. Each shared replay is
 * read once by IndexReplay, as the library does, and once by ImportRequest, which writes a
 * training file for one chosen player. The indexed name is then looked for in the three places
 * where the import puts it. Without the shared replays the test is skipped.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include "fakes/SharedReplays.h"
#include "replay/GameText.h"
#include "replay/ImportRequest.h"
#include "replay/OpeningModel.h"
#include "replaylibrary/IndexedGame.h"

namespace tempora::replaylibrary {
namespace {

// Gives the names, without their folder, in whatever order the system lists them. A folder that
// cannot be opened gives an empty list, which the test takes as a reason to skip.
std::vector<std::string> SharedReplayFiles() {
    std::vector<std::string> files;
    if (DIR* folder = opendir(SharedReplays().c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            // The length is checked first because size() - 4 would wrap round for a shorter name,
            // and compare would then throw.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".rep") == 0) files.push_back(name);
        }
        closedir(folder);
    }
    return files;
}

// Every player of every shared replay: the opening the library indexes (the
// Replays page and `library` show it) is the one an import of that player
// names in its title, its section (the header of `replay order`) and its file.
TEST(OneOpeningName, TheImportAndTheLibraryNameEveryOpeningAlike) {
    const std::vector<std::string> files = SharedReplayFiles();
    if (files.empty()) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    int compared = 0;
    for (const std::string& file : files) {
        IndexedGame game;
        std::string error;
        ASSERT_TRUE(IndexReplay(SharedReplaySample(file.c_str()), game, error)) << file << ": " << error;
        replay::ImportRequest request;
        ASSERT_TRUE(request.Load(SharedReplays() + file, error)) << error;
        for (const IndexedPlayer& player : game.players) {
            SCOPED_TRACE(file + ", " + player.name);
            int chosen = -1;
            for (size_t i = 0; i < request.Players().size(); ++i) {
                // The index holds the name in another encoding than the import's list, so it is
                // converted before the two are compared.
                if (request.Players()[i].name == replay::ToProgramCodePage(player.name)) chosen = static_cast<int>(i);
            }
            ASSERT_GE(chosen, 0) << "the import does not list the player";
            ASSERT_FALSE(player.opening.empty());
            std::string text, fileName;
            // One player is chosen at a time, so the text and the file name can carry no other
            // player's opening.
            ASSERT_TRUE(request.Write({chosen}, replay::kDefaultUntilFrames, text, fileName, error)) << error;
            const std::string title = replay::ForTrainingFile(player.name) + " " + player.matchup + " " + player.opening;
            // The line end is part of what is looked for: without it a longer opening that merely
            // begins with the indexed one would pass.
            EXPECT_NE(text.find("title=" + title + "\r\n"), std::string::npos) << text;
            EXPECT_NE(text.find("[" + title + "]\r\n"), std::string::npos) << text;
            EXPECT_NE(fileName.find(" - " + replay::ForFileName(player.matchup + " " + player.opening) + " - "),
                      std::string::npos)
                << fileName;
            ++compared;
        }
    }
    // The loops would pass without comparing a thing if the games came back without players; the
    // count rules that out.
    EXPECT_GE(compared, 10) << "two players in each of the five replays";
}

}  // namespace
}  // namespace tempora::replaylibrary
