# Sourced by the scripts that make Wine prefixes (the tests' and the demo's).
#
# The skin draws with "Verdana", which Wine does not have. Left to itself, Wine
# draws a missing face with the first of a list of stand-ins that happens to be
# installed, so an unrelated package (one that brings "Liberation Sans", say)
# changes every text width the tests measure. The prefix names the stand-in
# instead: DejaVu Sans (fonts-dejavu-core), the face whose widths the SVG
# canvas's tables hold (charts/SvgCanvas.cpp).
wine_fonts_stand_in="DejaVu Sans"

# Call with WINEPREFIX set, once the prefix exists.
pin_wine_fonts() {
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Verdana /t REG_SZ /d "$wine_fonts_stand_in" /f \
    >/dev/null 2>&1
}
