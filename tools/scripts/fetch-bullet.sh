#!/usr/bin/env bash
# Puts Debian's source of Bullet in the user's cache folder, for the page, and prints where. The machine's own
# package sources are used through a private copy that asks for source packages, so nothing on the system changes.
set -euo pipefail
shopt -s nullglob

home=${XDG_CACHE_HOME:-$HOME/.cache}/furrow/bullet
echo "$home"
[[ -f $home/src/btBulletDynamicsAll.cpp ]] && exit 0

echo "== Fetching Bullet's source package into $home" >&2
mkdir -p "$(dirname "$home")"
work=$(mktemp -d "$home.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{sources,lists/partial,unpacked}
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -f $list ]] || continue
    sed -E 's/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$list" >"$work/sources/$(basename "$list")"
done

apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/sources"
    -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work" -o APT::Sandbox::User="$(id -un)")
# Some sources carry no source packages; it is enough that one has Bullet.
"${apt[@]}" update 2>"$work/update.log" || true
(cd "$work" && "${apt[@]}" source --download-only bullet >/dev/null) || { cat "$work/update.log" >&2; exit 1; }
tar -xf "$work"/bullet_*.orig.tar.* -C "$work/unpacked" --strip-components=1 --wildcards --no-wildcards-match-slash \
    '*/src' '*/LICENSE.txt'
rm -rf "$home"
mv "$work/unpacked" "$home"
