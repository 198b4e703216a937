#!/usr/bin/env bash
# The tracked C++ sources are kept in the style of .clang-format: clang-format in dry-run mode
# over each of them names every file it would change and fails. Outside a git checkout (a
# source tarball) the sources are found by name instead.
#   check-format.sh SOURCE_DIR [CLANG_FORMAT]
set -euo pipefail
root=${1:?usage: check-format.sh SOURCE_DIR [CLANG_FORMAT]}
clang_format=${2:-clang-format}
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c')
else
  mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h' -o -name '*.c')
fi
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no sources found under $root"; exit 1; }
"$clang_format" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files in the style of .clang-format"
