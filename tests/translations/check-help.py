#!/usr/bin/env python3
"""Checks the help of each language against the English help.

check-help.py HELP_FOLDER LANGUAGE...

Fails (exit 1) with one line per fault: an English page the language lacks, a page without its
own index keywords, a page whose links or pictures differ from the English page's (a link lost
or pointing nowhere in translation), or a page still carrying the English title.
"""
import os
import re
import sys


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def targets(html):
    return sorted(set(re.findall(r'(?:href|src)="([^"#]+)', html)))


def keywords(html):
    m = re.search(r'<meta name="keywords" content="([^"]*)"', html)
    return m.group(1) if m else ''


def title(html):
    m = re.search(r'<title>(.*?)</title>', html, re.S)
    return m.group(1).strip() if m else ''


def main():
    folder, languages = sys.argv[1], sys.argv[2:]
    pages = sorted(n for n in os.listdir(folder) if n.endswith('.html'))
    faults = []
    for language in languages:
        for page in pages:
            english = read(os.path.join(folder, page))
            path = os.path.join(folder, language, page)
            where = '%s/%s' % (language, page)
            if not os.path.exists(path):
                faults.append('%s: missing' % where)
                continue
            text = read(path)
            if not keywords(text) or keywords(text) == keywords(english):
                faults.append('%s: no index keywords of its own' % where)
            if title(text) == title(english):
                faults.append('%s: the English title' % where)
            if targets(text) != targets(english):
                faults.append('%s: links and pictures %s, the English page has %s' % (where, targets(text), targets(english)))
    for fault in faults:
        print(fault)
    print('%d languages checked, %d faults' % (len(languages), len(faults)))
    return 1 if faults or not languages else 0


if __name__ == '__main__':
    sys.exit(main())
