#!/usr/bin/env python3
"""man_page.py PAGE [PROGRAM]: PAGE renders with man(1) without a warning and, given PROGRAM,
documents what PROGRAM's --help names: each command (PROGRAM COMMAND --help for each command of
a "Commands:" list), each long option in OPTIONS and no option that the help does not name, and
each exit status in EXIT STATUS (under the command's own subsection when there are commands)."""
import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")


def render(page):
    env = dict(os.environ, LC_ALL="C", MANWIDTH="100", MAN_KEEP_FORMATTING="")
    result = subprocess.run(["man", "--warnings", "-l", page], env=env, capture_output=True,
                            text=True, check=False)
    problems = []
    if result.returncode != 0 or result.stderr.strip():
        problems.append(f"man -l {page} exited {result.returncode}: {result.stderr.strip()}")
    if not result.stdout.strip():
        problems.append(f"man -l {page} shows nothing")
    return result.stdout, problems


def sections(text):
    """The rendered page's sections: heading -> lines, the 3-space subsection headings kept."""
    found, current = {}, None
    for line in text.splitlines():
        if re.fullmatch(r"[A-Z][A-Z ]*", line):
            current = found.setdefault(line, [])
        elif current is not None:
            current.append(line)
    return found


def subsections(lines):
    found, current = {}, None
    for line in lines:
        heading = re.fullmatch(r"   (\S.*)", line)
        if heading:
            current = found.setdefault(heading.group(1).strip(), [])
        elif current is not None:
            current.append(line)
    return found


def exit_statuses(help_text):
    match = re.search(r"(?:Exit status:|exit with status)(.*?)(?:\n\n|\Z)", help_text, re.S | re.I)
    if not match:
        return set()
    return set(re.findall(r"(?:^|[;:]|status)\s*(\d+)\b", match.group(1)))


def documented_statuses(lines):
    return {m.group(1) for line in lines if (m := re.match(r"       (\d+)(?:\s|$)", line))}


def run_help(*arguments):
    return subprocess.run(list(arguments) + ["--help"], capture_output=True, text=True,
                          check=True).stdout


def main():
    page = sys.argv[1]
    text, problems = render(page)
    parts = sections(text)
    if len(sys.argv) > 2:
        program = sys.argv[2]
        program_help = run_help(program)
        commands = []
        listed = re.search(r"^Commands:\n((?:  \S.*\n)+)", program_help, re.M)
        if listed:
            commands = [line.split()[0] for line in listed.group(1).splitlines()]
        helps = {None: program_help} | {c: run_help(program, c) for c in commands}

        named = set().union(*(OPTION.findall(h) for h in helps.values()))
        # Every command takes --help, though not every command's help lists it.
        named |= {"--help"} if commands else set()
        shown = set(OPTION.findall("\n".join(parts.get("OPTIONS", []))))
        for option in sorted(named - shown):
            problems.append(f"OPTIONS lacks {option}")
        for option in sorted(shown - named):
            problems.append(f"OPTIONS has {option}, which --help does not name")

        command_items = {m.group(1) for line in parts.get("COMMANDS", [])
                         if (m := re.fullmatch(r"       (\S+).*", line))}
        for command in commands:
            if command not in command_items:
                problems.append(f"COMMANDS lacks {command}")

        exits = parts.get("EXIT STATUS", [])
        by_command = subsections(exits)
        for command, help_text in helps.items():
            if commands and command is None:
                continue
            lines = by_command.get(command, []) if commands else exits
            for status in sorted(exit_statuses(help_text) - documented_statuses(lines)):
                of = f" of {command}" if command else ""
                problems.append(f"EXIT STATUS lacks {status}{of}")
    for problem in problems:
        print(f"{page}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
