// The user manager as the parts use it: "PLUGINS\Custel.dll" loaded from the installation folder,
// every request through slot 26: list uses per object, the visibility of a list under a view's filter,
// and the list texts, also inside a library-screen bracket.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CDWordArray.h"
#include "CString.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/ListNumberExchange.h"
#include "Contracts/UserManager/SecurityGroupUse.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "NumberedLists.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace UserManagerTests
{
// Builds the part that a use request names: the owner key gives the screen, the first object's
// number the reference. Object(7, 101) is reference 101 on screen 7, and two records built from
// the same pair name the same holder of a use.
ScreenObjectRecord Object(uint32_t screenKey, uint32_t reference)
{
    ScreenObjectRecord record;
    record.m_OwnerKey = screenKey;
    record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    return record;
}

// The const pointer only spares the callers a cast. Many requests write their answer through it,
// so a variable that is to be filled must not itself be declared const.
LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_USER_MANAGER, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// Each test loads the library anew into a slot table of its own, so uses, texts and the security
// record start from their defaults and nothing carries over from one test to the next. TearDown
// frees the library before m_process, a member, is destroyed.
class UserManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here keeps the test body from running, but gtest still calls TearDown.
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\Custel.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        // The handle is null after a failed load, and after the test that frees the library
        // itself.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};

TEST_F(UserManagerTest, LoadingRegistersSlot26AndFreeingEmptiesIt)
{
    EXPECT_NE(GetSlotWindow(SLOT_USER_MANAGER), nullptr);
    AfxFreeLibrary(m_library);
    // Cleared so that TearDown does not free the library a second time.
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_USER_MANAGER), nullptr);
}

TEST_F(UserManagerTest, UsesAreCountedPerObjectAndOnlyForLists)
{
    // Both parts lie on screen 7 and differ only in their reference, so the two uses of list 3 can
    // be told apart only by object.
    const ScreenObjectRecord first = Object(7, 101);
    const ScreenObjectRecord second = Object(7, 102);
    // Starts at a value that is neither answer, which shows that the request writes the flag as
    // well as returning it.
    int32_t active = -1;
    EXPECT_EQ(Send(WM_SEC_IS_ACTIVE, 0, &active), 0) << "no group is in use yet";
    EXPECT_EQ(active, 0);
    EXPECT_EQ(Send(WM_UM_ADD_LIST_USE, 3, &first), 1);
    EXPECT_EQ(Send(WM_UM_ADD_LIST_USE, 3, &second), 1);
    // 0 and 65 lie just outside 1 to 64, and a null record names no holder. A refused use must
    // also leave no entry, or the groups would still count as in use after the last release below.
    EXPECT_EQ(Send(WM_UM_ADD_LIST_USE, 0, &first), 0);
    EXPECT_EQ(Send(WM_UM_ADD_LIST_USE, 65, &first), 0);
    EXPECT_EQ(Send(WM_UM_ADD_LIST_USE, 3, nullptr), 0);
    EXPECT_EQ(Send(WM_SEC_IS_ACTIVE, 0, &active), 1);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &first), 1);
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &first), 0); // that object holds no more use
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &second), 1);
    // The flag pointer may be null; the return value carries the same answer.
    EXPECT_EQ(Send(WM_SEC_IS_ACTIVE, 0, nullptr), 0) << "the last use went";

    // A whole screen in a group is a use of its own, beside the parts' uses.
    SecurityGroupUse screen;
    // The record names the screen and no part. Its use is counted apart from that of part 101 on
    // the same screen, so releasing the one must not touch the other.
    screen.m_ScreenKey = 7;
    EXPECT_EQ(Send(WM_UM_ADD_LIST_USE, 3, &screen), 1);
    EXPECT_EQ(Send(WM_UM_ADD_LIST_USE, 3, &first), 1);
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &screen), 1);
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &screen), 0);
    EXPECT_EQ(Send(WM_SEC_IS_ACTIVE, 0, nullptr), 1) << "the part's use stays";
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &first), 1);
}

TEST_F(UserManagerTest, AListShowsUnderItsOwnFilterOrEveryList)
{
    // The cases in order: the filter for every list, the list's own filter, another list's filter,
    // list 0 under a filter that names a different list, and filter 0, which hides list 5.
    const struct
    {
        int16_t filter;
        int32_t list;
        LRESULT visible;
    } cases[] = {{-1, 5, 1}, {5, 5, 1}, {4, 5, 0}, {4, 0, 1}, {0, 5, 0}};
    // The filter travels as a pointer to a 16-bit number in wParam, the list as a plain number in
    // lParam.
    for (const auto& entry : cases)
        EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_UM_IS_LIST_VISIBLE, reinterpret_cast<WPARAM>(&entry.filter),
                             entry.list),
                  entry.visible)
            << entry.filter << " " << entry.list;
    // Without a filter to read the answer is 0, hidden, and not a fallback to showing every list.
    EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_UM_IS_LIST_VISIBLE, 0, 5), 0);
}

TEST_F(UserManagerTest, ListTextsByNumberAndInsideALibraryScreenBracket)
{
    // Begins with a text of its own, so that the first request is seen to overwrite it. The
    // failing request for list 99 must then empty it and not leave "Group 3" standing.
    CString text("old");
    EXPECT_EQ(Send(WM_UM_GET_LIST_TEXT, 3, &text), 1);
    EXPECT_STREQ(text, "Group 3");
    EXPECT_EQ(Send(WM_UM_GET_LIST_TEXT, 99, &text), 0);
    EXPECT_STREQ(text, "");

    EXPECT_EQ(Send(WM_UM_END_LIBRARY_SCREEN, 1, nullptr), 0); // no bracket open
    EXPECT_EQ(Send(WM_UM_BEGIN_LIBRARY_SCREEN, 1, nullptr), 1);
    // Inside the bracket the list number sits above the low 16 bits: (4 << 16) | 0x2345 is 0x42345
    // and has to give list 4. Read as a plain number it would lie far above 64 and name no list.
    EXPECT_EQ(Send(WM_UM_GET_LIST_TEXT, (4 << 16) | 0x2345, &text), 1);
    EXPECT_STREQ(text, "Group 4");
    EXPECT_EQ(Send(WM_UM_END_LIBRARY_SCREEN, 1, nullptr), 1);
    // Once the bracket is closed, the number is a plain list number again.
    EXPECT_EQ(Send(WM_UM_GET_LIST_TEXT, 4, &text), 1);
    EXPECT_STREQ(text, "Group 4");
}

