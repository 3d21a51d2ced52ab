#!/usr/bin/python3
"""Checks scripts/ts-untranslated.py on a small catalogue: what it lists, what
it exports, and that an import keeps placeholders and plural forms."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, os.pardir, os.pardir, 'scripts', 'ts-untranslated.py')
FIXTURE = os.path.join(HERE, 'fixture.ts')


class TsUntranslated(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.ts = os.path.join(self.dir, 'catalogue.ts')
        shutil.copy(FIXTURE, self.ts)
        self.allow = os.path.join(self.dir, 'allowed.txt')
        with open(self.allow, 'w', encoding='utf-8') as f:
            f.write('# names\nWireGuard\n')

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_tool(self, *args):
        return subprocess.run([sys.executable, TOOL, self.ts, '--allow', self.allow, *args],
                              capture_output=True, text=True)

    def export(self):
        out = os.path.join(self.dir, 'out.json')
        result = self.run_tool('--export-json', out)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(out, encoding='utf-8') as f:
            return json.load(f)

    def import_entries(self, entries):
        path = os.path.join(self.dir, 'in.json')
        with open(path, 'w', encoding='utf-8') as f:
            json.dump(entries, f, ensure_ascii=False)
        return self.run_tool('--import-json', path)

    def test_lists_missing_unfinished_and_copied_messages(self):
        result = self.run_tool()
        self.assertEqual(result.returncode, 1)
        listed = result.stdout.splitlines()
        # A finished translation and an allowed name that equals its source are fine;
        # a copied English text is not.
        self.assertEqual([line.split(': ', 1)[1] for line in listed], [
            'PageHome: "Connect"', 'PageHome: "Protocol"', 'PageHome: "Share"',
            'QObject: "ErrorCode: %1. "', 'QObject: "%n server(s) found in %1"'])

    def test_export_carries_context_comment_and_numerus(self):
        entries = self.export()
        share = [e for e in entries if e['source'] == 'Share']
        self.assertEqual(share, [{'context': 'PageHome', 'source': 'Share', 'comment': 'verb',
                                  'note': 'The button under the list', 'numerus': False,
                                  'translation': ''}])
        plural = [e for e in entries if e['numerus']]
        self.assertEqual(len(plural), 1)
        self.assertEqual(plural[0]['translation'], [])

    def test_import_fills_the_catalogue_and_the_list_empties(self):
        entries = self.export()
        values = {
            'Connect': 'Подключиться',
            'Protocol': 'Протокол',
            'Share': 'Поделиться',
            'ErrorCode: %1. ': 'Код ошибки: %1. ',
            '%n server(s) found in %1': ['%n сервер в %1', '%n сервера в %1',
                                         '%n серверов в %1'],
        }
        for entry in entries:
            entry['translation'] = values[entry['source']]
        result = self.import_entries(entries)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.run_tool().returncode, 0)

        root = ET.parse(self.ts).getroot()
        share = {m.findtext('comment'): m.find('translation')
                 for m in root.iter('message') if m.findtext('source') == 'Share'}
        self.assertEqual(share['verb'].text, 'Поделиться')
        self.assertIsNone(share['verb'].get('type'))
        self.assertEqual(share['noun'].text, 'Доступ')
        plural = next(m for m in root.iter('message') if m.get('numerus') == 'yes')
        self.assertEqual([f.text for f in plural.iter('numerusform')], values[
            '%n server(s) found in %1'])
        with open(self.ts, encoding='utf-8') as f:
            self.assertTrue(f.read().startswith('<?xml version="1.0" encoding="utf-8"?>\n'
                                                '<!DOCTYPE TS>\n<TS version="2.1"'))

    def test_import_refuses_bad_entries_and_writes_nothing(self):
        with open(self.ts, encoding='utf-8') as f:
            before = f.read()
        base = {'context': 'QObject', 'source': 'ErrorCode: %1. ', 'comment': '',
                'numerus': False}
        plural = {'context': 'QObject', 'source': '%n server(s) found in %1', 'comment': '',
                  'numerus': True}
        cases = {
            'lost placeholder': [dict(base, translation='Код ошибки. ')],
            'extra placeholder': [dict(base, translation='Код %1 %2. ')],
            'plural given as text': [dict(plural, translation='%n серверов в %1')],
            'plural form loses %1': [dict(plural, translation=['%n сервер', '%n сервера в %1'])],
            'unknown message': [dict(base, source='Nothing like this', translation='x')],
            'good entry before a bad one': [
                {'context': 'PageHome', 'source': 'Connect', 'comment': '', 'numerus': False,
                 'translation': 'Подключиться'},
                dict(base, translation='Код ошибки. ')],
        }
        for name, entries in cases.items():
            with self.subTest(name):
                result = self.import_entries(entries)
                self.assertEqual(result.returncode, 2)
                self.assertIn('entry', result.stderr)
                with open(self.ts, encoding='utf-8') as f:
                    self.assertEqual(f.read(), before)

    def test_plural_form_for_one_may_drop_the_count(self):
        entries = [{'context': 'QObject', 'source': '%n server(s) found in %1', 'comment': '',
                    'numerus': True, 'translation': ['Один сервер в %1', '%n сервера в %1',
                                                     '%n серверов в %1']}]
        result = self.import_entries(entries)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == '__main__':
    unittest.main()
