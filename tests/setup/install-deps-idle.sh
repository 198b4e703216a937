#!/usr/bin/env bash
# With every package that ./run and ./test need installed, the set-up calls no package manager
# and so needs neither root nor the network: scripts/install-deps run test finishes without
# calling apt-get, apt, sudo or su (stand-ins record any call) and prints nothing on stdout.
# A listed name that dpkg never reports as installed (a virtual package) fails it on every
# machine.
set -euo pipefail
root=${1:?usage: install-deps-idle.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
for tool in apt-get apt aptitude sudo su; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done

status=0
PATH="$work/bin:$PATH" "$root/scripts/install-deps" run test >"$work/out" 2>"$work/err" || status=$?
if [ -e "$work/calls" ]; then
  echo "FAIL: the set-up called:"
  cat "$work/calls" "$work/err"
  exit 1
fi
[ "$status" -eq 0 ] || { echo "FAIL: install-deps exited $status"; cat "$work/err"; exit 1; }
[ ! -s "$work/out" ] || { echo "FAIL: install-deps printed on stdout:"; cat "$work/out"; exit 1; }
echo "install-deps run test: nothing to install, no package manager called"
