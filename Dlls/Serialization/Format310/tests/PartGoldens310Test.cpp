// The parts of the generated 3.10 screens: each golden is a record the 3.10 factory makes, reads whole
// and stores back byte for byte, so that the screens hold only bytes of this format; the numeric input,
// the one 3.30 golden taken into the 3.10 layout, is what 3.10 stores of the editor's record the 3.30
// golden gives.
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "FormatProfile.h"
#include "Goldens310.h"
#include "RecordKindHarness.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "DisplayParts330Goldens.h"

namespace PartGoldens310Test
{
TEST(PartGoldens310, EveryPartIsReadWholeAndStoredBackByteForByte)
{
    RecordKindServices services;
    for (int32_t textKind : {0, 1})
        for (const golden410::PartGolden& part : golden310::PartGoldens310(textKind))
        {
            std::unique_ptr<CFileRecord> record(ser310::kTavo310Profile.records.makeRecord(part.typeCode, 0));
            ASSERT_NE(nullptr, record) << part.typeCode;
            ArchiveImage::Load(part.bytes, [&](CArchive& ar) { record->Serialize(ar); });
            EXPECT_EQ(part.bytes, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); })) << part.typeCode;
            EXPECT_EQ(part.bytes.size(), record->GetRecordSize()) << part.typeCode;
        }
}

TEST(PartGoldens310, TheNumericInputIsWhatFormat310StoresOfThe330Golden)
{
    RecordKindServices services;
    const FormatProfile& k330 = ser330::kTavo330Profile;
    const FormatProfile& k310 = ser310::kTavo310Profile;
    std::string bytes330, bytes310;
    for (const golden410::PartGolden& part : golden330::DisplayPartGoldens(0))
        if (part.typeCode == TYPE_NUM_INPUT)
            bytes330 = part.bytes;
    for (const golden410::PartGolden& part : golden310::PartGoldens310(0))
        if (part.typeCode == TYPE_NUM_INPUT)
            bytes310 = part.bytes;
    ASSERT_EQ(bytes330.size(), bytes310.size() + 4);
    std::unique_ptr<CFileRecord> older(k330.records.makeRecord(TYPE_NUM_INPUT, 0));
    ArchiveImage::Load(bytes330, [&](CArchive& ar) { older->Serialize(ar); });
    static_cast<CPartFileRecord&>(*older).m_Anchor = {10, 20}; // the first part's place, from the index
    std::unique_ptr<ScreenObjectRecord> editor(k330.records.makeEditorRecord(TYPE_NUM_INPUT));
    older->ToEditorObject(*editor);
    // the bottom alignment the golden's text anchor was drawn with, which no stored byte gives back
    NumericEditorFields::VerticalAlign(static_cast<PartsRecord&>(*editor)) = 4;
    std::unique_ptr<CFileRecord> own(k310.records.makeRecord(TYPE_NUM_INPUT, 0));
    own->FromEditorObject(*editor);
    EXPECT_EQ(bytes310, ArchiveImage::Store([&](CArchive& ar) { own->Serialize(ar); }));
}
} // namespace PartGoldens310Test
