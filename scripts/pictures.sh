#!/usr/bin/env bash
# Makes the README's four pictures in docs/pictures anew, as the game draws them now: builds what has changed, takes
# the gallery's readme shots again at 720 x 1280 and turns each into a JPEG of 540 x 960.
# Usage: scripts/pictures.sh, best after ./check.
set -euo pipefail
root=$(readlink -f "$(dirname "$0")/..")
source "$root/scripts/setup.sh"

[[ $# -eq 0 ]] || { echo "Usage: scripts/pictures.sh" >&2 && exit 2; }

install_missing_packages
build release
cd "$root"
ctest --preset release -R '^gallery\.readme\.720x1280$' --output-on-failure

shots=$root/build/release/gallery/720x1280
for name in battle cards map generals; do
    pngtopnm "$shots/readme-$name.png" | pamscale -width 540 -height 960 |
        pnmtojpeg -quality 88 -optimize >"$root/docs/pictures/$name.jpg"
    echo "docs/pictures/$name.jpg: $(stat -c %s "$root/docs/pictures/$name.jpg") bytes"
done
