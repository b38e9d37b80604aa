// Reading a model's frame definitions and frame files, and transposing a frame.
#include <gtest/gtest.h>

#include <vector>

#include "CFrameCatalog.h"
#include "FrameFixture.h"
#include "MessageBoxAnswerer.h"

namespace
{
// Boils a cell down to the top-left corner of its inner rectangle and its kind, which is enough to
// pin down the order of a frame's cells. The equality operator is there so that two whole vectors
// of corners can be compared in one expectation.
struct Corner
{
    int32_t left;
    int32_t top;
    uint16_t kind;
    bool operator==(const Corner& other) const
    {
        return left == other.left && top == other.top && kind == other.kind;
    }
};

std::vector<Corner> InnerCorners(const CPanelFrame& frame)
{
    std::vector<Corner> corners;
    for (int index = 0; index < frame.GetCellCount(); ++index)
        corners.push_back(
            {frame.CellAt(index).m_Inner.left, frame.CellAt(index).m_Inner.top, frame.CellAt(index).m_Kind});
    return corners;
}

// Copies the word list into plain ints so that it compares with a vector literal; an empty list
// gives an empty vector.
std::vector<int> Indexes(const CWordArray& list)
{
    return std::vector<int>(list.GetData(), list.GetData() + list.GetSize());
}
} // namespace

TEST(FrameCatalogTest, ReadsTypesAndFramesInFileOrder)
{
    TempFolder folder;
    CFrameCatalog catalog;
    ASSERT_TRUE(catalog.Load(WriteFrameDefinitions(folder).c_str()));
    EXPECT_STREQ(catalog.m_SeriesText, "Tavo");
    EXPECT_EQ(catalog.m_SeriesCode, 3);
    ASSERT_EQ(catalog.GetTypeCount(), 2) << "the key with an empty value is skipped";
    // FindType takes the number of the CODE key and not a position: TYPE_MONO has code 1 and
    // TYPE_OTHER code 2, while 3 belongs to no type.
    CFrameType* mono = catalog.FindType(1);
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->m_Monochrome, 1);
    EXPECT_EQ(catalog.FindType(2)->m_Monochrome, 0);
    EXPECT_EQ(catalog.FindType(3), nullptr);
    // Entry 3 has one field and names no frame; entry 5 is missing, so entry 6 is never read.
    ASSERT_EQ(mono->GetFrameCount(), 3);
    EXPECT_STREQ(mono->FrameAt(1)->m_Name, "Keys");
    // Entries 2 and 4 both name FRAME_KEYS, so its code 2 stands at positions 1 and 2. The search
    // by code has to stop at position 1.
    EXPECT_EQ(mono->FindFrame(2), mono->FrameAt(1)) << "the first frame of the code";
    EXPECT_EQ(mono->FindFrame(6), nullptr);
    // FRMFILE holds the bare name main.frm, so the path must have been completed with the folder
    // of the definitions file.
    EXPECT_EQ(mono->FrameAt(0)->m_FramePath, CString(folder.File("main.frm").c_str()));
}

TEST(FrameCatalogTest, AFrameFileThatCannotBeOpenedFailsTheLoadWithAMessage)
{
    TempFolder folder;
    std::string definitions = WriteFrameDefinitions(folder);
    // Deleted only after the fixture has written both files: the definitions still name keys.frm,
    // so the failure comes from opening it.
    DeleteFileA(folder.File("keys.frm").c_str());
    MessageBoxAnswerer boxes;
    CFrameCatalog catalog;
    EXPECT_FALSE(catalog.Load(definitions.c_str()));
    EXPECT_EQ(boxes.Count(), 1u);
    // Clear has to leave no types behind, whatever a load that failed half-way had already read.
    catalog.Clear();
    EXPECT_EQ(catalog.GetTypeCount(), 0);
}

TEST(PanelFrameTest, CellsAreSortedAndOnlyWellFormedLinesCount)
{
    TempFolder folder;
    CPanelFrame frame("FRAME_MAIN");
    ASSERT_TRUE(frame.ReadFrameFile(folder.Write("main.frm", MainFrameFile()).c_str()));
    // The frame piece and the first touch cell share their corner: file order decides.
    std::vector<Corner> expected = {{10, 10, FRAME_CELL_PIECE},
                                    {10, 10, FRAME_CELL_TOUCH},
                                    {10, 40, FRAME_CELL_TOUCH},
                                    {50, 10, FRAME_CELL_TOUCH},
                                    {50, 40, FRAME_CELL_TOUCH}};
    EXPECT_EQ(InnerCorners(frame), expected) << "over-long names and lines and short lines are skipped";
    EXPECT_EQ(frame.CellAt(3).m_Outer.right, 90) << "the offset is added";
    EXPECT_EQ(Indexes(frame.FramePieces()), (std::vector<int>{0}));
    EXPECT_EQ(Indexes(frame.TouchCells()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(frame.GetWidth(), 100);
    EXPECT_EQ(frame.GetHeight(), 80);
}

TEST(PanelFrameTest, OnlyTheExactNameFrmMakesAFramePieceAndATruncatedLastLineCounts)
{
    TempFolder folder;
    CPanelFrame frame("F");
    ASSERT_TRUE(frame.ReadFrameFile(folder
                                        .Write("f.frm", "1 = FRM ,{0,0},{0,0,9,9},{1,1,8,8}\n"
                                                        "2 = frm,{0,0},{9,0,19,9},{10,1,18,8}\n"
                                                        "3 = FRM,{0,0},{0,9,9,30},{1,10,8,29}")
                                        .c_str()));
    EXPECT_EQ(Indexes(frame.TouchCells()), (std::vector<int>{0, 2}));
    EXPECT_EQ(Indexes(frame.FramePieces()), (std::vector<int>{1}));
    EXPECT_EQ(frame.GetHeight(), 30);

    CPanelFrame empty("E");
    ASSERT_TRUE(empty.ReadFrameFile(folder.Write("e.frm", "\r\n\r\n{}\r\n").c_str()));
    EXPECT_EQ(empty.GetCellCount(), 0);
    EXPECT_EQ(empty.GetWidth(), 0);
}

TEST(PanelFrameTest, TranspositionMirrorsSortsOnceAndSwapsTheSize)
{
    TempFolder folder;
    CPanelFrame frame("F");
    ASSERT_TRUE(frame.ReadFrameFile(folder.Write("main.frm", MainFrameFile()).c_str()));
    frame.Transpose();
    EXPECT_TRUE(frame.IsTransposed());
    EXPECT_EQ(frame.GetWidth(), 80);
    EXPECT_EQ(frame.GetHeight(), 100);
    // Each corner has x and y exchanged and the list is sorted anew: (50,10) becomes (10,50) and
    // moves ahead of (40,10), which was (10,40). The piece stays before the touch cell with the
    // same corner.
    std::vector<Corner> expected = {{10, 10, FRAME_CELL_PIECE},
                                    {10, 10, FRAME_CELL_TOUCH},
                                    {10, 50, FRAME_CELL_TOUCH},
                                    {40, 10, FRAME_CELL_TOUCH},
                                    {40, 50, FRAME_CELL_TOUCH}};
    EXPECT_EQ(InnerCorners(frame), expected);
    frame.Transpose();
    EXPECT_EQ(InnerCorners(frame), expected) << "done once";
}
