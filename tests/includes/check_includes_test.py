#!/usr/bin/env python3
"""The include check refuses what leaves a room and lets through what keeps to the rules, on small trees made
here, and passes on the program's own tree."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes")
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# Three rooms: a line list, a settings library over it, and a pane that links the line list alone, with a
# platform folder of its own; and a test folder whose program links the settings library.
TREE = {
    "CMakeLists.txt": "add_subdirectory(lines)\nadd_subdirectory(settings)\nadd_subdirectory(pane)\n",
    "lines/CMakeLists.txt": "add_library(lib_lines STATIC list.cpp)\nprismvale_public_headers(lib_lines lines)\n",
    "lines/list.h": "#pragma once\n",
    "lines/list.cpp": '#include "lines/list.h"\n',
    "settings/CMakeLists.txt": "add_library(lib_settings STATIC table.cpp)\n"
                               "target_link_libraries(lib_settings PUBLIC lib_lines)\n"
                               "prismvale_public_headers(lib_settings settings)\n",
    "settings/table.h": "#pragma once\n",
    "settings/table.cpp": '#include "settings/table.h"\n#include "lines/list.h"\n',
    "pane/CMakeLists.txt": "add_library(lib_pane STATIC pane.cpp)\n"
                           "target_link_libraries(lib_pane PUBLIC lib_lines)\n"
                           "prismvale_public_headers(lib_pane pane)\n",
    "pane/pane.h": "#pragma once\n",
    "pane/pane.cpp": '#include "pane/pane.h"\n#include "lines/list.h"\n#include <vector>\n',
    "pane/posix/bus.cpp": '#include "../pane.h"\n',
    "tests/unit/CMakeLists.txt": "add_executable(unit_tests t.cpp)\n"
                                 "target_link_libraries(unit_tests PRIVATE lib_settings)\n",
    "tests/unit/t.cpp": '#include "settings/table.h"\n#include "lines/list.h"\n',
}

# (what is planted, the file it goes into, the line planted, whether the check refuses it)
CASES = [
    ("relative include across rooms", "pane/pane.cpp", '#include "../settings/table.h"', True),
    ("deeper relative include across rooms", "pane/posix/bus.cpp", '#include "../../settings/table.h"', True),
    ("room header that the target does not link", "pane/pane.cpp", '#include "settings/table.h"', True),
    ("library's header reached only through another's links", "settings/table.cpp", '#include "pane/pane.h"', True),
    ("relative include inside the room", "pane/posix/bus.cpp", '#include "../pane.h"', False),
    ("header of a linked library", "settings/table.cpp", '#include "lines/list.h"', False),
    ("a test's header brought by its links' links", "tests/unit/t.cpp", '#include "lines/list.h"', False),
    ("a test's header of a library not linked", "tests/unit/t.cpp", '#include "pane/pane.h"', True),
    ("a system header in quotes", "pane/pane.cpp", '#include "stdio.h"', False),
]


def make_tree(folder, files):
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def run_check(folder):
    return subprocess.run([sys.executable, CHECK, folder], capture_output=True, text=True)


class IncludeCheck(unittest.TestCase):
    def test_the_tree_without_plants_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            make_tree(folder, TREE)
            result = run_check(folder)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(result.stdout, "")

    def test_each_planted_include(self):
        for name, file, line, refused in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                files = dict(TREE)
                files[file] = files[file] + line + "\n"
                make_tree(folder, files)
                result = run_check(folder)
                if refused:
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    number = files[file].count("\n")
                    # The offending line, where it stands, and nothing else.
                    self.assertEqual(result.stdout.splitlines()[0].split(": ")[0:2], [f"{file}:{number}", line])
                    self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)
                else:
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_programs_own_tree_passes(self):
        result = run_check(SOURCE)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
