#!/usr/bin/env bash
# Builds the Debian source and binary packages as a distribution would: dpkg-buildpackage on a
# clean copy of the tree (the files git knows, as in a fresh clone, with their edits), into
# BUILD_DIR/deb, where the lint and install tests take them from.
set -euo pipefail

build=$(cd "${1:?usage: build-deb.sh BUILD_DIR SOURCE_DIR}" && pwd)
source=$(cd "${2:?usage: build-deb.sh BUILD_DIR SOURCE_DIR}" && pwd)
for tool in git dpkg-buildpackage dh; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing"
    exit 77
  fi
done

out=$build/deb
rm -rf "$out"
mkdir -p "$out/tendrilo"
# Files deleted in the work tree but not yet in git are left out.
git -C "$source" ls-files -z --cached --others --exclude-standard |
  (cd "$source" && while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
  done | tar --null --no-recursion -T - -cf -) | tar -xf - -C "$out/tendrilo"

cd "$out/tendrilo"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
if ! dpkg-buildpackage -us -uc >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log"
  echo "FAIL: dpkg-buildpackage could not build the package (whole log: $out/build.log)"
  exit 1
fi
ls "$out"/*.deb "$out"/*.dsc
