// Runs a program of the build's sample tools with its arguments and collects what it printed.
#pragma once
#include <cstdio>
#include <string>

#include "InstallationFolder.h"

// The tool's exit code, -1 when it could not be started; its output is added to output.
inline int RunSampleTool(const std::string& program, const std::string& arguments, std::string& output)
{
    const std::string command =
        "\"\"" + TestProgramFolder() + "..\\sample-tools\\" + program + "\" " + arguments + "\"";
    FILE* pipe = _popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char line[512];
    while (fgets(line, sizeof line, pipe) != nullptr)
        output += line;
    return _pclose(pipe);
}
