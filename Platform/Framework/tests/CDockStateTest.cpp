// The docking state in the application's settings file: what a frame saves reads back whole, an older
// state's keys do not stay, and a file edited by hand reads as the platform's profile functions read it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CDockState.h"
#include "CWinApp.h"
#include "TempFolder.h"

class CDockStateTest : public ::testing::Test
{
protected:
    CDockStateTest()
    {
        std::free(const_cast<char*>(m_app.m_pszProfileName));
        m_app.m_pszProfileName = _strdup(m_file.c_str());
    }

    CWinApp m_app{"CDockStateTest"};
    TempFolder m_folder;
    std::string m_file = m_folder.File("Settings.ini");
};

namespace
{
CControlBarInfo* DockBarHolding(int bars)
{
    auto* info = new CControlBarInfo;
    info->m_nBarID = 0xE81B;
    info->m_bDockBar = TRUE;
    for (int bar = 0; bar < bars; ++bar)
        info->m_arrBarID.push_back(static_cast<UINT>(100 + bar));
    return info;
}
} // namespace

TEST_F(CDockStateTest, WhatIsSavedReadsBackAndNoOlderKeyStays)
{
    CDockState older;
    older.Add(DockBarHolding(3));
    ASSERT_TRUE(older.SaveState("Bars"));
    CDockState state;
    auto* floating = new CControlBarInfo;
    floating->m_nBarID = 59393;
    floating->m_bVisible = FALSE;
    floating->m_bFloating = TRUE;
    floating->m_pointPos = CPoint(-40, 300);
    floating->m_size = CSize(220, 96);
    floating->m_uMRUDockID = 0xE81C;
    floating->m_rectMRUDockPos = CRect(1, 2, 3, 4);
    state.Add(floating);
    // A dock bar of more bars than the profile functions' first buffer holds.
    state.Add(DockBarHolding(CDockState::kMaxEntries));
    ASSERT_TRUE(state.SaveState("Bars"));
    char kept[16] = "";
    ::GetPrivateProfileStringA("Bars-Bar0", "Bar#0", "none", kept, sizeof kept, m_file.c_str());
    EXPECT_STREQ("none", kept) << "the older dock bar's keys went with its section";

    CDockState read;
    ASSERT_TRUE(read.LoadState("Bars"));
    ASSERT_EQ(2, read.GetCount());
    const CControlBarInfo& first = *read.GetInfo(0);
    EXPECT_EQ(59393u, first.m_nBarID);
    EXPECT_FALSE(first.m_bVisible);
    EXPECT_TRUE(first.m_bFloating);
    EXPECT_FALSE(first.m_bDockBar);
    EXPECT_EQ(CPoint(-40, 300), first.m_pointPos);
    EXPECT_EQ(CSize(220, 96), first.m_size);
    EXPECT_EQ(0xE81Cu, first.m_uMRUDockID);
    EXPECT_EQ(CRect(1, 2, 3, 4), first.m_rectMRUDockPos);
    EXPECT_TRUE(first.m_arrBarID.empty());
    const CControlBarInfo& second = *read.GetInfo(1);
    ASSERT_EQ(static_cast<size_t>(CDockState::kMaxEntries), second.m_arrBarID.size());
    EXPECT_EQ(100u, second.m_arrBarID.front());
    EXPECT_EQ(355u, second.m_arrBarID.back());
}

TEST_F(CDockStateTest, AFileEditedByHandReadsAsTheProfileFunctionsReadIt)
{
    m_folder.Write("Settings.ini", "[Bars-Summary]\r\nbars=1\r\n"
                                   "[Bars-Bar0]\r\nbarid=12abc\r\nVisible=\r\nFloating=yes\r\nWidth=-7\r\n"
                                   "Height=0x2g\r\nXPos= -0o17\r\nYPos=0b101\r\nDockBar=1\r\nBars=2\r\nBar#0=5\r\n");
    CDockState read;
    ASSERT_TRUE(read.LoadState("Bars"));
    ASSERT_EQ(1, read.GetCount());
    const CControlBarInfo& info = *read.GetInfo(0);
    EXPECT_EQ(12u, info.m_nBarID) << "a number ends where its digits do; keys match in any case";
    EXPECT_TRUE(info.m_bVisible) << "an empty value reads as the default";
    EXPECT_FALSE(info.m_bFloating) << "a value without a number reads as 0";
    EXPECT_EQ(CSize(-7, 2), info.m_size);
    EXPECT_EQ(CPoint(-15, 5), info.m_pointPos) << "hexadecimal, octal and binary after their prefixes";
    EXPECT_EQ((std::vector<UINT>{5, 0}), info.m_arrBarID) << "a missing key reads as 0";

    CDockState none;
    m_folder.Write("Settings.ini", "[Other]\r\nBars=3\r\n");
    EXPECT_FALSE(none.LoadState("Bars"));
    EXPECT_EQ(0, none.GetCount());
}
