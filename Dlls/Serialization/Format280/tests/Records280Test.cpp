// The format-2.80 part records where they differ from 2.70's, each beside the 2.70 record of the same
// editor object and, where a block differs, against both formats' layout tables: a popup target's
// screen-value addresses after the action address (16 bytes more), the inputs' input order and option 4,
// a key button's stored value for every key, the flag bit that makes the operation codes 56 and 57 bit
// parts, a lamp's picture uses and the message parts' vertical text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format270/Documents/ScreenDocuments270.h"
#include "Format280/Documents/ScreenDocuments280.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "LampAndMessage270Goldens.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceDoubles.h"

namespace Records280Test
{
std::unique_ptr<CFileRecord> Record280(int32_t typeCode)
{
    return std::unique_ptr<CFileRecord>(
        ser280::ScreenDocumentFormat280::Of<ser280::kMivo280Profile>().CreateRecord(typeCode, 0));
}

std::unique_ptr<CFileRecord> Record270(int32_t typeCode)
{
    return std::unique_ptr<CFileRecord>(
        ser270::ScreenDocumentFormat270::Of<ser270::kMivo270Profile>().CreateRecord(typeCode, 0));
}

ScreenObjectRecord* MakeEditor(int32_t typeCode)
{
    return ser280::kMivo280Profile.records.makeEditorRecord(typeCode);
}

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The record's bytes, checked to be what it counts, loaded into a fresh record of the same format and
// handed to the editor object.
template <class Editor>
std::string StoredAndBack(CFileRecord& record, std::unique_ptr<CFileRecord> loaded, Editor& back)
{
    const std::string bytes = Store(record);
    EXPECT_EQ(bytes.size(), record.GetRecordSize());
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(Store(*loaded), bytes);
    loaded->ToEditorObject(back);
    return bytes;
}

std::string AddressBytes(uint8_t device, uint32_t number)
{
    std::string bytes = {static_cast<char>(device), 0, static_cast<char>(255), 0};
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((number >> (8 * i)) & 0xFF);
    return bytes;
}

class Records280 : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
};

// The screen-change item of action type 70 of a part "Next" without comment, drawn first: its head (the
// item length 8 + 8 + 4, code 70, ordinal 1, no comment flag), the two texts, the screen values 40 and 60,
// screen 7, the address flag given and a zero byte, the action address of none; then, in format 2.80
// alone, the two addresses of the screen values.
std::string PopupItem(uint8_t addressFlag, bool withValueAddresses)
{
    ExpectedBytes bytes;
    bytes.U8(8 + 8 + 4).U8(70).U16(1).U32(0).PaddedText("Next").PaddedText("");
    bytes.I16(40).I16(60).I16(7).U8(addressFlag).U8(0);
    bytes.Raw(AddressBytes(0, 0));
    if (withValueAddresses)
        bytes.Raw(AddressBytes(1, 500)).Raw(AddressBytes(1, 501));
    return bytes.Bytes();
}

// A plain part's record header of no family ordinal and the trigger condition block of none (stored
// type 3, all zero).
std::string PlainPrefix()
{
    return ExpectedBytes().U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U8(3).U8(0).U16(0).Bytes();
}

// A popup target whose screen values come from two addresses stores them after the action address, with
// bit 1 of the address flag, and gives them back; 2.70 stores the 24-byte block of type 70 without them
// and a flag of the action address alone. The screen command is checked whole; the screen button's
// base, which its rows check, is followed by the same item.
TEST_F(Records280, APopupTargetStoresTheAddressesOfItsScreenValuesAfterTheActionAddress)
{
    const uint32_t x = m_devices.Add(1, 0, 500, 255, "D500");
    const uint32_t y = m_devices.Add(1, 0, 501, 255, "D501");
    auto popup = [&](auto& editor, int32_t typeCode)
    {
        editor.m_TypeCode = typeCode;
        editor.NameText() = "Next";
        editor.m_StartPoint = CPoint(10, 20);
        editor.m_EndPoint = CPoint(109, 59);
        editor.ScreenOperationKind() = 2;
        editor.TargetScreen() = 7;
        editor.PopupX() = 40;
        editor.PopupY() = 60;
        editor.PositionAddressFlag() = 1;
        editor.XAddressHandle() = x;
        editor.YAddressHandle() = y;
    };
    auto check = [&](auto editor, int32_t typeCode)
    {
        popup(editor, typeCode);
        auto record280 = Record280(typeCode);
        auto record270 = Record270(typeCode);
        static_cast<CPartFileRecord&>(*record280).ResetObjectNumbers();
        record280->FromEditorObject(editor);
        static_cast<CPartFileRecord&>(*record270).ResetObjectNumbers();
        record270->FromEditorObject(editor);
        decltype(editor) back;
        const std::string bytes = StoredAndBack(*record280, Record280(typeCode), back);
        const std::string older = Store(*record270);
        const std::string item280 = PopupItem(0x02, true), item270 = PopupItem(0, false);
        if (typeCode == TYPE_SCREEN_COMMAND)
        {
            EXPECT_EQ(bytes, PlainPrefix() + item280);
            EXPECT_EQ(older, PlainPrefix() + item270);
        }
        ASSERT_GT(bytes.size(), item280.size()) << typeCode;
        EXPECT_EQ(bytes.substr(bytes.size() - item280.size()), item280) << typeCode;
        ASSERT_GT(older.size(), item270.size()) << typeCode;
        EXPECT_EQ(older.substr(older.size() - item270.size()), item270) << typeCode;
        EXPECT_EQ(bytes.size() - item280.size(), older.size() - item270.size()) << "the same base " << typeCode;
        EXPECT_EQ(back.PositionAddressFlag(), 1u) << typeCode;
        EXPECT_EQ(back.XAddressHandle(), x) << typeCode;
        EXPECT_EQ(back.YAddressHandle(), y) << typeCode;
        EXPECT_EQ(back.PopupX(), 40) << typeCode;
    };
    check(ScreenButtonRecord(), TYPE_SCREEN_BUTTON);
    check(ScreenCommandRecord(), TYPE_SCREEN_COMMAND);
}

