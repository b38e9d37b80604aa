// The tag editor stand-in's view of a parameter file: each child of the root as name=text, and the
// writing of its own "IComString" reports. Kept apart from the application's classes on purpose:
// the two sides of the link are written independently, as two programs are.
#pragma once

#include <string>

// The message's name and its parameter file's name (without ".LParam.xml"); empty when unknown.
struct KnownMessage
{
    unsigned number;
    const char* name;
    const char* fileName; // empty: the message carries no file
};
const KnownMessage* FindKnownMessage(unsigned number);

// "name=text" for every child of the root, tab-separated; "(no file)" when it cannot be loaded.
std::string DescribeParameterFile(const std::string& path);
// An "IComString" file with the key and the value; false when it cannot be written.
bool WriteKeyValueFile(const std::string& path, const std::string& key, const std::string& value);
