// The pilot lamp: its monitored address counts only in address mode 2, for registering, releasing,
// moving and checking alike; new lamps carry a condition and no serial number; the on state without
// a shape.
#include <gtest/gtest.h>

#include "LampsAndSwitches/CLamp.h"
#include "Canvas.h"
#include "PartOwnersTest.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

namespace
{
using namespace LampFields;

// Builds the record the tests here start from or edit towards. Mode and address are set
// independently, so a test can store an address that the mode leaves unused, such as address 11
// with mode 0.
LampRecord Lamp(uint32_t mode, uint32_t address)
{
    LampRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    AddressMode(record) = mode;
    MonitoredAddress(record) = address;
    record.m_StartPoint = CPoint(4, 4);
    record.m_EndPoint = CPoint(40, 30);
    return record;
}

class LampTest : public PartOwnersTest
{
};

TEST_F(LampTest, TheMonitoredAddressIsUsedOnlyInAddressModeTwo)
{
    // The rows run in order on one lamp, so each expected count depends on the rows before it. The
    // second row expects 1 and not 2: setting an equal record again must leave a single net use of
    // address 11.
    struct Step
    {
        const char* what;
        uint32_t mode;
        uint32_t address;
        int usesAfter;
    };
    CLamp lamp(CREATION_LOADED, Lamp(LAMP_ADDRESS_UNUSED, 11));
    EXPECT_EQ(m_addresses.Of(11), 0) << "a stored address of mode 0 stays unregistered";
    EXPECT_EQ(MonitoredAddress(lamp.Record()), 11u) << "and stays in the record";
    lamp.ReleaseReferences();
    EXPECT_EQ(m_addresses.Of(11), 0) << "and is never released";
    // Registering in mode 0 must add nothing either. A use counted here would carry over into the
    // counts the steps below expect.
    lamp.RegisterReferences();

    const Step steps[] = {
        {"mode 2 takes the address", LAMP_ADDRESS_MONITORED, 11, 1},
        {"the same record again", LAMP_ADDRESS_MONITORED, 11, 1},
        {"back to mode 0", LAMP_ADDRESS_UNUSED, 11, 0},
        {"mode 0 with another address", LAMP_ADDRESS_UNUSED, 12, 0},
        {"mode 2 again", LAMP_ADDRESS_MONITORED, 11, 1},
    };
    for (const Step& step : steps)
    {
        LampRecord next = Lamp(step.mode, step.address);
        ASSERT_EQ(lamp.SetRecord(&next), 1) << step.what;
        EXPECT_EQ(m_addresses.Of(11), step.usesAfter) << step.what;
        // Address 12 appears in a single row, stored under mode 0, so its count stays at 0 through
        // the whole sequence.
        EXPECT_EQ(m_addresses.Of(12), 0) << step.what;
    }
    // The last row left the lamp in mode 2 with one use of 11, so this release has something to
    // give back and takes the count from 1 to 0.
    lamp.ReleaseReferences();
    EXPECT_EQ(m_addresses.Of(11), 0);
}

TEST_F(LampTest, ACancelledSheetAndUndoBringTheAddressBack)
{
    CLamp lamp(CREATION_LOADED, Lamp(LAMP_ADDRESS_MONITORED, 11));
    // The state has to be saved before the edit, because RestoreState goes back to this record and
    // has to take up its address use again.
    lamp.SaveState();
    LampRecord unused = Lamp(LAMP_ADDRESS_UNUSED, 11);
    ASSERT_EQ(lamp.SetRecord(&unused), 1);
    EXPECT_EQ(m_addresses.Of(11), 0);
    ASSERT_EQ(lamp.RestoreState(), 1);
    EXPECT_EQ(m_addresses.Of(11), 1) << "undo";

    // Plays the property sheet: it edits the copy behind lParam, gives up that copy's address and
    // then cancels. The 0 stands where Count takes the message that adds a use, so this call
    // counts as a removal. Address 11 goes from 1 to 0 here and must be back at 1 when
    // EditProperties returns.
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this](UINT, WPARAM, LPARAM l) {
        auto& copy = *reinterpret_cast<LampRecord*>(l);
        m_addresses.Count(WM_DM_REMOVE_OBJECT_ADDRESS_USE, MonitoredAddress(copy), 0, WM_DM_REMOVE_OBJECT_ADDRESS_USE);
        AddressMode(copy) = LAMP_ADDRESS_UNUSED;
        return LRESULT(IDCANCEL);
    });
    EXPECT_EQ(lamp.EditProperties(), 0);
    EXPECT_EQ(m_addresses.Of(11), 1) << "the page's release is moved back";
    EXPECT_EQ(AddressMode(lamp.Record()), LAMP_ADDRESS_MONITORED);
}

