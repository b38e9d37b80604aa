/*
 * Makes sample editor records with fixed contents and, beside most of them, the bytes that their
 * stored form should contain. NewPart picks a builder by type code; the builder gets an empty
 * record from the format's factory, sets its type code, rectangle and sample values, and writes
 * the matching bytes by hand into the caller's string. The two halves are tied only by their
 * literals, so a sample value changed in the record has to change in the bytes as well. Groups are
 * filled with records from Action, whose own bytes come separately from KeyOperation and
 * ScriptOperation. Nothing is kept between calls.
 */
#include "Parts410.h"

#include "ExpectedBytes.h"
#include "Parts410Goldens.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace parts410
{
namespace
{
// Drops the block's first four bytes: length, class code and 16-bit number. The number depends on
// what else is saved, so the zero written for it by the builders must not reach the caller. The
// input must hold at least four bytes, or substr throws.
std::string Body(ExpectedBytes& bytes)
{
    return bytes.Bytes().substr(4);
}
} // namespace

// Repeats the number in the three low bytes, so 7 gives 0x070707. This holds for 0 to 255; a
// larger number would carry into the neighbouring byte.
uint32_t ColourValue(uint32_t number)
{
    return number * 0x010101u;
}

// Returns a raw pointer from new, so the caller takes it over, as NewGroup does by adding it to a
// list. Any code but TYPE_KEY_BUTTON yields a script record that carries the given code.
PartsRecord* Action(int32_t typeCode)
{
    PartsRecord* entry = nullptr;
    if (typeCode == TYPE_KEY_BUTTON)
    {
        auto* key = new KeyButtonRecord;
        key->KeyCode() = 13;
        key->KeyArgument() = 1;
        key->KeyTarget() = 6;
        entry = key;
    }
    else
    {
        entry = new ScriptCommandRecord;
        entry->m_ScriptNumber = 8;
    }
    entry->m_TypeCode = typeCode;
    entry->NameText() = "op";
    return entry;
}

// The values 13, 1, 6 and the name "op" repeat those set in Action and must change with them. As a
// button, the operation has zeros where the command has its name, so "op" does not appear.
std::string KeyOperation(bool command)
{
    ExpectedBytes bytes;
    if (command)
        bytes.U32(0).PaddedText("op").U32(0);
    else
        bytes.U32(0).U32(0).U32(0);
    bytes.Raw(golden410::KeyBlocks(13, 1, 6));
    return bytes.Bytes();
}

// Matches the script record of Action: the flag word, the name, an empty comment, then script 8 as
// a 16-bit number.
std::string ScriptOperation()
{
    return ExpectedBytes().U32(0).PaddedText("op").U32(0).I16(8).U16(0).Bytes();
}

std::unique_ptr<FigureRecord> NewOperationPart(int32_t typeCode, uint32_t destination, std::string& body)
{
    // The cast is unchecked, so the type code must be one for which the factory makes a
    // FigureRecord. The unique_ptr owns the record from here on, on the early return too.
    std::unique_ptr<FigureRecord> part(
        static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(typeCode)));
    part->m_TypeCode = typeCode;
    part->m_StartPoint = CPoint(10, 20);
    // Both corners belong to the part: 10 to 69 is 60 wide and 20 to 49 is 30 high.
    part->m_EndPoint = CPoint(69, 49);
    ExpectedBytes bytes;
    switch (typeCode)
    {
    case 502:
    {
        auto& button = static_cast<WordButtonRecord&>(*part);
        button.NameText() = "Preset";
        button.DestinationAddress() = destination;
        button.SetFirstValue(1234);
        button.ItemCount() = 1;
        // The length 16 is 8 for the head and flag word plus 4 for each of two empty texts.
        // "Preset" is missing because a button keeps its name in its own head, not in this block.
        bytes.U8(16).U8(51).U16(0).U32(0).U32(0).U32(0).U8(0xC2).U8(0).U8(0).U8(0).U32(1234).U32(0);
        // The address is written out as number 300 on device 1, whatever handle was passed, so the
        // caller's destination must stand for that word for the bytes to match.
        bytes.U8(1).U8(0).U8(255).U8(0).U32(300).U8(1).U8(0).U16(0);
        break;
    }
    case 522:
    {
        auto& command = static_cast<WordCommandRecord&>(*part);
        command.NameText() = "Add";
        command.DestinationAddress() = destination;
        command.OperandAddress() = destination;
        command.OperationCode() = 6;
        command.SetFirstValue(3);
        bytes.U8(8 + 4 + 4).U8(56).U16(0).U32(0).PaddedText("Add").U32(0).U8(0x82).U8(0).U8(1).U8(0);
        // The same address stands on both sides of the constant 3 because operand and destination
        // were given one handle.
        bytes.U8(1).U8(0).U8(255).U8(0).U32(300).I32(3).U32(0).U8(1).U8(0).U8(255).U8(0).U32(300);
        break;
    }
    case 504:
    {
        auto& button = static_cast<KeyButtonRecord&>(*part);
        button.NameText() = "Enter";
        button.KeyCode() = 13;
        button.KeyArgument() = 1;
        button.KeyTarget() = 6;
        bytes.U8(16).U8(51).U16(0).U32(0).U32(0).U32(0).Raw(golden410::KeyBlocks(13, 1, 6));
        break;
    }
    case 503:
    {
        auto& button = static_cast<ScreenButtonRecord&>(*part);
        button.NameText() = "Next";
        button.ScreenOperationKind() = 1;
        button.TargetScreen() = 12;
        bytes.U8(16).U8(50).U16(0).U32(0).U32(0).U32(0).I16(12).U16(0);
        break;
    }
    case 523:
    {
        auto& command = static_cast<ScreenCommandRecord&>(*part);
        command.NameText() = "Pop";
        command.ScreenOperationKind() = 3;
        command.TargetScreen() = 2;
        bytes.U8(16).U8(71).U16(0).U32(0).PaddedText("Pop").U32(0).U8(0).U8(0).I16(2);
        bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
        break;
    }
    case 524:
        static_cast<PartsRecord&>(*part).NameText() = "Tick";
        static_cast<TimerRecord&>(*part).ConstantTime() = 90;
        // The -1 stands where a numbered timer has its number; none is assigned here. The period
        // of 90 follows as an unsigned 16-bit value.
        bytes.U8(16).U8(58).U16(0).U32(0).PaddedText("Tick").U32(0).I16(-1).U8(0).U8(0).U16(90).U16(0);
        bytes.U8(0).U8(0).U8(255).U8(0).U32(0); // the device manager's cleared address of no handle
        break;
    case 538:
        static_cast<PartsRecord&>(*part).NameText() = "Run";
        static_cast<PartsRecord&>(*part).m_ScriptNumber = 7;
        bytes.U8(16).U8(54).U16(0).U32(0).U32(0).U32(0).I16(7).U16(0);
        break;
    case 531:
        static_cast<PartsRecord&>(*part).NameText() = "Calc";
        static_cast<PartsRecord&>(*part).m_ScriptNumber = 8;
        bytes.U8(16).U8(54).U16(0).U32(0).PaddedText("Calc").U32(0).I16(8).U16(0);
        break;
    case 511: // its text box is measured with the panel font: the round trip shows its bytes
        static_cast<PartsRecord&>(*part).NameText() = "Msg";
        // Leaves before body is assigned, so the caller's string keeps whatever it held.
        return part;
    // Both kinds share one layout and, unlike cases 502 to 504, store their name inside this
    // block.
    case 526:
    case 530:
        static_cast<PartsRecord&>(*part).NameText() = typeCode == 526 ? "Prt" : "Log";
        bytes.U8(16).U8(72).U16(0).U32(0).PaddedText(typeCode == 526 ? "Prt" : "Log").U32(0).U32(0).U32(0);
        break;
    // Every code without a case above is treated as a key command through an unchecked cast, so a
    // new kind needs its own case before it is passed in.
    default:
    {
        auto& command = static_cast<KeyCommandRecord&>(*part);
        command.NameText() = "Esc";
        command.m_KeyCode = 27;
        command.m_KeyArgument = 2;
        command.m_KeyTarget = 8;
        bytes.U8(8 + 4 + 4).U8(51).U16(0).U32(0).PaddedText("Esc").U32(0).Raw(golden410::KeyBlocks(27, 2, 8));
        break;
    }
    }
    body = Body(bytes);
    return part;
}

