/*
 * Turns a scroll request into a position by moving the current one and then holding it within the
 * range.
 */
#include "charts/ChartScrolling.h"

#include <algorithm>
#include <climits>

namespace tempora {

int ScrollTarget(ScrollRequest request, int position, int thumb, int range) {
    long long target = position;
    switch (request) {
    case ScrollRequest::LineBack: target -= kScrollLineStep; break;
    case ScrollRequest::LineForward: target += kScrollLineStep; break;
    case ScrollRequest::PageBack: target -= kScrollPageStep; break;
    case ScrollRequest::PageForward: target += kScrollPageStep; break;
    case ScrollRequest::Thumb: target = thumb; break;
    case ScrollRequest::Start: target = 0; break;
    case ScrollRequest::End: target = INT_MAX; break;
    case ScrollRequest::None: break;
    }
    // At position 60 of range 100, a page forward gives 124, held to 100. A negative range counts
    // as 0, because clamp needs ordered bounds.
    return static_cast<int>(std::clamp<long long>(target, 0, std::max(0, range)));
}

}  // namespace tempora
