#!/usr/bin/env python3
"""Puts the C++ sources of one target into unity batches in which no two files meet: no two files of a
batch declare one name of their own at file scope (a helper, a constant, a type of the file alone), no
file of a batch names, unqualified, what another declares for itself (it would find that one), and
a file whose own text changes the files after it in a batch (a using-directive or a macro at file scope)
is compiled alone. Files keep their order; a batch holds at most <size> files.
  unity_groups.py <size> <list file>     prints "<batch>|<source>" a line; batch "-" is compiled alone"""
import re
import sys

TYPE = re.compile(r'^(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)\s*(?:final\s*)?(?:[:{]|$)')
NAME = re.compile(r'^(?:static\s+|inline\s+|constexpr\s+|const\s+|extern\s+"C"\s+)*(?:unsigned\s+|signed\s+)?'
                  r'[A-Za-z_][\w:<>,\*& ]*?[\s\*&]+(\w+)\s*(?:\(|=|\[|\{|;)')
ALIAS = re.compile(r'^(?:using\s+(\w+)\s*=|typedef\s+.*?(\w+)\s*;)')
LEAKS = re.compile(r'^\s*(?:using\s+namespace\s|#\s*define\s|#\s*undef\s|#\s*pragma\s+pack)')
USE = re.compile(r'(?<![\w.>:])(?<!->)([A-Za-z_]\w*)')
NOT_NAMES = {'if', 'for', 'while', 'return', 'switch', 'operator', 'else', 'new', 'delete', 'sizeof', 'main'}


def own_names(path):
    """The names a file declares at file scope (its lines that start in the first column) and the names
    it uses unqualified, or None when the file must be compiled alone."""
    names, used = set(), set()
    with open(path, encoding='latin-1') as text:
        for line in text:
            used.update(USE.findall(line.split('//')[0]))
            if LEAKS.match(line):
                return None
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
                    break
    return names, used - names


def main():
    size = int(sys.argv[1])
    with open(sys.argv[2]) as listing:
        sources = [line.strip() for line in listing if line.strip().endswith(('.cpp', '.cxx', '.cc'))]
    batches = []  # [names declared, names used, count]
    for source in sources:
        found = own_names(source)
        if found is None:
            print('-|%s' % source)
            continue
        names, used = found
        for number, batch in enumerate(batches):
            if batch[2] < size and not (batch[0] & (names | used)) and not (batch[1] & names):
                batch[0] |= names
                batch[1] |= used
                batch[2] += 1
                break
        else:
            number = len(batches)
            batches.append([set(names), set(used), 1])
        print('%d|%s' % (number, source))
    return 0


if __name__ == '__main__':
    sys.exit(main())