// Trusts m_TypeCode to match the record's real class, since each cast is unchecked. For the
// samples, 502 gives the constant 1234, 522 the operation code 6 rather than the added 3, and 523
// the kind 3 rather than screen 2.
int64_t OperationValue(FigureRecord& part)
{
    switch (part.m_TypeCode)
    {
    case 502:
        return static_cast<WordButtonRecord&>(part).FirstValue();
    case 522:
        return static_cast<WordCommandRecord&>(part).OperationCode();
    case 503:
        return static_cast<ScreenButtonRecord&>(part).TargetScreen();
    case 523:
        return static_cast<ScreenCommandRecord&>(part).ScreenOperationKind();
    case 504:
        return static_cast<KeyButtonRecord&>(part).KeyCode();
    case 537:
        return static_cast<KeyCommandRecord&>(part).m_KeyCode;
    case 524:
        return static_cast<TimerRecord&>(part).ConstantTime();
    case 538:
    case 531:
        return static_cast<PartsRecord&>(part).m_ScriptNumber;
    case kMessageSwitch:
        return static_cast<MessageSwitchRecord&>(part).m_Entries.GetSize();
    case kMultiButton:
        return static_cast<MultiButtonRecord&>(part).m_SubOperations.GetSize();
    case kMultiFunction:
        return static_cast<MultiFunctionCommandRecord&>(part).m_SubOperations.GetSize();
    // Kinds without a case, such as the print parts and the lamps, all give 0, so the result
    // cannot tell them apart.
    default:
        return 0;
    }
}

