#!/usr/bin/env bash
# Takes the picture of the manual page "Menü Bearbeiten" (src/app/help/bearbeiten.html):
# the main window on the demo data set with the Bearbeiten menu open after two
# steps, one of them undone. V3_BUILD_DIR names another build tree than build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${V3_BUILD_DIR:-$root/build}"
cmake --build "$build" -j2 --target v3guitests
V3_HANDBUCH_BILDER="$root/src/app/help" QT_QPA_PLATFORM=offscreen \
  "$build/tests/v3guitests" --gtest_filter='UndoGui.HandbuchBild'
