// The label dialog (code 52) and the string list (code 138) through the installed library's
// CreateVQDlg: the label dialog's working copy with its type's default design and its teardown, the
// string list's heading, entries, multiple selection and show-and-hide button.
#include "PartSheetPageFixture.h"

#include <algorithm>

#include "CDialog.h"
#include "CStringArray.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"

namespace LabelAndStringListTests
{
class LabelAndStringListTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
    }

    static std::string Text3Of(UINT number)
    {
        CString text;
        ::SendMessageA(GetSlotWindow(SLOT_STRING_RESOURCES), WM_STR_GET_TEXT3, number, reinterpret_cast<LPARAM>(&text));
        return std::string(text);
    }

    RecordingWindow m_designs;
};

// The default design goes into a copy, never the edited record; on OK and Cancel alike the preview is
// released and the edited record's drawing word cleared.
TEST_F(LabelAndStringListTest, TheLabelDialogWorksOnACopyWithTheDefaultDesignAndClearsTheDrawingWord)
{
    for (int button : {IDOK, IDCANCEL})
    {
        KeyButtonRecord key;
        key.m_KeyCode = 65;
        key.m_DrawingWord = 3;
        key.m_DesignNumbers = {4, 4};
        const KeyButtonRecord* copy = nullptr;
        int32_t copiedCode = 0;
        m_designs.Clear();
        m_designs.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_REP_APPLY_DEFAULT_DESIGN)
                return 0;
            auto* working = reinterpret_cast<KeyButtonRecord*>(lParam);
            copy = working;
            copiedCode = working->m_KeyCode;
            working->m_DesignNumbers = {9, 9};
            return 0; // a type without designs: the dialog goes on
        });
        m_driver.Queue(DialogDriver::Press(button));
        EXPECT_EQ(m_createDialog(DLG_LABEL, &key), button);
        ASSERT_FALSE(m_driver.Opened().empty());
        EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_LABEL_DIALOG)) << button;
        EXPECT_NE(copy, &key);
        EXPECT_EQ(copiedCode, 65);
        EXPECT_EQ(key.m_DesignNumbers[0], 4u) << "the edited record keeps its design";
        // the copy is made first; the preview the opening built is released last
        const std::vector<UINT> requests = m_designs.Requests();
        ASSERT_GE(requests.size(), 2u);
        EXPECT_EQ(requests.front(), WM_REP_APPLY_DEFAULT_DESIGN);
        EXPECT_EQ(requests.back(), WM_REP_RELEASE_PREVIEW);
        EXPECT_EQ(std::count(requests.begin(), requests.end(), WM_REP_APPLY_DEFAULT_DESIGN), 1);
        EXPECT_EQ(key.m_DrawingWord, 0u);
    }
}

// The heading comes from the third text table; every string is listed in a list of several
// selections, the caller's list stays as it was; the button hides the list and shows it again.
TEST_F(LabelAndStringListTest, TheStringListShowsHeadingAndEntriesAndTogglesTheList)
{
    struct Case
    {
        std::vector<std::string> entries;
    };
    for (const Case& c : {Case{{"Screen 1", "Screen 2", "Screen 3"}}, Case{{}}})
    {
        CStringArray strings;
        for (const std::string& entry : c.entries)
            strings.Add(entry.c_str());
        std::string heading;
        std::vector<std::string> listed;
        bool multiple = false;
        int selected = 0;
        std::vector<bool> visible;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            HWND list = ::GetDlgItem(window, IDC_STRLIST_LIST);
            heading = ControlText(window, IDC_STRLIST_HEADING);
            const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i)
            {
                char text[64] = {};
                ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
                listed.push_back(text);
            }
            multiple = (::GetWindowLongA(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_NOTIFY)) == (LBS_MULTIPLESEL | LBS_NOTIFY);
            ::SendMessageA(list, LB_SETSEL, TRUE, 0);
            ::SendMessageA(list, LB_SETSEL, TRUE, 2);
            selected = static_cast<int>(::SendMessageA(list, LB_GETSELCOUNT, 0, 0));
            for (int press = 0; press < 2; ++press)
            {
                DialogDriver::PressButton(window, IDC_STRLIST_TOGGLE);
                Pump();
                visible.push_back((::GetWindowLongA(::GetDlgItem(window, IDC_STRLIST_LIST), GWL_STYLE) & WS_VISIBLE) != 0);
            }
            DialogDriver::PressButton(window, IDOK);
        });
        EXPECT_EQ(m_createDialog(DLG_TEXT_LIST, &strings), IDOK);
        EXPECT_EQ(heading, Text3Of(TXT3_STRING_LIST_HEADING));
        EXPECT_FALSE(heading.empty());
        EXPECT_EQ(listed, c.entries);
        EXPECT_TRUE(multiple);
        EXPECT_EQ(selected, c.entries.empty() ? 0 : 2);
        EXPECT_EQ(visible, (std::vector<bool>{false, true}));
        EXPECT_EQ(strings.GetSize(), static_cast<INT_PTR>(c.entries.size()));
    }
}
} // namespace LabelAndStringListTests