// The lamp's name, comment and the head of block 6; the multi lamp's name, comment, its one state, its
// address of no handle and the head of its display block.
std::unique_ptr<FigureRecord> NewLamp(int32_t typeCode, std::string& stored)
{
    std::unique_ptr<FigureRecord> part(
        static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(typeCode)));
    part->m_TypeCode = typeCode;
    part->m_StartPoint = CPoint(10, 20);
    part->m_EndPoint = CPoint(69, 49);
    ExpectedBytes bytes;
    if (typeCode == kLamp)
    {
        auto& lamp = static_cast<LampRecord&>(*part);
        lamp.NameText() = "Pilot";
        lamp.m_Comment = "on";
        lamp.m_OffStateText = "Off";
        // The last two words are the distance between the corners, 69 - 10 = 59 and 49 - 20 = 29.
        // The off text is set on the record but is not among these bytes.
        bytes.PaddedText("Pilot").PaddedText("on").I16(0).I16(0).I16(59).I16(29);
    }
    else
    {
        static_cast<PartsRecord&>(*part).NameText() = "Multi";
        bytes.PaddedText("Multi").PaddedText("").U8(1).U8(0).U16(0);
        bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
        // Here the size counts both edges, 60 by 30, where the lamp above stores 59 by 29.
        bytes.U8(0).U8(0).U32(0).U16(0).I16(60).I16(30);
    }
    stored = bytes.Bytes();
    return part;
}

// The design type and the plate colour go only into the record; the expected bytes are the same
// for every design type.
std::unique_ptr<FigureRecord> NewMessageSwitch(int32_t designType, std::string& stored)
{
    std::unique_ptr<FigureRecord> part(static_cast<FigureRecord*>(
        ser410::CRecordFactory::Format410().CreateEditorRecord(kMessageSwitch)));
    auto& messages = static_cast<MessageSwitchRecord&>(*part);
    messages.m_TypeCode = kMessageSwitch;
    messages.NameText() = "Sw";
    messages.m_StartPoint = CPoint(10, 20);
    messages.m_EndPoint = CPoint(69, 49);
    NumericEditorFields::PlateColour(messages) = ColourValue(7);
    NumericEditorFields::DesignType(messages) = designType;
    TextBlockRecord on;
    on.EntryText() = "On";
    on.EntryFlag() = 1;
    on.FirstColour() = ColourValue(11);
    on.SecondColour() = ColourValue(12);
    TextBlockRecord off;
    off.EntryText() = "Off";
    off.FirstColour() = ColourValue(0);
    off.SecondColour() = ColourValue(13);
    messages.m_Entries.Add(on);
    messages.m_Entries.Add(off);
    // Each entry begins with the offset of its text: "On" is padded to 4 bytes, so "Off" starts at
    // 4. Colours are stored as numbers, so 0x0B0B0B comes back as 11.
    stored = ExpectedBytes()
                 .U16(0).U8(11).U8(12).U8(1).U8(0).I16(0)
                 .U16(4).U8(0).U8(13).U8(0).U8(0).I16(0)
                 .PaddedText("On").PaddedText("Off")
                 .Bytes();
    return part;
}

