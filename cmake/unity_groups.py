#!/usr/bin/env python3
"""Puts the C++ sources of one target into unity batches in which no two files meet: no two files of a
batch declare one name of their own at file scope (a helper, a constant, a type of the file alone), no
file declares for itself a name that the project headers another includes declare at file scope, and no
file of a batch names, unqualified, what another declares for itself (it would find that one). A file
whose own text changes the files after it (a using-directive, a macro it leaves defined or undefined, a
packing pragma) comes last in its batch, so that nothing follows it: one such file a batch, or several
whose only such lines are one set of using-directives at file scope (each brings in what the others
bring in anyway). A batch holds at most <size> files.
  unity_groups.py <size> <list file>...  prints "<list>|<batch>|<source>" a line, <list> the number of
                                         the target's list file among the arguments (from 0), in the
                                         order the target's sources take (each batch's files in the
                                         order they meet)
One run batches the sources of every target: a file is read once, however many targets compile it or
include it (a run a target read the shared headers again, some 0.2 s each)."""
import os
import re
import sys

TYPE = re.compile(r'^(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)\s*(?:final\s*)?(?:[:{]|$)')
NAME = re.compile(r'^(?:static\s+|inline\s+|constexpr\s+|const\s+|extern\s+"C"\s+)*(?:unsigned\s+|signed\s+)?'
                  r'[A-Za-z_][\w:<>,\*& ]*?[\s\*&]+(\w+)\s*(?:\(|=|\[|\{|;)')
ALIAS = re.compile(r'^(?:using\s+(\w+)\s*=|typedef\s+.*?(\w+)\s*;)')
LEAKS = re.compile(r'^\s*(?:using\s+namespace\s|#\s*define\s|#\s*undef\s|#\s*pragma\s+pack)')
MACRO = re.compile(r'^\s*#\s*(define|undef)\s+(\w+)')
FILE_SCOPE_USING = re.compile(r'^using\s+namespace\s+[\w:]+\s*;\s*(?://.*)?$')
USE = re.compile(r'(?<![\w.>:])(?<!->)([A-Za-z_]\w*)')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The include folders most files name their headers from, beside the includer's own folders.
INCLUDE_ROOTS = [os.path.join(ROOT, folder) for folder in ('TheApp/Common', 'Platform/Framework', 'Testing', '')]
NOT_NAMES = {'if', 'for', 'while', 'return', 'switch', 'operator', 'else', 'new', 'delete', 'sizeof', 'main'}


def found_header(include, includer):
    folder = os.path.dirname(includer)
    folders = []
    while folder.startswith(ROOT) and folder not in folders:
        folders.append(folder)
        folder = os.path.dirname(folder)
    for folder in folders + INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(folder, include))
        if os.path.isfile(candidate):
            return candidate
    return None


INCLUDES = {}
HEADER_NAMES = {}


def included_headers(path):
    """The project headers a file includes itself."""
    if path not in INCLUDES:
        with open(path, encoding='latin-1') as text:
            found = (found_header(m.group(1), path) for m in map(INCLUDE.match, text) if m)
            INCLUDES[path] = [header for header in found if header]
    return INCLUDES[path]


def included_closure(source):
    """The project headers a file includes, through the headers they include."""
    seen, pending = set(), [source]
    while pending:
        for header in included_headers(pending.pop()):
            if header not in seen:
                seen.add(header)
                pending.append(header)
    return seen


def declared(header):
    if header not in HEADER_NAMES:
        HEADER_NAMES[header] = own_names(header, declarations_only=True)
    return HEADER_NAMES[header]


def names_of(headers):
    """The file-scope names the headers declare."""
    names = set()
    for header in headers:
        names |= declared(header)[0]
    return names


def members_of(namespaces, headers):
    """The names the headers declare in the namespaces."""
    names = set()
    for header in headers:
        for namespace in namespaces:
            names |= declared(header)[4].get(namespace, set())
    return names


