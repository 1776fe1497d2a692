#pragma once
#include <initializer_list>
#include <vector>

#include "base/Rect.h"

namespace tempora {

// How a control follows its window's edges as the window grows, along one
// axis: it keeps its distance to the near edge (left or top: it stays put),
// to the far edge (right or bottom: it moves with it), or to both (it grows).
enum class Follow { Near, Far, Both };

struct Anchor {
    Follow across = Follow::Near;
    Follow down = Follow::Near;
};

// Where a control that stands at `designed` in a window designed
// `designedWidth` x `designedHeight` goes when the window is `width` x
// `height`. A window smaller than its design keeps the designed layout along
// that axis, so that nothing overlaps or is cut at the smallest size.
Rect Anchored(const Rect& designed, Anchor anchor, int designedWidth, int designedHeight, int width, int height);

// A page's controls and how each follows the edges: one row a control, by
// its ID; a control without a row follows as `others` says.
struct AnchorRow {
    int id;
    Anchor anchor;
};
class AnchorTable {
public:
    AnchorTable(Anchor others, std::initializer_list<AnchorRow> rows) : others_(others), rows_(rows) {}
    Anchor Of(int id) const;

private:
    Anchor others_;
    std::vector<AnchorRow> rows_;
};

}  // namespace tempora
