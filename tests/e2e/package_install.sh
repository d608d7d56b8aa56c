#!/usr/bin/env bash
# Installs the built packages as a user does (apt-get install ./norvane_....deb), uses what they
# installed against a simulated card, then removes them: nothing they installed may stay behind.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${PACKAGE_DEBS:?}" "${GRID_WATCH_PLUGINS:?}" "${PROJECT_VERSION:?}"
HERE=$(dirname "${BASH_SOURCE[0]}")

read -ra DEBS <<<"$PACKAGE_DEBS"
PACKAGES=()
for deb in "${DEBS[@]}"; do
    if [[ ! -f $deb ]]; then
        echo "SKIP: $deb is missing; scripts/package BUILD_DIR makes it"
        exit 77
    fi
    PACKAGES+=("$(dpkg-deb -f "$deb" Package)")
    [[ $(dpkg-deb -f "$deb" Version) == "$PROJECT_VERSION" ]] ||
        fail "$deb has version $(dpkg-deb -f "$deb" Version), not $PROJECT_VERSION"
done
# The window program reads its face from fonts-wine, so the package pulls that in.
depends=$(dpkg-deb -f "${DEBS[0]}" Depends)
[[ $depends =~ (^|, )fonts-wine(,|$) ]] || fail "${DEBS[0]} does not depend on fonts-wine: $depends"
# status PACKAGE: dpkg's state of PACKAGE: installed, config-files, not-installed, ...
status() {
    dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || echo not-installed
}
for package in "${PACKAGES[@]}"; do
    if [[ $(status "$package") != not-installed ]]; then
        echo "SKIP: $package is installed on this machine; the test leaves it alone"
        exit 77
    fi
done

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=240 -y -q "$@" \
        >"$WORK/apt.out" 2>&1 || fail "apt-get $* failed: $(cat "$WORK/apt.out")"
}

INSTALLED=false
WINDOW_PID=
cleanup() {
    set +e # the removal must run whatever fails before it
    [[ -z $WINDOW_PID ]] || { kill "$WINDOW_PID" 2>/dev/null; wait "$WINDOW_PID" 2>/dev/null; }
    stop_cards
    if $INSTALLED; then
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=240 -y -q remove \
            "${PACKAGES[@]}" >/dev/null 2>&1 || echo "could not remove ${PACKAGES[*]}" >&2
    fi
}
trap cleanup EXIT

INSTALLED=true
apt_get install "${DEBS[@]}"
for package in "${PACKAGES[@]}"; do dpkg -L "$package"; done | sort -u >"$WORK/files"

# The firewalld service, where firewalld looks for those of packages.
expect_line "$WORK/files" /usr/lib/firewalld/services/norvane.xml

# The programs, from the PATH.
[[ $(command -v norvane-cli) == /usr/bin/norvane-cli ]] || fail "norvane-cli is not /usr/bin's"
version=$(norvane-cli --version)
[[ $version == "norvane-cli $PROJECT_VERSION" ]] || fail "norvane-cli --version says '$version'"

# start_card runs $CARDSIM: the installed simulator from here on.
# shellcheck disable=SC2034
CARDSIM=/usr/bin/norvane-cardsim
start_card card "$NETLAB_CARD1" --mac 02-00-00-00-00-01 --ip "$NETLAB_CARD1_IP"
norvane-cli scan --csv >"$WORK/scan.csv" 2>"$WORK/scan.err" ||
    fail "norvane-cli scan exited $?: $(cat "$WORK/scan.err")"
expect_count "$WORK/scan.csv" "^$NETLAB_CARD1_IP,.*,02-00-00-00-00-01," 1

# The manual pages, found by man and rendered without a warning.
for program in norvane norvane-cli norvane-cardsim; do
    page=$(man -w "$program") || fail "man finds no page for $program"
    [[ $page == /usr/share/man/man1/$program.1.gz ]] || fail "man finds $page for $program"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$WORK/page.txt" 2>"$WORK/page.err" ||
        fail "man -l $page exited $?"
    [[ ! -s $WORK/page.err ]] || fail "man -l $page warns: $(cat "$WORK/page.err")"
    grep -q "Norvane $PROJECT_VERSION" "$WORK/page.txt" ||
        fail "$page does not name version $PROJECT_VERSION"
done

# The window, started as the desktop entry says, shows the version in its title, draws in the
# Tahoma face it reads from fonts-wine and lists the card in its first scan.
entry=/usr/share/applications/org.norvane.Norvane.desktop
read -ra command <<<"$(sed -n 's/^Exec=//p' "$entry")"
start_watched_window "${command[@]}"
wait_for_grid "$(default_row 1 "$NETLAB_CARD1_IP" 02-00-00-00-00-01)" 30
kill "$WINDOW_PID"
wait "$WINDOW_PID" 2>/dev/null || true
WINDOW_PID=
expect_line "$WORK/grid" "title: Norvane version $PROJECT_VERSION"
expect_line "$WORK/grid" "face: Tahoma"

# The completion, found by bash-completion as an interactive shell finds it.
addresses=$(bash "$HERE/complete_words.sh" - norvane-cli scan --address "" | xargs)
[[ $addresses == "$NETLAB_PC_ADDR1" ]] ||
    fail "the installed completion offers '$addresses' for --address, not $NETLAB_PC_ADDR1"

stop_cards
apt_get remove "${PACKAGES[@]}"
INSTALLED=false
for package in "${PACKAGES[@]}"; do
    [[ $(status "$package") == not-installed ]] ||
        fail "$package is '$(status "$package")' after its removal"
done
# A folder may stay when another package owns it too, or when something else put files in it.
while read -r path; do
    if [[ -d $path && ! -L $path ]]; then
        [[ $path == /. || -n $(ls -A "$path") ]] || dpkg -S "$path" >/dev/null 2>&1 ||
            fail "the empty folder $path stayed behind"
    elif [[ -e $path || -L $path ]]; then
        fail "$path stayed behind"
    fi
done <"$WORK/files"
echo "installed ${PACKAGES[*]}, used and removed them"