TEST_F(UserManagerTest, TheDefinedListNumbersReplaceTheArraysContents)
{
    CDWordArray numbers;
    // A request that appended would leave 65 entries with 999 in front; the size and the first
    // entry checked below both rule that out.
    numbers.Add(999);
    EXPECT_EQ(Send(WM_SEC_GET_LIST_NUMBERS, 0, &numbers), 1);
    ASSERT_EQ(numbers.GetSize(), NumberedLists::kListCount);
    EXPECT_EQ(numbers.GetAt(0), 1u);
    EXPECT_EQ(numbers.GetAt(numbers.GetSize() - 1), static_cast<DWORD>(NumberedLists::kListCount));
    EXPECT_EQ(Send(WM_SEC_GET_LIST_NUMBERS, 0, nullptr), 0);
}

// A stored screen keeps the uses of the parts still on it and of the whole screen; other screens'
// uses are not touched.
TEST_F(UserManagerTest, StoredScreenDropsTheUsesOfPartsNoLongerOnIt)
{
    // This part and otherScreen share reference 101 but not the screen, so a clean-up that went by
    // the reference alone would take both uses.
    const ScreenObjectRecord gone = Object(7, 101);
    const ScreenObjectRecord kept = Object(7, 102);
    const ScreenObjectRecord otherScreen = Object(8, 101);
    SecurityGroupUse screen;
    screen.m_ScreenKey = 7;
    // The casts give the braced list a single element type, which the loop needs to run over part
    // records and a screen record together.
    for (const void* use : {static_cast<const void*>(&gone), static_cast<const void*>(&kept),
                            static_cast<const void*>(&otherScreen), static_cast<const void*>(&screen)})
        ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, 3, use), 1);
    // The same parts under lists before and after it go or stay alike.
    for (const WPARAM list : {2, 5})
        for (const ScreenObjectRecord* use : {&gone, &kept})
            ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, list, use), 1);

    // A null record tells neither the screen nor the parts still on it, so it is refused and no
    // use goes.
    EXPECT_EQ(Send(WM_UM_SCREEN_SAVED, 0, nullptr), 0);
    // The stored record lists reference 102 only. On screen 7 the use of 101 therefore goes, while
    // 102 and the whole screen's use stay.
    EXPECT_EQ(Send(WM_UM_SCREEN_SAVED, 0, &kept), 1);

    // The releases serve as probes: 1 means that the use was still held, 0 that it had gone
    // already.
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &gone), 0);
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &kept), 1);
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &otherScreen), 1);
    EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, 3, &screen), 1);
    // Lists 2 and 5 lie on either side of list 3. NumberedLists::KeepPartUses erases entries while
    // it walks, so it has to find its way on to the next list after an erasure in each of them.
    for (const WPARAM list : {2, 5})
    {
        EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, list, &gone), 0) << list;
        EXPECT_EQ(Send(WM_UM_RELEASE_LIST_USE, list, &kept), 1) << list;
    }
}

TEST_F(UserManagerTest, GroupTableHoldsEveryListAndTakesNewNamesOnlyWhenAllSlotsNameAList)
{
    SecurityGroupTable table;
    // An extra slot put in beforehand; the size of exactly 64 shows that the table is emptied
    // before it is filled.
    table.m_Slots.Add(SecurityGroupSlot());
    EXPECT_EQ(Send(WM_SEC_GET_GROUP_TABLE, 0, &table), 1);
    ASSERT_EQ(table.m_Slots.GetSize(), NumberedLists::kListCount);
    // A slot's index is its group's number less one: slot 0 is group 1 and slot 63 is group 64.
    EXPECT_EQ(table.m_Slots[0].m_Group, 1u);
    EXPECT_STREQ(table.m_Slots[63].m_Name, "Group 64");

    table.m_Slots[1].m_Name = "Operators";
    // The whole table goes back with one name changed: index 1 is group 2, whose list text must
    // then read "Operators".
    EXPECT_EQ(Send(WM_SEC_SET_GROUP_TABLE, 0, &table), 1);
    CString text;
    EXPECT_EQ(Send(WM_UM_GET_LIST_TEXT, 2, &text), 1);
    EXPECT_STREQ(text, "Operators");

    // Slot 2 has a good new name for group 3, while slot 5 names group 65, one above the last. The
    // good slot comes first, so a handler that took names while still checking would already have
    // renamed group 3. The whole table has to be checked before the first name is taken.
    table.m_Slots[2].m_Name = "Service";
    table.m_Slots[5].m_Group = 65;
    EXPECT_EQ(Send(WM_SEC_SET_GROUP_TABLE, 0, &table), 0);
    EXPECT_EQ(Send(WM_UM_GET_LIST_TEXT, 3, &text), 1);
    EXPECT_STREQ(text, "Group 3") << "a refused table changes nothing";
    EXPECT_EQ(Send(WM_SEC_GET_GROUP_TABLE, 0, nullptr), 0);
    EXPECT_EQ(Send(WM_SEC_SET_GROUP_TABLE, 0, nullptr), 0);
}

