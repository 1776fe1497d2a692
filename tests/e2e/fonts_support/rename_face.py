#!/usr/bin/env python3
"""rename_face.py SRC.ttf DST.ttf FAMILY: a copy of a TrueType font that calls
itself FAMILY, to stand for a face some unrelated package installs. Only the
'name' table changes: a new one is appended and the table directory points at
it (the checksums, which font loaders do not verify, are left as they were)."""
import struct
import sys


def main():
    src, dst, family = sys.argv[1:4]
    data = bytearray(open(src, 'rb').read())
    tables = struct.unpack('>H', data[4:6])[0]
    entry = next(12 + 16 * i for i in range(tables) if data[12 + 16 * i:16 + 16 * i] == b'name')
    names = {1: family, 2: 'Regular', 4: family, 6: family.replace(' ', '')}
    records, strings = b'', b''
    for name_id, text in names.items():
        encoded = text.encode('utf-16-be')
        # Windows, Unicode BMP, US English.
        records += struct.pack('>HHHHHH', 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    table = struct.pack('>HHH', 0, len(names), 6 + 12 * len(names)) + records + strings
    data += b'\0' * (-len(data) % 4)
    struct.pack_into('>III', data, entry + 4, 0, len(data), len(table))
    data += table
    open(dst, 'wb').write(data)


if __name__ == '__main__':
    main()
