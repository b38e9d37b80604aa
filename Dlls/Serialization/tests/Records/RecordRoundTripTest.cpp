// Every record class: GetRecordSize equals the bytes Serialize writes, and a loaded record saves back
// to the same bytes. A record class joins by adding a row to kRecordClasses: a maker of a default
// record and a filler that gives every stored field a value of its own.
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/Figures/CEllipseFigureFileRecord.h"
#include "Records/Figures/CFixedPolygonFileRecord.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Figures/CLineFigureFileRecord.h"
#include "Records/Figures/CPaintFigureFileRecord.h"
#include "Records/Figures/CPictureFigureFileRecord.h"
#include "Records/Figures/CPieFigureFileRecord.h"
#include "Records/Figures/CPolygonFigureFileRecord.h"
#include "Records/Figures/CPolylineFigureFileRecord.h"
#include "Records/Figures/CRectangleFigureFileRecord.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/Figures/CEmptyFigureFileRecord.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/InputsAndDisplays/CVideoDisplayFileRecord.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"
#include "ExpectedBytes.h"
#include "TestFigureRecord.h"
#include "TestButtonRecord.h"
#include "TestPartRecords.h"

namespace
{
// Runs a table of record classes through two tests. For each row a maker builds a record, a filler
// gives it values and StoreRecord turns it into bytes; a second record from the same maker then
// loads those bytes. The first test compares the sizes and the bytes of both records, the second
// cuts off the last byte and expects the load to raise the end-of-file error. Maker and filler of
// a row belong together: the filler casts the base reference to the class the maker creates, and
// settings that the load depends on, such as the screen kind or a group's members, are the maker's
// work.
struct RecordClass
{
    // Printed with a failed check; since one test covers the whole table, this is what tells which
    // class failed.
    const char* name;
    // Called twice per test, for the record that is filled and for the one that is loaded, so it
    // must give an equal, new record each time.
    std::function<std::unique_ptr<CFileRecord>()> make;
    // Called once on a new record. Some fillers append to lists, so a second call on the same
    // record would double their entries.
    std::function<void(CFileRecord&)> fill;
};

// The 2 and the 1 that end m_Field go with the two entries of m_DesignListB and the one of
// m_DesignListA. Change a list and its count together, or the load reads another number of entries
// than was stored.
void FillNumDisplay(CFileRecord& record)
{
    auto& display = static_cast<CNumDisplayFileRecord&>(record);
    display.m_ObjectName = "Level";
    display.m_ObjectComment = "tank 2";
    display.m_Head.m_HeadFlag = 1;
    display.m_ValueAddress = {1, 0, 255, 0, 100};
    display.m_Format = {',', 2, {}};
    display.m_Body.m_TypeByte = 0x1A;
    display.m_Body.m_LimitBits = 0x47;
    display.m_Body.m_Level = 3;
    display.m_LibraryLevel = {9, 0};
    display.m_UpperLimit = {1, 0, 255, 0, 200, 0, 0, 0};
    display.m_LowerLimit = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    // 0x30000 needs more than 16 bits, so a load that drops the upper half of an address gives
    // different bytes when saved again.
    display.m_ThirdAddress = {2, 1, 4, 0, 0x30000};
    display.m_Extra = {1, 2, 300};
    display.m_Field = {61, 21, 5, 0, 1, 1, 2, 1};
    display.m_DesignListB = {0x01020304, 0x05060708};
    display.m_DesignListA = {0x0A0B0C0D};
    display.m_SecondAddress = {1, 0, 255, 0, 101};
    display.m_Colours = {4, 5, 0};
    // The expression's size and text length are set by hand next to its code and text. The text
    // has four characters while m_TextLength is 8, so the length is not a plain character count;
    // look at both numbers when changing the code or the text.
    display.m_Expression.m_Size = {28, 0};
    display.m_Expression.m_Head = {{4, 0, 0, 0, 0}, 2, 0, 10};
    // The loop variable's type turns the int literals into bytes; Add appends, so the code list
    // must be empty before.
    for (uint8_t byte : {9, 8, 7, 0})
        display.m_Expression.m_Code.Add(byte);
    display.m_Expression.m_Text = "@1*2";
    display.m_Expression.m_TextLength = 8;
    display.m_DisplayCondition = {{1, 0, 255, 0, 5}, 4, 0, 0};
}

// Fills one expression for a record that holds two of them. The first code byte and the text come
// from the caller, so the two differ and a load that mixes them up is noticed.
void FillExpression(PartExpression& expression, uint8_t code, const char* text)
{
    expression.m_Size = {28, 0};
    expression.m_Head = {{4, 0, 0, 0, 0}, 2, 0, 10};
    // The casts are needed: a braced list in a range-for must have elements of one type, and code
    // is a uint8_t while a bare 8 would be an int.
    for (uint8_t byte : {code, uint8_t(8), uint8_t(7), uint8_t(0)})
        expression.m_Code.Add(byte);
    expression.m_Text = text;
    expression.m_TextLength = 8;
}

// Works like FillNumDisplay, but with an input address, key pad settings, a condition for display
// and one for operation, and two expressions. The two conditions differ in their address, 5
// against 6, so reading them in the wrong order changes the saved bytes.
void FillNumInput(CFileRecord& record)
{
    auto& input = static_cast<CNumInputFileRecord&>(record);
    input.m_ObjectName = "Setpoint";
    input.m_ObjectComment = "oven";
    input.m_Head.m_HeadFlag = 1;
    input.m_Body.m_Width = 60;
    input.m_Body.m_DecimalPlaces = 2;
    input.m_Body.m_TypeByte = 0x1A;
    input.m_Body.m_DecimalPoint = ',';
    input.m_Body.m_Levels = 0x21;
    input.m_Body.m_KeypadScreen = 3005;
    input.m_LibraryLevel = {9, 4};
    // A negative coordinate beside a positive one; the sign has to survive the load.
    input.m_KeypadPosition = {-5, 7};
    input.m_Setting.m_TextX = 3;
    input.m_Setting.m_AlignmentByte = 18;
    input.m_InputAddress = {1, 0, 255, 0, 100};
    input.m_SecondAddress = {1, 0, 255, 0, 101};
    input.m_Field = {61, 21, 5, 0, 1, 1, 2, 1};
    input.m_DesignListB = {0x01020304, 0x05060708};
    input.m_Options = {0x35, 3, 1, 0xCF};
    input.m_UpperLimit = {1, 0, 255, 0, 200, 0, 0, 0};
    input.m_LowerLimit = {0x10, 0x27, 0, 0, 0, 0, 0, 0};
    input.m_ThirdAddress = {2, 1, 4, 0, 0x30000};
    input.m_Extra = {1, 2, -300};
    input.m_DisplayConditionSize = {12, 0};
    input.m_DisplayCondition = {{1, 0, 255, 0, 5}, 4, 0, 0};
    input.m_OperationCondition = {{1, 0, 255, 0, 6}, 4, 0, 0};
    // Code byte 9 with "@1*2" against 6 with "@2+1" keeps the two expressions apart.
    FillExpression(input.m_Expression1, 9, "@1*2");
    FillExpression(input.m_Expression2, 6, "@2+1");
}

// The 1 before the last value of m_Field goes with the single entry given to m_DesignListB. The
// same filler serves the plain and the library-screen row, so it must set nothing that holds for
// one of them alone.
void FillChrInput(CFileRecord& record)
{
    auto& input = static_cast<CChrInputFileRecord&>(record);
    input.m_ObjectName = "Batch";
    input.m_ObjectComment = "code";
    input.m_Head.m_CodeWord = 1;
    input.m_Body.m_Width = 90;
    input.m_Body.m_DataCharacters = 16;
    input.m_Body.m_ValueWord1 = 2000;
    input.m_Point = {-3, 9};
    input.m_Setting.m_FontCode = 34;
    input.m_Setting.m_HorizontalScale = 24;
    input.m_InputAddress = {1, 0, 255, 0, 100};
    input.m_Colours = {5, 1, 0x12, 2};
    input.m_LibraryLevel = {6, 7};
    input.m_Field = {91, 21, 5, 0, 1, 1, 1, 2};
    input.m_DesignListB = {0x01020304};
    // The last address is left at its default on purpose of coverage: an entry without values
    // still has its place in the block and must be stored and loaded like the others.
    input.m_Addresses = {0x2B, 4, 1, 1, {1, 0, 255, 0, 101}, {130, 0, 3, 0, 102}, {}};
    input.m_DisplayConditionSize = {12, 0};
    input.m_DisplayCondition = {{1, 0, 255, 0, 5}, 4, 0, 0};
}

// One of two fillers for the same form. This one sets the bit members and leaves the header's
// other values at their defaults; FillWordOperation replaces the whole header and sets the word
// members. Rows pass one or the other to FillBitButton or FillBitCommand.
void FillBitOperation(BitOperationForm& form)
{
    form.m_Header.m_Number = 4;
    form.m_CommentCheck = 1;
    form.m_Operation = {0xF0, {0, 0}, 1, 1, 0};
    form.m_OperatedBit = {1, 2, 3, 0, 100};
    form.m_Option = {6, {}};
}

void FillWordOperation(BitOperationForm& form)
{
    // The whole header is replaced here, 52 included, where FillBitOperation sets the number
    // alone; the word members that follow belong to this header.
    form.m_Header = {0, 52, 5};
    form.m_WordCommentCheck = 1;
    form.m_Word = {0x87, 3, 3, 0};
    // The four addresses differ in their last value, and the third one, 0x20000, goes beyond 16
    // bits, so a swapped or shortened address shows.
    form.m_WordAddresses = {UsedTagEntry{1, 0, 255, 0, 200}, UsedTagEntry{1, 0, 4, 0, 201},
                            UsedTagEntry{2, 1, 255, 0, 0x20000}, UsedTagEntry{1, 0, 255, 0, 203}};
}

// The form's filler is a parameter, so the bit and the word operation are tried inside the same
// button values. It runs last and touches nothing but m_Form.
void FillBitButton(CFileRecord& record, void (*fillForm)(BitOperationForm&))
{
    auto& button = static_cast<CBitButtonFileRecord&>(record);
    button.m_ObjectName = "Pump";
    button.m_ButtonGeometry = {0, 0, 80, 40, 0x55, 1, 7, 0};
    button.m_ButtonAddress = {1, 2, 3, 0, 400};
    button.m_Label1Text = "On";
    button.m_LibraryLevels = {3, 4};
    fillForm(button.m_Form);
}

// The command counterpart of FillBitButton, with the same choice of form filler. The condition
// comes with a text here, and its address 0x10000 has a low half of zero, so losing the upper half
// would leave nothing of it.
void FillBitCommand(CFileRecord& record, void (*fillForm)(BitOperationForm&))
{
    auto& command = static_cast<CBitCommandFileRecord&>(record);
    command.m_PartHeader.m_Head.m_Number = 9;
    command.m_ObjectName = "BitCommand";
    command.m_ObjectComment = "reset the counter";
    command.m_DisplayCondition = {{3, 1, 255, 0, 0x10000}, 4, 1, 0};
    command.m_DisplayConditionText = "PLC1:D0";
    fillForm(command.m_Form);
}

// Serves the five fixed polygon rows through their common base. The number of points comes from
// the record itself, so the filler needs no change for a class with another number.
void FillFixedPolygon(CFileRecord& record)
{
    auto& polygon = static_cast<CFixedPolygonFileRecord&>(record);
    polygon.m_Block = {2, 5, 3, 5, -7, 300, 12, 13, 10, 0xF2, 1, 9, 200, 0xAB, 13};
    // The head's first byte repeats the record's own point count; the cast is needed because
    // braces refuse a narrowing conversion.
    polygon.m_Head = {static_cast<uint8_t>(polygon.GetPointCount()), 0x11, 0x2233};
    // Point i becomes (-i, 1000 + i): point 2 is (-2, 1002). No two points are alike and x never
    // equals y, so points or coordinates read in another order are noticed.
    for (int i = 0; i < polygon.GetPointCount(); ++i)
        polygon.m_Points[i] = {static_cast<int16_t>(-i), static_cast<int16_t>(1000 + i)};
}

// Serves both the polyline and the polygon row through their common base, since the point list
// belongs to that base.
void FillPointList(CFileRecord& record)
{
    auto& figure = static_cast<CPointListFigureFileRecord&>(record);
    figure.m_Block = {2, 3, 3, 5, -7, 300, 12, 13, 22, 0xF2, 1, 9, 200, 0xAB, 13};
    figure.m_List.m_Reserved = 0x5A;
    // The count is one less than the number of points: three points are added below and 2 is
    // stored. The load goes by this count, so change the two together.
    figure.m_List.m_Count = 2;
    for (int16_t i = 0; i < 3; ++i)
        figure.m_List.m_Points.Add(ShortPoint{static_cast<int16_t>(-i), static_cast<int16_t>(1000 + i)});
}

// Also called by the row for a Windows font, which changes the font number afterwards.
void FillTextFigure(CFileRecord& record)
{
    auto& text = static_cast<CTextFigureFileRecord&>(record);
    text.m_Header.m_Left = -5;
    text.m_Header.m_FontNumber = 7;
    text.m_Header.m_Alignment = 0x92;
    text.m_Header.m_RegisteredTextNumber = 300;
    // A value in a reserved byte: the record has to carry it through, not write a zero in its
    // place.
    text.m_Header.m_Reserved35 = 0xEE;
    // The carriage return and the line feed are part of the text and must come back as two
    // characters.
    text.m_Text = "two\r\nlines";
}

// Covers a lamp with a condition text and two label texts of different length, "On" and "Off", so
// that exchanged labels change the bytes.
void FillLamp(CFileRecord& record)
{
    auto& lamp = static_cast<CLampFileRecord&>(record);
    lamp.m_ObjectName = "Pilot";
    lamp.m_ObjectComment = "red";
    lamp.m_OperationCondition = {{1, 0, 3, 0, 100}, 3, 1, 0};
    lamp.m_OperationConditionText = "lamp";
    lamp.m_State.m_StateRef = {1, 0, 5, 0, 200};
    lamp.m_State.m_CountA = 1;
    lamp.m_State.m_CountB = 2;
    lamp.m_DesignListB[0] = 0x04030201;
    lamp.m_DesignListA = {5, 6};
    lamp.m_Label.m_LabelX = 3;
    lamp.m_Library.m_Groups = 0x30;
    lamp.m_Label1Text = "On";
    lamp.m_Label2Text = "Off";
}

// The states cover different forms of the same block: a picture, a design with as many colour
// entries as its head names, and states whose head has 0 there and which hold two entries. The
// lead state is a member of its own and not one of m_States.
void FillMultiLamp(CFileRecord& record)
{
    auto& lamp = static_cast<CMultiLampFileRecord&>(record);
    lamp.m_ObjectName = "Levels";
    lamp.m_ObjectComment = "tank";
    lamp.m_Header.m_HeadFlag = 1;
    // The leading 3 goes with m_States[0] to m_States[2] below. These are indexed and not added,
    // so the new record must already hold them.
    lamp.m_StateCount = {3, 1, 0};
    lamp.m_MonitorAddress = {1, 0, 255, 0, 300};
    lamp.m_Display[8] = 101;
    lamp.m_Display[61] = 4;
    lamp.m_LibraryLevel = {5, 0};
    lamp.m_LeadState.m_Head = {1, 0, 0};
    lamp.m_LeadState.m_ColourEntries = {{1, 2, 0, 3}, {}};
    lamp.m_LeadState.m_StateText = "Off";
    lamp.m_States[0].m_Head = {0x83, 0, 12}; // a picture
    lamp.m_States[0].m_StateText = "Pic";
    lamp.m_States[1].m_Head = {1, 3, 40}; // a design of three colour entries
    // Three entries for the 3 in the middle of the head above; their values all differ, so an
    // entry read from the wrong place is noticed.
    lamp.m_States[1].m_ColourEntries = {{1, 2, 0, 3}, {4, 5, 0, 6}, {7, 8, 0, 9}};
    lamp.m_States[1].m_Tail = {77, 6, 0};
    lamp.m_States[2].m_Head = {0x81, 0, 0};
    lamp.m_States[2].m_ColourEntries = {{9, 9, 0, 1}, {}};
    // The line break inside the text must survive as it stands.
    lamp.m_States[2].m_StateText = "Two\nlines";
}

// A group with members of the kinds the entries' types make, as a save or a load puts them in place.
template <class Group, class EditorGroup> std::unique_ptr<CFileRecord> MakeGroup(std::initializer_list<int32_t> types)
{
    // The editor group serves as a list of types: CreateMembersFor reads its entries and gives the
    // file group its members. This happens in the maker because the record that is loaded needs
    // the same members before Serialize runs.
    EditorGroup editor;
    for (int32_t type : types)
    {
        // The casts give the branches of the conditional one common pointer type. A type other
        // than the key button and the screen command gets a BitCommandRecord, so a new member kind
        // needs a branch of its own here.
        PartsRecord* entry = type == TYPE_KEY_BUTTON      ? static_cast<PartsRecord*>(new KeyButtonRecord)
                             : type == TYPE_SCREEN_COMMAND ? static_cast<PartsRecord*>(new ScreenCommandRecord)
                                                          : static_cast<PartsRecord*>(new BitCommandRecord);
        // Sets the code from the list, so the entry carries the requested type whatever its
        // constructor put there.
        entry->m_TypeCode = type;
        editor.m_SubOperations.Add(entry);
    }
    auto group = std::make_unique<Group>();
    // The editor group ends with this function while the file group lives on, so the members are
    // made here and must not need the entries later.
    group->CreateMembersFor(editor);
    return group;
}

// Fills a group that MakeGroup has already given its members; it adds none itself. On a group
// without members the count would be 0 and the loop would do nothing.
template <class Group> void FillGroup(CFileRecord& record)
{
    auto& group = static_cast<Group&>(record);
    group.m_GroupHeader.m_Length = 16;
    // Taken from the members in place: 3 for the multi button row, 2 for the multi-function
    // command row. A fixed number would fit just one of them.
    group.m_GroupHeader.m_MemberCount = static_cast<uint16_t>(group.Members().GetCount());
    group.m_GroupHeader.m_HeadFlag = 1;
    group.m_GroupHeader.m_Reserved = 7;
    // Naming the members makes their stored text part of the bytes, so the group's size has to
    // include it as well.
    for (CPartFileRecord* member : group.Members().Records())
        member->m_ObjectName = "member";
}

// m_CountB is 1 and m_CountA 2, as one entry of m_DesignListB and two of m_DesignListA are set.
// The two numbers differ, so reading the counts in the wrong order would also read the lists
// wrongly.
void FillMessageDisplay(CFileRecord& record)
{
    auto& display = static_cast<CMessageDisplayFileRecord&>(record);
    display.m_ObjectName = "Msg";
    display.m_ObjectComment = "text";
    display.m_Body.m_ValueCount = 2;
    display.m_Body.m_CountB = 1;
    display.m_Body.m_CountA = 2;
    display.m_DesignListB[0] = 0x04030201;
    display.m_DesignListA = {5, 6};
    // The second slot is filled and the first keeps its default, which shows a load that puts a
    // slot one place off.
    display.m_Slots[1] = {{1, 0, 255, 0, 100}, 2, {}};
    // In memory the text is the four characters a, b, backslash and @; the record must store them
    // without treating the backslash as an escape.
    display.m_MessageText = "ab\\@";
    display.m_Tail.m_TailByte = 3;
    display.m_ControlAddress2 = {1, 0, 4, 0, 201};
    // 0x120 is more than a byte can hold, so both bytes of the level have to be kept.
    display.m_LibraryLevel.m_Level = 0x120;
}

// Two entries stand beside two texts, one text per entry. The second text holds a line break and
// is longer than the first, so texts that are exchanged or cut at the break are noticed.
void FillMessageSwitch(CFileRecord& record)
{
    auto& messages = static_cast<CMessageSwitchFileRecord&>(record);
    messages.m_ObjectName = "Sw";
    messages.m_OperationCondition = {{1, 0, 3, 0, 100}, 3, 1, 0};
    messages.m_OperationConditionText = "switch";
    messages.m_SwitchAddress = {1, 0, 255, 0, 300};
    messages.m_Body.m_CountA = 1;
    messages.m_DesignListA[0] = 9;
    messages.m_Entries = {{0, 1, 2, 1, 0, 5}, {4, 3, 4, 0, 0, 6}};
    messages.m_Texts = {"ab", "c\r\nd"};
    messages.m_LibraryLevel.m_Level = 0x120;
}

// m_CountA is 1 for the one entry of m_DesignListA and m_CountB is 2 for the two of m_DesignListB,
// the opposite split to the message display.
void FillMeter(CFileRecord& record)
{
    auto& meter = static_cast<CMeterFileRecord&>(record);
    meter.m_ObjectName = "Meter";
    meter.m_ObjectComment = "c";
    meter.m_ValueAddress = {1, 0, 255, 0, 300};
    meter.m_Design.m_CountA = 1;
    meter.m_Design.m_CountB = 2;
    meter.m_DesignListA[0] = 9;
    meter.m_DesignListB = {1, 2};
    meter.m_ZoneHeader.m_Count = 5;
    // Index 4 is the last of the five zones counted above, so a load that stops one zone early
    // loses this colour.
    meter.m_Zones[4].m_Colour = 3;
    meter.m_LibraryLevel.m_Level = 0x120;
}

// Gives the design one entry in list A and leaves list B at its default, so the case of one list
// without values is covered too.
void FillCalendar(CFileRecord& record)
{
    auto& calendar = static_cast<CCalendarFileRecord&>(record);
    calendar.m_ObjectName = "Calendar";
    calendar.m_ObjectComment = "clock";
    calendar.m_Display.m_UseBits = 0x41;
    calendar.m_Display.m_FromAddresses = 255;
    // The second element is filled and the first left at its default, so a value that lands one
    // element off is noticed.
    calendar.m_Display.m_First[1] = {1, 0, 255, 0, 100, 0, 0, 0};
    calendar.m_ClockAddress = {1, 0, 255, 0, 300};
    calendar.m_Design.m_CountA = 1;
    calendar.m_DesignListA[0] = 9;
    calendar.m_LibraryLevel.m_Level = 0x120;
}

// Here m_Count1 goes with m_DesignListB, two entries, and m_Count2 with m_DesignListA, one entry.
// The names do not show this, so keep the pairs in mind when changing a list.
void FillAlarmLog(CFileRecord& record)
{
    auto& log = static_cast<CAlarmLogFileRecord&>(record);
    log.m_ObjectName = "Log";
    log.m_ObjectComment = "alarms";
    log.m_Display.m_Security = 4;
    log.m_LibrarySecurity.m_Level = 0x120;
    // The six captions have 1, 4, 0, 1, 2 and 3 characters, which tries different amounts of
    // padding. The empty one must keep its place, or the captions after it move up.
    log.m_Captions = {"a", "bcde", "", "f", "gh", "ijk"};
    log.m_Design.m_Count1 = 2;
    log.m_Design.m_Count2 = 1;
    log.m_DesignListB = {1, 2};
    log.m_DesignListA[0] = 9;
}

// Uses the same pairing as the alarm log with the numbers reversed: one entry in m_DesignListB for
// m_Count1, two in m_DesignListA for m_Count2.
void FillAlarmList(CFileRecord& record)
{
    auto& list = static_cast<CAlarmListDisplayFileRecord&>(record);
    list.m_ObjectName = "Alarms";
    list.m_ObjectComment = "line 3";
    list.m_NotifyAddress = {1, 0, 255, 0, 40};
    list.m_Display.m_EntryCount = 3;
    // Index 2 is the last of the three entries counted above; the two masks have different bits,
    // so they cannot be exchanged unnoticed.
    list.m_Masks[2] = {0x00F0, 0x0F00, {}};
    list.m_EntryAddresses[1] = {2, 1, 3, 0, 500};
    list.m_Values[47] = 0xBEEF;
    list.m_Tail.m_Security = 2;
    list.m_LibrarySecurity.m_Level = 0x140;
    list.m_Design.m_Count1 = 1;
    list.m_Design.m_Count2 = 2;
    list.m_DesignListB[0] = 5;
    list.m_DesignListA = {6, 7};
}

// The filled bar is the last one, index 2 of a count of 3, so a load that reads too few bars loses
// its address and pattern. The caption closes the set of values as a text of variable length,
// which GetRecordSize has to include.
void FillBarGraph(CFileRecord& record)
{
    auto& bar = static_cast<CBarGraphFileRecord&>(record);
    bar.m_ObjectName = "Bars";
    bar.m_ObjectComment = "tank levels";
    bar.m_DisplayCondition = {{1, 0, 255, 0, 5}, 4, 0, 0};
    bar.m_Values.m_BarCount = 3;
    bar.m_Values.m_Security = 6;
    bar.m_Bars[2].m_Address = {1, 0, 255, 0, 12};
    bar.m_Bars[2].m_Pattern1 = 7;
    bar.m_LibrarySecurity.m_Level = 0x111;
    // A negative value, so that the sign is part of what must come back.
    bar.m_Extra.m_Value = -3;
    bar.m_Design.m_Count1 = 2;
    bar.m_Design.m_Count2 = 1;
    bar.m_DesignListB = {1, 2};
    bar.m_DesignListA[0] = 3;
    bar.m_Caption = "Level %";
}

// The kind's head carries 72 in the middle, as it does in FillPrintButton; the numbers around it
// differ between the command and the button.
void FillPrintCommand(CFileRecord& record)
{
    auto& print = static_cast<CPrintCommandFileRecord&>(record);
    print.m_ObjectName = "Print";
    print.m_ObjectComment = "daily report";
    print.m_Kind.m_Head = {32, 72, 3};
    print.m_Print = {128, 1, 0, 1, {}};
}

// Sets two texts beside name and comment, m_ExtraText and the first label, so the button row has
// more variable-length data than the command row.
void FillPrintButton(CFileRecord& record)
{
    auto& print = static_cast<CPrintButtonFileRecord&>(record);
    print.m_ObjectName = "Pb";
    print.m_ObjectComment = "shift";
    print.m_ExtraText = "sub-op";
    print.m_Label1Text = "Print";
    print.m_Kind = {{20, 72, 2}, 1};
    print.m_Print = {0, 1, 0, 0, {}};
}

// The first script value is negative. Its 16-bit pattern read without a sign would be 40000 (65536
// - 25536), so the record has to keep the bits as they are.
void FillScriptCommand(CFileRecord& record)
{
    auto& script = static_cast<CScriptCommandFileRecord&>(record);
    script.m_ObjectName = "Script";
    script.m_ObjectComment = "x";
    script.m_Kind.m_Head = {24, 54, 4};
    script.m_Script = {-25536, 0};
}

// Has the 54 of FillScriptCommand in the middle of its head, inside a button with an operation
// condition and its text.
void FillScriptButton(CFileRecord& record)
{
    auto& script = static_cast<CScriptButtonFileRecord&>(record);
    script.m_ObjectName = "Sb";
    script.m_ExtraText = "run it";
    script.m_OperationCondition = {{1, 0, 3, 0, 100}, 3, 1, 0};
    script.m_OperationConditionText = "go";
    script.m_Kind.m_Head = {20, 54, 1};
    script.m_Script = {12, 0};
}

// The settings mix a negative number with 300, which does not fit in one byte, so both sign and
// width are tried.
void FillTimer(CFileRecord& record)
{
    auto& timer = static_cast<CTimerFileRecord&>(record);
    timer.m_ObjectName = "Timer";
    timer.m_ObjectComment = "cycle";
    timer.m_Kind.m_Head = {28, 58, 5};
    timer.m_Settings = {-1, 1, 1, 300, 0};
    timer.m_TimeAddress = {1, 2, 255, 0, 400};
}

// The design ends in 2 and 1, for two entries of m_DesignListB and one of m_DesignListA. The chart
// has many blocks in a row; the values differ from block to block, so a load that goes out of step
// with the save ends in other bytes or runs out of data.
void FillTrendChart(CFileRecord& record)
{
    auto& chart = static_cast<CTrendChartFileRecord&>(record);
    chart.m_ObjectName = "Trend";
    chart.m_ObjectComment = "oven";
    chart.m_DisplayCondition = {{1, 0, 3, 0, 100}, 3, 1, 0};
    chart.m_DisplayConditionText = "on";
    chart.m_Kind = {{24, 26, 3}, 1, 10};
    chart.m_Offsets = {140, 0, 160, 0};
    chart.m_Settings = {{}, 0x1B, 1, 2, 0x0D, 7};
    chart.m_SourceAddress = {1, 0, 255, 0, 90};
    chart.m_Range.m_Maximum = {0, 0, 0xC8, 0x42};
    chart.m_Range.m_GraphArea = {4, 4, 96, 36};
    chart.m_Range.m_Flags = 3;
    chart.m_Range.m_SecurityGroup = 2;
    chart.m_LibraryGroup = {6, 0};
    chart.m_ChannelAddresses[2] = {2, 1, 4, 0, 0x31};
    // The two channels differ in nearly all values, 700 against 701 among them, so the order of
    // the channels is checked along with their contents.
    chart.m_Channels[0] = {5, 0, 700, 0, 9, 2, 3};
    chart.m_Channels[1] = {6, 0, 701, 0, 10, 1, 5};
    chart.m_Design = {100, 40, 77, {}, 2, 1};
    chart.m_DesignListB[0] = 0x04030201;
    chart.m_DesignListB[1] = 0x08070605;
    chart.m_DesignListA[0] = 0x0C0B0A09;
    chart.m_Alarm.m_Flags = 0x05;
    chart.m_AlarmAddress = {1, 0, 255, 0, 12};
    // Two scale texts of different length, and a scale code for the second group alone, keep the
    // two groups apart.
    chart.m_ScaleGroups[0].m_Text = "time";
    chart.m_ScaleGroups[1].m_Text = "degrees";
    chart.m_ScaleGroups[1].m_Scale.m_Code = 4;
    chart.m_FrameFont.m_Bytes[4] = 6;
    chart.m_Frame.m_Length = 56;
    chart.m_Frame.m_Addresses[1] = {3, 0, 255, 0, 44};
}

// Three position texts stand beside three addresses. The positions themselves are indexed and not
// added, so they must exist in a new record.
void FillSelectorSwitch(CFileRecord& record)
{
    auto& selector = static_cast<CSelectorSwitchFileRecord&>(record);
    selector.m_ObjectName = "Sel5";
    selector.m_ObjectComment = "pump";
    selector.m_OperationCondition = {{1, 0, 3, 0, 100}, 3, 1, 0};
    selector.m_Kind = {{32, 25, 2}, 1, 10, 77, 0};
    selector.m_Options.m_Mode = 4;
    selector.m_Options.m_SecurityGroups = 0x35;
    selector.m_LibraryGroups = {3, 5};
    selector.m_Body.m_Count1 = 2;
    selector.m_Body.m_Count2 = 1;
    selector.m_BodyList1.m_Entries = {0x04030201, 0x08070605};
    // Taken by reference, as a copy would leave the record unchanged. In each lever m_Count2 is
    // raised to 1 together with the first entry of m_List2.
    for (SelectorLeverSet& lever : selector.m_Levers)
    {
        lever.m_Block.m_Count2 = 1;
        lever.m_List2.m_Entries[0] = 0x0C0B0A09;
        lever.m_Trailer[5] = 0x55;
    }
    selector.m_PositionTexts = {"Low", "Middle", "High"};
    selector.m_Positions[1].m_TextNumber = 9;
    selector.m_Addresses = {UsedTagEntry{1, 0, 255, 0, 300}, UsedTagEntry{1, 0, 255, 0, 301},
                            UsedTagEntry{1, 0, 4, 0, 302}};
    selector.m_Tail = {1, 2, 30, 40, 6, 0, 1, 0};
}

// Close to the selector switch in shape, but the knobs use m_Count1 with m_List1 where the levers
// there use the second pair.
void FillPotentioMeter(CFileRecord& record)
{
    auto& meter = static_cast<CPotentioMeterFileRecord&>(record);
    meter.m_ObjectName = "Knob5";
    meter.m_ObjectComment = "flow";
    meter.m_OperationCondition = {{1, 0, 3, 0, 100}, 3, 1, 0};
    meter.m_OperationConditionText = "set";
    meter.m_Kind = {{32, 23, 2}, 1, 10, 77, 0};
    // Contains a -1 between positive values, so the sign of that option has to be kept.
    meter.m_Options = {3, 0xA, 4, 0x53, -1, 7};
    meter.m_LibraryGroups = {3, 5};
    meter.m_Address = {1, 0, 255, 0, 300};
    meter.m_Face = {1, 2, 30, 40};
    meter.m_Body.m_Count1 = 2;
    meter.m_BodyList1.m_Entries = {0x04030201, 0x08070605};
    for (PotentioKnobSet& knob : meter.m_Knobs)
    {
        knob.m_Block.m_Count1 = 1;
        knob.m_List1.m_Entries[0] = 0x0C0B0A09;
        knob.m_Trailer[5] = 0x55;
    }
    meter.m_Colours.m_Colour2 = 9;
}

// The button base's blocks with a value of their own in each, for the kinds standing on it.
void FillButtonBase(CButtonFileRecord& button)
{
    button.m_ObjectName = "Pump";
    button.m_ObjectComment = "main";
    button.m_ButtonGeometry = {0, 0, 80, 40, 0x51, 1, 7, 0};
    button.m_ButtonAddress = {1, 2, 3, 0, 400};
    // The two ones at the end go with the single entry set in each design list below.
    button.m_ButtonDesign = {81, 41, 5, 6, 1, 0x80, 1, 1};
    button.m_DesignListB[0] = 0x01020304;
    button.m_DesignListA[0] = 0x05060708;
    button.m_ButtonLabelBlock.m_FontNumber = 2;
    button.m_ButtonLabelBlock.m_FontKind = 4;
    button.m_ButtonLabelBlock.m_FontTypeCode = 2;
    button.m_ButtonLabelBlock.m_TextX = 12;
    button.m_ButtonLabelBlock.m_Levels = 0x35;
    // The two labels differ in length, so their order and their padding both matter to the bytes.
    button.m_Label1Text = "On";
    button.m_Label2Text = "Off";
    button.m_LibraryLevels = {3, 4};
    button.m_DisplayCondition = {{1, 0, 255, 0, 5}, 4, 0, 0};
}

// Shared by the key button and the key command, which hold the same form inside different part
// blocks. It fills both texts of the form, "abc" and "link", so each length has to be counted in
// the size.
void FillKeyForm(KeyOperationForm& key)
{
    key.m_Head = {{0, 51, 3}, 1};
    key.m_Operation = {0xC2, 0, 1, 0, 0xFFC2, 77};
    key.m_Target = {1, 7, 0};
    key.m_TextInfo = {4, 8, 3, 9, 0};
    key.m_Link = {1, 0, 9};
    key.m_KeyTextA = "abc";
    key.m_KeyLinkText = "link";
}

// The base goes first, then what the button adds to it: the extra text and the form.
// FillScreenButton and FillWordButton are built the same way.
void FillKeyButton(CFileRecord& record)
{
    auto& key = static_cast<CKeyButtonFileRecord&>(record);
    FillButtonBase(key);
    key.m_ExtraText = "key";
    FillKeyForm(key.m_Key);
}

// The same key form without a button around it; the part blocks are filled here, with a condition
// that has a text.
void FillKeyCommand(CFileRecord& record)
{
    auto& key = static_cast<CKeyCommandFileRecord&>(record);
    key.m_PartHeader.m_Head.m_Number = 6;
    key.m_ObjectName = "Key";
    key.m_ObjectComment = "enter";
    key.m_DisplayCondition = {{3, 1, 255, 0, 0x10000}, 4, 1, 0};
    key.m_DisplayConditionText = "PLC1:D0";
    FillKeyForm(key.m_Key);
}

// The popup form uses three references: one for the screen number and one for each coordinate.
// Their addresses are 10, 11 and 0x20000, so exchanged references are noticed, and the last one
// needs more than 16 bits.
void FillPopupChange(ScreenChangeForm& change)
{
    change.m_Head = {{0, ScreenChangeForm::kPopupMode, 4}, 1};
    change.m_PopupTarget = {-5, 30, 1002, 3, 0};
    change.m_ScreenNumberRef = {1, 0, 255, 0, 10};
    change.m_PositionXRef = {1, 0, 255, 0, 11};
    change.m_PositionYRef = {2, 1, 255, 0, 0x20000};
}

void FillScreenButton(CFileRecord& record)
{
    auto& button = static_cast<CScreenButtonFileRecord&>(record);
    FillButtonBase(button);
    button.m_ExtraText = "go";
    FillPopupChange(button.m_Change);
}

// Covers the other mode of the form: kAnchoredMode goes with m_AnchoredTarget, where
// FillPopupChange pairs kPopupMode with m_PopupTarget. Mode and target must be changed together.
void FillScreenCommand(CFileRecord& record)
{
    auto& command = static_cast<CScreenCommandFileRecord&>(record);
    command.m_PartHeader.m_Head.m_Number = 8;
    command.m_ObjectName = "Change";
    command.m_ObjectComment = "to 7";
    command.m_DisplayCondition = {{1, 0, 255, 0, 5}, 4, 0, 0};
    command.m_Change.m_Head = {{0, ScreenChangeForm::kAnchoredMode, 2}, 0};
    command.m_Change.m_AnchoredTarget = {0, 1, 7};
    command.m_Change.m_ScreenNumberRef = {1, 0, 255, 0, 12};
}

// The copy form of the word operation. The tag in the head goes with the members filled here;
// FillWordCommand sets the constant tag and the members of that form, so both tags are covered
// between the two rows.
void FillCopyOperation(WordOperationForm& form)
{
    form.m_Head = {0, WordOperationForm::kCopyTag, 5};
    form.m_CopyRangeFlag = 1;
    form.m_CopyConstant = 10;
    form.m_Copy = {0x83, 2, 6, 0};
    // Four references with addresses 300, 400, 500 and 600, so each one can be told from the
    // others after the load.
    form.m_OperandOrSource = {1, 0, 255, 0, 300};
    form.m_Destination = {1, 0, 255, 0, 400};
    form.m_FirstExtra = {2, 0, 255, 0, 500};
    form.m_SecondExtra = {2, 1, 4, 0, 600};
}

void FillWordButton(CFileRecord& record)
{
    auto& button = static_cast<CWordButtonFileRecord&>(record);
    FillButtonBase(button);
    button.m_ExtraText = "copy";
    FillCopyOperation(button.m_Form);
}

// The constant form: kConstantTag goes with m_Constant, m_RangeFlag and the word count, not with
// the copy members.
void FillWordCommand(CFileRecord& record)
{
    auto& command = static_cast<CWordCommandFileRecord&>(record);
    command.m_PartHeader.m_Head.m_Number = 2;
    command.m_ObjectName = "Word";
    command.m_ObjectComment = "set";
    command.m_DisplayCondition = {{1, 0, 255, 0, 5}, 4, 0, 0};
    command.m_Form.m_Head = {0, WordOperationForm::kConstantTag, 3};
    command.m_Form.m_RangeFlag = 1;
    // The eight bytes of the last two constants are all different, so a byte that is lost, doubled
    // or moved shows.
    command.m_Form.m_Constant = {0xE3, 1, 0, 0, 0x12345678, 0x9ABCDEF0};
    command.m_Form.m_Destination = {1, 0, 255, 0, 700};
    command.m_Form.m_WordCount = {2, 0, 0, 0};
}

// Combines the blocks of fixed size with a table: a default entry and two listed entries, each
// with a picture number of its own. One number is -2, so the sign counts here too.
void FillPictureDisplay(CFileRecord& record)
{
    auto& display = static_cast<CPictureDisplayFileRecord&>(record);
    display.m_PartHeader.m_Head.m_Number = 5;
    display.m_ObjectName = "Tank";
    display.m_ObjectComment = "level";
    display.m_DisplayCondition = {{1, 0, 255, 0, 5}, 4, 0, 0};
    display.m_Kind.m_Head = {0, 16, 2};
    display.m_Kind.m_CommentFlag = 1;
    display.m_Pictures = {0, 1, 3, 2};
    display.m_SwitchingRef = {1, 0, 255, 0, 40};
    display.m_Geometry = {1, {}, 0, 0, 120, 90};
    display.m_ExtraRefs = {UsedTagEntry{1, 0, 255, 0, 41}, UsedTagEntry{1, 0, 255, 0, 42},
                           UsedTagEntry{2, 0, 3, 0, 43}, UsedTagEntry{2, 1, 255, 0, 0x20000}};
    // A value in the reserved block; the record has to keep such bytes and not write them back as
    // zeros.
    display.m_Reserved[15] = 0x5C;
    display.m_Security = {0, 0x21, 0};
    // The two bytes of 0x0102 differ, so a load that takes one for the other is noticed.
    display.m_LibrarySecurity = {0x0102, 0};
    display.m_TableHeader = {24, 0};
    display.m_DefaultEntry = {0x83, 0, 9, {}};
    display.m_Entries = {PictureEntry{0x03, 0, 101, {}}, PictureEntry{0x83, 0, -2, {}}};
}

// Two sectors are filled, each with an address and attributes, and each design list gets one entry
// for the two ones that end m_Design. The second sector's address, 0x30000, needs more than 16
// bits.
void FillPieChart(CFileRecord& record)
{
    auto& chart = static_cast<CPieChartFileRecord&>(record);
    chart.m_PartHeader.m_Head.m_Number = 3;
    chart.m_ObjectName = "Pie";
    chart.m_ObjectComment = "shares";
    chart.m_Kind = {{0, 20, 4}, 1};
    chart.m_Chart = {2, 3, 0x0A, 0x12, {10, 20, 90, 100}};
    chart.m_LibraryGroups = 0x0304;
    chart.m_Design = {24, {}, 91, 81, 7, {}, 1, 1};
    chart.m_DesignListA[0] = 0x0A0B0C0D;
    chart.m_DesignListB[0] = 0x01020304;
    chart.m_SectorAddresses[0] = {1, 0, 255, 0, 50};
    chart.m_SectorAddresses[1] = {2, 1, 255, 0, 0x30000};
    chart.m_SectorAttributes[0] = {4, 5, 0, 6, 0};
    chart.m_SectorAttributes[1] = {7, 8, 0, 9, 0};
}

// Mixes byte-sized numbers with 640, 330 and 321, which do not fit in a byte, so a field that is
// read too narrow loses part of its value. m_Design ends in 1 and 0, and one list entry is set.
void FillVideoDisplay(CFileRecord& record)
{
    auto& video = static_cast<CVideoDisplayFileRecord&>(record);
    video.m_PartHeader.m_Head.m_Number = 4;
    video.m_ObjectName = "Camera";
    video.m_ObjectComment = "gate";
    video.m_Kind.m_Head = {0, 33, 1};
    video.m_Kind.m_CommentFlag = 1;
    video.m_Offsets = {1, 2, 3, 4};
    video.m_Video.m_DisplayMode = 3;
    video.m_Video.m_LayoutWidth = 640;
    video.m_Video.m_ChannelNumber = 2;
    video.m_Video.m_SettingsBytes[3] = 0x33;
    video.m_Video.m_ColourNumber = 9;
    video.m_Video.m_LayoutRect = {10, 20, 330, 260};
    video.m_Video.m_SecurityGroups = 0x21;
    video.m_LibraryGroups = {5, 6};
    // A late byte of the reserved block has a value, so the block must be carried through up to
    // this place.
    video.m_Reserved[63] = 0x77;
    video.m_Design = {321, 241, 8, {}, 1, 0};
    video.m_DesignListA[0] = 0x11121314;
}

// A record whose block the conversions keep to themselves: loaded from its stored bytes.
template <class Record> void LoadFill(CFileRecord& record, const std::string& bytes)
{
    // Fills the record through its own loading code, so bytes must be a complete stored record: if
    // they end early, Serialize raises the archive error inside the filler, before any check of
    // the test.
    ArchiveImage::Load(bytes, [&](CArchive& ar) { static_cast<Record&>(record).Serialize(ar); });
}

// Maker for the library-screen rows. The screen kind is set here, before the filler or the load
// runs, so that the saving and the loading record agree on the layout. Used without arguments, it
// can stand in the table directly in place of a lambda.
template <class Record> std::unique_ptr<CFileRecord> OnLibraryScreen()
{
    auto record = std::make_unique<Record>();
    record->SetScreenKind(2);
    return record;
}

// The tests walk the rows in this order. Records are built inside the tests, not while the table
// is set up. A library-screen row can share the filler of its plain row, since the screen kind
// comes from the maker; a class that changes its layout with the screen kind needs both rows.
const RecordClass kRecordClasses[] = {
    {"line", [] { return std::make_unique<CLineFigureFileRecord>(); },
     [](CFileRecord& record)
     {
         auto& line = static_cast<CLineFigureFileRecord&>(record);
         // The attribute block comes before the figure's own block. It mixes a negative number, a
         // value above 255 and single bytes, so sign and width are tried in one go.
         line.m_Block = {2, 2, 3, 5, -7, 300, 12, 13, 14, 0xF2, 1, 9, 200, 0xAB, 13};
         line.m_Line = {5, -6, 700, 8};
     }},
    {"paint", [] { return std::make_unique<CPaintFigureFileRecord>(); },
     [](CFileRecord& record)
     {
         auto& paint = static_cast<CPaintFigureFileRecord&>(record);
         paint.m_Block = {2, 7, 3, 5, -7, 300, 1, 1, 10, 0xF2, 1, 9, 200, 0xAB, 13};
         paint.m_Paint = {-5, 600};
     }},
    {"triangle", [] { return std::make_unique<CFixedPolygon3FileRecord>(); }, FillFixedPolygon},
    {"diamond", [] { return std::make_unique<CFixedPolygon4FileRecord>(); }, FillFixedPolygon},
    {"pentagon", [] { return std::make_unique<CFixedPolygon5FileRecord>(); }, FillFixedPolygon},
    {"hexagon", [] { return std::make_unique<CFixedPolygon7FileRecord>(); }, FillFixedPolygon},
    {"octagon", [] { return std::make_unique<CFixedPolygon8FileRecord>(); }, FillFixedPolygon},
    {"ellipse", [] { return std::make_unique<CEllipseFigureFileRecord>(); },
     [](CFileRecord& record)
     {
         auto& ellipse = static_cast<CEllipseFigureFileRecord&>(record);
         ellipse.m_Block = {2, 6, 3, 5, -7, 300, 12, 13, 26, 0xF2, 1, 9, 200, 0xAB, 13};
         ellipse.m_Ellipse = {4, 0x11, 0x2233, 15, 20, 6, 7, {1, 2, 3, 4}};
     }},
    {"picture", [] { return std::make_unique<CPictureFigureFileRecord>(); },
     [](CFileRecord& record)
     {
         auto& picture = static_cast<CPictureFigureFileRecord&>(record);
         // Sets the picture's own block alone and leaves the rest at its defaults.
         picture.m_Picture = {1, 0x83, 300, -4, 5, 600, 7};
     }},
    {"polyline", [] { return std::make_unique<CPolylineFigureFileRecord>(); }, FillPointList},
    {"polygon", [] { return std::make_unique<CPolygonFigureFileRecord>(); }, FillPointList},
    {"rectangle", [] { return std::make_unique<CRectangleFigureFileRecord>(); },
     [](CFileRecord& record)
     {
         auto& rectangle = static_cast<CRectangleFigureFileRecord&>(record);
         rectangle.m_Block = {2, 4, 3, 5, -7, 300, 12, 13, 18, 0xF2, 1, 9, 200, 0xAB, 13};
         rectangle.m_Rectangle = {2, 0x44, -3, 10, 20, 30, 40};
     }},
    {"pie", [] { return std::make_unique<CPieFigureFileRecord>(); },
     [](CFileRecord& record)
     {
         auto& pie = static_cast<CPieFigureFileRecord&>(record);
         pie.m_Block = {2, 6, 3, 5, -7, 300, 12, 13, 26, 0xF2, 1, 9, 200, 0xAB, 13};
         // The pie and the arc fill the same arc members and differ in the first number, 6 here
         // and 5 in the arc row. The negative values check that the signs are kept.
         pie.m_Arc = {6, 0, 0, 15, 20, 6, 7, -3, 4, 30, -40};
     }},
    {"text figure", [] { return std::make_unique<CTextFigureFileRecord>(); }, FillTextFigure},
    {"text figure in a Windows font", [] { return std::make_unique<CTextFigureFileRecord>(); },
     [](CFileRecord& record)
     {
         // Has to come first: it sets font number 7, which is then replaced by 16. The other way
         // round the row would repeat the plain text figure.
         FillTextFigure(record);
         auto& text = static_cast<CTextFigureFileRecord&>(record);
         text.m_Header.m_FontNumber = 16; // the Windows-font number while no font manager answers
         text.m_WindowsFontFlag = 1;
     }},
    {"figure attribute block", [] { return std::make_unique<TestFigureRecord>(); },
     [](CFileRecord& record)
     {
         auto& figure = static_cast<TestFigureRecord&>(record);
         figure.m_Block = {2, 4, 3, 5, -7, 300, 12, 13, 10, 0xF2, 1, 9, 200, 0xAB, 13};
         // A word behind the shared attribute block. If the block reads a byte too many or too
         // few, this word is the first thing to come out wrong.
         figure.m_OwnWord = 0xDEADBEEF;
     }},
    {"arc", [] { return std::make_unique<CArcFileRecord>(); },
     [](CFileRecord& record)
     {
         auto& arc = static_cast<CArcFileRecord&>(record);
         arc.m_Block = {2, 2, 3, 5, -7, 300, 12, 13, 26, 0xF2, 1, 9, 200, 0xAB, 13};
         arc.m_Arc = {5, 0, 0, 15, 20, 6, 7, -3, 4, 30, -40};
     }},
    {"part with an expression condition", [] { return std::make_unique<TestConditionPart>(); },
     [](CFileRecord& record)
     {
         auto& part = static_cast<TestConditionPart&>(record);
         part.m_PartHeader.m_Head.m_Number = 7;
         part.m_Kind.m_Head.m_Number = 3;
         part.m_Kind.m_CommentFlag = 1;
         part.m_ObjectName = "Input1";
         part.m_ObjectComment = "level of tank";
         // The expression form of the condition: besides the condition itself the record holds
         // code bytes, the expression with its length, and the condition text.
         part.m_DisplayCondition = {{8, 0, 0, 0, 0}, 2, 1, 0xB};
         // Eight code bytes with zeros at the end; these zeros are part of the code and must be
         // stored, not trimmed.
         const uint8_t code[] = {1, 2, 3, 4, 5, 0, 0, 0};
         for (uint8_t byte : code)
             part.m_DisplayConditionCode.Add(byte);
         part.m_DisplayConditionExpression = "D100>3";
         part.m_DisplayExpressionLength = 8;
         part.m_DisplayConditionText = "D100>3";
     }},
    {"part with a condition text", [] { return std::make_unique<TestConditionPart>(); },
     [](CFileRecord& record)
     {
         auto& part = static_cast<TestConditionPart&>(record);
         // The same class as the row above without code or expression, so the record must also
         // store and load correctly when those are empty.
         part.m_DisplayCondition = {{3, 1, 255, 0, 0x10000}, 4, 1, 0};
         part.m_DisplayConditionText = "PLC1:D0";
     }},
    {"button", [] { return std::make_unique<TestButtonRecord>(); },
     [](CFileRecord& record)
     {
         auto& button = static_cast<TestButtonRecord&>(record);
         button.m_ObjectName = "Pump";
         button.m_ObjectComment = "main";
         button.m_ButtonGeometry = {0, 0, 80, 40, 0x51, 1, 7, 0};
         button.m_ButtonAddress = {1, 2, 3, 0, 400};
         button.m_ButtonDesign = {81, 41, 5, 6, 3, 0x83, 1, 2};
         button.m_DesignListB[0] = 0x01020304;
         // Two entries for the 2 that ends m_ButtonDesign, while the 1 before it goes with the
         // entry of m_DesignListB.
         button.m_DesignListA = {5, 6};
         button.m_ButtonLabelBlock.m_TextX = 12;
         button.m_ButtonLabelBlock.m_AlignmentBits = 0x99;
         button.m_Label1Text = "On";
         button.m_Label2Text = "Off";
         button.m_OperationCondition = {{0, 0, 255, 0, 0}, 3, 1, 0};
         button.m_OperationConditionText = "note";
         // A word of the test class behind the button's blocks; it comes back right only if the
         // base has read exactly what it wrote.
         button.m_OwnWord = 77;
     }},
    {"part without a condition", [] { return std::make_unique<TestNoConditionPart>(); },
     [](CFileRecord& record)
     {
         auto& part = static_cast<TestNoConditionPart&>(record);
         // Just a number and a name, for the part class that has no condition to store.
         part.m_PartHeader.m_Head.m_Number = 2;
         part.m_ObjectName = "Meter";
     }},
    {"bit button with a bit operation", [] { return std::make_unique<CBitButtonFileRecord>(); },
     [](CFileRecord& record) { FillBitButton(record, FillBitOperation); }},
    {"bit button with a word operation on a library screen",
     []
     {
         // Does what OnLibraryScreen does for other rows. The lambda returns a pointer to the
         // derived class, which the std::function converts to the base pointer.
         auto record = std::make_unique<CBitButtonFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     [](CFileRecord& record) { FillBitButton(record, FillWordOperation); }},
    {"bit command with a bit operation", [] { return std::make_unique<CBitCommandFileRecord>(); },
     [](CFileRecord& record) { FillBitCommand(record, FillBitOperation); }},
    {"bit command with a word operation", [] { return std::make_unique<CBitCommandFileRecord>(); },
     [](CFileRecord& record) { FillBitCommand(record, FillWordOperation); }},
    {"numeric display", [] { return std::make_unique<CNumDisplayFileRecord>(); }, FillNumDisplay},
    {"numeric display on a library screen",
     []
     {
         auto record = std::make_unique<CNumDisplayFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     FillNumDisplay},
    {"numeric input", [] { return std::make_unique<CNumInputFileRecord>(); }, FillNumInput},
    {"numeric input on a library screen",
     []
     {
         auto record = std::make_unique<CNumInputFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     FillNumInput},
    {"character input", [] { return std::make_unique<CChrInputFileRecord>(); }, FillChrInput},
    {"character input on a library screen",
     []
     {
         auto record = std::make_unique<CChrInputFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     FillChrInput},
    {"message display", [] { return std::make_unique<CMessageDisplayFileRecord>(); }, FillMessageDisplay},
    {"message display on a library screen",
     []
     {
         auto record = std::make_unique<CMessageDisplayFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     FillMessageDisplay},
    {"message switch", [] { return std::make_unique<CMessageSwitchFileRecord>(); }, FillMessageSwitch},
    {"message switch on a library screen",
     []
     {
         auto record = std::make_unique<CMessageSwitchFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     FillMessageSwitch},
    {"meter", [] { return std::make_unique<CMeterFileRecord>(); }, FillMeter},
    {"meter on a library screen",
     []
     {
         auto record = std::make_unique<CMeterFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     FillMeter},
    {"calendar", [] { return std::make_unique<CCalendarFileRecord>(); }, FillCalendar},
    {"calendar on a library screen", OnLibraryScreen<CCalendarFileRecord>, FillCalendar},
    {"lamp", [] { return std::make_unique<CLampFileRecord>(); }, FillLamp},
    {"lamp on a library screen",
     []
     {
         auto record = std::make_unique<CLampFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     FillLamp},
    {"print command", [] { return std::make_unique<CPrintCommandFileRecord>(); }, FillPrintCommand},
    {"print button", [] { return std::make_unique<CPrintButtonFileRecord>(); }, FillPrintButton},
    {"print button on a library screen", OnLibraryScreen<CPrintButtonFileRecord>, FillPrintButton},
    {"script command", [] { return std::make_unique<CScriptCommandFileRecord>(); }, FillScriptCommand},
    {"script button", [] { return std::make_unique<CScriptButtonFileRecord>(); }, FillScriptButton},
    {"script button on a library screen", OnLibraryScreen<CScriptButtonFileRecord>, FillScriptButton},
    {"timer", [] { return std::make_unique<CTimerFileRecord>(); }, FillTimer},
    {"potentiometer", [] { return std::make_unique<CPotentioMeterFileRecord>(); }, FillPotentioMeter},
    {"selector switch", [] { return std::make_unique<CSelectorSwitchFileRecord>(); }, FillSelectorSwitch},
    {"selector switch on a library screen", OnLibraryScreen<CSelectorSwitchFileRecord>, FillSelectorSwitch},
    {"potentiometer on a library screen", OnLibraryScreen<CPotentioMeterFileRecord>, FillPotentioMeter},
    {"multi lamp", [] { return std::make_unique<CMultiLampFileRecord>(); }, FillMultiLamp},
    {"multi lamp on a library screen",
     []
     {
         auto record = std::make_unique<CMultiLampFileRecord>();
         record->SetScreenKind(2);
         return record;
     },
     FillMultiLamp},
    {"multi button of a key, a screen and a bit operation",
     []
     {
         // Three members of different types in a fixed order; each reads its own bytes in turn, so
         // a member that reads too much or too little upsets the ones after it.
         return MakeGroup<CMultiButtonFileRecord, MultiButtonRecord>(
             {TYPE_KEY_BUTTON, TYPE_SCREEN_COMMAND, TYPE_BIT_COMMAND});
     },
     FillGroup<CMultiButtonFileRecord>},
    {"multi-function command of a key and a bit command",
     []
     {
         auto group = MakeGroup<CMultiFunctionCommandFileRecord, MultiFunctionCommandRecord>({TYPE_KEY_BUTTON, TYPE_BIT_COMMAND});
         // MakeGroup returns the base pointer, hence the cast. FillGroup does not name the group
         // itself, so the name is set here, and the record that is loaded starts with it too.
         static_cast<CMultiFunctionCommandFileRecord&>(*group).m_ObjectName = "Pumps";
         return group;
     },
     FillGroup<CMultiFunctionCommandFileRecord>},
    {"trend chart", [] { return std::make_unique<CTrendChartFileRecord>(); }, FillTrendChart},
    {"trend chart on a library screen", OnLibraryScreen<CTrendChartFileRecord>, FillTrendChart},
    {"alarm log", [] { return std::make_unique<CAlarmLogFileRecord>(); }, FillAlarmLog},
    {"alarm log on a library screen", OnLibraryScreen<CAlarmLogFileRecord>, FillAlarmLog},
    {"alarm list display", [] { return std::make_unique<CAlarmListDisplayFileRecord>(); }, FillAlarmList},
    {"alarm list display on a library screen", OnLibraryScreen<CAlarmListDisplayFileRecord>, FillAlarmList},
    {"bar graph", [] { return std::make_unique<CBarGraphFileRecord>(); }, FillBarGraph},
    {"bar graph on a library screen", OnLibraryScreen<CBarGraphFileRecord>, FillBarGraph},
    {"key button", [] { return std::make_unique<CKeyButtonFileRecord>(); }, FillKeyButton},
    {"key button on a library screen", OnLibraryScreen<CKeyButtonFileRecord>, FillKeyButton},
    {"key command", [] { return std::make_unique<CKeyCommandFileRecord>(); }, FillKeyCommand},
    {"screen button with a popup", [] { return std::make_unique<CScreenButtonFileRecord>(); },
     FillScreenButton},
    {"screen button on a library screen", OnLibraryScreen<CScreenButtonFileRecord>, FillScreenButton},
    {"screen command at the part's place", [] { return std::make_unique<CScreenCommandFileRecord>(); },
     FillScreenCommand},
    {"word button with a copy", [] { return std::make_unique<CWordButtonFileRecord>(); }, FillWordButton},
    {"word button on a library screen", OnLibraryScreen<CWordButtonFileRecord>, FillWordButton},
    {"word command with a constant", [] { return std::make_unique<CWordCommandFileRecord>(); },
     FillWordCommand},
    {"picture display", [] { return std::make_unique<CPictureDisplayFileRecord>(); }, FillPictureDisplay},
    {"picture display on a library screen", OnLibraryScreen<CPictureDisplayFileRecord>, FillPictureDisplay},
    {"pie chart", [] { return std::make_unique<CPieChartFileRecord>(); }, FillPieChart},
    {"pie chart on a library screen", OnLibraryScreen<CPieChartFileRecord>, FillPieChart},
    {"video display", [] { return std::make_unique<CVideoDisplayFileRecord>(); }, FillVideoDisplay},
    {"video display on a library screen", OnLibraryScreen<CVideoDisplayFileRecord>, FillVideoDisplay},
    {"empty figure", [] { return std::make_unique<CEmptyFigureFileRecord>(); }, [](CFileRecord&) {}},
    {"figure group marker", [] { return std::make_unique<CFigureGroupFileRecord>(); },
     [](CFileRecord& record)
     {
         // Four single bytes and six 16-bit numbers make 16 bytes. If the record's layout changes,
         // this list must change with it.
         LoadFill<CFigureGroupFileRecord>(
             record,
             ExpectedBytes().U8(4).U8(1).U8(2).U8(3).U16(10).U16(20).U16(300).U16(200).U16(3).U16(9).Bytes());
     }},
    {"part group marker", [] { return std::make_unique<CPartGroupFileRecord>(); },
     [](CFileRecord& record)
     {
         // The fixed part is 1 + 1 + 2 + 4 + 4 = 12 bytes and the padded name follows; -1 gives
         // four bytes with all bits set.
         LoadFill<CPartGroupFileRecord>(
             record, ExpectedBytes().U8(20).U8(100).U16(2).I32(-1).I32(7).PaddedText("Pumps").Bytes());
     }},
};

// Serialize is used for saving and loading alike, so the record is taken by a reference that is
// not const.
std::string StoreRecord(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}
} // namespace

// EXPECT is used throughout, so a failing class does not keep the later rows from being tried.
TEST(RecordRoundTrip, SizeMatchesTheBytesAndLoadedRecordsSaveBackTheSame)
{
    for (const RecordClass& recordClass : kRecordClasses)
    {
        std::unique_ptr<CFileRecord> original = recordClass.make();
        recordClass.fill(*original);
        const std::string bytes = StoreRecord(*original);
        // The size is asked of the filled record, so GetRecordSize must follow texts and lists and
        // not return the size of a default record.
        EXPECT_EQ(original->GetRecordSize(), bytes.size()) << recordClass.name;

        // The second record is made but not filled. A value that the load misses stays at its
        // default and shows up as a difference in the bytes.
        std::unique_ptr<CFileRecord> loaded = recordClass.make();
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        // Compares stored bytes, not members, so it works for all classes without knowing their
        // fields. Distinct values in the fillers matter here: with equal ones, fields loaded in
        // the wrong order would still give the same bytes.
        EXPECT_EQ(bytes, StoreRecord(*loaded)) << recordClass.name;
        // The loaded record must work out the same size, so anything GetRecordSize depends on has
        // to be restored by the load.
        EXPECT_EQ(loaded->GetRecordSize(), bytes.size()) << recordClass.name;
    }
}

// Makes sure that a load reads up to the last stored byte and lets the archive's error out,
// instead of ending quietly with a partly loaded record.
TEST(RecordRoundTrip, TruncatedRecordsRaiseTheArchiveError)
{
    for (const RecordClass& recordClass : kRecordClasses)
    {
        std::unique_ptr<CFileRecord> original = recordClass.make();
        recordClass.fill(*original);
        std::string bytes = StoreRecord(*original);
        // Also keeps pop_back() from being called on an empty string, which is undefined.
        if (bytes.empty())
            continue; // a record that stores nothing cannot be cut short
        // One missing byte is the narrowest cut: all earlier fields can be read, and the error has
        // to come from the last one.
        bytes.pop_back();
        // Declared outside the try block, so the partly loaded record is destroyed at the end of
        // the loop pass; its destructor must cope with that state.
        std::unique_ptr<CFileRecord> loaded = recordClass.make();
        bool raised = false;
        try
        {
            ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        }
        catch (CArchiveException* error)
        {
            // Another cause leaves raised false and fails the row. The cause must be read before
            // Delete() releases the exception.
            raised = error->m_cause == CArchiveException::endOfFile;
            // MFC exceptions are thrown as pointers, and the handler that does not pass them on
            // has to release them with Delete().
            error->Delete();
        }
        EXPECT_TRUE(raised) << recordClass.name;
    }
}
