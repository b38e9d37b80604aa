#include "CCommandLineInfo.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Records every call so that the splitting into switches and plain arguments can be checked.
class RecordingInfo : public CCommandLineInfo
{
public:
    void ParseParam(const char* param, BOOL isSwitch, BOOL isLast) override
    {
        calls.push_back(CString(isSwitch ? "S:" : "P:") + param + (isLast ? "!" : ""));
        CCommandLineInfo::ParseParam(param, isSwitch, isLast);
    }
    std::vector<CString> calls;
};
} // namespace

TEST(CCommandLineInfo, SplitsSwitchesFromPlainArgumentsAndTakesTheFirstFile)
{
    const char* arguments[] = {"/SHOW:True", "C:\\Work\\a.prj", "-x", "second.prj"};
    RecordingInfo info;
    AfxParseCommandLine(info, 4, arguments);

    std::vector<CString> expected = {"S:SHOW:True", "P:C:\\Work\\a.prj", "S:x", "P:second.prj!"};
    EXPECT_EQ(expected, info.calls);
    EXPECT_STREQ("C:\\Work\\a.prj", info.m_strFileName);
    EXPECT_EQ(CCommandLineInfo::FileOpen, info.m_nShellCommand);
}

TEST(CCommandLineInfo, WithoutArgumentsIsANewStartAndServerSwitchesOpenNothing)
{
    CCommandLineInfo empty;
    AfxParseCommandLine(empty, 0, nullptr);
    EXPECT_EQ(CCommandLineInfo::FileNew, empty.m_nShellCommand);
    EXPECT_TRUE(empty.m_strFileName.IsEmpty());

    const char* arguments[] = {"-Embedding", "/automation"};
    CCommandLineInfo server;
    AfxParseCommandLine(server, 2, arguments);
    EXPECT_TRUE(server.m_bRunEmbedded);
    EXPECT_TRUE(server.m_bRunAutomated);
    EXPECT_EQ(CCommandLineInfo::FileNothing, server.m_nShellCommand);
}