// The groups a screen names: those its parts or the screen itself use, then the ones its file named
// under other texts.
TEST_F(UserManagerTest, ScreenGroupsAreTheUsedOnesAndThoseItsFileNamed)
{
    // Screen 7 uses list 5 as a whole and list 3 through a part. List 4 is used on screen 8 only
    // and must not appear in screen 7's groups.
    const ScreenObjectRecord part = Object(7, 101);
    const ScreenObjectRecord otherScreen = Object(8, 101);
    SecurityGroupUse screen;
    screen.m_ScreenKey = 7;
    ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, 5, &screen), 1);
    ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, 3, &part), 1);
    ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, 4, &otherScreen), 1);

    SecurityGroupTable named;
    // The file's group 9 bears the text that list 3 already has, so it adds nothing. Group 12
    // bears a text that no used list has and is added under the file's own number.
    named.m_Slots.Add(SecurityGroupSlot{9, "Group 3"});
    named.m_Slots.Add(SecurityGroupSlot{12, "Service"});
    EXPECT_EQ(Send(WM_SEC_TAKE_SCREEN_GROUPS, 7, &named), 1);
    EXPECT_EQ(Send(WM_SEC_TAKE_SCREEN_GROUPS, 7, nullptr), 0);

    SecurityGroupTable groups;
    // A leftover slot, which must be gone from the answer.
    groups.m_Slots.Add(SecurityGroupSlot{1, "stale"});
    EXPECT_EQ(Send(WM_SEC_GET_SCREEN_GROUPS, 7, &groups), 1);
    // Two groups in use plus one named only by the file give three; a repeated "Group 3" would
    // make four.
    ASSERT_EQ(groups.m_Slots.GetSize(), 3);
    const std::pair<uint32_t, const char*> expected[] = {{3, "Group 3"}, {5, "Group 5"}, {12, "Service"}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(groups.m_Slots[i].m_Group, expected[i].first) << i;
        EXPECT_STREQ(groups.m_Slots[i].m_Name, expected[i].second) << i;
    }
    // Screen 9 has neither uses nor named groups. That is no failure: the answer is 1, and the
    // three slots from the request before are cleared.
    EXPECT_EQ(Send(WM_SEC_GET_SCREEN_GROUPS, 9, &groups), 1);
    EXPECT_EQ(groups.m_Slots.GetSize(), 0);
    EXPECT_EQ(Send(WM_SEC_GET_SCREEN_GROUPS, 7, nullptr), 0);
}

TEST_F(UserManagerTest, APastedPartKeepsOnlyTheListNumbersOfListsThatExist)
{
    // The first pair goes into the request, the second is what must come back. The two numbers are
    // judged separately: {0, 65} loses only 65, one above the last list, and {-2, 7} turns -2 into
    // 0 while 7 stays.
    struct Case
    {
        int32_t first;
        int32_t second;
        int32_t keptFirst;
        int32_t keptSecond;
    } cases[] = {
        {3, 64, 3, 64},
        {0, 65, 0, 0},
        {-2, 7, 0, 7},
    };
    for (const Case& c : cases)
    {
        ObjectTextRecord exchange;
        ListNumberExchange::ListNumber1(exchange) = c.first;
        ListNumberExchange::ListNumber2(exchange) = c.second;
        ListNumberExchange::PasteFlag(exchange) = 1;
        EXPECT_EQ(Send(WM_UM_EXCHANGE_LIST_NUMBERS, 0, &exchange), 1);
        EXPECT_EQ(ListNumberExchange::ListNumber1(exchange), c.keptFirst) << c.first;
        EXPECT_EQ(ListNumberExchange::ListNumber2(exchange), c.keptSecond) << c.second;
        // The flag comes back as it was set; the request rewrites nothing but the two list
        // numbers.
        EXPECT_EQ(ListNumberExchange::PasteFlag(exchange), 1);
    }
    EXPECT_EQ(Send(WM_UM_EXCHANGE_LIST_NUMBERS, 0, nullptr), 0);
}

TEST_F(UserManagerTest, TheSecurityDataHoldsEveryGroupWithItsNameAndUses)
{
    // Screen key 0x50 is popup screen 4; the project manager knows no other screen.
    RecordingWindow projects(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Only key 0x50 is known. For another key, such as 0x99, the answer 0 leaves the
            // caller's number unwritten. The number packs the screen number above the kind: 4 <<
            // 16 | 1 is 0x40001, screen 4 of kind 1.
            if (message != WM_PM_GET_SCREEN_NUMBER_AND_KIND || wParam != 0x50)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = 4 << 16 | 1;
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    SecurityGroupTable table;
    // A table may hold just the groups to be renamed, here a single slot. The comma belongs to the
    // name and must come back unchanged in the security data.
    table.m_Slots.Add({3, "Operators, shift A"});
    ASSERT_EQ(Send(WM_SEC_SET_GROUP_TABLE, 0, &table), 1);
    const ScreenObjectRecord onPopup = Object(0x50, 7);
    const ScreenObjectRecord elsewhere = Object(0x99, 2);
    ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, 3, &onPopup), 1);
    ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, 3, &elsewhere), 1);
    // The neighbouring lists' uses stay theirs.
    const ScreenObjectRecord first = Object(0, 1);
    // Screen key UINT32_MAX in list 2 and key 0 in list 4 are the entries that sort directly
    // before and after list 3's run. A range that reached one entry too far would give group 3 a
    // third use.
    const ScreenObjectRecord last = Object(UINT32_MAX, 9);
    ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, 2, &last), 1);
    ASSERT_EQ(Send(WM_UM_ADD_LIST_USE, 4, &first), 1);

    SecurityDataRecord data;
    ASSERT_EQ(Send(WM_SEC_GET_SECURITY_DATA, 0, &data), 1);
    ASSERT_EQ(data.GetCount(), NumberedLists::kListCount);
    // Records stand in list order from index 0, so index 2 is group 3.
    const SecurityGroupRecord& group = data.At(2);
    EXPECT_EQ(group.m_Head.m_Index, 3);
    EXPECT_STREQ(group.m_Head.m_Name, "Operators, shift A");
    // Uses come in ascending order of screen key, which puts 0x50 before 0x99 and fixes the two
    // positions read below.
    ASSERT_EQ(group.m_Uses.GetSize(), 2);
    // The array gives out its elements by their base type; the cast holds as long as group uses
    // are stored as IndexedTextRecord.
    const auto& popupUse = *static_cast<const IndexedTextRecord*>(group.m_Uses[0]);
    // Both halves of the project manager's packed number arrive apart: the kind 1 in m_Index, the
    // screen number 4 in m_ScreenNumber.
    EXPECT_EQ(popupUse.m_Index, 1);
    EXPECT_EQ(popupUse.m_ScreenNumber, 4u);
    EXPECT_EQ(popupUse.m_ObjectNumber, 7u);
    const auto& unknownScreen = *static_cast<const IndexedTextRecord*>(group.m_Uses[1]);
    // The use is still listed when its screen cannot be looked up; index -1 with screen number 0
    // marks it, so the count of two holds.
    EXPECT_EQ(unknownScreen.m_Index, -1) << "a screen the project manager does not know";
    EXPECT_EQ(unknownScreen.m_ScreenNumber, 0u);
    EXPECT_EQ(data.At(0).m_Uses.GetSize(), 0);
    EXPECT_EQ(data.At(1).m_Uses.GetSize(), 1);
    EXPECT_EQ(data.At(3).m_Uses.GetSize(), 1);
    EXPECT_EQ(Send(WM_SEC_GET_SECURITY_DATA, 0, nullptr), 0);

    // A remap leaves groups and uses as they are: they hold no device address, nor does the record.
    DeviceReplacementNotice remap;
    // Device handle 3 becomes 30. Group 3 shares nothing but the number with it and must still
    // have its two uses afterwards.
    remap.m_Handles[3] = 30;
    EXPECT_EQ(Send(WM_SEC_REMAP_ADDRESSES, 0, &remap), 1);
    EXPECT_EQ(Send(WM_SEC_REMAP_ADDRESSES, 0, nullptr), 0);
    // Starts at the opposite of the expected answer, so that the 1 can only have been written by
    // the request.
    int32_t addressesSet = 0;
    EXPECT_EQ(Send(WM_SEC_CHECK_ADDRESSES, 0, &addressesSet), 1);
    EXPECT_EQ(addressesSet, 1) << "the record switches no address on";
    SecurityDataRecord again;
    ASSERT_EQ(Send(WM_SEC_GET_SECURITY_DATA, 0, &again), 1);
    EXPECT_EQ(again.At(2).m_Uses.GetSize(), 2);
}

