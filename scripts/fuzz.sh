#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs each in turn:
#
#   scripts/fuzz.sh [TARGET...] [-t SECONDS]
#
# TARGET is a name from fuzz/ (fuzz_grid, or just grid); the default is every
# target, 60 seconds each. A target starts from its seeds in fuzz/corpus/<name>/
# (read only) and keeps the inputs it learns from in
# build-fuzz/corpus/<target>/, and writes what it finds (crash-*, leak-*,
# timeout-*, oom-*, slow-unit-*) to build-fuzz/artifacts/<target>/. It runs
# inside that folder too, so nothing it writes lands in the sources. The
# script exits 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

usage() { echo "usage: scripts/fuzz.sh [TARGET...] [-t SECONDS]"; }

seconds=60
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    -t)
      [[ $# -ge 2 ]] || { usage >&2; exit 2; }
      seconds="$2"
      shift 2
      ;;
    -h | --help) usage; exit 0 ;;
    -*) usage >&2; exit 2 ;;
    *)
      name="$(basename "$1" .cpp)"
      [[ "$name" == fuzz_* ]] || name="fuzz_$name"
      targets+=("$name")
      shift
      ;;
  esac
done
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -gt 0 ]] || { echo "fuzz.sh: -t takes a number of seconds" >&2; exit 2; }

if [[ ${#targets[@]} -eq 0 ]]; then
  for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
for t in "${targets[@]}"; do
  [[ -f "fuzz/$t.cpp" ]] || { echo "fuzz.sh: no target $t (no fuzz/$t.cpp)" >&2; exit 2; }
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${KESTREL_JOBS:-8}"

found=()
for t in "${targets[@]}"; do
  artifacts="$root/build-fuzz/artifacts/$t"
  corpus="$root/build-fuzz/corpus/$t"
  mkdir -p "$artifacts" "$corpus"
  # libFuzzer writes what it learns into the first folder only; the seeds stay as they are.
  folders=("$corpus")
  seeds="$root/fuzz/corpus/${t#fuzz_}"
  [[ -d "$seeds" ]] && folders+=("$seeds")
  echo "== $t: ${seconds} s, corpus build-fuzz/corpus/$t/, artifacts build-fuzz/artifacts/$t/"
  start="$(date +%s)"
  status=0
  (cd "$artifacts" && "$root/build-fuzz/fuzz/$t" -max_total_time="$seconds" -artifact_prefix="$artifacts/" \
    "${folders[@]}") || status=$?
  new="$(find "$artifacts" -maxdepth 1 -type f -newermt "@$start" -printf '%f ')"
  if [[ $status -ne 0 || -n "$new" ]]; then
    echo "== $t: found something (exit $status): ${new:-no artifact}" >&2
    found+=("$t")
  fi
done

if [[ ${#found[@]} -gt 0 ]]; then
  echo "fuzz.sh: findings in ${found[*]}; see build-fuzz/artifacts/" >&2
  exit 1
fi
echo "fuzz.sh: ${#targets[@]} targets, ${seconds} s each, nothing found"
