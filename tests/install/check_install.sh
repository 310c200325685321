#!/usr/bin/env bash
# Checks what a user gets: `tree` installs the build into a temporary prefix
# and checks the installed files, both programs' --version and --help, the
# desktop entry and AppStream data (with their validators, when installed) and
# v3tool's bash completion; `deb` builds the Debian package with CPack and
# checks its files, its dependencies and, when lintian is installed, that
# lintian reports no error.
# Usage: check_install.sh tree|deb BUILD_DIR EXPECTED_FILES VERSION
set -euo pipefail
mode="$1"; build="$2"; expected="$3"; version="$4"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FEHLER: $*" >&2; exit 1; }
same_files() {  # $1: the list found
  if ! diff -u "$expected" "$1"; then fail "die installierten Dateien weichen von $expected ab"; fi
}

if [ "$mode" = tree ]; then
  cmake --install "$build" --prefix "$tmp/usr" > "$tmp/install.log"
  (cd "$tmp" && find usr -type f -o -type l | LC_ALL=C sort) > "$tmp/found.txt"
  same_files "$tmp/found.txt"

  for p in v3tool voltaro3-editor; do
    [ "$("$tmp/usr/bin/$p" --version)" = "$p $version" ] || fail "$p --version"
    # --help needs no display, also for the desktop program.
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$tmp/usr/bin/$p" --help | grep -q "^Aufruf: $p" || fail "$p --help"
  done
  # The icon's PNG sizes are the sizes their folders name.
  for f in "$tmp"/usr/share/icons/hicolor/*x*/apps/voltaro3-editor.png; do
    size="$(basename "$(dirname "$(dirname "$f")")")"
    w=$(od -An -tu1 -j16 -N8 "$f" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$w" = "$size" ] || fail "$f ist $w statt $size"
  done
  grep -q '<svg' "$tmp/usr/share/icons/hicolor/scalable/apps/voltaro3-editor.svg" || fail "kein SVG-Symbol"

  if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$tmp"/usr/share/applications/*.desktop
  else
    echo "desktop-file-validate fehlt: Menüeintrag nicht geprüft"
  fi
  if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$tmp"/usr/share/metainfo/*.xml
  else
    echo "appstreamcli fehlt: AppStream-Daten nicht geprüft"
  fi

  # The completion offers the commands and each command's options.
  complete() {
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
    _v3tool
    echo "${COMPREPLY[*]}"
  }
  source "$tmp/usr/share/bash-completion/completions/v3tool"
  [ "$(complete v3tool ex)" = "export" ] || fail "Vervollständigung: Befehl"
  [ "$(complete v3tool export DIR --t)" = "--table" ] || fail "Vervollständigung: Option"
  [ "$(complete v3tool export DIR --table tr)" = "trainer" ] || fail "Vervollständigung: Wert"
  [ "$(complete v3tool find DIR TEXT --art schi)" = "schiri" ] || fail "Vervollständigung: Art"
  echo "Installation in ein Präfix: $(wc -l < "$tmp/found.txt") Dateien wie erwartet"
elif [ "$mode" = deb ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" > "$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
  deb="$(ls "$tmp"/pkg/*.deb)"
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort > "$tmp/found.txt"
  same_files "$tmp/found.txt"
  depends="$(dpkg-deb -f "$deb" Depends)"
  for d in qt6-translations-l10n libqt6widgets6 libc6; do
    [[ "$depends" == *"$d"* ]] || fail "Depends ohne $d: $depends"
  done
  if command -v lintian > /dev/null; then
    lintian --fail-on error "$deb"
  else
    echo "lintian fehlt: Paket nicht geprüft"
  fi
  echo "Debian-Paket $(basename "$deb"): $(wc -l < "$tmp/found.txt") Dateien wie erwartet"
else
  fail "Aufruf: check_install.sh tree|deb BUILD_DIR EXPECTED_FILES VERSION"
fi