// Read back, 2.80 takes the popup target's address flag bit by bit (bit 0 the action address, bit 1 the
// screen values' addresses), 2.70 takes the action address only from a flag of exactly 1.
TEST_F(Records280, APopupTargetsAddressFlagReadsByBitsIn280AndAsOneValueIn270)
{
    struct Case
    {
        uint8_t flag;
        uint32_t action280, values280, action270;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 0, 1, 0}, {3, 1, 1, 0}, {5, 1, 0, 0}};
    for (const Case& c : cases)
        for (const bool newer : {true, false})
        {
            auto record = newer ? Record280(TYPE_SCREEN_COMMAND) : Record270(TYPE_SCREEN_COMMAND);
            ArchiveImage::Load(PlainPrefix() + PopupItem(c.flag, newer), [&](CArchive& ar) { record->Serialize(ar); });
            ScreenCommandRecord back;
            back.PositionAddressFlag() = 0;
            record->ToEditorObject(back);
            EXPECT_EQ(back.ScreenNumberAddressFlag(), newer ? c.action280 : c.action270)
                << int(c.flag) << (newer ? " 2.80" : " 2.70");
            EXPECT_EQ(back.PositionAddressFlag(), newer ? c.values280 : 0u) << int(c.flag) << (newer ? " 2.80" : " 2.70");
        }
}

// The inputs store their input order's low byte and option 4 (D) and read both back; no number (-1)
// is stored as 255 and reads back as none. 2.70 stores neither and leaves the editor's.
TEST_F(Records280, TheInputsKeepTheirInputOrderAndOption4AndNoNumberReadsBackAsNone)
{
    struct Case
    {
        int32_t order;
        int32_t option;
        int32_t loaded;
    } cases[] = {{7, 1, 7}, {0, 0, 0}, {-1, 1, -1}, {254, 0, 254}};
    for (const Case& c : cases)
    {
        ChrInputRecord chr;
        chr.m_TypeCode = TYPE_CHR_INPUT;
        ChrInputFields::InputOrder(chr) = c.order;
        ChrInputFields::Option4(chr) = c.option;
        auto record = Record280(TYPE_CHR_INPUT);
        record->FromEditorObject(chr);
        ChrInputRecord chrBack;
        ChrInputFields::InputOrder(chrBack) = 99;
        ChrInputFields::Option4(chrBack) = 5;
        StoredAndBack(*record, Record280(TYPE_CHR_INPUT), chrBack);
        EXPECT_EQ(ChrInputFields::InputOrder(chrBack), c.loaded) << c.order;
        EXPECT_EQ(ChrInputFields::Option4(chrBack), c.option) << c.order;

        NumInputRecord num;
        num.m_TypeCode = TYPE_NUM_INPUT;
        NumInputFields::InputOrder(num) = c.order;
        NumInputFields::OptionD(num) = c.option;
        record = Record280(TYPE_NUM_INPUT);
        record->FromEditorObject(num);
        NumInputRecord numBack;
        NumInputFields::InputOrder(numBack) = 99;
        NumInputFields::OptionD(numBack) = 5;
        StoredAndBack(*record, Record280(TYPE_NUM_INPUT), numBack);
        EXPECT_EQ(NumInputFields::InputOrder(numBack), c.loaded) << c.order;
        EXPECT_EQ(NumInputFields::OptionD(numBack), c.option) << c.order;
    }
    // 2.70 keeps the editor's order.
    ChrInputRecord chr;
    chr.m_TypeCode = TYPE_CHR_INPUT;
    ChrInputFields::InputOrder(chr) = 7;
    auto older = Record270(TYPE_CHR_INPUT);
    older->FromEditorObject(chr);
    ChrInputRecord back;
    ChrInputFields::InputOrder(back) = 99;
    StoredAndBack(*older, Record270(TYPE_CHR_INPUT), back);
    EXPECT_EQ(ChrInputFields::InputOrder(back), 99);
}

