#!/usr/bin/env python3
"""Names the functions of a sampling profile (as the conversion host prints it with HOST_SAMPLES set:
"sample <module> <offset> <count>", "module <index> <path>" and one "stack <place> <place> ..." line a
sample, each place "<module index>:<offset>"): the share of each module, of the functions the samples
stood in (self) and of those on their stacks (with their callees: a caller found once a sample). The
build's own modules are named by their symbols (nm), Wine's by their exports.
  scripts/profile-symbols.py <log> [functions to show]"""
import bisect
import collections
import re
import subprocess
import sys

WINE_MODULES = '/usr/lib/i386-linux-gnu/wine/i386-windows/'


def unix_path(path):
    if re.match(r'^[Zz]:\\', path):
        return path[2:].replace('\\', '/')
    if re.match(r'^[Cc]:\\windows\\system32\\', path, re.I):
        return WINE_MODULES + path.split('\\')[-1].lower()
    return None


def objdump(path):
    try:
        return subprocess.run(['i686-w64-mingw32-objdump', '-p', path], capture_output=True, text=True).stdout
    except OSError:
        return ''


def symbols_of(path):
    """The sorted offsets and names of the module's functions: its symbols, else its exports."""
    head = objdump(path)
    found = re.search(r'^ImageBase\s+([0-9a-fA-F]+)', head, re.M)
    base = int(found.group(1), 16) if found else 0
    entries = []
    try:
        listed = subprocess.run(['i686-w64-mingw32-nm', '-C', '--defined-only', path],
                                capture_output=True, text=True).stdout
    except OSError:
        listed = ''
    for line in listed.splitlines():
        parts = line.split(' ', 2)
        if len(parts) == 3 and parts[1] in 'Tt':
            entries.append((int(parts[0], 16) - base, parts[2]))
    if not entries and '[Ordinal/Name Pointer] Table' in head:
        rva = {int(m.group(1)): int(m.group(2), 16) for m in re.finditer(
            r'^\s*\[\s*(\d+)\] \+base\[\s*\d+\]\s+([0-9a-f]+) Export RVA', head, re.M)}
        names = head.split('[Ordinal/Name Pointer] Table')[1]
        for m in re.finditer(r'^\s*\[\s*(\d+)\] (\S+)', names, re.M):
            if int(m.group(1)) in rva:
                entries.append((rva[int(m.group(1))], m.group(2)))
    entries.sort()
    return [a for a, _ in entries], [n for _, n in entries]


class Namer:
    def __init__(self, modules):
        self.modules = modules
        self.tables = {}

    def name(self, place):
        index, offset = place.split(':')
        path = self.modules.get(int(index), '?')
        short = path.split('\\')[-1]
        unix = unix_path(path)
        if unix is None:
            return '[%s]' % short
        if unix not in self.tables:
            self.tables[unix] = symbols_of(unix)
        offsets, names = self.tables[unix]
        at = bisect.bisect_right(offsets, int(offset, 16)) - 1
        return '%s [%s]' % (names[at] if at >= 0 else '?', short)


def main():
    log = sys.argv[1]
    shown = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    modules, stacks = {}, []
    for line in open(log, errors='replace'):
        found = re.match(r'^module (\d+) (.+?)\s*$', line)
        if found:
            modules[int(found.group(1))] = found.group(2)
        elif line.startswith('stack '):
            stacks.append(line.split()[1:])
    namer = Namer(modules)
    total = len(stacks) or 1
    own, inclusive, by_module = collections.Counter(), collections.Counter(), collections.Counter()
    for places in stacks:
        here = places[0]
        name = namer.name(here) if here != '?' else '[?]'
        own[name] += 1
        by_module[name.rsplit('[', 1)[-1].rstrip(']')] += 1
        seen = set()
        for place in places:
            if place == '?':
                continue
            caller = namer.name(place)
            if caller not in seen:
                seen.add(caller)
                inclusive[caller] += 1
    print('%d samples' % total)
    for name, count in by_module.most_common(20):
        print('%6.1f%%  %s' % (100.0 * count / total, name))
    print('\nself')
    for name, count in own.most_common(shown):
        print('%6.1f%%  %s' % (100.0 * count / total, name[:150]))
    print('\nwith callees')
    for name, count in inclusive.most_common(shown * 2):
        print('%6.1f%%  %s' % (100.0 * count / total, name[:150]))


main()
