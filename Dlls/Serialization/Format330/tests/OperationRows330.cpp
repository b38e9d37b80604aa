#include "OperationRows330.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "ExpectedBytes.h"
#include "Format330/Records/ButtonKinds330.h"
#include "FormatProfile.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Format330/Records/CBitCommandFileRecord.h"
#include "Format330/Records/CKeyCommandFileRecord.h"
#include "Format330/Records/CWordCommandFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Format410/Records/CTimerFileRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace OperationRows330
{
namespace
{
constexpr int32_t kLibraryScreen = 2;
constexpr uint8_t kDevice = 1;

uint8_t PaddedSize(const std::string& text)
{
    return static_cast<uint8_t>(text.size() / 4 * 4 + 4);
}

ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The button base's sections of a part from (10, 20) to (109, 59) without texts, design or
// condition, as a save from the editor writes them: the 12-byte head (no texts, revision 1), the
// area (text area 0, 0, 99, 39, button value 7), no second address, the look (width 100, height 40)
// of the design library's design 77 in both words with its two entries of list A and one of list B
// (item bytes in entry bytes 0, 1 and 3), the text block (the colour numbers of the editor's white and
// black; font 1; alignments 2 and 4 give the text at 97, 37 and the flags 0x22; both
// texts' parts 4 bytes), a library screen's two groups, the two empty texts, the tail-size block and
// the condition tail of no condition. A lone record is not numbered: its document draws the numbers.
std::string ButtonBase(int32_t screenKind, uint8_t flags)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(7).U16(0).U16(0).U16(1).U32(0);
    bytes.I16(0).I16(0).I16(99).I16(39).U8(flags).U8(0).I16(7).U32(0);
    Address(bytes, 0, 255, 0);
    bytes.I16(100).I16(40).I16(77).I16(77).U8(1).U8(1).U8(2).U8(1);
    bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
    bytes.U8(255).U8(0).U16(0).I16(97).I16(37).U8(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1);
    bytes.U8(0).U8(0x22).U16(0).U8(0).U8(0).U16(0).I16(0).I16(0).U16(4).U16(4);
    if (screenKind == kLibraryScreen)
        bytes.I32(0).I32(0);
    bytes.PaddedText("").PaddedText("");
    bytes.U16(12).U16(0);
    Address(bytes, 0, 0, 0).U8(3).U8(0).U16(0);
    return bytes.Bytes();
}

// The 12-byte head of a command (revision 0) and its condition tail of no condition.
std::string CommandBase()
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    return Address(bytes, 0, 0, 0).U8(3).U8(0).U16(0).Bytes();
}

struct BitCase
{
    const char* name;
    int32_t typeCode; // the bit button (501) or the bit command (521)
    int32_t operation;
    const char* comment;
    int32_t screenKind;
    int32_t operationBack; // a command stores operation 3 as 2
    int32_t buttonMode = -1; // a button's mirror of flag bit 2: 2 clears it, 3 sets it, -1 leaves it
    const char* kindText = nullptr; // the kind section's text where it is not the kind's name
    uint32_t objectFlag = 1;        // the editor's comment check, as the rows fill it
};

constexpr int32_t kBitButton = 501;

// The bit button's and the bit command's kind section: type byte 51 (operations 0 to 4) with its 32-bit object flag, the
// value block, the operated bit and the mode block; type byte 52 (operation 5) with its 16-bit flag
// and the new record's 1, the word block, the source and operated addresses and two zero addresses.
std::string BitOperationBytes(const BitCase& bit)
{
    const std::string comment = bit.comment;
    const std::string kind = bit.kindText != nullptr ? bit.kindText
                             : bit.typeCode == kBitButton ? "BitButton"
                                                          : "BitCommand";
    ExpectedBytes bytes;
    // operation 3 keeps the button mode in bit 2 of the button flags
    const bool pressed = bit.buttonMode == 3 || (bit.operation == 3 && bit.buttonMode != 2);
    bytes.Raw(bit.typeCode == kBitButton ? ButtonBase(bit.screenKind, pressed ? 0x04 : 0) : CommandBase());
    const auto headLength = static_cast<uint8_t>(8 + PaddedSize(kind) + PaddedSize(comment));
    const uint16_t number = bit.typeCode == kBitButton ? 1 : 0; // a command's comes from its document
    if (bit.operation == 5)
    {
        bytes.U8(headLength).U8(52).U16(number).I16(1).I16(1).PaddedText(kind).PaddedText(comment);
        bytes.U8(0x84).U8(3).U8(3).U8(0);
        Address(bytes, kDevice, 255, 200);
        Address(bytes, kDevice, 3, 100);
        return bytes.U32(0).U32(0).U32(0).U32(0).Bytes();
    }
    // operation 1 clears the bit (action value 0), operation 4 sets it while pressed (marker 1),
    // operations 2 and 3 set bit 5 of the mode flags (action value 1)
    const bool momentary = bit.operation == 4;
    const bool flagged = bit.operation == 2 || bit.operation == 3;
    bytes.U8(headLength).U8(51).U16(number).U32(bit.objectFlag).PaddedText(kind).PaddedText(comment);
    bytes.U8(flagged ? 0xF0 : 0xD0).U8(0).U8(0).U8(momentary ? 1 : 0).U32(bit.operation == 1 ? 0 : 1).U32(0);
    Address(bytes, kDevice, 3, 100);
    return bytes.U8(6).U8(0).U16(0).Bytes();
}

