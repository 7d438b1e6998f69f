#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line speaks the desktop's language: --help, the stocks and print commands' help and
# the early errors about their options come in German, French or Spanish, and stay English for
# English and C.
#   check_command_line.py LUMETTA
import os
import subprocess
import sys

lumetta = sys.argv[1]
cases = [
    # (LANGUAGE, LANG, arguments, exit code, stream, expected start of the text)
    ("de", "de_DE.UTF-8", ["--help"], 0, "stdout", "Aufruf: lumetta [FORMULAR.frm]"),
    ("fr", "fr_FR.UTF-8", ["--help"], 0, "stdout", "Usage : lumetta [FORMULAIRE.frm]"),
    ("es", "es_ES.UTF-8", ["--help"], 0, "stdout", "Uso: lumetta [FORMULARIO.frm]"),
    ("en", "en_GB.UTF-8", ["--help"], 0, "stdout", "Usage: lumetta [FORM.frm]"),
    ("", "C", ["--help"], 0, "stdout", "Usage: lumetta [FORM.frm]"),
    ("de", "de_DE.UTF-8", ["--bogus"], 2, "stderr", "lumetta: unbekannte Option '--bogus' (siehe 'lumetta --help')"),
    ("en", "en_US.UTF-8", ["--bogus"], 2, "stderr", "lumetta: unknown option '--bogus' (try 'lumetta --help')"),
    ("es", "es_ES.UTF-8", ["stocks", "--help"], 0, "stdout", "uso: lumetta stocks [--notes] [TEXTO]"),
    ("de", "de_DE.UTF-8", ["stocks", "--bogus"], 2, "stderr", "lumetta stocks: unbekannte Option --bogus"),
    ("de", "de_DE.UTF-8", ["print", "--help"], 0, "stdout", "Aufruf: lumetta print FORMULAR.frm --output AUS.pdf"),
    ("fr", "fr_FR.UTF-8", ["print", "--help"], 0, "stdout", "Usage : lumetta print FORMULAIRE.frm"),
    ("es", "es_ES.UTF-8", ["print", "--help"], 0, "stdout", "uso: lumetta print FORMULARIO.frm"),
    ("", "C", ["print", "--help"], 0, "stdout", "usage: lumetta print FORM.frm --output OUT.pdf"),
    ("de", "de_DE.UTF-8", ["print"], 2, "stderr", "lumetta print: keine Formulardatei angegeben\nAufruf: lumetta print"),
    ("es", "es_ES.UTF-8", ["print", "--sides", "both"], 2, "stderr",
     "lumetta print: --sides necesita one, long, short o manual"),
    # Found once the application is made: in the language as well.
    ("fr", "fr_FR.UTF-8", ["-x"], 2, "stderr", "lumetta : option inconnue '-x'"),
    ("de", "de_DE.UTF-8", ["a.frm", "b.frm"], 2, "stderr", "lumetta: es kann nur eine Formulardatei auf einmal"),
    ("", "C", ["-x"], 2, "stderr", "lumetta: unknown option '-x' (try 'lumetta --help')"),
]
failures = []
for language, lang, args, code, stream, expected in cases:
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANGUAGE", "LANG")}
    env["LANG"] = lang
    if language:
        env["LANGUAGE"] = language
    env["QT_QPA_PLATFORM"] = "offscreen"
    run = subprocess.run([lumetta, *args], env=env, capture_output=True, timeout=60)
    text = (run.stdout if stream == "stdout" else run.stderr).decode("utf-8", "replace")
    # Qt's own notes about the environment (a missing runtime folder) come before the program's.
    text = "".join(l for l in text.splitlines(keepends=True) if not l.startswith("QStandardPaths:"))
    if run.returncode != code or not text.startswith(expected):
        failures.append(f"LANGUAGE={language} LANG={lang} {' '.join(args)}: exit {run.returncode} "
                        f"(want {code}), {stream} begins {text[:80]!r}, want {expected!r}")
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
