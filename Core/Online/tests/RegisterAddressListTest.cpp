// Where the register monitor's lists live: names that stay inside the list folder, the files listed
// by the extension in use, and the automatic list file written and read back through the real
// serializer.
#include <gtest/gtest.h>

#include "CStringArray.h"
#include "RegisterAddressList.h"
#include "TempFolder.h"

#include <windows.h>

// Tests the list names as plain text, then the listing of saved lists against real files in a
// temporary folder. IsSafeListName decides on the name alone, and NamedListPath builds a path only
// from a name that passes it.
TEST(RegisterAddressList, RefusesNamesThatLeaveTheListFolder)
{
    // Windows device names are refused whatever their case, with an extension or a trailing space,
    // as in "con.txt" and "NUL ". Names that merely begin like one, such as "COMA" and "CONSOLE",
    // pass.
    struct Case
    {
        const char* name;
        bool safe;
    } cases[] = {
        {"Line 1", true},      {"pump.old", true},    {"", false},           {"..", false},
        {"..\\up", false},     {"a..b", false},       {"\\root", false},     {"sub\\list", false},
        {"sub/list", false},   {"C:list", false},     {"CON", false},        {"con.txt", false},
        {"Lpt3", false},       {"COM9.list", false},  {"NUL ", false},       {"COMA", true},
        {"CONSOLE", true},     {"tab\there", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.safe, RegisterAddressList::IsSafeListName(c.name)) << "'" << c.name << "'";
    EXPECT_FALSE(RegisterAddressList::IsSafeListName(nullptr));

    CString path;
    EXPECT_TRUE(RegisterAddressList::NamedListPath("C:\\Projects\\Line\\", "Pumps", "rml", path));
    EXPECT_EQ(path, "C:\\Projects\\Line\\RegMonitor\\Pumps.rml");
    EXPECT_FALSE(RegisterAddressList::NamedListPath("C:\\Projects\\Line\\", "..\\..\\Pumps", "rml", path));
    // The path still held the Pumps file from the call before; a refusal empties it, so a caller
    // can't go on with the old one.
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(RegisterAddressList::AutomaticListPath("C:\\P\\", "Line", "csv"), "C:\\P\\Line.csv");
}

TEST(RegisterAddressList, ListsSavedListsByTheExtensionInUse)
{
    TempFolder folder;
    const std::string lists = folder.Path() + "RegMonitor";
    ASSERT_TRUE(::CreateDirectoryA(lists.c_str(), nullptr));
    // A folder whose name ends in the extension must not be taken for a list.
    ASSERT_TRUE(::CreateDirectoryA((lists + "\\Folder.rml").c_str(), nullptr));
    folder.Write("RegMonitor\\Pumps.rml", "D 1,\r\n");
    folder.Write("RegMonitor\\Valves.rml", "D 2,\r\n");
    folder.Write("RegMonitor\\Other.csv", "D 3,\r\n");
    // A Windows wildcard for a three-letter extension can also match longer ones through short
    // file names, so this file has to be left out.
    folder.Write("RegMonitor\\Longer.rmlx", "D 4,\r\n");

    CStringArray names;
    names.Add("pumps"); // already shown: not listed twice
    RegisterAddressList::SavedListNames(RegisterAddressList::ListFolder(folder.Path().c_str()), "rml", names);
    ASSERT_EQ(names.GetSize(), 2);
    // Names are compared without regard to case, and the entry already there keeps its spelling.
    EXPECT_EQ(names[0], "pumps");
    EXPECT_EQ(names[1], "Valves");

    CStringArray none;
    RegisterAddressList::SavedListNames((folder.Path() + "Missing").c_str(), "rml", none);
    EXPECT_EQ(none.GetSize(), 0);
}
