// The cross-reference registry: entries per key in the order of first use, usage items with the
// position they were reported at, the merges, the maxima and security groups shared per number.
#include "CCrossRefRegistry.h"

#include <gtest/gtest.h>

#include "Records/Values/CPictureLibraryList.h"
#include "TagFilesRequestContext.h"

namespace
{
// Builds a tag use from the parts that make up its key (device, station, address and bit) and the
// part name, which becomes the text of the usage item.
TagUseRef Tag(uint8_t device, uint8_t station, uint32_t address, int16_t bit, const char* part)
{
    TagUseRef reference;
    reference.m_DeviceNumber = device;
    reference.m_StationNumber = station;
    reference.m_AddressNumber = address;
    reference.m_BitNumber = bit;
    reference.m_PartName = part;
    return reference;
}

// Pictures, messages and scripts are reported with the same kind of reference; the Forward method
// that is called decides which list it joins.
NumberUseRef Number(int16_t number, const char* part)
{
    NumberUseRef reference;
    reference.m_Number = number;
    reference.m_PartName = part;
    return reference;
}
} // namespace

// Four uses end in three entries: Lamp1 and Lamp3 share a full address, while a different station
// or bit starts an entry of its own.
TEST(CCrossRefRegistry, TagUsesGroupByAddressInOrderOfFirstUse)
{
    CCrossRefRegistry registry;
    registry.SetPosition(3, 0);
    // The object number is registry state that later uses pick up. It goes 1, 2, 3 here, so Lamp1
    // is reported at object 1, both Lamp2 uses at 2 and Lamp3 at 3.
    registry.SetObjectNumber(1);
    registry.ForwardTagReference(Tag(1, 0, 100, 255, "Lamp1"));
    registry.AdvanceObjectNumber(1);
    registry.ForwardTagReference(Tag(1, 1, 100, 255, "Lamp2")); // another station
    registry.ForwardTagReference(Tag(1, 0, 100, 3, "Lamp2"));   // another bit
    registry.AdvanceObjectNumber(1);
    registry.ForwardTagReference(Tag(1, 0, 100, 255, "Lamp3"));

    const auto& tags = registry.TagUses();
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(3u, tags.size());
    EXPECT_EQ(0, tags[0]->m_Address.m_StationNumber);
    EXPECT_EQ(1, tags[1]->m_Address.m_StationNumber);
    EXPECT_EQ(3, tags[2]->m_Address.m_BitNumber);
    ASSERT_EQ(2u, tags[0]->m_Uses.size());
    EXPECT_EQ(CString("Lamp1"), tags[0]->m_Uses[0]->m_Text);
    EXPECT_EQ(1, UsageItem::ObjectNumber(*tags[0]->m_Uses[0]));
    EXPECT_EQ(3, UsageItem::ObjectNumber(*tags[0]->m_Uses[1]));
    EXPECT_EQ(3, UsageItem::ScreenNumber(*tags[0]->m_Uses[1]));
    EXPECT_EQ(0, UsageItem::ScreenKind(*tags[0]->m_Uses[1]));
}

// Both uses belong to message 5 and share an entry, but the position changes between them. The
// first item must keep the old position, which it could not do if it referred to the registry's
// current one.
TEST(CCrossRefRegistry, PositionsAreCopiedAtTheTimeOfTheUse)
{
    CCrossRefRegistry registry;
    registry.SetPosition(0, -1); // project-wide settings
    registry.ForwardMessageReference(Number(5, "Log"));
    // 40000 does not fit in 16 signed bits and becomes -25536; the usage item gives it back with
    // that sign.
    registry.SetPosition(static_cast<int16_t>(40000), 1);
    registry.ForwardMessageReference(Number(5, "Alarm"));
    const auto& uses = registry.MessageUses().at(0)->m_Uses;
    ASSERT_EQ(2u, uses.size());
    EXPECT_EQ(-1, UsageItem::ScreenKind(*uses[0]));
    EXPECT_EQ(0, UsageItem::ScreenNumber(*uses[0]));
    EXPECT_EQ(40000 - 65536, UsageItem::ScreenNumber(*uses[1])) << "widened with its sign";
}

