#!/bin/sh
# Regenerates every clip under assets/audio/ (needs sox and espeak-ng).
set -e
cd "$(dirname "$0")"
exec python3 make_audio.py "$@"
