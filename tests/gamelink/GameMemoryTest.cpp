#include <gtest/gtest.h>

#include <cstring>

#include "fakes/SimulatedGame.h"
#include "gamelink/GameMemory.h"

using namespace tempora;

namespace {

// A process that records the addresses it is asked for and can fail reads.
class ProbeProcess : public GameProcess {
public:
    bool Read(std::uint32_t address, void* into, std::size_t length) override {
        readAt = address;
        std::memset(into, 0xAB, length);
        return succeed;
    }
    void Write(std::uint32_t address, const void*, std::size_t) override { writtenAt = address; }
    bool WaitForExit(std::uint32_t) override { return false; }
    std::string ExecutablePath() override { return ""; }
    bool succeed = true;
    std::uint32_t readAt = 0;
    std::uint32_t writtenAt = 0;
};

}  // namespace

TEST(GameMemory, AddsTheImageOffsetOnReadAndWriteAndZeroesAFailedRead) {
    ProbeProcess process;
    GameMemory memory(process);
    EXPECT_EQ(memory.ReadUnsigned(game_address::kFrameCounter), 0xABABABABu);
    EXPECT_EQ(process.readAt, 0x5014BCu);
    const std::int32_t zero = 0;
    memory.Write(game_address::kMinerals, &zero, sizeof zero);
    EXPECT_EQ(process.writtenAt, 0x69013Cu);

    process.succeed = false;
    unsigned char name[32];
    memory.Read(game_address::kLocalName, name, sizeof name);
    for (unsigned char byte : name) ASSERT_EQ(byte, 0) << "a failed read yields zero bytes only";
    EXPECT_EQ(memory.Minerals(), 0);
}

TEST(GameMemory, TypedReadsAreLittleEndianAndSigned) {
    VirtualClock clock;
    SimulatedGame game(clock);
    auto process = game.Open();
    GameMemory memory(*process);
    game.SetMinerals(-5);
    game.SetGas(1234567);
    game.HoldFrames(0x01020304);
    EXPECT_EQ(memory.Minerals(), -5);
    EXPECT_EQ(memory.Gas(), 1234567);
    EXPECT_EQ(memory.FrameCounter(), 0x01020304u);
    EXPECT_EQ(GameTimeFromFrames(24 * 65), 65000u);
    EXPECT_EQ(GameTimeFromFrames(0xFFFFFFFFu), 0xFFFFFFFFu * 1000u / 24u) << "unsigned 32-bit, as the game wraps";
}

TEST(GameMemory, ParsesTheSupplyText) {
    struct Case {
        const char* text;
        int used;
        int maximum;
        bool hasMaximum;
    } cases[] = {
        {"\x03" "21/26", 21, 26, true},
        {"\x03" "190/200", 190, 200, true},
        {"\x03/26", 0, 26, true},             // the slash right after the leading byte
        {"\x03" "21 / 26", 21, 26, true},     // blanks before a number are skipped
        {"\x03" "9x/12", 9, 12, true},        // the used number ends at the first non-digit
        {"\x03" "21", 21, 0, false},          // no slash: no maximum
        {"", 0, 0, false},
        // Garbage in the field: every number is held within the game's own
        // range, so that "maximum - used" can never overflow.
        {"\x03" "2147483647/-99", 99999, -99, true},
        {"\x03" "9999999999/5", 99999, 5, true},
        {"\x03" "-9999999/+012", -99999, 12, true},
        {"\x03" "000000000042/7", 42, 7, true},   // leading zeros are not a large number
    };
    for (const Case& c : cases) {
        char text[16] = {};
        std::memcpy(text, c.text, std::strlen(c.text));
        const Supply supply = ParseSupply(text);
        EXPECT_EQ(supply.used, c.used) << c.text;
        if (c.hasMaximum) {
            EXPECT_EQ(supply.maximum, c.maximum) << c.text;
        }
        EXPECT_EQ(supply.hasMaximum, c.hasMaximum) << c.text;
    }

    char unended[16];
    std::memset(unended, '7', sizeof unended);  // fills the field: no zero byte, no slash
    EXPECT_FALSE(ParseSupply(unended).hasMaximum);
}

TEST(GameMemory, FindsTheFirstSlotCarryingTheLocalNameExactly) {
    VirtualClock clock;
    SimulatedGame game(clock);
    auto process = game.Open();
    GameMemory memory(*process);

    EXPECT_FALSE(memory.FindLocalPlayer()) << "empty local name: no player, even with an empty slot";

    game.SetLocalName("Demo");
    game.SetPlayer(0, "demo", 0);      // case differs
    game.SetPlayer(1, "Demo2", 1);     // longer
    game.SetPlayer(3, "Demo", 2);
    game.SetPlayer(5, "Demo", 0);      // a later slot with the same name loses
    auto slot = memory.FindLocalPlayer();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->RaceByte(), 2);
    EXPECT_EQ(slot->Name(), "Demo");

    game.SetPlayer(3, "Other", 2);
    game.SetPlayer(5, "Other", 0);
    EXPECT_FALSE(memory.FindLocalPlayer());
}

TEST(GameMemory, ReadsNamesThatFillTheirFieldWithinItsBounds) {
    VirtualClock clock;
    SimulatedGame game(clock);
    auto process = game.Open();
    GameMemory memory(*process);
    const std::string full25(25, 'n');
    game.SetLocalName(full25);
    game.SetPlayer(0, full25, 1);
    game.SetPlayer(1, "followed by bytes of the next slot", 0);
    auto slot = memory.FindLocalPlayer();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Name(), full25);

    game.SetLocalName(std::string(40, 'x'));  // fills the 32-byte field
    EXPECT_EQ(memory.LocalName(), std::string(32, 'x'));
}