TEST(CCrossRefRegistry, SecurityUsesShareOneEntryPerGroup)
{
    CCrossRefRegistry registry;
    // One reference is reused with changed fields. The group number alone picks the entry: Button1
    // and Button2 go to group 2, and Button2 goes once more to group 4.
    SecurityUseRef reference;
    reference.m_GroupNumber = 2;
    reference.m_PartName = "Button1";
    registry.ForwardSecurityReference(reference);
    reference.m_PartName = "Button2";
    registry.ForwardSecurityReference(reference);
    reference.m_GroupNumber = 4;
    registry.ForwardSecurityReference(reference);
    ASSERT_EQ(2u, registry.SecurityUses().size());
    EXPECT_EQ(2u, registry.SecurityUses()[0]->m_Uses.size());
    // The reference brings a number but no name, so the entry holds a single blank as its group
    // name.
    EXPECT_EQ(CString(" "), registry.SecurityUses()[0]->m_GroupName);
    EXPECT_EQ(4, registry.SecurityUses()[1]->m_GroupNumber);
}

// Pictures are merged by copying, unlike messages and scripts: two merges of two uses leave four
// references, and the registry still has its two.
TEST(CCrossRefRegistry, MergingPictureUsesCopiesThemEachTime)
{
    CCrossRefRegistry registry;
    registry.ForwardPictureReference(Number(7, "Pic1"));
    registry.ForwardPictureReference(Number(7, "Pic2"));
    registry.ForwardPictureReference(Number(9, "Nowhere")); // no picture carries 9

    CPictureLibraryList libraries;
    // The list takes ownership of the library and the library of its pictures. The raw pointer
    // kept here stays usable for the checks as long as libraries lives.
    auto* library = new CPictureLibrary;
    for (int number : {6, 7})
    {
        auto* picture = new CPictureEntry;
        picture->m_PictureNumber = number;
        library->m_Pictures.Add(TakeOwnership(picture));
    }
    libraries.m_Libraries.Add(TakeOwnership(library));
    // The use of picture 9 finds no picture, and the merge still succeeds.
    EXPECT_TRUE(registry.MergeInto(libraries));
    EXPECT_TRUE(registry.MergeInto(libraries));
    // Pictures lie in the order they were added, 6 and then 7, so index 1 is the one that was
    // used.
    auto* used = static_cast<CPictureEntry*>(library->m_Pictures[1]);
    ASSERT_EQ(4, used->m_References.GetSize());
    EXPECT_EQ(CString("Pic1"), static_cast<IndexedTextRecord*>(used->m_References[0])->m_Text);
    // The references run Pic1, Pic2, Pic1, Pic2: the second merge appends after the first.
    EXPECT_EQ(CString("Pic2"), static_cast<IndexedTextRecord*>(used->m_References[3])->m_Text);
    EXPECT_EQ(0, static_cast<CPictureEntry*>(library->m_Pictures[0])->m_References.GetSize());
    int index = -1;
    ASSERT_TRUE(registry.FindPictureEntry(7, index));
    EXPECT_EQ(2u, registry.PictureUses()[static_cast<size_t>(index)]->m_Uses.size())
        << "the registry keeps its own";
}

// The uses move out of the registry into the entry with the same number, so the second merge
// leaves the count at two where a copying merge would make it four. Entries whose number was not
// used stay empty.
TEST(CCrossRefRegistry, MessageAndScriptUsesAreHandedOverOnce)
{
    CCrossRefRegistry registry;
    registry.ForwardMessageReference(Number(3, "A"));
    registry.ForwardMessageReference(Number(3, "B"));
    registry.ForwardScriptReference(Number(8, "S"));
    std::vector<NumberedUseEntry> messages(2);
    messages[0].m_Number = 1;
    messages[1].m_Number = 3;
    EXPECT_TRUE(registry.MergeMessageUses(messages));
    EXPECT_TRUE(registry.MergeMessageUses(messages)) << "a second merge has nothing more to hand over";
    EXPECT_TRUE(messages[0].m_Uses.empty());
    ASSERT_EQ(2u, messages[1].m_Uses.size());
    EXPECT_EQ(CString("B"), messages[1].m_Uses[1]->m_Text);

    std::vector<NumberedUseEntry> scripts(1);
    scripts[0].m_Number = 8;
    registry.MergeScriptUses(scripts);
    EXPECT_EQ(1u, scripts[0].m_Uses.size());
}

