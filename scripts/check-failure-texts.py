#!/usr/bin/env python3
"""Checks that every failure description the engine and the layers raise reaches the user in
Japanese: each English text written in a failure's construction (xl::fail, xl::Error, the engine's
own fail... and ...Error helpers) stands in the catalogue ui/kit/translations/festeria_ja.ts, and
every text of the catalogue has a finished translation that keeps its arguments "%n".

A failure built from several pieces ("The workbook has no sheet " + name) is found when one
catalogue text holds its pieces in order, a finished text when it fills one. A single word (an argument such as a property's name or a
library function's) is checked only when the catalogue holds it as a whole text. The benchmarks,
the tests and the installation's build are not the user's roads and are left out.

Prints every fault and exits 1 when there is one.

Usage: check-failure-texts.py [source root]
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

FOLDERS = ["xl", "workbook", "platform", "ui", "features", "app"]
LEFT_OUT = re.compile(r"(^|/)(tests?|benchmarks|fuzz)/")
# A failure's construction: the engine's fail functions, an Error type's constructor, damaged().
CALL = re.compile(r"\b(?:xl::)?(?:fail\w*|\w*Error|damaged)\s*\(")
# Adjacent literals ("a " "b") are one text; other code between literals separates pieces.
LITERALS = re.compile(r'(?:u8?|QStringLiteral\()?"((?:[^"\\]|\\.)*)"(?:_s)?')
CATALOGUE = "ui/kit/translations/festeria_ja.ts"


def call_bodies(text):
    """The text between the parentheses of each failure construction."""
    for match in CALL.finditer(text):
        if match.group(0).startswith("failOutOfRange"):
            continue  # its argument is a member's name inside the catalogued "The value of %1..."
        depth, at = 1, match.end()
        while at < len(text) and depth:
            char = text[at]
            if char == '"':
                at += 1
                while text[at] != '"':
                    at += 2 if text[at] == "\\" else 1
            elif char == "(":
                depth += 1
            elif char == ")":
                depth -= 1
            at += 1
        yield text.count("\n", 0, match.start()) + 1, text[match.end():at - 1]


def pieces(body):
    """The English pieces of one failure's text, adjacent literals joined."""
    found, last_end, current = [], None, None
    for match in LITERALS.finditer(body):
        literal = match.group(1).encode().decode("unicode_escape").encode("latin-1").decode()
        if current is not None and body[last_end:match.start()].strip() == "":
            current += literal
        else:
            if current is not None:
                found.append(current)
            current = literal
        last_end = match.end()
    if current is not None:
        found.append(current)
    return [p for p in found if re.search(r"[A-Za-z]{3}", p)]


def as_pattern(source):
    return re.compile("".join(".*" if re.fullmatch(r"%\d", part) else re.escape(part)
                              for part in re.split(r"(%\d)", source)), re.S)


def catalogued(piece_list, sources):
    """The pieces stand in order in one source text, or the one piece is such a text filled."""
    if len(piece_list) == 1 and any(as_pattern(s).fullmatch(piece_list[0]) for s in sources):
        return True
    for source in sources:
        at = 0
        for piece in piece_list:
            at = source.find(piece, at)
            if at < 0:
                break
            at += len(piece)
        else:
            return True
    return False


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    faults = []
    messages = ElementTree.parse(root / CATALOGUE).getroot().iter("message")
    sources = []
    for message in messages:
        source = message.findtext("source")
        translation = message.find("translation")
        sources.append(source)
        if translation is None or not (translation.text or "").strip() \
                or translation.get("type") in ("unfinished", "obsolete", "vanished"):
            faults.append(f"{CATALOGUE}: no translation of {source!r}")
            continue
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation.text)):
            faults.append(f"{CATALOGUE}: the translation of {source!r} changes its arguments")
        if re.search(r"[A-Za-z]{4}", re.sub(r"%\d|LibreOffice|Range|Select|Activate|PasteSpecial"
                                              r"|Cells|PHONETIC|Excel|AES|ZIP|JIS|XML|xlsx|xls", "",
                                              translation.text)):
            faults.append(f"{CATALOGUE}: the translation of {source!r} is still English")
    whole = set(sources)
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            relative = path.relative_to(root).as_posix()
            if path.suffix not in (".cpp", ".h") or LEFT_OUT.search(relative):
                continue
            for line, body in call_bodies(path.read_text(encoding="utf-8")):
                texts = [p for p in pieces(body) if " " in p.strip() or p in whole]
                if texts and not catalogued(texts, sources):
                    faults.append(f"{relative}:{line}: not in the catalogue: {' … '.join(texts)!r}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
