#include <gtest/gtest.h>

#include <string>

#include "coaching/TrainingFile.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

struct ReadOutcome {
    int code;
    int line;
};

ReadOutcome ReadInto(TrainingFile& file, const std::string& text) {
    int line = -99;
    int code = file.ReadText(text, line);
    return {code, line};
}

TEST(TrainingReader, ReportsTheFirstFaultyLineWithItsCode) {
    struct Case {
        const char* text;
        int code;
        int line;
    } cases[] = {
        {"", 0, 0},
        {"; only a comment\r\n\r\n   ; another\r\n", 0, 3},
        {"[main]\r\ntitle=x\r\nversion=2\r\n", -2, 3},
        {"[main]\r\nTITLE=x\r\nApm=12\r\n", 0, 3},
        {"[B]\r\nmatchup=P\r\n", -3, 2},
        {"[B]\r\nmatchup=Pv\r\n", -3, 2},
        {"[B]\r\nmatchup=QvZ\r\n", -3, 2},
        {"[B]\r\nmatchup=PvQ\r\n", -3, 2},
        {"[B]\r\nmatchup=\r\n", -3, 2},
        {"[B]\r\ntitle=x\r\n", -4, 2},
        {"[B]\r\nat = 01:00,Build Pylon\r\n", -4, 2},
        {"[B]\r\nat=\r\n", -5, 2},
        {"[B]\r\nat=,,,\r\n", -5, 2},
        {"[B]\r\nat=01:30\r\n", -6, 2},
        {"[B]\r\nat=1:30,Build Pylon\r\n", -6, 2},
        {"[B]\r\nat=001:30,Build Pylon\r\n", -6, 2},
        {"[B]\r\nat=60:00,Build Pylon\r\n", -7, 2},
        {"[B]\r\nat=-1:00,Build Pylon\r\n", -7, 2},
        {"[B]\r\nat=00:60,Build Pylon\r\n", -8, 2},
        {"[B]\r\nat=02:00+60:00,Train Zealot\r\n", -9, 2},
        {"[B]\r\nat=02:00+00:60,Train Zealot\r\n", -10, 2},
        {"[B]\r\nat=00:18,Build Pylon[-1]\r\n", -11, 2},
        {"[B]\r\nat=00:18,Build Pylon[-5]\r\n", 0, 2},
        // Lines are numbered as a text editor shows them: blank ones count.
        {"\r\n\n[B]\n; note\nat=00:61,Build Pylon\n", -8, 5},
        {"\r\n\r\n[B]\r\n\r\nat=00:18,Build Pylon\r\n; c\r\nat=60:00,X\r\n", -7, 7},
        {"[B]\n\n\n\n\n\n\n\n\n\nat=00:61,X\n", -8, 11},
        {"[B]\r\n   \r\n\r\nat=00:61,X", -8, 4},
        // A CR alone does not end a piece: the rest of that piece is cut away.
        {"[B]\rat=60:00,X\r\n", 0, 1},
        // Lines before the first header, and under a header without "]", are ignored.
        {"foo=1\r\n[B\r\nanything=1\r\n[C]\r\nbar=1\r\n", -4, 5},
        // Only blanks are skipped before a line, so a tab makes an unknown key.
        {"[B]\r\n\tat=00:18,Build Pylon\r\n", -4, 2},
        // A line made only of "=" is skipped; leading "=" before a key are dropped.
        {"[B]\r\n===\r\n==at=00:18,Build Pylon\r\n", 0, 3},
        // A strategy section takes every line, until the next header.
        {"[strategy]\r\n<p>a=b</p>\r\nanything\r\n[main]\r\nx=1\r\n", -2, 5},
    };
    for (const Case& c : cases) {
        TrainingFile file(false, FileKind::Training);
        ReadOutcome outcome = ReadInto(file, c.text);
        EXPECT_EQ(outcome.code, c.code) << c.text;
        EXPECT_EQ(outcome.line, c.line) << c.text;
    }
}