TEST_F(LampTest, NewLampsCarryAConditionAndNoSerialNumber)
{
    CLamp lamp(CREATION_PLACED, LampRecord());
    EXPECT_EQ(PartFields::TriggerKind(lamp.Record(), 1), 1u);
    EXPECT_EQ(PartFields::TriggerKind(lamp.Record(), 2), 65u);
    // Compared with a freshly built record instead of a literal number, so the test holds whatever
    // serial number the record starts with: placing the lamp must not change it.
    EXPECT_EQ(PartFields::ObjectSerial(lamp.Record()), static_cast<int32_t>(LampRecord().m_ObjectSerial));
    EXPECT_EQ(lamp.GetTypeCode(), PART_LAMP);
}

TEST_F(LampTest, TheCheckTestsTheAddressInModeTwoAndTheFirstConditionNumber)
{
    // A first condition number of 0 is an address problem too, whatever the condition kind.
    const struct
    {
        // The two rules add up. Mode 2 with address 0 gives one problem and condition number 0
        // gives one, so the last row, which breaks both, expects 2. The third row has address 0
        // too, but in mode 0, and expects none.
        uint32_t mode;
        uint32_t address;
        uint32_t condition;
        uint32_t problems;
    } cases[] = {{LAMP_ADDRESS_MONITORED, 0, 7, 1},
                 {LAMP_ADDRESS_MONITORED, 11, 7, 0},
                 {LAMP_ADDRESS_UNUSED, 0, 7, 0},
                 {LAMP_ADDRESS_UNUSED, 0, 0, 1},
                 {LAMP_ADDRESS_MONITORED, 0, 0, 2}};
    for (const auto& c : cases)
    {
        LampRecord record = Lamp(c.mode, c.address);
        PartFields::Name(record) = "Lamp1";
        PartFields::TriggerKind(record, 1) = 0;
        PartFields::ConditionNumber(record, 1) = c.condition;
        CLamp lamp(CREATION_SERIALIZER_COPY, record);
        // The check record carries the screen size in and the problem counts out. A new one for
        // each case makes the counts start from zero.
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        lamp.Notify(NOTIFY_CHECK_OBJECT, &check);
        EXPECT_EQ(check.AddressProblemCount(), c.problems)
            << "mode " << c.mode << " address " << c.address << " condition " << c.condition;
        EXPECT_EQ(check.ButtonCount(), 0u) << "a lamp is no button";
        // HasProblem keeps the outcome of the check after Notify has returned, so it must agree
        // with the count in the check record.
        EXPECT_EQ(lamp.HasProblem(), c.problems != 0);
    }
}

TEST_F(LampTest, AnyShownStateButZeroIsOnAndTheOnStateWithoutAShapeKeepsTheDesign)
{
    LampRecord record = Lamp(LAMP_ADDRESS_UNUSED, 0);
    *PartStateTexts::Of(record).offText = "Off";
    *PartStateTexts::Of(record).onText = "On";
    EditorState(record) = 0;
    CLamp lamp(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    lamp.Query(5, &info);
    EXPECT_EQ(info.m_DisplayText, CString("Off"));
    // Record() gives access to the lamp's own record, so this changes the state without SetRecord.
    // The same info object is queried again, which means the second query has to replace the
    // earlier "Off".
    EditorState(lamp.Record()) = 3;
    lamp.Query(5, &info);
    EXPECT_EQ(info.m_DisplayText, CString("On")) << "editor state 3 is on";

    PartFields::DesignSource(lamp.Record()) = DESIGN_FROM_LIBRARY;
    // The editor state is still 3, so the lamp draws as on with its shape suppressed. Whatever
    // design the drawing uses for that, the record must still name the library afterwards.
    NoShapeWhenOn(lamp.Record()) = 1;
    EditorViewOptions view;
    Canvas on{60};
    lamp.Draw(&on.dc, &view);
    EXPECT_EQ(PartFields::DesignSource(lamp.Record()), DESIGN_FROM_LIBRARY) << "drawing leaves the record's design";
    EXPECT_TRUE(on.Restored());

    lamp.SelectStartPage(8);
    EXPECT_EQ(StartPage(lamp.Record()), 3) << "a lamp opens page 3 for item 8 whatever its settings";
}
} // namespace
