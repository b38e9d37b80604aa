#include "OperationRows270.h"

#include "OperationBases270Goldens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "Format270/Records/OperationKinds270.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "FormatProfile.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Format270/Records/CLampFileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Format410/Records/CTimerFileRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillEditor;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PlaceLoaded;

namespace OperationRows270
{
namespace
{
constexpr int32_t kLibraryScreen = 2;
constexpr uint8_t kDevice = 1;
constexpr int32_t kBitButton = 501, kBitCommand = 521;

ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

uint8_t PaddedSize(const std::string& text)
{
    return static_cast<uint8_t>(text.size() / 4 * 4 + 4);
}

using golden270::ButtonBase;
using golden270::CommandBase;

template <class Editor> void FillPart(Editor& part, const char* name, const char* comment)
{
    part.NameText() = name;
    part.m_Comment = comment;
    part.m_StartPoint = CPoint(10, 20);
    part.m_EndPoint = CPoint(109, 59);
    ButtonEditorFields::HorizontalAlignment(part) = 2;
    ButtonEditorFields::VerticalAlignment(part) = 4;
    ButtonEditorFields::Value(part) = 7;
}

template <class Stored, class Editor>
RecordKindRow KindRow(const std::string& name, int32_t typeCode, int32_t screenKind)
{
    RecordKindRow row{"Format270_" + name + (screenKind == kLibraryScreen ? "_LibraryScreen" : "_BaseScreen"),
                      &ser270::kCimo270Profile,
                      typeCode,
                      screenKind,
                      IsRecordClass<Stored>,
                      IsEditorClass<Editor>};
    row.setUp = [](RecordKindServices&) { Stored().ResetObjectNumbers(); };
    row.placeLoaded = PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    return row;
}

struct BitCase
{
    const char* name;
    int32_t typeCode;
    int32_t action;
    const char* comment;
    int32_t screenKind;
    int32_t actionBack; // a command stores action 3 as 2
};

// The kind item of the bit button and the bit command: form 51 (actions 0 to 4) with its 32-bit
// comment flag, the value block, the operated bit and the mode block of constant 1; form 52 (action 5)
// with its 16-bit flag and 1, the option block with the option twice, the second and first addresses
// and two zero blocks.
std::string BitOperationBytes(const BitCase& bit)
{
    const std::string name = bit.typeCode == kBitButton ? "BitButton" : "BitCommand";
    const std::string comment = bit.comment;
    const bool button = bit.typeCode == kBitButton;
    ExpectedBytes bytes;
    bytes.Raw(button ? ButtonBase(bit.action == 3 ? 0x04 : 0) : CommandBase());
    const auto length = static_cast<uint8_t>(8 + PaddedSize(name) + PaddedSize(comment));
    const uint16_t ordinal = 1; // drawn as the lone record is filled
    if (bit.action == 5)
    {
        bytes.U8(length).U8(52).U16(ordinal).I16(1).I16(1).PaddedText(name).PaddedText(comment);
        bytes.U8(0x84).U8(3).U8(3).U8(0);
        Address(bytes, kDevice, 255, 200);
        Address(bytes, kDevice, 3, 100);
        return bytes.U32(0).U32(0).U32(0).U32(0).Bytes();
    }
    const bool twoOrThree = bit.action == 2 || bit.action == 3;
    bytes.U8(length).U8(51).U16(ordinal).U32(1).PaddedText(name).PaddedText(comment);
    bytes.U8(twoOrThree ? 0xF0 : 0xD0).U8(0).U8(0).U8(bit.action == 4 ? 1 : 0);
    bytes.U32(bit.action == 1 ? 0 : 1).U32(0);
    Address(bytes, kDevice, 3, 100);
    return bytes.U8(1).U8(0).U16(0).Bytes();
}

template <class Stored, class Editor> RecordKindRow BitOperationRow(const BitCase& bit)
{
    const bool button = bit.typeCode == kBitButton;
    RecordKindRow row =
        KindRow<Stored, Editor>(std::string(button ? "BitButton_" : "BitCommand_") + bit.name, bit.typeCode,
                                bit.screenKind);
    row.fillEditor = FillEditor<Editor>(
        [bit, button](RecordKindServices& kit, Editor& part)
        {
            FillPart(part, button ? "BitButton" : "BitCommand", bit.comment);
            part.OperationAddress() = kit.devices.Add(kDevice, 0, 100, 3, "X");
            part.OperationCode() = bit.action;
            part.OperationOption() = 6; // no place in form 51; the block copy's word count in form 52
            part.CommentCheck() = 1;
            if (bit.action == 5)
            {
                part.OperationOption() = 3;
                part.WordAddress() = kit.devices.Add(kDevice, 0, 200, 255, "W");
                part.WordCount() = 3;
            }
        });
    row.expectedBytes = [bit] { return BitOperationBytes(bit); };
    row.checkBack = CheckBack<Editor>(
        [bit, button](RecordKindServices&, const Editor& given, Editor& back)
        {
            EXPECT_EQ(bit.typeCode, back.m_TypeCode);
            EXPECT_EQ(CString(bit.comment), back.m_Comment);
            EXPECT_EQ(bit.actionBack, back.OperationCode());
            EXPECT_EQ(const_cast<Editor&>(given).OperationAddress(), back.OperationAddress());
            EXPECT_EQ(1, back.CommentCheck());
            if (bit.action == 5)
                EXPECT_EQ(3, back.WordCount());
            else
                EXPECT_EQ(0, back.OperationOption()) << "form 51 gives the editor no option";
            EXPECT_EQ(button ? CPoint(109, 59) : CPoint(30, 40), back.m_EndPoint);
        });
    row.presetBack = RecordKindHarness::PresetBack<Editor>([](Editor& back) { back.OperationOption() = 0; });
    // Either kind draws the next ordinal as it is filled again.
    row.storesBackAlike = false;
    return row;
}

// A key button sending the key with the value and option given; the key item's fixed bytes: flags 194,
// byte 2 1, the address block's bit 0 and 0xFF00FF00, the mode block's 1.
RecordKindRow KeyButtonRow(const char* name, int32_t keyCode, int32_t value, uint8_t option, uint8_t storedOption,
                           int32_t valueBack, uint8_t optionBack, int32_t screenKind)
{
    using Stored = ser270::CKeyButtonFileRecord;
    RecordKindRow row = KindRow<Stored, KeyButtonRecord>(std::string("KeyButton_") + name, 504, screenKind);
    row.fillEditor = FillEditor<KeyButtonRecord>(
        [=](RecordKindServices&, KeyButtonRecord& key)
        {
            FillPart(key, "KeyButton", "Enter key");
            key.KeyCode() = keyCode;
            key.KeyArgument() = value;
            key.KeyTarget() = option;
        });
    row.expectedBytes = [=]
    {
        ExpectedBytes bytes;
        bytes.Raw(ButtonBase(0));
        // a lone record is not numbered: its document draws the ordinal of the shared code-51 counter
        bytes.U8(8 + PaddedSize("KeyButton") + PaddedSize("Enter key")).U8(51).U16(0).U32(0);
        bytes.PaddedText("KeyButton").PaddedText("Enter key");
        bytes.U8(194).U8(0).U8(1).U8(0).I32(keyCode).I32(value);
        bytes.U8(0).U8(0).U8(0).U8(0).U32(0xFF00FF00);
        return bytes.U8(1).U8(storedOption).U16(0).Bytes();
    };
    row.checkBack = CheckBack<KeyButtonRecord>(
        [=](RecordKindServices&, const KeyButtonRecord&, KeyButtonRecord& back)
        {
            EXPECT_EQ(504, back.m_TypeCode);
            EXPECT_EQ(CString("Enter key"), back.m_Comment);
            EXPECT_EQ(keyCode, back.KeyCode());
            EXPECT_EQ(valueBack, back.KeyArgument());
            EXPECT_EQ(optionBack, back.KeyTarget());
        });
    row.storesBackAlike = value == valueBack && option == optionBack;
    return row;
}

// A print button or command of the first option 2 and the second 1: the print item (72, its 32-bit
// comment flag), the texts, the flag block (128, the third option 0, the second option 1).
template <class Stored, class Editor>
RecordKindRow PrintRow(int32_t typeCode, const char* name, const char* comment, int32_t screenKind,
                       int32_t conditionKind = 0)
{
    RecordKindRow row = KindRow<Stored, Editor>(std::string(name) + (*comment == 0 ? "_EmptyComment" : ""),
                                                typeCode, screenKind);
    const bool button = typeCode == 526;
    row.fillEditor = FillEditor<Editor>(
        [=](RecordKindServices&, Editor& print)
        {
            FillPart(print, name, comment);
            if (!button)
                print.m_EndPoint = CPoint(30, 40);
            print.PrintMode() = 2;
            print.FirstPrintOption() = 1;
            print.SecondPrintOption() = 0;
            print.m_Trigger.m_ConditionKind = static_cast<uint32_t>(conditionKind);
        });
    row.expectedBytes = [=]
    {
        ExpectedBytes bytes;
        bytes.Raw(button ? ButtonBase(0) : CommandBase(conditionKind == 0 ? 3 : 255));
        bytes.U8(8 + PaddedSize(name) + PaddedSize(comment)).U8(72).U16(0).U32(0);
        bytes.PaddedText(name).PaddedText(comment);
        return bytes.U8(128).U8(0).U16(0).U8(1).U8(0).U8(0).U8(0).Bytes();
    };
    row.checkBack = CheckBack<Editor>(
        [=](RecordKindServices&, const Editor&, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(CString(comment), back.m_Comment);
            EXPECT_EQ(2u, back.PrintMode());
            EXPECT_EQ(1u, back.FirstPrintOption());
            EXPECT_EQ(0u, back.SecondPrintOption());
            EXPECT_EQ(0u, back.m_Trigger.m_ConditionKind) << "a kind the format does not know reads back as none";
        });
    row.storesBackAlike = conditionKind == 0;
    return row;
}

// A word part of one action kind, of the word command or the word button (Word its editor record): the
// editor's fields, the kind item's blocks after its texts and the fields that come back. Both kinds
// write the same kind item; every part writes word 300.
template <class Word> struct WordCase
{
    const char* name;
    uint8_t actionKind;
    void (*fill)(RecordKindServices& kit, Word& word);
    void (*blocks)(ExpectedBytes& bytes);
    void (*check)(const Word& given, Word& back);
};

ExpectedBytes& WordTarget(ExpectedBytes& bytes)
{
    return Address(bytes, kDevice, 255, 300);
}

// The editor's fields as numbers, whose types differ between the two editor records.
template <class Field> int64_t Number(Field field)
{
    return static_cast<int64_t>(field);
}

// Operation 0 of the constant 1234 ('3'): the value block (type code 2, bits 6 and 7), the target and
// the count block of one word.
template <class Word>
const WordCase<Word> kConstant = {
    "Constant", 51, [](RecordKindServices&, Word& word) { word.SetFirstValue(1234); },
    [](ExpectedBytes& bytes) { WordTarget(bytes.U8(0xC2).U8(0).U8(0).U8(0).U32(1234).U32(0)).U8(1).U8(0).U16(0); },
    [](const Word&, Word& back)
    {
        EXPECT_EQ(0, back.OperationCode());
        EXPECT_EQ(1234.0, back.FirstValue());
    }};

// A floating constant (data type 6, code 13) as a single, two words in the count block.
template <class Word>
const WordCase<Word> kFloatingConstant = {
    "FloatingConstant", 51,
    [](RecordKindServices&, Word& word)
    {
        word.DataType() = 6;
        word.SetFirstValue(1.5);
    },
    [](ExpectedBytes& bytes)
    { WordTarget(bytes.U8(0xCD).U8(0).U8(0).U8(0).U32(0x3FC00000).U32(0)).U8(2).U8(0).U16(0); },
    [](const Word&, Word& back)
    {
        EXPECT_EQ(6, Number(back.DataType()));
        EXPECT_EQ(1.5, back.FirstValue());
        EXPECT_EQ(1u, back.ItemCount());
    }};

// Three unsigned 32-bit items (code 10): six words in the count block, three again in the editor.
template <class Word>
const WordCase<Word> kThreeLongItems = {
    "ThreeLongItems", 51,
    [](RecordKindServices&, Word& word)
    {
        word.DataType() = 2;
        word.ItemCount() = 3;
        word.SetFirstValue(7);
    },
    [](ExpectedBytes& bytes) { WordTarget(bytes.U8(0xCA).U8(0).U8(0).U8(0).U32(7).U32(0)).U8(6).U8(0).U16(0); },
    [](const Word&, Word& back)
    {
        EXPECT_EQ(2, Number(back.DataType()));
        EXPECT_EQ(3u, back.ItemCount());
    }};

// Operation 5 ('4'), a copy from word 100 with the first extra address, word 400: the mode block (bit 0
// and bit 7, the mode value 1 twice), the value address, the target, the extra addresses.
template <class Word>
const WordCase<Word> kCopy = {
    "Copy", 52,
    [](RecordKindServices& kit, Word& word)
    {
        word.OperationCode() = 5;
        word.SourceAddress() = kit.devices.Add(kDevice, 0, 100, 255, "D100");
        word.FirstExtraFlag() = 1;
        word.FirstExtraAddress() = kit.devices.Add(kDevice, 0, 400, 255, "D400");
    },
    [](ExpectedBytes& bytes)
    {
        Address(bytes.U8(0x81).U8(1).U8(1).U8(0), kDevice, 255, 100);
        Address(WordTarget(bytes), kDevice, 255, 400);
        Address(bytes, 0, 255, 0);
    },
    [](const Word& given, Word& back)
    {
        EXPECT_EQ(5, back.OperationCode());
        EXPECT_EQ(const_cast<Word&>(given).SourceAddress(), back.SourceAddress());
        EXPECT_EQ(1, Number(back.FirstExtraFlag()));
        EXPECT_EQ(0, Number(back.SecondExtraFlag()));
    }};

// Operation 7 ('8', sub-operation 2) of the unsigned constant 0xFFFFFFFF on word 100: read back as
// 4294967295, not as -1.
template <class Word>
const WordCase<Word> kArithmetic = {
    "ArithmeticUnsignedConstant", 56,
    [](RecordKindServices& kit, Word& word)
    {
        word.OperationCode() = 7;
        word.DataType() = 2;
        word.OperandAddress() = kit.devices.Add(kDevice, 0, 100, 255, "D100");
        word.SetFirstValue(4294967295.0);
    },
    [](ExpectedBytes& bytes)
    {
        Address(bytes.U8(0x8A).U8(0).U8(2).U8(0), kDevice, 255, 100).U32(0xFFFFFFFF).U32(0);
        WordTarget(bytes);
    },
    [](const Word&, Word& back)
    {
        EXPECT_EQ(7, back.OperationCode());
        EXPECT_EQ(4294967295.0, back.FirstValue());
    }};

// Operation 12 ('9', sub-operation 1) with the value from word 500 in hexadecimal: bit 6 marks the
// value address.
template <class Word>
const WordCase<Word> kLogical = {
    "LogicalAddressValue", 57,
    [](RecordKindServices& kit, Word& word)
    {
        word.OperationCode() = 12;
        word.HexadecimalFlag() = 1;
        word.OperandAddress() = kit.devices.Add(kDevice, 0, 100, 255, "D100");
        word.OperandIsAddress() = 1;
        word.SourceAddress() = kit.devices.Add(kDevice, 0, 500, 255, "D500");
    },
    [](ExpectedBytes& bytes)
    {
        Address(bytes.U8(0xC2).U8(0).U8(1).U8(1), kDevice, 255, 100);
        WordTarget(Address(bytes, kDevice, 255, 500));
    },
    [](const Word& given, Word& back)
    {
        EXPECT_EQ(12, back.OperationCode());
        EXPECT_EQ(1, Number(back.HexadecimalFlag()));
        EXPECT_EQ(1, Number(back.OperandIsAddress()));
        EXPECT_EQ(const_cast<Word&>(given).SourceAddress(), back.SourceAddress());
    }};

template <class Word> std::vector<const WordCase<Word>*> WordCases()
{
    return {&kConstant<Word>, &kCopy<Word>, &kFloatingConstant<Word>, &kThreeLongItems<Word>,
            &kArithmetic<Word>, &kLogical<Word>};
}

// The word part's kind item after its base (the button base or the command's): the operation block
// (length, code, the first ordinal of the code's counter), the multi-word code (or the copy's 16-bit
// code and 1), the two texts, the code's blocks.
template <class Word> std::string WordPartBytes(const std::string& base, const std::string& name, const WordCase<Word>& word)
{
    ExpectedBytes bytes;
    bytes.Raw(base);
    bytes.U8(8 + PaddedSize(name) + PaddedSize("Preset")).U8(word.actionKind).U16(1);
    if (word.actionKind == 52)
        bytes.I16(0).I16(1);
    else
        bytes.U32(0);
    bytes.PaddedText(name).PaddedText("Preset");
    word.blocks(bytes);
    return bytes.Bytes();
}

RecordKindRow WordCommandRow(const WordCase<WordCommandRecord>& word)
{
    using Stored = ser270::CWordCommandFileRecord;
    RecordKindRow row = KindRow<Stored, WordCommandRecord>(std::string("WordCommand_") + word.name, 522, 0);
    row.fillEditor = FillEditor<WordCommandRecord>(
        [word](RecordKindServices& kit, WordCommandRecord& command)
        {
            command.NameText() = "WordCommand";
            command.m_Comment = "Preset";
            command.m_StartPoint = CPoint(10, 20);
            command.m_EndPoint = CPoint(30, 40);
            command.DestinationAddress() = kit.devices.Add(kDevice, 0, 300, 255, "D300");
            word.fill(kit, command);
        });
    row.expectedBytes = [word] { return WordPartBytes(CommandBase(), "WordCommand", word); };
    row.checkBack = CheckBack<WordCommandRecord>(
        [word](RecordKindServices&, const WordCommandRecord& given, WordCommandRecord& back)
        {
            EXPECT_EQ(522, back.m_TypeCode);
            EXPECT_EQ(CString("Preset"), back.m_Comment);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint);
            EXPECT_EQ(const_cast<WordCommandRecord&>(given).DestinationAddress(), back.DestinationAddress());
            word.check(given, back);
        });
    // each fill draws the next ordinal of the code
    row.storesBackAlike = false;
    return row;
}

// A word button of one action kind: the button base, the kind item.
RecordKindRow WordButtonRow(const WordCase<WordButtonRecord>& word, int32_t screenKind)
{
    using Stored = ser270::CWordButtonFileRecord;
    RecordKindRow row = KindRow<Stored, WordButtonRecord>(std::string("WordButton_") + word.name, 502, screenKind);
    row.fillEditor = FillEditor<WordButtonRecord>(
        [word](RecordKindServices& kit, WordButtonRecord& button)
        {
            FillPart(button, "WordButton", "Preset");
            button.DestinationAddress() = kit.devices.Add(kDevice, 0, 300, 255, "D300");
            word.fill(kit, button);
        });
    row.expectedBytes = [word] { return WordPartBytes(ButtonBase(0), "WordButton", word); };
    row.checkBack = CheckBack<WordButtonRecord>(
        [word](RecordKindServices&, const WordButtonRecord& given, WordButtonRecord& back)
        {
            EXPECT_EQ(502, back.m_TypeCode);
            EXPECT_EQ(const_cast<WordButtonRecord&>(given).DestinationAddress(), back.DestinationAddress());
            word.check(given, back);
        });
    row.storesBackAlike = false;
    return row;
}

// A screen change of one action: type 50 with its screen value, 70 with the two values, the screen
// number, the address flag and the one action address, 71 with the flag, the number and the address.
struct ScreenCase
{
    const char* name;
    uint32_t action;
    uint16_t target;
    bool fromAddress;
    uint8_t type;
    void (*block)(ExpectedBytes& bytes);
};

const ScreenCase kScreenCases[] = {
    {"BaseScreen12", 1, 12, false, 50, [](ExpectedBytes& bytes) { bytes.I16(12).U16(0); }},
    {"Previous", 10, 1, false, 50, [](ExpectedBytes& bytes) { bytes.I16(-1).U16(0); }},
    {"PopupFromAddress", 2, 5, true, 70,
     [](ExpectedBytes& bytes) { Address(bytes.I16(0).I16(0).I16(5).U8(1).U8(0), kDevice, 255, 600); }},
    {"PopupMarker", 4, 1, false, 70,
     [](ExpectedBytes& bytes) { Address(bytes.I16(0).I16(0).I16(7000).U8(0).U8(0), 0, 255, 0); }},
    {"AtThePart", 3, 6, false, 71,
     [](ExpectedBytes& bytes) { Address(bytes.U8(0).U8(0).I16(6), 0, 255, 0); }},
};

template <class Stored, class Editor> RecordKindRow ScreenChangeRow(int32_t typeCode, const ScreenCase& change)
{
    const bool button = typeCode == 503;
    const char* name = button ? "ScreenButton" : "ScreenCommand";
    RecordKindRow row = KindRow<Stored, Editor>(std::string(name) + "_" + change.name, typeCode, 0);
    row.fillEditor = FillEditor<Editor>(
        [=](RecordKindServices& kit, Editor& part)
        {
            FillPart(part, name, "Next page");
            if (!button)
                part.m_EndPoint = CPoint(30, 40);
            part.ScreenOperationKind() = change.action;
            part.TargetScreen() = change.target;
            part.ScreenNumberAddressFlag() = change.fromAddress ? 1 : 0;
            part.ScreenNumberAddressHandle() = kit.devices.Add(kDevice, 0, 600, 255, "D600");
        });
    row.expectedBytes = [=]
    {
        ExpectedBytes bytes;
        bytes.Raw(button ? ButtonBase(0) : CommandBase());
        bytes.U8(8 + PaddedSize(name) + PaddedSize("Next page")).U8(change.type).U16(1).U32(0);
        bytes.PaddedText(name).PaddedText("Next page");
        change.block(bytes);
        return bytes.Bytes();
    };
    row.checkBack = CheckBack<Editor>(
        [=](RecordKindServices&, const Editor& given, Editor& back)
        {
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(change.action, back.ScreenOperationKind());
            if (change.action != 4 && change.action != 10)
            {
                EXPECT_EQ(change.target, back.TargetScreen());
            }
            EXPECT_EQ(change.fromAddress ? 1u : 0u, back.ScreenNumberAddressFlag());
            if (change.fromAddress)
            {
                EXPECT_EQ(const_cast<Editor&>(given).ScreenNumberAddressHandle(), back.ScreenNumberAddressHandle());
            }
        });
    // each fill draws the next ordinal of the action type
    row.storesBackAlike = false;
    return row;
}

// A script command running script 12: the item (54), the texts and the script word.
RecordKindRow ScriptCommandRow()
{
    using Stored = ser410::CScriptCommandFileRecord;
    RecordKindRow row = KindRow<Stored, ScriptCommandRecord>("ScriptCommand", 531, 0);
    row.fillEditor = FillEditor<ScriptCommandRecord>(
        [](RecordKindServices&, ScriptCommandRecord& command)
        {
            command.NameText() = "ScriptCommand";
            command.m_Comment = "Start batch";
            command.m_StartPoint = CPoint(10, 20);
            command.m_EndPoint = CPoint(30, 40);
            command.m_ScriptNumber = 12;
        });
    row.expectedBytes = []
    {
        ExpectedBytes bytes;
        bytes.Raw(CommandBase());
        bytes.U8(8 + PaddedSize("ScriptCommand") + PaddedSize("Start batch")).U8(54).U16(0).U32(0);
        return bytes.PaddedText("ScriptCommand").PaddedText("Start batch").U32(12).Bytes();
    };
    row.checkBack = CheckBack<ScriptCommandRecord>(
        [](RecordKindServices&, const ScriptCommandRecord&, ScriptCommandRecord& back)
        {
            EXPECT_EQ(531, back.m_TypeCode);
            EXPECT_EQ(CString("Start batch"), back.m_Comment);
            EXPECT_EQ(12, back.m_ScriptNumber);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a script command is 20 dots wide and high";
        });
    return row;
}

// A timer of value 3 and constant interval 1500 with the second flag, its interval from word 200 or
// constant: the item (58), the texts, the interval block and the interval address.
RecordKindRow TimerRow(bool fromAddress)
{
    using Stored = ser410::CTimerFileRecord;
    RecordKindRow row =
        KindRow<Stored, TimerRecord>(fromAddress ? "Timer_IntervalFromAddress" : "Timer_ConstantInterval", 524, 0);
    row.fillEditor = FillEditor<TimerRecord>(
        [fromAddress](RecordKindServices& kit, TimerRecord& timer)
        {
            timer.NameText() = "Timer";
            timer.m_Comment = "Cycle";
            timer.m_StartPoint = CPoint(10, 20);
            timer.m_EndPoint = CPoint(30, 40);
            timer.SettingA() = 3;
            timer.ConstantTime() = 1500;
            timer.TimeSource() = fromAddress ? 1 : 0;
            timer.TimerOption() = 1;
            timer.TimeAddressHandle() = kit.devices.Add(kDevice, 0, 200, 255, "D200");
        });
    row.expectedBytes = [fromAddress]
    {
        ExpectedBytes bytes;
        bytes.Raw(CommandBase());
        bytes.U8(8 + PaddedSize("Timer") + PaddedSize("Cycle")).U8(58).U16(0).U32(0);
        bytes.PaddedText("Timer").PaddedText("Cycle");
        bytes.U16(3).U8(fromAddress ? 1 : 0).U8(1).U16(1500).U16(0);
        return Address(bytes, kDevice, 255, 200).Bytes();
    };
    row.checkBack = CheckBack<TimerRecord>(
        [fromAddress](RecordKindServices&, const TimerRecord& given, TimerRecord& back)
        {
            EXPECT_EQ(524, back.m_TypeCode);
            EXPECT_EQ(CPoint(30, 40), back.m_EndPoint) << "a timer is 20 dots wide and high";
            EXPECT_EQ(3, back.SettingA());
            EXPECT_EQ(1500u, back.ConstantTime());
            EXPECT_EQ(fromAddress ? 1u : 0u, back.TimeSource());
            EXPECT_EQ(1u, back.TimerOption());
            EXPECT_EQ(const_cast<TimerRecord&>(given).TimeAddressHandle(), back.TimeAddressHandle());
        });
    return row;
}
// A lamp "Pilot" ("red") of lamp mode 2 on bit 3 of word 100, from (10, 20) to (109, 59) of design 77,
// its labels "Off" and "On" at the alignments 2 and 4: the plain parts' head and no condition, the kind
// item (12) with the texts, the lamp block, the lists, the label block (both label parts counted) and
// the two label texts. A library screen's lamp stores nothing after its label block either.
RecordKindRow LampRow(int32_t screenKind)
{
    using Stored = ser270::CLampFileRecord;
    RecordKindRow row = KindRow<Stored, LampRecord>("Lamp", 509, screenKind);
    row.fillEditor = FillEditor<LampRecord>(
        [](RecordKindServices& kit, LampRecord& lamp)
        {
            FillPart(lamp, "Pilot", "red");
            lamp.LampKind() = 2;
            lamp.m_ReferenceHandle = kit.devices.Add(kDevice, 0, 100, 3, "X");
            lamp.m_OffStateText = "Off";
            lamp.m_OnStateText = "On";
            lamp.m_FirstUserGroup = 3; // no level is stored
        });
    row.expectedBytes = []
    {
        ExpectedBytes bytes;
        bytes.Raw(CommandBase());
        bytes.U8(8 + PaddedSize("Pilot") + PaddedSize("red")).U8(12).U16(0).U32(0);
        bytes.PaddedText("Pilot").PaddedText("red");
        bytes.I16(0).I16(0).I16(99).I16(39).U8(0x03).U8(0).U16(0);
        Address(bytes, kDevice, 3, 100);
        // the state values are the editor's second state value (0) in both places: the design number
        // travels in the design lists alone
        bytes.I16(100).I16(40).I16(0).I16(0).U8(1).U8(1).U8(2).U8(1);
        bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
        bytes.U8(255).U8(0).U16(0).I16(97).I16(37).U8(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1);
        bytes.U8(0).U8(0x22).U16(0).U8(0).U8(0).U16(0).I16(0).I16(0);
        bytes.U16(PaddedSize("On")).U16(PaddedSize("Off"));
        return bytes.PaddedText("Off").PaddedText("On").Bytes();
    };
    row.checkBack = CheckBack<LampRecord>(
        [](RecordKindServices&, const LampRecord& given, LampRecord& back)
        {
            EXPECT_EQ(509, back.m_TypeCode);
            EXPECT_EQ(CString("red"), back.m_Comment);
            EXPECT_EQ(2u, back.LampKind());
            EXPECT_EQ(given.m_ReferenceHandle, back.m_ReferenceHandle);
            EXPECT_EQ(CString("Off"), back.m_OffStateText);
            EXPECT_EQ(CString("On"), back.m_OnStateText);
            EXPECT_EQ(CPoint(109, 59), back.m_EndPoint);
            EXPECT_EQ(0u, back.m_FirstUserGroup) << "a 2.70 lamp has no security level";
        });
    row.storesBackAlike = false; // the level the editor gave is not stored
    return row;
}
} // namespace

