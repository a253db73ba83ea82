# What ./play and ./check share. Sourced, with $root set to the top of the repository.

say() { printf '== %s\n' "$*" >&2; }
jobs_at_once() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; }

# Installs whatever is missing from the named groups of packages.txt.
install_packages() {
    command -v dpkg-query >/dev/null || { say "This is not Debian: install the likes of packages.txt by hand"; return; }
    local installed missing=() package group substitute as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    while read -r package group substitute; do
        [[ $package != \#* && -n $group && " $* " == *" $group "* ]] || continue
        [[ -n $substitute ]] && command -v "$substitute" >/dev/null && continue
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done <"$root/packages.txt"
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # A source that does not answer need not be one that these packages come from.
    "${as_root[@]}" apt-get update -qq || say "Some package lists could not be refreshed"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    local folder=$root/build/$1
    if [[ ! -f $folder/build.ninja || $root/CMakePresets.json -nt $folder/build.ninja ]]; then
        cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
    fi
    cmake --build "$folder" --parallel "$(jobs_at_once)" ${2:+--target "$2"} >&2
}

# Leaves the page's static files in build/web/.
build_page() {
    install_packages build phone
    build page
}
