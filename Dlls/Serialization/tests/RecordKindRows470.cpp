/*
 * Builds the test rows for six record kinds, each on a base and on a library screen, and holds the
 * hand-written byte layouts those rows are checked against. Each row pairs a filler, which sets
 * fields on a record the profile's factory made, with a bytes function that spells out the stream
 * those fields must give. RecordKindHarness::Run calls both later, through the lambdas kept in the
 * row. A value changed in a filler must therefore be changed in its bytes function too, and often
 * in the row's checkBack. Screen kind 2 selects the library form, which adds eight bytes to the
 * stream.
 */
#include "RecordKindRows470.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "FormatProfile.h"
#include "PartRecordFills.h"
#include <cstring>

#include "Records/InputsAndDisplays/CCalendarFileRecord.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillRecord;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PresetBack;

namespace
{
// Appends an address as eight bytes: device, zero, bit, zero, then the number in 32 bits. It
// returns the builder it was given, so the last four bytes of a condition can be chained on:
// Address(bytes, 1, 3, 100).U8(3).U8(0).U16(0) makes twelve.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The screen kind goes to the factory through the row and also picks the row's name, the filler's
// form and the expected bytes. Only 2 means library here; another value takes the base form. The
// lambdas capture it by value because the harness calls them after this function has returned.
RecordKindRow MessageDisplayRow(const FormatProfile* profile, const std::string& prefix, int32_t screenKind)
{
    // The braces set the first six members by position, so their order must follow the struct. The
    // rest keep their defaults; with fillEditor left empty, the given editor record reaches
    // checkBack just as the factory made it, which is why the check leaves that parameter unnamed.
    RecordKindRow row{prefix + (screenKind == 2 ? "MessageDisplay_LibraryScreen" : "MessageDisplay_BaseScreen"),
                      profile,
                      TYPE_MESSAGE_DISPLAY,
                      screenKind,
                      IsRecordClass<CMessageDisplayFileRecord>,
                      IsEditorClass<MessageDisplayRecord>};
    row.fillRecord = FillRecord<CMessageDisplayFileRecord>(
        [screenKind](CMessageDisplayFileRecord& record) { rows470::FillMessageDisplay(record, screenKind == 2); });
    row.expectedBytes = [screenKind] { return rows470::MessageDisplayBytes(screenKind == 2); };
    // Run calls this before ToEditorObject. Clearing the type code makes the check below
    // meaningful: without it, a code the factory had already set would pass even if the conversion
    // never wrote one.
    row.presetBack = PresetBack<MessageDisplayRecord>([](MessageDisplayRecord& back) { back.m_TypeCode = 0; });
    row.checkBack = CheckBack<MessageDisplayRecord>(
        [](RecordKindServices& kit, const MessageDisplayRecord&, MessageDisplayRecord& back)
        {
            EXPECT_EQ(TYPE_MESSAGE_DISPLAY, back.m_TypeCode);
            EXPECT_STREQ("Msg", back.NameText());
            // A failed ASSERT leaves only this lambda, and Run goes on with its later steps. Both
            // are needed before the lookup, since a missing variable or a zero handle would give
            // no valid index.
            ASSERT_EQ(2, back.m_Variables.GetSize());
            ASSERT_NE(0u, back.m_Variables[0].AddressHandle());
            // Handles count from one, so handle 1 reads entry 0 of the device manager's list. The
            // 100 is the number FillMessageDisplay puts into the first slot.
            EXPECT_EQ(100u, kit.devices.m_addresses.at(back.m_Variables[0].AddressHandle() - 1).m_AddressNumber);
        });
    row.storesBackAlike = false; // the stored fields hold design bytes no editor record carries
    return row;
}

// The scale is a parameter because the expected text setting of this kind depends on the format
// whose rows are built; the filler leaves that field as the factory's record has it.
RecordKindRow ChrInputRow(const FormatProfile* profile, const std::string& prefix, int32_t screenKind,
                          uint8_t freshScale)
{
    RecordKindRow row{prefix + (screenKind == 2 ? "ChrInput_LibraryScreen" : "ChrInput_BaseScreen"),
                      profile,
                      TYPE_CHR_INPUT,
                      screenKind,
                      IsRecordClass<CChrInputFileRecord>,
                      IsEditorClass<ChrInputRecord>};
    row.fillRecord = FillRecord<CChrInputFileRecord>(
        [](CChrInputFileRecord& record)
        {
            record.m_ObjectName = "N1";
            // These counts must agree with the 2 and 1 passed to ChrInputBytes below, which
            // derives the stored counts, the list lengths and an offset from them.
            record.m_Field.m_CountB = 2;
            record.m_Field.m_CountA = 1;
            record.m_DesignListB.fill(0x04030201);
            // The value has to be nonzero for the row to prove anything: ChrInputBytes expects a
            // zero entry for list A, so a store that copied this field would fail the comparison.
            record.m_DesignListA.fill(0x0D0C0B0A); // list A is stored as zeros
        });
    row.expectedBytes = [screenKind, freshScale]
    { return rows470::ChrInputBytes(screenKind == 2, 2, 1, freshScale); };
    row.presetBack = PresetBack<ChrInputRecord>([](ChrInputRecord& back) { back.m_TypeCode = 0; });
    row.checkBack = CheckBack<ChrInputRecord>(
        [](RecordKindServices&, const ChrInputRecord&, ChrInputRecord& back)
        {
            EXPECT_EQ(TYPE_CHR_INPUT, back.m_TypeCode);
            EXPECT_STREQ("N1", back.NameText());
        });
    row.storesBackAlike = false; // the stored design lists are no editor record's
    return row;
}

// Only the name is set, so the row pins down the defaults of a freshly made record. A changed
// default shows up as a difference from NumInputNewRecordBytes.
RecordKindRow NumInputRow(const FormatProfile* profile, const std::string& prefix, bool library)
{
    RecordKindRow row{prefix + (library ? "NumInput_NewOnLibraryScreen" : "NumInput_NewOnBaseScreen"),
                      profile,
                      TYPE_NUM_INPUT,
                      library ? 2 : 0,
                      IsRecordClass<CNumInputFileRecord>,
                      IsEditorClass<NumInputRecord>};
    row.fillRecord =
        FillRecord<CNumInputFileRecord>([](CNumInputFileRecord& record) { record.m_ObjectName = "N1"; });
    row.expectedBytes = [library] { return rows470::NumInputNewRecordBytes(library); };
    // The conditions take 12 bytes each and the texts 4 each: 156 + 24 + 8 = 188, and the library
    // level adds 8 to make 196. Run compares this with the length of the expected bytes, so it
    // catches a slip in the hand-written layout itself.
    row.expectedSize = library ? 196u : 188u; // 156 + two conditions + the two texts
    row.presetBack = PresetBack<NumInputRecord>([](NumInputRecord& back) { back.m_TypeCode = 0; });
    row.checkBack = CheckBack<NumInputRecord>(
        [](RecordKindServices&, const NumInputRecord&, NumInputRecord& back)
        {
            EXPECT_EQ(TYPE_NUM_INPUT, back.m_TypeCode);
            EXPECT_STREQ("N1", back.NameText());
        });
    row.storesBackAlike = false; // a new record's defaults are no editor record's save
    return row;
}

RecordKindRow CalendarRow(const FormatProfile* profile, const std::string& prefix, int32_t screenKind)
{
    RecordKindRow row{prefix + (screenKind == 2 ? "Calendar_LibraryScreen" : "Calendar_BaseScreen"),
                      profile,
                      TYPE_CALENDAR,
                      screenKind,
                      IsRecordClass<CCalendarFileRecord>,
                      IsEditorClass<CalendarRecord>};
    row.fillRecord = FillRecord<CCalendarFileRecord>(
        [screenKind](CCalendarFileRecord& record) { rows470::FillCalendar(record, screenKind == 2); });
    row.expectedBytes = [screenKind] { return rows470::CalendarBytes(screenKind == 2); };
    row.presetBack = PresetBack<CalendarRecord>([](CalendarRecord& back) { back.m_TypeCode = 0; });
    row.checkBack = CheckBack<CalendarRecord>(
        [](RecordKindServices& kit, const CalendarRecord&, CalendarRecord& back)
        {
            EXPECT_EQ(TYPE_CALENDAR, back.m_TypeCode);
            EXPECT_STREQ("Cal", back.NameText());
            // The address must be checked first, because the lookup subtracts one from the handle
            // and zero stands for no address. The 500 comes from m_ClockAddress in FillCalendar.
            ASSERT_NE(0u, back.ClockAddress());
            EXPECT_EQ(500u, kit.devices.m_addresses.at(back.ClockAddress() - 1).m_AddressNumber);
        });
    row.storesBackAlike = false; // the stored fields hold design bytes no editor record carries
    return row;
}

RecordKindRow NumDisplayRow(const FormatProfile* profile, const std::string& prefix, bool library)
{
    RecordKindRow row{prefix + (library ? "NumDisplay_NewOnLibraryScreen" : "NumDisplay_NewOnBaseScreen"),
                      profile,
                      515,
                      library ? 2 : 0,
                      IsRecordClass<CNumDisplayFileRecord>,
                      IsEditorClass<NumDisplayRecord>};
    row.fillRecord =
        FillRecord<CNumDisplayFileRecord>([](CNumDisplayFileRecord& record) { record.m_ObjectName = "N1"; });
    // NumDisplayNewRecordBytes stops four bytes before the end of the record, so the closing zero
    // word is added here. Without it the base form would be 144 bytes instead of 148.
    row.expectedBytes = [library] { return rows470::NumDisplayNewRecordBytes(library).U32(0).Bytes(); };
    // Worked out, 128 + 12 + 8 = 148 on a base screen, and the eight library bytes bring it to
    // 156.
    row.expectedSize = library ? 156u : 148u; // 128 + the condition + the two padded texts
    row.presetBack = PresetBack<NumDisplayRecord>([](NumDisplayRecord& back) { back.m_TypeCode = 0; });
    row.checkBack = CheckBack<NumDisplayRecord>(
        [](RecordKindServices&, const NumDisplayRecord&, NumDisplayRecord& back)
        {
            EXPECT_EQ(515, back.m_TypeCode);
            EXPECT_STREQ("N1", back.NameText());
        });
    row.storesBackAlike = false; // a new record's defaults are no editor record's save
    return row;
}

RecordKindRow MessageSwitchRow(const FormatProfile* profile, const std::string& prefix, int32_t screenKind)
{
    RecordKindRow row{prefix + (screenKind == 2 ? "MessageSwitch_LibraryScreen" : "MessageSwitch_BaseScreen"),
                      profile,
                      512,
                      screenKind,
                      IsRecordClass<CMessageSwitchFileRecord>,
                      IsEditorClass<MessageSwitchRecord>};
    // The filler takes no screen kind, so both rows start from the same field values. The
    // difference between their streams has to come from the screen kind the record was made with.
    row.fillRecord = FillRecord<CMessageSwitchFileRecord>(&rows470::FillMessageSwitch);
    row.expectedBytes = [screenKind] { return rows470::MessageSwitchBytes(screenKind == 2); };
    row.presetBack = PresetBack<MessageSwitchRecord>([](MessageSwitchRecord& back) { back.m_TypeCode = 0; });
    row.checkBack = CheckBack<MessageSwitchRecord>(
        [](RecordKindServices& kit, const MessageSwitchRecord&, MessageSwitchRecord& back)
        {
            EXPECT_EQ(512, back.m_TypeCode);
            EXPECT_STREQ("Sw", back.NameText());
            EXPECT_EQ(1u, back.SwitchKind());
            ASSERT_NE(0u, back.SwitchAddressHandle());
            EXPECT_EQ(300u, kit.devices.m_addresses.at(back.SwitchAddressHandle() - 1).m_AddressNumber);
            ASSERT_EQ(2, back.m_Entries.GetSize());
            EXPECT_EQ(CString("ab"), back.m_Entries[0].EntryText());
            EXPECT_EQ(CString("cde"), back.m_Entries[1].EntryText());
            EXPECT_EQ(7u, back.m_Entries[0].MessageNumber());
        });
    row.storesBackAlike = false; // the stored fields hold design bytes no editor record carries
    // Run calls this right after the load and the first store, before anything is placed on the
    // loaded record. The copy tests the copy constructor: a member it failed to carry over, such
    // as an entry or a text, would change the stored bytes. A copy is also needed because the
    // record arrives as const.
    row.checkLoaded = [](const CFileRecord& loaded, const std::string& bytes)
    {
        const auto copy =
            std::make_unique<CMessageSwitchFileRecord>(dynamic_cast<const CMessageSwitchFileRecord&>(loaded));
        EXPECT_EQ(bytes, ArchiveImage::Store([&](CArchive& ar) { copy->Serialize(ar); }))
            << "a copy stores the same";
    };
    return row;
}
} // namespace