TEST(TrainingReader, ReadsTheFieldsOfGoalLines) {
    struct Case {
        const char* value;
        int time, repeat, duration;
        bool hasDuration;
        const char* text;
        GoalKind kind;
    } cases[] = {
        {"00:18,Build Pylon[26]", 18, 0, 26, true, "Build Pylon", GoalKind::Structure},
        {"02:00+01:30,Train Zealot", 120, 90, 0, false, "Train Zealot", GoalKind::Unit},
        {"02:00+00:00,Train Zealot", 120, 0, 0, false, "Train Zealot", GoalKind::Unit},
        {"05:00,Research Storm[0]", 300, 0, 0, false, "Research Storm", GoalKind::Research},
        {"05:00,Research Storm[abc]", 300, 0, 0, false, "Research Storm", GoalKind::Research},
        {"05:00,Hatch Drone[-5]", 300, 0, -5, false, "Hatch Drone", GoalKind::Unit},
        {"05:00,Build Pylon[26", 300, 0, 26, true, "Build Pylon", GoalKind::Structure},
        // The separators are not examined; the text keeps its leading blanks.
        {"01x05,  Scout", 65, 0, 0, false, "  Scout", GoalKind::Other},
        {"59:59,,Check the minimap,,", 3599, 0, 0, false, "Check the minimap", GoalKind::Other},
    };
    for (const Case& c : cases) {
        TrainingFile file(false, FileKind::Training);
        ASSERT_EQ(ReadInto(file, std::string("[B]\r\nat=") + c.value + "\r\n").code, 0) << c.value;
        ASSERT_EQ(file.buildOrders.size(), 1u);
        ASSERT_EQ(file.buildOrders[0].goals.size(), 1u) << c.value;
        const Goal& goal = file.buildOrders[0].goals[0];
        EXPECT_EQ(goal.time, c.time) << c.value;
        EXPECT_EQ(goal.nextDue, c.time) << c.value;
        EXPECT_EQ(goal.repeat, c.repeat) << c.value;
        EXPECT_EQ(goal.duration, c.duration) << c.value;
        EXPECT_EQ(goal.hasDuration, c.hasDuration) << c.value;
        EXPECT_EQ(goal.text, c.text) << c.value;
        EXPECT_EQ(goal.kind, c.kind) << c.value;
        EXPECT_EQ(goal.status, GoalStatus::Waiting) << c.value;
        EXPECT_EQ(goal.sound, "") << c.value;
    }
}

TEST(TrainingReader, KeepsASoundOnlyWhenItsFileIsInTheSoundsFolder) {
    TempProgramFolder program;
    program.Write("sounds/75.wav", "RIFF");
    program.Write("sounds/voice.ogg", "OggS");
    program.Write("outside.wav", "RIFF");
    program.Write("sounds/sub/inner.wav", "RIFF");
    struct Case {
        const char* field;
        const char* sound;
    } cases[] = {
        {"75", "75.wav"},
        {"75.wav", "75.wav"},
        {"voice.ogg", "voice.ogg"},
        {"78", ""},
        {"voice", ""},
        // Names leading out of the sounds folder count as missing, existing or not.
        {"../outside.wav", ""},
        {"..\\outside.wav", ""},
        {"sub/inner.wav", ""},
        {"C:outside.wav", ""},
    };
    for (const Case& c : cases) {
        TrainingFile file(false, FileKind::Training);
        std::string text = std::string("[B]\r\nat=00:18,Build Pylon[26],") + c.field + ",ignored\r\n";
        ASSERT_EQ(ReadInto(file, text).code, 0) << c.field;
        EXPECT_EQ(file.buildOrders[0].goals[0].sound, c.sound) << c.field;
    }
}

