#!/usr/bin/python3
"""Opens a workbook in headless LibreOffice and reports what it sees, for the tests that check
the engine's files against LibreOffice.

    /usr/bin/python3 libreoffice_open.py cell <workbook> <password> <private profile folder>
        prints cell A1 of the first sheet, opening with the password to open
    /usr/bin/python3 libreoffice_open.py access <workbook> <private profile folder>
        prints "read-only" when LibreOffice finds the workbook in use, else "editable"

Needs Debian's python3-uno. Exits 2 when LibreOffice cannot be started, 1 when the file does not
open, 0 after printing.
"""
import os
import pathlib
import signal
import subprocess
import sys
import time
import uuid

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def main(report, workbook, password, profile):
    pipe = "festeria_test_" + uuid.uuid4().hex
    office = subprocess.Popen(
        ["soffice", "--headless", "--invisible", "--norestore", "--nologo",
         "-env:UserInstallation=" + pathlib.Path(profile).absolute().as_uri(),
         "--accept=pipe,name=%s;urp;" % pipe],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        context = None
        # Only against a hang: a loaded machine may take minutes to start LibreOffice.
        deadline = time.monotonic() + 20 * 60
        while context is None:
            try:
                context = resolver.resolve(
                    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            except Exception:
                if time.monotonic() > deadline or office.poll() is not None:
                    return 2
                time.sleep(0.25)
        desktop = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", context)
        url = pathlib.Path(workbook).absolute().as_uri()
        try:
            document = desktop.loadComponentFromURL(
                url, "_blank", 0,
                (prop("Hidden", True), prop("Password", password)))
        except Exception as error:
            print(error, file=sys.stderr)
            document = None
        if document is not None:
            if report == "cell":
                sys.stdout.write(
                    document.getSheets().getByIndex(0).getCellByPosition(0, 0).getString())
            else:
                sys.stdout.write("read-only" if document.isReadonly() else "editable")
            document.close(True)
        try:
            desktop.terminate()
        except Exception:
            pass  # the bridge closes as LibreOffice ends
        return 0 if document is not None else 1
    finally:
        try:
            office.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(office.pid, signal.SIGKILL)  # the launcher and soffice.bin with it
            office.wait()


if __name__ == "__main__":
    if sys.argv[1:2] == ["cell"] and len(sys.argv) == 5:
        sys.exit(main("cell", *sys.argv[2:5]))
    if sys.argv[1:2] == ["access"] and len(sys.argv) == 4:
        sys.exit(main("access", sys.argv[2], "", sys.argv[3]))
    sys.exit(__doc__)
