// The Rask libraries in a host in the Rask core's place (the build's RaskProjectHost program): the Rask
// screen-object library, current-format serializer and project, device, grid-frame, script, protocol
// and representation managers with the Seva builds in every other slot
// write, open, save, close and open again a project of three screens of parts of the Rask model 40
// through "Rask\RaskSerialization.dll" in slot 5, which keeps that model in the project file; a
// project file whose header names a Seva model is refused and every file stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "SampleToolRun.h"
#include "TempFolder.h"

namespace
{
// What the program printed, and its exit code.
int RunHost(const std::string& folder, std::string& output)
{
    return RunSampleTool("RaskProjectHost.exe", "\"" + folder + "\"", output);
}

TEST(RaskHost, AProjectGoesThroughTheRaskLibrariesAndComesBackWhole)
{
    TempFolder folder;
    std::string output;
    EXPECT_EQ(RunHost(folder.Path() + "Projects", output), 0) << output;
    // Both opens list the three screens written; the save and both closes answer 1.
    size_t screens = 0;
    for (size_t at = output.find("screens 3\n"); at != std::string::npos; at = output.find("screens 3\n", at + 1))
        ++screens;
    EXPECT_EQ(screens, 2u) << output;
    EXPECT_NE(output.find("1102 -> 1\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("not loaded"), std::string::npos) << output;
    EXPECT_NE(output.find("1028 of a Seva model -> 0\n"), std::string::npos) << output;
    EXPECT_NE(output.find("project folder changed: nothing\n"), std::string::npos) << output;
}
} // namespace
