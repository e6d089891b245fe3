#!/usr/bin/env python3
"""Writes every character that the given source folders and files hold, as one UTF-8 line:
the glyphs a bundled font subset must keep. Printable ASCII, the card suits and the arrows
are always kept, since code may build them from numbers or escapes.
Usage: used_characters.py OUTPUT PATH..."""
import pathlib
import sys

SOURCE_SUFFIXES = {'.h', '.cpp', '.json'}
ALWAYS_KEPT = '\u2660\u2661\u2662\u2663\u2664\u2665\u2666\u2667\u2190\u2191\u2192\u2193'  # suits, arrows


def source_files(paths):
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            yield from sorted(p for p in path.rglob('*') if p.suffix in SOURCE_SUFFIXES)
        elif path.is_file():
            yield path
        else:
            sys.exit(f'used_characters: no such file or folder: {path}')


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    chars = {chr(c) for c in range(0x20, 0x7F)} | set(ALWAYS_KEPT)
    for file in source_files(sys.argv[2:]):
        chars |= {c for c in file.read_text(encoding='utf-8') if c.isprintable()}
    text = ''.join(sorted(chars))
    output = pathlib.Path(sys.argv[1])
    # Rewritten only when it changes, so the fonts are not subset again for nothing.
    if not output.exists() or output.read_text(encoding='utf-8') != text:
        output.write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
