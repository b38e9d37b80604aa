// The installed screen-object library with the installed dialog library: a selection of parts of one
// family, whose parts differ in nearly every field, is edited in its group sheet; the engineer changes
// one field on the sheet's view page, and after OK (or Apply) every part has that change and no other
// field of any part has changed.
#include "InstalledSheetPair.h"

#include <memory>
#include <string>
#include <vector>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "DialogDriver.h"
#include "EditorRecordFields.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

namespace GroupSheetEditsTests
{
constexpr uint32_t kScreenKey = 30;
constexpr uint32_t kGroupBegin = 100;
constexpr uint32_t kGroupEnd = 99;
constexpr int kSheetApplyNow = 12321;
constexpr LONG kNewLeft = 10;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// The fields every part kind has, set apart for the n-th part of a selection: its place and size, its
// design block and words, its text settings, options and words of every page, and fields no group
// sheet shows (the comment, the name, the main address, the operation kind).
void VaryPart(PartsRecord& part, int n)
{
    part.m_OwnerKey = kScreenKey;
    part.m_StartPoint = CPoint(20 + 70 * n, 15 + 3 * n);
    part.m_EndPoint = CPoint(part.m_StartPoint.x + 40 + 5 * n, part.m_StartPoint.y + 30 + 2 * n);
    part.m_AppearanceMode = n % 2 == 0 ? 2 : 0;
    part.m_DesignNumbers = {static_cast<uint32_t>(n), 0};
    part.m_Colour1 = 0x101010u * static_cast<uint32_t>(n + 1);
    part.m_OnColour2 = 0x020202u * static_cast<uint32_t>(n + 1);
    part.m_Colour2 = 0x030303u * static_cast<uint32_t>(n + 1);
    part.m_OffColour2 = 0x040404u * static_cast<uint32_t>(n + 1);
    part.m_OnFillPattern = static_cast<uint32_t>(2 + n);
    part.m_OffFillPattern = static_cast<uint32_t>(3 + n);
    part.m_Colour3 = 0x050505u * static_cast<uint32_t>(n + 1);
    part.m_KnobColour = static_cast<uint32_t>(n);
    part.m_NumberEnabled = static_cast<uint32_t>(n % 2);
    part.m_Number = static_cast<uint16_t>(30 + n);
    part.m_FontNumber = static_cast<uint32_t>(n);
    part.m_FontSizeCode = static_cast<uint32_t>(1 + n);
    part.m_StyleWord = static_cast<uint32_t>(1 + n % 2);
    part.m_HorizontalMagnification = static_cast<uint32_t>(1 + n);
    part.m_VerticalMagnification = static_cast<uint32_t>(2 + n);
    part.m_TextSize = static_cast<uint8_t>(12 + n);
    part.m_VerticalAlignment = static_cast<uint32_t>(3 + n % 2);
    part.m_HorizontalAlignment = static_cast<uint32_t>(n % 3);
    part.m_MessageOption = static_cast<uint32_t>(n % 2);
    part.m_MessageOptionValue = static_cast<uint8_t>(2 + n);
    part.m_LabelFlag = static_cast<uint32_t>(n % 2);
    part.m_LabelMessageNumber = static_cast<uint32_t>(5 + n);
    part.m_KindName.Format("Part%d", n);
    part.m_Comment.Format("comment %d", n);
    part.m_ReferenceHandle = static_cast<uint32_t>(700 + n);
    part.m_OperationKind = n % 2;
    part.m_PartsOption1 = static_cast<uint32_t>(n % 2);
    part.m_PartsOption2 = static_cast<uint32_t>((n + 1) % 2);
}

void VaryButton(ButtonPartsRecord& button, int n)
{
    VaryPart(button, n);
    button.m_TextSource = 0;
    button.m_ButtonColour = 0x0A0A0Au * static_cast<uint32_t>(n + 1);
    button.m_OnStateColour = 0x0B0B0Bu * static_cast<uint32_t>(n + 1);
    button.m_OffStateText.Format("off %d", n);
    button.m_OnStateText.Format("on %d", n);
    button.m_SeparateOffTextFlag = static_cast<uint32_t>(n % 2);
    button.m_OffStateMessageNumber = static_cast<uint32_t>(10 + n);
    button.m_OnStateMessageNumber = static_cast<uint32_t>(20 + n);
    button.m_DesignWord = static_cast<uint32_t>(n % 2);
}

void VaryData(DataPartsRecord& data, int n)
{
    VaryPart(data, n);
    data.TextColour() = 0x0C0C0Cu * static_cast<uint32_t>(n + 1);
    data.Placement() = static_cast<uint32_t>(n % 3);
    data.FirstColour() = 0x0D0D0Du * static_cast<uint32_t>(n + 1);
    data.m_SecondColour = 0x0E0E0Eu * static_cast<uint32_t>(n + 1);
    data.m_SecondColourOff = static_cast<uint32_t>(n % 2);
    data.ExtraFlag() = static_cast<uint32_t>(n % 2);
    data.DataType() = static_cast<uint32_t>(n % 3);
}

std::shared_ptr<PartsRecord> MadeRecord(int32_t typeCode, int n)
{
    std::unique_ptr<ScreenObjectRecord> made = KindRecordFactory::Create(typeCode);
    std::shared_ptr<PartsRecord> record(static_cast<PartsRecord*>(made.release()));
    if (auto* button = dynamic_cast<ButtonPartsRecord*>(record.get()))
        VaryButton(*button, n);
    else if (auto* data = dynamic_cast<DataPartsRecord*>(record.get()))
        VaryData(*data, n);
    if (auto* message = dynamic_cast<MessageDisplayRecord*>(record.get()))
    {
        message->m_FixedText.Format("message %d", n);
        message->m_PlacementOption = static_cast<uint32_t>(n % 2);
    }
    if (auto* input = dynamic_cast<NumInputRecord*>(record.get()))
        input->m_DigitCount = static_cast<uint8_t>(4 + n);
    if (auto* key = dynamic_cast<KeyButtonRecord*>(record.get()))
        key->m_SpareKeyWord = 12; // made from a keypad design of its own: the keypad's group sheet
    return record;
}

// A selection of one family and the sheet its group edit opens.
struct Selection
{
    const char* name;
    std::vector<int32_t> kinds;
    int dialogCode;
    bool asGroup; // the parts of a keypad stand in one group
};

std::ostream& operator<<(std::ostream& out, const Selection& selection)
{
    return out << selection.name;
}

class GroupSheetEdits : public InstalledSheetPair, public ::testing::WithParamInterface<Selection>
{
protected:
    // The parts made by the library from their records, as a screen load makes them, and the
    // selection that lists them.
    void MakeParts(const Selection& selection)
    {
        m_selection.SetLayout({2, 0, 100, 1, kGroupBegin, kGroupEnd});
        if (selection.asGroup)
            m_selection.InsertAt(new CObjectGroupItem(kGroupBegin, 1 << 16, CString()), 0, -1);
        for (size_t n = 0; n < selection.kinds.size(); ++n)
        {
            std::shared_ptr<PartsRecord> record = MadeRecord(selection.kinds[n], static_cast<int>(n));
            const uint32_t reference = CreateFromRecord(*record, 1 << 16);
            ASSERT_NE(reference, 0u) << "part " << n;
            m_parts.push_back(reference);
            m_selection.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 0, -1);
        }
        if (selection.asGroup)
            m_selection.InsertAt(new CObjectGroupItem(kGroupEnd, 1 << 16, CString()), 0, -1);
    }
    std::vector<std::shared_ptr<PartsRecord>> Records() const
    {
        std::vector<std::shared_ptr<PartsRecord>> records;
        for (size_t n = 0; n < m_parts.size(); ++n)
        {
            std::shared_ptr<PartsRecord> record = MadeRecord(GetParam().kinds[n], 0);
            EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, m_parts[n], Ptr(record.get())), 1);
            records.push_back(record);
        }
        return records;
    }
    // The records before the edit, each moved to the new left with its size kept.
    static std::vector<std::shared_ptr<PartsRecord>> MovedToNewLeft(std::vector<std::shared_ptr<PartsRecord>> records)
    {
        for (const std::shared_ptr<PartsRecord>& record : records)
        {
            record->m_EndPoint.x = kNewLeft + record->m_EndPoint.x - record->m_StartPoint.x;
            record->m_StartPoint.x = kNewLeft;
        }
        return records;
    }
    // A keypad's keys are marked and laid out again after their sheet: they keep their new marks.
    static void TakeKeypadMarks(std::vector<std::shared_ptr<PartsRecord>>& expected,
                                const std::vector<std::shared_ptr<PartsRecord>>& records)
    {
        for (size_t n = 0; n < expected.size() && n < records.size(); ++n)
        {
            expected[n]->m_Flags = records[n]->m_Flags;
            expected[n]->m_AnchorFractions = records[n]->m_AnchorFractions;
        }
    }
    static void ExpectSame(const std::vector<std::shared_ptr<PartsRecord>>& expected,
                           const std::vector<std::shared_ptr<PartsRecord>>& records, const char* when)
    {
        ASSERT_EQ(expected.size(), records.size());
        for (size_t n = 0; n < records.size(); ++n)
            EXPECT_EQ(EditorRecordFields::Differences(*expected[n], *records[n]), std::vector<std::string>())
                << when << ", part " << n;
    }
    // Opens the selection's sheet through the library and runs the action on the sheet's page of
    // that class (the view page unless told).
    LRESULT EditOnViewPage(const std::function<void(CPropertySheet&, HWND)>& action,
                           const char* pageClass = "CGroupCommonViewPPage")
    {
        m_driver.QueueSheet([action, pageClass](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, pageClass));
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
        });
        ScreenObjectRecord list;
        list.m_OwnerKey = kScreenKey;
        list.m_Objects = m_selection;
        return SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EDIT_SELECTION, 0, Ptr(&list));
    }
    static void SetLeft(HWND page)
    {
        DialogDriver::SetControlText(page, IDC_VIEW_X, std::to_string(kNewLeft));
    }

    std::vector<uint32_t> m_parts;
};