namespace rows470
{
// The blocks the layouts share: an unused address, a condition of none, a packed date-time component.
ExpectedBytes& NoAddress(ExpectedBytes& bytes)
{
    // An unused address is not all zeros: its bit byte is 255. A zero there would be a different
    // address to the byte comparison.
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}

ExpectedBytes& NoCondition(ExpectedBytes& bytes)
{
    // The four bytes after the address begin with 255, which is what tells this from the
    // conditions stored with 3 in that place. The whole block is twelve bytes.
    return NoAddress(bytes).U8(255).U8(0).U16(0);
}

// A date-time component stored as packed decimal digits.
CalendarComponent PackedDecimal(uint32_t bcd)
{
    // The component starts zeroed and only its first four bytes are overwritten, so the remaining
    // ones stay zero as the layout expects. Packed decimal keeps one digit in four bits: 0x24
    // stands for 24, not for 36.
    CalendarComponent component = {};
    std::memcpy(component.data(), &bcd, sizeof bcd);
    return component;
}

// Sets the fields that MessageDisplayBytes spells out. The values mostly differ from their
// neighbours, so that two swapped fields change the stream instead of passing unnoticed.
void FillMessageDisplay(CMessageDisplayFileRecord& display, bool library)
{
    display.m_PartHeader.m_Head.m_Number = 4;
    display.m_ObjectName = "Msg";
    display.m_Head.m_Head.m_Number = 2;
    display.m_Head.m_HeadFlag = 1;
    display.m_DisplayCondition = {{0, 0, 255, 0, 0}, 3, 0, 0};
    MessageDisplayBody& body = display.m_Body;
    // The list is positional and follows the declaration order of the body's members. A member
    // inserted or moved there shifts the values after it, and the stream then no longer matches.
    body = {2, 2, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 1, 1, 2, 3, 3, 0x09, {}, 0, 5, 12, 40, 20, 77, {}, 1, 1, 1, 1};
    if (library)
    {
        // On a library screen the body's level byte is stored as 0 and the level goes into the
        // separate block instead, here as 0x105. On a base screen the body keeps the 5 from the
        // list above.
        body.m_Level = 0;
        display.m_LibraryLevel.m_Level = 0x105;
    }
    display.m_DesignListB[0] = 0x04030201;
    display.m_DesignListA[0] = 0x08070605;
    display.m_Slots[0] = {{1, 0, 255, 0, 100}, 2, {}};
    display.m_Slots[1] = {{1, 0, 255, 0, 102}, 1, {}};
    display.m_MessageText = "ab\\@cd\\@";
    display.m_Tail = {0x07, 11, 12, 3, {4, 4, 36, 16}};
    display.m_ControlAddress1 = {1, 0, 255, 0, 200};
    display.m_ControlAddress2 = {1, 0, 3, 0, 210};
}

// The layout of FillMessageDisplay's values, written out field by field. Statement order is stream
// order, so a field added to the format has to be inserted at its exact place.
std::string MessageDisplayBytes(bool library)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(4).U32(0).U32(0);
    Address(bytes, 0, 255, 0).U8(3).U8(0).U16(0); // display condition
    // The first byte counts the head with its texts: 12 bytes of head, 4 for "Msg" with its
    // terminator and 4 for the empty text, 20 in all. A longer name in the filler changes this
    // sum.
    bytes.U8(12 + 4 + 4).U8(30).U16(2).U32(1).U32(0).PaddedText("Msg").PaddedText("");
    bytes.U8(2).U8(2).U8(2).U8(1).I16(3).I16(4).I16(5).I16(6).I16(7).I16(8);
    bytes.U8(9).U8(10).U8(0).U8(1).U8(1).U8(1).U8(2).U8(3).U8(3).U8(0x09).U16(0);
    bytes.U8(0).U8(library ? 0 : 5).I16(12).I16(40).I16(20).I16(77).U16(0).U8(1).U8(1).U8(1).U8(1);
    // The library level takes eight bytes between the body and the design lists, so everything
    // after it moves by eight on a library screen.
    if (library)
        bytes.I32(0x105).I32(0);
    bytes.U32(0x04030201).U32(0x08070605);
    Address(bytes, 1, 255, 100).U8(2).U8(0).U16(0);
    Address(bytes, 1, 255, 102).U8(1).U8(0).U16(0);
    bytes.PaddedText("ab\\@cd\\@");
    bytes.U8(0x07).U8(11).U8(12).U8(3).I16(4).I16(4).I16(36).I16(16);
    Address(bytes, 1, 255, 200);
    Address(bytes, 1, 3, 210);
    return bytes.Bytes();
}

