#!/usr/bin/env bash
# run.sh DRIVER SCRIPT: plays the script with the options that its first line may name.
set -euo pipefail
read -ra options <<<"$(sed -n '1s/^# options://p' "$2")"
exec "$1" "${options[@]}" "$2"
