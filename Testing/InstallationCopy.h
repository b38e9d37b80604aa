// Runs a program of the build folder from the installation folder, where the installed libraries find
// their data below the program's folder and the core loads its series' libraries: the program copies
// itself there under the given name, runs the copy with its own arguments and answers its exit code.
// The copy is deleted again when it ends.
#pragma once

// -1 when the program already runs from the installation folder (it then goes on itself); otherwise
// the copy's exit code, 1 when the copy could not be made or started.
int RunCopyInInstallationFolder(int argc, char** argv, const char* copyName);