std::vector<RecordKindRow> Rows()
{
    const BitCase bits[] = {
        {"Set", kBitButton, 0, "Pump station", 0, 0},
        {"Clear", kBitButton, 1, "", 0, 1},
        {"Invert", kBitButton, 2, "Pump station", 0, 2},
        {"Pressed", kBitButton, 3, "Pump station", 0, 3},
        {"Momentary", kBitButton, 4, "", kLibraryScreen, 4},
        {"BlockCopy", kBitButton, 5, "Pump station", 0, 5},
        {"BlockCopy", kBitButton, 5, "", kLibraryScreen, 5},
        {"Clear", kBitCommand, 1, "Pump station", 0, 1},
        {"PressedStoredAsInvert", kBitCommand, 3, "", 0, 2},
        {"BlockCopy", kBitCommand, 5, "Pump station", 0, 5},
    };
    std::vector<RecordKindRow> rows;
    for (const BitCase& bit : bits)
        rows.push_back(bit.typeCode == kBitButton
                           ? BitOperationRow<ser270::CBitButtonFileRecord, BitButtonRecord>(bit)
                           : BitOperationRow<ser270::CBitCommandFileRecord, BitCommandRecord>(bit));
    // options 2, 6, 7 and 8 are kept, another is stored 0 and read as 1; the keys 0xFFB2, 0xFFB3,
    // 0xFFF2 and 0xFFF3 store their value and read back 1
    rows.push_back(KeyButtonRow("Enter", 13, 5, 6, 6, 5, 6, 0));
    rows.push_back(KeyButtonRow("OptionStoredAsZero", 13, 1, 3, 0, 1, 1, kLibraryScreen));
    rows.push_back(FixedValueKeyRow(1));
    rows.push_back(PrintRow<ser330::CPrintButtonFileRecord, PrintButtonRecord>(526, "PrintButton", "Report", 0));
    rows.push_back(
        PrintRow<ser330::CPrintButtonFileRecord, PrintButtonRecord>(526, "PrintButton", "", kLibraryScreen));
    rows.push_back(PrintRow<ser410::CPrintCommandFileRecord, PrintCommandRecord>(530, "PrintCommand", "Report", 0));
    // the later formats' condition kind 64 has no 2.70 type: its block is written with type 255
    rows.push_back(PrintRow<ser410::CPrintCommandFileRecord, PrintCommandRecord>(530, "PrintCommand_LaterConditionKind",
                                                                                 "Report", 0, 64));
    for (const WordCase<WordCommandRecord>* word : WordCases<WordCommandRecord>())
        rows.push_back(WordCommandRow(*word));
    // the constant on a library screen, every other action kind on a base screen
    for (const WordCase<WordButtonRecord>* word : WordCases<WordButtonRecord>())
        rows.push_back(WordButtonRow(*word, word == &kConstant<WordButtonRecord> ? kLibraryScreen : 0));
    for (const ScreenCase& change : kScreenCases)
    {
        rows.push_back(ScreenChangeRow<ser270::CScreenButtonFileRecord, ScreenButtonRecord>(503, change));
        rows.push_back(ScreenChangeRow<ser270::CScreenCommandFileRecord, ScreenCommandRecord>(523, change));
    }
    rows.push_back(ScriptCommandRow());
    rows.push_back(TimerRow(true));
    rows.push_back(TimerRow(false));
    rows.push_back(LampRow(0));
    rows.push_back(LampRow(kLibraryScreen));
    return rows;
}

RecordKindRow FixedValueKeyRow(int32_t valueBack)
{
    return KeyButtonRow("FixedValueKey", 0xFFF2, 5, 2, 2, valueBack, 2, 0);
}
} // namespace OperationRows270
