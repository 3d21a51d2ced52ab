#!/usr/bin/python3
"""Lists, exports and imports the untranslated messages of a Qt .ts catalogue.

  ts-untranslated.py FILE.ts [--allow FILE]
      prints every message whose translation is missing, unfinished, or equal
      to the English source (a source text on the allow-list may stay as it is);
      exits 1 when any is found.
  ts-untranslated.py FILE.ts --export-json OUT.json [--allow FILE]
      writes those messages as a JSON list of objects with "context", "source",
      "comment" (the disambiguation), "note" (the
      developer's comment), "numerus" and an empty "translation" (a list for numerus ones).
  ts-untranslated.py FILE.ts --import-json IN.json
      writes the translations of IN.json (the exported form, filled in) into
      FILE.ts and marks them finished. A translation whose placeholders (%1..%99,
      %n, %L1) differ from the source's, or a numerus message not given a list of
      plural forms, is refused, and nothing is written.

Standard library only: run it with /usr/bin/python3.
"""

import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

DEFAULT_ALLOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                             'translations', 'untranslated-allowed.txt')

PLACEHOLDER = re.compile(r'%L?(?:\d{1,2}|n)')


def load_allow_list(path):
    """One source text a line; blank lines and lines starting with '#' are skipped."""
    if not path or not os.path.exists(path):
        return set()
    with open(path, encoding='utf-8') as f:
        return {line.rstrip('\n') for line in f if line.strip() and not line.startswith('#')}


def language_allow_list(allow_path, ts_path):
    """The words a language writes as English does ("Port" in French), kept
    beside the common list as untranslated-allowed_<locale>.txt."""
    match = re.search(r'_([a-z]{2}_[A-Z]{2})\.ts$', ts_path)
    if not allow_path or not match:
        return set()
    stem, ext = os.path.splitext(allow_path)
    return load_allow_list('%s_%s%s' % (stem, match.group(1), ext))


def text_of(element):
    return '' if element is None or element.text is None else element.text


def messages(tree):
    """Yields (context name, message element) in catalogue order."""
    for context in tree.getroot().iter('context'):
        name = text_of(context.find('name'))
        for message in context.iter('message'):
            yield name, message


def translations_of(message):
    """The translated texts: one per plural form for numerus messages."""
    translation = message.find('translation')
    if translation is None:
        return []
    if message.get('numerus') == 'yes':
        return [text_of(form) for form in translation.iter('numerusform')]
    return [text_of(translation)]


def is_untranslated(message, allowed):
    translation = message.find('translation')
    if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
        return True
    forms = translations_of(message)
    if not forms or any(not form for form in forms):
        return True
    source = text_of(message.find('source'))
    return source not in allowed and any(form == source for form in forms)


def untranslated(tree, allowed):
    for context, message in messages(tree):
        if is_untranslated(message, allowed):
            yield context, message


def describe(context, message):
    return {
        'context': context,
        'source': text_of(message.find('source')),
        'comment': text_of(message.find('comment')),
        'note': text_of(message.find('extracomment')),
        'numerus': message.get('numerus') == 'yes',
    }


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def check_entry(entry, index):
    """Returns the translation forms of one imported entry, or raises ValueError."""
    where = 'entry %d (%s / %r)' % (index, entry.get('context'), entry.get('source'))
    for field in ('context', 'source', 'translation'):
        if field not in entry:
            raise ValueError('%s: field "%s" is missing' % (where, field))
    value = entry['translation']
    numerus = bool(entry.get('numerus', False))
    if numerus:
        if not isinstance(value, list) or not all(isinstance(v, str) for v in value):
            raise ValueError('%s: "translation" must be a list of plural forms' % where)
        forms = value
    else:
        if not isinstance(value, str):
            raise ValueError('%s: "translation" must be a text' % where)
        forms = [value]
    expected = placeholders(entry['source'])
    for form in forms:
        if not form:
            continue
        found = placeholders(form)
        # A plural form for one item may drop %n ("one file"), never add others.
        if numerus and '%n' in expected and '%n' not in found:
            found = sorted(found + ['%n'])
        if found != expected:
            raise ValueError('%s: placeholders %s differ from the source\'s %s'
                             % (where, found, expected))
    return forms


