// The Rask build of the font manager as the Rask core and screen objects use it: the built
// "Rask\RaskFontManager.dll" with its panel-font table, and the core's start of both series' builds
// with the settings file "VQ.INI" (1025, then 1059 with the same file).
#include <gtest/gtest.h>

#include <string>

#include "CString.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Screens/ScreenRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace RaskFontManagerTests
{
LRESULT Ask(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_FONT_MANAGER, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

class RaskFontManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        Use("Rask\\RaskFontManager.dll");
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    void Use(const char* file)
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = AfxLoadLibrary(InstalledFile(file).c_str());
        ASSERT_NE(m_library, nullptr) << file;
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
    TempFolder m_folder;
};

TEST_F(RaskFontManagerTest, DescribesTheRaskPanelFontsAndKnowsNoFixedCellFont)
{
    ASSERT_NE(GetSlotWindow(SLOT_FONT_MANAGER), nullptr);
    const struct
    {
        int32_t number;
        uint8_t code;
        int32_t width, height, boldWord;
        uint8_t characterSet;
        const char* face;
        int32_t codePage;
    } fonts[] = {{1, 0x12, 8, 16, 0, ANSI_CHARSET, "Courier New", 1252},
                 {2, 0x12, 8, 16, 2, ANSI_CHARSET, "Courier New", 1252},
                 {7, 0x14, 12, 24, 0, SHIFTJIS_CHARSET, "MS Gothic", 932},
                 {24, 0x19, 16, 32, 0, ANSI_CHARSET, "Lucida Console", 1252},
                 {66, 0x1C, 16, 32, 0, ANSI_CHARSET, "Times New Roman", 1252}};
    for (const auto& f : fonts)
    {
        SCOPED_TRACE(f.number);
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, f.number, 1);
        ASSERT_EQ(Ask(WM_FONT_GET_PANEL_FONT, 0, &request), 1);
        const PanelFontDescription got = PanelFontRequest::ReadDescription(request);
        EXPECT_EQ(got.code, f.code);
        EXPECT_EQ(got.width, f.width);
        EXPECT_EQ(got.height, f.height);
        EXPECT_EQ(got.boldWord, f.boldWord);
        EXPECT_EQ(got.characterSet, f.characterSet);
        EXPECT_STREQ(got.face, f.face);
        EXPECT_EQ(got.codePage, f.codePage);
    }
    // The Seva panels' fixed-cell fonts 3, 4 and 5 are no Rask fonts: the request is left as it was.
    for (int32_t number : {3, 4, 5})
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, number, 1);
        EXPECT_EQ(Ask(WM_FONT_GET_PANEL_FONT, 0, &request), 0) << number;
        EXPECT_EQ(PanelFontRequest::ReadDescription(request).code, 0) << number;
        EXPECT_EQ(PanelFontRequest::FontNumber(request), number);
    }
    // No font of the list has a fixed-cell code.
    CFontEntryList list;
    ASSERT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, &list), 1);
    ASSERT_EQ(list.GetSize(), 13);
    for (int i = 0; i < list.GetSize(); ++i)
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, list.GetAt(i)->m_FontNumber, 1);
        ASSERT_EQ(Ask(WM_FONT_GET_PANEL_FONT, 0, &request), 1) << int(list.GetAt(i)->m_FontNumber);
        const uint8_t code = PanelFontRequest::ReadDescription(request).code;
        EXPECT_TRUE(code != 0x22 && code != 0x32 && code != 0x42) << int(list.GetAt(i)->m_FontNumber);
    }
    int32_t standard = 0;
    ASSERT_EQ(Ask(WM_FONT_GET_DEFAULT_NUMBER, 0, &standard), 1);
    EXPECT_EQ(standard, 1);
}

// The Rask core starts the font manager with the configuration folder's "VQ.INI": 1025, then 1059 with
// the same file, each non-zero when the file was read; 1059 reads the editor fonts the user chose and
// makes the file the one where an edited font list is kept. A missing file or no file answers 0 and
// changes nothing. Both series' builds answer alike.
TEST_F(RaskFontManagerTest, TheCoresStartReadsVqIniTwiceAndTheEditorFontsComeFromIt)
{
    for (const char* file : {"Rask\\RaskFontManager.dll", "Seva\\SevaFontManager.dll"})
    {
        SCOPED_TRACE(file);
        Use(file);
        CString missing = m_folder.File("CONFIGURATIONDATA\\VQ.INI").c_str();
        EXPECT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, &missing), 0);
        EXPECT_EQ(Ask(WM_FONT_LOAD_EDITOR_FONTS, 0, &missing), 0);
        EXPECT_EQ(Ask(WM_FONT_LOAD_EDITOR_FONTS, 0, nullptr), 0);

        CString settings =
            m_folder.Write("VQ.INI", "[FONT_MANAGER]\r\nMiscFont=Arial\r\nEditorFont1=16,8,400,0,0,Tahoma\r\n").c_str();
        ASSERT_EQ(Ask(WM_FONT_LOAD_SETTINGS, 0, &settings), 1);
        ASSERT_EQ(Ask(WM_FONT_LOAD_EDITOR_FONTS, 0, &settings), 1);
        CFontEntryList list;
        ASSERT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, &list), 1);
        ASSERT_GT(list.GetSize(), 1);
        EXPECT_EQ(list.GetAt(0)->m_SecondText, CString("Tahoma"));
        CString face = "MiscFont";
        ASSERT_EQ(Ask(WM_FONT_CHECK_FACE, 0, &face), 1);
        EXPECT_STREQ(face, "Arial");

        // An edited list goes to the file 1059 named, and is read from it again.
        CString other = m_folder.Write("Other.INI", "[FONT_MANAGER]\r\n").c_str();
        ASSERT_EQ(Ask(WM_FONT_LOAD_EDITOR_FONTS, 0, &other), 1);
        list.GetAt(0)->m_SecondText = "Verdana";
        ASSERT_EQ(Ask(WM_FONT_SET_FONT_LIST, 0, &list), 1);
        EXPECT_NE(TempFolder::Read(static_cast<LPCSTR>(other)).find("Verdana"), std::string::npos);
        EXPECT_EQ(TempFolder::Read(static_cast<LPCSTR>(settings)).find("Verdana"), std::string::npos);
        ASSERT_EQ(Ask(WM_FONT_LOAD_EDITOR_FONTS, 0, &settings), 1);
        CFontEntryList again;
        ASSERT_EQ(Ask(WM_FONT_GET_FONT_LIST, 0, &again), 1);
        EXPECT_EQ(again.GetAt(0)->m_SecondText, CString("Tahoma"));
        face = "MiscFont";
        ASSERT_EQ(Ask(WM_FONT_CHECK_FACE, 0, &face), 1);
        EXPECT_STREQ(face, "Arial") << "1059 reads the editor fonts alone";
    }
}
} // namespace RaskFontManagerTests
