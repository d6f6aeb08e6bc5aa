#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game as a user meets it: staged with `cmake --install` under a DESTDIR,
# its desktop files validated, its options tried without a display, and one run from an
# unrelated folder with a fresh HOME, driven by a preloaded user that loads an old slot
# and saves, then resumes the autosave through Continue and saves again. The saves must
# land in the user's data folder and nowhere else.
#   check_install.sh BUILD_DIR DRIVER.so OLD_SLOT VERSION APP_ID
set -euo pipefail
build="$1" driver="$2" old_slot="$3" version="$4" app_id="$5"

work="$(mktemp -d)"
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
prefix="$stage/usr"

echo "== the desktop's files"
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
grep -q "^Icon=$app_id$" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo launches another entry"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "no release entry for $version"
for size in 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size x $size icon: $(file "$icon")"
done
zcat "$prefix/share/man/man6/zolga.6.gz" | grep -q '^\.SH FILES' || fail "the man page has no FILES section"
[ -f "$prefix/share/locale/en/LC_MESSAGES/zolga.mo" ] || fail "no English catalog under share/locale"
# Every catalog the build made is installed.
for mo in "$build"/game/locale/*/LC_MESSAGES/zolga.mo; do
  lang="$(basename "$(dirname "$(dirname "$mo")")")"
  cmp -s "$mo" "$prefix/share/locale/$lang/LC_MESSAGES/zolga.mo" || fail "the $lang catalog is not installed"
done
grep -q '^Name\[en\]=' "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry has no English name"
grep -q '<lang>en</lang>' "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not offer English"

echo "== the handbook as HTML"
handbook="$prefix/share/doc/zolga/handbook"
[ -f "$handbook/index.html" ] || fail "no handbook at $handbook/index.html"
# Every language the handbook is written in, each linked from the index.
for dir in "$build"/packaging/handbook/*/; do
  lang="$(basename "$dir")"
  [ "$(ls "$handbook/$lang"/*.html | wc -l)" -ge 10 ] || fail "the $lang handbook has too few pages"
  grep -q "href=\"$lang/index.html\"" "$handbook/index.html" || fail "the index does not link the $lang handbook"
