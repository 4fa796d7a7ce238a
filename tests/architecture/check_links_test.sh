#!/usr/bin/env bash
# Proves cmake/Layers.cmake on a small project of two layers, low below high: a library that
# declares a link up the order stops the configuration, and one that calls up without
# declaring it stops the build, while the layer above, which uses low as it may, links.
#
#   check_links_test.sh SOURCE_ROOT CMAKE CXX NINJA
set -euo pipefail

root=$1 cmake=$2 compiler=$3 ninja=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A project whose low library calls high_answer, which only the high library defines. LOW_LINKS
# is what low declares it links.
make_project() {
    local dir=$1 low_links=$2
    mkdir -p "$dir/low" "$dir/high"
    cat >"$dir/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(layers_fixture LANGUAGES CXX)
set(VEXIO_LAYERS low high)
include($root/cmake/Layers.cmake)
add_subdirectory(low)
add_subdirectory(high)
vexio_enforce_layers()
EOF
    echo 'int high_answer();
int low_answer() { return high_answer() + 1; }' >"$dir/low/low.cpp"
    echo "add_library(vexio_low STATIC low.cpp)
target_link_libraries(vexio_low PUBLIC $low_links)" >"$dir/low/CMakeLists.txt"
    echo 'int low_answer();
int high_answer() { return 41; }
int high_total() { return low_answer(); }' >"$dir/high/high.cpp"
    echo 'add_library(vexio_high STATIC high.cpp)
target_link_libraries(vexio_high PUBLIC vexio_low)' >"$dir/high/CMakeLists.txt"
}

# check NAME CONDITION OUTPUT: reports a failure with the output when CONDITION is false.
check() {
    if ! eval "$2"; then
        echo "FAIL $1; the build said:"
        echo "$3"
        failures=$((failures + 1))
    fi
}

configure() {
    "$cmake" -S "$1" -B "$1/build" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" \
        -DCMAKE_CXX_COMPILER="$compiler" 2>&1
}

make_project "$work/declared" vexio_high
status=0
out=$(configure "$work/declared") || status=$?
check "a declared link up the order stops the configuration" \
    '((status != 0)) && [[ $out == *"vexio_low (layer low) links vexio_high from the layer high above it"* ]]' \
    "$out"

make_project "$work/undeclared" ""
out=$(configure "$work/undeclared")
status=0
out=$(cd "$work/undeclared/build" && "$ninja" -k 0 2>&1) || status=$?
check "a call up the order stops the build" \
    '((status != 0)) && [[ $out == *"FAILED: links_alone/vexio_low_links_alone"* ]] &&
     [[ $out == *high_answer* ]]' "$out"
check "the layer above links" '[[ -x $work/undeclared/build/links_alone/vexio_high_links_alone ]]' \
    "$out"

exit $((failures > 0))
