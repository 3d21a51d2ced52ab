#!/usr/bin/python3
"""Keeps the 13 interface catalogues in step with the sources.

  ts-update.py
      runs lupdate over the sources into translations/*.ts, then lists, per
      language, the messages left to translate (new, unfinished, or equal to
      the English source beside the allow-lists); exits 1 when any is left.
  ts-update.py --check
      runs lupdate into a temporary copy and compares: a message of the
      sources missing from a catalogue, a message a catalogue keeps that the
      sources no longer have, and a message unfinished in any language are
      each named; exits 1 when any is found. The catalogues are not touched.

The sources are those app/CMakeLists.txt gives lupdate: the *.cpp and *.h of
its folder list and every QML file under app/ui/qml. lupdate is taken from
$LUPDATE, else from PATH, else from Qt's own folder. Standard library only:
run it with /usr/bin/python3.
"""

import argparse
import glob
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))
CATALOGUES = sorted(glob.glob(os.path.join(ROOT, 'translations', 'vadevodive_*.ts')))
ALLOW = os.path.join(ROOT, 'translations', 'untranslated-allowed.txt')

_spec = importlib.util.spec_from_file_location(
    'ts_untranslated', os.path.join(ROOT, 'scripts', 'ts-untranslated.py'))
tool = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(tool)


def lupdate_program():
    for candidate in (os.environ.get('LUPDATE'), shutil.which('lupdate'),
                      '/usr/lib/qt6/bin/lupdate'):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit('lupdate not found: install qt6-l10n-tools or set LUPDATE')


def source_files(root=ROOT):
    """The files the build's own translation step reads, in a stable order."""
    with open(os.path.join(root, 'app', 'CMakeLists.txt'), encoding='utf-8') as f:
        cmake = f.read()
    match = re.search(r'foreach\(folder IN ITEMS ([^)]*)\)\s*\n'
                      r'\s*list\(APPEND corvane_lupdate_globs', cmake)
    if not match:
        sys.exit('app/CMakeLists.txt: the lupdate folder list was not found')
    files = []
    for folder in match.group(1).split():
        for pattern in ('*.cpp', '*.h'):
            files += glob.glob(os.path.join(root, folder, pattern))
    files += glob.glob(os.path.join(root, 'app', 'ui', 'qml', '**', '*.qml'), recursive=True)
    return sorted(set(files))


def run_lupdate(catalogues, root=ROOT):
    """Updates the given .ts files from the sources; returns lupdate's output."""
    with tempfile.NamedTemporaryFile('w', suffix='.lst', delete=False) as listing:
        listing.write('\n'.join(source_files(root)) + '\n')
    try:
        done = subprocess.run([lupdate_program(), '-no-obsolete', '-locations', 'relative',
                               '-I', root, '@' + listing.name, '-ts'] + list(catalogues),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    finally:
        os.unlink(listing.name)
    if done.returncode != 0:
        sys.exit('lupdate failed:\n' + done.stdout)
    return done.stdout


def keys(tree):
    return {(context, tool.text_of(m.find('source')), tool.text_of(m.find('comment')))
            for context, m in tool.messages(tree)}


def describe(key):
    context, source, comment = key
    return '%s: %r%s' % (context, source, ' (%s)' % comment if comment else '')


def compare(committed_path, updated_path):
    """What the committed catalogue lacks, keeps in excess, or leaves unfinished."""
    committed = ET.parse(committed_path)
    updated = ET.parse(updated_path)
    have, want = keys(committed), keys(updated)
    problems = ['missing %s' % describe(k) for k in sorted(want - have)]
    problems += ['no longer in the sources %s' % describe(k) for k in sorted(have - want)]
    for context, message in tool.messages(committed):
        translation = message.find('translation')
        forms = tool.translations_of(message)
        if (translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished')
                or not forms or not all(forms)):
            key = (context, tool.text_of(message.find('source')),
                   tool.text_of(message.find('comment')))
            if key in want:
                problems.append('unfinished %s' % describe(key))
    return problems


def check():
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        # Only the messages are compared: the copies' locations differ.
        copies = []
        for path in CATALOGUES:
            copy = os.path.join(folder, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        run_lupdate(copies)
        for original, copy in zip(CATALOGUES, copies):
            problems = compare(original, copy)
            if problems:
                failed = True
                print('%s: %d problem(s)' % (os.path.basename(original), len(problems)))
                for line in problems[:60]:
                    print('  ' + line)
    if failed:
        print('\nRun scripts/ts-update.py to bring the catalogues up to date, then translate '
              'what it lists (scripts/ts-untranslated.py exports and imports JSON).')
    return 1 if failed else 0


def update():
    print(run_lupdate(CATALOGUES), end='')
    left = 0
    for path in CATALOGUES:
        allowed = tool.load_allow_list(ALLOW) | tool.language_allow_list(ALLOW, path)
        rows = list(tool.untranslated(ET.parse(path), allowed))
        left += len(rows)
        print('%s: %d to translate' % (os.path.basename(path), len(rows)))
        for context, message in rows:
            print('  %s: %r' % (context, tool.text_of(message.find('source'))))
    return 1 if left else 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true',
                        help='compare with the sources without writing the catalogues')
    args = parser.parse_args(argv)
    return check() if args.check else update()


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
