#!/usr/bin/env bash
# Fails on an include that runs against the layering in docs/architecture.md.
# Usage: check-layering.sh [SOURCE_FOLDER]
set -euo pipefail
cd "${1:-$(dirname "$0")/../../src}"

includes=$(grep -rnE '^\s*#\s*include' --include='*.h' --include='*.cpp' -- *)
status=0

# forbid RULE FILES INCLUDED [EXCEPT_FILES]: the last three are patterns that a path starts with.
forbid() {
    local found
    found=$(grep -E "^($2)[^:]*:[0-9]+:[^\"<]*[\"<]($3)" <<<"$includes" | grep -vE "^(${4:-$})") || return 0
    printf '%s:\n%s\n' "$1" "$(sed 's|^|  src/|' <<<"$found")" >&2
    status=1
}

game='(Common|Core|Loading|Infrastructure)/'
forbid "An include starts from src/" '' '\.\./'
forbid "The engine knows neither the game nor the host" 'Engine/' "$game|Host/|App/"
forbid "The game does not know the host" "$game" 'Host/|App/'
forbid "The host does not know the game" 'Host/' "$game|App/"
forbid "A Common header forward-declares what it names from Core" 'Common/[^:]*\.h' 'Core/'
forbid "Only the installers name every feature" '(Common|Core|Loading)/' 'Infrastructure/Installers/'
forbid "Engine/Base stands on nothing else" 'Engine/Base/' 'Engine/([^B]|B[^a])'
forbid "Only the host sees SDL, GL, OpenAL, SQLite or the browser" '' 'SDL|GL|EGL/|AL/|sqlite3|emscripten' 'Host/'
forbid "Bullet stays inside Engine/Physics" '' 'bt[A-Z]|[Bb]ullet|LinearMath/' 'Engine/Physics/'
forbid "The JSON library stays behind Engine/Base/Json.h" '' 'nlohmann/' 'Engine/Base/Json\.cpp'
forbid "The game ships without its tests and tools" '' 'Support/|playtest/|gtest/|gmock/'

# Sources may call across features both ways, but the headers of two folders never lead back to each other.
folder='(Core/Harvests/[^/:"]+|Core/ObjectPlacements/Grids|[^/:"]+/[^/:"]+)/[^:"]*\.h'
if ! circle=$(sed -nE "s#^$folder:[0-9]+:[^\"]*\"$folder\".*#\1 \2#p" <<<"$includes" | tsort 2>&1 >/dev/null); then
    printf 'The headers of these folders include each other in a circle:\n%s\n' "$circle" >&2
    status=1
fi
exit $status
