// Where a test program finds what the build made: its own folder (build\tests, with the fixture
// libraries and programs) and the installation folder beside it (build\dist), both as full paths with a
// trailing backslash.
#pragma once
#include <string>

std::string TestProgramFolder();
std::string InstallationFolder();
// A file of the installation folder by its relative path ("PLUGINS\\Baskel.dll").
std::string InstalledFile(const std::string& relativePath);