// The keys 0xFFB2, 0xFFB3, 0xFFF2 and 0xFFF3 give back the value they store, where 2.70 gives 1.
TEST_F(Records280, AKeyButtonGivesBackItsStoredValueForEveryKey)
{
    for (int32_t key : {0xFFB2, 0xFFB3, 0xFFF2, 0xFFF3, 0x41})
    {
        KeyButtonRecord editor;
        editor.m_TypeCode = TYPE_KEY_BUTTON;
        editor.NameText() = "Key";
        editor.KeyCode() = key;
        editor.KeyArgument() = 5;
        for (const bool newer : {true, false})
        {
            auto record = newer ? Record280(TYPE_KEY_BUTTON) : Record270(TYPE_KEY_BUTTON);
            record->FromEditorObject(editor);
            KeyButtonRecord back;
            StoredAndBack(*record, newer ? Record280(TYPE_KEY_BUTTON) : Record270(TYPE_KEY_BUTTON), back);
            EXPECT_EQ(back.KeyArgument(), newer || key == 0x41 ? 5 : 1) << key << (newer ? " 2.80" : " 2.70");
        }
    }
}
// The index entries of part codes 51, 52, 56 and 57 make a bit command or button when the flag byte's
// tested bit is set and a word one when it is clear: 0x10 for 51, 0x04 for 52, and for 56 and 57 0x10
// in 2.80 where 2.70 tests 0x04 as for 52.
TEST_F(Records280, TheOperationRecordIsChosenByTheFlagBitThatTheFormatTestsForItsCode)
{
    struct Case
    {
        uint8_t code;
        uint8_t flags;
        int32_t command280;
        int32_t command270;
    } cases[] = {
        {51, 0x10, TYPE_BIT_COMMAND, TYPE_BIT_COMMAND},   {51, 0x04, TYPE_WORD_COMMAND, TYPE_WORD_COMMAND},
        {52, 0x04, TYPE_BIT_COMMAND, TYPE_BIT_COMMAND},   {52, 0x10, TYPE_WORD_COMMAND, TYPE_WORD_COMMAND},
        {56, 0x10, TYPE_BIT_COMMAND, TYPE_WORD_COMMAND},  {56, 0x04, TYPE_WORD_COMMAND, TYPE_BIT_COMMAND},
        {57, 0x10, TYPE_BIT_COMMAND, TYPE_WORD_COMMAND},  {57, 0x04, TYPE_WORD_COMMAND, TYPE_BIT_COMMAND},
        {56, 0x00, TYPE_WORD_COMMAND, TYPE_WORD_COMMAND}, {57, 0x14, TYPE_BIT_COMMAND, TYPE_BIT_COMMAND},
    };
    const ScreenDocumentFormat& format280 = ser280::ScreenDocumentFormat280::Of<ser280::kMivo280Profile>();
    const ScreenDocumentFormat& format270 = ser270::ScreenDocumentFormat270::Of<ser270::kMivo270Profile>();
    const auto buttonOf = [](int32_t command) { return command == TYPE_BIT_COMMAND ? TYPE_BIT_BUTTON : TYPE_WORD_BUTTON; };
    for (const Case& c : cases)
        for (const uint8_t category : {2, 7})
            for (const bool newer : {true, false})
            {
                ObjectIndexEntry entry{};
                entry.m_Family.m_Category = category;
                entry.m_Class.m_Category = c.code;
                const uint8_t kindPart[3] = {c.flags, 0, 0};
                std::unique_ptr<CFileRecord> record(
                    (newer ? format280 : format270).CreateRecordForKind(entry, kindPart, 0));
                const int32_t command = newer ? c.command280 : c.command270;
                ASSERT_NE(record, nullptr) << int(c.code);
                EXPECT_EQ(record->GetKindCode(), category == 2 ? command : buttonOf(command))
                    << "code " << int(c.code) << " flags " << int(c.flags) << " category " << int(category)
                    << (newer ? " 2.80" : " 2.70");
            }
}

