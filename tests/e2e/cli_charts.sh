#!/usr/bin/env bash
# tempora-cli chart and report: the SVG of the example training file and of
# example results files is valid XML with one block per build order or per
# results, the same from tempora-cli.exe under Wine as from the native tool;
# the report is one valid page whose table holds what dump reads, lists the
# files it cannot chart, and lets nothing from a file become markup.
. "$(dirname "$0")/lib.sh"

native=$E2E_SOURCE/build/native/tools/cli/tempora-cli
exe=$E2E_BUILD/tools/cli/tempora-cli.exe
[ -x "$native" ] || e2e_fail "the native tool is missing: build the native build first ($native)"
[ -f "$exe" ] || e2e_fail "tempora-cli.exe is missing ($exe)"
# The system's Python, which has python3-lxml (scripts/setup.sh installs it).
py=/usr/bin/python3
[ -x "$py" ] || py=python3
"$py" -c 'import lxml' 2>/dev/null || e2e_fail "python3-lxml is missing (scripts/setup.sh installs it)"

work=$E2E_WORK/files
mkdir -p "$work/results"
cp "$E2E_SOURCE"/tests/e2e/fixtures/results/*.res "$work/results/"
cp "$E2E_SOURCE/training/protoss.trn" "$work/"
cd "$work"
# A name and texts that try to add markup, a file that fails to read and a
# training file of one build order among the results.
sed -e 's/^player=Player1/player=<script>alert("x")<\/script>\&amp;/' -e 's/Build Pylon\[26\]/Build <b>Pylon<\/b>[26]/' \
  results/Player1-040605-2107.res >results/Mallory-040607-1200.res
printf '[main]\r\nplayer=X\r\n[PLAYERBO]\r\nat=00:61,Build Pylon\r\n' >results/broken.res
printf '[main]\r\ntitle=one\r\n[PvZ]\r\nat=00:10,Build Pylon\r\n' >results/single.res

# The SVG of the example training file: one 194-pixel block per build order.
"$native" chart -o bo.svg protoss.trn || e2e_fail "chart of protoss.trn failed"
"$py" - bo.svg <<'PY' || e2e_fail "the build-order SVG is not what the view draws"
import sys
from lxml import etree
svg = etree.parse(sys.argv[1]).getroot()
ns = {"s": "http://www.w3.org/2000/svg"}
# Title lines by block (194 pixels each), a wrapped title joined again.
blocks = {}
for t in svg.iterfind(".//s:text[@font-weight='bold']", ns):
    blocks.setdefault(int(float(t.get("y")) // 194), []).append(t.text)
titles = [" ".join(blocks[i]) for i in sorted(blocks)]
assert titles == ["PvZ two gates (PvZ) by Tempora team : Early zealot pressure",
                  "PvZ forge expand (PvZ) by Tempora team : Safe fast expansion behind cannons",
                  "PvT one gate core (PvT) by <unknown> : <no desc>"], titles
assert svg.get("height") == str(3 * 194), svg.get("height")
print("ok: build-order SVG parses, %d title lines, height %s" % (len(titles), svg.get("height")))
PY

# The Charts page's blocks for two results files, in the order given.
"$native" chart -o two.svg results/Player1-040612-2010.res results/Player1-040605-2107.res || e2e_fail "chart of two results failed"
"$py" - two.svg <<'PY' || e2e_fail "the results SVG is not what the Charts page draws"
import sys
from lxml import etree
svg = etree.parse(sys.argv[1]).getroot()
ns = {"s": "http://www.w3.org/2000/svg"}
titles = [t.text for t in svg.iterfind(".//s:text[@font-weight='bold']", ns)]
assert titles == ["PvT one gate core (PvT) Player1, APM=156, 12/06/2004",
                  "PvZ two gates (PvZ) Player1, APM=142, 05/06/2004"], titles
assert svg.get("height") == str(2 * 386)
labels = [t.text for t in svg.iterfind(".//s:text", ns) if t.get("fill") == "#aaaaaa"]
assert labels == ["Plan", "Confirmed with F9", "Plan", "Confirmed with F9"], labels
texts = "".join(t.text or "" for t in svg.iterfind(".//s:text", ns))
assert "(+10)" in texts and "(+15)" in texts
print("ok: results SVG parses: two blocks, newest as given first")
PY

same_svg() { # same_svg args...: the Windows tool writes the same bytes
  wine "$exe" "$@" -o wine.svg >/dev/null 2>&1 || return 1
  "$native" "$@" -o native.svg || return 1
  cmp -s wine.svg native.svg
}
e2e_start_wine
e2e_check "tempora-cli.exe writes the same SVG for the training file" same_svg chart protoss.trn
e2e_check "tempora-cli.exe writes the same SVG for results" same_svg chart results/Player1-040605-2107.res

# Files that cannot be charted are refused with the reader's reason.
refused() { # refused exit-code message args...
  local expected=$1 message=$2 rc=0; shift 2
  "$native" "$@" >/dev/null 2>err.txt || rc=$?
  [ "$rc" -eq "$expected" ] && grep -q "$message" err.txt
}
e2e_check "a results file of one build order is refused" refused 1 "fewer than two build orders" chart results/single.res
e2e_check "a faulty results file is refused with its line" refused 1 "broken.res:4: error -8" chart results/broken.res
e2e_check "a missing file is refused" refused 2 "cannot be opened" chart results/missing.res

# The report over the folder: valid as XML and as HTML, no script, the
# table's numbers equal to what dump reads.
"$native" report -o report.html results 2>skipped.txt || e2e_fail "report failed"
grep -q "broken.res: skipped: error -8 at line 4" skipped.txt || e2e_fail "broken.res not named as skipped: $(cat skipped.txt)"
for file in results/Player1-040605-2107.res results/Player1-040612-2010.res results/Mallory-040607-1200.res; do
  "$native" dump "$file" >"$(basename "$file").json" || e2e_fail "dump of $file failed"
done
"$py" - report.html *.res.json <<'PY' || e2e_fail "the report is not valid or its table does not hold what dump reads"
import json, sys
from lxml import etree, html
text = open(sys.argv[1], "rb").read()
strict = etree.fromstring(text, etree.XMLParser(resolve_entities=False))   # well-formed throughout
page = html.fromstring(text)
assert not page.xpath("//script") and not strict.xpath("//*[local-name()='script']"), "a script element"
assert not page.xpath("//@href[not(starts-with(., '#'))] | //@src"), "a reference to an outside file"
rows = [[cell.text_content() for cell in row.xpath("td")] for row in page.xpath("//table/tbody/tr")]
assert len(rows) == 3, rows
for name in sys.argv[2:]:
    record = json.load(open(name))
    played = record["buildOrders"][0]["goals"]
    delays = [goal["repeat"] for goal in played]
    expected = [record["date"], record["player"], record["buildOrders"][1]["title"], str(record["apm"]),
                str(len(played)), "%.1f" % (sum(delays) / len(delays)), str(max(delays))]
    assert expected in rows, (expected, rows)
    print("ok: table row of %s: %s" % (name, " | ".join(expected[3:])))
skipped = [item.text_content() for item in page.xpath("//h2[@id='skipped']/following-sibling::ul[1]/li")]
assert len(skipped) == 2 and "broken.res: error -8 at line 4" in skipped[0] and "fewer than two" in skipped[1], skipped
assert '<script>alert("x")</script>&amp;' in [r[1] for r in rows], "the name is shown as it stands"
charts = page.xpath("//*[local-name()='svg' and @height='386']")
assert len(charts) == 3, len(charts)
trends = [s for s in page.xpath("//figure/*[local-name()='svg']")]
assert len(trends) == 4, len(trends)   # APM and delay for PvT and PvZ
print("ok: report parses as XML and HTML: 3 games, 2 skipped, 3 charts, 4 trends, no script")
PY
echo "cli_charts: all checks passed"
