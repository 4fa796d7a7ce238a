#!/usr/bin/env bash
# Builds Vexio! and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vexio_install_deps
cmake --preset default >/dev/null
cmake --build --preset default --target vexio
exec build/bin/vexio "$@"
