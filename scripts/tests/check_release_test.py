#!/usr/bin/env python3
"""The optimised-build check's choice of units: from ninja's dependency listing of the debug build and the
files a change touches, the landing a change on main is counted from, and its order for the units no
change touches."""
import importlib.util
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'check-release.py')
spec = importlib.util.spec_from_file_location('check_release', SCRIPT)
check_release = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_release)

BUILD = '/tree/build'
PCH = '-include /tree/build-release/CMakeFiles/VqPrecompiled.dir/cmake_pch.hxx'
TEST_PCH = '-include /tree/build-release/CMakeFiles/VqTestPrecompiled.dir/cmake_pch.hxx'

# Ninja's listing as `ninja -t deps` prints it: paths relative to the build folder or absolute.
DEPS = """CMakeFiles/VqPrecompiled.dir/cmake_pch.hxx.gch: #deps 3, deps mtime 1 (VALID)
    CMakeFiles/VqPrecompiled.dir/cmake_pch.hxx.cxx
    /tree/Platform/Framework/CString.h
    /usr/include/windows.h

CMakeFiles/VqTestPrecompiled.dir/cmake_pch.hxx.gch: #deps 1, deps mtime 1 (VALID)
    /usr/include/gtest/gtest.h

Dlls/A/CMakeFiles/A.dir/Unity/unity_A_0_cxx.cxx.obj: #deps 3, deps mtime 1 (VALID)
    Dlls/A/CMakeFiles/A.dir/Unity/unity_A_0_cxx.cxx
    /tree/Dlls/A/CFirst.cpp
    /tree/Dlls/A/CFirst.h

Dlls/B/CMakeFiles/B.dir/Unity/unity_B_0_cxx.cxx.obj: #deps 2, deps mtime 1 (VALID)
    /tree/Dlls/B/CSecond.cpp
    /tree/TheApp/Common/Shared.h

Dlls/B/CMakeFiles/BTests.dir/tests/CSecondTest.cpp.obj: #deps 2, deps mtime 1 (VALID)
    ../Dlls/B/tests/CSecondTest.cpp
    /tree/TheApp/Common/Shared.h
"""


def unit(output, header=PCH, precompiled=False):
    kind = ' -x c++-header' if precompiled else ''
    return {'directory': '/tree/build-release', 'file': output + '.cxx',
            'command': 'g++ -O3 -Werror%s %s -o %s -c %s.cxx' % (kind, header, output, output)}


HEADERS = [unit('CMakeFiles/VqPrecompiled.dir/cmake_pch.hxx.gch', '', True),
           unit('CMakeFiles/VqTestPrecompiled.dir/cmake_pch.hxx.gch', '', True)]
SOURCES = [unit('Dlls/A/CMakeFiles/A.dir/Unity/unity_A_0_cxx.cxx.obj'),
           unit('Dlls/B/CMakeFiles/B.dir/Unity/unity_B_0_cxx.cxx.obj'),
           unit('Dlls/B/CMakeFiles/BTests.dir/tests/CSecondTest.cpp.obj', TEST_PCH),
           unit('Dlls/C/CMakeFiles/C.dir/CNew.cpp.obj')]


def picked(changed):
    deps = check_release.parse_deps(DEPS, BUILD)
    return [os.path.basename(check_release.output_of(u['command']))
            for u in check_release.touched(HEADERS, SOURCES, deps, set(changed))]