// Fills the record that CalendarBytes describes. Only the year and month of both date sets are
// given values; the other components keep what the new record holds, which the layout expects to
// be zero.
void FillCalendar(CCalendarFileRecord& calendar, bool library)
{
    calendar.m_ObjectName = "Cal";
    calendar.m_Head = {{0, 17, 3}, 1, 10, {}};
    CalendarDisplayBlock& display = calendar.m_Display;
    display.m_DisplayMode = 1;
    display.m_FormatFlags = 0x31;
    display.m_Option1 = 1;
    display.m_TextX = 50;
    display.m_TextY = 15;
    display.m_TextColour = 7;
    display.m_PlateColour = 9;
    display.m_FontNumber = 12;
    display.m_VerticalScale = 2;
    display.m_HorizontalScale = 3;
    display.m_AlignmentByte = 17;
    display.m_UseBits = 0x03; // year and month
    display.m_SecondSet = 1;
    // The array index is the position in the stream, where the month comes before the year, so
    // index 1 is the year.
    display.m_First[1] = PackedDecimal(0x24); // the year's slot
    display.m_First[0] = PackedDecimal(0x12); // the month's
    display.m_Second[1] = PackedDecimal(0x25);
    display.m_Second[0] = PackedDecimal(0x01);
    calendar.m_ClockAddress = {1, 0, 255, 0, 500};
    calendar.m_Design = {100, 30, 77, 0, 1, 1, 1, 1};
    calendar.m_DesignListB[0] = 0x04030201;
    calendar.m_DesignListA[0] = 0x08070605;
    calendar.m_Security.m_Level = library ? 0 : 5;
    // This is set for both screens on purpose of the layout: the base form has no place for it, so
    // a base record that stored 0x105 would come out eight bytes too long.
    calendar.m_LibraryLevel.m_Level = 0x105;
}

