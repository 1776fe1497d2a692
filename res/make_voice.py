#!/usr/bin/env python3
"""Speaks Tempora's sound package with espeak-ng and sox.

Usage: make_voice.py SOURCE_FOLDER SOUNDS_FOLDER

Writes into SOUNDS_FOLDER, from the texts the program itself uses:
  1.wav .. 166.wav   the action texts of the catalogue (coaching/ActionCatalogue.cpp)
  apmlow.wav ...     the six alert messages with their default file names
                     (alerts/AlertTable.cpp)
  goodluck.wav       "Good luck!"
  message.wav        the default coaching message, "Next goal"
Each file is 22.05 kHz mono 16-bit PCM, silence trimmed at both ends and
normalised just below full scale. Files are made in parallel; the build runs
the script again only when it or one of the two source files changes.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

VOICE = ["espeak-ng", "-v", "en-us", "-s", "160", "-p", "45"]
# Trim silence below 0.5 % at both ends, then normalise to -1 dBFS.
SHAPE = ["rate", "22050", "channels", "1",
         "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
         "norm", "-1"]


def action_texts(source):
    """The catalogue's texts by id, checked to run 1..166 without a gap."""
    text = open(os.path.join(source, "coaching", "ActionCatalogue.cpp"), encoding="latin-1").read()
    entries = re.findall(r'^\s*\{"([^"]+)",\s*\d+\},\s*//\s*(\d+)\s*$', text, re.M)
    ids = [int(number) for _, number in entries]
    if ids != list(range(1, len(ids) + 1)) or len(ids) != 166:
        sys.exit("make_voice: the action catalogue did not read as ids 1 to 166")
    return {"%d.wav" % number: words for words, number in ((w, int(n)) for w, n in entries)}


def alert_texts(source):
    """The six alerts' default files and messages."""
    text = open(os.path.join(source, "alerts", "AlertTable.cpp"), encoding="latin-1").read()
    # A row's defaults: {limit, use sound, "sound", repeat, use text, "text", ...}.
    found = dict(re.findall(r'\{\d+,\s*\w+,\s*"([^"]+\.wav)",\s*\d+,\s*\w+,\s*"([^"]+)"', text))
    if len(found) != 6:
        sys.exit("make_voice: expected the six alerts' sounds and messages")
    return found


def speak(name, words, folder):
    """One file, made under a temporary name and renamed when complete."""
    with tempfile.TemporaryDirectory() as work:
        raw = os.path.join(work, "raw.wav")
        shaped = os.path.join(work, "shaped.wav")
        subprocess.run(VOICE + ["-w", raw, words], check=True)
        subprocess.run(["sox", raw, "-b", "16", "-e", "signed-integer", shaped] + SHAPE, check=True)
        os.replace(shaped, os.path.join(folder, name))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, folder = sys.argv[1], sys.argv[2]
    texts = action_texts(source)
    texts.update(alert_texts(source))
    texts["goodluck.wav"] = "Good luck!"
    texts["message.wav"] = "Next goal"
    os.makedirs(folder, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(lambda item: speak(item[0], item[1], folder), sorted(texts.items())))
    print("make_voice: %d sound files spoken into %s" % (len(texts), folder))


if __name__ == "__main__":
    main()
