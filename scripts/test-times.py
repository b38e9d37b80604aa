#!/usr/bin/env python3
"""Where a test run spent its time, from CTest's log of the last run (build/Testing/Temporary/LastTest.log):
the slowest test programs (each CTest test: a program or one shard of it), the slowest GoogleTest cases,
and for each program the time its cases do not account for (its start, its fixtures' set-up and tear-down
of whole suites, its end).
  test-times.py [--build build] [--cases 30] [--programs 30]"""
import argparse
import os
import re
import sys

TEST = re.compile(r'^\d+/\d+ Test: (\S+)')
CASE = re.compile(r'^\[\s+(?:OK|FAILED)\s+\] (\S+) \((\d+) ms\)')
TIME = re.compile(r'^Test time =\s+([\d.]+) sec')


def read_log(path):
    """Each CTest test's time in seconds and its cases' times in milliseconds."""
    programs, cases, current = {}, [], None
    with open(path, encoding='utf-8', errors='replace') as log:
        for line in log:
            m = TEST.match(line)
            if m:
                current = m.group(1)
                continue
            m = CASE.match(line)
            if m and current:
                cases.append((int(m.group(2)), m.group(1), current))
                continue
            m = TIME.match(line)
            if m and current:
                programs[current] = float(m.group(1))
                current = None
    return programs, cases


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', default=os.path.join(os.path.dirname(__file__), '..', 'build'))
    parser.add_argument('--cases', type=int, default=30)
    parser.add_argument('--programs', type=int, default=30)
    args = parser.parse_args()
    log = os.path.join(args.build, 'Testing', 'Temporary', 'LastTest.log')
    if not os.path.isfile(log):
        print('no test log at %s: run the tests first' % log, file=sys.stderr)
        return 1
    programs, cases = read_log(log)
    in_cases = {}
    for ms, _, program in cases:
        in_cases[program] = in_cases.get(program, 0) + ms
    print('%d programs, %.0f s in all; the slowest:' % (len(programs), sum(programs.values())))
    print('%9s %9s  %s' % ('seconds', 'in cases', 'program'))
    for program, seconds in sorted(programs.items(), key=lambda item: -item[1])[:args.programs]:
        print('%9.1f %9.1f  %s' % (seconds, in_cases.get(program, 0) / 1000.0, program))
    print('\n%d cases; the slowest:' % len(cases))
    print('%9s  %s' % ('ms', 'case (program)'))
    for ms, name, program in sorted(cases, reverse=True)[:args.cases]:
        print('%9d  %s (%s)' % (ms, name, program))
    return 0


if __name__ == '__main__':
    sys.exit(main())
