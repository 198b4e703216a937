#!/usr/bin/env bash
# Installs the Debian package that build-deb.sh made with apt, the way a user would, runs the
# installed program headless and removes the package again. Installing needs root: anyone
# else gets a skip (exit 77), and so does a machine where a tendrilo package is installed
# already, which the test would otherwise replace and then remove. The package the test
# installs never stays installed, whatever step fails.
set -euo pipefail

build=$(cd "${1:?usage: install-deb.sh BUILD_DIR}" && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing a package with apt needs root"
  exit 77
fi
for tool in apt-get dpkg-deb desktop-file-validate; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing"
    exit 77
  fi
done

export DEBIAN_FRONTEND=noninteractive
# apt's own scripts speak English; the Chinese locale is for the program alone.
apt_get=(env LANG=C.UTF-8 LC_ALL=C.UTF-8 apt-get -y -q -o DPkg::Lock::Timeout=600)
work=$(mktemp -d)
installed=0

is_installed() {
  [ "$(dpkg-query -W -f='${Status}' tendrilo 2>/dev/null)" = "install ok installed" ]
}

cleanup() {
  if [ "$installed" -eq 1 ]; then
    echo "removing the package after a failure"
    "${apt_get[@]}" purge tendrilo >/dev/null 2>&1 || dpkg --purge tendrilo || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Any state but "not installed" or "only its configuration left" is a package the user has.
case "$(dpkg-query -W -f='${db:Status-Status}' tendrilo 2>/dev/null || true)" in
  "" | not-installed | config-files) ;;
  *)
    echo "SKIP: tendrilo $(dpkg-query -W -f='${Version}' tendrilo) is installed on this machine;" \
      "the package test would replace and remove it, so it runs only where none is"
    exit 77
    ;;
esac

debs=("$build"/deb/tendrilo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] ||
  fail "no single tendrilo_*.deb in $build/deb (built by package_build)"
deb=${debs[0]}
echo "installing $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Found by dpkg-shlibdeps from the binary's own links, and the plugins named by hand.
for package in libqt6core6 libqt6widgets6 libqt6multimedia6 libqt6sql6-sqlite libqt6svg6 libgsf-1; do
  grep -q "\b$package" <<<"$depends" || fail "the package does not depend on $package"
done
dpkg-deb -c "$deb" >"$work/contents"
for file in ./usr/bin/tendrilo ./usr/share/applications/tendrilo.desktop \
  ./usr/share/icons/hicolor/scalable/apps/tendrilo.svg ./usr/share/tendrilo/media/alarm.wav \
  ./usr/share/man/man1/tendrilo.1.gz ./usr/share/bash-completion/completions/tendrilo; do
  grep -q " $file\$" "$work/contents" || fail "the package lacks $file"
done

installed=1
# Recommends (fonts, Wayland) stay out: the test installs exactly what the package requires.
"${apt_get[@]}" install --no-install-recommends "$deb" ||
  fail "apt could not install the package"
is_installed || fail "dpkg does not list tendrilo as installed"

# The installed program, headless, with a home of its own so the user's data stays untouched.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
out=$(/usr/bin/tendrilo forecast 草莓 --at "2024-03-01 09:15:30") ||
  fail "the installed tendrilo forecast failed"
expected=$(printf '%s\t%s\n' \
  "第一季收获时间：" "2024/3/2 09:15:30 周六" \
  "第二季收获时间：" "2024/3/2 20:15:30 周六" \
  "第三季收获时间：" "本作物为二季作物！" \
  "第四季收获时间：" "本作物为二季作物！" \
  "第五季收获时间：" "本作物为二季作物！")
[ "$out" = "$expected" ] || fail "forecast printed:
$out
instead of:
$expected"
echo "forecast rows as expected"

