#!/usr/bin/env bash
# Proves check_layers.sh on small trees of two layers, low below high: a tree that keeps the
# order passes, and each way of breaking it is caught and named.
#
#   check_layers_test.sh CHECKER CXX NINJA
set -euo pipefail

checker=$1 compiler=$2 ninja=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fresh tree: each layer with a header in its own namespace, high using low, a test helper.
# Then FILE CONTENT pairs are written over it.
make_tree() {
    local tree=$1
    shift
    rm -rf "$tree"
    mkdir -p "$tree/low" "$tree/high" "$tree/tests"
    printf '#pragma once\nnamespace vexio::inline low {\nint lower();\n}\n' >"$tree/low/lower.h"
    printf '#pragma once\n#include "low/lower.h"\nnamespace vexio::inline high {\n' \
        >"$tree/high/upper.h"
    printf 'namespace detail {\ninline int upper() { return lower(); }\n}\n}\n' \
        >>"$tree/high/upper.h"
    printf '#pragma once\n' >"$tree/tests/helper.h"
    while (($#)); do
        mkdir -p "$(dirname "$tree/$1")"
        printf '%s\n' "$2" >"$tree/$1"
        shift 2
    done
}

# expect NAME STATUS MESSAGE [--build DIR] -- FILE CONTENT...: the checker ends with STATUS
# and, when MESSAGE is not empty, prints it.
expect() {
    local name=$1 want=$2 message=$3 options=()
    shift 3
    while [[ $1 != -- ]]; do options+=("$1"); shift; done
    shift
    make_tree "$work/tree" "$@"
    local out got=0
    out=$(bash "$checker" --compiler "$compiler" "${options[@]}" "$work/tree" low high 2>&1) ||
        got=$?
    if [[ $got != "$want" ]] || [[ $out != *"$message"* ]]; then
        echo "FAIL $name: status $got, wanted $want with \"$message\"; it said:"
        echo "$out"
        failures=$((failures + 1))
    fi
}

upward="from the layer high above low"
# Names, keywords and braces in comments and strings are no namespaces; a lower layer's classes
# may be declared ahead.
expect "the order kept" 0 "" -- \
    low/lower.cpp $'#include "low/lower.h"\n// namespace vexio {\nnamespace vexio::inline low {\nconst char* s = "namespace x {";\n/* namespace y {\n */ char c = \'{\';\nint lower() { return 1; }\n}' \
    high/ahead.h $'#pragma once\nnamespace vexio::inline low {\nclass Lower;\nstruct Other;\n}\nnamespace vexio::inline high {\n}'
expect "an angle include" 1 "low/lower.cpp includes high/upper.h, $upward" -- \
    low/lower.cpp '#include <high/upper.h>'
expect "spaces after the hash" 1 "low/lower.cpp includes high/upper.h, $upward" -- \
    low/lower.cpp '#  include "high/upper.h"'
expect "a relative path" 1 "low/lower.cpp includes high/upper.h, $upward" -- \
    low/lower.cpp '#include "../high/upper.h"'
expect "a header in a new subfolder" 1 "low/deep/er/inner.h includes high/upper.h, $upward" -- \
    low/deep/er/inner.h $'#pragma once\n#include "high/upper.h"'
expect "a header named by a macro" 1 "low/lower.h includes high/upper.h, $upward" -- \
    low/lower.h $'#pragma once\n#define UPPER "high/upper.h"\n#include UPPER'
expect "a header from the tests" 1 "low/lower.cpp includes tests/helper.h, which checks" -- \
    low/lower.cpp '#include "tests/helper.h"'
expect "a folder that is no layer" 1 "extra holds sources but is not a layer" -- \
    extra/thing.cpp 'int thing() { return 0; }'
expect "a class of the layer above declared ahead" 1 \
    "low/lower.h:2: opens namespace vexio::inline high, not its own vexio::inline low" -- \
    low/lower.h $'#pragma once\nnamespace vexio::inline high {\nclass Upper;\n}'
expect "a definition in the layer below's namespace" 1 \
    "high/upper.h:2: opens namespace vexio::inline low, and more than declares its classes" -- \
    high/upper.h $'#pragma once\nnamespace vexio::inline low {\nstruct KeyCondition {};\n}'
expect "the shared namespace" 1 "opens namespace vexio, not its own vexio::inline low" -- \
    low/lower.h $'#pragma once\nnamespace vexio {\nstruct KeyCondition {};\n}'
expect "a namespace after its own closed" 1 "low/lower.h:4: opens namespace detail" -- \
    low/lower.h $'#pragma once\nnamespace vexio::inline low {\n}\nnamespace detail {\n}'

# A header only the build can find (through an include folder of its own): the preprocessor
# pass cannot see it, the build's record of the object's dependencies names it.
hidden=(low/lower.cpp '#include "upper.h"')
make_tree "$work/tree" "${hidden[@]}"
mkdir -p "$work/build" "$work/ninja"
"$compiler" -MM -MF "$work/build/lower.cpp.o.d" -I "$work/tree" -I "$work/tree/high" \
    "$work/tree/low/lower.cpp"
expect "an include folder, from the compiler's depfiles" 1 \
    "low/lower.cpp includes high/upper.h, $upward" --build "$work/build" -- "${hidden[@]}"
cat >"$work/ninja/build.ninja" <<EOF
rule cxx
  command = $compiler -MD -MF \$out.d -I $work/tree/high -I $work/tree -c \$in -o \$out
  deps = gcc
  depfile = \$out.d
build lower.o: cxx $work/tree/low/lower.cpp
EOF
"$ninja" -C "$work/ninja" >/dev/null
expect "an include folder, from Ninja's record" 1 \
    "low/lower.cpp includes high/upper.h, $upward" --build "$work/ninja" --ninja "$ninja" -- \
    "${hidden[@]}"

exit $((failures > 0))