TEST_F(UserManagerTest, ASecurityRecordHandedOverBecomesTheProjectsAndIsLoadedOnce)
{
    AddressListSetting read;
    // What is set here as m_GroupChoiceName is read back further down through SecurityText().
    read.m_GroupChoiceName = "Operators";
    AddressListSetting current;
    // Before a project hands one over: no security, the text mode without a text.
    ASSERT_EQ(Send(WM_SEC_GET_SECURITY_RECORD, 1, &current), 1);
    EXPECT_EQ(current.SecurityMode(), 1);
    EXPECT_TRUE(current.SecurityText().IsEmpty());
    EXPECT_EQ(current.m_Names.GetSize(), 0);
    // A load needs a record handed over since the last load and uses that handover up. The answers
    // therefore run 0 before the handover, 1 after it, and 0 again on the second call.
    EXPECT_EQ(Send(WM_SEC_LOAD_PROJECT, 0, nullptr), 0) << "nothing handed over";
    EXPECT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, nullptr), 0);
    EXPECT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &read), 1);
    // Read before the load request: the record handed over counts at once, without waiting for it.
    EXPECT_EQ(Send(WM_SEC_GET_SECURITY_RECORD, 1, &current), 1);
    EXPECT_EQ(current.SecurityText(), CString("Operators"));
    EXPECT_EQ(Send(WM_SEC_LOAD_PROJECT, 0, nullptr), 1);
    EXPECT_EQ(Send(WM_SEC_LOAD_PROJECT, 0, nullptr), 0) << "loaded once";
}

// The group names a project file's user list holds name their groups in the security data written
// for the project; an empty name or one of no group changes nothing.
TEST_F(UserManagerTest, TheGroupNamesOfARecordHandedOverNameTheirGroups)
{
    AddressListSetting read;
    // Only 1 and 3 have both a name and an existing list. 2 would blank its list's text if it were
    // taken, and 99 lies above the last list, 64.
    const std::pair<int16_t, const char*> names[] = {{1, "Operators"}, {2, ""}, {3, "Maintenance team"}, {99, "None"}};
    for (const auto& [number, text] : names)
    {
        auto* name = new IndexedNameSetting;
        name->m_Index = number;
        name->m_Name = text;
        read.m_Names.Add(TakeOwnership(name));
    }
    // List 2's text is fetched and not written out, since the point is only that the handover
    // leaves it as it was.
    CString before;
    ASSERT_EQ(Send(WM_UM_GET_LIST_TEXT, 2, &before), 1);
    ASSERT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &read), 1);
    SecurityDataRecord data;
    ASSERT_EQ(Send(WM_SEC_GET_SECURITY_DATA, 0, &data), 1);
    ASSERT_EQ(data.GetCount(), NumberedLists::kListCount);
    // Index 0 is group 1, so the names of groups 1, 2 and 3 are read at 0, 1 and 2.
    EXPECT_STREQ(data.At(0).m_Head.m_Name, "Operators");
    EXPECT_STREQ(data.At(1).m_Head.m_Name, before);
    EXPECT_STREQ(data.At(2).m_Head.m_Name, "Maintenance team");
}

