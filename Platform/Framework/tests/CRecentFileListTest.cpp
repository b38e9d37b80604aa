#include "CRecentFileList.h"

#include <gtest/gtest.h>

namespace
{
const char kProfile[] = "Software\\VqFrameworkTests\\RecentFiles";

std::vector<CString> Entries(const CRecentFileList& list)
{
    std::vector<CString> entries;
    for (int i = 0; i < list.GetSize(); ++i)
        entries.push_back(list[i]);
    return entries;
}
} // namespace

TEST(CRecentFileList, NewestFirstWithoutDuplicatesAndCapped)
{
    CRecentFileList list(kProfile, "Recent File List", 3);
    for (const char* path : {"C:\\a.prj", "C:\\b.prj", "C:\\c.prj", "c:\\A.PRJ", "C:\\d.prj", ""})
        list.Add(path);
    std::vector<CString> expected = {"C:\\d.prj", "c:\\A.PRJ", "C:\\c.prj"};
    EXPECT_EQ(expected, Entries(list));
    EXPECT_STREQ("", list[3]);
    list.Remove("C:\\A.prj");
    EXPECT_EQ((std::vector<CString>{"C:\\d.prj", "C:\\c.prj"}), Entries(list));
    EXPECT_STREQ("", list[-1]);
}

TEST(CRecentFileList, SurvivesARoundTripThroughTheRegistry)
{
    RegDeleteTreeA(HKEY_CURRENT_USER, kProfile);
    {
        CRecentFileList list(kProfile, "Recent File List", 10);
        list.Add("C:\\one.prj");
        list.Add("C:\\two.prj");
        list.WriteList();
    }
    CRecentFileList read(kProfile, "Recent File List", 10);
    read.ReadList();
    std::vector<CString> expected = {"C:\\two.prj", "C:\\one.prj"};
    EXPECT_EQ(expected, Entries(read));

    // A shorter list written later leaves no stale entries behind.
    read.Remove(0);
    read.WriteList();
    CRecentFileList again(kProfile, "Recent File List", 10);
    again.ReadList();
    EXPECT_EQ(std::vector<CString>{"C:\\one.prj"}, Entries(again));
    RegDeleteTreeA(HKEY_CURRENT_USER, kProfile);
}
