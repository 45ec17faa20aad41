#!/usr/bin/env bash
# The installed desktop entry and AppStream metainfo pass the freedesktop validators. The tools
# come from desktop-file-utils and appstream; the test is skipped (status 77) when neither is
# installed, as on a bare development machine (packaging/ci-check.sh installs both).
# Usage: validate_test.sh STAGING BINDIR
set -uo pipefail
staging=$1
source "$(dirname "$0")/help_options.sh"

ran=0
if command -v desktop-file-validate >/dev/null; then
    ran=1
    for entry in "$staging"/share/applications/*.desktop; do
        # Hints count too: each one is something a desktop shows differently.
        output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry"
        [[ -z $output ]] || fail "desktop-file-validate: $output"
    done
fi
if command -v appstreamcli >/dev/null; then
    ran=1
    for metainfo in "$staging"/share/metainfo/*.metainfo.xml; do
        appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
    done
fi
if ((ran == 0)); then
    echo "neither desktop-file-validate nor appstreamcli is installed"
    exit 77
fi
finish