def own_names(path, declarations_only=False):
    """The names a file declares at file scope (its lines that start in the first column), the names it
    uses unqualified, how its text changes the files after it (None when it does not, the set of its
    file-scope using-directives when those are all, else a mark of the file alone), the namespaces its
    using-directives name, and the names it declares at file scope of each named namespace."""
    names, used, leaks, usings, members, namespace = set(), set(), None, set(), {}, None
    defined, undefined = set(), set()  # a macro the file defines and undefines again stays its own
    with open(path, encoding='latin-1') as text:
        for line in text:
            if not declarations_only:
                used.update(USE.findall(line.split('//')[0]))
            macro = MACRO.match(line)
            if macro:
                (defined if macro.group(1) == 'define' else undefined).add(macro.group(2))
                continue
            if line.startswith('namespace '):
                namespace = line.split()[1].rstrip('{') if len(line.split()) > 1 else None
            elif line.startswith('}'):
                namespace = None
            if LEAKS.match(line):
                if line.lstrip().startswith('using'):
                    usings.add(line.split(';')[0].split()[-1])
                if not line[:1].isspace() and FILE_SCOPE_USING.match(line) and leaks != path:
                    leaks = (leaks or frozenset()) | {line.split(';')[0].split()[-1]}
                else:
                    leaks = path
                continue
            if not line[:1].isalpha() or line.startswith(('namespace', 'using namespace', 'TEST', 'extern "C" {')):
                if not line.startswith(('using ', 'typedef ')):
                    continue
            line = re.sub(r'^template\s*<[^>]*>\s*', '', line)
            head = line.split('(')[0]
            if re.search(r'::\s*~?\w+\s*$', head) and '(' in line:
                continue  # a member defined out of its class
            for pattern in (TYPE, ALIAS, NAME):
                m = pattern.match(line)
                if m:
                    name = next(g for g in m.groups() if g)
                    if name not in NOT_NAMES:
                        names.add(name)
                        if namespace:
                            members.setdefault(namespace, set()).add(name)
                    break
    if defined != undefined:
        leaks = path
    return names, used - names, leaks, usings, members


class Source:
    """What one file declares, uses, includes, and how it changes the files after it."""

    def __init__(self, path):
        self.path = path
        self.names, self.used, self.leaks, usings, _ = own_names(path)
        self.headers = included_closure(path)
        self.header_names = names_of(self.headers) - self.names
        # What its using-directives bring in that it uses: another file's header of the same name
        # would make the use ambiguous.
        self.brought = members_of(usings, self.headers) & self.used

    def meets_headers_of(self, others):
        """Whether a name this file brings in by a using-directive and uses is one that the headers of
        the other files, that this one does not include, declare too."""
        headers = set().union(*(other.headers for other in others)) - self.headers if others else set()
        return bool(self.brought and self.brought & names_of(headers))


class Batch:
    """The files of one batch: those that change nothing after them, then those that do."""

    def __init__(self):
        self.names, self.used, self.headers, self.files, self.last = set(), set(), set(), [], []

    def takes(self, file, size):
        if len(self.files) + len(self.last) >= size:
            return False
        if self.names & (file.names | file.used | file.header_names) or (self.used | self.headers) & file.names:
            return False
        if file.leaks:
            # Several files that change the ones after them share a batch only with one set of
            # using-directives at file scope.
            if self.last and not (isinstance(file.leaks, frozenset) and file.leaks == self.last[0].leaks):
                return False
            return not file.meets_headers_of(self.files + self.last)
        return not any(last.meets_headers_of([file]) for last in self.last)

    def add(self, file):
        self.names |= file.names
        self.used |= file.used
        self.headers |= file.header_names
        (self.last if file.leaks else self.files).append(file)


SOURCES = {}


def source_of(path):
    """What a file declares and includes, read once for every target that compiles it."""
    if path not in SOURCES:
        SOURCES[path] = Source(path)
    return SOURCES[path]


def batches_of(sources, size):
    batches = []
    for source in sources:
        file = source_of(source)
        batch = next((b for b in batches if b.takes(file, size)), None)
        if batch is None:
            batch = Batch()
            batches.append(batch)
        batch.add(file)
    return batches


def main():
    size = int(sys.argv[1])
    lines = []
    for target, list_file in enumerate(sys.argv[2:]):
        with open(list_file) as listing:
            sources = [line.strip() for line in listing if line.strip().endswith(('.cpp', '.cxx', '.cc'))]
        for number, batch in enumerate(batches_of(sources, size)):
            lines.extend('%d|%d|%s' % (target, number, file.path) for file in batch.files + batch.last)
    print('\n'.join(lines))
    return 0


if __name__ == '__main__':
    sys.exit(main())