// The list mode and the protection password, which the project file has no field for, go into the
// project folder when the project is marked saved, and come back with the next project load; a folder
// without the file leaves the record as handed over, and a stored password that is none of the account
// sheets' leaves the protection off.
TEST_F(UserManagerTest, TheAccountSheetsOwnSettingsAreKeptInTheProjectFolder)
{
    TempFolder project;
    CString folder = project.Path().c_str();
    RecordingWindow projects(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // Answers the folder request alone. The user manager learns from it where PUsers.dat
            // belongs.
            if (message != WM_PM_GET_PROJECT_FOLDER)
                return 0;
            *reinterpret_cast<CString*>(lParam) = folder;
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    AddressListSetting edited;
    edited.m_AccountsEnabled = 1;
    edited.m_PasswordEnabled = 1;
    edited.m_Password = "9876";
    ASSERT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &edited), 1);
    const int32_t modified = 1;
    const int32_t saved = 0;
    // The value behind the pointer decides: 1 marks the project modified, answers 0 and writes no
    // file, while 0 marks it saved and writes PUsers.dat.
    EXPECT_EQ(Send(WM_SEC_SET_MODIFIED, 0, &modified), 0) << "only a saved or loaded project is written";
    EXPECT_EQ(::GetFileAttributesA(project.File("PUsers.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(Send(WM_SEC_SET_MODIFIED, 0, &saved), 1);
    // Looks for the password's digits as plain text; npos means that they do not occur in the
    // file.
    EXPECT_EQ(TempFolder::Read(project.File("PUsers.dat")).find("9876"), std::string::npos) << "scrambled, as the groups' file";
    // A file left under the .new name would mean that a save had not put its result in place of
    // PUsers.dat.
    EXPECT_EQ(::GetFileAttributesA(project.File("PUsers.dat.new").c_str()), INVALID_FILE_ATTRIBUTES);

    // A save whose file cannot take the old one's place (another program holds it) keeps the old file.
    const std::string first = TempFolder::Read(project.File("PUsers.dat"));
    {
        // Shared for reading only: while this handle is open, Windows refuses to replace, rename
        // or delete the file, so the save below cannot finish.
        HANDLE held = ::CreateFileA(project.File("PUsers.dat").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        AddressListSetting other;
        ASSERT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &other), 1);
        // The answer is not looked at; what counts is the state of both files once the handle is
        // closed.
        Send(WM_SEC_SET_MODIFIED, 0, &saved);
        ::CloseHandle(held);
    }
    // Compared byte for byte with the file from before: the failed save may neither change it nor
    // leave the .new file behind.
    EXPECT_EQ(TempFolder::Read(project.File("PUsers.dat")), first);
    EXPECT_EQ(::GetFileAttributesA(project.File("PUsers.dat.new").c_str()), INVALID_FILE_ATTRIBUTES);
    // The handover before made an empty record the current one. The edited record has to be handed
    // over and saved again, or the cases below would start from a file without the list mode and
    // the password.
    ASSERT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &edited), 1);
    ASSERT_EQ(Send(WM_SEC_SET_MODIFIED, 0, &saved), 1);

    struct Case
    {
        const char* label;
        const char* file; // nullptr: the file as saved above
        // From here on the fields hold what the record must show after the load.
        uint32_t listMode;
        uint32_t protection;
        const char* password;
    };
    // In the last case a file is saved with the password "12". After the load the list mode from
    // that file still counts, but the protection is off and the password empty. Without a file,
    // the three values stay at the defaults of the record handed over.
    const Case cases[] = {
        {"as saved", nullptr, 1, 1, "9876"},
        {"no file", "", 0, 0, ""},
        {"a password of two digits", "12", 1, 0, ""},
    };
    // Kept in memory because the cases that follow delete or overwrite the file on disk.
    const std::string stored = TempFolder::Read(project.File("PUsers.dat"));
    for (const Case& c : cases)
    {
        // The file field chooses how PUsers.dat is prepared: nullptr puts the stored bytes back,
        // an empty text deletes the file, and other text becomes the password of a fresh save.
        if (c.file == nullptr)
            project.Write("PUsers.dat", stored);
        else if (*c.file == '\0')
            ::DeleteFileA(project.File("PUsers.dat").c_str());
        else
        {
            // The unsuitable password goes in through the manager's own save, so the file has the
            // right form and only the password inside it is wrong.
            AddressListSetting damaged;
            damaged.m_AccountsEnabled = 1;
            damaged.m_PasswordEnabled = 1;
            damaged.m_Password = c.file;
            ASSERT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &damaged), 1);
            ASSERT_EQ(Send(WM_SEC_SET_MODIFIED, 0, &saved), 1);
        }
        // The project file's read hands over a record without them.
        AddressListSetting read;
        // Replaces the record in memory with default values. Whatever the loaded record shows
        // beyond them must therefore come from the file and not from the save before.
        ASSERT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &read), 1);
        // The answer tells that a handed-over record was waiting, not that a file was found: it is
        // 1 in the case without a file too.
        EXPECT_EQ(Send(WM_SEC_LOAD_PROJECT, 0, nullptr), 1) << c.label;
        AddressListSetting loaded;
        ASSERT_EQ(Send(WM_SEC_GET_SECURITY_RECORD, 1, &loaded), 1);
        EXPECT_EQ(loaded.m_AccountsEnabled, c.listMode) << c.label;
        EXPECT_EQ(loaded.m_PasswordEnabled, c.protection) << c.label;
        EXPECT_EQ(std::string(loaded.m_Password), c.password) << c.label;
    }
}

TEST_F(UserManagerTest, TheGroupNamesAreTheListsTextsInTheirOrder)
{
    CStringArray names;
    // If the names were appended, this entry would make 65 and push list 1's text to index 1.
    names.Add("left over");
    EXPECT_EQ(Send(WM_SEC_GET_GROUP_NAMES, 0, &names), 1);
    ASSERT_EQ(names.GetSize(), 64) << "the array is emptied first";
    CString first;
    EXPECT_EQ(Send(WM_UM_GET_LIST_TEXT, 1, &first), 1);
    // Compared with the list's own text, so the check holds whatever the default texts are. Index
    // 0 is list 1 and index 63 is list 64.
    EXPECT_STREQ(names[0], first);
    CString last;
    Send(WM_UM_GET_LIST_TEXT, 64, &last);
    EXPECT_STREQ(names[63], last);
    EXPECT_EQ(Send(WM_SEC_GET_GROUP_NAMES, 0, nullptr), 0);
}

// The options page's requests: the group dialog chooses the group its request names, a name gives its
// group's number (unchanged for an unknown one).
TEST_F(UserManagerTest, TheGroupDialogAndTheGroupNumberGoByName)
{
    // No dialog loader is registered here, so the request is settled by the group name it carries.
    // The next test covers the way through the dialog.
    AddressListSetting request;
    // The request kind travels in m_ListFlag5; without this code the request is refused even if
    // the name is a known group, as the third call shows.
    request.m_ListFlag5 = UM_EDIT_GROUPS_REQUEST;
    request.m_GroupChoiceName = "Group 7";
    EXPECT_EQ(Send(WM_UM_EDIT_GROUPS, 0x20003, &request), 1);
    EXPECT_EQ(request.m_GroupChoiceNumber, 7u);
    request.m_GroupChoiceName = "";
    // Reset, so that a refused request that still wrote a number would be noticed.
    request.m_GroupChoiceNumber = 0;
    EXPECT_EQ(Send(WM_UM_EDIT_GROUPS, 0x20003, &request), 0);
    request.m_GroupChoiceName = "Group 7";
    request.m_ListFlag5 = 1;
    EXPECT_EQ(Send(WM_UM_EDIT_GROUPS, 0x20003, &request), 0) << "another request kind";
    EXPECT_EQ(request.m_GroupChoiceNumber, 0u);

    // A name must match exactly, upper and lower case included: "Group 12" gives 12, while "group
    // 12", an unknown name and an empty one are answered 0. In those cases the number keeps the
    // 0x2345 it started with.
    const struct
    {
        const char* name;
        LRESULT answer;
        int32_t number;
    } cases[] = {{"Group 12", 1, 12}, {"Group 64", 1, 64}, {"Nobody", 0, 0x2345}, {"group 12", 0, 0x2345}, {"", 0, 0x2345}};
    for (const auto& c : cases)
    {
        CString name(c.name);
        int32_t number = 0x2345;
        // The name goes in as a pointer in wParam, and the number comes back through lParam.
        EXPECT_EQ(SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_NUMBER, reinterpret_cast<WPARAM>(&name),
                             reinterpret_cast<LPARAM>(&number)),
                  c.answer)
            << c.name;
        EXPECT_EQ(number, c.number) << c.name;
    }
    EXPECT_EQ(Send(WM_SEC_GET_GROUP_NUMBER, 0, nullptr), 0);
}