std::string CalendarBytes(bool library)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);                     // part header
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0).U8(255).U8(0).U16(0); // display condition
    // The size byte is 10 bytes of head, 6 for the name with its surrounding zeros and 4 for the
    // empty text, which makes 20.
    bytes.U8(10 + 6 + 4).U8(17).U16(3).I16(1).I16(10).U8(0).U8(0);
    // The name is preceded by a zero byte here, so PaddedText does not fit. The length 6 must be
    // given explicitly, because a string built from the bare literal would end at that first zero
    // and be empty.
    bytes.Raw(std::string("\0Cal\0\0", 6)).PaddedText("");
    bytes.U8(1).U8(2).U8(0x31).U8(1).I16(50).I16(15).U8(7).U8(9).U8(0).U8(12).U8(1).U8(0).U8(2).U8(3).U8(0).U8(17);
    bytes.U16(0).U8(0x03).U8(0).U8(1).U8(0);
    const uint32_t first[7] = {0x12, 0x24, 0, 0, 0, 0, 0};  // month, year, hour, day, second, minute, weekday
    const uint32_t second[7] = {0x01, 0x25, 0, 0, 0, 0, 0};
    // Each component takes eight bytes, the packed value and a zero word, so the two sets of seven
    // make 112 bytes.
    for (uint32_t value : first)
        bytes.U32(value).U32(0);
    for (uint32_t value : second)
        bytes.U32(value).U32(0);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(500);                            // clock address
    bytes.U16(100).U16(30).U16(77).U16(0).U8(1).U8(1).U8(1).U8(1);        // design block
    bytes.U32(0x04030201).U32(0x08070605);                               // both design lists
    bytes.U8(library ? 0 : 5).U8(0).U8(0).U8(0);                         // security byte
    if (library)
        bytes.I32(0x105).I32(0);
    return bytes.Bytes();
}

