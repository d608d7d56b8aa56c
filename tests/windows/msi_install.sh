#!/usr/bin/env bash
# The installer that scripts/package-windows makes: its tables as msidump and msiinfo read them
# (the firewall's rules among them, with their exact arguments), the same program files as the
# zip's, byte for byte, and their SHA-256 sums; then, under Wine, a silent install, the installed
# programs against a simulated card (norvane.exe started from the Start menu's shortcut), a newer
# build that replaces every file, an older one refused, another build of the same version that
# replaces the first, and a silent removal that leaves nothing behind. Windows' firewall itself
# is not there under Wine: its netsh is a stub that prints what it was given, which is checked.
source "$(dirname "${BASH_SOURCE[0]}")/gui_lib.sh"
: "${PACKAGE_DIR:?}" "${PROJECT_VERSION:?}" "${NORVANE_ICO:?}"
PACKAGE_MSI=$(dirname "${BASH_SOURCE[0]}")/../../scripts/package-msi

MSI=$PACKAGE_DIR/norvane-$PROJECT_VERSION-x64.msi
ZIP=$PACKAGE_DIR/norvane-$PROJECT_VERSION-win64.zip
SUMS=$PACKAGE_DIR/norvane-$PROJECT_VERSION-SHA256SUMS.txt
for file in "$MSI" "$ZIP" "$SUMS"; do
    if [[ ! -f $file ]]; then
        echo "SKIP: $file is missing; scripts/package-windows makes it"
        exit 77
    fi
done
[[ $MSI -nt $NORVANE_EXE ]] || fail "$MSI is older than $NORVANE_EXE: run scripts/package-windows"
UPGRADE_CODE='{91DE7257-BD10-4E9A-9E09-6C1D94934E15}'
FILES=(norvane.exe norvane-cli.exe README.txt LICENSE.txt)
CARD=02-00-00-00-00-35

# --- The package, read back.

# Its sums, for each of the two files.
(cd "$PACKAGE_DIR" && sha256sum --check --strict "$SUMS") >"$WORK/sums.out" 2>&1 ||
    fail "the SHA-256 sums do not match: $(cat "$WORK/sums.out")"
[[ $(cut -d' ' -f3 "$SUMS" | sort) == "$(printf '%s\n' "$(basename "$MSI")" "$(basename "$ZIP")" | sort)" ]] ||
    fail "$SUMS does not list the zip and the installer alone: $(cat "$SUMS")"

# table NAME: the rows of a table that msidump wrote, without its three lines of heading.
mkdir "$WORK/tables"
msidump --tables --streams --directory "$WORK/tables" "$MSI" >/dev/null || fail "msidump cannot read $MSI"
table() {
    tail -n +4 "$WORK/tables/$1.idt" | tr -d '\r' | sort
}
# expect_table NAME [FIELDS]: the table's rows, cut to FIELDS (cut's list; all unless given),
# are the lines on standard input, in any order.
expect_table() {
    sort >"$WORK/$1.expected"
    diff "$WORK/$1.expected" <(table "$1" | cut -f "${2:-1-}" | sort) >"$WORK/$1.diff" ||
        fail "the table $1 differs (< expected, > in the package):"$'\n'"$(cat "$WORK/$1.diff")"
}
property() {
    table Property | awk -F'\t' -v name="$1" '$1 == name { print $2 }'
}

