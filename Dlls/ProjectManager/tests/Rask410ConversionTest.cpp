// A generated format-4.10 project opened through the installed Rask project manager (the build's
// Rask410ConversionHost in the Rask core's place): the project is found older, copied into a working
// folder, read through the installed "Rask\RaskSerialization_410.dll", whose rebuild lists the copy's
// three screens, and left for its conversion, while the 4.10 folder keeps every byte and gains no file.
// Converted, it is written through "Rask\RaskSerialization.dll", opens again as a current project of
// its model, every object of every screen has the editor record its 4.10 file gives, and the project
// settings the 4.10 project file holds are those of the converted project; its communication settings,
// written again through the 4.10 serializer, are the 4.10 file's bytes; its logging settings and its
// binary project file, written back, equal the 4.10 files but for the named rules. Its screen list, message
// files, security groups and tag files, read back, hold what the 4.10 folder's do, whether the folder keeps
// its tag files in their archive or unpacked beside none (the open's rebuild then keeps the tags they hold).
// The base screens hold, three times over, every figure kind but the picture and every part kind of the
// goldens but the print parts (operation, display and input parts, the lamp and the message parts), each
// on the word device of the generated controller and in the installation's fonts and designs; the
// potentiometer and the selector switch, whose designs the installed libraries lack, keep the size they
// were drawn with. The parts with a main address name the 4.10 file's on both sides: a part whose address the
// load refused would agree with its conversion on holding none.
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
    // Two base screens of every figure kind but the picture and every part kind of the part goldens,
    // and one popup screen.
    EXPECT_EQ(RunHost("\"" + folder.Path() + "Projects\" open 2 1", output), 0) << output;
    for (const char* line : {"generated 13 files\n", "1028 -> 1\n", "conversion pending -> 1\n",
                             "screens 3\n", "1115 -> 1\n", "4.10 folder changed: nothing\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << "in\n" << output;
    EXPECT_EQ(output.find("message:"), std::string::npos) << output;
    EXPECT_EQ(output.find("not loaded"), std::string::npos) << output;
}

TEST(Rask410Conversion, TheConvertedProjectOpensAgainWithEveryFieldOfThe410Files)
{
    for (const char* mode : {"convert", "convert-unpacked"})
    {
        SCOPED_TRACE(mode);
        TempFolder folder;
        std::string output;
        // Three rounds of the parts on each base screen, the later ones further right and lower, some
        // reaching past the screen's edge.
        EXPECT_EQ(RunHost("\"" + folder.Path() + "Projects\" " + mode + " 2 1 3", output), 0) << output;
        for (const char* line :
             {"objects a base screen 126\n", "1028 -> 1\n", "1038 -> 1\n",
              "screens stored by the conversion 3\n", "1028 again -> 1\n",
              "conversion pending again -> 0\n", "field differences -> 0\n", "screen list differences -> 0\n",
              "message differences -> 0\n", "security group differences -> 0\n", "naming by address kept -> 1\n",
              "tag differences -> 0\n",
              "settings differences -> 0\n", "side file differences -> 0\n",
              "4.10 folder changed: nothing\n"})
            EXPECT_NE(output.find(line), std::string::npos) << line << "in\n" << output;
        // Both opens list the three screens.
        size_t screens = 0;
        for (size_t at = output.find("screens 3\n"); at != std::string::npos;
             at = output.find("screens 3\n", at + 1))
            ++screens;
        EXPECT_GE(screens, 2u) << output;
        EXPECT_EQ(output.find("message:"), std::string::npos) << output;
        for (const char* problem : {": objects ", ": unreadable ", "not in the converted project"})
            EXPECT_EQ(output.find(problem), std::string::npos) << problem << "in\n" << output;
        // The screens' text tables of both sides hold the same rows.
        EXPECT_EQ(output.find("text table "), std::string::npos) << output;
    }
}

} // namespace
