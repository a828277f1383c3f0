#!/usr/bin/env bash
# One command from a fresh machine to the game: install, build, forge, play.
# Extra arguments go to the game (e.g. --fullscreen, --data DIR for a disc copy).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/kestrel "$@"
