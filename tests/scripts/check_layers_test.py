#!/usr/bin/env python3
"""scripts/check-layers on small trees: an include from a lower business folder or layer into a
higher one fails the check with its file and line; includes downwards and within a folder pass."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CHECK = os.path.join(ROOT, "scripts", "check-layers")


def run_check(files):
    """Writes `files` ({path below src: text}) into a fresh tree and runs the check on it."""
    with tempfile.TemporaryDirectory() as root:
        src = os.path.join(root, "src")
        for path, text in files.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, "--src", src, "--summary"],
                              capture_output=True, text=True)
        listed = subprocess.run([sys.executable, CHECK, "--src", src],
                                capture_output=True, text=True)
        return done.returncode, listed.stdout + listed.stderr


BASE = {
    "core/Sesion.h": "#pragma once\n",
    "masterdata/CDPaises.h": '#pragma once\n#include "core/Sesion.h"\n',
    "sync/Pasos.h": '#pragma once\n#include "masterdata/CDPaises.h"\n',
    "screens/PaginaVentas.h": '#pragma once\n#include "sync/Pasos.h"\n',
    "shell/login/PaginaLogin.cpp": '#include "screens/PaginaVentas.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def test_includes_downwards_pass(self):
        code, out = run_check(BASE)
        self.assertEqual(code, 0, out)
        self.assertIn("upward folder includes: 0", out)

    def test_planted_upward_includes_fail_with_file_and_line(self):
        cases = [
            ("masterdata/CDPaises.cpp",
             '#include "masterdata/CDPaises.h"\n#include "sync/Pasos.h"\n',
             "src/masterdata/CDPaises.cpp:2: masterdata includes sync: sync/Pasos.h"),
            ("core/Logs.cpp", '#include "masterdata/CDPaises.h"\n',
             "src/core/Logs.cpp:1: core includes masterdata: masterdata/CDPaises.h"),
            # a screen unit in a data folder may not be included by the data code beside it
            ("sync/Descarga.cpp", '#include "screens/PaginaVentas.h"\n',
             "src/sync/Descarga.cpp:1: data includes screens: screens/PaginaVentas.h"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                code, out = run_check({**BASE, path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_a_folder_outside_the_order_is_refused(self):
        code, out = run_check({**BASE, "extra/Nuevo.h": '#pragma once\n#include "core/Sesion.h"\n'})
        self.assertNotEqual(code, 0)
        self.assertIn("folder extra is not in FOLDERS", out)


if __name__ == "__main__":
    unittest.main()