// Spells out a character input record with the given list lengths. Entries of list B are expected
// as 0x04030201, the value the row's filler uses, and entries of list A as zero.
std::string ChrInputBytes(bool libraryScreen, uint8_t countB, uint8_t countA, uint8_t freshScale)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0); // part header
    NoCondition(bytes);                      // operation condition
    bytes.U8(16).U8(27).U16(0).U16(0).U16(10);
    bytes.PaddedText("N1").PaddedText("");
    // Offsets count from the size byte that follows the part header and the condition, 24 bytes
    // into the stream. The head with its texts takes 16 and the blocks up to the field block 68,
    // giving 84. The eight library bytes are not counted in it.
    const uint32_t field = 16 + 68;
    // The third word points past the 12-byte field block and both lists: with counts 2 and 1 it is
    // 84 + 12 + 12 = 108.
    bytes.U32(field).U32(0).U32(field + 4u * (countB + countA) + 12).U32(0);
    bytes.U32(0).U16(0).U16(0).U16(0).U16(0);                        // body: reserved, width, height
    bytes.U8(40).U8(20).U8(0).U8(0).U8(1).U8(2).U16(1000);           // characters, colours, flag, mode
    bytes.I16(0).I16(0);                                             // point
    bytes.I16(0).I16(0).U8(0).U8(0).U8(0).U8(2).U8(1);               // text setting
    bytes.U8(0).U8(freshScale).U8(freshScale).U8(0).U8(0).U16(0);
    NoAddress(bytes);                                                // input address
    bytes.U8(28).U8(0).U8(0).U8(2);                                  // colours and levels
    if (libraryScreen)
        bytes.I32(0).I32(0);
    bytes.U16(0).U16(0).U16(0).U16(0).U8(1).U8(1).U8(countB).U8(countA);
    for (int i = 0; i < countB; ++i)
        bytes.U32(0x04030201);
    for (int i = 0; i < countA; ++i)
        bytes.U32(0);
    bytes.U32(0);
    NoAddress(bytes);
    NoAddress(bytes);
    bytes.U32(0).U32(0);              // address block
    bytes.U16(0).U16(0);              // display condition size
    return NoCondition(bytes).Bytes(); // display condition
}
// Writes the first part of a numeric input record and stops after the list counts. The caller
// appends the list entries, if the counts are not zero, and then the options, so lists of
// different contents can share this start.
ExpectedBytes BytesToDesignLists(bool libraryScreen, uint8_t countB, uint8_t countA, uint16_t displayConditionSize)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0); // part header
    NoCondition(bytes);                      // operation condition
    bytes.U8(16).U8(19).U16(0).U16(0).U16(10);
    bytes.PaddedText("N1").PaddedText("");
    // As in the character input layout, offsets start 24 bytes into the stream. The field block is
    // at 16 + 80 = 96, and the options follow its 12 bytes and the lists: 108 with empty lists,
    // and 4 more for each entry.
    const uint32_t field = 16 + 80, options = field + 12 + 4u * (countB + countA);
    bytes.U32(field).U32(0).U32(options).U32(options + displayConditionSize + 32);
    bytes.U32(0).U16(0).U16(0).U16(0).U16(0);                      // body: reserved, width, height
    bytes.U8(0).U8(1).U8(2).U8(0).U8('.').U8(2).U8(0).U8(0);       // number format, address mode
    bytes.U8(0).U8(0).U8(0).U8(28).U8(0).U8(2).U16(3001);          // colours, levels, keypad
    if (libraryScreen)
        bytes.I32(0).I32(0);
    bytes.I16(0).I16(0);                                           // keypad position
    bytes.I16(0).I16(0).U8(0).U8(0).U8(0).U8(2).U8(1).U32(0).U8(0).U16(0); // text setting
    NoAddress(bytes);                                              // input address
    NoAddress(bytes);                                              // second address
    return bytes.U16(0).U16(0).U16(0).U16(0).U8(1).U8(1).U8(countB).U8(countA);
}