// With a dialog loader the group dialog (code 106) runs on a copy of the project's groups, choosing
// under request code 163: a group it added is the project's after OK, its choice answers; Cancel
// keeps the groups and answers 0.
TEST_F(UserManagerTest, TheGroupDialogRunsTheLibrarysGroupDialogThroughTheLoader)
{
    AddressListSetting project;
    // Fifteen entries numbered from 1, of which only the one at index 3 has a name: group 4 is
    // "Night".
    for (int i = 0; i < 15; ++i)
    {
        auto* group = new IndexedNameSetting;
        group->m_Index = static_cast<int16_t>(i + 1);
        group->m_Name = i == 3 ? "Night" : "";
        project.m_Names.Add(TakeOwnership(group));
    }
    ASSERT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &project), 1);
    // Captured by reference in the loader below, so one assignment later turns the same dialog's
    // OK into Cancel.
    LRESULT answer = IDOK;
    std::string shownName;
    uint32_t shownCode = 0;
    RecordingWindow loader([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_SECURITY_GROUP)
            return 0;
        auto* groups = reinterpret_cast<AddressListSetting*>(lParam);
        // Notes what the dialog was given before the record is changed, so the test can check the
        // request code and the preset choice.
        shownCode = groups->m_ListFlag5;
        shownName = static_cast<LPCSTR>(groups->m_GroupChoiceName);
        // Acts as a user who names group 5, at index 4, and then chooses it. The edit is made
        // before the answer is given, so it happens under Cancel too.
        static_cast<IndexedNameSetting*>(groups->m_Names[4])->m_Name = "Day";
        groups->m_GroupChoiceName = "Day";
        groups->m_GroupChoiceNumber = 5;
        return answer;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    AddressListSetting request;
    request.m_ListFlag5 = UM_EDIT_GROUPS_REQUEST;
    request.m_GroupChoiceName = "Night";
    // After OK both sides are updated: the request carries the new choice, "Day" with number 5,
    // and the project's groups contain the added name.
    EXPECT_EQ(Send(WM_UM_EDIT_GROUPS, 0, &request), 1);
    EXPECT_EQ(shownCode, UM_EDIT_GROUPS_REQUEST);
    EXPECT_EQ(shownName, "Night");
    EXPECT_EQ(std::string(request.m_GroupChoiceName), "Day");
    EXPECT_EQ(request.m_GroupChoiceNumber, 5u);
    CString day("Day");
    int32_t number = 0;
    EXPECT_EQ(Send(WM_SEC_GET_GROUP_NUMBER, reinterpret_cast<WPARAM>(&day), &number), 1) << "the added group is kept";
    EXPECT_EQ(number, 5);

    answer = IDCANCEL;
    // The dialog again writes 5 into its own copy. A request that still reads 0 afterwards shows
    // that a cancelled choice is not passed back.
    request.m_GroupChoiceNumber = 0;
    EXPECT_EQ(Send(WM_UM_EDIT_GROUPS, 0, &request), 0);
    EXPECT_EQ(request.m_GroupChoiceNumber, 0u);
    // The loader window is a local and is destroyed before TearDown runs, so its handle is taken
    // out of the slot table while it is still valid.
    m_process.Table().UnregisterSlot(loader.Handle());
}

// The editor's security command opens the operator account sheet on a copy that holds the three
// built-in groups by their texts; only an OK answer makes the copy the project's record.
TEST_F(UserManagerTest, TheSecurityCommandEditsTheAccountsOnACopyKeptOnlyOnOk)
{
    RecordingWindow texts([](UINT message, WPARAM number, LPARAM lParam) -> LRESULT {
        // Answers three text numbers only. They run against the slots: 20358 "Admin" is expected
        // in slot 0, 20357 "Service" in slot 1 and 20356 "Staff" in slot 2.
        if (message != WM_STR_GET_UI_TEXT || number < 20356 || number > 20358)
            return 0;
        *reinterpret_cast<CString*>(lParam) = number == 20358 ? "Admin" : number == 20357 ? "Service" : "Staff";
        return 1;
    });
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, texts.Handle());
    LRESULT answer = IDCANCEL;
    std::vector<std::string> shownGroups;
    RecordingWindow loader([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_USER_PASSWORD_PSHEET)
            return 0;
        auto* record = reinterpret_cast<AddressListSetting*>(lParam);
        // The sheet runs twice in this test; without clearing, the names of both runs would pile
        // up to 30.
        shownGroups.clear();
        for (int slot = 0; slot < record->m_Names.GetSize(); ++slot)
            shownGroups.push_back(static_cast<LPCSTR>(static_cast<IndexedNameSetting*>(record->m_Names[slot])->m_Name));
        // The account is added whatever the answer will be. If it turned up in the project after
        // Cancel, the sheet would have worked on the project's record and not on a copy.
        auto* account = new PortAddressEntry;
        account->m_Number = 1;
        account->m_Name = "Ann";
        account->m_GroupBits = 1u << 1;
        record->m_PortAddresses.Add(TakeOwnership(account));
        record->m_AccountsEnabled = 1;
        return answer;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    AddressListSetting kept;
    EXPECT_EQ(Send(WM_SEC_EDIT, 0, nullptr), 0) << "cancelled";
    // The sheet is given all fifteen group slots although no project was handed over; the fourth,
    // the first behind the built-in three, is empty.
    ASSERT_EQ(shownGroups.size(), 15u);
    EXPECT_EQ(shownGroups[0], "Admin");
    EXPECT_EQ(shownGroups[1], "Service");
    EXPECT_EQ(shownGroups[2], "Staff");
    EXPECT_EQ(shownGroups[3], "");
    ASSERT_EQ(Send(WM_SEC_GET_SECURITY_RECORD, 0, &kept), 1);
    EXPECT_EQ(kept.m_PortAddresses.GetSize(), 0);
    answer = IDOK;
    EXPECT_EQ(Send(WM_SEC_EDIT, 0, nullptr), 1);
    ASSERT_EQ(Send(WM_SEC_GET_SECURITY_RECORD, 0, &kept), 1);
    // One account and not two: the one added during the cancelled run went with its copy.
    ASSERT_EQ(kept.m_PortAddresses.GetSize(), 1);
    EXPECT_EQ(std::string(static_cast<PortAddressEntry*>(kept.m_PortAddresses[0])->m_Name), "Ann");
    EXPECT_EQ(kept.m_AccountsEnabled, 1u);
    // OK keeps the whole copy, so the built-in groups' names filled in for the sheet now belong to
    // the project's record as well.
    EXPECT_EQ(std::string(static_cast<IndexedNameSetting*>(kept.m_Names[0])->m_Name), "Admin");
    m_process.Table().UnregisterSlot(loader.Handle());
    m_process.Table().UnregisterSlot(texts.Handle());
}

