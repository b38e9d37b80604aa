// The message file worker as a request makes it.
#include <gtest/gtest.h>

#include <memory>

#include "SideFiles/MessageFile.h"

TEST(MessageFile, StartsEmptyWithTheHeaderKindByte)
{
    std::unique_ptr<MessageFile> worker(new MessageFile);
    EXPECT_TRUE(worker->m_FirstText.IsEmpty() && worker->m_OutputPath.IsEmpty() &&
                worker->m_SecondText.IsEmpty());
    EXPECT_EQ(worker->m_SizeCounter, 0u);
    const std::array<uint8_t, 12> header = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    EXPECT_EQ(worker->m_DataHeader, header);
    for (uint8_t byte : worker->m_DataBlock)
        EXPECT_EQ(byte, 0);
}
