/*
 * Loads training folders from disk and switches between files, matchups and build orders, checking
 * what the library keeps in each step. The loading tests write a real folder with its tempora.cfg,
 * call LoadFolder and compare the file list, the config left on disk and the messages shown. The
 * switching tests skip the disk and put files made from texts on a Shelf. There the goals'
 * statuses and the file's pendingGoals are the shared state: some choices reset them, others leave
 * them alone.
 */
#include <gtest/gtest.h>

#include "coaching/TrainingLibrary.h"
#include "fakes/LibraryFiles.h"
#include "fakes/MessageSinks.h"
#include "fakes/TempProgramFolder.h"
#include "platform/LoggedUserMessages.h"

namespace tempora {
namespace {

const char* kGood = "[B]\r\nmatchup=PvZ\r\nat=00:18,Build Pylon\r\n";
// 61 seconds is no valid time, which gives syntax error -8. The first line is five characters with
// its line end, so kFaulty + 5 is the bad line alone, for tests that place it further down.
const char* kFaulty = "[B]\r\nat=00:61,Build Pylon\r\n";

std::vector<std::string> Names(const TrainingLibrary& library) {
    std::vector<std::string> names;
    for (const auto& file : library.files) names.push_back((file->off ? "off:" : "") + file->fileName);
    return names;
}

TEST(TrainingLibrary, LoadsTheFolderInConfigOrderThenNewFilesByName) {
    // A line is a mark and a name: 0 is on, and other numbers such as 1 or 7 are off. The config
    // is rewritten when a good new file joins or a listed name is dropped, and then each off file
    // gets a 1. If neither happens it stays byte for byte, with its comments, blank lines and the
    // 7.
    struct Case {
        const char* name;
        const char* config;  // null: no tempora.cfg
        std::vector<std::string> files;
        std::vector<std::string> expected;
        const char* configAfter;  // null: tempora.cfg must stay as it was
        size_t messages;
    } cases[] = {
        {"no config: all found, on, by name ignoring case", nullptr, {"b.trn", "C.trn", "a.trn"},
         {"a.trn", "b.trn", "C.trn"}, "0=a.trn\r\n0=b.trn\r\n0=C.trn\r\n", 0},
        {"config order kept, off flags read, nothing new: no rewrite",
         "0=c.trn\r\n1=a.trn\r\n  ; comment\r\n\r\n7=b.trn\n", {"a.trn", "b.trn", "c.trn"},
         {"c.trn", "off:a.trn", "off:b.trn"}, nullptr, 0},
        {"a new file is appended and the config rewritten", "0=b.trn\r\n", {"a.trn", "b.trn"},
         {"b.trn", "a.trn"}, "0=b.trn\r\n0=a.trn\r\n", 0},
        {"a listed file that is missing is dropped", "0=gone.trn\r\n1=a.trn\r\n", {"a.trn"},
         {"off:a.trn"}, "1=a.trn\r\n", 0},
        {"a found file is known when a listed name equals it ignoring case; listed twice, loaded twice",
         "0=a.trn\r\n0=a.trn\r\n", {"a.trn", "A.trn"}, {"a.trn", "a.trn"}, nullptr, 0},
        {"lines without a name or an = are skipped", "0=\r\nfoo\r\n0=a.trn\r\n", {"a.trn"}, {"a.trn"},
         nullptr, 0},
        {"names leaving the folder are ignored like missing files",
         "0=..\\outside.trn\r\n0=../outside.trn\r\n0=C:x.trn\r\n0=sub/a.trn\r\n0=a.trn\r\n", {"a.trn"},
         {"a.trn"}, "0=a.trn\r\n", 0},
        {"a faulty new file is loaded off, shown, and causes no rewrite", nullptr, {"bad.trn"},
         {"off:bad.trn"}, nullptr, 1},
        {"a faulty listed file is switched off", "0=bad.trn\r\n0=gone.trn\r\n", {"bad.trn"},
         {"off:bad.trn"}, "1=bad.trn\r\n", 1},
        {"only *.trn files count", nullptr, {"a.trn", "notes.txt", "b.TRN"}, {"a.trn", "b.TRN"},
         "0=a.trn\r\n0=b.TRN\r\n", 0},
    };
    for (const Case& c : cases) {
        TempProgramFolder program;
        program.Write("training/outside.trn", kGood);
        for (const std::string& name : c.files) {
            // rfind with position 0 asks whether the name begins with "bad"; such files get the
            // faulty text.
            program.Write("training/sub/" + name, name.rfind("bad", 0) == 0 ? kFaulty : kGood);
        }
        if (c.config) program.Write("training/sub/tempora.cfg", c.config);
        RecordingMessages messages;
        TrainingLibrary library(messages);
        library.LoadFolder("sub");
        EXPECT_EQ(Names(library), c.expected) << c.name;
        EXPECT_EQ(library.configPath, program.Native("training/sub/tempora.cfg")) << c.name;
        if (c.configAfter) {
            EXPECT_EQ(program.Read("training/sub/tempora.cfg"), c.configAfter) << c.name;
        } else {
            // With no rewrite expected, a config that was absent must not have been created, and
            // one that was there must keep its bytes.
            EXPECT_EQ(program.Exists("training/sub/tempora.cfg"), c.config != nullptr) << c.name;
            if (c.config) {
                EXPECT_EQ(program.Read("training/sub/tempora.cfg"), c.config) << c.name;
            }
        }
        EXPECT_EQ(messages.texts.size(), c.messages) << c.name;
    }
}

// A zero byte ends a line of tempora.cfg as it ends a file name: what follows
// it must not become part of a name that opens another file.
TEST(TrainingLibrary, AZeroByteEndsAConfigLine) {
    TempProgramFolder program;
    program.Write("training/sub/a.trn", kGood);
    program.Write("training/sub/b.trn", kGood);
    // An array, not a pointer, so that sizeof counts the text beyond the zero bytes; a string made
    // from a pointer would end at the first one. The first line is left without a name and is
    // skipped. Were b.trn read from it, off:b.trn would come before a.trn.
    const char config[] = "1=\0b.trn\r\n0=a.trn\0junk\r\n1=b.trn\r\n";
    program.Write("training/sub/tempora.cfg", std::string(config, sizeof config - 1));
    RecordingMessages messages;
    TrainingLibrary library(messages);
    library.LoadFolder("sub");
    EXPECT_EQ(Names(library), (std::vector<std::string>{"a.trn", "off:b.trn"}));
}

// Windows allows names of 255 characters: a line of tempora.cfg holding one
// keeps its place and its off mark, before and after the files named short.
TEST(TrainingLibrary, KeepsConfigLinesOfLongFileNames) {
    // With its mark and line end such a line has 253 to 259 characters, so the lengths lie on both
    // sides of 256.
    for (size_t length : {249u, 250u, 252u, 253u, 254u, 255u}) {
        TempProgramFolder program;
        const std::string longName = std::string(length - 4, 'n') + ".trn";
        program.Write("training/sub/a.trn", kGood);
        program.Write("training/sub/" + longName, kGood);
        program.Write("training/sub/z.trn", kGood);
        // The order is the reverse of the order by name, and only the long name is off. If its
        // line were cut or split, the file would count as new and come last and on, and the config
        // would be rewritten.
        const std::string config = "0=z.trn\r\n1=" + longName + "\r\n0=a.trn\r\n";
        program.Write("training/sub/tempora.cfg", config);
        RecordingMessages messages;
        TrainingLibrary library(messages);
        library.LoadFolder("sub");
        EXPECT_EQ(Names(library), (std::vector<std::string>{"z.trn", "off:" + longName, "a.trn"})) << length;
        EXPECT_EQ(program.Read("training/sub/tempora.cfg"), config) << length;
    }
}

// A faulty file's message is also written to the event log, where it can be
// read again once its box is closed, and written there before the box shows.
TEST(TrainingLibrary, SyntaxErrorsGoToTheEventLogToo) {
    TempProgramFolder program;
    program.Write("training/bad.trn", "[B]\r\n\r\n" + std::string(kFaulty + 5));
    // One object plays both the box and the log, so a single list shows the order of the two
    // across the interfaces.
    struct Order : UserMessages, EventLog {
        void Show(const std::string& text, const std::string&) override { seen.push_back("box: " + text); }
        void Log(const std::string& text) override { seen.push_back("log: " + text); }
        std::vector<std::string> seen;
    } order;
    LoggedUserMessages messages(order, order);
    TrainingLibrary library(messages);
    library.LoadFolder(".");
    EXPECT_EQ(order.seen, (std::vector<std::string>{"log: Syntax error -8 in file /./bad.trn at line 3",
                                                    "box: Syntax error -8 in file /./bad.trn at line 3"}));
}

TEST(TrainingLibrary, ShowsSyntaxErrorsAndReloadsFromScratch) {
    TempProgramFolder program;
    program.Write("training/good.trn", kGood);
    program.Write("training/bad.trn", "\r\n[B]\r\n" + std::string(kFaulty + 5));
    RecordingMessages messages;
    TrainingLibrary library(messages);
    library.LoadFolder(".");
    EXPECT_EQ(library.configPath, program.Native("training/tempora.cfg"));
    EXPECT_EQ(Names(library), (std::vector<std::string>{"off:bad.trn", "good.trn"}));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Syntax error -8 in file /./bad.trn at line 3");
    EXPECT_EQ(messages.captions[0], "Tempora");
    // good.trn is new and brings about the write; bad.trn is recorded in it as off, though on its
    // own it would have caused none.
    EXPECT_EQ(program.Read("training/tempora.cfg"), "1=bad.trn\r\n0=good.trn\r\n");
    EXPECT_EQ(library.files[1]->folder, ".");

    // Loading again replaces the list; the message comes again.
    library.LoadFolder(".");
    // bad.trn is now listed as off but is still read, so its error is found and shown a second
    // time.
    EXPECT_EQ(library.files.size(), 2u);
    EXPECT_EQ(messages.texts.size(), 2u);

    // A training folder that does not exist gives an empty library, quietly.
    library.LoadFolder("nowhere");
    EXPECT_TRUE(library.files.empty());
    EXPECT_EQ(messages.texts.size(), 2u);
    // Loading from a missing folder is quiet, but writing the config there fails and returns a
    // negative code.
    EXPECT_EQ(library.WriteConfig(), -31);
}

// A library with files made from texts, in order, as a loaded folder gives them.
struct Shelf {
    // Has to stand before the library, which is constructed with it: members are initialised in
    // the order they are declared.
    RecordingMessages messages;
    TrainingLibrary library{messages};