template <class Stored, class Editor> RecordKindRow BitOperationRow(const BitCase& bit)
{
    RecordKindRow row{std::string("Format330_") + (bit.typeCode == kBitButton ? "BitButton_" : "BitCommand_") +
                          bit.name,
                      &ser330::kLobi330Profile, bit.typeCode, bit.screenKind, IsRecordClass<Stored>,
                      IsEditorClass<Editor>};
    row.fillEditor = FillEditor<Editor>(
        [bit](RecordKindServices& kit, Editor& part)
        {
            part.NameText() = bit.typeCode == kBitButton ? "BitButton" : "BitCommand";
            part.m_Comment = bit.comment;
            part.m_StartPoint = CPoint(10, 20);
            part.m_EndPoint = CPoint(109, 59);
            ButtonEditorFields::HorizontalAlignment(part) = 2;
            ButtonEditorFields::VerticalAlignment(part) = 4;
            ButtonEditorFields::Value(part) = 7;
            part.OperationAddress() = kit.devices.Add(kDevice, 0, 100, 3, "X");
            part.OperationCode() = bit.operation;
            part.OperationOption() = 6;
            part.CommentCheck() = 1;
            if constexpr (std::is_same_v<Editor, BitButtonRecord>)
                part.m_ButtonMode = bit.buttonMode;
            if (bit.operation == 5)
            {
                part.WordAddress() = kit.devices.Add(kDevice, 0, 200, 255, "W");
                part.WordCount() = 3;
            }
        });
    // a save numbers from a reset; the bit button draws its kind number as it is filled
    row.setUp = [](RecordKindServices&) { Stored().ResetObjectNumbers(); };
    row.expectedBytes = [bit] { return BitOperationBytes(bit); };
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.checkBack = CheckBack<Editor>(
        [bit](RecordKindServices& kit, const Editor& given, Editor& back)
        {
            EXPECT_EQ(bit.typeCode, back.m_TypeCode);
            EXPECT_EQ(CString(bit.comment), back.m_Comment) << "the comment travels in the kind section";
            EXPECT_EQ(bit.operationBack, back.OperationCode());
            EXPECT_EQ(const_cast<Editor&>(given).OperationAddress(), back.OperationAddress());
            if (bit.operation == 5)
                EXPECT_EQ(3, back.WordCount());
            else
                EXPECT_EQ(6, back.OperationOption());
            if (bit.typeCode != kBitButton)
            {
                EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
                return;
            }
            EXPECT_EQ(CPoint(109, 59), back.m_EndPoint);
            EXPECT_EQ(2u, ButtonEditorFields::HorizontalAlignment(back));
            EXPECT_EQ(4u, ButtonEditorFields::VerticalAlignment(back));
            EXPECT_EQ(7, ButtonEditorFields::Value(back));
            EXPECT_EQ(2, kit.designs.m_applied.m_FirstCount) << "the design lists go to the design library";
            EXPECT_EQ(1, kit.designs.m_applied.m_SecondCount);
        });
    // An operation the stored bits give back as another is saved again as that one; a bit button's
    // second fill draws the next kind number.
    row.storesBackAlike = bit.operation == bit.operationBack && bit.typeCode != kBitButton;
    return row;
}
// A kind section's head: its length over the two texts, type byte, kind number, the 32-bit object flag,
// the kind text and the comment.
ExpectedBytes& KindHead(ExpectedBytes& bytes, uint8_t typeByte, const std::string& kind, const std::string& comment,
                        uint16_t number = 0)
{
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize(kind) + PaddedSize(comment))).U8(typeByte).U16(number).U32(0);
    return bytes.PaddedText(kind).PaddedText(comment);
}

template <class Editor> void FillPart(Editor& part, const char* kind, const char* comment)
{
    part.NameText() = kind;
    part.m_Comment = comment;
    part.m_StartPoint = CPoint(10, 20);
    part.m_EndPoint = CPoint(109, 59);
    ButtonEditorFields::HorizontalAlignment(part) = 2;
    ButtonEditorFields::VerticalAlignment(part) = 4;
    ButtonEditorFields::Value(part) = 7;
}

// A row of the kind's classes named by the kind, its comment and screen, numbering from a reset as a
// save does, its loaded record placed at the part's anchor.
template <class Stored, class Editor>
RecordKindRow KindRow(const std::string& kind, int32_t typeCode, const char* comment, int32_t screenKind)
{
    RecordKindRow row{"Format330_" + kind + (*comment == 0 ? "_EmptyComment_" : "_") +
                          (screenKind == kLibraryScreen ? "LibraryScreen" : "BaseScreen"),
                      &ser330::kLobi330Profile, typeCode, screenKind, IsRecordClass<Stored>,
                      IsEditorClass<Editor>};
    row.setUp = [](RecordKindServices&) { Stored().ResetObjectNumbers(); };
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    return row;
}

