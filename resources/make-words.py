#!/usr/bin/env python3
"""Writes the sample word list WORDS.DAT from words-source.tsv.

The source has one entry a line, the word and its definition separated by a tab;
lines starting with '#' are comments. The list is written in the program's word
list format (Windows-1252, CRLF line ends, three header numbers, then each word and
definition as a quoted field on its own line), sorted ascending ignoring case. A list whose text Windows-1252 cannot hold (Greek,
Cyrillic, Polish, Turkish) is written as UTF-8 with a byte order mark; the sample lists of
the other languages are made the same way from lists/words-<language>.tsv.

Every entry is checked first, so that the list stays fit for the game: the word is
3 to 20 letters, spaces or hyphens; the definition is a short plain sentence with no
double quote, and it does not give the word away (the word, a part of a word made of
several, or an obvious form of either). Run with --check to check without writing.
"""

import argparse
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
MAX_WORD = 20
MIN_WORD = 3
MAX_DEFINITION = 110
# Short joining words of multi-word entries, which a definition may well use.
JOINING_WORDS = {"the", "and", "not"}


def read_source(path):
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != 2:
            sys.exit(f"{path.name}:{number}: expected a word and a definition separated by one tab")
        entries.append((number, parts[0].strip(), parts[1].strip()))
    return entries


def gives_away(word, definition):
    """The definition word that gives the entry away, or None.

    A definition word gives it away when it shares a long beginning with the
    entry's word or one of its parts of three letters or more: the whole of a
    short part, and all but the last four letters of a longer one (so 'swim'
    gives away 'swimming').
    """
    parts = [p for p in re.split(r"[ -]", word.lower()) if len(p) >= 3 and p not in JOINING_WORDS]
    for candidate in re.findall(r"[^\W\d_]+", definition.lower()):
        for part in parts:
            needed = min(len(part), max(3 if len(part) <= 3 else 4, len(part) - 4))
            common = 0
            for a, b in zip(candidate, part):
                if a != b:
                    break
                common += 1
            if common >= needed:
                return candidate
    return None


def check(entries):
    problems = []
    seen = {}
    for number, word, definition in entries:
        where = f"line {number} ({word})"
        if not MIN_WORD <= len(word) <= MAX_WORD:
            problems.append(f"{where}: word is {len(word)} characters")
        if not re.fullmatch(r"[^\W\d_]+([ -][^\W\d_]+)*", word):
            problems.append(f"{where}: word may hold only letters, single spaces and hyphens")
        if word.lower() in seen:
            problems.append(f"{where}: same word as line {seen[word.lower()]}")
        seen[word.lower()] = number
        if not definition:
            problems.append(f"{where}: no definition")
        if len(definition) > MAX_DEFINITION:
            problems.append(f"{where}: definition is {len(definition)} characters")
        if '"' in definition or '"' in word:
            problems.append(f"{where}: double quotes cannot be stored in the list")
        leak = gives_away(word, definition)
        if leak:
            problems.append(f"{where}: definition gives the word away with '{leak}'")
    return problems


def render(entries):
    ordered = sorted(entries, key=lambda e: (e[1].casefold(), e[1]))
    lines = [
        str(max(len(word) for _, word, _ in ordered)),
        str(max(len(definition) for _, _, definition in ordered)),
        str(len(ordered)),
    ]
    for _, word, definition in ordered:
        lines.append(f'"{word}"')
        lines.append(f'"{definition}"')
    text = "".join(line + "\r\n" for line in lines)
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError:
        return text.encode("utf-8-sig")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, default=HERE / "words-source.tsv")
    parser.add_argument("--output", type=Path, default=HERE / "WORDS.DAT")
    parser.add_argument("--check", action="store_true", help="check the source, write nothing")
    args = parser.parse_args()

    entries = read_source(args.source)
    problems = check(entries)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    if not args.check:
        args.output.write_bytes(render(entries))
        print(f"wrote {len(entries)} entries to {args.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
