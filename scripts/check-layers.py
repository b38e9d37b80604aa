#!/usr/bin/env python3
"""Fails, naming the file and line, where an include reaches a layer above the including file's, or
another component's implementation instead of its contract in the common library.

Layers, lowest first: Platform; TheApp/Common; Series and Testing; each component (Outside/<Name>,
Dlls/<Name>, Core); TheApp. A component includes only its own folder and the layers below it."""
import os
import re
import sys

root = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
SOURCES = ('.h', '.cpp', '.rc')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def area(path):
    """The layer rank of a file and the component it belongs to (None outside a component)."""
    parts = path.split('/')
    if parts[0] == 'Platform':
        return 0, None
    if parts[:2] == ['TheApp', 'Common']:
        return 1, None
    if parts[0] in ('Series', 'Testing'):
        return 2, None
    if parts[0] in ('Outside', 'Dlls') and len(parts) > 2:
        return 3, '/'.join(parts[:2])
    if parts[0] == 'Core':
        return 3, 'Core'
    return 4, None


def allowed(source, target):
    (src_rank, src_component), (dst_rank, dst_component) = area(source), area(target)
    if target.startswith('Testing/'):
        # Tests and the benchmark programs beside them host components the way the tests do.
        return any(folder in '/' + source for folder in ('/tests/', '/bench/')) or source.startswith('Testing/')
    if dst_rank == src_rank:
        return src_component == dst_component
    return dst_rank < src_rank


def main():
    files = []
    for folder, dirs, names in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith('.') and d != 'build' and not d.startswith('build')]
        for name in names:
            if name.endswith(SOURCES):
                files.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/'))
    by_suffix = {}
    for f in files:
        parts = f.split('/')
        for i in range(len(parts)):
            by_suffix.setdefault('/'.join(parts[i:]), []).append(f)
    faults = 0
    for f in files:
        with open(os.path.join(root, f), encoding='latin-1') as text:
            for number, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                name = m.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(f), name)).replace(os.sep, '/')
                candidates = [beside] if beside in files else by_suffix.get(name, [])
                if candidates and not any(allowed(f, c) for c in candidates):
                    print('%s:%d: includes "%s" (%s) from a higher layer or another component'
                          % (f, number, name, candidates[0]))
                    faults += 1
    if faults:
        print('%d include(s) against the layers' % faults)
        return 1
    print('layers: every include goes one way')
    return 0


if __name__ == '__main__':
    sys.exit(main())
