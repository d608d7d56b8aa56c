#!/usr/bin/env bash
# lintian.sh DEB...: lintian finds no error in the packages; the warnings it reports are shown.
set -euo pipefail
for deb; do
    if [[ ! -f $deb ]]; then
        echo "SKIP: $deb is missing; scripts/package BUILD_DIR makes it"
        exit 77
    fi
done
lintian --fail-on error --display-info --tag-display-limit 0 "$@"
