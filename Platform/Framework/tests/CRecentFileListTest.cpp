/*
 * Checks a capped list of recent file paths in three places: in memory, in the registry and in a
 * menu. Entries and MenuItems turn the list and the menu into plain vectors, so each test compares
 * the whole state at once. Only the round-trip test calls ReadList and WriteList; it deletes its
 * registry key before and after.
 */
#include "CCmdUI.h"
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

// The menu's items as "id text" lines, "-" for a separator, "(grayed)" after a disabled one.
std::vector<std::string> MenuItems(HMENU menu)
{
    std::vector<std::string> items;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
    {
        char text[256] = "";
        ::GetMenuStringA(menu, i, text, sizeof(text), MF_BYPOSITION);
        UINT id = ::GetMenuItemID(menu, i);
        UINT state = ::GetMenuState(menu, i, MF_BYPOSITION);
        items.push_back(id == 0 ? "-"
                                : std::to_string(id) + " " + text + ((state & MF_GRAYED) ? " (grayed)" : ""));
    }
    return items;
}

// Updates the item at the index, with its id read from the menu. The index must end on the last
// entry written, so that a caller stepping through the menu goes on behind the entries: from 1,
// two entries give 2, ten give 10 and none leaves 1.
void UpdateAt(CRecentFileList& list, HMENU menu, UINT index, UINT expectedIndexAfter)
{
    CCmdUI item;
    item.m_hMenu = menu;
    item.m_nIndex = index;
    item.m_nID = ::GetMenuItemID(menu, static_cast<int>(index));
    list.UpdateMenu(&item);
    EXPECT_EQ(expectedIndexAfter, item.m_nIndex);
}
} // namespace

TEST(CRecentFileList, NewestFirstWithoutDuplicatesAndCapped)
{
    CRecentFileList list(kProfile, "Recent File List", 3);
    for (const char* path : {"C:\\a.prj", "C:\\b.prj", "C:\\c.prj", "c:\\A.PRJ", "C:\\d.prj", ""})
        list.Add(path);
    // "c:\\A.PRJ" matches "C:\\a.prj" without regard to case and moves to the front in its new
    // spelling. "C:\\d.prj" then pushes "C:\\b.prj" out of the three places, and the empty path is
    // not added.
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
    // A second object, so its entries can only have come from the registry.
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

TEST(CRecentFileList, WritesItsEntriesIntoTheMenuInPlaceOfTheItem)
{
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 100, "New");
    ::AppendMenuA(menu, MF_STRING, 57616, "Recent File");
    ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(menu, MF_STRING, 101, "Exit");
    CRecentFileList list(kProfile, "Recent File List", 10);
    list.Add("C:\\a.prj");
    list.Add("C:\\R&D.prj");

    // The first entry takes over the item's id 57616 and the next gets 57617, so the ids after it
    // must be free for the list. The "&" in "R&D" is doubled because a menu would otherwise
    // underline the next letter.
    UpdateAt(list, menu, 1, 2);
    EXPECT_EQ(
        (std::vector<std::string>{"100 New", "57616 &1 C:\\R&&D.prj", "57617 &2 C:\\a.prj", "-", "101 Exit"}),
        MenuItems(menu));

    // The next update replaces the entries it wrote; ten entries number the last "1&0".
    for (int i = 3; i <= 10; ++i)
        list.Add(("C:\\p" + std::to_string(i) + ".prj").c_str());
    UpdateAt(list, menu, 1, 10);
    std::vector<std::string> items = MenuItems(menu);
    // "New", ten entries, the separator and "Exit" make 13; leaving the two earlier entries in
    // place would give more.
    ASSERT_EQ(13u, items.size());
    EXPECT_EQ("57616 &1 C:\\p10.prj", items[1]);
    EXPECT_EQ("57625 1&0 C:\\a.prj", items[10]);
    EXPECT_EQ("-", items[11]);

    // Emptied, the item has its own text again, disabled.
    while (list.GetSize() > 0)
        list.Remove(0);
    // The entries had overwritten "Recent File" in the menu, so the list must have kept that text
    // since the first update to put it back.
    UpdateAt(list, menu, 1, 1);
    EXPECT_EQ((std::vector<std::string>{"100 New", "57616 Recent File (grayed)", "-", "101 Exit"}),
              MenuItems(menu));
    ::DestroyMenu(menu);
}
