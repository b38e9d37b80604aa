// A sweep of sheets' pages over each series' installed libraries (the part sheets', the project settings
// sheet's; the program's name comes from its build): the program runs a copy of itself from the
// installation folder, where each core finds its series' libraries, as the installed core tests do; each
// sheet is opened many times over, so the program runs apart from them.
#include <gtest/gtest.h>

#include "CWinApp.h"
#include "InstallationCopy.h"

// The application object the cores' document templates join, as they join the main program's.
CWinApp g_testApplication(VQ_SWEEP_PROGRAM);

int main(int argc, char** argv)
{
    const int copy = RunCopyInInstallationFolder(argc, argv, VQ_SWEEP_PROGRAM ".exe");
    if (copy >= 0)
        return copy;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
