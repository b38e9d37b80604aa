// The point tags' data formats from a device-type definition file, read from files written here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DefinitionDataFormats.h"
#include "TempFolder.h"

namespace
{
// The array starts with a stray entry, so each expected list also shows that
// ReadDefinitionDataFormats drops what it was given, even when the file is missing or the path is
// empty.
std::vector<std::string> Read(const std::string& path)
{
    CStringArray formats;
    formats.Add("left over");
    ReadDefinitionDataFormats(path.c_str(), formats);
    std::vector<std::string> read;
    for (int i = 0; i < formats.GetSize(); ++i)
        read.push_back(static_cast<LPCSTR>(formats[i]));
    return read;
}

TEST(DefinitionDataFormatsTest, FormatsAreTheFirstFieldsOfTheKeysUpToTheFirstGap)
{
    TempFolder folder;
    // The keys are followed from 1 upwards. "2= FLOAT ,4" gives FLOAT, the text before the comma
    // without its blanks. An empty value ends the list just as a missing key does, so "1=" before
    // "2=BIN" gives nothing.
    const struct
    {
        const char* text;
        std::vector<std::string> formats;
    } cases[] = {
        {"[PLCDEVICE]\r\n1=BIN,1,2\r\n2= FLOAT ,4\r\n3=UINT8\r\n", {"BIN", "FLOAT", "UINT8"}},
        {"[PLCDEVICE]\r\n1=BIN,1\r\n2=INT16,2\r\n4=AC10,10\r\n", {"BIN", "INT16"}}, // key 3 ends the list
        {"[PLCDEVICE]\r\n1=\r\n2=BIN\r\n", {}},
        {"[OTHER]\r\n1=BIN\r\n", {}},
        {"", {}},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        const std::string path = folder.Write("def" + std::to_string(index++) + ".ini", c.text);
        EXPECT_EQ(c.formats, Read(path)) << c.text;
    }
    EXPECT_EQ(std::vector<std::string>{}, Read(folder.Path() + "missing.ini"));
    EXPECT_EQ(std::vector<std::string>{}, Read(""));
}

TEST(DefinitionDataFormatsTest, TheFirstFormatBeginningWithTheTextIsFound)
{
    CStringArray formats;
    for (const char* format : {"UINT8", "BINARY", "BIN"})
        formats.Add(format);
    // BINARY at index 1 already begins with BIN, so the exact BIN at index 2 is not reached: the
    // order of the list decides, not the closest match.
    EXPECT_EQ(1, FindDataFormat(formats, "BIN"));
    EXPECT_EQ(-1, FindDataFormat(formats, "FLOAT"));
    EXPECT_EQ(-1, FindDataFormat(CStringArray(), "BIN"));
}
} // namespace
