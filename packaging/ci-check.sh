#!/usr/bin/env bash
# Builds the Debian package with CPack, validates it (desktop-file-validate, appstreamcli,
# lintian), installs it with apt-get as a user would, checks the installed programs and man page,
# removes it again, and installs it once more into a fresh minimal Debian root. Fails on any
# error; warnings are printed and listed at the end.
# Usage: packaging/ci-check.sh [build-dir]      (default: build/package; needs root or sudo)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build/package}")

packages=(
    cmake ninja-build g++ qt6-base-dev libgl-dev # the build, as in dev.sh
    qt6-svg-dev                                  # the analysis window's SVG export
    dpkg-dev                                     # dpkg-shlibdeps, dpkg-buildflags
    file                                         # CPack asks it which files are binaries
    desktop-file-utils appstream lintian         # the validators
    man-db                                       # man -w on the installed page
    xvfb xauth                                   # a display for the installed window
)
# Set HOMOPHON_CLEAN_ROOT=0 to leave out the check in a fresh Debian root (needs root, the
# network to a Debian mirror and about two minutes).

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@"; }

source scripts/install-missing.sh

step() { printf '\n=== %s\n' "$*"; }
warnings=()
die() {
    echo "ci-check: $*" >&2
    exit 1
}

step "packages for building and checking"
install_missing "${packages[@]}"

step "build with Debian's hardening flags"
# The flags a Debian package build uses, with bindnow on top of the default relro.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset release -B "$build" \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build"

step "cpack"
rm -f "$build"/homophon_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/homophon_*_*.deb)
[[ -f ${debs[0]} && ${#debs[@]} -eq 1 ]] || die "expected one homophon_<version>_<arch>.deb in $build"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[[ $(basename "$deb") == "homophon_${version}_${arch}.deb" ]] ||
    die "$(basename "$deb") is not named homophon_${version}_${arch}.deb"
dpkg-deb --info "$deb"

# The validators read the files as the package carries them.
unpacked=$(mktemp -d)
installed=0
# A failing check must not leave the package on the machine.
cleanup() {
    rm -rf "$unpacked"
    ((installed == 0)) || apt_get purge -y homophon >/dev/null || true
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$unpacked"

step "desktop-file-validate"
for entry in "$unpacked"/usr/share/applications/*.desktop; do
    # Hints and warnings too: each is something some desktop shows wrongly.
    output=$(desktop-file-validate "$entry" 2>&1) || true # an error prints too
    [[ -z $output ]] || die "desktop-file-validate: ${output//"$unpacked"/}"
done

step "appstreamcli validate"
for metainfo in "$unpacked"/usr/share/metainfo/*.metainfo.xml; do
    # --no-net: CI has no network; the screenshot's URL is checked for its form only.
    appstreamcli validate --no-net --explain "$metainfo" || die "appstreamcli validate failed"
done

step "lintian"
lintian_output=$(lintian --allow-root --display-info --fail-on error "$deb" 2>&1) ||
    { echo "$lintian_output"; die "lintian found errors"; }
echo "${lintian_output:-no tags}"
while IFS= read -r line; do
    warnings+=("$line")
done < <(grep '^W: ' <<<"$lintian_output" || true)

step "apt-get install"
# apt reads a local package as its unprivileged user; a copy in a fresh folder is readable.
pool=$(mktemp -d)
cp "$deb" "$pool/" && chmod 755 "$pool" && chmod 644 "$pool"/*.deb
installed=1
(cd "$pool" && apt_get install -y "./$(basename "$deb")")
rm -rf "$pool"

step "the installed programs"
packaging/installed-check.sh "$version"

step "apt-get purge"
apt_get purge -y homophon
installed=0
left=()
for path in /usr/bin/homophon /usr/bin/homophon-cli /usr/share/doc/homophon \
    /usr/share/man/man1/homophon-cli.1.gz /usr/share/applications/io.github.homophon.Homophon.desktop; do
    [[ ! -e $path ]] || left+=("$path")
done
((${#left[@]} == 0)) || die "left behind after purge: ${left[*]}"

# The build machine has Qt's development packages; a user's has only what the package depends
# on. A minimal Debian root of the same release shows that this is enough.
if [[ ${HOMOPHON_CLEAN_ROOT:-1} != 0 ]]; then
    # shellcheck source=/dev/null
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    step "a fresh Debian $suite root with only the package's dependencies"
    install_missing mmdebstrap
    # Use the host's mirror where it names one, so that the root comes from the same place.
    mirror=()
    [[ -f /etc/apt/sources.list.d/debian.sources ]] && mirror=(/etc/apt/sources.list.d/debian.sources)
    "${sudo[@]}" mmdebstrap --variant=apt --mode=root --include=man-db,xvfb,xauth \
        --customize-hook="copy-in $deb packaging/installed-check.sh /tmp" \
        --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y /tmp/$(basename "$deb")" \
        --customize-hook="chroot \"\$1\" /tmp/installed-check.sh $version" \
        "$suite" /dev/null "${mirror[@]}" </dev/null ||
        die "the package does not install and run on a fresh $suite root"
fi

step "done"
if ((${#warnings[@]})); then
    echo "warnings (${#warnings[@]}):"
    printf '  %s\n' "${warnings[@]}"
else
    echo "no warnings"
fi
