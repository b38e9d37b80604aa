#include "OperationRows330.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "ExpectedBytes.h"
#include "Format330/Records/ButtonKinds330.h"
#include "FormatProfile.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Format330/Records/CBitCommandFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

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
};

constexpr int32_t kBitButton = 501;

// The bit button's and the bit command's kind section: type byte 51 (operations 0 to 4) with its 32-bit object flag, the
// value block, the operated bit and the mode block; type byte 52 (operation 5) with its 16-bit flag
// and the new record's 1, the word block, the source and operated addresses and two zero addresses.
std::string BitOperationBytes(const BitCase& bit)
{
    const std::string comment = bit.comment;
    const std::string kind = bit.typeCode == kBitButton ? "BitButton" : "BitCommand";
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
    bytes.U8(headLength).U8(51).U16(number).U32(1).PaddedText(kind).PaddedText(comment);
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
            EXPECT_EQ(7u, ButtonEditorFields::Value(back));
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
} // namespace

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
    rows.push_back(WordButtonRow("Preset", 0));
    rows.push_back(WordButtonRow("", kLibraryScreen));
    return rows;
}
} // namespace OperationRows330