TEST_P(GroupSheetEdits, OkGivesEveryPartTheOneChangeAndNothingElse)
{
    MakeParts(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::shared_ptr<PartsRecord>> expected = MovedToNewLeft(Records());
    std::string shownLeft = "?";
    EXPECT_EQ(EditOnViewPage([&shownLeft](CPropertySheet& sheet, HWND page) {
                  shownLeft = DialogDriver::WindowText(::GetDlgItem(page, IDC_VIEW_X));
                  SetLeft(page);
                  DialogDriver::PressSheetButton(sheet, IDOK);
              }),
              1);
    EXPECT_EQ(m_codes, std::vector<int>{GetParam().dialogCode});
    EXPECT_EQ(shownLeft, "") << "the parts differ in their left edges";
    EXPECT_EQ(m_boxes.Count(), 0u) << (m_boxes.Count() != 0 ? m_boxes.Last().text : "");
    std::vector<std::shared_ptr<PartsRecord>> after = Records();
    if (GetParam().asGroup)
        TakeKeypadMarks(expected, after);
    ExpectSame(expected, after, "after OK");
}

// The pages' Apply gives the parts the change while the sheet is open; Cancel then gives every part
// its record back.
TEST_P(GroupSheetEdits, ApplyGivesTheOneChangeAndCancelTakesItBack)
{
    if (!OwnsTheApplication())
        GTEST_SKIP() << "another application object holds the process";
    MakeParts(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::shared_ptr<PartsRecord>> before = Records();
    const std::vector<std::shared_ptr<PartsRecord>> expected = MovedToNewLeft(Records());
    std::vector<std::shared_ptr<PartsRecord>> applied;
    EXPECT_EQ(EditOnViewPage([this, &applied](CPropertySheet& sheet, HWND page) {
                  SetLeft(page);
                  ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kSheetApplyNow, BN_CLICKED),
                                 Ptr(::GetDlgItem(sheet.GetSafeHwnd(), kSheetApplyNow)));
                  applied = Records();
                  DialogDriver::PressSheetButton(sheet, IDCANCEL);
              }),
              0);
    ExpectSame(expected, applied, "after Apply");
    ExpectSame(before, Records(), "after Cancel");
}

