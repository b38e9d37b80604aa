// "Screens.dat" through the installed format-4.10 serializer: the later format's sections and keys
// without a screen's video count, part types the format has no index for stored as index 0, and the
// list read back and handed to the project manager.
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledScreensFileTest.h"
#include "Records/Screens/ScreenObjectStatistics.h"

namespace
{
class ScreensFile410Test : public InstalledScreensFileTest
{
protected:
    ScreensFile410Test() : InstalledScreensFileTest("Rask\\RaskSerialization_410.dll") {}
};

TEST_F(ScreensFile410Test, AScreenKeepsNoVideoCountAndAPartTypeWithoutIndexIsStoredAsZero)
{
    ASSERT_NE(m_serializer, nullptr);
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    for (int i = 1; i <= 450; ++i)
        list.AddScreen(Screen(0, i));
    list.m_GroupStarts.Add(450);
    ScreenFileRequest* popup = Screen(1, 7);
    popup->m_ObjectLists.m_field1[COUNT_CVIDD] = 5;
    popup->m_ObjectLists.m_field1[COUNT_CALD] = 2;
    popup->m_ValueMap.SetAt(543, 4);
    list.AddScreen(popup);
    list.m_Total = 451;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list)), 1);

    EXPECT_STREQ(Key("SCR", "SC"), "451");
    EXPECT_STREQ(Key("T1", "C"), "450");
    EXPECT_STREQ(Key("T2", "STV"), "7");
    EXPECT_STREQ(Key("T1-450", "SNO"), "450");
    EXPECT_STREQ(Key("T2-1", "CALD"), "2");
    EXPECT_STREQ(Key("T2-1", "CVIDD"), "(none)");
    EXPECT_STREQ(Key("T2-1", "CPT"), "1");
    EXPECT_STREQ(Key("T2-1", "CPT-1"), "0,4");

    CString folder = m_folder.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&folder)), 1);
    ASSERT_EQ(m_added.GetCount(), 451);
    EXPECT_EQ(m_added.GetScreen(449)->m_ScreenNumber, 450) << "the write-outs after 200 and 400 lose none";
    const ScreenFileRequest& back = *m_added.GetScreen(450);
    EXPECT_EQ(back.m_ScreenKind, 1);
    EXPECT_EQ(back.m_ObjectLists.m_field1[COUNT_CVIDD], 0u);
    EXPECT_EQ(back.m_ObjectLists.m_field1[COUNT_CALD], 2u);
    uint16_t count = 0;
    EXPECT_TRUE(back.m_ValueMap.Lookup(static_cast<uint32_t>(-1), count) && count == 4);
}

TEST_F(ScreensFile410Test, TheTwentyNinthIndexIsTheLastTypeAndTheThirtiethNone)
{
    ASSERT_NE(m_serializer, nullptr);
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    ScreenFileRequest* screen = Screen(0, 1);
    screen->m_ValueMap.SetAt(536, 2);
    list.AddScreen(screen);
    list.m_Total = 1;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list)), 1);
    EXPECT_STREQ(Key("T1-1", "CPT-1"), "29,2");
    SetKey("T1-1", "CPT-1", "30,2");
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, 0), 1);
    ASSERT_EQ(m_added.GetCount(), 1);
    uint16_t count = 0;
    EXPECT_FALSE(m_added.GetScreen(0)->m_ValueMap.Lookup(543, count));
    EXPECT_TRUE(m_added.GetScreen(0)->m_ValueMap.Lookup(static_cast<uint32_t>(-1), count));
}
} // namespace