// An edit taken by OK, of the accounts or of the groups, is a change of the project until a save marks
// it unmodified; a cancelled sheet is none, and a save whose folder takes nothing leaves the change.
TEST_F(UserManagerTest, AnEditTakenByOkIsAChangeUntilTheProjectIsSaved)
{
    TempFolder project;
    // Empty at first, which means that no project is open although the request is answered with 1.
    // The window reads it by reference, so the path set later takes effect without a new window.
    CString folder;
    RecordingWindow projects([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = folder;
        return 1;
    });
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    LRESULT answer = IDCANCEL;
    RecordingWindow loader([&](UINT message, WPARAM, LPARAM) -> LRESULT {
        // The same answer serves both dialogs, and the record is left as it came. OK alone
        // therefore counts as a change, even when nothing in it differs.
        return message == WM_DLGLOADER_RUN_DIALOG ? answer : 0;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    // Checks that the request itself succeeds and returns the flag it wrote, which keeps "not
    // modified" apart from "not answered".
    const auto modified = [&] {
        int32_t flag = 0;
        EXPECT_EQ(Send(WM_SEC_GET_MODIFIED, 0, &flag), 1);
        return flag;
    };
    const int32_t saved = 0;
    AddressListSetting groups;
    groups.m_ListFlag5 = UM_EDIT_GROUPS_REQUEST;

    EXPECT_EQ(modified(), 0) << "nothing edited";
    EXPECT_EQ(Send(WM_SEC_EDIT, 0, nullptr), 0);
    EXPECT_EQ(Send(WM_UM_EDIT_GROUPS, 0, &groups), 0);
    EXPECT_EQ(modified(), 0) << "cancelled";
    answer = IDOK;
    EXPECT_EQ(Send(WM_SEC_EDIT, 0, nullptr), 1);
    EXPECT_EQ(modified(), 1) << "the account sheet's OK";
    // Marking the project saved clears the flag only if the file could be written. With no folder
    // the answer is 0 and the change stays pending.
    EXPECT_EQ(Send(WM_SEC_SET_MODIFIED, 0, &saved), 0) << "no project folder to save into";
    EXPECT_EQ(modified(), 1) << "kept while nothing was saved";
    folder = project.Path().c_str();
    EXPECT_EQ(Send(WM_SEC_SET_MODIFIED, 0, &saved), 1);
    EXPECT_EQ(modified(), 0) << "saved";
    EXPECT_EQ(Send(WM_UM_EDIT_GROUPS, 0, &groups), 1);
    EXPECT_EQ(modified(), 1) << "the group dialog's OK";
    ASSERT_EQ(Send(WM_SEC_SET_MODIFIED, 0, &saved), 1);
    // Marking with 1 sets the flag but writes no file, hence the answer 0 beside a flag of 1.
    const int32_t marked = 1;
    EXPECT_EQ(Send(WM_SEC_SET_MODIFIED, 0, &marked), 0) << "nothing written";
    EXPECT_EQ(modified(), 1) << "marked modified with the whole project";
    m_process.Table().UnregisterSlot(loader.Handle());
    m_process.Table().UnregisterSlot(projects.Handle());
}

// The accounts' login and logout addresses, as the sheet's OK, a handed-over record, the refresh and a
// device replacement leave them: each address switched on holds one use of the security settings in
// the device manager, which the check reads too.
TEST_F(UserManagerTest, TheAccountsAddressesHoldTheirUsesThroughEveryChange)
{
    // A log of the use requests in the order they arrive; the expected strings below fix that
    // order as well.
    std::vector<std::string> uses;
    uint32_t faulty = 0;
    RecordingWindow devices([&](UINT message, WPARAM handle, LPARAM lParam) -> LRESULT {
        // One handle at a time is listed as faulty. While faulty is 0, a question about handle 0
        // would be answered 1 too.
        if (message == WM_DM_IS_FOREIGN_ADDRESS)
            return handle == faulty ? 1 : 0;
        if (message != WM_DM_ADD_ADDRESS_USE && message != WM_DM_REMOVE_ADDRESS_USE)
            return 0;
        const auto& use = *reinterpret_cast<const ReferenceUse*>(lParam);
        // An entry reads as request, handle, then usage kind, sub kind, number and index: "take 11
        // 10/10/0/0" takes a use of handle 11 with kinds 10 and 10, number 0 and index 0.
        uses.push_back((message == WM_DM_ADD_ADDRESS_USE ? "take " : "release ") + std::to_string(handle) + " " +
                       std::to_string(use.m_UsageKind) + "/" + std::to_string(use.m_SubKind) + "/" +
                       std::to_string(use.m_Number) + "/" + std::to_string(use.m_Index));
        return 1;
    });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle());
    // What the user does in the sheet; replaced between the runs, while the loader window stays
    // the same.
    std::function<void(AddressListSetting&)> edit;
    RecordingWindow loader([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_USER_PASSWORD_PSHEET)
            return 0;
        edit(*reinterpret_cast<AddressListSetting*>(lParam));
        return IDOK;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    auto answers = [&](UINT message, const void* lParam) {
        // Emptied first, so that the returned text holds the answer and only this request's
        // entries; with none it ends in "{}".
        uses.clear();
        const LRESULT answer = Send(message, 0, lParam);
        return std::to_string(answer) + ": " + ::testing::PrintToString(uses);
    };
    auto checked = [&]() {
        // Starts at -1, so an answer that was never written is seen as neither 1 nor 0.
        int32_t set = -1;
        EXPECT_EQ(Send(WM_SEC_CHECK_ADDRESSES, 0, &set), 1);
        return set;
    };

    edit = [](AddressListSetting& r) {
        // m_ListFlag1 switches m_ListAddress1, the login address, and m_ListFlag3 switches
        // m_ListAddress2, the logout address. Both are on here, so two uses are taken.
        r.m_ListFlag1 = 1;
        r.m_ListAddress1 = 11;
        r.m_ListFlag3 = 1;
        r.m_ListAddress2 = 12;
    };
    EXPECT_EQ(answers(WM_SEC_EDIT, nullptr), "1: { \"take 11 10/10/0/0\", \"take 12 10/10/0/0\" }");
    // The login address switched off, the logout address moved onto the login's old one.
    edit = [](AddressListSetting& r) {
        // Before the edit the record holds 11 and 12, after it only 11, now as the logout address.
        // Handle 11 stays in use throughout, so the one expected request is the release of 12.
        r.m_ListFlag1 = 0;
        r.m_ListAddress1 = 0;
        r.m_ListAddress2 = 11;
    };
    EXPECT_EQ(answers(WM_SEC_EDIT, nullptr), "1: { \"release 12 10/10/0/0\" }");
    // The refresh takes the uses of the current record anew and releases nothing first: only the
    // logout address is on, so handle 11 is taken once.
    EXPECT_EQ(answers(WM_SEC_REGISTER_USES, nullptr), "1: { \"take 11 10/10/0/0\" }");

    DeviceReplacementNotice remap;
    // Only 11 is still in the record; the entry for 12 has nothing left to change there.
    remap.m_Handles[11] = 31;
    remap.m_Handles[12] = 32;
    EXPECT_EQ(answers(WM_SEC_REMAP_ADDRESSES, &remap), "1: {}") << "the device manager moves the uses itself";
    AddressListSetting kept;
    ASSERT_EQ(Send(WM_SEC_GET_SECURITY_RECORD, 1, &kept), 1);
    // The logout address follows its handle from 11 to 31, while the unset login address stays 0.
    EXPECT_EQ(kept.m_ListAddress2, 31u);
    EXPECT_EQ(kept.m_ListAddress1, 0u);
    EXPECT_EQ(checked(), 1);
    // The record itself has not changed since the check before; only the device manager's answer
    // for 31 turns the result to 0.
    faulty = 31;
    EXPECT_EQ(checked(), 0) << "the device manager lists the logout address as faulty";
    faulty = 0;

    // A text table's import hands over a record whose login address is switched on but not set.
    AddressListSetting imported(kept);
    // The login flag is on while its address is still 0. No use is expected for it, so the log
    // shows only the logout address moving from 31 to 40.
    imported.m_ListFlag1 = 1;
    imported.m_ListAddress2 = 40;
    EXPECT_EQ(answers(WM_SEC_SET_SECURITY_RECORD, &imported),
              "1: { \"release 31 10/10/0/0\", \"take 40 10/10/0/0\" }");
    // Handle 40 is not the cause: an address that is switched on has to be set, and the login
    // address is 0.
    EXPECT_EQ(checked(), 0) << "a login address switched on and not set";
    m_process.Table().UnregisterSlot(loader.Handle());
    m_process.Table().UnregisterSlot(devices.Handle());
}
// Parts can be given groups once the project names one, not only while a part already uses one (the
// pages then stayed greyed for good); the security settings edit the groups in the group dialog, whose
// renamed group then names its list.
TEST_F(UserManagerTest, GroupsCanBeGivenOnceTheProjectNamesOneAndTheSecuritySettingsEditThem)
{
    // Neither 0 nor 1, so the first request must be seen to write the flag.
    int32_t active = -1;
    EXPECT_EQ(Send(WM_SEC_IS_ACTIVE, 0, &active), 0) << "a project without groups";
    EXPECT_EQ(active, 0);
    AddressListSetting project;
    // The fifteen groups are all unnamed but for index 3, which is group 4, "Night". That one name
    // must be enough, as no part holds a use in this test.
    for (int i = 0; i < 15; ++i)
    {
        auto* group = new IndexedNameSetting;
        group->m_Index = static_cast<int16_t>(i + 1);
        group->m_Name = i == 3 ? "Night" : "";
        project.m_Names.Add(TakeOwnership(group));
    }
    ASSERT_EQ(Send(WM_SEC_SET_SECURITY_RECORD, 0, &project), 1);
    EXPECT_EQ(Send(WM_SEC_IS_ACTIVE, 0, &active), 1) << "a project with a named group, none used yet";
    EXPECT_EQ(active, 1);

    LRESULT answer = IDCANCEL;
    uint32_t shownCode = 0;
    RecordingWindow loader([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_SECURITY_GROUP)
            return 0;
        // The dialog works directly on the record it is sent and renames index 3 before it
        // answers, under Cancel as well as under OK.
        auto* groups = reinterpret_cast<AddressListSetting*>(lParam);
        shownCode = groups->m_ListFlag5;
        static_cast<IndexedNameSetting*>(groups->m_Names[3])->m_Name = "Day";
        return answer;
    });
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    CString text;
    EXPECT_EQ(Send(WM_SEC_SETTINGS, 0, nullptr), 0) << "cancelled";
    // The settings send a request code of their own and not the one used when a part's group is
    // being chosen.
    EXPECT_EQ(shownCode, UM_MANAGE_GROUPS_REQUEST);
    // List 4 still reads "Night" although the dialog wrote "Day" into its record: the cancelled
    // copy was dropped.
    ASSERT_EQ(Send(WM_UM_GET_LIST_TEXT, 4, &text), 1);
    EXPECT_STREQ(text, "Night");
    answer = IDOK;
    EXPECT_EQ(Send(WM_SEC_SETTINGS, 0, nullptr), 1);
    ASSERT_EQ(Send(WM_UM_GET_LIST_TEXT, 4, &text), 1);
    EXPECT_STREQ(text, "Day") << "the renamed group names its list";
    CString day("Day");
    int32_t number = 0;
    // The new name is also found by the search for a group's number, which gives the same list, 4.
    EXPECT_EQ(Send(WM_SEC_GET_GROUP_NUMBER, reinterpret_cast<WPARAM>(&day), &number), 1);
    EXPECT_EQ(number, 4);
    m_process.Table().UnregisterSlot(loader.Handle());
}

} // namespace UserManagerTests