// A screen button or command going to base screen 12 (action type 50, the screen value 12), the first
// of its action type, which the record numbers as it is filled.
template <class Stored, class Editor>
RecordKindRow ScreenChangeRow(int32_t typeCode, const char* kind, const char* comment, int32_t screenKind)
{
    RecordKindRow row = KindRow<Stored, Editor>(kind, typeCode, comment, screenKind);
    row.fillEditor = FillEditor<Editor>(
        [kind, comment](RecordKindServices&, Editor& part)
        {
            FillPart(part, kind, comment);
            part.ScreenOperationKind() = 1;
            part.TargetScreen() = 12;
        });
    row.expectedBytes = [typeCode, kind, comment, screenKind]
    {
        ExpectedBytes bytes;
        bytes.Raw(typeCode == 503 ? ButtonBase(screenKind, 0) : CommandBase());
        return KindHead(bytes, 50, kind, comment, 1).I16(12).U16(0).Bytes();
    };
    row.checkBack = CheckBack<Editor>(
        [typeCode, comment](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(1u, back.ScreenOperationKind());
            EXPECT_EQ(12, back.TargetScreen());
        });
    // Each fill draws the next number of the action type, so a second save stores number 2.
    row.storesBackAlike = false;
    return row;
}

// A key button sending code 13 with the value 1 to target 6: the key section's fixed bytes (flags
// 194, byte 2 1, the address block's 0xFF00FF00) and the key code block.
RecordKindRow KeyButtonRow(const char* comment, int32_t screenKind)
{
    using Stored = ser330::CKeyButtonFileRecord;
    RecordKindRow row = KindRow<Stored, KeyButtonRecord>("KeyButton", 504, comment, screenKind);
    row.fillEditor = FillEditor<KeyButtonRecord>(
        [comment](RecordKindServices&, KeyButtonRecord& key)
        {
            FillPart(key, "KeyButton", comment);
            key.KeyCode() = 13;
            key.KeyArgument() = 1;
            key.KeyTarget() = 6;
        });
    row.expectedBytes = [comment, screenKind]
    {
        ExpectedBytes bytes;
        bytes.Raw(ButtonBase(screenKind, 0));
        KindHead(bytes, 51, "KeyButton", comment);
        bytes.U8(194).U8(0).U8(1).U8(0).I32(13).I32(1);
        bytes.U8(0).U8(0).U8(0).U8(0).U32(0xFF00FF00);
        return bytes.U8(1).U8(6).U16(0).Bytes();
    };
    row.checkBack = CheckBack<KeyButtonRecord>(
        [comment](RecordKindServices&, const KeyButtonRecord&, KeyButtonRecord& back)
        {
            EXPECT_EQ(504, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(13, back.KeyCode());
            EXPECT_EQ(1, back.KeyArgument());
            EXPECT_EQ(6, back.KeyTarget());
        });
    return row;
}

// A key command sending code 6 with the value 1 to target 6: the command head, then the key button's
// key section with the kind text and the comment.
std::string KeyCommandBytes(const char* comment)
{
    ExpectedBytes bytes;
    bytes.Raw(CommandBase());
    KindHead(bytes, 51, "KeyCommand", comment);
    bytes.U8(194).U8(0).U8(1).U8(0).I32(6).I32(1);
    bytes.U8(0).U8(0).U8(0).U8(0).U32(0xFF00FF00);
    return bytes.U8(1).U8(6).U16(0).Bytes();
}

RecordKindRow KeyCommandRow(const char* comment)
{
    using Stored = ser330::CKeyCommandFileRecord;
    RecordKindRow row = KindRow<Stored, KeyCommandRecord>("KeyCommand", 537, comment, 0);
    row.fillEditor = FillEditor<KeyCommandRecord>(
        [comment](RecordKindServices&, KeyCommandRecord& key)
        {
            key.NameText() = "KeyCommand";
            key.m_Comment = comment;
            key.m_StartPoint = CPoint(10, 20);
            key.m_EndPoint = CPoint(30, 40);
            key.m_KeyCode = 6;
            key.m_KeyArgument = 1;
            key.m_KeyTarget = 6;
        });
    row.expectedBytes = [comment] { return KeyCommandBytes(comment); };
    row.checkBack = CheckBack<KeyCommandRecord>(
        [comment](RecordKindServices&, const KeyCommandRecord&, KeyCommandRecord& back)
        {
            EXPECT_EQ(537, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
            EXPECT_EQ(6, back.m_KeyCode);
            EXPECT_EQ(1, back.m_KeyArgument);
            EXPECT_EQ(6, back.m_KeyTarget);
        });
    return row;
}

// A print button or command of print mode 2 with the first option: the print head (stored kind 72,
// its 32-bit flag 0) with the kind text and the comment, then the option block (128 for mode 2, the
// second option 0, the first 1). A lone record is not numbered: its document draws the print numbers.
template <class Stored, class Editor>
RecordKindRow PrintRow(int32_t typeCode, const char* kind, const char* comment, int32_t screenKind)
{
    RecordKindRow row = KindRow<Stored, Editor>(kind, typeCode, comment, screenKind);
    const bool button = typeCode == 526;
    row.fillEditor = FillEditor<Editor>(
        [kind, comment, button](RecordKindServices&, Editor& print)
        {
            FillPart(print, kind, comment);
            if (!button)
                print.m_EndPoint = CPoint(30, 40);
            print.PrintMode() = 2;
            print.FirstPrintOption() = 1;
            print.SecondPrintOption() = 0;
        });
    row.expectedBytes = [kind, comment, screenKind, button]
    {
        ExpectedBytes bytes;
        bytes.Raw(button ? ButtonBase(screenKind, 0) : CommandBase());
        KindHead(bytes, 72, kind, comment);
        return bytes.U8(128).U8(0).U16(0).U8(1).U8(0).U8(0).U8(0).Bytes();
    };
    row.checkBack = CheckBack<Editor>(
        [typeCode, comment](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(2u, back.PrintMode());
            EXPECT_EQ(1u, back.FirstPrintOption());
            EXPECT_EQ(0u, back.SecondPrintOption());
        });
    return row;
}

// A word button writing the constant 1234 to word 300 (operation 0, stored action kind 51): the
// constant block (flags 0xC2, both constants), the target address and the count block of one word.
RecordKindRow WordButtonRow(const char* comment, int32_t screenKind)
{
    using Stored = ser330::CWordButtonFileRecord;
    RecordKindRow row = KindRow<Stored, WordButtonRecord>("WordButton_Constant", 502, comment, screenKind);
    row.fillEditor = FillEditor<WordButtonRecord>(
        [comment](RecordKindServices& kit, WordButtonRecord& word)
        {
            FillPart(word, "WordButton", comment);
            word.DestinationAddress() = kit.devices.Add(kDevice, 0, 300, 255, "D300");
            word.OperationCode() = 0;
            word.ItemCount() = 1;
            word.SetFirstValue(1234);
        });
    row.expectedBytes = [comment, screenKind]
    {
        ExpectedBytes bytes;
        bytes.Raw(ButtonBase(screenKind, 0));
        KindHead(bytes, 51, "WordButton", comment, 1);
        bytes.U8(0xC2).U8(0).U8(0).U8(0).U32(1234).U32(0);
        return Address(bytes, kDevice, 255, 300).U8(1).U8(0).U16(0).Bytes();
    };
    row.checkBack = CheckBack<WordButtonRecord>(
        [comment](RecordKindServices&, const WordButtonRecord& given, WordButtonRecord& back)
        {
            EXPECT_EQ(502, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(0, back.OperationCode());
            EXPECT_EQ(1234.0, back.FirstValue());
            EXPECT_EQ(const_cast<WordButtonRecord&>(given).DestinationAddress(), back.DestinationAddress());
            EXPECT_EQ(2, back.m_ButtonMode) << "bit 2 clear";
        });
    // Each fill draws the next number of the action kind, so a second save stores number 2.
    row.storesBackAlike = false;
    return row;
}
// A word command of one stored action kind: the editor's fields, the kind section's blocks after the
// head (flag block and texts) and the fields that come back.
struct WordCommandCase
{
    const char* name;
    const char* comment;
    uint8_t actionKind;
    void (*fill)(RecordKindServices& kit, WordCommandRecord& command);
    void (*blocks)(ExpectedBytes& bytes);
    void (*check)(const WordCommandRecord& given, WordCommandRecord& back);
};

constexpr uint32_t kWordTarget = 300;

void WordTargetAddress(ExpectedBytes& bytes)
{
    Address(bytes, kDevice, 255, kWordTarget);
}

// Operation 2 of data type 0 (stored code 2): bits 5, 6 and 7 with the code, both constants, the target
// and one device word.
const WordCommandCase kTwoConstants = {
    "TwoConstants", "Preset", 51,
    [](RecordKindServices&, WordCommandRecord& command)
    {
        command.OperationCode() = 2;
        command.SetFirstValue(10);
        command.SetSecondValue(20);
    },
    [](ExpectedBytes& bytes)
    {
        bytes.U8(0xE2).U8(0).U8(0).U8(0).U32(10).U32(20);
        WordTargetAddress(bytes);
        bytes.U8(1).U8(0).U16(0);
    },
    [](const WordCommandRecord&, WordCommandRecord& back)
    {
        EXPECT_EQ(2, back.OperationCode());
        EXPECT_EQ(10.0, back.FirstValue());
        EXPECT_EQ(20.0, back.SecondValue());
    }};

// A floating constant (index 6, stored code 13) is stored as a single and spans two words.
const WordCommandCase kFloatingConstant = {
    "FloatingConstant", "", 51,
    [](RecordKindServices&, WordCommandRecord& command)
    {
        command.DataType() = 6;
        command.SetFirstValue(1.5);
    },
    [](ExpectedBytes& bytes)
    {
        bytes.U8(0xCD).U8(0).U8(0).U8(0).U32(0x3FC00000).U32(0);
        WordTargetAddress(bytes);
        bytes.U8(2).U8(0).U16(0);
    },
    [](const WordCommandRecord&, WordCommandRecord& back)
    {
        EXPECT_EQ(0, back.OperationCode());
        EXPECT_EQ(6, back.DataType());
        EXPECT_EQ(1.5, back.FirstValue());
        EXPECT_EQ(1u, back.ItemCount());
    }};

// Three unsigned 32-bit items (stored code 10) are six device words and come back as three.
const WordCommandCase kThreeLongItems = {
    "ThreeLongItems", "Preset", 51,
    [](RecordKindServices&, WordCommandRecord& command)
    {
        command.DataType() = 2;
        command.ItemCount() = 3;
        command.SetFirstValue(7);
    },
    [](ExpectedBytes& bytes)
    {
        bytes.U8(0xCA).U8(0).U8(0).U8(0).U32(7).U32(0);
        WordTargetAddress(bytes);
        bytes.U8(6).U8(0).U16(0);
    },
    [](const WordCommandRecord&, WordCommandRecord& back)
    {
        EXPECT_EQ(2, back.DataType());
        EXPECT_EQ(3u, back.ItemCount());
        EXPECT_EQ(7.0, back.FirstValue());
    }};

// A copy of one word from D100 to the target with the first extra address: the flag block's 16-bit
// flag and the new record's 1, the copy block (bit 0 and bit 7), the source, the target, extra address
// F and an empty extra address G.
const WordCommandCase kCopy = {
    "Copy", "Transfer", 52,
    [](RecordKindServices& kit, WordCommandRecord& command)
    {
        command.OperationCode() = 5;
        command.SourceAddress() = kit.devices.Add(kDevice, 0, 100, 255, "D100");
        command.FirstExtraFlag() = 1;
        command.FirstExtraAddress() = kit.devices.Add(kDevice, 0, 400, 255, "D400");
    },
    [](ExpectedBytes& bytes)
    {
        bytes.U8(0x81).U8(1).U8(1).U8(0);
        Address(bytes, kDevice, 255, 100);
        WordTargetAddress(bytes);
        Address(bytes, kDevice, 255, 400);
        Address(bytes, 0, 255, 0);
    },
    [](const WordCommandRecord& given, WordCommandRecord& back)
    {
        auto& source = const_cast<WordCommandRecord&>(given);
        EXPECT_EQ(5, back.OperationCode());
        EXPECT_EQ(1, back.OperandIsAddress());
        EXPECT_EQ(source.SourceAddress(), back.SourceAddress());
        EXPECT_EQ(1, back.FirstExtraFlag());
        EXPECT_EQ(source.FirstExtraAddress(), back.FirstExtraAddress());
        EXPECT_EQ(0, back.SecondExtraFlag());
    }};

// Arithmetic operation 7 (operator 2) of an unsigned 32-bit constant 0xFFFFFFFF on D100: read back as
// 4294967295, not as -1.
const WordCommandCase kArithmetic = {
    "ArithmeticUnsignedConstant", "Add", 56,
    [](RecordKindServices& kit, WordCommandRecord& command)
    {
        command.OperationCode() = 7;
        command.DataType() = 2;
        command.OperandAddress() = kit.devices.Add(kDevice, 0, 100, 255, "D100");
        command.SetFirstValue(4294967295.0);
    },
    [](ExpectedBytes& bytes)
    {
        bytes.U8(0x8A).U8(0).U8(2).U8(0);
        Address(bytes, kDevice, 255, 100);
        bytes.U32(0xFFFFFFFF).U32(0);
        WordTargetAddress(bytes);
    },
    [](const WordCommandRecord& given, WordCommandRecord& back)
    {
        EXPECT_EQ(7, back.OperationCode());
        EXPECT_EQ(2, back.DataType());
        EXPECT_EQ(0, back.OperandIsAddress());
        EXPECT_EQ(4294967295.0, back.FirstValue());
        EXPECT_EQ(const_cast<WordCommandRecord&>(given).OperandAddress(), back.OperandAddress());
    }};

// Logical operation 12 (operator 1) with an address operand D500 and the hexadecimal flag: bit 6 of the
// block marks the operand, stored as an address.
const WordCommandCase kLogical = {
    "LogicalAddressOperand", "Mask", 57,
    [](RecordKindServices& kit, WordCommandRecord& command)
    {
        command.OperationCode() = 12;
        command.HexadecimalFlag() = 1;
        command.OperandAddress() = kit.devices.Add(kDevice, 0, 100, 255, "D100");
        command.OperandIsAddress() = 1;
        command.SourceAddress() = kit.devices.Add(kDevice, 0, 500, 255, "D500");
    },
    [](ExpectedBytes& bytes)
    {
        bytes.U8(0xC2).U8(0).U8(1).U8(1);
        Address(bytes, kDevice, 255, 100);
        Address(bytes, kDevice, 255, 500);
        WordTargetAddress(bytes);
    },
    [](const WordCommandRecord& given, WordCommandRecord& back)
    {
        auto& source = const_cast<WordCommandRecord&>(given);
        EXPECT_EQ(12, back.OperationCode());
        EXPECT_EQ(1, back.HexadecimalFlag());
        EXPECT_EQ(1, back.OperandIsAddress());
        EXPECT_EQ(source.SourceAddress(), back.SourceAddress());
        EXPECT_EQ(source.OperandAddress(), back.OperandAddress());
    }};

// The word command's kind section: the head (its length over both texts, the action kind, the first
// number of that kind's counter), the flag block (32-bit, or the copy's 16-bit flag and the new
// record's 1), the kind text and the comment, then the action's blocks.
std::string WordCommandBytes(const WordCommandCase& word)
{
    const std::string comment = word.comment;
    ExpectedBytes bytes;
    bytes.Raw(CommandBase());
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize("WordCommand") + PaddedSize(comment))).U8(word.actionKind).U16(1);
    if (word.actionKind == 52)
        bytes.I16(0).I16(1);
    else
        bytes.U32(0);
    bytes.PaddedText("WordCommand").PaddedText(comment);
    word.blocks(bytes);
    return bytes.Bytes();
}

const WordCommandCase* const kWordCommands[] = {&kTwoConstants, &kFloatingConstant, &kThreeLongItems,
                                                &kCopy,         &kArithmetic,       &kLogical};

RecordKindRow WordCommandRow(const WordCommandCase& word)
{
    using Stored = ser330::CWordCommandFileRecord;
    RecordKindRow row = KindRow<Stored, WordCommandRecord>(std::string("WordCommand_") + word.name, 522,
                                                            word.comment, 0);
    row.fillEditor = FillEditor<WordCommandRecord>(
        [word](RecordKindServices& kit, WordCommandRecord& command)
        {
            command.NameText() = "WordCommand";
            command.m_Comment = word.comment;
            command.m_StartPoint = CPoint(10, 20);
            command.m_EndPoint = CPoint(30, 40);
            command.DestinationAddress() = kit.devices.Add(kDevice, 0, kWordTarget, 255, "D300");
            word.fill(kit, command);
        });
    row.expectedBytes = [word] { return WordCommandBytes(word); };
    row.checkBack = CheckBack<WordCommandRecord>(
        [word](RecordKindServices&, const WordCommandRecord& given, WordCommandRecord& back)
        {
            EXPECT_EQ(522, back.m_TypeCode);
            EXPECT_EQ(CString(word.comment), back.m_Comment);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
            EXPECT_EQ(const_cast<WordCommandRecord&>(given).DestinationAddress(), back.DestinationAddress());
            word.check(given, back);
        });
    // Each fill draws the next number of the action kind, so a second save stores number 2.
    row.storesBackAlike = false;
    return row;
}

// A script button running script 12 in button mode 3 (bit 2 of the button flags): the button base, the
// script head (stored kind 54, its 32-bit flag 0) with the kind text and the comment, the script block.
// It is read only where a screen holds one: the document numbers it and saves none of its own.
RecordKindRow ScriptButtonRow(const char* comment, int32_t screenKind)
{
    using Stored = ser330::CScriptButtonFileRecord;
    RecordKindRow row = KindRow<Stored, ScriptButtonRecord>("ScriptButton", 538, comment, screenKind);
    row.fillEditor = FillEditor<ScriptButtonRecord>(
        [comment](RecordKindServices&, ScriptButtonRecord& button)
        {
            FillPart(button, "ScriptButton", comment);
            button.m_ScriptNumber = 12;
            button.m_ButtonMode = 3;
        });
    row.expectedBytes = [comment, screenKind]
    {
        ExpectedBytes bytes;
        bytes.Raw(ButtonBase(screenKind, 0x04));
        KindHead(bytes, 54, "ScriptButton", comment);
        return bytes.I16(12).U16(0).Bytes();
    };
    row.checkBack = CheckBack<ScriptButtonRecord>(
        [comment](RecordKindServices&, const ScriptButtonRecord&, ScriptButtonRecord& back)
        {
            EXPECT_EQ(538, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(12, back.m_ScriptNumber);
            EXPECT_EQ(3, back.m_ButtonMode);
            EXPECT_EQ(CPoint(109, 59), back.m_EndPoint);
        });
    return row;
}

// A script command running script -2 (the number is signed): the command head and condition tail, the
// script head with the kind text and the comment, the script block.
std::string ScriptCommandBytes(const char* comment)
{
    ExpectedBytes bytes;
    bytes.Raw(CommandBase());
    KindHead(bytes, 54, "ScriptCommand", comment);
    return bytes.I16(-2).U16(0).Bytes();
}

RecordKindRow ScriptCommandRow(const char* comment)
{
    using Stored = ser410::CScriptCommandFileRecord;
    RecordKindRow row = KindRow<Stored, ScriptCommandRecord>("ScriptCommand", 531, comment, 0);
    row.fillEditor = FillEditor<ScriptCommandRecord>(
        [comment](RecordKindServices&, ScriptCommandRecord& command)
        {
            command.NameText() = "ScriptCommand";
            command.m_Comment = comment;
            command.m_StartPoint = CPoint(10, 20);
            command.m_EndPoint = CPoint(30, 40);
            command.m_ScriptNumber = -2;
        });
    row.expectedBytes = [comment] { return ScriptCommandBytes(comment); };
    row.checkBack = CheckBack<ScriptCommandRecord>(
        [comment](RecordKindServices&, const ScriptCommandRecord&, ScriptCommandRecord& back)
        {
            EXPECT_EQ(531, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(-2, back.m_ScriptNumber);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a command is 20 dots wide and high";
        });
    return row;
}

// A timer of setting 3 and time 1500 with flag B on, its time read from D200 or fixed: the command head
// and condition tail, the timer head (stored kind 58) with the kind text and the comment, the timer
// block and the timer's address, which a fixed time stores too.
std::string TimerBytes(const char* comment, bool timeFromAddress)
{
    ExpectedBytes bytes;
    bytes.Raw(CommandBase());
    KindHead(bytes, 58, "Timer", comment);
    bytes.I16(3).U8(timeFromAddress ? 1 : 0).U8(1).U16(1500).U16(0);
    return Address(bytes, kDevice, 255, 200).Bytes();
}

RecordKindRow TimerRow(const char* comment, bool timeFromAddress)
{
    using Stored = ser410::CTimerFileRecord;
    RecordKindRow row =
        KindRow<Stored, TimerRecord>(timeFromAddress ? "Timer_TimeFromAddress" : "Timer_FixedTime", 524, comment, 0);
    row.fillEditor = FillEditor<TimerRecord>(
        [comment, timeFromAddress](RecordKindServices& kit, TimerRecord& timer)
        {
            timer.NameText() = "Timer";
            timer.m_Comment = comment;
            timer.m_StartPoint = CPoint(10, 20);
            timer.m_EndPoint = CPoint(30, 40);
            timer.SettingA() = 3;
            timer.ConstantTime() = 1500;
            timer.TimeSource() = timeFromAddress ? 1 : 0;
            timer.TimerOption() = 1;
            timer.TimeAddressHandle() = kit.devices.Add(kDevice, 0, 200, 255, "D200");
        });
    row.expectedBytes = [comment, timeFromAddress] { return TimerBytes(comment, timeFromAddress); };
    row.checkBack = CheckBack<TimerRecord>(
        [comment, timeFromAddress](RecordKindServices&, const TimerRecord& given, TimerRecord& back)
        {
            EXPECT_EQ(524, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a timer is 20 dots wide and high";
            EXPECT_EQ(3, back.SettingA());
            EXPECT_EQ(1500u, back.ConstantTime());
            EXPECT_EQ(timeFromAddress ? 1u : 0u, back.TimeSource());
            EXPECT_EQ(1u, back.TimerOption());
            EXPECT_EQ(const_cast<TimerRecord&>(given).TimeAddressHandle(), back.TimeAddressHandle());
        });
    return row;
}
} // namespace

std::vector<golden410::PartGolden> CommandGoldens()
{
    const auto kindAt = static_cast<uint32_t>(CommandBase().size());
    std::vector<golden410::PartGolden> parts;
    for (const WordCommandCase* word : kWordCommands)
        parts.push_back({522, WordCommandBytes(*word), {{0u, kindAt}}});
    parts.push_back({537, KeyCommandBytes("Escape key"), {{0u, kindAt}}});
    parts.push_back({531, ScriptCommandBytes("Start batch"), {{0u, kindAt}}});
    parts.push_back({524, TimerBytes("Cycle", true), {{0u, kindAt}}});
    return parts;
}

std::vector<golden410::PartGolden> CompositeGoldens()
{
    const auto kindAt = static_cast<uint32_t>(CommandBase().size());
    // The group's first member is numbered by its document: 1 of the button or command counter in its
    // head's class number.
    const auto member = [](golden410::PartGolden& group, std::string bytes, uint32_t kindOffset, bool first)
    {
        const auto at = static_cast<uint32_t>(group.bytes.size());
        group.indexed.push_back({at, at + kindOffset});
        if (first)
            bytes[2] = 1;
        group.bytes += bytes;
    };
    // The multi button: its head's length byte counts the head and the name; the first member is the
    // bit button "Pump" clearing D100.3, which carries the group's comment and draws number 1 of the
    // shared type-51 counter as it is filled (its object flag, the comment check, is not one a group's
    // member carries); the key command after it is not numbered.
    golden410::PartGolden multiButton{535, ExpectedBytes().U8(12).U8(110).I16(2).I16(0).I16(0).PaddedText("Go").Bytes()};
    const BitCase first = {"", kBitButton, 1, "Pump station", 0, 1, -1, "Pump", 0};
    member(multiButton, BitOperationBytes(first), static_cast<uint32_t>(ButtonBase(0, 0).size()), true);
    member(multiButton, KeyCommandBytes("Escape key"), kindAt, false);
    // The multi-function command: its length byte counts 4 bytes more than its head and name; the
    // arithmetic word command numbers 1 of its action kind, the key command after it is not numbered.
    golden410::PartGolden multiFunction{536,
                                        ExpectedBytes().U8(16).U8(111).I16(2).I16(0).I16(0).PaddedText("Go").Bytes()};
    member(multiFunction, WordCommandBytes(kArithmetic), kindAt, true);
    member(multiFunction, KeyCommandBytes("Escape key"), kindAt, false);
    // A multi button "Run" of scripts: the first member is the script button "Batch" running script 12 in
    // button mode 3 (bit 2 of the button flags), which carries the group's comment and draws number 2 of
    // the screen's buttons (the bit button "Pump" drew 1) and number 1 of its scripts; the script command
    // after it is not numbered.
    golden410::PartGolden scripts{535, ExpectedBytes().U8(12).U8(110).I16(2).I16(0).I16(0).PaddedText("Run").Bytes()};
    ExpectedBytes scriptButton;
    scriptButton.Raw(ButtonBase(0, 0x04));
    const auto scriptAt = static_cast<uint32_t>(scriptButton.Bytes().size());
    KindHead(scriptButton, 54, "Batch", "Night run", 1).I16(12).U16(0);
    std::string scriptButtonBytes = scriptButton.Bytes();
    scriptButtonBytes[2] = 2;
    member(scripts, scriptButtonBytes, scriptAt, false);
    member(scripts, ScriptCommandBytes("Start batch"), kindAt, false);
    scripts.scripts = {-2, 12}; // the screen lists the scripts its parts run
    return {multiButton, multiFunction, scripts};
}

std::vector<RecordKindRow> Rows()
{
    constexpr int32_t kBitCommand = 521;
    const BitCase bits[] = {
        {"Clear_BaseScreen", kBitButton, 1, "Pump station", 0, 1},
        {"Momentary_EmptyComment_PopupScreen", kBitButton, 4, "", 1, 4},
        {"Pressed_BaseScreen", kBitButton, 3, "Pump station", 0, 3},
        {"TouchedOfPressedMode_BaseScreen", kBitButton, 2, "", 0, 3, 3},
        {"PressedOfTouchedMode_BaseScreen", kBitButton, 3, "", 0, 2, 2},
        {"BlockCopy_BaseScreen", kBitButton, 5, "Pump station", 0, 5},
        {"BlockCopy_LibraryScreen", kBitButton, 5, "", kLibraryScreen, 5},
        {"Clear_BaseScreen", kBitCommand, 1, "Pump station", 0, 1},
        {"PressedStoredAsTouched_BaseScreen", kBitCommand, 3, "", 0, 2},
        {"BlockCopy_LibraryScreen", kBitCommand, 5, "Pump station", kLibraryScreen, 5},
    };
    std::vector<RecordKindRow> rows;
    for (const BitCase& bit : bits)
        rows.push_back(bit.typeCode == kBitButton
                           ? BitOperationRow<ser330::CBitButtonFileRecord, BitButtonRecord>(bit)
                           : BitOperationRow<ser330::CBitCommandFileRecord, BitCommandRecord>(bit));
    rows.push_back(ScreenChangeRow<ser330::CScreenButtonFileRecord, ScreenButtonRecord>(503, "ScreenButton",
                                                                                        "Next page", 0));
    rows.push_back(ScreenChangeRow<ser330::CScreenButtonFileRecord, ScreenButtonRecord>(503, "ScreenButton", "",
                                                                                        kLibraryScreen));
    rows.push_back(ScreenChangeRow<ser410::CScreenCommandFileRecord, ScreenCommandRecord>(523, "ScreenCommand",
                                                                                          "Next page", 0));
    rows.push_back(KeyButtonRow("Enter key", 0));
    rows.push_back(KeyButtonRow("", kLibraryScreen));
    rows.push_back(KeyCommandRow("Escape key"));
    rows.push_back(PrintRow<ser330::CPrintButtonFileRecord, PrintButtonRecord>(526, "PrintButton", "Report", 0));
    rows.push_back(PrintRow<ser330::CPrintButtonFileRecord, PrintButtonRecord>(526, "PrintButton", "", kLibraryScreen));
    rows.push_back(PrintRow<ser410::CPrintCommandFileRecord, PrintCommandRecord>(530, "PrintCommand", "Report", 0));
    rows.push_back(KeyCommandRow(""));
    rows.push_back(WordButtonRow("Preset", 0));
    rows.push_back(WordButtonRow("", kLibraryScreen));
    for (const WordCommandCase* word : kWordCommands)
        rows.push_back(WordCommandRow(*word));
    rows.push_back(ScriptButtonRow("Start batch", 0));
    rows.push_back(ScriptButtonRow("", kLibraryScreen));
    rows.push_back(ScriptCommandRow("Start batch"));
    rows.push_back(ScriptCommandRow(""));
    rows.push_back(TimerRow("Cycle", true));
    rows.push_back(TimerRow("", false));
    return rows;
}
} // namespace OperationRows330