def import_json(tree, entries):
    """Fills translations; returns the number of messages written."""
    index = {}
    for context, message in messages(tree):
        key = (context, text_of(message.find('source')), text_of(message.find('comment')))
        index[key] = message
    planned = []
    for i, entry in enumerate(entries):
        forms = check_entry(entry, i)
        if not any(forms):
            continue
        key = (entry['context'], entry['source'], entry.get('comment', ''))
        message = index.get(key)
        if message is None:
            raise ValueError('entry %d: no message %r in context %r' % (i, entry['source'],
                                                                        entry['context']))
        if (message.get('numerus') == 'yes') != bool(entry.get('numerus', False)):
            raise ValueError('entry %d (%r): numerus flag differs from the catalogue\'s'
                             % (i, entry['source']))
        planned.append((message, forms, all(forms)))
    for message, forms, complete in planned:
        translation = message.find('translation')
        if translation is None:
            translation = ET.SubElement(message, 'translation')
        for child in list(translation):
            translation.remove(child)
        if message.get('numerus') == 'yes':
            translation.text = None
            for form in forms:
                ET.SubElement(translation, 'numerusform').text = form
        else:
            translation.text = forms[0]
        if complete:
            translation.attrib.pop('type', None)
        else:
            translation.set('type', 'unfinished')
    return len(planned)


def write_ts(tree, path):
    """Writes the catalogue in the layout lupdate uses, so diffs stay small."""
    root = tree.getroot()
    # Contexts start at the margin, their messages are indented, as lupdate has it.
    root.text = '\n'
    for context in root:
        ET.indent(context, space='    ')
        context.tail = '\n'
    body = ET.tostring(tree.getroot(), encoding='unicode', short_empty_elements=False)
    # lupdate writes an empty <location .../> element in its short form.
    body = re.sub(r'(<location [^>]*)></location>', r'\1/>', body)
    # lupdate escapes both quote characters in texts; doing the same keeps a
    # later lupdate run from rewriting every line this tool touched.
    body = body.replace("'", '&apos;')
    body = re.sub(r'>[^<]*<', lambda m: m.group(0).replace('"', '&quot;'), body)
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(body)
        f.write('\n')


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('ts', help='the .ts file')
    parser.add_argument('--allow', default=DEFAULT_ALLOW,
                        help='allow-list of source texts that may stay untranslated')
    action = parser.add_mutually_exclusive_group()
    action.add_argument('--export-json', metavar='OUT', help='write the untranslated messages')
    action.add_argument('--import-json', metavar='IN', help='read translations into the .ts')
    args = parser.parse_args(argv)

    tree = ET.parse(args.ts)
    if args.import_json:
        with open(args.import_json, encoding='utf-8') as f:
            entries = json.load(f)
        if not isinstance(entries, list):
            print('%s: expected a JSON list of messages' % args.import_json, file=sys.stderr)
            return 2
        try:
            count = import_json(tree, entries)
        except ValueError as error:
            print('%s: %s' % (args.import_json, error), file=sys.stderr)
            return 2
        if count:
            write_ts(tree, args.ts)
        print('%s: %d translations written' % (args.ts, count))
        return 0

    allowed = load_allow_list(args.allow) | language_allow_list(args.allow, args.ts)
    found = [describe(c, m) for c, m in untranslated(tree, allowed)]
    if args.export_json:
        for entry in found:
            entry['translation'] = [] if entry['numerus'] else ''
        with open(args.export_json, 'w', encoding='utf-8') as f:
            json.dump(found, f, ensure_ascii=False, indent=2)
            f.write('\n')
        print('%s: %d untranslated messages exported to %s' % (args.ts, len(found),
                                                              args.export_json))
        return 0
    for entry in found:
        print('%s: %s: %s' % (args.ts, entry['context'], json.dumps(entry['source'],
                                                                      ensure_ascii=False)))
    print('%s: %d untranslated messages' % (args.ts, len(found)), file=sys.stderr)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
