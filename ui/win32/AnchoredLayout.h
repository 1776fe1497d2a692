#pragma once
#include <windows.h>

#include <vector>

#include "base/Anchor.h"

namespace tempora {

// A dialog's controls following its edges as it grows, each as an anchor
// table says. The dialog's size and its controls' places when it is taken
// are its design; a later size places every control anew from that design,
// so sizes back and forth never drift.
class AnchoredLayout {
public:
    // The design: `dialog`'s client size and each of its own controls
    // (not their inner windows, as a list's header) where they stand now.
    void Take(HWND dialog, const AnchorTable& table);
    // Every control placed for a client area of `width` x `height`.
    void Apply(int width, int height) const;

private:
    struct Placed {
        HWND control;
        Rect designed;
        Anchor anchor;
    };
    HWND dialog_ = nullptr;
    int designedWidth_ = 0;
    int designedHeight_ = 0;
    std::vector<Placed> controls_;
};

}  // namespace tempora
