/*
 * Changes a colour's brightness by converting it to hue, saturation and value, multiplying the
 * value and converting back. Pure red at factor 0.5 keeps hue 0 and saturation 1, gets value 0.5
 * and comes back as (127, 0, 0).
 */
#include "skin/ScaleBrightness.h"

#include <algorithm>
#include <cmath>

namespace tempora {
namespace {

struct Hsv {
    double hue;  // whole degrees, 0 to 359
    double saturation;
    double value;
};

Hsv ToHsv(double r, double g, double b) {
    const double largest = std::max({r, g, b});
    const double smallest = std::min({r, g, b});
    Hsv hsv{0.0, 0.0, largest};
    if (largest > 0.0) hsv.saturation = (largest - smallest) / largest;
    // Greys and black have no hue; leaving here also avoids dividing by a zero spread below.
    if (hsv.saturation == 0.0) return hsv;

    const double d = largest - smallest;
    const double rc = (largest - r) / d;
    const double gc = (largest - g) / d;
    const double bc = (largest - b) / d;
    double hue;
    // The largest channel picks the third of the colour circle, centred on 0 for red, 2 for green
    // and 4 for blue, in units of 60 degrees. Reds leaning to blue come out negative and are
    // wrapped by adding 360.
    if (r == largest) {
        hue = bc - gc;
    } else if (g == largest) {
        hue = 2.0 + rc - bc;
    } else {
        hue = 4.0 + gc - rc;
    }
    hue *= 60.0;
    if (hue < 0.0) hue += 360.0;
    hsv.hue = std::trunc(hue);
    return hsv;
}

ColorRef FromHsv(Hsv hsv) {
    const double s = std::clamp(hsv.saturation, 0.0, 1.0);
    // A factor that pushes the value above 1 stops at full brightness, and a negative one gives
    // black.
    const double v = std::clamp(hsv.value, 0.0, 1.0);
    double r = v, g = v, b = v;
    if (s > 0.0) {
        const double turn = std::fmod(hsv.hue, 360.0) / 360.0;
        // Hue 90 is a quarter turn: sector 1, with f = 0.5 of the way through it.
        const int sector = static_cast<int>(turn * 6.0);
        const double f = turn * 6.0 - sector;
        const double p = v * (1.0 - s);
        const double q = v * (1.0 - s * f);
        const double t = v * (1.0 - s * (1.0 - f));
        switch (sector) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
        }
    }
    return Rgb(static_cast<int>(r * 255.0), static_cast<int>(g * 255.0), static_cast<int>(b * 255.0));
}

}  // namespace

ColorRef ScaleBrightness(ColorRef colour, double factor) {
    Hsv hsv = ToHsv(RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0);
    hsv.value *= factor;
    return FromHsv(hsv);
}

}  // namespace tempora