    void Add(const std::string& text, bool off = false) { EXPECT_EQ(AddTrainingFile(library, text, off), 0) << text; }
};

// Pv* matches each opponent, so "fourth" joins the others: PvZ has first, third and fourth, PvT
// second and fourth, and PvP fourth alone. The goal times lie around the moments 300 and 400 at
// which the tests choose.
const char* kThreeProtoss =
    "[first]\r\nmatchup=PvZ\r\nat=01:00,Build Pylon\r\nat=05:00,Build Gateway\r\nat=06:00,Late\r\n"
    "[second]\r\nmatchup=PvT\r\nat=01:00,Build Pylon\r\n"
    "[third]\r\nmatchup=PvZ\r\nat=02:00,Build Forge\r\nat=07:00,Later\r\n"
    "[fourth]\r\nmatchup=Pv*\r\nat=03:00,Any\r\n";

TEST(TrainingLibrary, SwitchesBuildOrdersWithinTheMatchup) {
    Shelf shelf;
    shelf.Add(kThreeProtoss);
    TrainingLibrary& library = shelf.library;
    EXPECT_EQ(library.BuildOrderLabel(), "<no BO for match up>");  // Any v Any matches nothing here

    library.SetMatchup(Matchup{Race::Protoss, Race::Zerg}, 0);
    // The label counts among the build orders that match, not by place in the file, so "third"
    // reads 2/3. After the last one the choice wraps to the first.
    struct Step {
        const char* label;
        bool switched;
    } steps[] = {{"1/3 first", true}, {"2/3 third", true}, {"3/3 fourth", true}, {"1/3 first", true}};
    for (const Step& step : steps) {
        EXPECT_EQ(library.BuildOrderLabel(), step.label);
        EXPECT_EQ(library.NextBuildOrder(0), step.switched);
    }

    library.SetMatchup(Matchup{Race::Terran, Race::Zerg}, 0);
    EXPECT_EQ(library.BuildOrderLabel(), "<no BO for match up>");
    EXPECT_FALSE(library.NextBuildOrder(0));

    // One matching build order: there is no other to switch to.
    library.SetMatchup(Matchup{Race::Protoss, Race::Terran}, 0);
    EXPECT_EQ(library.BuildOrderLabel(), "1/2 second");
    EXPECT_TRUE(library.NextBuildOrder(0));
    EXPECT_EQ(library.BuildOrderLabel(), "2/2 fourth");

    // An Any opponent in the matchup matches every opponent.
    library.SetMatchup(Matchup{Race::Protoss, Race::Any}, 0);
    EXPECT_EQ(library.BuildOrderLabel(), "1/4 first");
}

TEST(TrainingLibrary, ChoosingABuildOrderLateMarksThePassedGoalsDone) {
    Shelf shelf;
    shelf.Add(kThreeProtoss);
    TrainingLibrary& library = shelf.library;
    library.SetMatchup(Matchup{Race::Protoss, Race::Zerg}, 0);
    TrainingFile& file = *library.CurrentFile();
    // Put in by hand, so that the next SetMatchup has something to clear. The list holds pointers
    // into the build orders, which therefore must not move while it is in use.
    file.pendingGoals.push_back(&file.buildOrders[0].goals[0]);

    // At 300 seconds the goal of 01:00 has passed and that of 05:00 has not: only goals planned
    // strictly before the time are marked Done.
    library.SetMatchup(Matchup{Race::Protoss, Race::Zerg}, 300);
    const auto& first = file.buildOrders[0].goals;
    EXPECT_TRUE(file.pendingGoals.empty());
    EXPECT_EQ(first[0].status, GoalStatus::Done);
    EXPECT_EQ(first[1].status, GoalStatus::Waiting);  // exactly at 5:00
    EXPECT_EQ(first[2].status, GoalStatus::Waiting);

    // F8 marks the new build order's passed goals and keeps everything else.
    file.pendingGoals.push_back(&file.buildOrders[0].goals[1]);
    // Set by hand in the build order being left, to show that F8 does not touch it. The switch
    // goes to index 2, whose goal at 120 lies before 400 and whose goal at 420 does not.
    file.buildOrders[0].goals[2].status = GoalStatus::Running;
    ASSERT_TRUE(library.NextBuildOrder(400));
    EXPECT_EQ(file.buildOrders[2].goals[0].status, GoalStatus::Done);
    EXPECT_EQ(file.buildOrders[2].goals[1].status, GoalStatus::Waiting);
    EXPECT_EQ(file.buildOrders[0].goals[2].status, GoalStatus::Running);
    EXPECT_EQ(file.pendingGoals.size(), 1u);

    // F7 chooses at the game time; F6 chooses the new file at time 0 and resets.
    library.matchup = Matchup{Race::Protoss, Race::Terran};
    EXPECT_TRUE(library.CycleMatchup(300, false));
    EXPECT_EQ(MatchupLabel(library.matchup), "PvP");
    EXPECT_EQ(library.BuildOrderLabel(), "1/1 fourth");
    EXPECT_EQ(file.buildOrders[3].goals[0].status, GoalStatus::Done);
    EXPECT_EQ(file.buildOrders[0].goals[2].status, GoalStatus::Waiting);

    EXPECT_TRUE(library.NextFile());  // the only file: selected again, goals reset
    EXPECT_EQ(file.buildOrders[3].goals[0].status, GoalStatus::Waiting);
}

TEST(TrainingLibrary, NextFileSkipsFilesThatAreOff) {
    // The search starts after the current file, wraps around and tries the current one last, so
    // the only file that is on is selected again. With all files off it fails and the index stays.
    struct Case {
        std::vector<bool> off;
        int current;
        bool switched;
        int after;
    } cases[] = {
        {{false, true, false}, 0, true, 2},
        {{false, true, false}, 2, true, 0},
        {{true, true, false}, 2, true, 2},
        {{true, true, true}, 1, false, 1},
        {{false}, 0, true, 0},
    };
    for (const Case& c : cases) {
        Shelf shelf;
        for (bool off : c.off) shelf.Add(kThreeProtoss, off);
        shelf.library.currentFile = c.current;
        EXPECT_EQ(shelf.library.NextFile(), c.switched) << c.current;
        EXPECT_EQ(shelf.library.currentFile, c.after) << c.current;
    }

    Shelf empty;
    EXPECT_FALSE(empty.library.NextFile());
    EXPECT_EQ(empty.library.CurrentFile(), nullptr);
    EXPECT_EQ(empty.library.BuildOrderLabel(), "<no file>");
    // With no files SelectFile leaves the index at 0, and SetMatchup leaves the matchup at Any
    // against Any.
    empty.library.SelectFile(3);
    EXPECT_EQ(empty.library.currentFile, 0);
    empty.library.SetMatchup(Matchup{Race::Zerg, Race::Zerg}, 0);
    EXPECT_EQ(MatchupLabel(empty.library.matchup), "*v*");

    // A switched-off file can still be selected by hand; an index without a file changes only the index.
    Shelf shelf;
    shelf.Add(kThreeProtoss, true);
    shelf.library.SelectFile(0);
    EXPECT_NE(shelf.library.CurrentFile(), nullptr);
    // The index is kept though no file has it, so callers of CurrentFile have to expect null.
    shelf.library.SelectFile(5);
    EXPECT_EQ(shelf.library.currentFile, 5);
    EXPECT_EQ(shelf.library.CurrentFile(), nullptr);
    EXPECT_EQ(shelf.library.BuildOrderLabel(), "<no file>");
}

}  // namespace
}  // namespace tempora