# A command that opens the database: the installed program keeps it in the user's data folder
# (which also shows the SQLite driver plugin is there), never beside /usr/bin.
out=$(/usr/bin/tendrilo friends --add 甲) || fail "the installed tendrilo friends --add failed"
grep -q $'^1\t甲$' <<<"$out" || fail "friends --add printed: $out"
[ -s "$XDG_DATA_HOME/Tendrilo/dbtou.db" ] || fail "no database in $XDG_DATA_HOME/Tendrilo"
[ ! -e /usr/bin/database ] || fail "the installed program made /usr/bin/database"
echo "database in the user's data folder"

# Export loads the workbook module from the installed module folder.
/usr/bin/tendrilo steal 草莓 --hours 1 --minutes 5 --add >/dev/null ||
  fail "the installed tendrilo steal --add failed"
/usr/bin/tendrilo export "$work/list.xls" || fail "the installed tendrilo export failed"
[ "$(head -c 8 "$work/list.xls" | od -An -tx1 | tr -d ' ')" = d0cf11e0a1b11ae1 ] ||
  fail "the exported file is not a compound file"
echo "export wrote a workbook"

# The window too starts from the installed files and closes after its first frame.
timeout 120 /usr/bin/tendrilo --quit-after-first-paint ||
  fail "the installed window did not start and close"
echo "window started"

desktop-file-validate /usr/share/applications/tendrilo.desktop ||
  fail "the installed desktop file has errors"
grep -q '^Categories=Utility;$' /usr/share/applications/tendrilo.desktop ||
  fail "the installed desktop file lacks its categories"
grep -q '<svg' /usr/share/icons/hicolor/scalable/apps/tendrilo.svg ||
  fail "the installed icon is not an SVG picture"
[ -f /usr/share/tendrilo/media/alarm.wav ] || fail "the alarm sound is not installed"
echo "desktop file, icon and sound in /usr/share"

# The manual page, where man finds it (man-db is not on every machine that runs the test).
if command -v man >/dev/null; then
  page=$(MANPAGER=cat MANWIDTH=80 LANG=C.UTF-8 LC_ALL=C.UTF-8 man tendrilo 2>&1) ||
    fail "man tendrilo failed: $page"
  grep -q 'kinds' <<<"$page" || fail "man tendrilo shows no kinds command"
  # It names the folders the package installed to, the settings file and both workbook kinds.
  modules=$(dirname "$(dpkg -L tendrilo | grep '/tendrilo_export\.so$')")
  grep -qF "$modules/" <<<"$page" || fail "man tendrilo does not name the module folder $modules"
  grep -qF '.config/Tendrilo/Tendrilo.conf' <<<"$page" || fail "man tendrilo names no settings file"
  grep -qF '.xlsx' <<<"$page" || fail "man tendrilo does not mention .xlsx"
  echo "man tendrilo shows the manual page"
fi
# The completion completes the commands and, through the installed program, the kinds.
words=$(bash -c 'source /usr/share/bash-completion/completions/tendrilo
  COMP_WORDS=(tendrilo k); COMP_CWORD=1; _tendrilo tendrilo k tendrilo; printf "%s\n" "${COMPREPLY[@]}"
  COMP_WORDS=(tendrilo forecast 草); COMP_CWORD=2; _tendrilo tendrilo 草 forecast; printf "%s\n" "${COMPREPLY[@]}"')
[ "$words" = $'kinds\n草莓' ] || fail "the bash completion offered: $words"
echo "bash completion of commands and kinds"

"${apt_get[@]}" remove tendrilo || fail "apt could not remove the package"
installed=0
! is_installed || fail "dpkg still lists tendrilo as installed"
for file in /usr/bin/tendrilo /usr/share/applications/tendrilo.desktop \
  /usr/share/icons/hicolor/scalable/apps/tendrilo.svg /usr/share/tendrilo \
  /usr/share/man/man1/tendrilo.1.gz /usr/share/bash-completion/completions/tendrilo; do
  [ ! -e "$file" ] || fail "$file is left after removal"
done
# The package's ldconfig hook keeps a record of it until it is purged.
dpkg --purge tendrilo >/dev/null
echo "package removed"
