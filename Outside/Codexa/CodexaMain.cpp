// The converter's entry: the switches in, the result as the exit code (0 converted or answered). The
// "-WINHANDLE:" switch selects the text-input mode, every other start converts a table.
#include <string>
#include <vector>

#include "CodexaConverter.h"
#include "CodexaTextInput.h"

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (CodexaTextInput::IsTextInput(arguments))
        return CodexaTextInput::Run(arguments);
    return CodexaConverter::Run(arguments);
}
