#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (no display needed).
# Then it runs the same tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, failing on the first report.
# QINGHE_SANITIZERS=0 skips that second pass.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step says how long it took, so a slow one shows where the time goes
# (the last one, the sanitizer pass's tests, ends with CTest's own total).
step_start=$SECONDS
took() { echo "== $1 took $((SECONDS - step_start)) s"; step_start=$SECONDS; }

scripts/install-deps.sh
took "installing packages"
scripts/build.sh
took "the build"

# The sanitizer build runs beside the first tests and the package checks:
# they wait on timers, processes and lintian much of the time and leave a
# core idle. It is a process group of its own, stopped with the script.
sanitizer_build=
if [ "${QINGHE_SANITIZERS:-1}" != 0 ]; then
    sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
    setsid -w bash -c '
        set -e
        [ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
            -DQINGHE_BENCHMARKS_AND_TOOLS=OFF -DQINGHE_PACKAGING=OFF -DCMAKE_CXX_FLAGS="$1" -DCMAKE_EXE_LINKER_FLAGS="$1"
        cmake --build build-asan --parallel "$(nproc)"' sanitizer-build "$sanitize" >build/sanitizer-build.log 2>&1 &
    sanitizer_build=$!
    trap '[ -z "$sanitizer_build" ] || kill -- -"$sanitizer_build" 2>/dev/null || true' EXIT
fi

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
took "the tests"
(cd build && cpack -G DEB > cpack.log) || { cat build/cpack.log; exit 1; }
tests/package_checks.sh build/qinghe_*.deb
took "the Debian package and its checks"

[ -n "$sanitizer_build" ] || exit 0
if ! wait "$sanitizer_build"; then
    sanitizer_build=
    cat build/sanitizer-build.log
    echo "the sanitizer build failed" >&2
    exit 1
fi
sanitizer_build=
took "the rest of the sanitizer build"
# Leaks are reported too; the system's font configuration library keeps
# caches for the life of the process, which are not ours to free.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
