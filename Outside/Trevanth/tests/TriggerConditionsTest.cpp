// The trigger-condition library as the parts and the protocol manager use it: "PLUGINS\Trevanth.dll"
// loaded from the installation folder, every request through slot 17.
#include <gtest/gtest.h>

#include "CString.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

TextValuesEntry Entry(int32_t kind, int32_t handle, const char* text)
{
    TextValuesEntry entry;
    entry.m_Values[0] = kind;
    entry.m_Values[1] = handle;
    entry.m_Text = text;
    return entry;
}

FigureTextRecord Condition(const char* first, const char* second)
{
    FigureTextRecord condition;
    condition.m_field1 = first;
    condition.m_field3 = second;
    condition.m_FirstTexts.Add(Entry(TRIGGER_ENTRY_ADDRESS, 7, "D100"));
    condition.m_FirstTexts.Add(Entry(0, 0, "= 1"));
    condition.m_SecondTexts.Add(Entry(TRIGGER_ENTRY_ADDRESS, 8, "M5"));
    return condition;
}

class TriggerConditionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};
} // namespace

TEST_F(TriggerConditionsTest, LoadingRegistersSlot17AndFreeingEmptiesIt)
{
    EXPECT_NE(GetSlotWindow(SLOT_TRIGGER_CONDITIONS), nullptr);
    AfxFreeLibrary(m_library);
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_TRIGGER_CONDITIONS), nullptr);
}

TEST_F(TriggerConditionsTest, ConditionsAreKeptByNumberWithTheirEntriesAndTexts)
{
    const FigureTextRecord stored = Condition("D100 = 1", "M5");
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, 4, &stored), 1);
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, 0, &stored), 0); // no condition
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, 5, nullptr), 0);

    FigureTextRecord read;
    ASSERT_EQ(Send(WM_TRIG_GET_CONDITION, 4, &read), 1);
    ASSERT_EQ(read.m_FirstTexts.GetSize(), 2);
    EXPECT_EQ(read.m_FirstTexts[0].m_Values[1], 7);
    EXPECT_STREQ(read.m_FirstTexts[1].m_Text, "= 1");
    FigureTextRecord second;
    ASSERT_EQ(Send(WM_TRIG_GET_CONDITION_2, 4, &second), 1);
    EXPECT_EQ(second.m_SecondTexts[0].m_Values[1], 8);
    EXPECT_EQ(Send(WM_TRIG_GET_CONDITION, 9, &read), 0);

    CString text;
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT, 4, &text), 1);
    EXPECT_STREQ(text, "D100 = 1");
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT_2, 4, &text), 1);
    EXPECT_STREQ(text, "M5");
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT, 9, &text), 0);
    EXPECT_STREQ(text, "");
}

TEST_F(TriggerConditionsTest, APartsStoreNamesTheConditionByItsTriggerBlock)
{
    TriggerConditionSetting triggers;
    triggers.m_field10 = {21, 22};
    const FigureTextRecord first = Condition("first", "");
    const FigureTextRecord second = Condition("", "second");
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&triggers), &first), 1);
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION_2, reinterpret_cast<WPARAM>(&triggers), &second), 1);
    CString text;
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT, 21, &text), 1);
    EXPECT_STREQ(text, "first");
    EXPECT_EQ(Send(WM_TRIG_GET_TEXT_2, 22, &text), 1);
    EXPECT_STREQ(text, "second");
}

TEST_F(TriggerConditionsTest, PrepareReleaseAndStep)
{
    FigureTextRecord remapped = Condition("old", "old");
    remapped.m_FirstTexts[0].m_Text = "D200";
    EXPECT_EQ(Send(WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_STORE, &remapped), 1);
    EXPECT_STREQ(remapped.m_field1, "D200 = 1");
    EXPECT_STREQ(remapped.m_field3, "old");
    EXPECT_EQ(Send(WM_TRIG_PREPARE_CONDITION_2, TRIG_PREPARE_STORE, &remapped), 1);
    EXPECT_STREQ(remapped.m_field3, "M5");

    EXPECT_EQ(Send(WM_TRIG_RELEASE_CONDITION, 3, nullptr), 0);
    EXPECT_EQ(Send(WM_TRIG_STEP_CONDITION, 3, nullptr), 0);
    EXPECT_EQ(Send(WM_TRIG_STORE_CONDITION, 3, &remapped), 1);
    EXPECT_EQ(Send(WM_TRIG_RELEASE_CONDITION, 3, nullptr), 1);
    EXPECT_EQ(Send(WM_TRIG_STEP_CONDITION, 3, nullptr), 1);
    FigureTextRecord read; // a released condition is still there for a part that comes back
    EXPECT_EQ(Send(WM_TRIG_GET_CONDITION, 3, &read), 1);
}
