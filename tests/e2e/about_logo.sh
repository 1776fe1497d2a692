#!/usr/bin/env bash
# The About page's logo, read back from the screen: it lies inside its frame,
# clear of the texts beside it, and its rounded corners show the page's own
# colour (it is loaded with LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT), not dark
# slivers of the picture. The screenshot is kept (screenshots/about_logo.png).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
e2e_start_wine

tempora_start
drive wait-log "Please start BW" >/dev/null || e2e_fail "the link never started"
drive click 1022 >/dev/null
drive wait-visible 1077 >/dev/null || e2e_fail "the About page is not shown"
xdotool mousemove 0 0 >/dev/null 2>&1 || true
sleep 1
grab_screen "$E2E_WORK/screen.png"
read -r px py _ < <(drive screen-rect 1077)  # the page's client area on the screen
read -r wx wy _ < <(drive screen-rect)       # the window's
frame=$(drive --page rect 1077)               # in the window's client area
version=$(drive --page rect 1004)
read -r x y w h < <(drive screen-rect 1077)
mkdir -p "$E2E_SHOTS"
convert "$E2E_WORK/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_SHOTS/about_logo.png"

# The logo is drawn at (10, 30) of the page, 200 x 220 pixels.
python3 - "$E2E_WORK/screen.png" "$px" "$py" "$wx" "$wy" "$frame" "$version" <<'PY' || e2e_fail "the logo"
import subprocess, sys
shot, px, py, wx, wy = sys.argv[1], *map(int, sys.argv[2:6])
fx, fy, fw, fh = map(int, sys.argv[6].split())
vx, vy, vw, vh = map(int, sys.argv[7].split())
# Page coordinates of the frame and of the version text.
fx, fy = fx + wx - px, fy + wy - py
vx = vx + wx - px
left, top, right, bottom = 10, 30, 210, 250
def colour(x, y):  # of page pixel (x, y)
    out = subprocess.run(["convert", shot, "-crop", f"1x1+{px + x}+{py + y}", "+repage", "-format",
                          "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    return tuple(map(int, out.split(",")))
page = colour(fx + fw // 2, fy + fh - 3)  # inside the frame, under everything drawn
failures = []
if not (fx < left and fy < top and fx + fw > right and fy + fh > bottom):
    failures.append(f"the frame {fx},{fy} {fw}x{fh} does not hold the logo {left},{top}-{right},{bottom}")
if vx < right + 4:
    failures.append(f"the texts start at x {vx}, within 4 pixels of the logo's right edge {right}")
for name, (x, y) in {"top left": (left, top), "top right": (right - 1, top),
                     "bottom left": (left, bottom - 1), "bottom right": (right - 1, bottom - 1)}.items():
    if colour(x, y) != page:
        failures.append(f"the {name} corner shows {colour(x, y)}, not the page's colour {page}")
if colour(left + 100, top + 110) == page:
    failures.append("no logo drawn")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
echo "ok: the logo lies inside its frame, clear of the texts, with see-through corners"
tempora_exit
echo "about_logo: all checks passed"