# Only the tables that this package needs hold rows: nothing in the registry, no service.
for file in "$WORK"/tables/*.idt; do
    (($(wc -l <"$file") > 3)) && basename "$file" .idt
done | sort >"$WORK/tables.filled"
diff - "$WORK/tables.filled" <<'EOF' || fail "other tables than these hold rows (> in the package)"
AdminExecuteSequence
AdminUISequence
AdvtExecuteSequence
Component
CustomAction
Directory
Feature
FeatureComponents
File
Icon
InstallExecuteSequence
InstallUISequence
LaunchCondition
Media
MsiFileHash
Property
Shortcut
Upgrade
_SummaryInformation
EOF
msiinfo tables "$MSI" | grep -qx Registry || fail "msiinfo does not list the tables of $MSI"
msiinfo suminfo "$MSI" >"$WORK/suminfo" || fail "msiinfo cannot read the summary of $MSI"
expect_line "$WORK/suminfo" "Template: x64;1033"

# One fact in one place: the version is the CMake project's. A product code of its own; the
# upgrade code that every build shares; per machine, with the uninstall entry's icon.
[[ $(property ProductVersion) == "$PROJECT_VERSION" ]] ||
    fail "the installer's version is $(property ProductVersion), not $PROJECT_VERSION"
for pair in ProductName=Norvane "Manufacturer=Norvane developers" ALLUSERS=1 \
    ARPPRODUCTICON=norvane.ico ARPNOMODIFY=1; do
    [[ $(property "${pair%%=*}") == "${pair#*=}" ]] ||
        fail "the property ${pair%%=*} is \"$(property "${pair%%=*}")\", not \"${pair#*=}\""
done
[[ $(property UpgradeCode | tr a-f A-F) == "$UPGRADE_CODE" ]] ||
    fail "the upgrade code is $(property UpgradeCode), not $UPGRADE_CODE"
PRODUCT_CODE=$(property ProductCode)

# The next build number bounds what is replaced (every older version and this one) and what is
# newer (refused).
IFS=. read -r major minor build <<<"$PROJECT_VERSION"
NEXT="$major.$minor.$((build + 1))"
expect_table Upgrade <<EOF
$UPGRADE_CODE	$NEXT			258		NORVANE_NEWER
$UPGRADE_CODE	0.0.0	$NEXT		256		NORVANE_REPLACED
EOF
expect_table LaunchCondition <<'EOF'
NOT NORVANE_NEWER	A newer version of Norvane is already installed.
EOF
expect_table Directory <<'EOF'
INSTALLDIR	ProgramFiles64Folder	Norvane
ProgramFiles64Folder	TARGETDIR	.
ProgramMenuFolder	TARGETDIR	.
TARGETDIR		SourceDir
EOF
# 64-bit components (256), each file its own.
expect_table Component 1,3,4,6 <<'EOF'
CommandLineProgram	INSTALLDIR	256	norvane_cli.exe
Licence	INSTALLDIR	256	LICENSE.txt
Readme	INSTALLDIR	256	README.txt
WindowProgram	INSTALLDIR	256	norvane.exe
EOF
expect_table File 1-3 <<'EOF'
LICENSE.txt	Licence	LICENSE.txt
README.txt	Readme	README.txt
norvane.exe	WindowProgram	norvane.exe
norvane_cli.exe	CommandLineProgram	norvane-cli.exe
EOF
# The shortcut goes to the installed program itself (not advertised) and shows its icon.
expect_table Shortcut <<'EOF'
StartMenuShortcut	ProgramMenuFolder	Norvane	WindowProgram	[#norvane.exe]				norvane.ico			INSTALLDIR				
EOF
# The firewall: netsh from the system folder, as the system account (deferred, no impersonation:
# 3186), a failure not fatal; its only variable parts the installed programs' paths.
expect_table CustomAction <<'EOF'
FindNetsh	2099	NETSH	[System64Folder]netsh.exe	
FirewallAllowCommandLineProgram	3186	NETSH	advfirewall firewall add rule name=Norvane dir=in action=allow program="[#norvane_cli.exe]" protocol=udp remoteport=3250 localport=any profile=any	
FirewallAllowWindowProgram	3186	NETSH	advfirewall firewall add rule name=Norvane dir=in action=allow program="[#norvane.exe]" protocol=udp remoteport=3250 localport=any profile=any	
FirewallRemove	3186	NETSH	advfirewall firewall delete rule name=Norvane	
NameInstallLocation	2099	ARPINSTALLLOCATION	[INSTALLDIR]	
EOF
# sequence ACTION: its place in the install's sequence, then its condition.
sequence() {
    table InstallExecuteSequence | awk -F'\t' -v action="$1" '$1 == action { print $3, $2 }'
}
for row in "FindNetsh 1001 " "NameInstallLocation 1002 " "InstallValidate 1400 " "RemoveExistingProducts 1401 " \
    "InstallInitialize 1500 " 'FirewallRemove 3201 REMOVE~="ALL"' "RemoveFiles 3500 " \
    "InstallFiles 4000 " "FirewallAllowWindowProgram 4001 NOT Installed" \
    "FirewallAllowCommandLineProgram 4002 NOT Installed" "InstallFinalize 6600 "; do
    [[ "${row%% *} $(sequence "${row%% *}")" == "$row" ]] ||
        fail "in the install's sequence ${row%% *} is \"$(sequence "${row%% *}")\", not \"${row#* }\""
done
[[ -f $WORK/tables/_Streams/norvane.cab ]] || fail "no cabinet embedded in $MSI"

# The installer's files are the zip's, byte for byte; each program under 2 MB.
msiextract --directory "$WORK/extracted" "$MSI" >/dev/null || fail "msiextract cannot read $MSI"
python3 - "$ZIP" "$WORK/zip" <<'PY' || fail "the zip cannot be read"
import sys, zipfile
zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])
PY
ZIPPED=$WORK/zip/norvane-$PROJECT_VERSION-win64
diff -r "$ZIPPED" "$WORK/extracted/Norvane" >"$WORK/contents.diff" ||
    fail "the installer and the zip hold different files:"$'\n'"$(cat "$WORK/contents.diff")"
for program in norvane.exe norvane-cli.exe; do
    size=$(stat -c %s "$ZIPPED/$program")
    echo "$program: $size bytes"
    ((size < 2000000)) || fail "$program is $size bytes, not under 2 MB"
done
echo "$(basename "$MSI"): $(stat -c %s "$MSI") bytes"

# --- Under Wine. No menu entries for the Linux desktop of whoever runs the test.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
INSTALLED="$WINEPREFIX/drive_c/Program Files/Norvane"
UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
MADE=("$MSI")
# Whatever a failed run left installed is removed, by every installer it made.
remove_all() {
    local msi
    [[ -d $INSTALLED ]] || return 0
    for msi in "${MADE[@]}"; do
        "$WINE" msiexec /x "$msi" /qn >/dev/null 2>&1 || true
    done
}
trap 'stop_norvane; stop_cards; remove_all' EXIT

# msiexec NAME OPTION MSI: runs msiexec silently with its log in $WORK/NAME.log, what Wine's
# netsh was given in $WORK/NAME.netsh and its exit status in STATUS.
msiexec() {
    STATUS=0
    WINEDEBUG=-all,fixme+netsh "$WINE" msiexec "$2" "$3" /qn "/l*v" "Z:${WORK//\//\\}\\$1.log" \
        2>"$WORK/$1.err" || STATUS=$?
    sed -nE 's/^[0-9a-f]+:fixme:netsh:wmain stub: //p' "$WORK/$1.err" >"$WORK/$1.netsh"
}
# The rules as the installed programs' paths made them, as netsh's arguments.
ADD_RULE='L"C:\\windows\\system32\\netsh.exe" L"advfirewall" L"firewall" L"add" L"rule" L"name=Norvane" L"dir=in" L"action=allow"'
RULE_END='L"protocol=udp" L"remoteport=3250" L"localport=any" L"profile=any"'
RULES_ADDED="$ADD_RULE L\"program=C:\\\\Program Files\\\\Norvane\\\\norvane.exe\" $RULE_END
$ADD_RULE L\"program=C:\\\\Program Files\\\\Norvane\\\\norvane-cli.exe\" $RULE_END"
RULES_DELETED='L"C:\\windows\\system32\\netsh.exe" L"advfirewall" L"firewall" L"delete" L"rule" L"name=Norvane"'
expect_netsh() { # NAME: netsh was given the lines on standard input, in that order
    diff - "$WORK/$1.netsh" >"$WORK/$1.netsh.diff" ||
        fail "$1: netsh's arguments differ (< expected):"$'\n'"$(cat "$WORK/$1.netsh.diff")"
}

# entries: the uninstall entries named Norvane, one line each: key, version, publisher, folder
# and the command that removes it.
entries() {
    "$WINE" reg query "$UNINSTALL" /s 2>/dev/null | tr -d '\r' | awk '
        function entry() { if (name == "Norvane") print key "|" version "|" publisher "|" place "|" remove }
        function value() { return substr($0, index($0, $3)) }
        /^HKEY_/ { entry(); key = $0; name = version = publisher = place = remove = "" }
        $1 == "DisplayName" { name = value() }
        $1 == "DisplayVersion" { version = value() }
        $1 == "Publisher" { publisher = value() }
        $1 == "InstallLocation" { place = value() }
        $1 == "UninstallString" { remove = value() }
        END { entry() }'
}
# expect_installed NAME VERSION PRODUCT-CODE FOLDER: what the install NAME left is FOLDER's files,
# byte for byte and nothing else, one uninstall entry for VERSION removing PRODUCT-CODE with the
# product's icon, and the shortcut where the installer's Start menu folder is.
expect_installed() {
    local folder
    diff -r "$4" "$INSTALLED" >"$WORK/$1.diff" ||
        fail "$1: the installed files are not those of the package:"$'\n'"$(cat "$WORK/$1.diff")"
    entries >"$WORK/$1.entries"
    [[ $(wc -l <"$WORK/$1.entries") == 1 ]] ||
        fail "$1: not one uninstall entry but:"$'\n'"$(cat "$WORK/$1.entries")"
    [[ $(cut -d'|' -f2- "$WORK/$1.entries") == "$2|Norvane developers|C:\Program Files\Norvane\|MsiExec.exe /X$3" ]] ||
        fail "$1: the uninstall entry is $(cat "$WORK/$1.entries")"
    # The entry's icon, which Windows names in it and Wine does not (see docs/windows.md).
    cmp -s "$NORVANE_ICO" "$WINEPREFIX/drive_c/windows/Installer/$3/norvane.ico" ||
        fail "$1: the installer did not keep the product's icon"
    # Windows' per-machine Start menu; Wine gives the user's (see docs/windows.md).
    folder=$(tr -d '\0' <"$WORK/$1.log" | sed -nE 's/^Property\(S\): ProgramMenuFolder = (.*)$/\1/p' |
        tr -d '\r' | tail -1)
    [[ -n $folder ]] || fail "$1: the log names no Start menu folder"
    SHORTCUT=$("$WINE" winepath -u "$folder" 2>/dev/null)Norvane.lnk
    [[ -f $SHORTCUT ]] || fail "$1: no shortcut $SHORTCUT"
}

start_card card "$NETLAB_CARD1" --mac "$CARD" --ip "$NETLAB_CARD1_IP"

msiexec install /i "$MSI"
((STATUS == 0)) || fail "msiexec /i $MSI /qn exited $STATUS: $(cat "$WORK/install.err")"
expect_installed install "$PROJECT_VERSION" "$PRODUCT_CODE" "$ZIPPED"
expect_netsh install <<<"$RULES_ADDED"

# The installed norvane-cli.exe lists the card; from an address where no card answers it names
# Windows' firewall among what to check.
status=0
"$WINE" "$INSTALLED/norvane-cli.exe" scan --json >"$WORK/scan.out" 2>"$WORK/scan.err" || status=$?
((status == 0)) || fail "the installed norvane-cli.exe scan exited $status: $(cat "$WORK/scan.err")"
expect_contains "$WORK/scan.out" "\"mac\": \"$CARD\""
status=0
"$WINE" "$INSTALLED/norvane-cli.exe" scan --address "$NETLAB_PC_ADDR2" >"$WORK/silent.out" \
    2>"$WORK/silent.err" || status=$?
((status == 1)) || fail "a scan that heard nothing exited $status: $(cat "$WORK/silent.err")"
expect_contains "$WORK/silent.err" "Windows Defender Firewall: cards answer from UDP port 3250"
expect_contains "$WORK/silent.err" "the installer adds one; without it, README.txt beside"
expect_absent "$WORK/silent.err" "man norvane-cli"

# The shortcut starts the installed norvane.exe, which lists the card.
"$WINE" start /unix "$SHORTCUT" >"$WORK/start.out" 2>&1 || fail "the shortcut does not start: $(cat "$WORK/start.out")"
dump "$MAIN" main
grep -Fq -- "row 1: $NETLAB_CARD1_IP|255.255.255.0|0.0.0.0|OFF|1.00|Simulated|$CARD at " "$WORK/main.dump" ||
    fail "the installed norvane.exe does not list the card"$'\n'"$(cat "$WORK/main.dump")"
click main 'control Button "Exit"'
gone "$MAIN"

# A newer build whose files all differ (bytes after a program's end do not change how it runs):
# every file is replaced, one entry is left, the old rules go before the new ones come.
NEWER_VERSION="$major.$minor.$((build + 1))"
cp -r "$ZIPPED" "$WORK/newer"
for file in "${FILES[@]}"; do
    printf 'newer build\r\n' >>"$WORK/newer/$file"
done
NEWER=$("$PACKAGE_MSI" "$NEWER_VERSION" "$WORK/newer" "$NORVANE_ICO" "$WORK/newer-msi" 2>"$WORK/newer-msi.err") ||
    fail "scripts/package-msi: $(cat "$WORK/newer-msi.err")"
MADE+=("$NEWER")
msiexec upgrade /i "$NEWER"
((STATUS == 0)) || fail "the newer build's msiexec /i exited $STATUS: $(cat "$WORK/upgrade.err")"
NEWER_CODE=$(msiinfo export "$NEWER" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }')
expect_installed upgrade "$NEWER_VERSION" "$NEWER_CODE" "$WORK/newer"
expect_netsh upgrade <<<"$RULES_DELETED"$'\n'"$RULES_ADDED"
"$WINE" "$INSTALLED/norvane-cli.exe" --version >"$WORK/newer.version" ||
    fail "the newer build's norvane-cli.exe does not start"

# The older build is refused and changes nothing.
msiexec downgrade /i "$MSI"
((STATUS != 0)) || fail "the older build was installed over the newer one"
expect_installed downgrade "$NEWER_VERSION" "$NEWER_CODE" "$WORK/newer"
[[ ! -s $WORK/downgrade.netsh ]] || fail "the refused install ran netsh: $(cat "$WORK/downgrade.netsh")"

# Another build of the same version (a product code of its own) replaces it: one entry.
REBUILT=$("$PACKAGE_MSI" "$NEWER_VERSION" "$WORK/newer" "$NORVANE_ICO" "$WORK/rebuilt-msi" 2>"$WORK/rebuilt-msi.err") ||
    fail "scripts/package-msi: $(cat "$WORK/rebuilt-msi.err")"
MADE+=("$REBUILT")
REBUILT_CODE=$(msiinfo export "$REBUILT" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }')
[[ $REBUILT_CODE != "$NEWER_CODE" ]] || fail "two builds share the product code $REBUILT_CODE"
msiexec rebuilt /i "$REBUILT"
((STATUS == 0)) || fail "the rebuilt installer's msiexec /i exited $STATUS: $(cat "$WORK/rebuilt.err")"
expect_installed rebuilt "$NEWER_VERSION" "$REBUILT_CODE" "$WORK/newer"
expect_netsh rebuilt <<<"$RULES_DELETED"$'\n'"$RULES_ADDED"

# Removed silently: no file, shortcut, entry or icon of it is left, and its rules go.
msiexec remove /x "$REBUILT"
((STATUS == 0)) || fail "msiexec /x exited $STATUS: $(cat "$WORK/remove.err")"
[[ ! -e $INSTALLED ]] || fail "the removal left $(find "$INSTALLED")"
[[ ! -e $SHORTCUT ]] || fail "the removal left the shortcut $SHORTCUT"
[[ -z $(entries) ]] || fail "the removal left the uninstall entry $(entries)"
left=$(find "$WINEPREFIX/drive_c" -iname '*norvane*' 2>/dev/null)
[[ -z $left ]] || fail "the removal left:"$'\n'"$left"
expect_netsh remove <<<"$RULES_DELETED"
echo "installed, upgraded, refused an older build, replaced a rebuild and removed"
