#!/usr/bin/env bash
# Builds Vexio! and runs every test: once in the normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vexio_install_deps
status=0
for preset in default sanitize; do
    echo "=== $preset build ==="
    cmake --workflow --preset "$preset" || status=1
done
exit $status
