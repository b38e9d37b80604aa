#!/usr/bin/env python3
"""Fails, naming the file and line, where the tree goes against its layers:
- an include that reaches a layer above the including file's, or another component's implementation
  instead of its contract in the common library;
- a CMake add_dependencies or target_link_libraries that names another folder's test program (a test
  program says what it needs itself, with TEST_NEEDS);
- a folder of a component laid out by area (AREA_COMPONENTS) that holds more than FOLDER_SOURCE_LIMIT
  source files directly, or that the layout tree of docs/ARCHITECTURE.md does not list.

Layers, lowest first: Platform; TheApp/Common; Series and Testing; each component (Outside/<Name>,
Dlls/<Name>, Core); TheApp. A component includes only its own folder and the layers below it.

An include is resolved as the compiler resolves it: beside the including file, then through the include
folders its build gives it (the build folder's compile_commands.json; a header takes those of the sources
of its folder, or of the nearest folder above with sources). An include found nowhere in the tree is a
system or generated header and is not checked.
  scripts/check-layers.py [--root <tree>] [--build <build folder>]   (default: this tree, $BUILD_DIR or build/)"""
import argparse
import json
import os
import re
import shlex
import sys

SOURCES = ('.h', '.cpp', '.rc')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CMAKE_COMMAND = re.compile(r'\b(vq_test|vq_component|add_dependencies|target_link_libraries)\s*\(([^)]*)\)',
                           re.IGNORECASE)
# Words of vq_component that take a value or start a list; TESTS names the test program.
COMPONENT_KEYWORDS = {'DESTINATION', 'CLASSES', 'TESTS', 'TEST_SHARDS', 'ENTRY', 'CLASS_SOURCES', 'LIBS',
                      'INCLUDES', 'TEST_SOURCES', 'TEST_LIBS', 'TEST_NEEDS', 'SERIES'}
# The components whose folders go by area, so that a class is found from its dialog code, page or record
# kind in one step; their tests mirror them (a folder of tests/ is listed by the folder it mirrors). The
# layout tree is the fenced block after LAYOUT_HEADING.
AREA_COMPONENTS = ('Dlls/Dlg', 'Dlls/Serialization/Records', 'Dlls/ScreenEntities')
FOLDER_SOURCE_LIMIT = 60
LAYOUT_DOC = 'docs/ARCHITECTURE.md'
LAYOUT_HEADING = '## Folders by area'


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


def tree_files(root, suffixes):
    files = []
    for folder, dirs, names in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith('.') and not d.startswith('build'))
        for name in sorted(names):
            if name.endswith(suffixes) or name in suffixes:
                files.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/'))
    return files


def include_folders(command, directory):
    """The -I and -isystem folders of one compiler command line, in the compiler's order."""
    words = shlex.split(command) if isinstance(command, str) else list(command)
    folders = []
    for i, word in enumerate(words):
        for flag in ('-I', '-isystem', '-iquote'):
            if word == flag and i + 1 < len(words):
                folders.append(words[i + 1])
            elif word.startswith(flag) and len(word) > len(flag):
                folders.append(word[len(flag):])
    return [os.path.normpath(os.path.join(directory, f)) for f in folders]


def compiled_sources(entry, root):
    """The tree's sources one compile command compiles: its file, or those a unity batch includes."""
    path = os.path.normpath(os.path.join(entry.get('directory', ''), entry['file']))
    if os.path.relpath(path, root).startswith('..') or os.path.basename(path).startswith('unity_'):
        sources = []
        try:
            with open(path, encoding='latin-1') as batch:
                for line in batch:
                    m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                    if m:
                        sources.append(os.path.normpath(os.path.join(os.path.dirname(path), m.group(1))))
        except OSError:
            pass
        return sources
    return [path]


def load_search_paths(root, build):
    """Per file of the tree that the build compiles, the distinct include-folder lists it is compiled with."""
    database = os.path.join(build, 'compile_commands.json')
    with open(database, encoding='utf-8') as text:
        entries = json.load(text)
    by_file = {}
    for entry in entries:
        folders = tuple(include_folders(entry.get('command') or entry.get('arguments', []),
                                        entry.get('directory', '')))
        for source in compiled_sources(entry, root):
            relative = os.path.relpath(source, root).replace(os.sep, '/')
            if not relative.startswith('..'):
                by_file.setdefault(relative, set()).add(folders)
    by_folder = {}
    for relative, lists in by_file.items():
        by_folder.setdefault(os.path.dirname(relative), set()).update(lists)
    return by_file, by_folder


def search_lists(path, by_file, by_folder):
    """The include-folder lists a file is compiled with: its own, else those of its folder or the nearest above."""
    if path in by_file:
        return by_file[path]
    folder = os.path.dirname(path)
    while True:
        if folder in by_folder:
            return by_folder[folder]
        if not folder:
            return {()}
        folder = os.path.dirname(folder)


def resolve(root, includer, name, folders):
    """The tree file the compiler takes for a quoted include, or None when it is not in the tree."""
    for folder in [os.path.join(root, os.path.dirname(includer))] + list(folders):
        candidate = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(candidate):
            relative = os.path.relpath(candidate, root).replace(os.sep, '/')
            if relative.startswith('..') or relative.split('/')[0].startswith('build'):
                return None
            return relative
    return None


