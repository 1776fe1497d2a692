#!/usr/bin/env python3
"""Logs every file opened in the given folders, through Linux's inotify.

Usage: watch_opens.py LOG SECONDS FOLDER...
Appends "<folder name>/<file name>" to LOG for each open, and ends after
SECONDS. Writes LOG.ready once the watches are in place.
"""
import ctypes
import os
import select
import struct
import sys
import time

IN_OPEN = 0x20
libc = ctypes.CDLL(None, use_errno=True)
log, seconds, folders = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
fd = libc.inotify_init()
if fd < 0:
    sys.exit("inotify_init failed")
watches = {}
for folder in folders:
    wd = libc.inotify_add_watch(fd, os.fsencode(folder), IN_OPEN)
    if wd < 0:
        sys.exit("cannot watch " + folder)
    watches[wd] = os.path.basename(folder.rstrip("/"))
open(log + ".ready", "w").close()
end = time.monotonic() + seconds
with open(log, "a", buffering=1) as out:
    while time.monotonic() < end:
        if not select.select([fd], [], [], 0.5)[0]:
            continue
        data = os.read(fd, 65536)
        at = 0
        while at < len(data):
            wd, mask, cookie, length = struct.unpack_from("iIII", data, at)
            name = data[at + 16:at + 16 + length].rstrip(b"\0").decode(errors="replace")
            at += 16 + length
            if name:
                out.write("%s/%s\n" % (watches.get(wd, "?"), name))
