#!/bin/sh
# Writes the fuzz target's seed corpus (tests/fuzz/corpus is its output, checked in):
#   seed.sh MONO PEERDIR RECORDDIR OUTDIR
# the reference peer's file, from both of its libraries, for every record description, then a few
# damaged streams cut from the typical one, each at an edge the reader must refuse.
set -eu
mono=$1 peer=$2 records=$3 out=$4
mkdir -p "$out"
for record in "$records"/*.txt; do
  name=$(basename "$record" .txt)
  "$mono" "$peer/NrbfPeer.exe" write "$record" "$out/$name.save"
  "$mono" "$peer/Other.Saves.Library.exe" write "$record" "$out/$name-other-library.save"
done

typical=$out/typical.save
size=$(wc -c <"$typical")
header() { head -c 17 "$typical"; }  # the serialization header every stream starts with

: >"$out/edge-empty.save"
printf 'PK\003\004 a zip file' >"$out/edge-another-format.save"
header >"$out/edge-header-only.save"
head -c $((size / 2)) "$typical" >"$out/edge-half.save"
head -c $((size - 1)) "$typical" >"$out/edge-no-end-marker.save"
# The last array's null run claims two billion items.
{ head -c $((size - 2)) "$typical"; printf '\016\377\377\377\177\013'; } >"$out/edge-null-run-past-array.save"
# A class that claims 2147483647 members.
{ header; printf '\014\002\000\000\000\001x\005\001\000\000\000\010SaveData\377\377\377\177'; } \
  >"$out/edge-two-billion-members.save"
# A string whose length prefix is the largest there is.
{ header; printf '\006\001\000\000\000\377\377\377\377\007'; } >"$out/edge-string-longer-than-file.save"
# Arrays nested 100 deep, each the only item of the one before.
{ header; i=0; while [ $i -lt 100 ]; do printf '\020%b\000\000\000\001\000\000\000' "\\0$(printf '%o' $((100 + i)))"; i=$((i + 1)); done; } \
  >"$out/edge-nested-100-deep.save"
