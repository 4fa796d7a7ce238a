#!/usr/bin/env bash
# as_unprivileged_user.sh PROGRAM FILTER
# Runs the tests of a test program that FILTER names. Started as root, as CI is, it runs them as
# the unprivileged user nobody: root may write a file whatever its permission bits say, so the
# refusals these tests check would otherwise never be exercised there. Anyone else runs them as
# themselves. A test that skips itself fails the run, and so does a filter that names no test.
set -euo pipefail
program=$1
filter=$2
nobody=65534

run=("$program")
if [ "$(id -u)" -eq 0 ]; then
    # The build tree may lie in a folder only root may enter (a clone made under mktemp -d): the
    # user runs a copy from a folder of its own under /tmp, which everyone may enter whatever
    # TMPDIR says, and keeps its temporary files in a folder it owns there.
    work=$(mktemp -d -p /tmp vexio-unprivileged-XXXXXX)
    trap 'rm -rf "$work"' EXIT
    chmod 0755 "$work"
    cd "$work"
    install -m 0755 "$program" "$work/program"
    install -d -m 0700 -o "$nobody" -g "$nobody" "$work/tmp"
    export TMPDIR="$work/tmp"
    # A suppressions file in the source tree would be out of the user's reach as well.
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
        install -m 0644 "${BASH_REMATCH[1]}" "$work/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[0]}"/suppressions=$work/lsan.supp}
    fi
    run=(setpriv --reuid="$nobody" --regid="$nobody" --clear-groups "$work/program")
fi

status=0
output=$("${run[@]}" --gtest_filter="$filter" 2>&1) || status=$?
printf '%s\n' "$output"
if grep -q '^\[  SKIPPED \]' <<<"$output"; then
    echo "A test skipped itself: what it checks went unchecked." >&2
    exit 1
fi
if ! grep -q '^\[       OK \]' <<<"$output"; then
    echo "No test passed: does \"$filter\" name any?" >&2
    exit 1
fi
exit "$status"