def include_faults(root, build):
    by_file, by_folder = load_search_paths(root, build)
    faults = []
    for f in tree_files(root, SOURCES):
        lists = search_lists(f, by_file, by_folder)
        with open(os.path.join(root, f), encoding='latin-1') as text:
            for number, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                targets = sorted({t for t in (resolve(root, f, m.group(1), folders) for folders in lists) if t})
                for target in targets:
                    if not allowed(f, target):
                        faults.append('%s:%d: includes "%s" (%s) from a higher layer or another component'
                                      % (f, number, m.group(1), target))
    return faults


def owner_folder(cmake_file):
    """The folder a CMake file speaks for: its own, or the one whose tests/ folder holds it."""
    folder = os.path.dirname(cmake_file)
    parts = folder.split('/')
    return '/'.join(parts[:parts.index('tests')]) if 'tests' in parts else folder


def cmake_commands(root):
    """Every vq_test, vq_component, add_dependencies and target_link_libraries of the tree's CMake files,
    as (file, line, command, words)."""
    commands = []
    for f in tree_files(root, ('CMakeLists.txt', '.cmake')):
        if f.startswith('cmake/'):
            continue  # the helpers themselves, in terms of their arguments
        with open(os.path.join(root, f), encoding='latin-1') as text:
            body = re.sub(r'#[^\n]*', '', text.read())
        for m in CMAKE_COMMAND.finditer(body):
            words = [w for w in m.group(2).split() if w]
            commands.append((f, body.count('\n', 0, m.start()) + 1, m.group(1).lower(), words))
    return commands


def test_programs(root, commands):
    """Each test program the CMake files declare, with the folder that declares it."""
    programs = {}
    for f, _, command, words in commands:
        if not words or '$' in words[0]:
            continue
        if command == 'vq_test':
            programs[words[0]] = owner_folder(f)
        elif command == 'vq_component':
            name = words[0] + 'Tests'
            if 'TESTS' in words and words.index('TESTS') + 1 < len(words):
                name = words[words.index('TESTS') + 1]
            if name not in COMPONENT_KEYWORDS:
                programs[name] = owner_folder(f)
    return programs


def cmake_faults(root):
    commands = cmake_commands(root)
    programs = test_programs(root, commands)
    faults = []
    for f, line, command, words in commands:
        if command not in ('add_dependencies', 'target_link_libraries'):
            continue
        for word in words:
            if word in programs and programs[word] != owner_folder(f):
                faults.append('%s:%d: %s names %s, a test program of %s: give it TEST_NEEDS there instead'
                              % (f, line, command, word, programs[word]))
    return faults


def layout_tree_folders(root):
    """The folders the layout tree lists: one line a folder, "name/" indented two spaces a level under
    its parent, then what it holds."""
    try:
        with open(os.path.join(root, LAYOUT_DOC), encoding='utf-8') as text:
            lines = text.read().split('\n')
    except OSError:
        return set()
    if LAYOUT_HEADING not in lines:
        return set()
    start = lines.index(LAYOUT_HEADING)
    fences = [i for i in range(start, len(lines)) if lines[i].startswith('```')][:2]
    if len(fences) < 2:
        return set()
    folders, stack = set(), []
    for line in lines[fences[0] + 1:fences[1]]:
        m = re.match(r'( *)(\S+)/(\s|$)', line)
        if not m:
            continue
        depth = len(m.group(1)) // 2
        stack[depth:] = [m.group(2)]
        folders.add('/'.join(stack))
    return folders


def folder_faults(root):
    listed = layout_tree_folders(root)
    faults = []
    for component in AREA_COMPONENTS:
        top = os.path.join(root, component)
        for folder, dirs, names in os.walk(top):
            dirs[:] = sorted(d for d in dirs if d != 'fixtures')
            count = sum(1 for name in names if name.endswith('.cpp'))
            if not count:
                continue
            relative = os.path.relpath(folder, root).replace(os.sep, '/')
            if count > FOLDER_SOURCE_LIMIT:
                faults.append('%s/: holds %d source files directly, more than %d: split it by area'
                              % (relative, count, FOLDER_SOURCE_LIMIT))
            parts = relative.split('/')
            mirrored = '/'.join(p for p in parts if p != 'tests')  # tests/ mirrors the folders it tests
            if relative not in listed and mirrored not in listed:
                faults.append('%s/: not in the layout tree of %s' % (relative, LAYOUT_DOC))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    here = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
    parser.add_argument('--root', default=here)
    parser.add_argument('--build', default=os.environ.get('BUILD_DIR'))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    build = os.path.abspath(args.build or os.path.join(root, 'build'))
    if not os.path.isfile(os.path.join(build, 'compile_commands.json')):
        print('layers: %s has no compile_commands.json: configure the build first (scripts/build.sh)' % build)
        return 2
    faults = include_faults(root, build) + cmake_faults(root) + folder_faults(root)
    for fault in faults:
        print(fault)
    if faults:
        print('%d fault(s) against the layers' % len(faults))
        return 1
    print('layers: every include goes one way, every test program names its own needs, and the folders '
          'by area are small and listed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
