// The trigger conditions as the report asks them: the built "PLUGINS\Trevanth.dll" in a process with a
// slot table, every request through slot 17.
#include <gtest/gtest.h>

#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
LRESULT Ask(UINT message, WPARAM number, FigureTextRecord* record)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, number, reinterpret_cast<LPARAM>(record));
}

// The records' entries are copied inside the library: they go before it is freed.
void ExpectConditionsKeptUntilReleased()
{
    FigureTextRecord condition;
    condition.m_field1 = "D100 > 5";
    TextValuesEntry address;
    address.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
    address.m_Values[1] = 42;
    condition.m_FirstTexts.Add(address);
    ASSERT_EQ(Ask(WM_TRIG_STORE_CONDITION, 3, &condition), 1);
    condition.m_field1 = "changed after storing";

    FigureTextRecord answer;
    ASSERT_EQ(Ask(WM_TRIG_GET_CONDITION, 3, &answer), 1);
    EXPECT_STREQ(answer.m_field1, "D100 > 5");
    ASSERT_EQ(answer.m_FirstTexts.GetSize(), 1);
    EXPECT_EQ(answer.m_FirstTexts[0].m_Values[1], 42);

    FigureTextRecord unknown;
    unknown.m_field1 = "kept";
    EXPECT_EQ(Ask(WM_TRIG_GET_CONDITION, 4, &unknown), 0);
    EXPECT_STREQ(unknown.m_field1, "kept");
    EXPECT_EQ(Ask(WM_TRIG_STORE_CONDITION, 4, nullptr), 0);
    EXPECT_EQ(Ask(WM_TRIG_RELEASE_CONDITION, 3, nullptr), 1);
    EXPECT_EQ(Ask(WM_TRIG_GET_CONDITION, 3, &answer), 0);
}

TEST(TriggerConditions, KeepsEachConditionUntilItIsReleased)
{
    SlotTableProcess process;
    HINSTANCE library = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
    ASSERT_NE(library, nullptr);
    ExpectConditionsKeptUntilReleased();
    AfxFreeLibrary(library);
    EXPECT_EQ(GetSlotWindow(SLOT_TRIGGER_CONDITIONS), nullptr);
}
} // namespace
