// "Screens.dat" through the installed Lobi 2.30 library: no font, title-source or file-name keys, the
// part types 501 to 524, 526 and 530 by their indices 1 to 26, a library screen at a group's head
// stored as kind 0 and read back as -1, and the list read back and handed to the project manager.
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledScreensFileTest.h"

namespace
{
class ScreensFile230Test : public InstalledScreensFileTest
{
protected:
    ScreensFile230Test() : InstalledScreensFileTest("Lobi\\LobiSerialization_230.dll") {}

    // A screen with a font, a title source and a file name, which 2.30 does not keep.
    static ScreenFileRequest* Screen(int32_t kind, int32_t number)
    {
        ScreenFileRequest* screen = InstalledScreensFileTest::Screen(kind, number);
        screen->m_Font = 6;
        screen->m_TitleFromText = 1;
        screen->m_TitleTextId = 44;
        screen->m_FileName = "B0001.scr";
        return screen;
    }
};

TEST_F(ScreensFile230Test, AScreenKeepsItsCountsButNoFontKeys)
{
    ASSERT_NE(m_serializer, nullptr);
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    ScreenFileRequest* base = Screen(0, 3);
    base->m_ValueMap.SetAt(526, 5);
    base->m_ValueMap.SetAt(530, 1);
    list.AddScreen(base);
    list.m_GroupStarts.Add(1);
    ScreenFileRequest* library = Screen(2, 8);
    library->m_ValueMap.SetAt(531, 2); // no index in this format
    list.AddScreen(library);
    list.m_Total = 2;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list)), 1);

    EXPECT_STREQ(Key("SCR", "STC"), "2");
    EXPECT_STREQ(Key("T1", "STV"), "1");
    EXPECT_STREQ(Key("T2", "STV"), "0");
    for (const char* key : {"Font", "UTB", "TEXTID", "SFN", "CVT"})
        EXPECT_STREQ(Key("T1-1", key), "(none)") << key;
    EXPECT_STREQ(Key("T2-1", "CPT-1"), "0,2");

    CString folder = m_folder.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&folder)), 1);
    ASSERT_EQ(m_added.GetCount(), 2);
    const ScreenFileRequest fresh;
    EXPECT_EQ(m_added.GetScreen(0)->m_ScreenNumber, 3);
    EXPECT_EQ(m_added.GetScreen(0)->m_Font, fresh.m_Font);
    EXPECT_EQ(m_added.GetScreen(0)->m_TitleFromText, fresh.m_TitleFromText);
    EXPECT_EQ(m_added.GetScreen(0)->m_TitleTextId, fresh.m_TitleTextId);
    EXPECT_STREQ(m_added.GetScreen(0)->m_FileName, fresh.m_FileName);
    EXPECT_EQ(m_added.GetScreen(1)->m_ScreenKind, -1);
    uint16_t count = 0;
    EXPECT_TRUE(m_added.GetScreen(0)->m_ValueMap.Lookup(526, count) && count == 5);
    EXPECT_TRUE(m_added.GetScreen(0)->m_ValueMap.Lookup(530, count) && count == 1);
}

// The print button and command are the indices 25 and 26; 27 names no type in this format.
TEST_F(ScreensFile230Test, ThePrintKindsAreTwentyFiveAndTwentySixAndTwentySevenIsNone)
{
    ASSERT_NE(m_serializer, nullptr);
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    ScreenFileRequest* screen = Screen(0, 1);
    screen->m_ValueMap.SetAt(526, 2);
    list.AddScreen(screen);
    list.m_Total = 1;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list)), 1);
    EXPECT_STREQ(Key("T1-1", "CPT-1"), "25,2");
    SetKey("T1-1", "CPT-1", "27,3");
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, 0), 1);
    ASSERT_EQ(m_added.GetCount(), 1);
    uint16_t count = 0;
    EXPECT_FALSE(m_added.GetScreen(0)->m_ValueMap.Lookup(526, count));
    EXPECT_TRUE(m_added.GetScreen(0)->m_ValueMap.Lookup(static_cast<uint32_t>(-1), count) && count == 3);
}
} // namespace
