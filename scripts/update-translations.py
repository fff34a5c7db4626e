#!/usr/bin/python3
"""Keeps the two translation files in step with the program's texts.

    python3 scripts/update-translations.py                 # refresh both files
    python3 scripts/update-translations.py --merge a.ts b.ts ...

1. lupdate collects every translatable text under src/ into
   resources/translations/Kel_zh_CN.ts and Kel_zh_EN.ts (texts no longer in
   the code are dropped).
2. Every unfinished message of the English file gets its source text, which
   is the English wording.
3. With --merge, unfinished messages of the Chinese file take the finished
   translation of the same message (context, source, comment) in the given
   files; when the text moved to another context, a finished translation of
   the same source text is taken.
4. The unfinished messages left in the Chinese file are counted and listed;
   the exit status is 0 either way.

Standard library only. LUPDATE in the environment overrides the lupdate path.
"""
import argparse
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
CN_FILE = os.path.join("resources", "translations", "Kel_zh_CN.ts")
EN_FILE = os.path.join("resources", "translations", "Kel_zh_EN.ts")
HEADERS = {
    CN_FILE: '<TS version="2.1" language="zh_CN" sourcelanguage="en">',
    EN_FILE: '<TS version="2.1" language="en" sourcelanguage="en">',
}
NOT_FINISHED = ("unfinished", "vanished", "obsolete")


def run_lupdate():
    for path, header in HEADERS.items():
        full = os.path.join(ROOT, path)
        if not os.path.exists(full):
            with open(full, "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n%s\n</TS>\n' % header)
    subprocess.run([LUPDATE, "-silent", "-no-obsolete", "-locations", "none", "src", "-ts", CN_FILE, EN_FILE],
                   cwd=ROOT, check=True)


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            yield name, message


def key_of(context, message):
    return (context, message.findtext("source") or "", message.findtext("comment") or "")


def translation_value(message):
    """The finished translation of a message (a string, or a list for plural
    forms), or None when it is unfinished or empty."""
    tr = message.find("translation")
    if tr is None or tr.get("type") in NOT_FINISHED:
        return None
    if message.get("numerus") == "yes":
        forms = [f.text or "" for f in tr.findall("numerusform")]
        return forms if forms and all(forms) else None
    return tr.text if tr.text else None


def set_translation(message, value):
    tr = message.find("translation")
    if tr is None:
        tr = ET.SubElement(message, "translation")
    tr.attrib.pop("type", None)
    if message.get("numerus") == "yes":
        forms = tr.findall("numerusform") or [ET.SubElement(tr, "numerusform")]
        values = value if isinstance(value, list) else [value]
        for i, form in enumerate(forms):
            form.text = values[min(i, len(values) - 1)]
    else:
        tr.text = value if isinstance(value, str) else value[0]


def load(path):
    return ET.parse(os.path.join(ROOT, path) if not os.path.isabs(path) else path)


def save(tree, path):
    text = ET.tostring(tree.getroot(), encoding="unicode")
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + text + "\n")


def fill_english():
    tree = load(EN_FILE)
    filled = 0
    for context, message in messages(tree.getroot()):
        if translation_value(message) is None:
            set_translation(message, message.findtext("source") or "")
            filled += 1
    save(tree, EN_FILE)
    return filled


def merge_chinese(files):
    tree = load(CN_FILE)
    present = {key_of(c, m) for c, m in messages(tree.getroot())}
    exact, by_source = {}, {}
    for path in files:
        for context, message in messages(load(path).getroot()):
            value = translation_value(message)
            if value is None:
                continue
            key = key_of(context, message)
            exact.setdefault(key, value)
            # Only a text whose own message is gone from the program has
            # moved; a text still at home translates that message alone.
            if key not in present:
                by_source.setdefault(key[1:], value)
                by_source.setdefault((key[1], None), value)
    merged = moved = 0
    for context, message in messages(tree.getroot()):
        if translation_value(message) is not None:
            continue
        key = key_of(context, message)
        value = exact.get(key)
        if value is None:
            value = by_source.get(key[1:], by_source.get((key[1], None)))
            if value is not None:
                moved += 1
        if value is not None:
            set_translation(message, value)
            merged += 1
    save(tree, CN_FILE)
    return merged, moved


def unfinished(path):
    return [key_of(c, m) for c, m in messages(load(path).getroot()) if translation_value(m) is None]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--merge", nargs="+", metavar="TS", default=[],
                        help="translation files whose finished Chinese messages fill the Chinese file")
    args = parser.parse_args()

    run_lupdate()
    print("English: %d message(s) given their source text" % fill_english())
    if args.merge:
        merged, moved = merge_chinese(args.merge)
        print("Chinese: %d message(s) merged, %d of them from another context" % (merged, moved))
    # lupdate again writes both files in its own layout, so the diffs stay small.
    run_lupdate()

    left = unfinished(CN_FILE)
    print("Chinese: %d unfinished message(s)" % len(left))
    for context, source, comment in left:
        line = "  %s | %s" % (context, source.replace("\n", "\\n"))
        print(line + (" | " + comment if comment else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
