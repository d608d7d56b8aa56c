#!/usr/bin/env python3
"""The desktop entry and the AppStream metadata carry the name and summary in every language
that translations/ holds a catalog for.

Usage: translated_entries.py DESKTOP_ENTRY METAINFO CATALOG.ts...
"""

import configparser
import sys
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main():
    desktop, metainfo, catalogs = sys.argv[1], sys.argv[2], sys.argv[3:]
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding="utf-8")
    launcher = entry["Desktop Entry"]
    component = ElementTree.parse(metainfo).getroot()
    failures = []
    for catalog in catalogs:
        language = ElementTree.parse(catalog).getroot().get("language")
        for key in ("Name", "GenericName", "Comment"):
            if not launcher.get(f"{key}[{language}]"):
                failures.append(f"{desktop}: no {key}[{language}]")
        for tag in ("name", "summary"):
            if not any(e.get(XML_LANG) == language and e.text for e in component.findall(tag)):
                failures.append(f"{metainfo}: no <{tag} xml:lang=\"{language}\">")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