std::unique_ptr<FigureRecord> NewGroup(int32_t typeCode, std::string& stored)
{
    std::unique_ptr<FigureRecord> part(
        static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(typeCode)));
    part->m_TypeCode = typeCode;
    part->m_StartPoint = CPoint(10, 20);
    part->m_EndPoint = CPoint(69, 49);
    static_cast<PartsRecord&>(*part).NameText() = "Go";
    // Any code but kMultiButton is cast to the multi-function command, so only the two group codes
    // may be passed.
    SubOperationList& actions = typeCode == kMultiButton ? static_cast<MultiButtonRecord&>(*part).m_SubOperations
                                                         : static_cast<MultiFunctionCommandRecord&>(*part).m_SubOperations;
    // The key action goes first and the script action second; the count of 2 in the head below
    // must follow the number added.
    actions.Add(Action(TYPE_KEY_BUTTON));
    actions.Add(Action(TYPE_SCRIPT_COMMAND));
    ExpectedBytes head;
    // Only the multi-function command has "Go" in its head; the multi button has two empty texts
    // there. The members' bytes are not part of stored.
    if (typeCode == kMultiButton)
        head.U8(16).U8(110).I16(2).I16(0).I16(0).U32(0).U32(0);
    else
        head.U8(16).U8(111).I16(2).I16(0).I16(0).PaddedText("Go");
    stored = head.Bytes();
    return part;
}

std::unique_ptr<FigureRecord> NewDisplayPart(int32_t typeCode, std::string& stored)
{
    struct Named
    {
        int32_t typeCode;
        const char* name;
    };
    static const Named kNames[] = {{kMeter, "Gauge"},       {kPictureDisplay, "Pics"}, {kPieChart, "Pie"},
                                   {kTrendChart, "Trend"}, {kPotentioMeter, "Pot"},    {kSelectorSwitch, "Sel"}};
    std::unique_ptr<FigureRecord> part(
        static_cast<FigureRecord*>(ser410::CRecordFactory::Format410().CreateEditorRecord(typeCode)));
    part->m_TypeCode = typeCode;
    part->m_StartPoint = CPoint(10, 20);
    part->m_EndPoint = CPoint(69, 49);
    // A code without a row in the table keeps the name it got from the factory.
    for (const Named& named : kNames)
        if (named.typeCode == typeCode)
            static_cast<PartsRecord&>(*part).NameText() = named.name;
    // Cleared so that a string reused from an earlier call does not carry another part's bytes.
    stored.clear();
    return part;
}

// The destination reaches only the operation parts and is ignored for the others. An unlisted code
// falls through to NewOperationPart and, if unknown there too, is handled as a key command.
std::unique_ptr<FigureRecord> NewPart(int32_t typeCode, uint32_t destination, std::string& stored)
{
    switch (typeCode)
    {
    case kMeter:
    case kPictureDisplay:
    case kPieChart:
    case kTrendChart:
    case kPotentioMeter:
    case kSelectorSwitch:
        return NewDisplayPart(typeCode, stored);
    case kLamp:
    case kMultiLamp:
        return NewLamp(typeCode, stored);
    case kMessageSwitch:
        // Design type 0 is fixed here; a test that needs another one calls NewMessageSwitch
        // directly.
        return NewMessageSwitch(0, stored);
    case kMultiButton:
    case kMultiFunction:
        return NewGroup(typeCode, stored);
    default:
        return NewOperationPart(typeCode, destination, stored);
    }
}
} // namespace parts410