// The two maxima are separate and start at 0. After 5, raising to 2 changes nothing, and raising
// the other to -3 leaves it at 0.
TEST(CCrossRefRegistry, MaximaOnlyRise)
{
    CCrossRefRegistry registry;
    EXPECT_EQ(0, registry.GetHighestAob());
    registry.RaiseMinimum(5);
    registry.RaiseMinimum(2);
    registry.RaiseMinimum2(-3);
    EXPECT_EQ(5, registry.GetHighestAob());
    EXPECT_EQ(0, registry.GetHighestAoss());
}

TEST(CCrossRefRegistry, ClearingAListEmptiesItsIndexToo)
{
    CCrossRefRegistry registry;
    registry.ForwardTagReference(Tag(1, 0, 1, 255, "x"));
    // If the lookup index kept the old key, the next use of the same address would be sent to an
    // entry that is gone. A single entry with a single use, "y", shows that list and index were
    // cleared together.
    registry.ClearTagUses();
    registry.ForwardTagReference(Tag(1, 0, 1, 255, "y"));
    ASSERT_EQ(1u, registry.TagUses().size());
    EXPECT_EQ(1u, registry.TagUses()[0]->m_Uses.size());

    TagFilesRequestContext context;
    EXPECT_EQ(nullptr, context.m_Registry.get());
    // The context starts without a registry and owns the one assigned here, which is freed with
    // the context.
    context.m_Registry = std::make_unique<CCrossRefRegistry>();
}

// The second 9 joins the first one's entry, so the numbers 9, 4 and 6 lie at indexes 0, 1 and 2.
TEST(CCrossRefRegistry, TheFindsAnswerTheFirstEntrysIndexAndLeaveItWhenNoneHasTheNumber)
{
    CCrossRefRegistry registry;
    for (int16_t number : {9, 4, 9, 6})
    {
        registry.ForwardPictureReference(Number(number, "P"));
        // The offsets keep the numbers of the three lists apart, for example 9, 109 and 209, so a
        // find that searched the wrong list would miss.
        registry.ForwardMessageReference(Number(static_cast<int16_t>(number + 100), "M"));
        registry.ForwardScriptReference(Number(static_cast<int16_t>(number + 200), "S"));
    }
    using Find = BOOL (CCrossRefRegistry::*)(int16_t, int&) const;
    const struct
    {
        const char* list;
        Find find;
        int16_t offset;
    } lists[] = {{"pictures", &CCrossRefRegistry::FindPictureEntry, 0},
                 {"messages", &CCrossRefRegistry::FindMessageEntry, 100},
                 {"scripts", &CCrossRefRegistry::FindScriptEntry, 200}};
    // 77 stands for an index the caller already had. A find that fails must leave it, so the rows
    // for 5 and 0 expect it back.
    const struct
    {
        int16_t number;
        BOOL found;
        int index;
    } cases[] = {{9, TRUE, 0}, {4, TRUE, 1}, {6, TRUE, 2}, {5, FALSE, 77}, {0, FALSE, 77}};
    for (const auto& list : lists)
        for (const auto& c : cases)
        {
            // The index is set again for each case; otherwise the result of an earlier hit could
            // pass as untouched.
            int index = 77;
            EXPECT_EQ(c.found, (registry.*list.find)(static_cast<int16_t>(c.number + list.offset), index))
                << list.list << " " << c.number;
            EXPECT_EQ(c.index, index) << list.list << " " << c.number;
        }
}
