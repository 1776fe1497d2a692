#pragma once

namespace tempora {

// The virtual-key codes of the keys the tests press, as the input hook reports them.
constexpr int kPause = 19;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kF5 = 116;
constexpr int kF6 = 117;
constexpr int kF7 = 118;
constexpr int kF8 = 119;
constexpr int kF9 = 120;
constexpr int kF11 = 122;

}  // namespace tempora
