// The where-used table through the slot: recording and withdrawing uses, the browser refresh notice,
// the in-use question and the link-area checks that read it.
#include "DeviceManagerFixture.h"

#include "AddressReferences.h"

#include "Contracts/DeviceManager/LinkAreaSizes.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace
{
// Checks the where-used table at two levels. The fixture tests go through the message slot on an
// opened project: they register an address, add or withdraw uses by its handle, and read the
// effect through the in-use question, the modified flag and the link-area checks. The two table
// tests at the end call AddressReferences directly, to reach moves between handles and the walking
// order of one address's uses.
class AddressReferencesTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        // A fatal failure here makes the test framework skip the test body, so the tests can rely
        // on an open project.
        ASSERT_EQ(Open(), 1);
    }
    LRESULT Add(AddressHandle handle, ReferenceUse use)
    {
        return SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
    }
    // Callers give just the usage kind and the reference; the remaining fields are then zero.
    LRESULT Remove(AddressHandle handle, ReferenceUse use)
    {
        return SendWith(WM_DM_REMOVE_ADDRESS_USE, handle, use);
    }
    // Asks by the address parsed from the text and not by a handle, so the answer reflects the
    // uses found for that address.
    LRESULT InUse(const char* text)
    {
        AddressTextRequest request;
        Validate(text, request);
        return SendWith(WM_DM_IS_ADDRESS_IN_USE, 0, request.m_Address);
    }
    int32_t Modified()
    {
        // Starting at -1 keeps a request that writes nothing from passing as either 0 or 1.
        int32_t modified = -1;
        SendWith(WM_DM_GET_MODIFIED, 0, modified);
        return modified;
    }
};

TEST_F(AddressReferencesTest, UsesMakeAnAddressUsedUntilTheLastGoes)
{
    const AddressHandle handle = Register("DR100");
    EXPECT_EQ(InUse("DR100"), 0) << "registered while reading, no uses yet";
    EXPECT_EQ(Add(handle, {4, 9, 1, 2}), 1);
    EXPECT_EQ(Add(handle, {4, 9, 1, 2}), 1) << "a settings area keeps equal uses twice";
    EXPECT_EQ(Modified(), 1);
    EXPECT_EQ(InUse("DR100"), 1);
    // The use was added with 1 and 2 in its last fields and is withdrawn with zeros there, so kind
    // and reference are enough to find it. One withdrawal takes one of the two equal uses, which
    // is why the address is still in use afterwards.
    EXPECT_EQ(Remove(handle, {4, 9}), 1);
    EXPECT_EQ(InUse("DR100"), 1);
    EXPECT_EQ(Remove(handle, {4, 9}), 1);
    EXPECT_EQ(InUse("DR100"), 0);
    EXPECT_EQ(Remove(handle, {4, 9}), 0) << "no uses left";
    EXPECT_EQ(Add(777, {4, 9}), 0) << "an unknown handle";
}

TEST_F(AddressReferencesTest, WithdrawingUnderAnotherUsageKindKeepsTheUses)
{
    const AddressHandle handle = Register("DR100");
    ASSERT_EQ(Add(handle, {4, 9}), 1);
    ASSERT_EQ(Add(handle, {30, 11}), 1);
    // Adding the uses set the flag, so it is cleared to show whether the next request sets it
    // again.
    Send(WM_DM_SET_MODIFIED, 0, 0);
    // The answer is 1 although kind 5 has no uses here: it tells that the address has uses, not
    // that one was removed. With no uses left at all, the answer is 0.
    EXPECT_EQ(Remove(handle, {5, 9}), 1);
    EXPECT_EQ(InUse("DR100"), 1);
    EXPECT_EQ(Modified(), 0) << "nothing was removed";
    EXPECT_EQ(Remove(handle, {4, 9}), 1);
    EXPECT_EQ(InUse("DR100"), 1) << "the screen's use stays";
}

TEST_F(AddressReferencesTest, ScreenUsesAreWithdrawnByTheirObjectReference)
{
    const AddressHandle handle = Register("DR100");
    ReferenceUse object{30, 11, 0, 0};
    ASSERT_EQ(Add(handle, object), 1);
    // Both uses carry object number 0, so the second is not taken for a new version of the first,
    // and each reference has to be withdrawn on its own.
    EXPECT_EQ(Add(handle, {30, 12}), 1) << "object number 0 is always added";
    EXPECT_EQ(Remove(handle, {30, 11}), 1);
    EXPECT_EQ(Remove(handle, {30, 12}), 1);
    EXPECT_EQ(InUse("DR100"), 0);
}

