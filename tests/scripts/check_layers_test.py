"""The layer checker passes a tree that keeps the layer order and names each include against it."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
CHECKER = os.path.join(ROOT, 'scripts', 'check_layers.py')
FIXTURE = os.path.join(ROOT, 'tests', 'data', 'layers', 'src')


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.src = os.path.join(self.tmp, 'src')
        shutil.copytree(FIXTURE, self.src)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def run_checker(self):
        return subprocess.run([sys.executable, CHECKER, self.src], capture_output=True, text=True)

    def write(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)

    def test_a_tree_in_layer_order_passes(self):
        result = self.run_checker()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_an_upward_include_fails_with_its_file_and_line(self):
        self.write('low/low.cpp', '#include "low/low.h"\n\n#include "high/high.h"\n')
        result = self.run_checker()
        self.assertEqual(result.returncode, 1)
        self.assertIn(os.path.join(self.src, 'low/low.cpp') + ':3: "high/high.h" is in layer high, above low',
                      result.stdout)
        self.assertEqual(len(result.stdout.strip().splitlines()), 1, result.stdout)

    def test_a_folder_in_no_layer_fails(self):
        self.write('stray/stray.h', '#pragma once\n')
        result = self.run_checker()
        self.assertEqual(result.returncode, 1)
        self.assertIn('folder "stray" is in no layer', result.stdout)

    def test_an_include_of_an_unlisted_folder_fails(self):
        self.write('high/high.cpp', '#include "nowhere/thing.h"\n')
        result = self.run_checker()
        self.assertEqual(result.returncode, 1)
        self.assertIn('high/high.cpp:1: "nowhere/thing.h" is in no layer', result.stdout)

    def test_the_engine_includes_no_game_code(self):
        self.write('engine/object.h', '#pragma once\n#include "low/low.h"\n')
        result = self.run_checker()
        self.assertEqual(result.returncode, 1)
        self.assertIn('engine/object.h:2: the engine includes game code "low/low.h"', result.stdout)

    def test_a_folder_in_two_layers_fails(self):
        self.write('layers.txt', 'low low\nhigh high low\n')
        result = self.run_checker()
        self.assertEqual(result.returncode, 1)
        self.assertIn('folder "low" is in two layers', result.stdout)

    def test_a_top_folder_spanning_two_layers_fails_naming_it(self):
        self.write('layers.txt', 'low   low\nhigh  high low/extra\n')
        self.write('low/extra/extra.h', '#pragma once\n')
        result = self.run_checker()
        self.assertEqual(result.returncode, 1)
        self.assertIn(os.path.join(self.src, 'layers.txt') + ': top folder "low" spans layers low and high',
                      result.stdout)
        self.assertEqual(len(result.stdout.strip().splitlines()), 1, result.stdout)

    def test_a_top_folder_whose_folders_share_a_layer_passes(self):
        self.write('layers.txt', 'low   low low/extra\nhigh  high\n')
        self.write('low/extra/extra.h', '#pragma once\n')
        result = self.run_checker()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == '__main__':
    unittest.main()
