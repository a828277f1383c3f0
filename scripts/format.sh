#!/usr/bin/env bash
# Formats the C++ files given with the repository's .clang-format, in place.
#   scripts/format.sh FILE...           rewrite the files
#   scripts/format.sh --check FILE...   list the files that would change; exit 1 if any
# Files that are not C++ sources or headers are passed over, so the output of
# `git diff --name-only` can be handed over as it is. Nothing runs this on the
# whole tree: use it on the files you touch.
# CLANG_FORMAT names the binary; by default clang-format-14, the version the
# style was written for, else whatever clang-format is on the path.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
style="file:$root/.clang-format"

check=0
files=()
for arg in "$@"; do
  case "$arg" in
    --check) check=1 ;;
    -h | --help)
      sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    -*)
      echo "format.sh: unknown option $arg" >&2
      exit 2
      ;;
    *) files+=("$arg") ;;
  esac
done
if [ ${#files[@]} -eq 0 ]; then
  echo "usage: scripts/format.sh [--check] FILE..." >&2
  exit 2
fi

clang_format="${CLANG_FORMAT:-}"
if [ -z "$clang_format" ]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null; then
      clang_format="$candidate"
      break
    fi
  done
fi
if [ -z "$clang_format" ] || ! command -v "$clang_format" >/dev/null; then
  echo "format.sh: no clang-format found; it is Debian's clang-format package, which the build does not need" >&2
  exit 2
fi

status=0
for f in "${files[@]}"; do
  case "$f" in
    *.h | *.hpp | *.inl | *.cpp | *.cc | *.c) ;;
    *) continue ;;
  esac
  if [ ! -f "$f" ]; then
    echo "format.sh: no such file: $f" >&2
    status=2
    continue
  fi
  if [ "$check" -eq 1 ]; then
    if ! "$clang_format" --style="$style" "$f" | cmp -s - "$f"; then
      echo "$f"
      [ "$status" -eq 0 ] && status=1
    fi
  else
    "$clang_format" --style="$style" -i "$f"
  fi
done
exit "$status"