// A screen object's use: item 0 of its list under the screen's key, its value carrying the object's
// number in the upper half.
ScreenObjectRecord ObjectRecord(uint32_t screen, uint32_t reference, uint32_t objectNumber)
{
    ScreenObjectRecord record;
    record.m_OwnerKey = screen;
    // Object number 7 gives the value 0x70000, leaving the lower 16 bits zero.
    record.m_Objects.InsertAt(new CObjectGroupItem(reference, static_cast<int32_t>(objectNumber << 16), ""),
                              0, -1);
    return record;
}

TEST_F(AddressReferencesTest, ARecreatedScreenObjectKeepsItsPlaceUnderItsNewReference)
{
    const AddressHandle handle = Register("DR100");
    ScreenObjectRecord original = ObjectRecord(30, 501, 7);
    EXPECT_EQ(SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, handle, original), 1);
    // Reference 502 carries the same object number, 7, under the same screen key, and that pair
    // identifies the listed item. The number of uses therefore stays at one.
    ScreenObjectRecord recreated = ObjectRecord(30, 502, 7);
    EXPECT_EQ(SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, handle, recreated), 0)
        << "the listed item takes the reference";
    // Reference 501 was replaced by 502, so this finds nothing to remove, yet it answers 1 because
    // the address still has a use.
    EXPECT_EQ(SendWith(WM_DM_REMOVE_OBJECT_ADDRESS_USE, handle, original), 1);
    EXPECT_EQ(InUse("DR100"), 1) << "no item holds the old reference any more";
    EXPECT_EQ(SendWith(WM_DM_REMOVE_OBJECT_ADDRESS_USE, handle, recreated), 1);
    EXPECT_EQ(InUse("DR100"), 0);
    EXPECT_EQ(SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, 0, original), 0);
}

TEST_F(AddressReferencesTest, RefreshNoticeIsPostedUnlessABulkChangeRuns)
{
    const AddressHandle handle = Register("DR100");
    Add(handle, {4, 9});
    // The notice is posted and not sent, so it is counted only after the message queue has been
    // pumped.
    Pump();
    EXPECT_EQ(m_dialogLibrary->Count(WM_DLG_REFRESH_DEVICE_BROWSER), 1);
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_BULK_CHANGE);
    Add(handle, {4, 10});
    Remove(handle, {4, 10});
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_BULK_CHANGE);
    // Pumping after the scope has closed also shows that leaving it posts no notice for the
    // changes made inside.
    Pump();
    EXPECT_EQ(m_dialogLibrary->Count(WM_DLG_REFRESH_DEVICE_BROWSER), 1);
}

TEST_F(AddressReferencesTest, ClearingTheUsesMarksModified)
{
    const AddressHandle handle = Register("DR100");
    Add(handle, {4, 9});
    // Add has already set the flag; without this reset the check below would pass even if clearing
    // the uses did not mark anything.
    Send(WM_DM_SET_MODIFIED, 0, 0);
    EXPECT_EQ(Send(WM_DM_CLEAR_ADDRESS_USES), 1);
    EXPECT_EQ(Modified(), 1);
    EXPECT_EQ(InUse("DR100"), 0);
}