// A folder of files repeats the same few texts and sounds on every goal: each
// is held once per load, and a goal copied out (into a game's results) keeps
// its texts after every file of the load is gone.
TEST(TrainingReader, GoalsOfOneLoadShareTheirTextsWhichOutliveTheFiles) {
    TempProgramFolder program;
    program.Write("sounds/75.wav", "RIFF");
    const std::string text = "[A]\r\nat=00:18,Build Pylon[26],75\r\nat=00:40,Build Pylon,75.wav\r\n"
                             "at=00:50,Build Gateway,75\r\n";
    Goal kept;
    {
        GoalTexts texts;
        TrainingFile first(false, FileKind::Training), second(false, FileKind::Training);
        int line = 0;
        ASSERT_EQ(first.ReadText(text, line, &texts), 0);
        ASSERT_EQ(second.ReadText(text, line, &texts), 0);
        const auto& a = first.buildOrders[0].goals;
        const auto& b = second.buildOrders[0].goals;
        EXPECT_TRUE(a[0].text.SharesWith(a[1].text));
        EXPECT_TRUE(a[0].text.SharesWith(b[0].text)) << "across the files of one load";
        EXPECT_FALSE(a[0].text.SharesWith(a[2].text));
        EXPECT_TRUE(a[0].sound.SharesWith(b[2].sound));
        EXPECT_EQ(a[1].sound, "75.wav") << "the field written with its extension names the same file";
        kept = a[0].WithTimeAndRepeat(20, 2);
    }
    EXPECT_EQ(kept.text, "Build Pylon");
    EXPECT_EQ(kept.sound, "75.wav");
    EXPECT_EQ(kept.kind, GoalKind::Structure);
    Goal copy = kept;
    copy.text = "Build Forge";
    EXPECT_EQ(kept.text, "Build Pylon") << "a new text does not change the goals that shared the old one";
    copy.text = copy.text;
    EXPECT_EQ(copy.text, "Build Forge");
}

TEST(TrainingReader, ReadsMatchupsIgnoringCaseAndTheMiddleCharacter) {
    struct Case {
        const char* value;
        Race player, opponent;
    } cases[] = {
        {"PvT", Race::Protoss, Race::Terran}, {"pvt", Race::Protoss, Race::Terran},
        {"Z T", Race::Zerg, Race::Terran},    {"  TvZ", Race::Terran, Race::Zerg},
        {"*vP", Race::Any, Race::Protoss},    {"xvx", Race::Any, Race::Any},
    };
    for (const Case& c : cases) {
        TrainingFile file(false, FileKind::Training);
        ASSERT_EQ(ReadInto(file, std::string("[B]\r\nmatchup=") + c.value + "\r\n").code, 0) << c.value;
        EXPECT_EQ(file.buildOrders[0].playerRace, c.player) << c.value;
        EXPECT_EQ(file.buildOrders[0].opponentRace, c.opponent) << c.value;
    }
}

TEST(TrainingReader, SortsSectionsIntoMainStrategyCommonAndBuildOrders) {
    TrainingFile file(false, FileKind::Training);
    const char* text =
        "; build orders for Protoss\r\n"
        "[main]\r\n"
        "title=Two gates\r\n"
        "author=Somebody\r\n"
        "description=Early = pressure\r\n"
        "date=01/05/2004\r\n"
        "[PvZ two gates]\r\n"
        "matchup=PvZ\r\n"
        "author=Coach\r\n"
        "at=00:18,Build Pylon[26]\r\n"
        "[strategy]\r\n"
        "<h1>Plan</h1>\r\n"
        "   <p>key=value is text here</p>\r\n"
        "[Common] trailing text\r\n"
        "at=05:00,Check the minimap\r\n"
        "[ main ]\r\n"
        "at=06:00,Expand\r\n"
        "[empty]\r\n"
        "[main]\r\n"
        "title=Two gates, revised\r\n"
        "apm=142 or so\r\n"
        "[PvZ two gates]\r\n"
        "date=today\r\n"
        "[COMMON]\r\n"
        "at=07:00,Scout\r\n"
        "[strategy]\r\n"
        "<p>more</p>\r\n";
    ReadOutcome outcome = ReadInto(file, text);
    ASSERT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.line, 27);
    EXPECT_EQ(file.title, "Two gates, revised");
    EXPECT_EQ(file.author, "Somebody");
    EXPECT_EQ(file.description, "Early = pressure");
    EXPECT_EQ(file.date, "01/05/2004");
    EXPECT_EQ(file.apm, 142);
    EXPECT_EQ(file.strategy, "<h1>Plan</h1>\r\n<p>key=value is text here</p>\r\n<p>more</p>");

    ASSERT_EQ(file.buildOrders.size(), 3u);
    EXPECT_EQ(file.buildOrders[0].title, "PvZ two gates");
    EXPECT_EQ(file.buildOrders[0].author, "Coach");
    EXPECT_EQ(file.buildOrders[0].description, "<no desc>");
    EXPECT_EQ(file.buildOrders[0].goals.size(), 1u);
    EXPECT_EQ(file.buildOrders[1].title, " main ");
    EXPECT_EQ(file.buildOrders[1].playerRace, Race::Any);
    // A second section of the same name is a second build order.
    EXPECT_EQ(file.buildOrders[2].title, "PvZ two gates");
    EXPECT_EQ(file.buildOrders[2].date, "today");
    EXPECT_TRUE(file.buildOrders[2].goals.empty());

    ASSERT_EQ(file.commonBuildOrders.size(), 2u);
    EXPECT_EQ(file.commonBuildOrders[0].goals[0].text, "Check the minimap");
    EXPECT_EQ(file.commonBuildOrders[1].title, "COMMON");
}

