// Where a test program finds what the build made: its own folder (build\tests, with the fixture
// libraries and programs) and the installation folder beside it (build\dist), both as full paths with a
// trailing backslash. A test run may give a program an installation of its own, a copy of build\dist
// named by VQ_INSTALLATION_FOLDER (scripts/wine-run makes it), so that programs which add files to
// the installation, check it for leftovers or hide one of its libraries run beside each other.
#pragma once
#include <string>

std::string TestProgramFolder();
std::string InstallationFolder();
// A file of the installation folder by its relative path ("PLUGINS\\Baskel.dll").
std::string InstalledFile(const std::string& relativePath);
