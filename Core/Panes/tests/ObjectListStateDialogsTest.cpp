// The object list's text cell of a selector switch and of a multi-state lamp with the dialogs the
// program runs for it: the loader hands codes 80 and 79 to the installed dialog library, whose
// templates come from the installed resource library, and the notch dialog checks and registers its
// address with the installed device manager.
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "DialogDriver.h"
#include "ObjectListFixture.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

namespace
{
constexpr int kTextColumn = 2;

class ObjectListStateDialogsTest : public ObjectListFixture
{
protected:
    void SetUp() override
    {
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        m_createDialog = reinterpret_cast<int (*)(int, void*)>(GetProcAddress(m_library, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        ObjectListFixture::SetUp();
        m_devices = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        ASSERT_NE(m_devices, nullptr);
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        // The program's loader: every code to the installed library, which finds its templates in the
        // resource library.
        m_views.DialogLoader().SetScript(
            [this](UINT message, WPARAM code, LPARAM record) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                m_codes.push_back(static_cast<int>(code));
                return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
            });
    }
    void TearDown() override
    {
        ObjectListFixture::TearDown();
        if (m_devices != nullptr)
            AfxFreeLibrary(m_devices);
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    static std::string TextOf(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        return static_cast<LPCSTR>(text);
    }
    template <class Record> Record PartOfRow(int row) const
    {
        Record record;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, ReferenceOfRow(row),
                   reinterpret_cast<LPARAM>(&record));
        return record;
    }
    // A dialog's controls as it opened, then the texts typed and the button pressed.
    DialogDriver::Action ReadFillAndPress(std::vector<int> shownIds,
                                          std::vector<std::pair<int, std::string>> typed, int button,
                                          std::vector<std::string>& shown)
    {
        return [shownIds, typed, button, &shown](CDialog& dialog)
        {
            for (int id : shownIds)
                shown.push_back(DialogDriver::TextOf(dialog, id));
            DialogDriver::FillAndPress(typed, button)(dialog);
        };
    }

    HINSTANCE m_library = nullptr;
    HINSTANCE m_devices = nullptr;
    int (*m_createDialog)(int, void*) = nullptr;
    std::vector<int> m_codes;
    DialogDriver m_dialogs;
};

// The notch dialog opens on the switch's first position, its label and its address as the device
// manager names it; the label and address confirmed there are the part's at once, and the document is
// modified. Cancel, and an address the dialog refuses, change nothing.
TEST_F(ObjectListStateDialogsTest, TheSwitchsTextCellEditsItsFirstPositionInTheInstalledNotchDialog)
{
    const uint32_t m5 = RegisterAddress("M5");
    ASSERT_NE(m5, 0u);
    auto selector = PartAt<SelectorSwitchRecord>(TYPE_SELECTOR_SWITCH, {10, 10, 60, 60});
    auto& positions = static_cast<SelectorSwitchRecord&>(*selector).m_Positions;
    positions[0].m_Text = "Off";
    positions[0].m_Address = m5;
    ASSERT_NE(Open({selector}), nullptr);
    ShowColumns({OBJCOL_NAME, OBJCOL_TEXT});
    ASSERT_EQ(Rows(), 1);
    Document().SetModifiedFlag(FALSE);

    std::vector<std::string> shown;
    m_dialogs.Queue(ReadFillAndPress({IDC_STATEDLG_EDIT_TEXT, IDC_NOTCHDLG_ADDRESS},
                                     {{IDC_STATEDLG_EDIT_TEXT, "Run"}, {IDC_NOTCHDLG_ADDRESS, "M7"}},
                                     IDCANCEL, shown));
    DoubleClickCell(0, kTextColumn);
    EXPECT_EQ(m_codes, std::vector<int>{DLG_SELECTOR_SWITCH_NOTCH});
    EXPECT_EQ(m_dialogs.Opened(), std::vector<UINT>{IDD_SEVA_SELECTOR_NOTCH_DIALOG});
    EXPECT_EQ(shown, (std::vector<std::string>{"Off", TextOf(m5)}));
    EXPECT_STREQ(PartOfRow<SelectorSwitchRecord>(0).m_Positions[0].m_Text, "Off");
    EXPECT_FALSE(Document().IsModified());

    // A word where the position needs a bit: the dialog stays open with its message and is cancelled.
    m_dialogs.Queue(
        DialogDriver::FillAndPress({{IDC_STATEDLG_EDIT_TEXT, "Run"}, {IDC_NOTCHDLG_ADDRESS, "D7"}}, IDOK));
    const size_t boxesBefore = m_boxes.Count();
    DoubleClickCell(0, kTextColumn);
    EXPECT_EQ(m_dialogs.Refused(), 1);
    EXPECT_GT(m_boxes.Count(), boxesBefore) << "the refusal is shown";
    EXPECT_STREQ(PartOfRow<SelectorSwitchRecord>(0).m_Positions[0].m_Text, "Off");
    EXPECT_FALSE(Document().IsModified());

    m_dialogs.Queue(
        DialogDriver::FillAndPress({{IDC_STATEDLG_EDIT_TEXT, "Run"}, {IDC_NOTCHDLG_ADDRESS, "M7"}}, IDOK));
    DoubleClickCell(0, kTextColumn);
    const SelectorSwitchRecord edited = PartOfRow<SelectorSwitchRecord>(0);
    EXPECT_STREQ(edited.m_Positions[0].m_Text, "Run");
    EXPECT_EQ(TextOf(edited.m_Positions[0].m_Address), TextOf(RegisterAddress("M7")));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Cell(0, kTextColumn), "Run") << "the list is rebuilt";
}

// The state dialog opens on the lamp's state to edit; its confirmed text is that state's, Cancel
// keeps the lamp as it was.
TEST_F(ObjectListStateDialogsTest, TheMultiLampsTextCellEditsItsStateInTheInstalledStateDialog)
{
    auto lamp = PartAt<MultiLampRecord>(TYPE_MULTI_LAMP, {100, 10, 150, 60});
    auto& record = static_cast<MultiLampRecord&>(*lamp);
    record.m_StateTexts.RemoveAll();
    for (const char* text : {"Cold", "Warm"})
    {
        LampStateRecord state;
        state.m_Text = text;
        record.m_StateTexts.Add(state);
    }
    record.m_StateCount = 2;
    record.m_EditStateIndex = 2;
    ASSERT_NE(Open({lamp}), nullptr);
    ShowColumns({OBJCOL_NAME, OBJCOL_TEXT});
    ASSERT_EQ(Rows(), 1);
    Document().SetModifiedFlag(FALSE);

    std::vector<std::string> shown;
    m_dialogs.Queue(
        ReadFillAndPress({IDC_STATEDLG_EDIT_TEXT}, {{IDC_STATEDLG_EDIT_TEXT, "Hot"}}, IDCANCEL, shown));
    DoubleClickCell(0, kTextColumn);
    EXPECT_EQ(m_codes, std::vector<int>{DLG_MULTI_STATE_LAMP_STATE});
    EXPECT_EQ(m_dialogs.Opened(), std::vector<UINT>{IDD_SEVA_MULTI_LAMP_STATE_DIALOG});
    EXPECT_EQ(shown, std::vector<std::string>{"Warm"}) << "the state to edit, not the first";
    EXPECT_STREQ(PartOfRow<MultiLampRecord>(0).m_StateTexts[1].m_Text, "Warm");
    EXPECT_FALSE(Document().IsModified());

    m_dialogs.Queue(DialogDriver::FillAndPress({{IDC_STATEDLG_EDIT_TEXT, "Hot"}}, IDOK));
    DoubleClickCell(0, kTextColumn);
    const MultiLampRecord edited = PartOfRow<MultiLampRecord>(0);
    EXPECT_STREQ(edited.m_StateTexts[0].m_Text, "Cold");
    EXPECT_STREQ(edited.m_StateTexts[1].m_Text, "Hot");
    EXPECT_TRUE(Document().IsModified());
}
} // namespace
