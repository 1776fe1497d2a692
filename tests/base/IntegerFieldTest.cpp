/*
 * Pins down ParseIntegerField: a signed decimal int with blanks around it is stored, and other
 * text returns false and leaves the output as it was.
 */
#include <gtest/gtest.h>

#include "base/IntegerField.h"

using tempora::ParseIntegerField;

TEST(IntegerField, AcceptsASignedNumberWithBlanksAround) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int.
    struct Case { const char* text; int value; } cases[] = {
        {"0", 0}, {"42", 42}, {" 7 ", 7}, {"-5", -5}, {"+12", 12}, {"\t300\r\n", 300},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"007", 7},
    };
    for (const auto& c : cases) {
        // No case expects 99, so a missing store would show.
        int value = 99;
        EXPECT_TRUE(ParseIntegerField(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(IntegerField, RejectsAnythingElseAndKeepsTheValue) {
    const char* cases[] = {"", "   ", "-", "+", "abc", "12a", "1 2", "1.5", "0x10", "--1",
                           "2147483648", "-2147483649", "99999999999999999999"};
    for (const char* text : cases) {
        int value = 99;
        EXPECT_FALSE(ParseIntegerField(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 99) << text;
    }
}