// A word of the options page, which the buttons' and lamps' sheet adds to the named fields: the timed
// option checked with its value reaches every part, and nothing else changes.
class GroupOptionsPageEdits : public GroupSheetEdits
{
};

TEST_P(GroupOptionsPageEdits, TheTimedOptionReachesEveryPart)
{
    MakeParts(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::shared_ptr<PartsRecord>> expected = Records();
    for (const std::shared_ptr<PartsRecord>& record : expected)
    {
        record->m_NumberEnabled = 1;
        record->m_Number = 120;
    }
    bool shownChecked = true;
    EXPECT_EQ(EditOnViewPage(
                  [&shownChecked](CPropertySheet& sheet, HWND page) {
                      shownChecked = ::IsDlgButtonChecked(page, IDC_OPTIONS_TIMED) == BST_CHECKED;
                      ::SendMessageA(::GetDlgItem(page, IDC_OPTIONS_TIMED), BM_CLICK, 0, 0);
                      DialogDriver::SetControlText(page, IDC_OPTIONS_TIMED_VALUE, "120");
                      DialogDriver::PressSheetButton(sheet, IDOK);
                  },
                  "CGroupCommonOptionsPPage"),
              1);
    EXPECT_FALSE(shownChecked) << "the parts differ in their timed option";
    ExpectSame(expected, Records(), "after OK");
}

const Selection kButtons{"buttons of four kinds",
                         {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON, TYPE_SCREEN_BUTTON, TYPE_PRINT_BUTTON},
                         DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, false};
const Selection kLamps{"lamps", {TYPE_LAMP, TYPE_LAMP, TYPE_LAMP}, DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET,
                       false};

INSTANTIATE_TEST_SUITE_P(
    EveryGroupSheet, GroupSheetEdits,
    ::testing::Values(
        kButtons, kLamps,
        Selection{"keypad keys", {TYPE_KEY_BUTTON, TYPE_KEY_BUTTON, TYPE_KEY_BUTTON},
                  DLG_GROUP_PROPERTIES_KEYPAD_PSHEET, true},
        Selection{"numeric inputs", {TYPE_NUM_INPUT, TYPE_NUM_INPUT}, DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET,
                  false},
        Selection{"character inputs", {TYPE_CHR_INPUT, TYPE_CHR_INPUT}, DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET,
                  false},
        Selection{"numeric displays", {TYPE_NUM_DISPLAY, TYPE_NUM_DISPLAY, TYPE_NUM_DISPLAY},
                  DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET, false},
        Selection{"message displays", {TYPE_MESSAGE_DISPLAY, TYPE_MESSAGE_DISPLAY},
                  DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET, false},
        Selection{"message switches", {TYPE_MESSAGE_SWITCH, TYPE_MESSAGE_SWITCH},
                  DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET, false}));

// The sheets with an options page (the keypad's shows it only in its detailed view).
INSTANTIATE_TEST_SUITE_P(ButtonsAndLamps, GroupOptionsPageEdits, ::testing::Values(kButtons, kLamps));
} // namespace GroupSheetEditsTests
