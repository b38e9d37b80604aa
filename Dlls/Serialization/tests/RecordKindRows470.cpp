#include "RecordKindRows470.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "FormatProfile.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"

using RecordKindHarness::CheckBack;
using RecordKindHarness::FillRecord;
using RecordKindHarness::IsEditorClass;
using RecordKindHarness::IsRecordClass;
using RecordKindHarness::PresetBack;

namespace
{
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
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
    row.expectedBytes = [library] { return rows470::NumDisplayNewRecordBytes(library).U32(0).Bytes(); };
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
    bytes.U8(0).U8(library ? 0 : 5).U8(3).U8(0).I16(40).I16(20).I16(77).U16(0).U8(1).U8(1).U8(1).U8(0);
    if (library)
        bytes.I32(0x105).I32(0);
    bytes.U32(0x04030201);
    bytes.U16(0).U8(11).U8(12).U8(1).U8(0).I16(7);
    bytes.U16(4).U8(13).U8(14).U8(0).U8(0).I16(-1);
    bytes.PaddedText("ab").PaddedText("cde");
    return bytes.Bytes();
}

std::vector<RecordKindRow> Rows(const FormatProfile& profile, const std::string& prefix)
{
    return {NumDisplayRow(&profile, prefix, false), NumDisplayRow(&profile, prefix, true),
            MessageSwitchRow(&profile, prefix, 0), MessageSwitchRow(&profile, prefix, 2)};
}
} // namespace rows470
