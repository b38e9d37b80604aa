// The bar placement of the main-frame base: saved under "BARS_WINDOW_PLACEMENT" in the settings
// file the project database names, read back onto the bars, and erased when it names a bar the
// frame does not have; the popup numbering of its menu; the end-of-session answer.
#include "ClassicFrameFixture.h"

#include "CDockContext.h"
#include "Contracts/Core/CoreHostMessages.h"
#include "MessageBoxAnswerer.h"

namespace
{
using BarPlacementTest = ClassicFrameFixture;
} // namespace

TEST_F(BarPlacementTest, ThePlacementIsSavedIntoTheNamedSettingsFileAndReadBack)
{
    m_first.SetSize(CSize(200, 120));
    LeftDockBar()->LayoutBars();
    m_frame->SaveBarPlacement(kSettingsKey);
    EXPECT_EQ(kSettingsKey, m_database.WParamsOf(WM_PDB_GET_SETTINGS_FILE_NAME).back());
    EXPECT_NE(std::string::npos, SectionOf("BARS_WINDOW_PLACEMENT-Summary").find("Bars="));
    EXPECT_FALSE(SectionOf("BARS_WINDOW_PLACEMENT-Bar0").empty());
    m_first.SetSize(CSize(200, 60));
    ASSERT_TRUE(m_frame->LoadBarPlacement(kSettingsKey));
    EXPECT_EQ(120, m_first.GetDockedSize().cy);
    EXPECT_EQ(120, PlaceOf(m_first).Height());

    m_frame->ShowControlBar(&m_second, FALSE, FALSE);
    m_frame->SaveBarPlacement(kSettingsKey);
    m_frame->ShowControlBar(&m_second, TRUE, FALSE);
    ASSERT_TRUE(m_frame->LoadBarPlacement(kSettingsKey));
    EXPECT_FALSE(m_second.IsVisible()) << "hidden as it was saved";
    EXPECT_EQ(LeftDockBar(), m_second.GetDockBar());
}

TEST_F(BarPlacementTest, AFloatingBarFloatsAgainWhereItWas)
{
    m_frame->FloatControlBar(&m_first, CPoint(400, 300));
    m_frame->SaveBarPlacement(kSettingsKey);
    m_first.GetDockContext()->ToggleDocking();
    ASSERT_FALSE(m_first.IsFloating());
    ASSERT_TRUE(m_frame->LoadBarPlacement(kSettingsKey));
    ASSERT_TRUE(m_first.IsFloating());
    CRect frame;
    ::GetWindowRect(::GetParent(m_first.GetDockBar()->GetSafeHwnd()), &frame);
    EXPECT_EQ(CPoint(400, 300), CPoint(frame.left, frame.top));
}

// A placement naming a bar that no longer exists is erased, summary and every bar section, and
// the bars stay where they are.
TEST_F(BarPlacementTest, APlacementNamingAMissingBarIsErasedAndNotApplied)
{
    m_frame->SaveBarPlacement(kSettingsKey);
    const std::string file = SettingsFile();
    WritePrivateProfileStringA("BARS_WINDOW_PLACEMENT-Bar0", "BarID", "7777", file.c_str());
    WritePrivateProfileStringA("OtherSection", "Kept", "1", file.c_str());
    m_frame->ShowControlBar(&m_second, FALSE, FALSE);
    EXPECT_FALSE(m_frame->LoadBarPlacement(kSettingsKey));
    EXPECT_TRUE(SectionOf("BARS_WINDOW_PLACEMENT-Summary").empty());
    for (int index = 0; index < 8; ++index)
        EXPECT_TRUE(SectionOf("BARS_WINDOW_PLACEMENT-Bar" + std::to_string(index)).empty()) << index;
    EXPECT_FALSE(SectionOf("OtherSection").empty()) << "the file's other settings stay";
    EXPECT_FALSE(m_second.IsVisible()) << "nothing applied";
}

