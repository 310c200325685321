#!/usr/bin/env bash
# Takes the picture of the manual page "Suchen" (src/app/help/suchen.html): the
# search window opened from its menu entry on the demo data set, a query typed,
# in a virtual X server. V3_BUILD_DIR names another build tree than build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${V3_BUILD_DIR:-$root/build}"
cmake --build "$build" -j2 --target v3guitests
V3_HANDBUCH_BILDER="$root/src/app/help" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/tests/v3guitests" --gtest_filter='SucheGui.HandbuchBild'
