// The parts of the generated 2.90 screens: each golden is a record the 2.90 factory makes, reads whole and
// stores back byte for byte, so that the screens hold only bytes of this format; the parts 2.90 keeps in
// security groups give their groups back.
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "FormatProfile.h"
#include "Parts290Goldens.h"
#include "RecordKindHarness.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace PartGoldens290Test
{
std::unique_ptr<CFileRecord> Loaded(const golden410::PartGolden& part)
{
    std::unique_ptr<CFileRecord> record(ser290::kMivo290Profile.records.makeRecord(part.typeCode, 0));
    if (record)
        ArchiveImage::Load(part.bytes, [&](CArchive& ar) { record->Serialize(ar); });
    return record;
}

TEST(PartGoldens290, EveryPartIsReadWholeAndStoredBackByteForByte)
{
    RecordKindServices services;
    for (uint8_t messageFontKind : {1, 2})
        for (const golden410::PartGolden& part : golden290::PartGoldens290(messageFontKind))
        {
            const std::unique_ptr<CFileRecord> record = Loaded(part);
            ASSERT_NE(nullptr, record) << part.typeCode;
            EXPECT_EQ(part.bytes, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); }))
                << part.typeCode;
            EXPECT_EQ(part.bytes.size(), record->GetRecordSize()) << part.typeCode;
        }
}

TEST(PartGoldens290, TheBarGraphCalendarAndLampGiveTheirGroupsToTheEditor)
{
    RecordKindServices services;
    const struct
    {
        int32_t typeCode;
        uint32_t group;
    } kGrouped[] = {{TYPE_BAR_GRAPH, 4}, {TYPE_CALENDAR, 9}, {TYPE_LAMP, 2}};
    for (const auto& grouped : kGrouped)
        for (const golden410::PartGolden& part : golden290::PartGoldens290(2))
            if (part.typeCode == grouped.typeCode)
            {
                const std::unique_ptr<CFileRecord> record = Loaded(part);
                ASSERT_NE(nullptr, record);
                static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
                std::unique_ptr<ScreenObjectRecord> editor(
                    ser290::kMivo290Profile.records.makeEditorRecord(part.typeCode));
                record->ToEditorObject(*editor);
                EXPECT_EQ(grouped.group, static_cast<PartsRecord&>(*editor).m_FirstUserGroup) << part.typeCode;
            }
}
} // namespace PartGoldens290Test
