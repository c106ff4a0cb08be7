#!/usr/bin/env python3
"""Checks the help of each language against the English help.

check-help.py HELP_FOLDER LANGUAGE...

Fails (exit 1) with one line per fault: an English page the language lacks, a page without its
own index keywords, a page whose links or pictures differ from the English page's (a link lost
or pointing nowhere in translation), a page still carrying the English title, a picture a page
shows that is neither the language's own (LANGUAGE/images) nor the English one it falls back
to, or a picture of the language's own that no page of it shows.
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


def pictures(html):
    return set(re.findall(r'<img[^>]*\ssrc="([^"#]+)"', html))


def is_picture(path):
    with open(path, 'rb') as f:
        return f.read(8) == b'\x89PNG\r\n\x1a\n'


def main():
    folder, languages = sys.argv[1], sys.argv[2:]
    pages = sorted(n for n in os.listdir(folder) if n.endswith('.html'))
    faults = []
    for page in pages:
        for picture in sorted(pictures(read(os.path.join(folder, page)))):
            if not os.path.isfile(os.path.join(folder, picture)):
                faults.append('%s: the picture %s is missing' % (page, picture))
    for language in languages:
        shown = set()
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
            for picture in sorted(pictures(text)):
                shown.add(picture)
                own = os.path.join(folder, language, picture)
                if os.path.isfile(own):
                    if not is_picture(own):
                        faults.append('%s: %s/%s is no PNG picture' % (where, language, picture))
                elif not os.path.isfile(os.path.join(folder, picture)):
                    faults.append("%s: the picture %s is neither the language's own nor an English one" % (where, picture))
        images = os.path.join(folder, language, 'images')
        if os.path.isdir(images):
            for name in sorted(os.listdir(images)):
                if 'images/' + name not in shown:
                    faults.append('%s/images/%s: no page of the language shows it' % (language, name))
    for fault in faults:
        print(fault)
    print('%d languages checked, %d faults' % (len(languages), len(faults)))
    return 1 if faults or not languages else 0


if __name__ == '__main__':
    sys.exit(main())
