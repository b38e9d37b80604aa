// The 2.90 parts the sample tools write (PartGoldens290 and CaseGoldens290 with the editor's values),
// loaded into the editor's records, hold what the older pages store (EditorValueChecks270.h): the
// 2.70 parts of a 2.90 round and the further cases alike (the alarm list of 64 entries, the meter of
// five zones).
#include "EditorValueChecks270.h"

#include "Parts290Goldens.h"
#include "RecordKindHarness.h"

TEST(EditorValueGoldens290, TheGeneratedPartsHoldWhatTheOlderPagesStore)
{
    constexpr uint8_t kMessageFontKind = 2;
    RecordKindServices services;
    std::vector<golden410::PartGolden> parts = golden290::PartGoldens290(kMessageFontKind, true);
    for (golden410::PartGolden& part : golden290::CaseGoldens290(kMessageFontKind, true))
        parts.push_back(std::move(part));
    const EditorValueGoldens::Checked checked =
        EditorValueGoldens::ExpectTheOlderPagesValues(parts, services.devices, ser290::kMivo290Profile);
    EXPECT_EQ(1, checked.blockCopies);
    EXPECT_EQ(1, checked.calendars);
    EXPECT_EQ(2, checked.alarmLists);
    EXPECT_EQ(2, checked.meters);
}
