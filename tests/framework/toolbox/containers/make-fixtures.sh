#!/usr/bin/env bash
# Regenerates the container fixtures in this folder from the shared resource forks.
# Needs hfsutils, macutils, unar and python3. Run from anywhere: tests/framework/toolbox/containers/make-fixtures.sh
# MacBinary headers carry the dates of the run, so regenerated files differ from the committed ones
# in those bytes and in their CRCs only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shared=$(cd "$here/../../../../../shared/fixtures/rsrcfork" && pwd)
work=$(mktemp -d)
trap 'humount "$work/vol.hfs" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
cd "$work"

# hcopy only takes BinHex whose first line is the one BinHex 4.0 itself writes.
fix_hqx() { sed -i '1s/.*/(This file must be converted with BinHex 4.0)/' "$1"; }

# A MacBinary II file written by hfsutils: the forks go through macutils (MacBinary I, then
# BinHex with a data fork added), into an HFS volume, get their type and creator there, and come
# out with hcopy -m. Arguments: output, Mac name, resource fork, data fork text ('' for none), type, creator.
hfs_macbinary() {
  local out=$1 name=$2 rsrc=$3 data=$4 type=$5 creator=$6
  rm -rf tri && mkdir tri && cp "$rsrc" "tri/$name" && (cd tri && macstream -r "$name" > s.bin && macsave -3 < s.bin)
  printf '%s' "$data" > "tri/$name.data"
  python3 - "tri/$name.info" ${#data} <<'PY'
import struct, sys
info = bytearray(open(sys.argv[1], 'rb').read())
info[83:87] = struct.pack('>I', int(sys.argv[2]))  # the data fork added above
open(sys.argv[1], 'wb').write(info)
PY
  binhex "tri/$name.info" > t.hqx && fix_hqx t.hqx
  dd if=/dev/zero of=vol.hfs bs=1k count=800 2>/dev/null
  hformat -l Fixtures vol.hfs >/dev/null && hmount vol.hfs >/dev/null
  hcopy -b t.hqx ":$name" && hattrib -t "$type" -c "$creator" ":$name"
  hcopy -m ":$name" "$out"
  humount vol.hfs >/dev/null
}

hfs_macbinary "$here/testfile.bin" testfile "$shared/testfile.rsrc" $'Data fork of testfile.\r' ZVQd ZVQa
hfs_macbinary "$here/textclip.bin" "unicode.textClipping" "$shared/unicode.textClipping.rsrc" '' clpt MACS

# MacBinary I as macutils writes it: no CRC, resource fork only.
cp "$shared/testfile.rsrc" testfile && macstream -r -t rsrc -c RSED testfile > "$here/testfile-macbinary1.bin"

# AppleDouble pairs as unar writes them from the MacBinary files (-k hidden: "._name" sidecars).
# unar writes no data file for an empty data fork; the empty file is made here.
rm -rf "$here/appledouble" && mkdir -p "$here/appledouble"
(cd "$here/appledouble" && unar -q -D -k hidden "$here/testfile.bin" && unar -q -D -k hidden "$here/textclip.bin")
[[ -e "$here/appledouble/unicode.textClipping" ]] || : > "$here/appledouble/unicode.textClipping"

# Hand-made files: AppleSingle (no Debian tool writes it; lsar reads the results back), an
# AppleDouble version 1 sidecar, a sidecar shaped like those of macOS (filler "Mac OS X", extended
# attributes after the Finder info), and the malformed cases.
python3 "$here/make-fixtures.py" "$here" "$shared"
lsar "$here/testfile.as" >/dev/null && lsar "$here/empty.as" >/dev/null
echo "fixtures written to $here"
