// Commands of the main frame go to the loaded core first: the application asks SLOT_CORE with the
// command in a four-word record and takes the core's nonzero answer as handled; only a command the
// core leaves goes to the application's own handlers.
#include <gtest/gtest.h>

#include <vector>

#include "CTheApp.h"
#include "Contracts/Core/CoreMessages.h"
#include "RecordingWindow.h"
#include "Records/Values/QuadWordRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
const UINT kCommandNoOneHandles = 47111;
}

TEST(CTheAppCommandRouting, TheCoreIsAskedFirstAndItsAnswerCounts)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    CTheApp app;
    std::vector<uint32_t> routed;
    LRESULT coreAnswer = 1;
    RecordingWindow core([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_CORE_ROUTE_COMMAND)
            return 0;
        routed.push_back(reinterpret_cast<QuadWordRecord*>(lParam)->m_CommandId);
        return coreAnswer;
    });

    // No core in its slot: nothing is routed, and no handler takes the unknown command.
    EXPECT_FALSE(app.OnCmdMsg(kCommandNoOneHandles, 0, nullptr, nullptr));
    EXPECT_TRUE(routed.empty());

    ASSERT_TRUE(process.Table().RegisterSlot(SLOT_CORE, core.Handle()));
    EXPECT_TRUE(app.OnCmdMsg(kCommandNoOneHandles, 0, nullptr, nullptr)) << "the core handled it";
    coreAnswer = 0;
    EXPECT_FALSE(app.OnCmdMsg(kCommandNoOneHandles, 0, nullptr, nullptr)) << "left by the core and by the application";
    EXPECT_EQ((std::vector<uint32_t>{kCommandNoOneHandles, kCommandNoOneHandles}), routed);
    process.Table().UnregisterSlot(core.Handle());
}
