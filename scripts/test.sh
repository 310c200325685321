#!/usr/bin/env bash
# Builds everything twice and runs every test once:
#  - the normal build (-O2, as shipped) compiles the program, the tool and all
#    tests with warnings as errors, and runs what needs this build or is too
#    slow under the sanitizers: the package checks (they install and package
#    these very files), the save transaction's kill tests at all their kill
#    points (the sanitizer build tries a few), and the button walk in random
#    order with the seeds of kWalkSeeds;
#  - the AddressSanitizer + UndefinedBehaviorSanitizer build (leaks checked)
#    compiles the core, the desktop code and all tests again and runs every
#    other test in it: the core tests, every headless Qt dialog test, the menu
#    walk, the button walk and its typed input.
# With V3_FUZZ_SECONDS=N also a time-boxed run of every fuzz target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/deps.sh"

# The seeds of the random-order button walk run here, each a test of its own
# (200 presses per editor). A seed costs about 45 s of processor time in this
# build (130 s under the sanitizers, hence here), some 25 s of the command's
# time on two cores; one seed keeps the whole command under 15 minutes on a
# clean clone. A failure prints its seed, its presses and the line that
# replays it.
kWalkSeeds="1"

# Both builds keep line tables only (-g1): enough for the backtraces of a
# crashed test and of the sanitizers, at a fraction of the compile time of full
# debug info. The sanitizer build at -O1, as the sanitizers are usually run.
echo "== Build und Tests ohne Sanitizer"
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DV3_BUILD_GUI=ON -DV3_BUILD_TESTS=ON -DV3_WERROR=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DV3_WALK_SEEDS=$kWalkSeeds"
ctest --test-dir build --output-on-failure -j2 -R '^(install_|SaveTransaction\.|ButtonWalk\.Seed)'

echo "== Build und Tests ohne Sanitizer: ${SECONDS} s"
echo "== Sanitizer-Build (ASan + UBSan) mit allen übrigen Tests"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DV3_SANITIZE=ON -DV3_BUILD_GUI=ON -DV3_WERROR=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DV3_WALK_SEEDS="
LSAN_OPTIONS=suppressions="$root/tests/lsan.supp" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j2 -E '^SaveTransaction\.'

echo "== Alle Tests bestanden nach ${SECONDS} s"

# Fuzzing is opt-in (it needs its own clang build): V3_FUZZ_SECONDS=15 scripts/test.sh
if [ "${V3_FUZZ_SECONDS:-0}" -gt 0 ]; then
  echo "== Fuzz-Kurzlauf (${V3_FUZZ_SECONDS} s je Ziel)"
  scripts/fuzz.sh "${V3_FUZZ_SECONDS}"
fi
