// The kit's workspace state in the registry of the test's Wine prefix, under a profile key of its
// own: the section path, a save and a load into a new object, a missing key, and the tooltips.
#include "CAppWorkspace.h"
#include "CWinApp.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace CAppWorkspaceTests
{
// The registry paths in the fixture and in the expected section paths spell this name out again,
// so a new name has to be put there too.
const char kProfileKey[] = "VqUiWorkspaceTest";

class AppWorkspaceTest : public ::testing::Test
{
protected:
    // Deletes the key before the test as well as after it, because a run that broke off could
    // leave a saved state behind and LoadState would then find something.
    void SetUp() override
    {
        m_app.SetRegistryKey(kProfileKey);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VqUiWorkspaceTest");
    }
    void TearDown() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VqUiWorkspaceTest"); }

    CWinApp m_app{"Designer"};
};

TEST_F(AppWorkspaceTest, SetupPutsTheStateUnderSettingsOfTheProfile)
{
    CAppWorkspace workspace(&m_app);
    EXPECT_TRUE(workspace.IsResourceSmartUpdate());
    EXPECT_EQ(workspace.GetApp(), &m_app);
    EXPECT_STREQ(workspace.GetRegSectionPath(), "Software\\VqUiWorkspaceTest\\Designer\\");
    workspace.Setup();
    EXPECT_STREQ(workspace.GetRegistryBase(), "Settings");
    EXPECT_STREQ(workspace.GetRegSectionPath(), "Software\\VqUiWorkspaceTest\\Designer\\Settings\\");
}

TEST_F(AppWorkspaceTest, SavedStateLoadsIntoTheNextWorkspace)
{
    // The zero in the middle shows that the value is kept with its length: read as text, it would
    // end after 1, 2.
    const std::vector<BYTE> layout = {1, 2, 0, 255};
    const std::vector<BYTE> empty;
    {
        // The inner block destroys the first workspace before the next one is made, so what the
        // next one loads can come only from the registry.
        CAppWorkspace workspace(&m_app);
        workspace.Setup();
        EXPECT_FALSE(workspace.LoadState()) << "nothing saved yet";
        workspace.SetState("DockingLayout", layout);
        workspace.SetState("Toolbars", empty);
        EXPECT_TRUE(workspace.SaveState());
    }
    CAppWorkspace next(&m_app);
    next.Setup();
    next.SetState("Stale", layout);
    ASSERT_TRUE(next.LoadState());
    std::vector<BYTE> value;
    ASSERT_TRUE(next.GetState("DockingLayout", value));
    EXPECT_EQ(value, layout);
    ASSERT_TRUE(next.GetState("Toolbars", value));
    // The vector still held the four layout bytes before this read, so the comparison also shows
    // that GetState empties it for an empty value.
    EXPECT_EQ(value, empty);
    EXPECT_FALSE(next.GetState("Stale", value)) << "loading replaces the state";

    // Another registry base is another state.
    CAppWorkspace other(&m_app);
    other.SetRegistryBase("Other");
    EXPECT_FALSE(other.LoadState());
    EXPECT_FALSE(other.GetState("DockingLayout", value));
}

TEST_F(AppWorkspaceTest, SetupGivesEveryTooltipKindTheSameLook)
{
    CAppWorkspace workspace(&m_app);
    workspace.Setup();
    for (int kind = 0; kind < CAppWorkspace::kTooltipKinds; ++kind)
    {
        const UiToolTipParams& params = workspace.GetTooltipParams(kind);
        EXPECT_TRUE(params.m_bBoldLabel && params.m_bDrawDescription && params.m_bDrawIcon) << kind;
        EXPECT_FALSE(params.m_bBalloonTooltip) << kind;
        EXPECT_STREQ(workspace.GetTooltipClass(kind), TOOLTIPS_CLASSA) << kind;
    }
    UiToolTipParams balloon;
    balloon.m_bBalloonTooltip = TRUE;
    // The first argument is a mask of kinds: 0x0004 is 1 << 2, so kind 2 takes the new look and
    // class while kind 1 keeps what Setup gave it.
    workspace.SetTooltipParams(0x0004, "Balloons", balloon);
    EXPECT_TRUE(workspace.GetTooltipParams(2).m_bBalloonTooltip);
    EXPECT_STREQ(workspace.GetTooltipClass(2), "Balloons");
    EXPECT_FALSE(workspace.GetTooltipParams(1).m_bBalloonTooltip);
}
} // namespace CAppWorkspaceTests
