# shellcheck shell=bash
# A Wine in another language, and the program's texts in it from the catalogs: shared by the
# screenshots (scripts/windows-screenshots) and the tests that read the windows in German and
# Chinese. LANGUAGE is a catalog's, as translations/norvane_LANGUAGE.ts names it (de, zh_CN),
# or en.
LANGUAGE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# wine_language LANGUAGE FOLDER: Wine started from here on shows LANGUAGE. Wine takes its display
# language from the locale it starts in: that locale is built in FOLDER, where Wine alone reads
# it (LOCPATH), and set (LANG, LC_ALL). English needs nothing.
wine_language() {
    local locale=$1
    [[ $1 != en ]] || return 0
    [[ -e $LANGUAGE_ROOT/translations/norvane_$1.ts ]] || {
        echo "no catalog translations/norvane_$1.ts" >&2
        return 2
    }
    [[ $locale == *_* ]] || locale=${1}_${1^^}
    localedef -i "$locale" -f UTF-8 "$2/$locale.UTF-8" 2>/dev/null || [[ -e $2/$locale.UTF-8 ]] || {
        echo "the locale $locale.UTF-8 cannot be built (localedef needs Debian's locales)" >&2
        return 2
    }
    export LOCPATH=$2
    # For the programs started from here: this shell's own settings cannot see LOCPATH.
    { export LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8; } 2>/dev/null
}

# translated LANGUAGE CONTEXT ENGLISH: the text as the program shows it in LANGUAGE, from its
# catalog.
translated() {
    [[ $1 != en ]] || {
        printf '%s\n' "$3"
        return
    }
    python3 - "$LANGUAGE_ROOT/translations/norvane_$1.ts" "$2" "$3" <<'PY'
import sys
import xml.etree.ElementTree as tree
path, context, english = sys.argv[1:]
for c in tree.parse(path).getroot().iter("context"):
    if c.findtext("name") == context:
        for message in c.iter("message"):
            if message.findtext("source") == english:
                print(message.findtext("translation") or english)
                sys.exit()
print(english)
PY
}
