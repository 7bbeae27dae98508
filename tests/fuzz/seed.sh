#!/bin/sh
# Writes the peer's file for every record description into the corpus folder:
#   seed.sh MONO PEERDIR RECORDDIR OUTDIR
set -eu
mono=$1 peer=$2 records=$3 out=$4
mkdir -p "$out"
for record in "$records"/*.txt; do
  name=$(basename "$record" .txt)
  "$mono" "$peer/NrbfPeer.exe" write "$record" "$out/$name.save"
  "$mono" "$peer/Other.Saves.Library.exe" write "$record" "$out/$name-other-library.save"
done
