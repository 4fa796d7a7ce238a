#!/usr/bin/env bash
# Checks that no source file includes a header of a folder above its own: the folders are
# listed lowest first, and a folder may include itself and any folder before it.
set -euo pipefail

readonly LAYERS=(core functions engine platform forms session help conversion complex equations
                 triangles files main_window program memory_platform qt_host app tools)

cd "$1"

# The index of the deepest listed folder that holds a path, or nothing.
layer_of() {
    local best="" i
    for i in "${!LAYERS[@]}"; do
        [[ $1 == "${LAYERS[i]}"/* ]] && best=$i
    done
    echo "$best"
}

status=0
for i in "${!LAYERS[@]}"; do
    while IFS= read -r file; do
        own=$(layer_of "$file")
        [[ $own == "$i" ]] || continue
        while IFS= read -r header; do
            other=$(layer_of "$header")
            if [[ -n $other ]] && ((other > own)); then
                echo "$file includes $header, which lies above it"
                status=1
            fi
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    done < <(find "${LAYERS[i]}" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \))
done
exit "$status"
