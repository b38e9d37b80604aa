#!/usr/bin/env python3
"""Checks that what the README and docs/ name is there.

- Every path in backticks that starts at a top folder of the tree (`Dlls/...`, `scripts/run.sh`,
  `build/sample-tools/...`) exists in the checkout, or, for `build/...`, in the build folder or as
  what one of our scripts makes there (a screenshot, the sample project).
  "<Series>" and the like stand for any name; a path is checked up to its first space.
- Every library or program named in double quotes with a backslash ("Rask\\RaskDlg.dll",
  "PLUGINS\\Pellam.dll") is installed in the build's `dist/` folder (case as Windows sees it).
- Every series of the README's series table has its folder under `Series/`, and every model code the
  table gives it is a model of that series' tables there.
- Every test named in backticks (`Suite.Name`, `Suite.*`, `Prefix/Suite.*` of a parameterised suite)
  is a test of the tree's test sources: a TEST, TEST_F or TEST_P of that suite and name, a suite with
  at least one test, and a prefix that instantiates that suite.

A stale name fails with the file and line that names it. `--build` names the build folder; without it,
the names under the build are not checked.
"""
import argparse
import fnmatch
import glob
import os
import re
import sys

TOP_FOLDERS = ("Platform", "TheApp", "Core", "Dlls", "Outside", "Series", "Testing", "bench", "cmake",
               "scripts", "docs", ".ci", "build")
BACKTICKED = re.compile(r"`([^`\n]+)`")
QUOTED_LIBRARY = re.compile(r'"([A-Za-z<>]+\\[^"\s]+\.(?:dll|exe))"')
PLACEHOLDER = re.compile(r"<[^>]+>")


def documents(root):
    yield os.path.join(root, "README.md")
    yield from sorted(glob.glob(os.path.join(root, "docs", "*.md")))


def lines_outside_code_blocks(path):
    fenced = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.lstrip().startswith("```"):
                fenced = not fenced
                continue
            if not fenced:
                yield number, line


def as_pattern(name):
    return PLACEHOLDER.sub("*", name)


def exists_case_blind(folder, relative):
    """Whether relative (with '*' wildcards) names a file or folder below folder, as Windows compares."""
    here = [folder]
    for part in [p for p in re.split(r"[\\/]", relative) if p]:
        matcher = re.compile(fnmatch.translate(part), re.IGNORECASE)
        here = [os.path.join(h, entry) for h in here if os.path.isdir(h) for entry in os.listdir(h)
                if matcher.match(entry)]
        if not here:
            return False
    return True


def names_something(base, relative):
    """A file or folder, or a class given by its name alone (`Testing/TempFolder` for its .h and .cpp)."""
    pattern = os.path.join(base, as_pattern(relative))
    return bool(glob.glob(pattern) or glob.glob(pattern + ".*"))


def made_by_a_script(root, path):
    """Whether a run of one of our scripts makes the build's file or folder (a screenshot, the sample)."""
    if not path.startswith("build/"):
        return False
    made = path[len("build/"):].rstrip("/")
    for script in glob.glob(os.path.join(root, "scripts", "*")):
        if os.path.isfile(script):
            with open(script, encoding="utf-8", errors="replace") as f:
                text = f.read()
            if "$build/" + made in text or "build/" + made in text:
                return True
    return False


def tree_path(token):
    path = token.split()[0].rstrip(".,;:")
    top = path.split("/")[0]
    if top not in TOP_FOLDERS or "/" not in path:
        return None
    return path


def check_paths(root, build, problems):
    for document in documents(root):
        shown = os.path.relpath(document, root)
        for number, line in lines_outside_code_blocks(document):
            for token in BACKTICKED.findall(line):
                path = tree_path(token)
                if path is None:
                    continue
                if path.startswith("build/"):
                    if build is None:
                        continue
                    base, relative = build, path[len("build/"):]
                else:
                    base, relative = root, path
                if names_something(base, relative) or made_by_a_script(root, path):
                    continue
                # `Series/SevaSeries.*` is files, `Series/DlgPages.*` the tests of an instantiation.
                if not TEST_NAME.match(token.strip()):
                    problems.append(f"{shown}:{number}: no {path}")
            if build is None:
                continue
            for name in QUOTED_LIBRARY.findall(line):
                if not exists_case_blind(os.path.join(build, "dist"), as_pattern(name)):
                    problems.append(f"{shown}:{number}: not installed: {name}")


