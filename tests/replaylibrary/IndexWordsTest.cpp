/*
 * Checks the sentences IndexedText and RefusalText make from the outcome of indexing: counts in
 * the singular or plural, the parts about copies and refusals left out when there are none, and a
 * technical reason turned into a few plain words. The same DamagedFile constants go through both
 * functions, so the summary and the single sentence are held to the same reading of a reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replaylibrary/IndexWords.h"

namespace tempora::replaylibrary {
namespace {

const DamagedFile kDamaged{"C:/reps/damaged copy.rep", "section 3 (commands), chunk 1: the chunk ends early"};
const DamagedFile kNotes{"C:/reps/notes.rep", "section 1 (replay ID): 1701978209 chunks for 4 bytes, expected 1"};
// This reason opens with the same section 1 words as kNotes, yet the file counts as damaged, so
// the section's name alone cannot decide between the two.
const DamagedFile kCut{"C:/reps/cut.rep", "section 1 (replay ID): the tagged sections' offset 134962 is past the end"};

// Games as a player counts them, copies apart, and each file refused in the
// words a player reads everywhere else.
TEST(IndexWords, GamesCopiesAndRefusalsInAPlayersWords) {
    const struct {
        int games, copies;
        std::vector<DamagedFile> refused;
        std::string expected;
    } cases[] = {
        {5, 1, {kDamaged, kNotes},
         "5 games; 1 file is a copy of another; 2 files are not replays: damaged copy.rep (damaged), notes.rep (not a "
         "replay)"},
        {1, 0, {}, "1 game"},
        {0, 0, {kNotes}, "0 games; 1 file is not a replay: notes.rep (not a replay)"},
        {5, 400, {kCut}, "5 games; 400 files are copies of others; 1 file is not a replay: cut.rep (damaged)"},
        {4, 0, {kNotes, {"C:/gone", kFolderGone}, {"C:/locked.rep", kCannotRead}},
         "4 games; 2 files are not replays: notes.rep (not a replay), locked.rep (cannot be read); 1 folder is not "
         "there: C:/gone"},
    };
    // A missing folder arrives in the same list as the files but is counted apart and shown with
    // its whole path, while a file is shown by its name alone.
    for (const auto& c : cases) EXPECT_EQ(IndexedText(c.games, c.copies, c.refused), c.expected);

    // The single sentence keeps the whole path, and quotes the technical reason for a damaged file
    // but not for one that is no replay.
    EXPECT_EQ(RefusalText(kNotes), "C:/reps/notes.rep is not a replay of the game.");
    EXPECT_EQ(RefusalText(kDamaged),
              "C:/reps/damaged copy.rep is damaged or incomplete (section 3 (commands), chunk 1: the chunk ends early)");
    EXPECT_EQ(RefusalText({"C:/locked.rep", kCannotRead}), "C:/locked.rep cannot be read.");
    EXPECT_EQ(RefusalText({"C:/gone", kFolderGone}), "C:/gone: the folder is not there.");
}

}  // namespace
}  // namespace tempora::replaylibrary
