// "Message.dat" of three messages (numbers 5, 6 and 7, one use each), and what every format's reader
// gives when the middle section is lost whole or by its number: the second message in its place, without
// uses or with the section's own, the third message with its own.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "LostEntryFiles.h"
#include "Records/Messages/LabelTable.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"

namespace LostMessageSection
{
inline SectionKeys ThreeMessages()
{
    SectionKeys sections = {{"MSG", {{"MC", "3"}}}};
    for (int n = 1; n <= 3; ++n)
    {
        const std::string number = std::to_string(n + 4);
        sections["M" + std::to_string(n)] = {
            {"MID", number}, {"OC", "1"}, {"1", "1," + number + ",4,0,0,U" + number}};
    }
    return sections;
}

inline const LabelTable& At(const ConditionListRecord& set, int i)
{
    return *static_cast<const LabelTable*>(set.m_Elements[i]);
}

// The messages from `first` on are the file's.
inline void ExpectInPlace(const ConditionListRecord& set, const LostEntryFiles::Loss& loss, int first = 0)
{
    ASSERT_EQ(set.m_Elements.GetSize(), first + 3) << loss.what;
    const LabelTable& lost = At(set, first + 1);
    EXPECT_EQ(lost.m_Number, 6) << loss.what;
    ASSERT_EQ(lost.m_Usage.GetSize(), loss.wholeSection ? 0 : 1) << loss.what;
    if (!loss.wholeSection)
    {
        EXPECT_STREQ(static_cast<const LabelUsageEntry*>(lost.m_Usage[0])->m_Name, "U6") << loss.what;
    }
    const LabelTable& third = At(set, first + 2);
    EXPECT_EQ(third.m_Number, 7) << loss.what;
    ASSERT_EQ(third.m_Usage.GetSize(), 1) << loss.what;
    EXPECT_STREQ(static_cast<const LabelUsageEntry*>(third.m_Usage[0])->m_Name, "U7") << loss.what;
    EXPECT_EQ(static_cast<const LabelUsageEntry*>(third.m_Usage[0])->m_HighWord, 7) << loss.what;
}
} // namespace LostMessageSection
