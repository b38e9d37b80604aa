// The classic tool bar's lists on the small frame, with recording windows for the string
// resources, the project manager, the user manager and the core: the zoom list's entries, typed
// factors and the range message; the group list's filling and enabling.
#include "ClassicFrameFixture.h"

#include <cstring>

#include "CStringArray.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "DialogDriver.h"
#include "Frame/CToolBarGroupList.h"
#include "Frame/CToolBarZoomList.h"
#include "MessageBoxAnswerer.h"

namespace
{
// The four recording windows take the slots of the services the lists talk to. The scripts read
// m_screens and m_groupsActive afresh at each message, so a test changes an answer by assigning
// the field, even after the list has been created.
class ToolBarListsTest : public ClassicFrameFixture
{
protected:
    void SetUp() override
    {
        ClassicFrameFixture::SetUp();
        // Each answer names its own kind and number, so a test can tell which text was requested:
        // "text 458" comes from WM_STR_GET_UI_TEXT with wParam 458, "message 416" from
        // WM_STR_GET_MESSAGE_TEXT with 416.
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                    return 0;
                TextAt(lParam).Format("%s %u", message == WM_STR_GET_UI_TEXT ? "text" : "message",
                                      static_cast<unsigned>(wParam));
                return 1;
            });
        m_projects.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_SCREEN_COUNT)
                    *reinterpret_cast<int32_t*>(lParam) = m_screens;
                // The factor arrives by address, so its value is copied while the message is being
                // handled; the tests count these entries to see whether a zoom was sent at all.
                if (message == WM_PM_SET_ZOOM_FACTOR)
                    m_sentZooms.push_back(*reinterpret_cast<float*>(lParam));
                return 1;
            });
        m_users.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SEC_IS_ACTIVE)
                    *reinterpret_cast<int32_t*>(lParam) = m_groupsActive;
                if (message == WM_SEC_GET_GROUP_NAMES)
                {
                    // These two names and the leading text make up the three entries expected of
                    // the group list.
                    auto* names = reinterpret_cast<CStringArray*>(lParam);
                    names->Add("Operators");
                    names->Add("Service");
                }
                return 1;
            });
        // Registered after the scripts are set, so no request through a slot meets a window that
        // has no answers yet.
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        m_host.Register(SLOT_PROJECT_MANAGER, m_projects);
        m_host.Register(SLOT_USER_MANAGER, m_users);
        m_host.Register(SLOT_CORE, m_core);
    }

    static std::string TextOf(CWnd& window)
    {
        CString text;
        window.GetWindowText(text);
        return static_cast<LPCSTR>(text);
    }

    RecordingWindow m_strings;
    RecordingWindow m_projects;
    RecordingWindow m_users;
    RecordingWindow m_core;
    int32_t m_screens = 2;
    int32_t m_groupsActive = 1;
    std::vector<float> m_sentZooms;
};

TEST_F(ToolBarListsTest, TheZoomListOffersSixFactorsAndShowsOthersAsAPercentage)
{
    CToolBarZoomList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 71, 300), m_frame, 7001));
    ASSERT_EQ(6, list.GetCount());
    CString first;
    list.GetLBText(0, first);
    EXPECT_STREQ("text 458", first);
    // 2.0 is one of the listed factors, so its entry, index 4 of 0 to 5, becomes the selection.
    list.ShowZoom(2.0f);
    EXPECT_EQ(4, list.GetCurSel());
    // 1.25 matches no entry: the selection drops to -1 and the edit field carries the factor as
    // 1.25 * 100 = 125 percent.
    list.ShowZoom(1.25f);
    EXPECT_EQ(-1, list.GetCurSel());
    EXPECT_EQ("125%", TextOf(list));
    EXPECT_TRUE(list.IsWindowEnabled());
    m_screens = 0;
    // WM_NULL has no effect of its own; it merely passes a message through the list, after which
    // the new screen count must show in the enabled state.
    list.SendMessage(WM_NULL);
    EXPECT_FALSE(list.IsWindowEnabled()) << "no open screens";
}

TEST_F(ToolBarListsTest, ATypedPercentageWithEnterBecomesTheFactorAndOneOutOfRangeIsRefused)
{
    CToolBarZoomList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 71, 300), m_frame, 7001));
    list.ShowZoom(1.0f);
    // The first child of a combo box with an edit field is that field; typing is simulated on it
    // directly.
    HWND edit = GetWindow(list.GetSafeHwnd(), GW_CHILD);
    ASSERT_NE(nullptr, edit);
    SetWindowTextA(edit, "75");
    // SendMessage returns after the key is handled, so the results can be checked at once without
    // a message loop: 75 / 100 = 0.75.
    SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_FLOAT_EQ(0.75f, list.GetZoom());
    ASSERT_EQ(1u, m_sentZooms.size());
    EXPECT_FLOAT_EQ(0.75f, m_sentZooms.back());
    EXPECT_EQ("75%", TextOf(list));

    // Must exist before the refused entry, because the message box opens inside the SendMessage
    // below and would wait there for a user.
    MessageBoxAnswerer answers;
    SetWindowTextA(edit, "49");
    SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_EQ(1u, answers.Count());
    EXPECT_EQ("message 416", answers.Last().text);
    EXPECT_FLOAT_EQ(0.75f, list.GetZoom()) << "the previous factor stays";
    EXPECT_EQ(1u, m_sentZooms.size());

    // Losing the focus with no entry chosen keeps the typed factor: nothing is sent.
    SendMessageA(m_frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(7001, CBN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
    EXPECT_EQ(1u, m_sentZooms.size());
    EXPECT_FLOAT_EQ(0.75f, list.GetZoom());
}

TEST_F(ToolBarListsTest, TheGroupListHoldsTheFirstTextAndTheGroupsAndFallsBackToTheFirstEntry)
{
    CToolBarGroupList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 96, 300), m_frame, 7002));
    // 7 lies beyond the three entries 0 to 2, so the fill has to select entry 0.
    int selection = 7;
    list.Fill(&selection);
    ASSERT_EQ(3, list.GetCount());
    CString entry;
    list.GetLBText(0, entry);
    EXPECT_STREQ("text 484", entry);
    list.GetLBText(2, entry);
    EXPECT_STREQ("Service", entry);
    EXPECT_EQ(0, list.GetCurSel());
    selection = 2;
    list.Fill(&selection);
    EXPECT_EQ(2, list.GetCurSel());
    list.SendMessage(WM_NULL);
    EXPECT_TRUE(list.IsWindowEnabled());
    m_groupsActive = 0;
    list.SendMessage(WM_NULL);
    EXPECT_FALSE(list.IsWindowEnabled()) << "the project uses no security groups";
    // Sends the notification as a combo box does to its parent: control id in the low word, code
    // in the high word, list handle in lParam.
    SendMessageA(m_frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(7002, CBN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
    // A vector of one element: the core must have received the message exactly once, with the
    // selected index 2.
    EXPECT_EQ(std::vector<WPARAM>{2}, m_core.WParamsOf(WM_CORE_NOP_6116));
}
} // namespace
