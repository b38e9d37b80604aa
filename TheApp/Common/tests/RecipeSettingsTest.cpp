// The recipe settings' copies: fixed block and channel counts, values sized by their count.
#include <gtest/gtest.h>

#include "Records/Project/RecipeSettings.h"

TEST(RecipeSettingsTest, ACopyKeepsSixtyFourBlocksOfSixteenChannelsWhateverTheSourceHolds)
{
    CRecipeSettings source;
    // The source is cut down to 2 blocks, one of them with 3 channels, to show that the copy is
    // filled up to its fixed size rather than sized like the source.
    source.m_Blocks.resize(2);
    source.m_Blocks[1].m_Items.resize(3);
    // A new block has mode 1, as block 5 of the copy shows below, so 0 can come from the source
    // alone.
    source.m_Blocks[1].m_FileMode = 0;
    source.m_Blocks[1].m_EditedFileName = "Mix";
    source.m_Blocks[1].m_Items[2].m_Name = "Speed";
    source.m_BlocksInUse = 2;
    source.m_ExportFolder = "D:\\";
    source.m_WriteFlag = 0;

    CRecipeSettings copy(source);
    ASSERT_EQ(copy.m_Blocks.size(), 64u);
    for (const CRecipeChannelRecord& block : copy.m_Blocks)
        ASSERT_EQ(block.m_Items.size(), 16u);
    EXPECT_EQ(copy.m_Blocks[1].m_FileMode, 0u);
    EXPECT_EQ(copy.m_Blocks[1].m_EditedFileName, "Mix");
    EXPECT_EQ(copy.m_Blocks[1].m_Items[2].m_Name, "Speed");
    EXPECT_EQ(copy.m_Blocks[5].m_FileMode, 1u) << "a block the source lacks is a new one";
    EXPECT_EQ(copy.m_BlocksInUse, 2u);
    EXPECT_EQ(copy.m_ExportFolder, "D:\\");
    EXPECT_EQ(copy.m_WriteFlag, 0u);
}

TEST(RecipeSettingsTest, AChannelCopyHoldsAsManyValuesAsItsCount)
{
    struct Case
    {
        uint16_t count;
        size_t sourceValues;
    };
    // With 10 source values, a count of 3 takes the first three, 12 takes all ten and adds two
    // empty ones, and 0 leaves the list empty.
    for (const Case& c : {Case{3, 10}, Case{12, 10}, Case{0, 10}})
    {
        CRecipeBlockRecord source;
        source.m_Texts.assign(c.sourceValues, "7");
        source.m_TextCount = c.count;
        source.m_DisplayFormat = 1;
        source.m_FileName = "Speed";
        CRecipeBlockRecord copy;
        copy = source;
        ASSERT_EQ(copy.m_Texts.size(), c.count) << "count " << c.count;
        for (size_t i = 0; i < copy.m_Texts.size(); ++i)
            EXPECT_EQ(copy.m_Texts[i], i < c.sourceValues ? "7" : "")
                << "count " << c.count << " value " << i;
        EXPECT_EQ(copy.m_DisplayFormat, 1u);
        EXPECT_EQ(copy.m_FileName, "Speed");
    }
}

TEST(RecipeSettingsTest, AssignCopiesTheSameKindOnlyAndASelfCopyChangesNothing)
{
    CRecipeSettings source;
    // Block 0, channel 4 and value 9 exist in a fresh record, so nothing has to be resized first.
    source.m_Blocks[0].m_Items[4].m_Texts[9] = "last";
    source.m_CurrentChannel = 4;
    CRecipeSettings target;
    DataRecord& asRecord = target;
    asRecord.Assign(source);
    EXPECT_EQ(target.m_CurrentChannel, 4u);
    EXPECT_EQ(target.m_Blocks[0].m_Items[4].m_Texts[9], "last");

    // The argument is a DataRecord of another class, which Assign has to ignore.
    asRecord.Assign(CRecipeChannelRecord());
    EXPECT_EQ(target.m_CurrentChannel, 4u) << "a block is not settings";

    // The record is source and target at once, and its value has to survive that.
    target = target;
    EXPECT_EQ(target.m_Blocks[0].m_Items[4].m_Texts[9], "last");
}
