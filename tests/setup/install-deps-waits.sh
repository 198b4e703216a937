#!/usr/bin/env bash
# Another package manager at work: scripts/install-deps says which process holds the lock, calls
# apt-get only once the lock is free, and gives apt-get a lock timeout of its own for a lock taken
# in between. apt's configuration (APT_CONFIG) moves the lock files into a folder of the test, and
# stand-ins take the place of dpkg-query (every package missing), apt-get and sudo.
set -euo pipefail
root=${1:?usage: install-deps-waits.sh SOURCE_DIR}
work=$(mktemp -d)
holder_pid=
cleanup() {
  [ -z "$holder_pid" ] || kill "$holder_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  cat "$work/err" 2>/dev/null || true
  exit 1
}

mkdir -p "$work/bin" "$work/dpkg" "$work/lists"
touch "$work/dpkg/status" "$work/dpkg/lock-frontend" "$work/dpkg/lock" "$work/lists/lock"
printf 'Dir::State::status "%s/dpkg/status";\nDir::State::Lists "%s/lists/";\n' "$work" "$work" \
  >"$work/apt.conf"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# apt-get notes whether the lock was still held when it was called.
cat >"$work/bin/apt-get" <<STANDIN
#!/bin/sh
if [ -e "$work/released" ]; then state=free; else state=held; fi
echo "\$state \$*" >>"$work/calls"
STANDIN
chmod +x "$work/bin/"*

touch "$work/err"
# dpkg's own kind of lock (fcntl) on the front-end lock file, held until install-deps says it
# waits (a minute at most), and a moment longer.
python3 -c '
import fcntl, pathlib, sys, time
err = pathlib.Path(sys.argv[2])
with open(sys.argv[1], "w") as lock:
    fcntl.lockf(lock, fcntl.LOCK_EX)
    pathlib.Path(sys.argv[3]).write_text("")
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and "waiting" not in err.read_text():
        time.sleep(0.2)
    time.sleep(1)
    pathlib.Path(sys.argv[4]).write_text("")
' "$work/dpkg/lock-frontend" "$work/err" "$work/taken" "$work/released" &
holder_pid=$!
for _ in $(seq 600); do [ -e "$work/taken" ] && break; sleep 0.1; done
[ -e "$work/taken" ] || fail "the stand-in package manager never took the lock"

APT_CONFIG=$work/apt.conf PATH="$work/bin:$PATH" "$root/scripts/install-deps" sound \
  >"$work/out" 2>"$work/err" || fail "install-deps exited $?"
wait "$holder_pid"
holder_pid_seen=$holder_pid
holder_pid=

grep -q "waiting for another package manager (process $holder_pid_seen, python3) to finish" \
  "$work/err" || fail "install-deps did not say what it waits for"
[ -e "$work/calls" ] || fail "install-deps never called apt-get"
! grep -q '^held' "$work/calls" || fail "apt-get was called while the lock was held: $(cat "$work/calls")"
[ "$(grep -c -- '-o DPkg::Lock::Timeout=600' "$work/calls")" -eq 2 ] ||
  fail "apt-get was not given a lock timeout: $(cat "$work/calls")"
grep -q 'install -y --no-install-recommends sox$' "$work/calls" ||
  fail "apt-get did not install sox alone, without recommendations: $(cat "$work/calls")"
echo "install-deps waited for the lock, then called: $(tr '\n' ';' <"$work/calls")"
