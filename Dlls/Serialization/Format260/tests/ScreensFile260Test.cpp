// "Screens.dat" through the installed Lobi 2.60 library: the screen's font number as it stands (no
// font manager is asked), the text id in "%g" (a text id of seven digits keeps six significant ones,
// in the exponent form of the system's formatter),
// the part types 501 to 524, 526, 530 and 531 by their indices 1 to 27, and the list read back and
// handed to the project manager.
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledScreensFileTest.h"

namespace
{
class ScreensFile260Test : public InstalledScreensFileTest
{
protected:
    ScreensFile260Test()
        : InstalledScreensFileTest("Lobi\\LobiSerialization_260.dll"),
          m_fonts(
              [this](UINT, WPARAM, LPARAM) -> LRESULT
              {
                  ++m_fontQuestions;
                  return 0;
              })
    {
        m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
    }
    ~ScreensFile260Test() override { m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, nullptr); }

    static ScreenFileRequest* Screen(int32_t kind, int32_t number, uint32_t font)
    {
        ScreenFileRequest* screen = InstalledScreensFileTest::Screen(kind, number);
        screen->m_Font = font;
        return screen;
    }

    RecordingWindow m_fonts;
    int m_fontQuestions = 0;
};

TEST_F(ScreensFile260Test, AScreenKeepsItsFontNumberTextIdAndPartCounts)
{
    ASSERT_NE(m_serializer, nullptr);
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    ScreenFileRequest* base = Screen(0, 3, 6);
    base->m_TitleTextId = 999999;
    base->m_ValueMap.SetAt(531, 5);
    list.AddScreen(base);
    list.m_GroupStarts.Add(1);
    ScreenFileRequest* popup = Screen(1, 8, 12);
    popup->m_TitleTextId = 1234567;
    popup->m_ValueMap.SetAt(525, 2); // no index in this format
    list.AddScreen(popup);
    list.m_Total = 2;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list)), 1);

    EXPECT_STREQ(Key("SCR", "STC"), "2");
    EXPECT_STREQ(Key("T1", "STV"), "1");
    EXPECT_STREQ(Key("T2", "STV"), "7");
    EXPECT_STREQ(Key("T1-1", "Font"), "6");
    EXPECT_STREQ(Key("T2-1", "Font"), "12");
    EXPECT_STREQ(Key("T1-1", "TEXTID"), "999999");
    EXPECT_STREQ(Key("T2-1", "TEXTID"), "1.23457e+006");
    EXPECT_STREQ(Key("T1-1", "CPT-1"), "27,5");
    EXPECT_STREQ(Key("T2-1", "CPT-1"), "0,2");
    EXPECT_STREQ(Key("T1-1", "CVT"), "(none)");
    EXPECT_EQ(m_fontQuestions, 0);

    CString folder = m_folder.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&folder)), 1);
    ASSERT_EQ(m_added.GetCount(), 2);
    EXPECT_EQ(m_added.GetScreen(0)->m_Font, 6u);
    EXPECT_EQ(m_added.GetScreen(1)->m_Font, 12u);
    EXPECT_EQ(m_added.GetScreen(1)->m_ScreenKind, 1);
    EXPECT_EQ(m_added.GetScreen(0)->m_TitleTextId, 999999u);
    EXPECT_EQ(m_added.GetScreen(1)->m_TitleTextId, 1234570u) << "six significant digits";
    uint16_t count = 0;
    EXPECT_TRUE(m_added.GetScreen(0)->m_ValueMap.Lookup(531, count) && count == 5);
    EXPECT_EQ(m_fontQuestions, 0);
}

// A part index past 27 reads as the type -1.
TEST_F(ScreensFile260Test, APartIndexPastTwentySevenReadsAsNoType)
{
    ASSERT_NE(m_serializer, nullptr);
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    ScreenFileRequest* screen = Screen(0, 1, 0);
    screen->m_ValueMap.SetAt(501, 2);
    list.AddScreen(screen);
    list.m_Total = 1;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list)), 1);
    EXPECT_STREQ(Key("T1-1", "CPT-1"), "1,2");
    SetKey("T1-1", "CPT-1", "28,3");
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, 0, 0), 1);
    ASSERT_EQ(m_added.GetCount(), 1);
    uint16_t count = 0;
    EXPECT_FALSE(m_added.GetScreen(0)->m_ValueMap.Lookup(501, count));
    EXPECT_TRUE(m_added.GetScreen(0)->m_ValueMap.Lookup(static_cast<uint32_t>(-1), count) && count == 3);
}
} // namespace
