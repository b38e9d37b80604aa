// The panel models without a printer are models, not a series: a multi button of a Rask project of
// the models 36 and 40 takes no print action, one of the Rask models 38 and 42 or of a Seva model
// keeps it.
#include <gtest/gtest.h>

#include "ActionOwnersTest.h"
#include "ButtonsAndCommands/CMultiButton.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
class PrintlessModelsTest : public ActionOwnersTest
{
};

TEST_F(PrintlessModelsTest, OnlyTheModelsWithoutAPrinterLoseAMultiButtonsPrintActions)
{
    int32_t model = 0;
    SlotDouble database{m_process.Table(), SLOT_PROJECT_DB,
                        [&model](UINT m, WPARAM, LPARAM l)
                        {
                            if (m != WM_PDB_GET_MODEL)
                                return LRESULT(0);
                            *reinterpret_cast<int32_t*>(l) = model;
                            return LRESULT(1);
                        }};
    MessageBoxAnswerer boxes;
    const struct
    {
        int32_t model;
        bool prints;
    } cases[] = {{36, false}, {40, false}, {38, true}, {42, true}, {52, true}, {23, true}};
    for (const auto& c : cases)
    {
        model = c.model;
        MultiButtonRecord record;
        record.m_SubOperations.Add(new PrintCommandRecord);
        record.m_SubOperations.Add(BitAction(41));
        CMultiButton part(CREATION_LOADED, record);
        const std::vector<int32_t> expected = c.prints
                                                  ? std::vector<int32_t>{TYPE_PRINT_COMMAND, TYPE_BIT_COMMAND}
                                                  : std::vector<int32_t>{TYPE_BIT_COMMAND};
        EXPECT_EQ(KindsOf(part.Record().m_SubOperations), expected) << "model " << c.model;
        FinishOperation();
    }
    EXPECT_EQ(boxes.Count(), 2u) << "the user is told on the two models without a printer alone";
}
} // namespace
