// The in-process tests of the installed Seva core: the program runs a copy of itself from the
// installation folder, where the core finds its series' libraries below the program's folder.
#include <gtest/gtest.h>

#include "CWinApp.h"
#include "InstallationCopy.h"

// The application object the core's document templates join, as they join the main program's.
CWinApp g_testApplication("InstalledCoreTests");

int main(int argc, char** argv)
{
    const int copy = RunCopyInInstallationFolder(argc, argv, "InstalledCoreTests.exe");
    if (copy >= 0)
        return copy;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
