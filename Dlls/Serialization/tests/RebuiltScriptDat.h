// The rebuild's "Script.dat" step in a format that keeps the script count as "SSG" in section "SC":
// a file its own requests wrote is read onto the script of each section's place and written back in the
// same keys, so the next open still finds the scripts' uses.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "FormatProfile.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SectionKeyImage.h"
#include "SideFiles/ScriptDataFile.h"

inline void ExpectTheRebuildKeepsScriptDatInTheCountKeysOfSC(const FormatProfile& profile, const std::string& folder)
{
    SCOPED_TRACE(profile.version);
    const SectionKeys stored = {
        {"SC", {{"SSG", "1"}}},
        {"S1", {{"SID", "2"}, {"OC", "1"}, {"1", "1,4,0,0,8,Lamp"}, {"DC", "0"}}},
    };
    const std::string path = folder + "Script.dat";
    ASSERT_TRUE(WriteSectionKeys(path, stored, true));
    ScriptItemList scripts;
    auto* script = new ScriptItemRecord;
    script->m_ScriptNumber = 2;
    scripts.Add(TakeOwnership(script));
    const CString where(folder.c_str());
    ASSERT_EQ(ScriptDataFile(&where, &scripts, profile.layouts.ScriptData()).Read(), 1);
    EXPECT_EQ(scripts.At(0).m_Uses.GetSize(), 1) << "the section's use read onto its script";
    ASSERT_EQ(ScriptDataFile(&where, &scripts, profile.layouts.ScriptData()).Write(), 1);
    EXPECT_EQ(ReadSectionKeys(path, true), stored) << "written back in the keys it was read in";
}
