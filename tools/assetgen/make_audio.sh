#!/bin/sh
# Regenerates every clip under assets/audio/ (needs sox, espeak-ng, festival with
# festvox-us-slt-hts, and vorbis-tools).
set -e
cd "$(dirname "$0")"
exec python3 make_audio.py "$@"
