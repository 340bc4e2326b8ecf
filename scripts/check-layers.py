#!/usr/bin/env python3
"""Checks every source file's #include "..." lines against the layers of docs/architecture.md.

A folder may include its own files and those of the levels below it, never a peer on its own
level: each subsystem in features/ and each library of workbook/ stands alone. The program (app/)
is layered too: who may do what, the shared state, the start-up, the main window (which reaches the
subsystems only through the commands it is given), the wiring that composes them, and the drivers;
app/main.cpp alone composes everything. Tests and benchmarks may reach every foundation layer for their fixtures,
but a subsystem's tests no other subsystem. Prints every violation and exits 1 when there is one.

Usage: check-layers.py [source root]
"""

import pathlib
import re
import sys

# The levels from the bottom up, as the layer table of docs/architecture.md lists them. The
# folders on one level are peers; "features/*" stands for every folder of features/.
LEVELS = [
    ["xl/core"],
    ["xl/format"],
    ["xl/formula"],
    ["xl/drawing"],
    ["xl/crypto"],
    ["xl/files"],
    ["xl/model"],
    ["xl/io"],
    ["xl/render"],
    ["platform"],
    ["ui/kit"],
    ["ui/testing"],
    ["ui/paint"],
    ["ui/print"],
    ["ui/startup", "ui/workbook"],
    ["workbook/installation"],
    ["workbook/printing"],
    ["workbook/firstsheet", "workbook/seatblocks"],
    ["workbook/numbers"],
    ["workbook/binding", "workbook/colors", "workbook/guests", "workbook/tables"],
    ["install"],
    ["features/*"],
    ["app/access"],
    ["app/state"],
    ["app/startup"],
    ["app/mainwindow"],
    ["app/wiring"],
    ["app/benchmarks", "tests/sessions", "install/finishdemos"],
    ["app"],
    ["tools/printdemos"],
]
# The program's units below the wiring, which reach the subsystems of features/ only through the
# commands that app/wiring fills, although they lie above them.
THROUGH_THE_WIRING = {"app/access", "app/state", "app/startup", "app/mainwindow"}
# Tests that reach beyond their layer on purpose, each with its reason. Nothing else may.
TEST_EXCEPTIONS = {
    # The seat-input settings open the arrangement: their tests run on its test event.
    ("features/drawingsettings", "features/tableplan"),
    # The seat locator is checked over sheets that the real generator built.
    ("features/guestcheck", "features/seatsheet"),
    # The print sheets read a seat-input sheet that the real generator built.
    ("features/printsheets", "features/seatsheet"),
    # The installation's cell maps name the program's files as the program does.
    ("install", "app/state"),
    # The main window's tests open workbooks and import a linked start's basic information
    # through the program's own commands.
    ("app/mainwindow", "app/wiring"),
    # The finished demos must pass the guest check that a user runs on them.
    ("install", "features/guestcheck"),
}
# Drivers that measure with the tests' support (tests/support), as the benchmarks do.
DRIVERS_WITH_TEST_SUPPORT = {"tools/printdemos"}
# The installation's last step, which finishes the demos with the program's commands.
FINISHER = "install/finishdemos"
# The printed sheets' driver is a tool that runs the program's commands, below app/main.cpp alone.
PRINT_DRIVER = "tools/printdemos"
# The tools read and write workbooks through the engine only, and print them through the
# program's own renderer of pages.
TOOLS_MAY_USE = ["xl", "ui/paint", "ui/print"]

SOURCE_ROOTS = ["xl", "platform", "ui", "install", "workbook", "features", "app", "tools"]
SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def unit_of(path):
    """The layer folder a repository path belongs to, e.g. features/layout or xl/model."""
    parts = pathlib.PurePosixPath(path).parts
    if parts[:2] == tuple(FINISHER.split("/")):
        return FINISHER
    if parts[:2] == tuple(PRINT_DRIVER.split("/")):
        return PRINT_DRIVER
    for level in LEVELS:
        for folder in level:
            if folder == "features/*":
                if len(parts) >= 3 and parts[0] == "features":
                    return "features/" + parts[1]
            elif parts[: len(folder.split("/"))] == tuple(folder.split("/")):
                return folder
    return parts[0]


def level_of(unit):
    for index, level in enumerate(LEVELS):
        if unit in level or ("features/*" in level and unit.startswith("features/")):
            return index
    return None


def foundation(unit):
    level = level_of(unit)
    return level is not None and level < level_of("features/x")


def allowed(source_unit, target_unit, relaxed):
    """Whether `source_unit` may include `target_unit`; `relaxed` for tests and benchmarks."""
    if source_unit == target_unit:
        return True
    if source_unit in THROUGH_THE_WIRING and target_unit.startswith("features/"):
        return False
    if source_unit == PRINT_DRIVER:
        return target_unit != "app"
    if source_unit == "tools":
        return any(target_unit == f or target_unit.startswith(f + "/") for f in TOOLS_MAY_USE)
    if relaxed and foundation(target_unit):
        return True
    source, target = level_of(source_unit), level_of(target_unit)
    return source is not None and target is not None and target < source


def resolve(root, source, name):
    """The repository path an include names, or None for headers outside the sources."""
    candidates = [source.parent / name, root / name, root / "tests" / name]
    for candidate in candidates:
        if candidate.is_file():
            return candidate.resolve().relative_to(root)
    return None


# The program's sessions without its windows: test support that runs the whole program.
SESSIONS = ("tests", "sessions")


def classify(relative):
    """The unit whose rules apply to a file, and whether it is a test or a benchmark."""
    parts = relative.parts
    if parts[:2] == SESSIONS:
        return "tests/sessions", True
    if parts[0] == "tests":
        inner = pathlib.PurePosixPath(*parts[1:])
        if inner.parts and inner.parts[0] in SOURCE_ROOTS:
            return unit_of(inner), True
        return "tests", True  # shared test support: the foundation only
    unit = unit_of(relative)
    return unit, "benchmarks" in parts or unit in DRIVERS_WITH_TEST_SUPPORT


def target_unit(relative):
    parts = relative.parts
    if parts[0] == "tests":
        if len(parts) > 1 and parts[1] in SOURCE_ROOTS:
            return unit_of(pathlib.PurePosixPath(*parts[1:]))
        return "tests"
    return unit_of(relative)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    violations = []
    for top in SOURCE_ROOTS + ["tests"]:
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in SUFFIXES or not source.is_file():
                continue
            relative = source.relative_to(root)
            unit, relaxed = classify(relative)
            text = source.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                included = resolve(root, source, match.group(1))
                if included is None:
                    continue
                target = target_unit(included)
                if target == "tests" and relaxed:
                    continue
                if unit == "tests":
                    ok = foundation(target)
                else:
                    ok = allowed(unit, target, relaxed) or (
                        relaxed and relative.parts[0] == "tests" and (unit, target) in TEST_EXCEPTIONS)
                if not ok:
                    line = text.count("\n", 0, match.start()) + 1
                    violations.append(f"{relative}:{line}: {unit} may not include {included} ({target})")
    if violations:
        print(f"{len(violations)} include(s) cross the layers of docs/architecture.md:")
        print("\n".join(violations))
        return 1
    print("Every include stays within the layers of docs/architecture.md.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
