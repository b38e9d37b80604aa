// The installed libraries find their data below the program's folder: a program of the build that
// drives them runs as a copy of itself in the installation folder.
#pragma once

// Runs a copy of this program in the installation folder with the same arguments and answers its exit
// code; -1 when this program already runs there.
int RunAsCopyInInstallationFolder(const char* copyName, int argc, char** argv);
