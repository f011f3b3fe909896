"""The generated-folder sync writes what differs, removes what is no longer generated, and in check
mode touches nothing and fails naming every file that differs."""
import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, '..', '..', 'scripts')))

from content_sync import sync  # noqa: E402


class ContentSyncTest(unittest.TestCase):
    def setUp(self):
        self.out = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.out)

    def read(self, rel):
        with open(os.path.join(self.out, rel), 'rb') as f:
            return f.read()

    def run_sync(self, files, check):
        err = io.StringIO()
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(err):
            rc = sync(self.out, files, 'gen', check)
        return rc, err.getvalue()

    def test_writes_text_and_bytes_then_checks_clean(self):
        files = {'a.xml': 'é\n', os.path.join('sub', 'b.bytes'): b'ZONE\x01'}
        self.assertEqual(self.run_sync(files, False)[0], 0)
        self.assertEqual(self.read('a.xml'), 'é\n'.encode('utf-8'))
        self.assertEqual(self.read(os.path.join('sub', 'b.bytes')), b'ZONE\x01')
        self.assertEqual(self.run_sync(files, True)[0], 0)

    def test_check_names_changed_and_stale_files_and_touches_nothing(self):
        self.run_sync({'a.xml': 'old', 'stale.xml': 'x'}, False)
        rc, err = self.run_sync({'a.xml': 'new'}, True)
        self.assertEqual(rc, 1)
        self.assertIn('a.xml', err)
        self.assertIn('stale.xml', err)
        self.assertEqual(self.read('a.xml'), b'old')
        self.assertEqual(self.run_sync({'a.xml': 'new'}, False)[0], 0)
        self.assertFalse(os.path.exists(os.path.join(self.out, 'stale.xml')))
        self.assertEqual(self.read('a.xml'), b'new')


if __name__ == '__main__':
    unittest.main()