TEST_F(AddressReferencesTest, LinkAreasTakeTheirSizesAndCheckTheirUsedAddresses)
{
    const AddressHandle high = Register("LK90");
    ASSERT_NE(high, 0u);
    Add(high, {4, 1});
    EXPECT_EQ(Send(WM_DM_CHECK_LINK_AREA_ADDRESSES), 1);
    EXPECT_EQ(Send(WM_DM_CHECK_LINK_AREA_LIMIT, 0, 100), 1);
    // A count of 50 ends at 0x49, and the used address 0x90 lies beyond it.
    EXPECT_EQ(Send(WM_DM_CHECK_LINK_AREA_LIMIT, 0, 50), 0);
    EXPECT_EQ(Send(WM_DM_CHECK_LINK_AREA_LIMIT, 1, 50), 1) << "the relay area holds no such address";

    // The count's last address is written in decimal and read in nibbles: 91 ends at 0x90. Only used
    // addresses of the asked area beyond it count; a count of 0 or below leaves none inside.
    const AddressHandle unused = Register("LK95");
    ASSERT_NE(unused, 0u);
    Add(Register("LKR30"), {4, 2});
    struct Case
    {
        WPARAM area;
        LPARAM count;
        LRESULT inside;
    };
    // LK90 is stored as 0x90, so 91 still holds it while 90 ends at 0x89. In the same way LKR30
    // fits a count of 31, ending at 0x30, but not 30, ending at 0x29. Area 2 answers 1 even for
    // count 0, although both other areas hold a used address.
    for (const Case& check : {Case{0, 91, 1}, Case{0, 90, 0}, Case{0, 0, 0}, Case{0, -5, 0}, Case{1, 31, 1},
                              Case{1, 30, 0}, Case{1, 0, 0}, Case{2, 0, 1}})
        EXPECT_EQ(Send(WM_DM_CHECK_LINK_AREA_LIMIT, check.area, check.count), check.inside)
            << "area " << check.area << ", count " << check.count;
    Add(unused, {4, 3});
    EXPECT_EQ(Send(WM_DM_CHECK_LINK_AREA_LIMIT, 0, 91), 0) << "LK95 is used now";
    Remove(unused, {4, 3});
    Remove(high, {4, 1});
    // LK90 and LK95 remain registered, which shows again that registration without a use does not
    // count against the limit.
    EXPECT_EQ(Send(WM_DM_CHECK_LINK_AREA_LIMIT, 0, 0), 1) << "no used address is left in the link area";
    LinkAreaSizes sizes{50, 20};
    EXPECT_EQ(SendWith(WM_DM_SET_LINK_AREA_SIZES, 0, sizes), 1);
    // LKR30 is still used, and the second size, 20, ends at 0x19. The first size causes no
    // refusal, since no link address is in use any more.
    EXPECT_EQ(Send(WM_DM_CHECK_LINK_AREA_ADDRESSES), 0);
    uint32_t limit = 0;
    Send(WM_DM_GET_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&limit), 0x15);
    EXPECT_EQ(limit, 0x19u) << "20 addresses end at 19, in nibbles";
}

TEST_F(AddressReferencesTest, TagNamesAndCommentsAnswerZeroWhenMissing)
{
    const AddressHandle handle = Register("DR100");
    CString text = "kept";
    EXPECT_EQ(SendWith(WM_DM_GET_TAG_NAME, handle, text), 0);
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS_COMMENT, handle, text), 0);
    // A missing text leaves the caller's string as it was, so the answer 0 is the sign that
    // nothing was found.
    EXPECT_EQ(text, "kept");
    int32_t flag = 0;
    CString name = "Speed";
    EXPECT_EQ(Send(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&flag), reinterpret_cast<LPARAM>(&name)),
              0);
    CString bracketed = "[Speed] = 3 // [DR100]";
    // An answer of 1 does not mean that a name was replaced: no tag is named Speed, and the text
    // returns unchanged.
    EXPECT_EQ(SendWith(WM_DM_RESOLVE_BRACKETED_TAGS, 0, bracketed), 1);
    EXPECT_EQ(bracketed, "[Speed] = 3 // [DR100]");
}
// Numbering a screen's objects reaches their uses wherever they were filed, moved ones included,
// and counts each use once.
TEST(AddressReferencesTable, ObjectValuesReachMovedUsesOnce)
{
    AddressReferences table;
    const uint32_t screen = AddressReferences::kFirstScreenKey + 1;
    bool modified = false;
    bool inserted = false;
    ASSERT_EQ(table.AddUse(1, screen, CObjectGroupItem(5, 0, ""), 0, modified, inserted), 1);
    ASSERT_EQ(table.AddUse(2, screen, CObjectGroupItem(5, 0, ""), 0, modified, inserted), 1);
    ASSERT_EQ(table.AddUse(3, screen + 1, CObjectGroupItem(5, 0, ""), 0, modified, inserted), 1);
    // MoveUses carries over the whole set of uses of handle 1, while MoveUsageKind takes just this
    // screen's uses from handle 2. The value below must reach both destinations.
    table.MoveUses(1, 4);
    table.MoveUsageKind(2, 6, screen);
    // The two uses under handles 4 and 6 are counted. Handle 3 holds the same reference 5, but
    // under the next screen's key, so it stays out.
    EXPECT_EQ(table.SetObjectValue(screen, 5, 0x20000), 2);
    for (const AddressHandle handle : {4u, 6u})
    {
        CObjectGroupList* list = nullptr;
        ASSERT_TRUE(table.Find(handle) != nullptr && table.Find(handle)->Lookup(screen, list));
        CObjectGroupItem item;
        list->GetAt(0, item);
        EXPECT_EQ(item.m_Value, 0x20000) << handle;
    }
    EXPECT_EQ(table.SetObjectValue(screen, 7, 0x30000), 0) << "another object";
    table.Drop(4);
    table.Drop(6);
    EXPECT_EQ(table.SetObjectValue(screen, 5, 0x20000), 0) << "their uses are gone";
    table.RemoveAll();
    // Handle 3 was never dropped, so its use under this key could only have gone with RemoveAll.
    EXPECT_EQ(table.SetObjectValue(screen + 1, 5, 0x20000), 0);
}

