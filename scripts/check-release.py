#!/usr/bin/env python3
"""Compiles translation units with the optimised build's own commands (-O3, every warning an error), so
that a warning only the optimiser finds (strict aliasing, a value maybe used uninitialised, an access past
an array's end) stops a change before it reaches main. Nothing is linked: the optimiser's warnings come
from the compile, and the debug build links the same sources.

Which units it compiles, in this order:
- the units a change touches: those whose dependencies in the debug build (ninja's record of the files
  each object read) include a source file changed since the base, committed or not, and those the debug
  build has no record of. The base is where HEAD left main or, when HEAD is on main, the parent of the
  landing's oldest commit: HEAD's line followed back while no two commit dates lie more than 2 hours
  apart, at most 12 hours before HEAD's;
- with --seconds, then as many of the others as the time allows: first those that read a changed header
  (a header of the records reaches most of the tree, several minutes of compiles), then the rest in an
  order that changes with each commit, so that successive runs go through the whole tree. The time bounds
  this fill alone: every touched unit is compiled however long that takes, so that no changed source
  reaches main unchecked (CI's run gives 0 seconds when its tests took its budget, and compiles the
  touched units alone);
- with --all, every unit.
It configures the optimised build folder when it is missing (not building it) and compiles the
precompiled headers first. Run it after a debug build (scripts/build.sh), which records the dependencies.
  scripts/check-release.py [--base <revision>] [--all] [--seconds <n>] [--jobs <n>]
Folders: the debug build $BUILD_DIR or build/, the optimised one $RELEASE_BUILD_DIR or build-release/."""
import argparse
import concurrent.futures
import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def git(*args):
    return subprocess.run(['git', '-C', ROOT, *args], capture_output=True, text=True)


# CI runs once a landing, and a landing carries a working session's commits (about three hours of them,
# often many more), which a clean clone cannot tell from the ones before but by their times: a session
# commits every few minutes, and sessions lie hours apart. The landing is therefore followed back from
# HEAD while each commit lies within LANDING_GAP_HOURS of the one after it, and no further than
# LANDING_HOURS before HEAD. The commit date, not the author's, since a rebase onto main renews it. A
# window of fixed hours alone would either cut a long session short or take in the session before, whose
# own landing was checked, at several minutes of compiles more.
LANDING_GAP_HOURS = 2
LANDING_HOURS = 12


def landing_start(history, gap_hours=LANDING_GAP_HOURS, hours=LANDING_HOURS):
    """The oldest commit of the landing: history is HEAD's first-parent line, newest first, as (commit,
    commit time in seconds)."""
    start, newest = history[0]
    later = newest
    for commit, when in history:
        if when < newest - hours * 3600 or when < later - gap_hours * 3600:
            break
        start, later = commit, when
    return start


def first_parent_history(most=2000):
    lines = git('log', '--first-parent', '-n', str(most), '--format=%H %ct', 'HEAD').stdout.split('\n')
    return [(commit, int(when)) for commit, when in (line.split() for line in lines if line.strip())]


def default_base():
    """Where HEAD left main; when HEAD is on main (a clean clone of main in CI), the parent of the
    landing's oldest commit (the commit itself when it has none)."""
    head = git('rev-parse', 'HEAD').stdout.strip()
    fork = git('merge-base', 'HEAD', 'main').stdout.strip()
    if fork and fork != head:
        return fork
    start = landing_start(first_parent_history())
    parent = git('rev-parse', '--verify', '-q', start + '~1').stdout.strip()
    return parent or start


def changed_files(base):
    """The files changed since the base, committed or not, and the new files git does not ignore."""
    diff = git('diff', '--name-only', base)
    if diff.returncode != 0:
        sys.exit('check-release: no revision %s to compare with: %s' % (base, diff.stderr.strip()))
    names = diff.stdout.split() + git('ls-files', '--others', '--exclude-standard').stdout.split()
    return {os.path.normpath(os.path.join(ROOT, name)) for name in names}


def parse_deps(text, build):
    """Ninja's deps listing: each object with the files it read, as absolute paths."""
    deps, current = {}, None
    for line in text.splitlines():
        if not line.strip():
            current = None
        elif not line[0].isspace():
            current = line.split(':', 1)[0]
            deps[current] = set()
        elif current is not None:
            deps[current].add(os.path.normpath(os.path.join(build, line.strip())))
    return deps


def debug_dependencies(build):
    if not os.path.exists(os.path.join(build, '.ninja_deps')):
        return {}
    listing = subprocess.run(['ninja', '-C', build, '-t', 'deps'], capture_output=True, text=True)
    return parse_deps(listing.stdout, build) if listing.returncode == 0 else {}


def output_of(command):
    words = shlex.split(command)
    return words[words.index('-o') + 1]


def is_precompiled_header(command):
    return '-x c++-header' in command