TEST_F(BarPlacementTest, DamagedSectionsReadAsTheDefaultsAndNeverCrash)
{
    const std::string file = SettingsFile();
    const struct
    {
        const char* summary;
        const char* barId;
        const char* bars;
    } cases[] = {
        {"abc", "5001", "2"},
        {"-4", "5001", "2"},
        {"100000", "5001", "-1"},
        {"1", "", "99999999"},
    };
    for (const auto& c : cases)
    {
        WritePrivateProfileStringA("BARS_WINDOW_PLACEMENT-Summary", "Bars", c.summary, file.c_str());
        WritePrivateProfileStringA("BARS_WINDOW_PLACEMENT-Bar0", "BarID", c.barId, file.c_str());
        WritePrivateProfileStringA("BARS_WINDOW_PLACEMENT-Bar0", "DockBar", "1", file.c_str());
        WritePrivateProfileStringA("BARS_WINDOW_PLACEMENT-Bar0", "Bars", c.bars, file.c_str());
        m_frame->LoadBarPlacement(kSettingsKey);
        EXPECT_TRUE(m_first.IsVisible()) << c.summary;
        EXPECT_EQ(LeftDockBar(), m_first.GetDockBar()) << c.summary;
    }
}

TEST_F(BarPlacementTest, WithoutASettingsFileNameNothingIsReadAndTheAnswerIsPassedOn)
{
    m_database.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    EXPECT_EQ(0, m_frame->LoadBarPlacement(kSettingsKey));
}

TEST_F(BarPlacementTest, PopupItemsAreNumberedByTheirTextsAndALaterTextOfTheSameKeyWins)
{
    EXPECT_EQ(CMainFrame::PopupKey("aB"), CMainFrame::PopupKey("b!")) << "97 * 33 + 66 == 98 * 33 + 33";
    HMENU menu = CreateMenu();
    HMENU first = CreatePopupMenu();
    HMENU second = CreatePopupMenu();
    HMENU inner = CreatePopupMenu();
    AppendMenuA(inner, MF_STRING, 300, "Deep");
    AppendMenuA(first, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "&Inner");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(first), "aB");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(second), "b!");
    AppendMenuA(menu, MF_STRING, 200, "Plain");
    m_frame->AssignPopupIds(menu);
    const WORD key = CMainFrame::PopupKey("aB");
    EXPECT_EQ(key, GetMenuItemID(menu, 0) == static_cast<UINT>(-1) ? key : 0) << "a popup has no command id";
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID;
    GetMenuItemInfoA(menu, 0, TRUE, &item);
    EXPECT_EQ(key, item.wID);
    GetMenuItemInfoA(first, 0, TRUE, &item);
    EXPECT_EQ(CMainFrame::PopupKey("&Inner"), item.wID) << "the text with its mnemonic marker";
    EXPECT_EQ(200u, GetMenuItemID(menu, 2)) << "an item without a submenu keeps its id";
    ASSERT_NE(nullptr, m_frame->FindPopupText(key));
    EXPECT_STREQ("b!", m_frame->FindPopupText(key)->m_text);
    EXPECT_EQ(1, m_frame->FindPopupText(key)->m_position);
    DestroyMenu(menu);
}

// Asked to end the session with a model core loaded, the frame asks; only a frame that really
// closed lets the session end.
TEST_F(BarPlacementTest, TheSessionEndsOnlyWhenTheFrameReallyClosed)
{
    RecordingWindow core(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_CORE_IS_MODEL_CORE)
                *reinterpret_cast<int32_t*>(lParam) = 1;
            return 1;
        });
    m_host.Register(SLOT_CORE, core);
    MessageBoxAnswerer answers;
    answers.Queue(IDNO);
    EXPECT_EQ(FALSE, ::SendMessageA(m_frame->GetSafeHwnd(), WM_QUERYENDSESSION, 0, 0));
    EXPECT_EQ(0, m_frame->m_closeRequests);
    answers.Queue(IDYES);
    m_frame->m_closes = false; // the user kept the project open
    EXPECT_EQ(FALSE, ::SendMessageA(m_frame->GetSafeHwnd(), WM_QUERYENDSESSION, 0, 0));
    EXPECT_EQ(1, m_frame->m_closeRequests);
    EXPECT_EQ(2u, answers.Count());
    EXPECT_EQ(7, ::SendMessageA(m_frame->GetSafeHwnd(), CMainFrame::kFrameMessage, 6, 0))
        << "6065 reaches the frame";
}
