// The converter's entry: the switches in, the conversion's result as the exit code (0 converted).
#include <string>
#include <vector>

#include "CodexaConverter.h"

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return CodexaConverter::Run(arguments);
}
