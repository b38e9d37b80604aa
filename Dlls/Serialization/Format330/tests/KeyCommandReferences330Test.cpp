// The cross references of the format-3.30 key command: it has no address, so each counts among the
// parts without one (the first names the list by its kind text) and forwards one empty address, filled
// as device 0 and the whole word rather than left as it happened to be.
#include <gtest/gtest.h>

#include "CCrossRefRegistry.h"
#include "Format330/Records/CKeyCommandFileRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "ServiceDoubles.h"

namespace KeyCommandReferences330Tests
{
TEST(KeyCommandReferences330, EachKeyCommandCountsWithoutAnAddressAndTheFirstNamesTheList)
{
    ServiceDoubles services;
    CCrossRefRegistry registry;
    const char* const comments[] = {"Escape", "Enter"};
    for (const char* comment : comments)
    {
        KeyCommandRecord key;
        key.NameText() = "KeyCommand";
        key.m_Comment = comment;
        key.m_EndPoint = CPoint(20, 20);
        key.m_KeyCode = 6;
        ser330::CKeyCommandFileRecord record;
        record.SetScreenKind(0);
        record.FromEditorObject(key);
        ASSERT_EQ(record.AddCrossReferences(0, registry), TRUE);
    }
    EXPECT_EQ(0u, registry.m_ScreenSummary.ObjectCount()) << "the screen's walk counts the part, not its record";
    EXPECT_EQ(2u, registry.m_ScreenSummary.AddressProblemCount());
    EXPECT_EQ(CString("KeyCommand"), registry.m_ScreenSummary.FirstProblemName());
    ASSERT_EQ(1u, registry.TagUses().size()) << "both empty addresses are one entry";
    const TextArrayRecord& empty = *registry.TagUses()[0];
    EXPECT_EQ(0, empty.m_Address.m_DeviceNumber);
    EXPECT_EQ(255, empty.m_Address.m_BitNumber);
    EXPECT_EQ(0u, empty.m_Address.m_AddressNumber);
    EXPECT_EQ(2u, empty.m_Uses.size());
}
} // namespace KeyCommandReferences330Tests
