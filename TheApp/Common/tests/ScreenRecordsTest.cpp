// The screen records: defaults of the screen list and screen record, their complete copies (flags,
// object lists with their address maps, the value map), the node tree and the structure diagram
// copied into a record that has no root yet, and the selection record.
#include <gtest/gtest.h>

#include "Records/Editor/GridFrameSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/StructureDiagramEntry.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/StructureDiagramRecord.h"

namespace
{
// The maps further down are filled and searched with separately built keys, so two calls with the
// same device and address must compare equal, or Lookup would miss the entry.
PackedDeviceAddress Address(uint8_t device, uint32_t address)
{
    PackedDeviceAddress key;
    key.m_Device = device;
    key.m_Address = address;
    return key;
}

// Returns a raw pointer that nothing here deletes: the caller hands it to a list through
// TakeOwnership or stores it in a record's m_Current.
StructureDiagramEntry* Node(const char* text, int32_t value)
{
    auto* node = new StructureDiagramEntry;
    node->m_DisplayText = text;
    node->m_LinkTypeCode = value;
    return node;
}
} // namespace

TEST(ScreenFileRequest, Defaults)
{
    ScreenFileRequest request;
    EXPECT_EQ(request.m_TypeCode, 66);
    EXPECT_EQ(request.m_ZoomText, "50%");
    EXPECT_EQ(request.m_ZoomFactor, 1.0f);
    EXPECT_EQ(request.m_ScreenKind, -1);
    // The eight words are compared as one array, so position matters: the zeros expected are
    // m_Option515Flag, third in the list, and the two popup words at the end.
    EXPECT_EQ((std::array<uint32_t, 8>{request.m_CreateMode, request.m_TitleBarFlag, request.m_Option515Flag,
                                        request.m_LeftIconFlag, request.m_RightIconFlag, request.m_Option516Flag,
                                        request.m_PopupMode, request.m_PopupOneShotFlag}),
              (std::array<uint32_t, 8>{1, 1, 0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(request.m_ObjectLists.m_FirstAddresses.GetCount(), 0);
    SmallFlagsRecord flags;
    EXPECT_EQ(flags.m_field1, 1);
    GridFrameSettings grid;
    EXPECT_EQ(grid.m_PitchY, 20);
    EXPECT_EQ(grid.m_Colour, 0xFFFF00u);
    EXPECT_EQ(ViewValueRecord().m_Values[1], 3u);
}

// One source is copied in two ways: by the constructor into a new record, and by CopyFrom into a
// record that already holds entries. The leftovers in the second show which members are replaced
// and which are merged.
TEST(ScreenFileRequest, CopyIsCompleteAndBoundedBySource)
{
    ScreenFileRequest source;
    source.m_Screens.Add(0x1000);
    source.m_Text = "request";
    source.m_FileName = "second";
    source.m_ZoomText = "200%";
    source.m_ZoomFactor = 2.0f;
    // The pointer stays usable after TakeOwnership because the source's list keeps the object
    // alive; its address is needed below to show that the copies hold another object.
    auto* flags = new SmallFlagsRecord;
    flags->m_ScreenKey = 9;
    source.m_Flags.Add(TakeOwnership(flags));
    source.m_ObjectLists.m_field2 = "objects";
    source.m_ObjectLists.m_field1[23] = 5;
    source.m_ObjectLists.m_FirstAddresses[Address(1, 10)] = 100;
    source.m_ObjectLists.m_SecondAddresses[Address(2, 20)] = 200;
    source.m_ValueMap[7] = 70;
    source.m_SecurityGroupReset = 1;
    source.m_ScreenOptionByte = 2;
    source.m_SecondScreenOptionByte = 3;

    ScreenFileRequest constructed(source);
    ScreenFileRequest assigned;
    // The target starts with things the source lacks: map key 8, two flag records against the
    // source's one, and the address key (3, 30). After CopyFrom the flag list must be down to 1
    // and the address map must have dropped (3, 30), while the value map holds both 7 and 8.
    assigned.m_ValueMap[8] = 80;
    assigned.m_Flags.Add(std::make_unique<SmallFlagsRecord>());
    assigned.m_Flags.Add(std::make_unique<SmallFlagsRecord>());
    assigned.m_ObjectLists.m_FirstAddresses[Address(3, 30)] = 300;
    assigned.CopyFrom(source);

    for (const ScreenFileRequest* copy : {&constructed, &assigned})
    {
        ASSERT_EQ(copy->m_Screens.GetSize(), 1);
        EXPECT_EQ(copy->m_Text, "request");
        EXPECT_EQ(copy->m_FileName, "second");
        EXPECT_EQ(copy->m_ZoomText, "200%");
        EXPECT_EQ(copy->m_ZoomFactor, 2.0f);
        // This has to be an ASSERT, since the next lines index element 0 and read through it.
        ASSERT_EQ(copy->m_Flags.GetSize(), 1);
        EXPECT_NE(copy->m_Flags[0], flags);
        EXPECT_EQ(static_cast<SmallFlagsRecord*>(copy->m_Flags[0])->m_ScreenKey, 9u);
        EXPECT_EQ(copy->m_ObjectLists.m_field2, "objects");
        EXPECT_EQ(copy->m_ObjectLists.m_field1[23], 5u);
        // Both lookups write to this variable. The first is only checked for being found and the
        // second overwrites it, so the 200 belongs to the key in m_SecondAddresses.
        uint32_t value = 0;
        EXPECT_EQ(copy->m_ObjectLists.m_FirstAddresses.GetCount(), 1);
        EXPECT_TRUE(copy->m_ObjectLists.m_FirstAddresses.Lookup(Address(1, 10), value));
        EXPECT_TRUE(copy->m_ObjectLists.m_SecondAddresses.Lookup(Address(2, 20), value));
        EXPECT_EQ(value, 200u);
        // The value map is merged, not replaced: the constructed copy has key 7 alone, the
        // assigned one had key 8 before and so counts 2.
        EXPECT_EQ(copy->m_ValueMap.GetCount(), copy == &constructed ? 1 : 2);
        uint16_t mapped = 0;
        EXPECT_TRUE(copy->m_ValueMap.Lookup(7, mapped));
        EXPECT_EQ(mapped, 70);
        EXPECT_EQ(copy->m_SecurityGroupReset, source.m_SecurityGroupReset);
        EXPECT_EQ(copy->m_ScreenOptionByte, source.m_ScreenOptionByte);
        EXPECT_EQ(copy->m_SecondScreenOptionByte, source.m_SecondScreenOptionByte);
    }

    // The assigned record keeps its own key beside the source's.
    uint16_t own = 0;
    EXPECT_TRUE(assigned.m_ValueMap.Lookup(8, own));
    EXPECT_EQ(own, 80);

    // Copying a record onto itself must change nothing. A CopyFrom that emptied the target's list
    // before reading the source would lose the flag record here, as both are the same object.
    assigned.CopyFrom(assigned);
    EXPECT_EQ(assigned.m_Flags.GetSize(), 1);
    EXPECT_EQ(assigned.m_ValueMap.GetCount(), 2);
}

// Assignment carries the key, the listed flag and the file name but skips m_StateIconIndex: the
// source holds 77, and the 5 set in the target beforehand must survive.
TEST(ScreenViewInfo, CopyLeavesTheListersWord)
{
    ScreenViewInfo source;
    source.m_ScreenKey = 12;
    source.m_Listed = 1;
    source.m_FileName = "name";
    source.m_StateIconIndex = 77;
    ScreenViewInfo copy;
    copy.m_StateIconIndex = 5;
    copy = source;
    EXPECT_EQ(copy.m_ScreenKey, 12u);
    EXPECT_EQ(copy.m_Listed, 1u);
    EXPECT_EQ(copy.m_FileName, "name");
    EXPECT_EQ(copy.m_StateIconIndex, 5u);
}

TEST(StructureDiagramEntry, CopyIsDeep)
{
    StructureDiagramEntry root;
    root.m_DisplayText = "root";
    // The pointer is kept after the entry has gone into the root's list, so that the source's
    // child can be changed once the copy exists.
    StructureDiagramEntry* child = Node("child", 1);
    child->m_SubEntries.Add(TakeOwnership(Node("grandchild", 2)));
    root.m_SubEntries.Add(TakeOwnership(child));
    root.m_ZoomText = "75%";

    StructureDiagramEntry copy(root);
    // This change tells a deep copy from a shared one: if both trees pointed at the same child,
    // the copy would now read "changed" instead of "child".
    child->m_DisplayText = "changed";
    ASSERT_EQ(copy.m_SubEntries.GetSize(), 1);
    auto* copiedChild = static_cast<StructureDiagramEntry*>(copy.m_SubEntries[0]);
    EXPECT_EQ(copiedChild->m_DisplayText, "child");
    // Checking the grandchild shows that the copy goes below the first level; its code 2 comes
    // from the Node call above.
    ASSERT_EQ(copiedChild->m_SubEntries.GetSize(), 1);
    EXPECT_EQ(static_cast<StructureDiagramEntry*>(copiedChild->m_SubEntries[0])->m_LinkTypeCode, 2);
    EXPECT_EQ(copy.m_ZoomText, "75%");
}

TEST(StructureDiagramRecord, CopyIntoARecordWithoutRootMakesOne)
{
    StructureDiagramRecord source;
    source.m_Current = Node("top", 3);
    source.m_Current->m_SubEntries.Add(TakeOwnership(Node("under", 4)));
    source.m_Callers.Add(TakeOwnership(Node("first", 5)));
    source.m_Overlays.Add(std::make_unique<ScreenFileRequest>());

    StructureDiagramRecord empty;
    // The target has no root to copy into, so the assignment must make an entry of its own, at
    // another address than the source's.
    empty = source;
    ASSERT_NE(empty.m_Current, nullptr);
    EXPECT_NE(empty.m_Current, source.m_Current);
    EXPECT_EQ(empty.m_Current->m_DisplayText, "top");
    ASSERT_EQ(empty.m_Current->m_SubEntries.GetSize(), 1);
    ASSERT_EQ(empty.m_Callers.GetSize(), 1);
    EXPECT_NE(empty.m_Callers[0], source.m_Callers[0]);
    EXPECT_EQ(empty.m_Overlays.GetSize(), 1);

    StructureDiagramRecord constructed(source);
    ASSERT_NE(constructed.m_Current, nullptr);
    EXPECT_EQ(constructed.m_Current->m_LinkTypeCode, 3);

    // A source without a root leaves none in the target; the lists take exactly the source's.
    StructureDiagramRecord rootless;
    // The target has a root at this point, asserted above, so the null and the two zero lengths
    // show that assignment clears what the source lacks instead of leaving it.
    constructed = rootless;
    EXPECT_EQ(constructed.m_Current, nullptr);
    EXPECT_EQ(constructed.m_Callers.GetSize(), 0);
    EXPECT_EQ(constructed.m_Overlays.GetSize(), 0);
}

// Values and records behave differently in a copy. The target's values 1 and 2 give way to the
// source's 4, but m_Records ends up empty: the target loses its own record and does not receive
// the source's GridFrameSettings.
TEST(SelectionListRecord, CopyTakesObjectsAndValuesAndFreesTheTargetsRecords)
{
    SelectionListRecord source;
    source.m_Values.Add(4);
    source.m_Records.AddNew<GridFrameSettings>();
    SelectionListRecord target;
    target.m_Values.Add(1);
    target.m_Values.Add(2);
    target.m_Records.AddNew<ViewValueRecord>();
    target.CopyFrom(source);
    ASSERT_EQ(target.m_Values.GetSize(), 1);
    EXPECT_EQ(target.m_Values[0], 4u);
    EXPECT_EQ(target.m_Records.GetSize(), 0);
    EXPECT_EQ(target.m_Objects.GetSize(), source.m_Objects.GetSize());
}
