// The converter's entry: the switches in, the result as the exit code (0 converted or answered). A
// table named ("-IMPORTUNICODEFILE:") is converted; otherwise "-WINHANDLE:" selects the text-input
// mode.
#include <string>
#include <vector>

#include "CodexaConverter.h"
#include "CodexaTextInput.h"

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!CodexaConverter::IsConversion(arguments) && CodexaTextInput::IsTextInput(arguments))
        return CodexaTextInput::Run(arguments);
    return CodexaConverter::Run(arguments);
}
