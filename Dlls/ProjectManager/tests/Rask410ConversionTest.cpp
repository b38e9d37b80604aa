// A generated format-4.10 project opened through the installed Rask project manager (the build's
// Rask410ConversionHost in the Rask core's place): the project is found older, copied into a working
// folder, read through the installed "Rask\RaskSerialization_410.dll", whose rebuild lists the copy's
// three screens, and left for its conversion, while the 4.10 folder keeps every byte and gains no file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "InstallationFolder.h"
#include "TempFolder.h"

namespace
{
// What the program printed, and its exit code.
int RunHost(const std::string& arguments, std::string& output)
{
    const std::string command =
        "\"\"" + TestProgramFolder() + "..\\sample-tools\\Rask410ConversionHost.exe\" " + arguments + "\"";
    FILE* pipe = _popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char line[512];
    while (fgets(line, sizeof line, pipe) != nullptr)
        output += line;
    return _pclose(pipe);
}

TEST(Rask410Conversion, AnOlderProjectOpensThroughTheInstalledRaskLibrariesAndIsLeftForConversion)
{
    TempFolder folder;
    std::string output;
    // Two base screens of every figure kind but the picture and one popup screen.
    EXPECT_EQ(RunHost("\"" + folder.Path() + "Projects\" open 2 1", output), 0) << output;
    for (const char* line : {"generated 6 files\n", "1028 -> 1\n", "conversion pending -> 1\n", "screens 3\n",
                             "1115 -> 1\n", "4.10 folder changed: nothing\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << "in\n" << output;
    EXPECT_EQ(output.find("message:"), std::string::npos) << output;
    EXPECT_EQ(output.find("not loaded"), std::string::npos) << output;
}
} // namespace
