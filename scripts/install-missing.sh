# Sourced by the project's scripts. install_missing [APT-OPTION...] PACKAGE... installs, with
# apt-get, those of the named Debian packages that are not installed yet (as root, or through
# sudo); options such as --no-install-recommends go to apt-get.
install_missing() {
    local options=() missing=() p
    while [[ ${1:-} == -* ]]; do
        options+=("$1")
        shift
    done
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${options[@]}" "${missing[@]}"
}
