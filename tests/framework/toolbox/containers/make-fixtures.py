#!/usr/bin/env python3
# The hand-made container fixtures; called by make-fixtures.sh with this folder and the shared
# resource forks' folder. Every field is written out so that each file's shape can be read here.
import os
import shutil
import struct
import sys

here, shared = sys.argv[1], sys.argv[2]
testfile = open(os.path.join(shared, 'testfile.rsrc'), 'rb').read()
empty = open(os.path.join(shared, 'empty.rsrc'), 'rb').read()
DATA = b'Data fork of testfile.\r'
AS_MAGIC, AD_MAGIC = 0x00051600, 0x00051607


def finder_info(type_, creator, flags=0):
    return type_ + creator + struct.pack('>H', flags) + bytes(22)


def entry_file(magic, entries, version=0x00020000, filler=bytes(16), count=None):
    """Entries laid out one after the other; each entry is (id, bytes) or (id, offset, length, bytes)."""
    count = len(entries) if count is None else count
    head = struct.pack('>II', magic, version) + filler + struct.pack('>H', count)
    offset = 26 + 12 * len(entries)
    table, body = b'', b''
    for e in entries:
        if len(e) == 2:
            id_, data = e
            table += struct.pack('>III', id_, offset + len(body), len(data))
            body += data
        else:
            id_, off, length, data = e
            table += struct.pack('>III', id_, off, length)
            body += data
    return head + table + body


def write(path, data):
    path = os.path.join(here, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, 'wb').write(data)


# AppleSingle: real name, Finder info, resource fork, data fork, in the order common writers use.
write('testfile.as', entry_file(AS_MAGIC, [(3, b'testfile'), (9, finder_info(b'ZVQd', b'ZVQa', 0x0100)),
                                          (2, testfile), (1, DATA)]))
write('empty.as', entry_file(AS_MAGIC, [(9, finder_info(b'rsrc', b'RSED')), (2, empty)]))

# AppleDouble version 1: the filler names the home file system.
shutil.rmtree(os.path.join(here, 'v1'), ignore_errors=True)
write('v1/testfile', DATA)
write('v1/._testfile', entry_file(AD_MAGIC, [(9, finder_info(b'ZVQd', b'ZVQa')), (2, testfile)],
                                  version=0x00010000, filler=b'Macintosh       '))

# A sidecar shaped like macOS's: filler "Mac OS X", a Finder-info entry of 0xEE2 bytes holding an
# extended-attribute block after the Finder info, the resource fork after it.
attr_name = b'com.apple.quarantine\0'
attr_value = b'0083;5f000000;Safari;'
entry_head = 0x32 + 32 + 2 + 36  # where the attribute entries start in the file
name_field = struct.pack('>IIHB', 0, len(attr_value), 0, len(attr_name)) + attr_name
name_field += bytes((-len(name_field)) % 4)
data_start = entry_head + len(name_field)
attrs = (b'ATTR' + struct.pack('>IIII', 0, 0xF14, data_start, len(attr_value)) + bytes(12) +
         struct.pack('>HH', 0, 1))
attrs += struct.pack('>I', data_start) + name_field[4:] + attr_value
info = finder_info(b'ZVQd', b'ZVQa') + bytes(2) + attrs
info += bytes(0xEE2 - len(info))
shutil.rmtree(os.path.join(here, 'macos'), ignore_errors=True)
write('macos/testfile', DATA)
write('macos/._testfile', entry_file(AD_MAGIC, [(9, info), (2, testfile)], filler=b'Mac OS X        '))

# Malformed files. AppleDouble cases are pairs in a folder each: "f" and its sidecar "._f".
bad = 'malformed'
shutil.rmtree(os.path.join(here, bad), ignore_errors=True)
good_sidecar = entry_file(AD_MAGIC, [(9, finder_info(b'TEXT', b'ttxt')), (2, testfile)])
ad_cases = {
    'ad-short-header': good_sidecar[:20],
    'ad-rsrc-past-end': entry_file(AD_MAGIC, [(9, finder_info(b'TEXT', b'ttxt')), (4, b'hello'),
                                              (2, 26 + 36 + 37, 558, testfile[:100])]),
    'ad-huge-count': entry_file(AD_MAGIC, [(9, finder_info(b'TEXT', b'ttxt'))], count=0xFFFF),
    'ad-bad-version': entry_file(AD_MAGIC, [(2, testfile)], version=0x00030000),
    'ad-two-rsrc': entry_file(AD_MAGIC, [(2, testfile), (2, testfile)]),
    'ad-overlap': entry_file(AD_MAGIC, [(9, 50, 32, finder_info(b'TEXT', b'ttxt')), (2, 60, 100, testfile[:100])]),
    'ad-entry-in-header': entry_file(AD_MAGIC, [(2, 0, 20, b'')]),
}
for name, sidecar in ad_cases.items():
    write(f'{bad}/{name}/f', DATA)
    write(f'{bad}/{name}/._f', sidecar)

macbinary = open(os.path.join(here, 'testfile.bin'), 'rb').read()
write(f'{bad}/mb-bad-crc.bin', macbinary[:65] + b'Y' + macbinary[66:])  # type 'ZVQd' → 'YVQd', CRC kept
write(f'{bad}/mb-rsrc-past-end.bin', macbinary[:400])

applesingle = open(os.path.join(here, 'testfile.as'), 'rb').read()
write(f'{bad}/as-short.as', applesingle[:10])
write(f'{bad}/as-data-past-end.as', applesingle[:-5])
write(f'{bad}/as-huge-count.as', entry_file(AS_MAGIC, [(1, DATA)], count=0xFFFF))
write(f'{bad}/as-bad-version.as', entry_file(AS_MAGIC, [(1, DATA)], version=0x00000002))
write(f'{bad}/as-id-zero.as', entry_file(AS_MAGIC, [(0, DATA)]))
write(f'{bad}/as-two-data.as', entry_file(AS_MAGIC, [(1, DATA), (1, DATA)]))
