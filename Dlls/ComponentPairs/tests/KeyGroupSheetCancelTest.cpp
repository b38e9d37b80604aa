// The installed screen-object library with the installed dialog library: an alarm list with its key
// buttons is edited in its part sheet; a page's Apply lays the keys out again, and Cancel then gives
// the list and every key its record back, place included. Another alarm list on the screen whose keys
// have the same key codes is not touched.
#include "InstalledSheetPair.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "DialogDriver.h"
#include "EditorRecordFields.h"
#include "KeyRowLayout.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace KeyGroupSheetCancelTests
{
constexpr uint32_t kScreenKey = 30;
constexpr uint32_t kGroupBegin = 100;
constexpr uint32_t kGroupEnd = 99;
constexpr int kSheetApplyNow = 12321;
constexpr int32_t kKeyCount = 2;
constexpr int32_t kFirstKeyCode = KeyRowLayout::kFirstKeyCode;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// An alarm list and its keys as a screen load makes them: the list at the left and top given, its
// keys below it, each key with a text and a look of its own. The keys are listed in the opposite order
// of their codes, so that a key matched by its rank, not its code, would take another key's record.
struct DisplayGroup
{
    std::vector<uint32_t> parts; // the alarm list, then its keys
    CObjectGroupList List() const
    {
        CObjectGroupList list;
        list.SetLayout({2, 0, 100, 1, kGroupBegin, kGroupEnd});
        list.InsertAt(new CObjectGroupItem(kGroupBegin, 1 << 16, CString()), 0, -1);
        for (uint32_t part : parts)
            list.InsertAt(new CObjectGroupItem(part, 1 << 16, CString()), 0, -1);
        list.InsertAt(new CObjectGroupItem(kGroupEnd, 1 << 16, CString()), 0, -1);
        return list;
    }
};

class KeyGroupSheetCancel : public InstalledSheetPair
{
protected:
    void SetUp() override
    {
        InstalledSheetPair::SetUp();
        Stand(SLOT_REPRESENTATION, m_designs);
        Stand(SLOT_PROJECT_MANAGER, m_projects);
    }

    DisplayGroup MakeGroup(LONG left, LONG top, const char* name)
    {
        DisplayGroup group;
        AlarmListDisplayRecord alarms;
        alarms.m_OwnerKey = kScreenKey;
        alarms.m_KindName = name;
        alarms.m_StartPoint = CPoint(left, top);
        alarms.m_EndPoint = CPoint(left + 119, top + 59);
        group.parts.push_back(CreateFromRecord(alarms, 1 << 16));
        for (int k = 0; k < kKeyCount; ++k)
        {
            KeyButtonRecord key;
            key.m_OwnerKey = kScreenKey;
            key.KeyCode() = kFirstKeyCode + kKeyCount - 1 - k;
            key.ModifierText().Format("%s key %d", name, k);
            key.m_ButtonColour = 0x101010u * static_cast<uint32_t>(k + 2);
            key.m_StartPoint = CPoint(left + 3 + 31 * k, top + 65 + 2 * k);
            key.m_EndPoint = CPoint(key.m_StartPoint.x + 27 + k, key.m_StartPoint.y + 14);
            group.parts.push_back(CreateFromRecord(key, 1 << 16));
        }
        for (uint32_t part : group.parts)
            EXPECT_NE(part, 0u) << name;
        return group;
    }
    static std::vector<std::shared_ptr<PartsRecord>> Records(const DisplayGroup& group)
    {
        std::vector<std::shared_ptr<PartsRecord>> records;
        for (size_t n = 0; n < group.parts.size(); ++n)
        {
            std::shared_ptr<PartsRecord> record(n == 0 ? static_cast<PartsRecord*>(new AlarmListDisplayRecord)
                                                       : new KeyButtonRecord);
            EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, group.parts[n], Ptr(record.get())), 1);
            records.push_back(record);
        }
        return records;
    }
    static void ExpectSame(const std::vector<std::shared_ptr<PartsRecord>>& expected,
                           const std::vector<std::shared_ptr<PartsRecord>>& records, const char* which)
    {
        ASSERT_EQ(expected.size(), records.size());
        for (size_t n = 0; n < records.size(); ++n)
            EXPECT_EQ(EditorRecordFields::Differences(*expected[n], *records[n]), std::vector<std::string>())
                << which << ", part " << n;
    }
    // The alarm list's group is edited in its part sheet: the General page takes another name and is
    // applied, the action looks at the group, and the sheet is cancelled.
    LRESULT ApplyThenCancel(const DisplayGroup& group, const std::function<void()>& whileApplied)
    {
        m_driver.QueueSheet([whileApplied](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CAlarmListDisplayGeneralPPage"));
            HWND page = sheet.GetActivePage()->GetSafeHwnd();
            DialogDriver::SetControlText(page, IDC_ALARM_NAME, "Applied");
            ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kSheetApplyNow, BN_CLICKED),
                           Ptr(::GetDlgItem(sheet.GetSafeHwnd(), kSheetApplyNow)));
            whileApplied();
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        ScreenObjectRecord list;
        list.m_OwnerKey = kScreenKey;
        list.m_Objects = group.List();
        m_selection = list.m_Objects;
        return SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EDIT_SELECTION, 0, Ptr(&list));
    }


    RecordingWindow m_projects{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_SCREEN_WINDOW && message != WM_PM_ACTIVATE_SCREEN)
            return 0;
        *reinterpret_cast<HWND*>(lParam) = m_frame.Handle();
        return 1;
    }};
    RecordingWindow m_designs{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        LRESULT answer = 0;
        KeyRowLayout::Answer(message, wParam, lParam, kKeyCount, answer);
        return answer;
    }};
};

TEST_F(KeyGroupSheetCancel, CancelAfterApplyGivesEveryMemberItsRecordBackAndLeavesOtherKeys)
{
    if (!OwnsTheApplication())
        GTEST_SKIP() << "another application object holds the process";
    const DisplayGroup edited = MakeGroup(20, 20, "first");
    const DisplayGroup other = MakeGroup(200, 20, "second");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::shared_ptr<PartsRecord>> before = Records(edited);
    const std::vector<std::shared_ptr<PartsRecord>> otherBefore = Records(other);

    std::vector<std::shared_ptr<PartsRecord>> applied;
    EXPECT_EQ(ApplyThenCancel(edited, [&] { applied = Records(edited); }), 0);
    EXPECT_EQ(m_codes, std::vector<int>{DLG_PARTS_OBJECT_PSHEET});
    EXPECT_EQ(m_boxes.Count(), 0u) << (m_boxes.Count() != 0 ? m_boxes.Last().text : "");

    // The Apply laid the keys out as the design gives them: each key its text by its code.
    ASSERT_EQ(applied.size(), before.size());
    EXPECT_EQ(CString("Applied"), applied[0]->m_KindName);
    for (size_t n = 1; n < applied.size(); ++n)
    {
        auto& key = static_cast<KeyButtonRecord&>(*applied[n]);
        EXPECT_EQ("K" + std::to_string(key.KeyCode() - kFirstKeyCode), std::string(key.ModifierText())) << n;
    }

    ExpectSame(before, Records(edited), "after Cancel");
    ExpectSame(otherBefore, Records(other), "the other alarm list's group");
}
} // namespace KeyGroupSheetCancelTests