# A test as GoogleTest names it: an optional instantiation prefix, the suite and the test or "*". Both
# names are CamelCase with a small letter, so that a file such as `VQ.INI` is not taken for one.
TEST_NAME = re.compile(r"^(?:(\w+)/)?([A-Z]\w*[a-z]\w*)\.(\*|[A-Z]\w*[a-z]\w*)$")
TEST_DEFINITION = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
INSTANTIATION = re.compile(r"\bINSTANTIATE_(?:TEST_SUITE|TEST_CASE|TYPED_TEST_SUITE)_P\s*\(\s*(\w+)\s*,\s*(\w+)")
SOURCE_FOLDERS = ("Platform", "TheApp", "Core", "Dlls", "Outside", "Series", "Testing", "bench")


def tree_tests(root):
    """The (suite, test) pairs and the (prefix, suite) instantiations of the tree's C++ sources."""
    tests, instantiations = set(), set()
    for folder in SOURCE_FOLDERS:
        for path in glob.glob(os.path.join(root, folder, "**", "*.cpp"), recursive=True):
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            tests.update(TEST_DEFINITION.findall(text))
            instantiations.update(INSTANTIATION.findall(text))
    return tests, instantiations


def check_test_names(root, problems):
    tests, instantiations = tree_tests(root)
    suites = {suite for suite, _ in tests}
    for document in documents(root):
        shown = os.path.relpath(document, root)
        for number, line in lines_outside_code_blocks(document):
            for token in BACKTICKED.findall(line):
                match = TEST_NAME.match(token.strip())
                if not match:
                    continue
                prefix, suite, name = match.groups()
                if prefix in TOP_FOLDERS and names_something(root, token.strip()):
                    continue  # files, checked as a path
                if suite not in suites:
                    problems.append(f"{shown}:{number}: no test suite {suite}")
                elif name != "*" and (suite, name) not in tests:
                    problems.append(f"{shown}:{number}: no test {suite}.{name}")
                elif prefix is not None and (prefix, suite) not in instantiations:
                    problems.append(f"{shown}:{number}: no instantiation {prefix}/{suite}")


SERIES_ROW = re.compile(r"^\|\s*([A-Z][a-z]+)\s*\|\s*([0-9][0-9, ]*)\s*\|")


def series_models(root, series):
    """Every model code the series' tables under Series/ list: the arrays of models in its own folder,
    and those named after it in the tables the series share."""
    codes = set()
    own = re.compile(r"\bk\w*Models\w*\[\]\s*=\s*\{([^}]*)\}")
    shared = re.compile(r"\bk" + series + r"\w*Models\w*\[\]\s*=\s*\{([^}]*)\}")
    sources = [(path, own) for path in glob.glob(os.path.join(root, "Series", series, "*.[ch]*"))]
    sources += [(path, shared) for path in glob.glob(os.path.join(root, "Series", "*.[ch]*"))]
    for source, array in sources:
        with open(source, encoding="utf-8") as f:
            for numbers in array.findall(f.read()):
                codes.update(int(n) for n in re.findall(r"-?\d+", numbers))
    return codes


def check_series_table(root, problems):
    readme = os.path.join(root, "README.md")
    rows = 0
    for number, line in lines_outside_code_blocks(readme):
        match = SERIES_ROW.match(line)
        if not match:
            continue
        rows += 1
        series = match.group(1)
        if not os.path.isdir(os.path.join(root, "Series", series)):
            problems.append(f"README.md:{number}: no series folder Series/{series}")
            continue
        known = series_models(root, series)
        for code in (int(n) for n in re.findall(r"\d+", match.group(2))):
            if code not in known:
                problems.append(f"README.md:{number}: model {code} is not a {series} model of Series/")
    if rows == 0:
        problems.append("README.md: no series table (a row '| <Series> | <models> | ...')")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--build", help="the build folder, for the names under build/ and the installation")
    arguments = parser.parse_args()
    problems = []
    check_paths(arguments.root, arguments.build, problems)
    check_series_table(arguments.root, problems)
    check_test_names(arguments.root, problems)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} stale names in the README and docs/")
        return 1
    print("every name the README and docs/ give is there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