// An address used on many screens: its uses walk in the order of a plain map of ten buckets, which the
// browser shows, and each lookup keeps finding its list as uses come, move and go.
TEST(AddressReferencesTable, ManyScreenKeysWalkAsTenBucketsAndStayFound)
{
    AddressReferences table;
    // This map is the yardstick for the order. Every change to the table is repeated here in the
    // same sequence, because the walk within a bucket depends on the order of insertions and
    // removals.
    CMap<uint32_t, uint32_t, int, int> plain;
    plain.InitHashTable(10);
    bool modified = false;
    bool inserted = false;
    for (uint32_t screen = AddressReferences::kFirstScreenKey; screen < AddressReferences::kFirstScreenKey + 400; ++screen)
    {
        // The screen key doubles as the object's reference, so the removal loop can name both with
        // one value.
        ASSERT_EQ(table.AddUse(1, screen, CObjectGroupItem(screen, 0, ""), 0, modified, inserted), 1);
        plain[screen] = 0;
    }
    for (uint32_t screen = AddressReferences::kFirstScreenKey; screen < AddressReferences::kFirstScreenKey + 400; screen += 3)
    {
        ASSERT_EQ(table.RemoveUse(1, screen, screen, modified), 1);
        plain.RemoveKey(screen);
    }
    // Offset 1 is not a multiple of 3, so the loop above left it in place and there is a list to
    // move.
    table.MoveUsageKind(1, 2, AddressReferences::kFirstScreenKey + 1);
    plain.RemoveKey(AddressReferences::kFirstScreenKey + 1);
    // A kind that went and comes back takes the head of its bucket again.
    for (uint32_t screen : {AddressReferences::kFirstScreenKey + 3, AddressReferences::kFirstScreenKey + 33})
    {
        ASSERT_EQ(table.AddUse(1, screen, CObjectGroupItem(screen, 0, ""), 0, modified, inserted), 1);
        plain[screen] = 0;
    }

    const UsageMap* usages = table.Find(1);
    ASSERT_NE(usages, nullptr);
    // Of 400 keys 134 are removed, one is moved away and two return, which leaves 267. Equal
    // counts also make sure that neither walk below ends early unnoticed.
    ASSERT_EQ(usages->GetCount(), plain.GetCount());
    POSITION expected = plain.GetStartPosition();
    for (POSITION at = usages->GetStartPosition(); at != nullptr;)
    {
        uint32_t kind = 0, plainKind = 0;
        CObjectGroupList* list = nullptr;
        int unused = 0;
        usages->GetNextAssoc(at, kind, list);
        ASSERT_NE(expected, nullptr);
        plain.GetNextAssoc(expected, plainKind, unused);
        EXPECT_EQ(kind, plainKind);
        CObjectGroupList* found = nullptr;
        // Looking a key up must lead to the very list that the walk met, not merely to one with
        // equal contents.
        EXPECT_TRUE(usages->Lookup(kind, found) && found == list) << kind;
    }
    CObjectGroupList* gone = nullptr;
    EXPECT_FALSE(usages->Lookup(AddressReferences::kFirstScreenKey, gone)) << "its last use was withdrawn";
    EXPECT_FALSE(usages->Lookup(AddressReferences::kFirstScreenKey + 1, gone)) << "moved to another address";
    ASSERT_NE(table.Find(2), nullptr);
    EXPECT_TRUE(table.Find(2)->Lookup(AddressReferences::kFirstScreenKey + 1, gone) && gone != nullptr);
}

} // namespace
