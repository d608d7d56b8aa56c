#!/usr/bin/env python3
"""Compiles Qt Linguist catalogs (.ts) into the C++ table that both window programs link.

Usage: TsCatalogs.py OUTPUT.cpp CATALOG.ts...

Only finished translations are kept: an unfinished, vanished or obsolete message, or an empty
one, is left out, so that its text falls back to English.
"""

import sys
import xml.etree.ElementTree as ElementTree

SKIPPED = {"unfinished", "vanished", "obsolete"}


def literal(text):
    """A C++ UTF-16 literal of text, ASCII only, so that no compiler reads a source encoding."""
    out = []
    for character in text:
        code = ord(character)
        if character in '"\\':
            out.append("\\" + character)
        elif character == "\n":
            out.append("\\n")
        elif 0x20 <= code < 0x7F:
            out.append(character)
        elif code <= 0xFFFF:
            out.append("\\u%04X" % code)
        else:
            out.append("\\U%08X" % code)
    return 'u"' + "".join(out) + '"'


def read(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language")
    if not language:
        sys.exit(f"{path}: the <TS> element names no language")
    entries = []
    seen = set()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            key = (name, source)
            if key in seen:
                sys.exit(f"{path}: {name} holds \"{source}\" twice")
            seen.add(key)
            if translation is None or translation.get("type") in SKIPPED or not translation.text:
                continue
            entries.append((name, source, translation.text))
    return language, entries


def main():
    output, catalogs = sys.argv[1], sys.argv[2:]
    lines = [
        "// Made at build time from the catalogs in translations/; edit those, not this file.",
        '#include "Catalog.h"',
        "",
        "namespace norvane {",
        "namespace {",
    ]
    tables = []
    for index, path in enumerate(catalogs):
        language, entries = read(path)
        table = f"CATALOG_{index}"
        tables.append((language, table))
        lines.append(f"constexpr CatalogEntry {table}[] = {{")
        lines.extend(
            f"    {{{literal(c)}, {literal(s)}, {literal(t)}}}," for c, s, t in entries
        )
        lines.append("};")
    lines.append("constexpr Catalog CATALOGS[] = {")
    lines.extend(f'    {{"{language}", {table}}},' for language, table in tables)
    lines += [
        "};",
        "} // namespace",
        "",
        "std::span<const Catalog> Catalogs() {",
        "    return CATALOGS;",
        "}",
        "",
        "} // namespace norvane",
        "",
    ]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
