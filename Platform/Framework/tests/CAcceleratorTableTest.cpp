// An accelerator table from the resource chain: a missing one is not loaded, a key of the table sends
// its command to the window and consumes the message, other keys pass.
#include <gtest/gtest.h>

#include <windows.h>

#include "CAcceleratorTable.h"
#include "RecordingWindow.h"
#include "fixtures/DialogFixture.h"

TEST(CAcceleratorTableTest, AKeyOfTheTableSendsItsCommandAndOthersPass)
{
    CAcceleratorTable missing;
    EXPECT_FALSE(missing.Load(IDD_FIXTURE_MISSING));
    MSG message = {};
    EXPECT_FALSE(missing.Translate(nullptr, &message));

    CAcceleratorTable keys;
    ASSERT_TRUE(keys.Load(IDR_FIXTURE_KEYS));
    RecordingWindow window;
    window.RecordAlso({WM_COMMAND});
    message = {window.Handle(), WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    EXPECT_TRUE(keys.Translate(window.Handle(), &message));
    ASSERT_EQ(window.Count(WM_COMMAND), 1);
    EXPECT_EQ(LOWORD(window.WParamsOf(WM_COMMAND)[0]), ID_FIXTURE_KEY_COMMAND);

    message = {window.Handle(), WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
    EXPECT_FALSE(keys.Translate(window.Handle(), &message));
    EXPECT_EQ(window.Count(WM_COMMAND), 1);
}
