// The 2.70 parts the sample tools write (the operation and display goldens with the editor's values),
// loaded into the editor's records, hold what the older pages store (EditorValueChecks270.h).
#include "EditorValueChecks270.h"

#include "AlarmParts270Goldens.h"
#include "OperationParts270Goldens.h"
#include "RecordKindHarness.h"

TEST(EditorValueGoldens270, TheGeneratedPartsHoldWhatTheOlderPagesStore)
{
    RecordKindServices services;
    std::vector<golden410::PartGolden> parts = golden270::OperationPartGoldens(true);
    for (golden410::PartGolden& part : golden270::DisplayPartGoldens(true))
        parts.push_back(std::move(part));
    const EditorValueGoldens::Checked checked =
        EditorValueGoldens::ExpectTheOlderPagesValues(parts, services.devices, ser270::kCimo270Profile);
    EXPECT_EQ(1, checked.blockCopies);
    EXPECT_EQ(1, checked.calendars);
    EXPECT_EQ(1, checked.alarmLists);
    EXPECT_EQ(1, checked.meters);
}