def touched(headers, sources, deps, changed):
    """The sources whose recorded dependencies include a changed file, or of which no record is kept. A
    changed file of a precompiled header touches every source compiled from that header."""
    def reads_changed(output):
        return output not in deps or bool(deps[output] & changed)

    changed_headers = ['/%s/cmake_pch.hxx ' % os.path.basename(os.path.dirname(output_of(u['command'])))
                       for u in headers if reads_changed(output_of(u['command']))]
    return [u for u in sources if reads_changed(output_of(u['command'])) or
            any(header in u['command'] for header in changed_headers)]


SOURCE_SUFFIXES = ('.cpp', '.cxx', '.cc', '.c')


def compile_order(headers, sources, deps, changed, commit):
    """The units always compiled (those reading a changed source) and the fill after them: the units that
    read only a changed header, then the others in the commit's own order."""
    first = touched(headers, sources, deps, {name for name in changed if name.endswith(SOURCE_SUFFIXES)})
    picked = {id(u) for u in first}
    through_headers = [u for u in touched(headers, sources, deps, changed) if id(u) not in picked]
    picked |= {id(u) for u in through_headers}
    return first, through_headers + rotated([u for u in sources if id(u) not in picked], commit)


def rotated(units, commit):
    """The units in an order of their own for each commit."""
    return sorted(units, key=lambda u: hashlib.sha1((commit + output_of(u['command'])).encode()).hexdigest())


def compile_unit(unit, launcher):
    words = shlex.split(unit['command'])
    os.makedirs(os.path.join(unit['directory'], os.path.dirname(output_of(unit['command']))), exist_ok=True)
    done = subprocess.run(launcher + words, cwd=unit['directory'], capture_output=True, text=True)
    text = (done.stdout + done.stderr).strip()
    return done.returncode == 0 and 'warning:' not in text, text


def compile_all(units, jobs, deadline, launcher, bounded_from=0):
    """Compiles the units in order, starting none from the index bounded_from on after the deadline: the
    failures and the count compiled."""
    failures, started = [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        running = set()
        for index, unit in enumerate(units):
            if deadline is not None and index >= bounded_from and time.monotonic() > deadline:
                break
            if len(running) >= jobs:
                finished, running = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
                failures += [f.result() for f in finished if not f.result()[0]]
            running.add(pool.submit(compile_unit, unit, launcher))
            started += 1
        failures += [f.result() for f in concurrent.futures.as_completed(running) if not f.result()[0]]
    return failures, started


def configure(release):
    if os.path.exists(os.path.join(release, 'compile_commands.json')):
        return
    env = dict(os.environ, BUILD_TYPE='Release', BUILD_DIR=release, CONFIGURE_ONLY='1')
    if subprocess.run([os.path.join(ROOT, 'scripts', 'build.sh')], env=env).returncode != 0:
        sys.exit('check-release: the optimised build folder %s could not be configured' % release)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--base', help='the revision the change is counted from')
    parser.add_argument('--all', action='store_true', help='compile every unit')
    parser.add_argument('--seconds', type=float, help='start no compile after this many seconds; fill them with other units')
    parser.add_argument('--jobs', type=int, default=int(os.environ.get('BUILD_JOBS', os.cpu_count() or 1)))
    args = parser.parse_args()
    debug = os.environ.get('BUILD_DIR', os.path.join(ROOT, 'build'))
    release = os.environ.get('RELEASE_BUILD_DIR', os.path.join(ROOT, 'build-release'))
    start = time.monotonic()
    configure(release)
    with open(os.path.join(release, 'compile_commands.json')) as database:
        units = [u for u in json.load(database) if not u['file'].endswith('.rc')]
    headers = [u for u in units if is_precompiled_header(u['command'])]
    sources = [u for u in units if not is_precompiled_header(u['command'])]

    base = args.base or default_base()
    if args.all:
        first, rest = sources, []
    else:
        first, rest = compile_order(headers, sources, debug_dependencies(debug), changed_files(base),
                                    git('rev-parse', 'HEAD').stdout.strip())
        if args.seconds is None:
            rest = []
    # Paths relative to the checkout, as scripts/build.sh gives them, so that checkouts share the cache.
    os.environ.setdefault('CCACHE_BASEDIR', ROOT)
    os.environ.setdefault('CCACHE_SLOPPINESS', 'pch_defines,time_macros,include_file_mtime,include_file_ctime')
    launcher = [shutil.which('ccache')] if shutil.which('ccache') else []

    failures, _ = compile_all(headers, args.jobs, None, launcher)
    if failures:
        print('\n\n'.join(text for _, text in failures))
        sys.exit('check-release: the precompiled headers do not compile at -O3')
    deadline = None if args.seconds is None else start + args.seconds
    # The touched units are never cut short: the seconds bound the fill after them.
    failures, compiled = compile_all(first + rest, args.jobs, deadline, launcher, bounded_from=len(first))
    for _, text in failures:
        print(text + '\n')
    scope = 'every unit' if args.all else 'the %d touched since %s' % (len(first), base[:12])
    print('check-release: %d of %d units compiled at -O3 (%s) in %.0f s, %d with warnings or errors'
          % (compiled, len(sources), scope, time.monotonic() - start, len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