class TouchedUnits(unittest.TestCase):
    def test_dependency_paths_are_made_absolute_from_the_build_folder(self):
        deps = check_release.parse_deps(DEPS, BUILD)
        self.assertIn('/tree/Dlls/B/tests/CSecondTest.cpp',
                      deps['Dlls/B/CMakeFiles/BTests.dir/tests/CSecondTest.cpp.obj'])
        self.assertIn('/tree/build/Dlls/A/CMakeFiles/A.dir/Unity/unity_A_0_cxx.cxx',
                      deps['Dlls/A/CMakeFiles/A.dir/Unity/unity_A_0_cxx.cxx.obj'])

    def test_each_change_picks_the_units_that_read_it(self):
        # The new file's unit has no record in the debug build, so every change compiles it.
        cases = [
            # a source of a unity batch, a header read by two units, a test source
            (['/tree/Dlls/A/CFirst.cpp'], ['unity_A_0_cxx.cxx.obj']),
            (['/tree/TheApp/Common/Shared.h'], ['unity_B_0_cxx.cxx.obj', 'CSecondTest.cpp.obj']),
            (['/tree/Dlls/B/tests/CSecondTest.cpp'], ['CSecondTest.cpp.obj']),
            # a file no unit reads
            (['/tree/docs/README.md'], []),
            # a header of one precompiled set: every unit compiled from that set, none of the other's
            (['/tree/Platform/Framework/CString.h'], ['unity_A_0_cxx.cxx.obj', 'unity_B_0_cxx.cxx.obj']),
            (['/usr/include/gtest/gtest.h'], ['CSecondTest.cpp.obj']),
        ]
        for changed, expected in cases:
            self.assertEqual(expected + ['CNew.cpp.obj'], picked(changed), changed)

    def test_a_changed_source_is_always_compiled_and_a_changed_headers_readers_lead_the_fill(self):
        deps = check_release.parse_deps(DEPS, BUILD)
        changed = {'/tree/Dlls/A/CFirst.cpp', '/tree/TheApp/Common/Shared.h'}
        first, rest = check_release.compile_order(HEADERS, SOURCES, deps, changed, 'abc')
        names = lambda units: [os.path.basename(check_release.output_of(u['command'])) for u in units]
        self.assertEqual(['unity_A_0_cxx.cxx.obj', 'CNew.cpp.obj'], names(first))
        self.assertEqual(['unity_B_0_cxx.cxx.obj', 'CSecondTest.cpp.obj'], names(rest))

    def test_without_the_debug_builds_record_every_unit_is_picked(self):
        self.assertEqual(SOURCES, check_release.touched(HEADERS, SOURCES, {}, set()))


HOUR = 3600


class LandingBase(unittest.TestCase):
    def test_the_landing_runs_back_to_the_first_gap_of_two_hours_and_twelve_hours_at_most(self):
        now = 10 ** 9
        session = [('head', now), ('b', now - HOUR), ('c', now - 3 * HOUR), ('d', now - 5 * HOUR)]
        self.assertEqual('d', check_release.landing_start(session + [('e', now - 7 * HOUR - 1)]))
        self.assertEqual('c', check_release.landing_start(session[:3] + [('x', now - 5 * HOUR - 1), ('d', now)]))
        steady = [('c%d' % h, now - h * HOUR) for h in range(15)]
        self.assertEqual('c12', check_release.landing_start(steady))
        self.assertEqual('head', check_release.landing_start([('head', now), ('b', now - 3 * HOUR)]))

    def test_on_main_the_base_is_the_parent_of_the_landings_oldest_commit(self):
        def run(*args, **env):
            subprocess.run(['git', '-C', folder, *args], check=True, capture_output=True,
                           env=dict(os.environ, **env))

        with tempfile.TemporaryDirectory() as folder:
            run('init', '-q', '-b', 'main')
            dates = {'yesterday': '2027-01-03T17:00:00', 'afternoon': '2027-01-04T15:30:00',
                     'late': '2027-01-04T17:00:00', 'evening': '2027-01-04T18:00:00'}
            for name, date in dates.items():
                with open(os.path.join(folder, name), 'w') as file:
                    file.write(name)
                run('add', name)
                run('-c', 'user.name=T', '-c', 'user.email=t@t', 'commit', '-q', '-m', name,
                    GIT_COMMITTER_DATE=date, GIT_AUTHOR_DATE=date)
            root = check_release.ROOT
            check_release.ROOT = folder
            try:
                base = check_release.default_base()
                changed = check_release.changed_files(base)
            finally:
                check_release.ROOT = root
        self.assertEqual({'afternoon', 'late', 'evening'}, {os.path.basename(name) for name in changed})


class RotatedOrder(unittest.TestCase):
    def test_the_order_is_the_same_for_one_commit_and_another_for_the_next(self):
        many = [unit('Dlls/X/CMakeFiles/X.dir/F%d.cpp.obj' % i) for i in range(40)]
        first = check_release.rotated(many, 'a' * 40)
        self.assertEqual(first, check_release.rotated(list(reversed(many)), 'a' * 40))
        self.assertNotEqual(first, check_release.rotated(many, 'b' * 40))
        self.assertEqual(sorted(map(str, first)), sorted(map(str, many)))


if __name__ == '__main__':
    unittest.main()