TEST(TrainingReader, KeepsWhatWasReadBeforeTheFaultyLine) {
    TrainingFile file(false, FileKind::Training);
    const char* text =
        "[main]\r\ntitle=T\r\n"
        "[A]\r\nmatchup=PvZ\r\nat=00:10,Build Pylon\r\n"
        "[B]\r\nmatchup=TvZ\r\nat=00:20,Build Supply Depot\r\nat=00:77,Broken\r\nat=00:30,Never read\r\n";
    ReadOutcome outcome = ReadInto(file, text);
    EXPECT_EQ(outcome.code, -8);
    EXPECT_EQ(outcome.line, 9);
    EXPECT_EQ(file.title, "T");
    ASSERT_EQ(file.buildOrders.size(), 2u);
    EXPECT_EQ(file.buildOrders[1].title, "B");
    ASSERT_EQ(file.buildOrders[1].goals.size(), 1u);
    EXPECT_EQ(file.buildOrders[1].goals[0].text, "Build Supply Depot");
}

TEST(TrainingReader, SplitsLongLinesIntoPiecesOf254Characters) {
    // 254 characters of the goal line, then the 46 that are left over
    // come as a line of their own: "description=..." continues the section.
    std::string goal = "at=00:18," + std::string(245, 'x');
    ASSERT_EQ(goal.size(), 254u);
    std::string tail = "description=" + std::string(34, 'y');
    ASSERT_EQ(goal.size() + tail.size(), 300u);
    TrainingFile file(false, FileKind::Training);
    ReadOutcome outcome = ReadInto(file, "[B]\r\n" + goal + tail + "\r\nat=00:70,late\r\n");
    EXPECT_EQ(outcome.code, -8);
    EXPECT_EQ(outcome.line, 3) << "the pieces of a long line share its number";
    ASSERT_EQ(file.buildOrders.size(), 1u);
    EXPECT_EQ(file.buildOrders[0].goals[0].text, std::string(245, 'x'));
    EXPECT_EQ(file.buildOrders[0].description, std::string(34, 'y'));

    // A continuation that is not a key line of its own is an unknown key.
    TrainingFile other(false, FileKind::Training);
    outcome = ReadInto(other, "[B]\r\n" + goal + "zz\r\n");
    EXPECT_EQ(outcome.code, -4);
    EXPECT_EQ(outcome.line, 2);
}

TEST(TrainingReader, ReadsFilesFromTheTrainingFolderAndByFullPath) {
    TempProgramFolder program;
    program.Write("training/pvz.trn", "[B]\nmatchup=PvZ\nat=00:18,Build Pylon\n");
    program.Write("training/zerg/zvt.trn", "\n\n[B]\nat=60:00,Hatch Drone\n");

    TrainingFile top(false, FileKind::Training);
    int line = -1;
    EXPECT_EQ(top.Read(".", "pvz.trn", line), 0);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(top.folder, ".");
    EXPECT_EQ(top.fileName, "pvz.trn");
    EXPECT_EQ(top.buildOrders.size(), 1u);

    TrainingFile sub(false, FileKind::Training);
    EXPECT_EQ(sub.Read("zerg", "zvt.trn", line), -7);
    EXPECT_EQ(line, 4);

    TrainingFile missing(false, FileKind::Training);
    line = 77;
    EXPECT_EQ(missing.Read(".", "nothing.trn", line), -30);
    EXPECT_EQ(line, 77);

    TrainingFile byPath(false, FileKind::Results);
    EXPECT_EQ(byPath.ReadPath(program.Native("training/pvz.trn"), line), 0);
    EXPECT_EQ(byPath.fileName, "pvz.trn");
    EXPECT_EQ(byPath.folder, "");
    EXPECT_EQ(byPath.kindFolder, "results");
}

