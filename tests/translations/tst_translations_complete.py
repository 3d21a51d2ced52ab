#!/usr/bin/python3
"""Every interface language is whole: no message is missing, unfinished or
left equal to its English source (names on the allow-lists excepted), every
placeholder of the source is kept, and the error texts' prefix keeps the form
the program relies on: it ends with ". " and holds no other ". "."""

import glob
import importlib.util
import os
import re
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, os.pardir, os.pardir)
TOOL = os.path.join(ROOT, 'scripts', 'ts-untranslated.py')
CATALOGUES = sorted(glob.glob(os.path.join(ROOT, 'translations', 'vadevodive_*.ts')))
ALLOW = os.path.join(ROOT, 'translations', 'untranslated-allowed.txt')
PREFIX = 'ErrorCode: %1. '

spec = importlib.util.spec_from_file_location('ts_untranslated', TOOL)
tool = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tool)


def placeholders(text):
    return sorted(set(tool.PLACEHOLDER.findall(text)))


class TranslationsComplete(unittest.TestCase):
    def test_thirteen_languages(self):
        self.assertEqual(len(CATALOGUES), 13, CATALOGUES)

    def test_no_message_untranslated(self):
        for ts in CATALOGUES:
            with self.subTest(language=os.path.basename(ts)):
                allowed = tool.load_allow_list(ALLOW) | tool.language_allow_list(ALLOW, ts)
                tree = ET.parse(ts)
                left = ['%s: %r' % (context, tool.text_of(message.find('source')))
                        for context, message in tool.untranslated(tree, allowed)]
                self.assertEqual(left, [], '\n'.join(left[:40]))

    def test_placeholders_kept(self):
        for ts in CATALOGUES:
            with self.subTest(language=os.path.basename(ts)):
                wrong = []
                for context, message in tool.messages(ET.parse(ts)):
                    source = tool.text_of(message.find('source'))
                    expected = placeholders(source)
                    for form in tool.translations_of(message):
                        if not form:
                            continue  # missing: the check above names it
                        got = placeholders(form)
                        # A plural form for one may say the number in words.
                        if message.get('numerus') == 'yes':
                            got = sorted(set(got) | {'%n'}) if '%n' in expected else got
                        if got != expected:
                            wrong.append('%s: %r -> %r' % (context, source, form))
                self.assertEqual(wrong, [], '\n'.join(wrong[:40]))

    def test_error_prefix_form(self):
        for ts in CATALOGUES:
            with self.subTest(language=os.path.basename(ts)):
                found = [m for c, m in tool.messages(ET.parse(ts))
                         if c == 'QObject' and tool.text_of(m.find('source')) == PREFIX]
                self.assertEqual(len(found), 1)
                text = tool.translations_of(found[0])[0]
                self.assertTrue(text.endswith('. '), repr(text))
                self.assertEqual(text.count('. '), 1, repr(text))
                self.assertIn('%1', text)


if __name__ == '__main__':
    unittest.main()