done
for lang in ja en; do [ -d "$handbook/$lang" ] || fail "no $lang handbook"; done
# Every page's links and pictures lead to files of the installed handbook.
for page in "$handbook"/index.html "$handbook"/*/*.html; do
  for target in $(grep -o -E '(href|src)="[^"#:]+' "$page" | sed -E 's/^(href|src)="//'); do
    [ -f "$(dirname "$page")/$target" ] || fail "$page points to $target, which is not installed"
  done
done
grep -q '^Exec=zolga --handbook$' "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry offers no handbook"
grep -q '<url type="help">' "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo has no help address"
zcat "$prefix/share/man/man6/zolga.6.gz" | grep -q 'share/doc/zolga/handbook' || fail "the man page does not name the handbook"

echo "== the options, with no display at all"
elsewhere="$work/elsewhere"
mkdir "$elsewhere"
cd "$elsewhere"
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/zolga" "$@"; }
[ "$(bare --version)" = "zolga $version" ] || fail "--version printed '$(bare --version)'"
bare --help | grep -q -- '--zoom N' || fail "--help does not list --zoom"
set +e
bare --zoom 9 >"$work/out" 2>"$work/err"
code=$?
set -e
[ "$code" = 2 ] || fail "--zoom 9 ended with $code"
[ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q -- '--help' "$work/err" ||
  fail "a bad option should give one line on standard error: $(cat "$work/err")"
set +e
bare >"$work/out" 2>"$work/err"
code=$?
set -e
[ "$code" = 1 ] || fail "with no display the game ended with $code"
[ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q 'no display' "$work/err" ||
  fail "no display should give one line on standard error: $(cat "$work/err")"

echo "== a game loaded and saved, from an unrelated folder"
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/data" XDG_CONFIG_HOME="$HOME/config" XDG_CACHE_HOME="$HOME/cache" XDG_STATE_HOME="$HOME/state"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# An earlier build kept its slots beside the program.
cp "$old_slot" "$prefix/bin/SaveData1.Dat"
snapshot() { (cd "$stage" && find . -printf '%p %s %m %T@\n' | sort); }
before="$(snapshot)"
# One run of the installed game, played by the driver, its report in OUT; the variables
# given after OUT go into the game's environment. The driver is preloaded into the game
# alone, not into `timeout`; a sanitizer build of the game takes it after its own runtime.
drive() {
  local out="$1"
  shift
  timeout 60 env "$@" LD_PRELOAD="$driver" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$prefix/bin/zolga" >"$out" 2>"$out.err" || {
    cat "$out" "$out.err"
    fail "the game did not run to its end"
  }
  cat "$out"
  grep -qx "drive: title" "$out" || fail "the title never came"
  grep -qx "drive: closed" "$out" || fail "the window was not closed"
}
drive "$work/drive"
grep -qx "drive: box: 現在のゲームデータを記録しました" "$work/drive" || fail "the save was not reported as done"

saves="$XDG_DATA_HOME/zolga"
[ "$(stat -c %a "$saves")" = 700 ] || fail "the data folder has mode $(stat -c %a "$saves")"
[ "$(ls -A "$saves" | tr '\n' ' ')" = "Autosave.Dat Autosave.history SaveData1.Dat SaveData2.Dat SaveData2.history zolga.lock " ] ||
  fail "the data folder holds: $(ls -A "$saves")"
cmp -s "$saves/Autosave.Dat" "$saves/SaveData2.Dat" || fail "the autosave differs from the slot saved in the same turn"
[ "$(stat -c %a "$saves/Autosave.Dat")" = 600 ] || fail "the autosave has mode $(stat -c %a "$saves/Autosave.Dat")"
[ "$(stat -c %a "$saves/zolga.lock")" = 600 ] || fail "the lock file has mode $(stat -c %a "$saves/zolga.lock")"
cmp -s "$old_slot" "$saves/SaveData1.Dat" || fail "the old slot was not copied as it was"
[ "$(stat -c %a "$saves/SaveData2.Dat")" = 600 ] || fail "the save has mode $(stat -c %a "$saves/SaveData2.Dat")"
[ "$(tr -cd '\n' <"$saves/SaveData2.Dat" | wc -c)" = 40 ] || fail "the save is not forty lines"
[ "$(snapshot)" = "$before" ] || fail "the installed tree changed: $(diff <(echo "$before") <(snapshot))"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$elsewhere")"
strays="$(find "$work" \( -name 'SaveData*' -o -name 'Autosave*' \) ! -path "$saves/*" ! -path "$prefix/bin/SaveData1.Dat")"
[ -z "$strays" ] || fail "save files outside the data folder: $strays"

echo "== the autosave resumed through Continue, a second run"
cp "$saves/Autosave.Dat" "$work/autosave"
rm "$saves/SaveData2.Dat"
drive "$work/drive-continue" ZOLGA_DRIVE_CONTINUE=1
grep -qx "drive: continue" "$work/drive-continue" || fail "Continue was not offered"
cmp -s "$work/autosave" "$saves/SaveData2.Dat" || fail "Continue resumed another turn than the autosave's"
cmp -s "$work/autosave" "$saves/Autosave.Dat" || fail "the resumed turn was autosaved differently"

echo "== the same in English, on a machine that never generated an English locale"
export HOME="$work/home-en"
export XDG_DATA_HOME="$HOME/data" XDG_CONFIG_HOME="$HOME/config" XDG_CACHE_HOME="$HOME/cache" XDG_STATE_HOME="$HOME/state"
mkdir -p "$XDG_DATA_HOME/zolga"
cp "$old_slot" "$XDG_DATA_HOME/zolga/SaveData1.Dat"
drive "$work/drive-en" ZOLGA_DRIVE_LANG=en LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_GB.UTF-8
grep -qx "drive: box: The game has been saved" "$work/drive-en" || fail "the English save was not reported"
cmp -s "$XDG_DATA_HOME/zolga/SaveData2.Dat" "$saves/SaveData2.Dat" ||
  fail "the English game saved the same turn differently from the Japanese one"
echo "installed game: ok"
