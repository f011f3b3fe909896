"""The format check passes a repository whose C++ files follow .clang-format and names each one that
does not."""
import os
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
CHECKER = os.path.join(ROOT, 'scripts', 'check_format.sh')

FORMATTED = 'int Add(int a, int b) {\n    return a + b;\n}\n'


class CheckFormatTest(unittest.TestCase):
    def setUp(self):
        self.repo = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.repo, 'scripts'))
        shutil.copy(CHECKER, os.path.join(self.repo, 'scripts'))
        shutil.copy(os.path.join(ROOT, '.clang-format'), self.repo)
        subprocess.run(['git', 'init', '-q', self.repo], check=True)
        self.write('src/a.cpp', FORMATTED)
        self.write('src/b.h', '#pragma once\n' + FORMATTED)

    def tearDown(self):
        shutil.rmtree(self.repo)

    def write(self, rel, text):
        path = os.path.join(self.repo, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)
        subprocess.run(['git', '-C', self.repo, 'add', rel], check=True)

    def run_checker(self, *args):
        return subprocess.run(['bash', os.path.join(self.repo, 'scripts', 'check_format.sh'), *args],
                              capture_output=True, text=True)

    def test_a_formatted_tree_passes(self):
        result = self.run_checker()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_file_that_differs_is_named_and_fix_formats_it(self):
        self.write('src/bad.cpp', 'int  Add(int a,int b){return a+b;}\n')
        self.write('tests/worse.h', '#pragma once\nint f( ) ;\n')
        result = self.run_checker()
        self.assertEqual(result.returncode, 1)
        named = sorted(line.split(':')[0] for line in result.stdout.splitlines())
        self.assertEqual(named, ['src/bad.cpp', 'tests/worse.h'])
        self.assertIn('2 file(s) differ', result.stderr)

        self.assertEqual(self.run_checker('--fix').returncode, 0)
        with open(os.path.join(self.repo, 'src', 'bad.cpp')) as f:
            self.assertEqual(f.read(), FORMATTED)
        self.assertEqual(self.run_checker().returncode, 0)


if __name__ == '__main__':
    unittest.main()
