// The fixed blocks of the 4.10 part records after construction, and the one-byte section length of a
// kind head, which refuses texts too long for it rather than wrapping.
#include "Format410/Records/RecordBlocks.h"

#include <gtest/gtest.h>
#include <string>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "MessageBox.h"
#include "Records410.h"

namespace
{
template <class Block> std::string BytesOf(const Block& block)
{
    return std::string(reinterpret_cast<const char*>(&block), sizeof block);
}

TEST(RecordBlocks410, NewBlocksHoldTheirConstructorBytes)
{
    EXPECT_EQ(ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes(), BytesOf(ser410::TagRefSpec()));
    EXPECT_EQ(ExpectedBytes().U8(12).U8(2).U16(0).U32(0).U32(0).Bytes(), BytesOf(ser410::ObjectHeadBlock()));
    EXPECT_EQ(ExpectedBytes().U8(8).U8(7).U16(0).U16(0).U16(10).Bytes(), BytesOf(ser410::ButtonHeadBlock()));
    EXPECT_EQ(ExpectedBytes().U8(0).U8(0).U16(0).U16(0).U16(10).Bytes(), BytesOf(ser410::KindHeadBlock()));
    EXPECT_EQ(24u, sizeof(ser410::PartIndexEntry));
    EXPECT_EQ(1, ser410::FlagWordOf(1));
    EXPECT_EQ(0, ser410::FlagWordOf(2));
    EXPECT_EQ(0, ser410::FlagWordOf(-1));
}

int Quiet(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

TEST(RecordBlocks410, TheSectionLengthCountsTheHeadAndBothTextsAndRefusesAWrap)
{
    Command410 part;
    EXPECT_EQ(16, ser410::KindSectionLength(part, "", ""));
    EXPECT_EQ(20, ser410::KindSectionLength(part, "Pump", "abc"));
    EXPECT_EQ(252, ser410::KindSectionLength(part, CString('n', 119), CString('c', 123))) << "the longest";

    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&Quiet, &shown, &previousContext);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ser410::KindSectionLength(part, CString('n', 120), CString('c', 123)); }, -1)) << "256 bytes";
    AfxSetMessageBoxHandler(previous, previousContext);
    EXPECT_EQ(1, shown) << "the part is named to the user";
}
} // namespace