// Continues where the design lists end and stops just before the display condition, which the
// caller appends. The size given here must be the one given to BytesToDesignLists, since that
// function works it into the last offset of the head.
ExpectedBytes& OptionsToDisplayCondition(ExpectedBytes& bytes, uint16_t displayConditionSize, uint8_t limitBits)
{
    bytes.U8(0).U8(0).U8(0).U8(limitBits);    // options
    bytes.U32(0).U32(0).U32(0).U32(0);        // upper and lower limit
    NoAddress(bytes);                         // third address
    return bytes.U8(0).U8(1).U16(1).U16(displayConditionSize).U16(0);
}
std::string NumInputNewRecordBytes(bool libraryScreen)
{
    // A named builder is needed because OptionsToDisplayCondition takes a non-const reference, to
    // which a temporary cannot bind. No list entries are added between the two calls, as a new
    // record has none.
    ExpectedBytes bytes = BytesToDesignLists(libraryScreen);
    return NoCondition(OptionsToDisplayCondition(bytes)).U32(0).U32(0).Bytes();
}

// Returns the builder rather than the finished string, so that a caller can add the closing bytes
// itself, as NumDisplayRow does with one zero word.
ExpectedBytes NumDisplayNewRecordBytes(bool libraryScreen)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);                     // part header
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0).U8(255).U8(0).U16(0); // display condition
    bytes.U8(20).U8(18).U16(0).U16(0).U16(10).U32(0);            // head: 12 + 4 + 4
    bytes.PaddedText("N1").PaddedText("");
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0); // value address
    bytes.U32(0).U32(0);                    // reserved
    bytes.U8('.').U8(0).U16(0).U32(0);      // decimal point, display mode
    bytes.U8(0).U8(0).U8(0).U8(1).U16(0).U16(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0);
    bytes.U16(0).U8(0).U8(0).U16(0); // body
    if (libraryScreen)
        bytes.I32(0).I32(0);
    bytes.U32(0).U32(0).U32(0).U32(0);                         // upper and lower limit
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0);                    // third address
    bytes.U8(0).U8(1).U16(1);                                  // extra block
    bytes.U16(0).U16(0).U16(0).U16(0).U8(1).U8(1).U8(0).U8(0); // field block
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0);                    // second address
    bytes.U32(0);                                              // colours
    return bytes;
}

