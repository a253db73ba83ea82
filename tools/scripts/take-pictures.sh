#!/usr/bin/env bash
# Retakes the README's pictures, in docs/pictures/, by playing docs/pictures/pictures.play from a new game.
#   take-pictures.sh [DRIVER]   uses that furrow-playtest, and builds none
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/scripts/common.sh"

install_packages pictures
if (($# == 0)); then
    install_packages build desktop
    build release furrow-playtest
fi
driver=$(realpath "${1:-$root/build/release/furrow-playtest}")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
"$driver" --content "$root/content" --size 1688x780 "$root/docs/pictures/pictures.play"

for shot in *.png; do
    width=844
    [[ $shot != farm.png ]] || width=1440
    convert "$shot" -resize "$width" -strip -quality 82 "$root/docs/pictures/${shot%.png}.jpg"
done
