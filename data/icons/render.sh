#!/usr/bin/env bash
# Renders the committed PNG sizes of the application icon from vexio.svg.
# Run by hand after editing the SVG; the build only installs the results.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    convert -background none -density 384 vexio.svg -resize "${size}x${size}" -depth 8 \
        "PNG32:vexio-${size}.png"
done
cp vexio-64.png ../vexio.png
