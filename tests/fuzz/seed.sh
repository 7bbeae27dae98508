#!/bin/sh
# Writes the peer's file for every spec into the corpus folder: seed.sh MONO PEERDIR SPECDIR OUTDIR
set -eu
mono=$1 peer=$2 specs=$3 out=$4
mkdir -p "$out"
for spec in "$specs"/*.spec; do
  name=$(basename "$spec" .spec)
  "$mono" "$peer/NrbfPeer.exe" write "$spec" "$out/$name.save"
  "$mono" "$peer/Other.Saves.Library.exe" write "$spec" "$out/$name-other-library.save"
done