TEST(TrainingReader, LoadingGivesNoRecordForAFileThatCannotBeOpened) {
    TempProgramFolder program;
    program.Write("training/bad.trn", "[B]\r\nat=00:61,x\r\n");
    LoadedFile missing = LoadTrainingFile(".", "none.trn", false);
    EXPECT_EQ(missing.code, -30);
    EXPECT_EQ(missing.file, nullptr);

    LoadedFile bad = LoadTrainingFile(".", "bad.trn", false);
    EXPECT_EQ(bad.code, -8);
    ASSERT_NE(bad.file, nullptr);
    EXPECT_EQ(SyntaxErrorText(bad.code, ".", "bad.trn", bad.line),
              "Syntax error -8 in file /./bad.trn at line 2");
}

}  // namespace
}  // namespace tempora

namespace tempora {
namespace {

// Files are read in blocks of about 64 KiB: lines and long-line pieces that
// cross a block's end must come out exactly as from the whole text at once.
TEST(TrainingReader, ReadsLargeFilesAsTheWholeTextAtOnce) {
    TempProgramFolder program;
    std::string body;
    while (body.size() < 65200) body += "at=00:18,Build Pylon[26]\r\n";
    // A 300-character line (two pieces, the second a key line of its own), an
    // empty line and LF-only lines, then more goals and a faulty last line.
    body += "at=01:00," + std::string(245, 'x') + "description=" + std::string(34, 'y') + "\r\n\r\n\n";
    body += "at=02:00,After\n";
    for (int i = 0; i < 40; ++i) body += "at=03:00,Tail\r\n";
    body += "at=03:61,Broken\r\n";

    // Shifting everything by a comment of growing length moves each line over the block's end.
    for (size_t shift = 0; shift < 500; shift += 7) {
        std::string text = "; " + std::string(shift, '-') + "\r\n[B]\r\n" + body;
        TrainingFile fromText(false, FileKind::Training);
        int textLine = 0;
        int textCode = fromText.ReadText(text, textLine);
        TrainingFile fromFile(false, FileKind::Training);
        int fileLine = 0;
        int fileCode = fromFile.ReadPath(program.Write("big.trn", text), fileLine);

        // Lines as an editor numbers them: the comment and the 300-character
        // line are one line each however many pieces they take, the two
        // blank lines count.
        ASSERT_EQ(textCode, -8) << shift;
        EXPECT_EQ(textLine, 1 + 1 + static_cast<int>(65200 / 26 + 1) + 1 + 2 + 1 + 40 + 1) << shift;
        EXPECT_EQ(fileCode, textCode) << shift;
        EXPECT_EQ(fileLine, textLine) << shift;
        ASSERT_EQ(fromFile.buildOrders.size(), 1u) << shift;
        const BuildOrder& read = fromFile.buildOrders[0];
        EXPECT_EQ(read.goals.size(), fromText.buildOrders[0].goals.size()) << shift;
        EXPECT_EQ(read.description, std::string(34, 'y')) << shift;
        EXPECT_EQ(read.goals.back().text, "Tail") << shift;
    }

    // Without the long line the whole file is read, up to the faulty last line.
    std::string text = "[B]\r\n";
    for (int i = 0; i < 10000; ++i) text += "at=00:10,Train Probe[17],61\r\n";
    text += "at=03:61,Broken";  // no line end at the end of the file
    TrainingFile file(false, FileKind::Training);
    int line = 0;
    EXPECT_EQ(file.ReadPath(program.Write("long.trn", text), line), -8);
    EXPECT_EQ(line, 10002);
    EXPECT_EQ(file.buildOrders[0].goals.size(), 10000u);
}

}  // namespace
}  // namespace tempora
