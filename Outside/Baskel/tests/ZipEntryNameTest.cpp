/*
 * Checks both directions of the ZIP name conversion: Encode turns a relative Windows path into a
 * stored name with flags, and Decode turns a stored name back into a relative path or refuses it.
 * Tables of names run through each call without touching the disk. Outputs are preset to wrong
 * values where a forgotten assignment could otherwise pass.
 */
#include <gtest/gtest.h>

#include "StoredArchive.h"
#include "ZipEntryName.h"
#include "ZipFormat.h"

TEST(ZipEntryNameTest, EncodesRelativePathsWithSlashesAndFlagsUtf8OnlyWhenNeeded)
{
    std::string name;
    // Starts with every bit set, so the zero expected below must have been written by Encode.
    uint16_t flags = 0xFFFF;
    ASSERT_TRUE(ZipEntryName::Encode(L"LIB\\SLIB\\a.dat", name, flags));
    EXPECT_EQ("LIB/SLIB/a.dat", name);
    EXPECT_EQ(0, flags);

    // The same variables are used again, so Encode must replace the earlier name and not append to
    // it.
    ASSERT_TRUE(ZipEntryName::Encode(L"caf\u00e9\\\u753b\u9762.dat", name, flags));
    EXPECT_EQ("caf\xc3\xa9/\xe7\x94\xbb\xe9\x9d\xa2.dat", name);
    EXPECT_EQ(ZipFormat::kFlagUtf8Name, flags);
}

TEST(ZipEntryNameTest, RefusesToStoreNamesThatAreNotRelative)
{
    // Besides the empty name these are rooted paths and drive paths; "C:x.txt" has no slash after
    // the colon but still depends on a drive.
    const wchar_t* const names[] = {L"", L"\\root.txt", L"/root.txt", L"C:\\x.txt", L"C:x.txt"};
    for (const wchar_t* path : names)
    {
        std::string name;
        uint16_t flags = 0;
        EXPECT_FALSE(ZipEntryName::Encode(path, name, flags)) << "path: " << std::wstring(path).size();
    }
}

TEST(ZipEntryNameTest, DecodesSafeNamesToRelativePaths)
{
    // The relative path and the folder mark are what Decode must return for the stored name and
    // flags. Single dots and empty parts vanish, so "./a//b" gives "a\\b", while dots inside a
    // longer part stay.
    struct Case
    {
        const char* stored;
        uint16_t flags;
        const wchar_t* relative;
        bool isFolder;
    } const cases[] = {
        {"a.txt", 0, L"a.txt", false},
        {"LIB/SLIB/a.dat", 0, L"LIB\\SLIB\\a.dat", false},
        {"LIB\\a.dat", 0, L"LIB\\a.dat", false}, // some archivers store backslashes
        {"docs/", 0, L"docs", true},
        {"./a//b", 0, L"a\\b", false},
        {"..a/b..c", 0, L"..a\\b..c", false},
        {"CONFIG.SYS", 0, L"CONFIG.SYS", false}, // only the whole stem names a device
        {"LPT10/COM0.txt", 0, L"LPT10\\COM0.txt", false},
        {"caf\xc3\xa9.txt", ZipFormat::kFlagUtf8Name, L"caf\u00e9.txt", false},
    };
    for (const Case& c : cases)
    {
        std::wstring relative;
        // Starts as the opposite of the expected answer, so Decode has to set it in each case.
        bool isFolder = !c.isFolder;
        ASSERT_TRUE(ZipEntryName::Decode(c.stored, c.flags, relative, isFolder)) << c.stored;
        EXPECT_EQ(std::wstring(c.relative), relative) << c.stored;
        EXPECT_EQ(c.isFolder, isFolder) << c.stored;
    }
}

TEST(ZipEntryNameTest, RefusesNamesThatWouldLeaveTheTargetFolderOrNameADevice)
{
    // The name with a zero byte needs its explicit length of 3; as a plain literal it would shrink
    // to "a", which is acceptable. "./" is refused because nothing remains once the dot is
    // dropped.
    const std::string names[] = {
        "",
        "/etc/passwd",
        "\\Windows\\win.ini",
        "C:/Windows/win.ini",
        "C:evil.txt",
        "c:\\evil.txt",
        "../evil.txt",
        "..\\evil.txt",
        "a/../../evil.txt",
        "a/..",
        "a/.../evil.txt",  // Windows drops the trailing dots
        "a/. ./evil.txt",  // and trailing blanks
        "file.txt:stream", // an alternate data stream
        "//server/share/x",
        "a/b\x01.txt",
        std::string("a\0b", 3),
        "./",
        "\xff\xfe", // not UTF-8, though flagged as such
        "a/b..",    // opened as "a\\b"
        "a/b /c.txt",
        "CON", // devices, whatever the folder, case or extension
        "sub/lpt1",
        "Aux .dat",
        "nul.txt",
        "COM9/x.txt",
        "conout$",
        std::string(300, 'n'),           // longer than any path
        Repeat("d/", 2000) + "deep.txt", // thousands of folders deep
    };
    for (const std::string& stored : names)
    {
        // Only the malformed bytes carry the UTF-8 flag, so the other names must be refused for
        // their content and not for a flag.
        uint16_t flags = stored == "\xff\xfe" ? ZipFormat::kFlagUtf8Name : 0;
        std::wstring relative;
        bool isFolder = false;
        EXPECT_FALSE(ZipEntryName::Decode(stored, flags, relative, isFolder))
            << "name: " << stored.substr(0, 40);
    }
}
