#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shipped translation is complete: the texts of src/ as lupdate finds them today (run into
# a copy of each .ts, so a text added to the code without its translation counts) each have a
# finished translation, keeping the original's placeholders (%1, %2, ...) and its accelerator.
#   check_translations.py LUPDATE SRC_DIR TS_FILE...
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, src, *ts_files = sys.argv[1:]
failures = []
for ts in ts_files:
    with tempfile.TemporaryDirectory() as tmp:
        copy = f"{tmp}/check.ts"
        shutil.copy(ts, copy)
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-recursive", src, "-ts", copy],
                       check=True)
        root = ET.parse(copy).getroot()
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            tr = message.find("translation")
            text = "".join(tr.itertext()) if tr is not None else ""
            if tr is None or tr.get("type") in ("unfinished", "vanished", "obsolete") or (source and not text):
                failures.append(f"{ts}: {name}: not translated: {source!r}")
                continue
            # A plural text (n-form) is checked form by form.
            forms = ["".join(f.itertext()) for f in tr.iter("numerusform")] or [text]
            for form in forms:
                if message.get("numerus") == "yes" and not form:
                    failures.append(f"{ts}: {name}: a plural form is empty: {source!r}")
                if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", form)):
                    failures.append(f"{ts}: {name}: placeholders differ: {source!r} -> {form!r}")
                if ("&" in source.replace("&&", "")) != ("&" in form.replace("&&", "")):
                    failures.append(f"{ts}: {name}: accelerator lost or added: {source!r} -> {form!r}")
    print(f"{ts}: {count} texts")
for f in failures[:200]:
    print("FAIL:", f)
if failures:
    print(f"FAIL: {len(failures)} texts are not translated as they should be")
    sys.exit(1)
