#!/usr/bin/env bash
# Checks the packages that build-deb.sh made, without installing them: lintian reports neither
# errors nor warnings on the source package nor on the .deb, every binary carries the hardening
# of Debian's build flags, the AppStream description validates, and the package holds the
# documents and icons a desktop and a software centre look for.
set -euo pipefail

build=$(cd "${1:?usage: lint-deb.sh BUILD_DIR}" && pwd)
for tool in dpkg-deb lintian hardening-check appstreamcli desktop-file-validate; do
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

changes=("$build"/deb/tendrilo_*.changes)
debs=("$build"/deb/tendrilo_*.deb)
[ -f "${changes[0]}" ] && [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] ||
  fail "no tendrilo_*.changes and single tendrilo_*.deb in $build/deb (built by package_build)"
deb=${debs[0]}

# The .changes names the source package, the .deb and its debug symbols. Pedantic and
# informational tags are advice; errors and warnings are faults.
status=0
lintian --fail-on error,warning --tag-display-limit 0 "${changes[0]}" >"$work/lintian.log" 2>&1 ||
  status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
echo "lintian: no errors, no warnings"

dpkg-deb -x "$deb" "$work/root"
# Executables and modules alike: position independent, stack protector, read-only relocations,
# immediate binding. Control flow protection is not among Debian 12's build flags (dpkg adds it
# from 1.22 on), so it is not asked for.
binaries=("$work/root/usr/bin/tendrilo" "$work"/root/usr/lib/*/tendrilo/*.so)
[ ${#binaries[@]} -ge 2 ] && [ -f "${binaries[1]}" ] || fail "the package holds no modules"
hardening-check --nocfprotection "${binaries[@]}" | sed "s|$work/root||" >"$work/hardening.log" || true
cat "$work/hardening.log"
hardening-check --nocfprotection --nofortify "${binaries[@]}" >/dev/null ||
  fail "hardening-check finds protections missing"
# Fortified functions: hardening-check sees only the calls that stayed unchecked, and a binary
# whose every copy goes to a buffer of a size the compiler cannot know (Qt's containers, the
# sound library's callbacks) keeps none checked although it was built with fortification. So
# every compile of the build must have had it, and the program, which prints through the
# checked printf, must show it.
compiles=$(grep -E -- ' -c [^ ]+\.(c|cc|cpp)$' "$build/deb/build.log") ||
  fail "the build log shows no compiler calls"
unfortified=$(grep -v -- '-D_FORTIFY_SOURCE=[23]' <<<"$compiles" | grep -oE '[^ ]+$') &&
  fail "compiled without fortification: $unfortified"
grep -A3 '^/usr/bin/tendrilo:' "$work/hardening.log" | grep -q 'Fortify Source functions: yes' ||
  fail "/usr/bin/tendrilo has no fortified functions"
echo "hardening-check: ${#binaries[@]} binaries protected"

[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "the section is not utils"
grep -q '^ *Recommends:.*qt6-translations-l10n' <(dpkg-deb -I "$deb") ||
  fail "the package does not recommend Qt's translations"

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
# Pedantic: no notes beyond the component ID's (kept as released: software centres know the
# program by it).
appstreamcli validate --no-net --pedantic "${metainfo[0]}" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli rejects the metainfo"; }
grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v 'cid-maybe-not-rdns\|cid-contains-uppercase-letter' &&
  fail "appstreamcli has notes on the metainfo"
grep -q '<launchable type="desktop-id">tendrilo.desktop</launchable>' "${metainfo[0]}" ||
  fail "the metainfo does not launch tendrilo.desktop"
echo "copyright, changelog, icons, menu entry and metainfo in place"
