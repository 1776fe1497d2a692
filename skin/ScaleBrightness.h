#pragma once
#include "skin/Colour.h"

namespace tempora {

// The colour with the same hue and saturation and its HSV value multiplied by
// factor. The hue is kept in whole degrees and channels are rounded down, so
// factor 1 may return a colour a shade off the one given.
ColorRef ScaleBrightness(ColorRef colour, double factor);

}  // namespace tempora
