#!/usr/bin/env bash
# Checks that every C++ file is formatted with the repository's .clang-format; lists the
# files that are not.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vexio_install_deps
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2>/dev/null; then
    echo "Not formatted with .clang-format (run clang-format -i on them):" >&2
    for f in "${files[@]}"; do
        clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
    done
    exit 1
fi
echo "Formatting: ${#files[@]} files follow .clang-format"