// A lamp showing the pictures 4 and 9 (state mode 3) lists both among the picture uses in 2.80 and none
// in 2.70; in state mode 1 (its design) it lists none in either.
TEST_F(Records280, ALampShowingPicturesListsThemIn280AndNotIn270)
{
    for (const uint8_t mode : {uint8_t{3}, uint8_t{1}})
        for (const bool newer : {true, false})
        {
            auto record = newer ? Record280(TYPE_LAMP) : Record270(TYPE_LAMP);
            auto& lamp = dynamic_cast<::CLampFileRecord&>(*record);
            lamp.m_ObjectName = "Pump";
            lamp.m_State.m_DesignSource = mode;
            lamp.m_State.m_DesignValue1 = 4;
            lamp.m_State.m_DesignValue2 = 9;
            CCrossRefRegistry registry;
            EXPECT_TRUE(lamp.AddCrossReferences(0, registry));
            const bool listed = newer && mode == 3;
            const std::string what = std::string(newer ? "2.80" : "2.70") + " mode " + std::to_string(mode);
            int index = -1;
            EXPECT_EQ(registry.PictureUses().size(), listed ? 2u : 0u) << what;
            EXPECT_EQ(registry.FindPictureEntry(4, index) != FALSE, listed) << what;
            EXPECT_EQ(registry.FindPictureEntry(9, index) != FALSE, listed) << what;
        }
}
// The message display keeps its vertical text in byte 24 of the block after its second padded text, the
// message switch in byte 32 (byte 20 of the 40-byte block after the 4-byte and 8-byte blocks); 2.70
// stores 0 there in a new record and gives the editor no vertical text.
TEST_F(Records280, TheMessagePartsKeepTheirVerticalTextWhere270StoresZero)
{
    struct Case
    {
        int32_t typeCode;
        size_t afterTexts;
    } cases[] = {{TYPE_MESSAGE_DISPLAY, 24}, {TYPE_MESSAGE_SWITCH, 32}};
    for (const Case& c : cases)
        for (uint32_t vertical : {0u, 1u})
        {
            auto fill = [&](DataPartsRecord& editor)
            {
                editor.m_TypeCode = c.typeCode;
                editor.NameText() = "Msg";
                editor.m_Comment = "c";
                editor.m_StartPoint = CPoint(10, 20);
                editor.m_EndPoint = CPoint(109, 59);
                editor.Row3254Flag() = vertical;
            };
            // the 24-byte head, the kind data's 12 bytes, "Msg" and "c" padded to four bytes each
            const size_t at = 24 + 12 + 4 + 4 + c.afterTexts;
            auto check = [&](std::unique_ptr<CFileRecord> record, std::unique_ptr<CFileRecord> fresh, bool keeps)
            {
                std::unique_ptr<ScreenObjectRecord> editor(MakeEditor(c.typeCode));
                fill(static_cast<DataPartsRecord&>(*editor));
                record->FromEditorObject(*editor);
                std::unique_ptr<ScreenObjectRecord> back(MakeEditor(c.typeCode));
                const std::string bytes = StoredAndBack(*record, std::move(fresh), *back);
                ASSERT_GT(bytes.size(), at) << c.typeCode;
                EXPECT_EQ(static_cast<uint8_t>(bytes[at]), keeps ? vertical : 0u) << c.typeCode << " " << vertical;
                EXPECT_EQ(static_cast<DataPartsRecord&>(*back).Row3254Flag(), keeps ? vertical : 0u)
                    << c.typeCode << " " << vertical;
            };
            check(Record280(c.typeCode), Record280(c.typeCode), true);
            check(Record270(c.typeCode), Record270(c.typeCode), false);
        }
}

// The message display and the message switch laid out from their tables, their vertical text in the
// byte before the alignment flags: each loads, gives the editor that option and stores back byte for
// byte; a switch stored with no vertical text gives none.
TEST_F(Records280, TheMessagePartsLoadTheirLayoutWithTheVerticalTextAndStoreItBack)
{
    for (uint8_t vertical : {uint8_t{0}, uint8_t{1}})
    {
        const struct
        {
            int32_t typeCode;
            std::string golden;
        } parts[] = {{TYPE_MESSAGE_DISPLAY, golden270::MessageDisplayGolden(2, 1, vertical)},
                     {TYPE_MESSAGE_SWITCH, golden270::MessageSwitchGolden(3, 1, 2, vertical)}};
        for (const auto& part : parts)
        {
            auto record = Record280(part.typeCode);
            ArchiveImage::Load(part.golden, [&](CArchive& ar) { record->Serialize(ar); });
            EXPECT_EQ(Store(*record), part.golden) << part.typeCode;
            EXPECT_EQ(record->GetRecordSize(), part.golden.size()) << part.typeCode;
            std::unique_ptr<ScreenObjectRecord> editor(MakeEditor(part.typeCode));
            static_cast<DataPartsRecord&>(*editor).Row3254Flag() = 1 - vertical;
            record->ToEditorObject(*editor);
            EXPECT_EQ(static_cast<DataPartsRecord&>(*editor).Row3254Flag(), vertical)
                << part.typeCode << " " << int(vertical);
        }
    }
}

} // namespace Records280Test
