/*
 * Builds replay files in memory with the test writer, reads them back and checks that what went in
 * comes out. A shared small game is written in each form with compressed and raw chunks, and the
 * other tests start from it and replace its commands or add player slots to reach one edge of the
 * reader. Reads expected to succeed go through one helper that reports the reader's error text.
 */
#include <gtest/gtest.h>

#include "ReplayWriter.h"
#include "replay/ReplayReader.h"

namespace tempora::replay {
namespace {

using testing::Bytes;
using testing::Chunks;
using testing::CommandBytes;
using testing::ReplayContent;

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. After a
// failed read the caller still gets the replay as the reader left it, so tests check sizes before
// they index.
Replay ReadOk(const Bytes& file, bool commands = true) {
    Replay replay;
    std::string error;
    EXPECT_TRUE(ReadReplay(file.data(), file.size(), commands, replay, error)) << error;
    return replay;
}

// One small game: two players, a building, a unit, research, a selection.
ReplayContent SmallGame(ReplayForm form) {
    ReplayContent content;
    content.form = form;
    // Only the selection is written differently for 1.21; the other commands take no form.
    const bool newForm = form == ReplayForm::V121;
    // Seven commands in three blocks, at frames 10, 300 and 900. Player 0 gives three of them
    // (selection, building, upgrade) and player 1 four, which are the counts the form test
    // expects.
    content.commands = CommandBytes()
                           .At(10)
                           .Select(0, {0x1234, 0x0567}, newForm)
                           .Build(0, build_order::kProtossBuilding, 40, 50, 0x9C)
                           .At(300)
                           .Train(1, 0x29)
                           .Tech(1, 11)
                           .Add(1, 0x18)
                           .At(900)
                           .Upgrade(0, 3)
                           .BuildingMorph(1, 0x83)
                           .bytes();
    return content;
}

struct FormCase {
    ReplayForm form;
    Chunks chunks;
    ReplayForm readAs;
};

// Every form, compressed and raw. A raw header leaves nothing to tell 1.18
// from classic by; both read the same but for the form's name.
TEST(ReplayReaderTest, EveryFormGivesItsHeaderPlayersAndTypedCommands) {
    const FormCase cases[] = {
        {ReplayForm::Classic, Chunks::Compressed, ReplayForm::Classic},
        {ReplayForm::Classic, Chunks::Raw, ReplayForm::Classic},
        {ReplayForm::V118, Chunks::Compressed, ReplayForm::V118},
        {ReplayForm::V118, Chunks::Raw, ReplayForm::Classic},
        {ReplayForm::V121, Chunks::Compressed, ReplayForm::V121},
        {ReplayForm::V121, Chunks::Raw, ReplayForm::V121},
    };
    for (const FormCase& c : cases) {
        // Puts the form in the tens and the chunk kind in the units, so a failure shows which case
        // it came from.
        SCOPED_TRACE(static_cast<int>(c.form) * 10 + static_cast<int>(c.chunks));
        const Replay replay = ReadOk(testing::WriteReplay(SmallGame(c.form), c.chunks));
        const ReplayHeader& header = replay.header;
        EXPECT_EQ(header.form, c.readAs);
        EXPECT_EQ(header.engine, 1);
        // The small game sets only its form and commands, so this and the other header values
        // expected here are the defaults of the writer's content. A change to those defaults must
        // be made here too.
        EXPECT_EQ(header.frames, 1428u);
        EXPECT_EQ(header.startTime, 1700000000u);
        EXPECT_EQ(header.title, "test game");
        EXPECT_EQ(header.hostName, "host");
        EXPECT_EQ(header.mapName, "Test Map");
        EXPECT_EQ(header.mapWidth, 128);
        EXPECT_EQ(header.mapHeight, 96);
        EXPECT_EQ(header.speed, 6);
        EXPECT_EQ(header.gameType, 15);
        ASSERT_EQ(header.players.size(), 2u);
        EXPECT_EQ(header.players[0].name, "Alpha");
        EXPECT_EQ(header.players[0].race, race::kProtoss);
        EXPECT_EQ(header.players[1].name, "Beta");
        EXPECT_EQ(header.players[1].id, 1);
        EXPECT_EQ(header.players[1].team, 2);
        EXPECT_TRUE(header.players[1].IsHuman());

        ASSERT_EQ(replay.commands.size(), 7u);
        const Command& select = replay.commands[0];
        EXPECT_EQ(select.frame, 10u);
        // std::get throws when the payload is of another kind, so a wrongly typed command fails
        // the test here.
        const auto& selected = std::get<SelectionPayload>(select.payload);
        // The same unit tags must come back whichever of the two selection layouts was written.
        EXPECT_EQ(std::vector<uint32_t>(selected.begin(), selected.end()), (std::vector<uint32_t>{0x1234, 0x0567}));
        const Command& build = replay.commands[1];
        ASSERT_TRUE(build.Is(CommandType::Build));
        const auto& placed = std::get<BuildPayload>(build.payload);
        EXPECT_EQ(placed.order, build_order::kProtossBuilding);
        EXPECT_EQ(placed.x, 40);
        EXPECT_EQ(placed.y, 50);
        EXPECT_EQ(placed.unit, 0x9C);
        EXPECT_EQ(replay.commands[2].frame, 300u);
        EXPECT_EQ(replay.commands[2].player, 1);
        EXPECT_EQ(std::get<UnitPayload>(replay.commands[2].payload).unit, 0x29);
        // Technologies and upgrades share one payload type, so the id alone does not tell which is
        // meant: 11 here is a technology, 3 below an upgrade.
        EXPECT_EQ(std::get<ResearchPayload>(replay.commands[3].payload).id, 11);
        EXPECT_TRUE(replay.commands[4].Is(CommandType::CancelBuild));
        // A command without arguments still takes its place in the list, with an empty payload.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(replay.commands[4].payload));
        EXPECT_EQ(std::get<ResearchPayload>(replay.commands[5].payload).id, 3);
        EXPECT_EQ(std::get<UnitPayload>(replay.commands[6].payload).unit, 0x83);
        EXPECT_EQ(CommandsOf(replay, 1).size(), 4u);
    }
}

// The header and its players must be complete although the command bytes hold a type that cannot
// be parsed, which shows that they are not looked into.
TEST(ReplayReaderTest, AHeaderOnlyReadStepsOverTheCommands) {
    ReplayContent content = SmallGame(ReplayForm::V121);
    content.commands = CommandBytes().At(5).Add(0, 0x66).bytes();  // a type no form has
    const Replay replay = ReadOk(testing::WriteReplay(content), false);
    EXPECT_EQ(replay.header.players.size(), 2u);
    EXPECT_TRUE(replay.commands.empty());
}

// A raw chunk is told by its length alone, even when it starts like a zlib stream.
TEST(ReplayReaderTest, ARawChunkThatLooksLikeZlibIsRaw) {
    ReplayContent content = SmallGame(ReplayForm::V118);
    // The section begins with the frame number, low byte first, so frame 0x9C78 puts 78 9C at its
    // start, the usual first two bytes of a zlib stream.
    content.commands = CommandBytes().At(0x9C78).Train(0, 0x41).bytes();
    // The game must last at least until this frame, 40056, since the reader refuses commands past
    // the last frame the header states.
    content.frames = 0x9C78;
    // Guards the premise: if the writer laid out the frame otherwise, the test would prove
    // nothing.
    ASSERT_EQ(content.commands[0], 0x78);
    Bytes file = testing::WriteReplay(content);
    const Replay replay = ReadOk(file);
    ASSERT_EQ(replay.commands.size(), 1u);
    EXPECT_EQ(replay.commands[0].frame, 0x9C78u);
}

TEST(ReplayReaderTest, CommandsOfEveryPayloadShapeAreRead) {
    ReplayContent content = SmallGame(ReplayForm::V121);
    // Each command starts where the one before it ends, so a wrong length for one shape would also
    // spoil those after it. Save Game states its own length: the u32 says 2, and two bytes follow.
    content.commands = CommandBytes()
                           .At(1)
                           .Add(0, 0x14, Bytes(9, 1))  // Right Click, fixed fields
                           .Add(0, 0x06, {2, 0, 0, 0, 'a', 'b'})  // Save Game, a u32-sized blob
                           .Add(0, 0x5C, Bytes(81, 'x'))  // Chat, text not kept
                           .Add(0, 0x13, {1, 4})  // Hotkey
                           .Select(0, {0x11223344}, true)
                           .Add(0, 0x61, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 7})  // 1.21 Targeted Order: 7 fields
                           .bytes();
    const Replay replay = ReadOk(testing::WriteReplay(content));
    ASSERT_EQ(replay.commands.size(), 6u);
    EXPECT_EQ(std::get<FieldsPayload>(replay.commands[0].payload).count, 5);
    // The first field takes two of the nine bytes, 01 01, which give 0x0101.
    EXPECT_EQ(std::get<FieldsPayload>(replay.commands[0].payload).values[0], 0x0101u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(replay.commands[1].payload));
    // Of the 81 bytes of chat only one field is kept.
    EXPECT_EQ(std::get<FieldsPayload>(replay.commands[2].payload).count, 1);
    EXPECT_EQ(std::get<FieldsPayload>(replay.commands[3].payload).values[1], 4u);
    const auto& selected = std::get<SelectionPayload>(replay.commands[4].payload);
    EXPECT_EQ(std::vector<uint32_t>(selected.begin(), selected.end()), std::vector<uint32_t>{0x11223344});
    const auto& targeted = std::get<FieldsPayload>(replay.commands[5].payload);
    // Twelve bytes make seven fields: five of two bytes, holding 1 to 5, then two of one byte,
    // holding 6 and 7.
    ASSERT_EQ(targeted.count, 7);
    EXPECT_EQ(targeted.values[4], 5u);  // unit
    EXPECT_EQ(targeted.values[6], 7u);  // queued
}

// Only occupied slots of humans and computers are players.
TEST(ReplayReaderTest, OpenSlotsAreNoPlayers) {
    ReplayContent content = SmallGame(ReplayForm::V121);
    content.players.push_back({2, 2, 1, 1, 3, "Computer"});
    content.players.push_back({3, 3, 6, 1, 3, "Rescuable"});  // neither human nor computer
    content.players.push_back({4, 4, 2, 1, 3, ""});
    const Replay replay = ReadOk(testing::WriteReplay(content));
    // The two players of the small game and the computer; the other two added slots are left out,
    // and the computer follows at index 2.
    ASSERT_EQ(replay.header.players.size(), 3u);
    EXPECT_EQ(replay.header.players[2].name, "Computer");
    EXPECT_FALSE(replay.header.players[2].IsHuman());
}

}  // namespace
}  // namespace tempora::replay
