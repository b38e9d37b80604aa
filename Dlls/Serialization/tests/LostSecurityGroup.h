// "PSec.dat" of three groups whose middle one is lost, and what every format's reader gives for it: the
// lost group in its place with a new group's number and name (and the uses its section still holds),
// the third group in its own place.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "LostEntryFiles.h"
#include "Records/Project/SecurityGroupRecord.h"

namespace LostSecurityGroup
{
inline bool Write(const std::string& path, const LostEntryFiles::Loss& loss)
{
    const SectionKeys groups = {{"GRP", {{"GC", "3"}}},
                                {"G1", {{"GD", "1,A,0,0"}, {"OC", "0"}}},
                                {"G2", {{"GD", "2,B,0,0"}, {"OC", "1"}, {"1", "1,3,0,0,4,Q"}}},
                                {"G3", {{"GD", "3,C,0,0"}, {"OC", "1"}, {"1", "7,5,0,0,6,R"}}}};
    return LostEntryFiles::WriteSectionKeys(path, LostEntryFiles::Losing(groups, "G2", "GD", loss));
}

inline void ExpectInPlace(const SecurityDataRecord& data, const LostEntryFiles::Loss& loss)
{
    ASSERT_EQ(data.GetCount(), 3) << loss.what;
    const IndexedNameSetting fresh;
    EXPECT_EQ(data.At(1).m_Head.m_Index, fresh.m_Index) << loss.what;
    EXPECT_STREQ(data.At(1).m_Head.m_Name, "") << loss.what;
    EXPECT_EQ(data.At(1).m_Uses.GetSize(), loss.wholeSection ? 0 : 1) << loss.what;
    EXPECT_EQ(data.At(2).m_Head.m_Index, 3) << loss.what;
    EXPECT_STREQ(data.At(2).m_Head.m_Name, "C") << loss.what;
    ASSERT_EQ(data.At(2).m_Uses.GetSize(), 1) << loss.what;
    EXPECT_STREQ(static_cast<const IndexedTextRecord*>(data.At(2).m_Uses[0])->m_Text, "R") << loss.what;
}
} // namespace LostSecurityGroup
