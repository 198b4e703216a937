#!/usr/bin/env bash
# Builds the Debian package in a folder of its own and checks it without installing it: lintian
# reports neither errors nor warnings, the AppStream description validates, and the package holds
# the documents and icons a desktop and a software centre look for.
set -euo pipefail

build=$(cd "${1:?usage: lint-deb.sh BUILD_DIR}" && pwd)
for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/package/tendrilo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single tendrilo_*.deb"
deb=${debs[0]}

# Pedantic and informational tags are advice; errors and warnings are faults.
status=0
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
echo "lintian: no errors, no warnings"

[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "the section is not utils"
grep -q '^ *Recommends:.*qt6-translations-l10n' <(dpkg-deb -I "$deb") ||
  fail "the package does not recommend Qt's translations"

dpkg-deb -x "$deb" "$work/root"
share=$work/root/usr/share
for file in doc/tendrilo/copyright doc/tendrilo/changelog.gz \
  icons/hicolor/scalable/apps/tendrilo.svg applications/tendrilo.desktop; do
  [ -s "$share/$file" ] || fail "the package lacks /usr/share/$file"
done
for size in 48 128 256; do
  file "$share/icons/hicolor/${size}x$size/apps/tendrilo.png" | grep -q "PNG image data, $size x $size" ||
    fail "the package lacks a $size × $size PNG icon"
done
desktop-file-validate "$share/applications/tendrilo.desktop" || fail "the desktop file has errors"
grep -q '^Categories=Utility;$' "$share/applications/tendrilo.desktop" ||
  fail "the menu entry does not have Utility as its one main category"

metainfo=("$share"/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "the package holds no metainfo file"
# The screenshots' addresses are not fetched: the check runs without a network.
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli rejects the metainfo"
grep -q '<launchable type="desktop-id">tendrilo.desktop</launchable>' "${metainfo[0]}" ||
  fail "the metainfo does not launch tendrilo.desktop"
echo "copyright, changelog, icons, menu entry and metainfo in place"
