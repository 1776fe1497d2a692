#include <gtest/gtest.h>

#include <string>

#include "ReplayWriter.h"
#include "replay/Explode.h"
#include "replay/ImplodeCodes.h"

namespace tempora::replay {
namespace {

using testing::Bytes;

std::string ExplodeToText(const Bytes& stream, size_t capacity, const char*& error) {
    std::string out(capacity, '\0');
    size_t written = 0;
    error = Explode(stream.data(), stream.size(), reinterpret_cast<uint8_t*>(out.data()), capacity, written);
    out.resize(written);
    return out;
}

TEST(ExplodeTest, TheKnownVectorMakesItsText) {
    const char* error = nullptr;
    EXPECT_EQ(ExplodeToText({0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f}, 100, error), "AIAIAIAIAIAIA");
    EXPECT_EQ(error, nullptr);
}

// Round trips through the tests' encoder: literals, overlapping matches, the
// short matches of length 2, the longest ones, every dictionary size.
TEST(ExplodeTest, WhatTheEncoderMakesComesBackWhole) {
    Bytes mixed;
    for (int i = 0; i < 5000; ++i) mixed.push_back(static_cast<uint8_t>((i * 7919) % 251 % (i % 13 + 1)));
    const Bytes cases[] = {
        {},
        {'x'},
        Bytes(600, 'a'),                  // one match past the longest length (518)
        {'a', 'b', 'a', 'b', 'c', 'a', 'b'},  // length 2 and 3 matches
        mixed,
    };
    for (const Bytes& data : cases) {
        for (int dictionaryBits : {4, 5, 6}) {
            const Bytes stream = testing::Implode(data, dictionaryBits);
            Bytes out(data.size() + 1);
            size_t written = 0;
            const char* error = Explode(stream.data(), stream.size(), out.data(), data.size(), written);
            EXPECT_EQ(error, nullptr) << data.size() << " bytes, dictionary bits " << dictionaryBits;
            out.resize(written);
            EXPECT_EQ(out, data) << data.size() << " bytes, dictionary bits " << dictionaryBits;
        }
    }
}

TEST(ExplodeTest, DamagedStreamsAreErrorsWithinTheirBounds) {
    const Bytes known{0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f};
    Bytes zeros(2000, 0x00);
    zeros[1] = 4;
    struct Case {
        const char* name;
        Bytes stream;
        size_t capacity;
        const char* error;
    };
    const Case cases[] = {
        {"no header", {0x00}, 100, "explode: no header"},
        {"literal mode 2", {0x02, 0x04, 0x00}, 100, "explode: unknown literal mode"},
        {"dictionary bits 7", {0x00, 0x07, 0x00}, 100, "explode: dictionary size out of range"},
        {"cut before its end code", Bytes(known.begin(), known.end() - 2), 100,
         "explode: the data ends before the end code"},
        {"zero bits forever", zeros, 1 << 16, "explode: the data ends before the end code"},
        {"more than expected", known, 12, "explode: the data makes more bytes than expected"},
        // A flag bit 1 first: a match before any byte was made.
        {"match before the start", {0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, 100,
         "explode: a match reaches before the start of the data"},
    };
    for (const Case& c : cases) {
        const char* error = nullptr;
        ExplodeToText(c.stream, c.capacity, error);
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_STREQ(error, c.error) << c.name;
    }
}

// The coded-literal mode's table is checked against its own description:
// every code is a different, prefix-free word (a table typed wrong would
// collide or leave a gap in the code space).
TEST(ExplodeTest, TheFixedCodeTablesFillTheirCodeSpaceExactly) {
    // Kraft sums of 1, in units of 2^-16.
    auto sum = [](const auto& codes) {
        long total = 0;
        for (const auto& code : codes) total += code.length ? 1L << (16 - code.length) : 0;
        return total;
    };
    EXPECT_EQ(sum(ImplodeLiteralCodes()), 1L << 16);
    EXPECT_EQ(sum(ImplodeLengthCodes()), 1L << 16);
    EXPECT_EQ(sum(ImplodeDistanceCodes()), 1L << 16);
}

}  // namespace
}  // namespace tempora::replay
