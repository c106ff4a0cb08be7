#!/usr/bin/env python3
"""Checks that a language's translation is complete and keeps what the English texts carry.

check-translations.py [--lupdate LUPDATE --sources FOLDER [--sources FOLDER]...] FILE.ts...

With --lupdate, each file is first brought up to date with the sources in a temporary copy,
so that a text added to the program without a translation counts as missing. Fails (exit 1)
with one line per fault:
  - a text without a finished translation;
  - a %1..%99 or %n marker dropped or added;
  - an access key (&) dropped or added;
  - a blank at the end of the English text that the translation lacks, or one it adds;
  - a count whose plural forms are not as many as the language has.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The plural forms Qt knows for each language (its numerus rules).
PLURAL_FORMS = {
    'en': 2, 'de': 2, 'el': 2, 'es': 2, 'fr': 2, 'it': 2, 'nl': 2, 'pt_BR': 2, 'tr': 1,
    'pl': 3, 'ru': 3, 'uk': 3,
}
MARKER = re.compile(r'%(?:L?\d{1,2}|n)')


def markers(text):
    return sorted(MARKER.findall(text or ''))


def access_keys(text):
    # "&&" is a plain ampersand; "&amp;" in the file is already "&" here.
    return len(re.findall(r'&(?!&)(?=\S)', (text or '').replace('&&', '')))


def check_file(path, language=None):
    faults = []
    root = ET.parse(path).getroot()
    language = language or root.get('language', '').replace('-', '_')
    # A file may name its language with a region (nl_NL, tr_TR): the table names the
    # language alone, but for Brazil's Portuguese.
    forms = PLURAL_FORMS.get(language, PLURAL_FORMS.get(language.split('_')[0]))
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else None
            if kind in ('vanished', 'obsolete'):
                continue
            source = message.findtext('source') or ''
            where = '%s: %s "%s"' % (os.path.basename(path), name, source.replace('\n', '\\n'))
            if message.get('numerus') == 'yes':
                texts = [f.text or '' for f in translation.iter('numerusform')]
                if forms is not None and len(texts) != forms:
                    faults.append('%s: %d plural forms, the language has %d' % (where, len(texts), forms))
            else:
                texts = [translation.text or ''] if translation is not None else ['']
            if kind == 'unfinished' or any(not t for t in texts):
                faults.append('%s: no finished translation' % where)
                continue
            for text in texts:
                if message.get('numerus') == 'yes':
                    # A form for one may say "one" instead of %n.
                    if set(markers(text)) - set(markers(source)) or \
                            set(markers(source)) - {'%n'} - set(markers(text)):
                        faults.append('%s: markers %s, the English has %s' % (where, markers(text), markers(source)))
                elif markers(text) != markers(source):
                    faults.append('%s: markers %s, the English has %s' % (where, markers(text), markers(source)))
                if access_keys(text) != access_keys(source):
                    faults.append('%s: %d access keys, the English has %d' % (where, access_keys(text), access_keys(source)))
                if source.endswith(' ') != text.endswith(' '):
                    faults.append('%s: a trailing blank where the English has %s' % (
                        where, 'one' if source.endswith(' ') else 'none'))
    return faults


def updated_copy(path, lupdate, sources, folder):
    copy = os.path.join(folder, os.path.basename(path))
    shutil.copyfile(path, copy)
    files = []
    for source in sources:
        for dirpath, _, names in os.walk(source):
            files += [os.path.join(dirpath, n) for n in names if n.endswith(('.cpp', '.h'))]
    options = ['-pluralonly'] if os.path.basename(path) == 'hangman_en.ts' else []
    subprocess.run([lupdate, '-silent', '-locations', 'none', '-no-obsolete'] + options + sorted(files)
                   + ['-ts', copy], check=True)
    return copy


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--lupdate')
    parser.add_argument('--sources', action='append', default=[], help='a source folder (repeatable)')
    parser.add_argument('files', nargs='*')
    args = parser.parse_args()
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for path in args.files:
            checked = updated_copy(path, args.lupdate, args.sources, folder) if args.lupdate else path
            faults += check_file(checked)
    for fault in faults:
        print(fault)
    print('%d files checked, %d faults' % (len(args.files), len(faults)))
    # A run that checked nothing has shown nothing.
    return 1 if faults or not args.files else 0


if __name__ == '__main__':
    sys.exit(main())