void FillMessageSwitch(CMessageSwitchFileRecord& record)
{
    partfills::MessageSwitch(record, 5);
    // Set after the shared filler, so this condition is the one that stands. Its address and the 3
    // are the twelve bytes MessageSwitchBytes writes right after the part header.
    record.m_OperationCondition = {{1, 0, 3, 0, 100}, 3, 0, 0};
}

std::string MessageSwitchBytes(bool library)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(4).U32(0).U32(0);
    Address(bytes, 1, 3, 100).U8(3).U8(0).U16(0); // operation condition
    bytes.U8(12 + 4 + 4).U8(28).U16(2).U32(0).U32(0).PaddedText("Sw").PaddedText("");
    bytes.I16(2).U8(1).U8(2);
    Address(bytes, 1, 255, 300);
    bytes.I16(4).I16(4).I16(36).I16(16).I16(5).I16(10);
    bytes.U8(9).U8(10).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(16).U16(0);
    // One filler serves both screens, yet the level byte is 5 on a base screen and 0 on a library
    // screen, where 0x105 follows in the eight-byte block.
    bytes.U8(0).U8(library ? 0 : 5).U8(3).U8(0).I16(40).I16(20).I16(77).U16(0).U8(1).U8(1).U8(1).U8(0);
    if (library)
        bytes.I32(0x105).I32(0);
    bytes.U32(0x04030201);
    // The 0 and the 4 that open the two entries match where their texts begin: "ab" is padded to
    // four bytes, so "cde" starts at 4. The closing 7 is the message number that the row's
    // checkBack reads from the first entry.
    bytes.U16(0).U8(11).U8(12).U8(1).U8(0).I16(7);
    bytes.U16(4).U8(13).U8(14).U8(0).U8(0).I16(-1);
    bytes.PaddedText("ab").PaddedText("cde");
    return bytes.Bytes();
}

// Each row keeps the address of the profile, so the profile must outlive the returned rows. The
// prefix starts every row's name, which serves as the test's name, so it should hold only letters,
// digits and underscores and differ between formats whose rows run in one suite. The scale reaches
// only the two character input rows.
std::vector<RecordKindRow> Rows(const FormatProfile& profile, const std::string& prefix,
                                uint8_t chrInputFreshScale)
{
    return {NumDisplayRow(&profile, prefix, false),
            NumDisplayRow(&profile, prefix, true),
            MessageSwitchRow(&profile, prefix, 0),
            MessageSwitchRow(&profile, prefix, 2),
            MessageDisplayRow(&profile, prefix, 0),
            MessageDisplayRow(&profile, prefix, 2),
            CalendarRow(&profile, prefix, 0),
            CalendarRow(&profile, prefix, 2),
            ChrInputRow(&profile, prefix, 0, chrInputFreshScale),
            ChrInputRow(&profile, prefix, 2, chrInputFreshScale),
            NumInputRow(&profile, prefix, false),
            NumInputRow(&profile, prefix, true)};
}
} // namespace rows470
