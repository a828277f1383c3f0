#!/usr/bin/env bash
# Installs what is missing, configures and builds everything (the game, the
# tools, the launcher, the tests and benchmarks) and forges the free data set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
