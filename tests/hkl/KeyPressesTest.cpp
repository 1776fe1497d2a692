/*
 * Feeds timed key events to KeyPresses and checks which key-downs it counts as presses. A held key
 * sends further downs that must not count, yet a key whose release was never seen must count when
 * it is pressed again. What tells them apart is the time since that key's last down and whether
 * another key went down between. Each case starts from a fresh KeyPresses, as its answers depend
 * on the events before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hkl/KeyPresses.h"

namespace tempora {
namespace {

// One keyboard event: a key down ('v') or up ('^') at a time in milliseconds.
struct Event {
    char key;
    char way;
    std::uint32_t time;
};

// The keys counted as presses, in order.
std::string Presses(const std::vector<Event>& events) {
    KeyPresses presses;
    std::string counted;
    for (const Event& e : events) {
        // An up is never counted itself; it only makes the next down of that key count.
        if (e.way == '^') {
            presses.Up(static_cast<std::uint32_t>(e.key));
        } else if (presses.Down(static_cast<std::uint32_t>(e.key), e.time)) {
            counted += e.key;
        }
    }
    return counted;
}

TEST(KeyPresses, AHeldKeyIsOnePressAndEveryReleasedKeyPressCounts) {
    // A first repeat may come a full 1000 ms after the press and later ones 400 ms apart. Once
    // released, the key counts again after only 50 ms, at 1900. In the wrap row the unsigned
    // difference from 0xFFFFFF00 to 0x100 is 512 ms, an ordinary first repeat.
    struct Case {
        const char* what;
        std::vector<Event> events;
        const char* presses;
    } cases[] = {
        {"taps", {{'A', 'v', 0}, {'A', '^', 80}, {'A', 'v', 200}, {'A', '^', 260}, {'B', 'v', 300}}, "AAB"},
        {"held with the slowest first repeat, then the slowest rate",
         {{'A', 'v', 0}, {'A', 'v', 1000}, {'A', 'v', 1400}, {'A', 'v', 1800}, {'A', '^', 1850}, {'A', 'v', 1900}},
         "AA"},
        {"held with the usual rate", {{'A', 'v', 0}, {'A', 'v', 500}, {'A', 'v', 533}, {'A', 'v', 566}}, "A"},
        {"a key held under another that repeats now",
         {{'A', 'v', 0}, {'A', 'v', 500}, {'B', 'v', 520}, {'B', 'v', 1020}, {'B', '^', 1100}, {'A', '^', 1200}},
         "AB"},
        {"the clock wraps while a key is held",
         {{'A', 'v', 0xFFFFFF00u}, {'A', 'v', 0x00000100u}, {'A', 'v', 0x00000130u}}, "A"},
    };
    for (const Case& c : cases) EXPECT_EQ(Presses(c.events), c.presses) << c.what;
}

TEST(KeyPresses, ALostKeyUpCostsOnePressAtMost) {
    // The key-up of the first press never arrives (it went to the secure
    // desktop, or another program's hook swallowed it).
    struct Case {
        // A gap of 2000 ms is too long for a repeat, so it counts even without a key-up, while one
        // of 300 ms looks just like a first repeat and is lost. Since a keyboard repeats only the
        // key pressed last, a down of A after one of B is a new press however soon it comes.
        const char* what;
        std::vector<Event> events;
        const char* presses;
    } cases[] = {
        {"pressed again much later", {{'A', 'v', 0}, {'A', 'v', 5000}, {'A', '^', 5080}, {'A', 'v', 6000}}, "AAA"},
        {"pressed again after another key",
         {{'A', 'v', 0}, {'B', 'v', 300}, {'B', '^', 350}, {'A', 'v', 400}, {'A', '^', 450}}, "ABA"},
        {"pressed again at once: that press is lost, its key-up seen",
         {{'A', 'v', 0}, {'A', 'v', 300}, {'A', '^', 350}, {'A', 'v', 400}}, "AA"},
        {"no key-up ever arrives, presses a second apart",
         {{'A', 'v', 0}, {'A', 'v', 2000}, {'A', 'v', 4000}, {'A', 'v', 6000}}, "AAAA"},
        {"no key-up ever arrives, other keys between",
         {{'A', 'v', 0}, {'B', 'v', 100}, {'A', 'v', 200}, {'B', 'v', 300}, {'A', 'v', 400}}, "ABABA"},
        {"a long-held key's repeats end, it is pressed again later",
         {{'A', 'v', 0}, {'A', 'v', 500}, {'A', 'v', 533}, {'A', 'v', 3000}}, "AA"},
    };
    for (const Case& c : cases) EXPECT_EQ(Presses(c.events), c.presses) << c.what;
}

}  // namespace
}  // namespace tempora
