// OLE data exchange: a data source hands out copies of its cached blocks, the clipboard takes a
// source over, a drop target hands a drag over a view to the view's overridables in client
// coordinates, and the shared memory file reads and writes within its block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CArchive.h"
#include "COleDataObject.h"
#include "COleDataSource.h"
#include "COleDropTarget.h"
#include "CSharedFile.h"
#include "CView.h"
#include "OfferedData.h"
#include "OleInit.h"

namespace OleExchangeTests
{
// Windows gives one format number per registered name, so the source, the clipboard and the view
// agree on it. Registered numbers lie in 0xC000 to 0xFFFF, so the cast to 16 bits loses nothing.
const CLIPFORMAT kTestFormat = static_cast<CLIPFORMAT>(RegisterClipboardFormatA("OleExchangeTestFormat"));

// A view that writes down what its drop target handed it.
class CDropRecordingView : public CView
{
public:
    DWORD OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) override
    {
        calls.push_back("enter");
        entered = point;
        sawData = data != nullptr && data->IsDataAvailable(kTestFormat);
        return (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    DWORD OnDragOver(COleDataObject*, DWORD keyState, CPoint) override
    {
        calls.push_back("over");
        return (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    void OnDragLeave() override { calls.push_back("leave"); }
    DWORD OnDropEx(COleDataObject* data, DWORD dropDefault, DWORD dropList, CPoint point) override
    {
        calls.push_back("drop");
        dropped = point;
        defaultEffect = dropDefault;
        listEffect = dropList;
        // The block fetched here belongs to this view, so it is freed once its bytes are copied
        // out.
        HGLOBAL block = data->GetGlobalData(kTestFormat);
        if (block != nullptr)
        {
            droppedBytes = BytesOfGlobalBlock(block);
            GlobalFree(block);
        }
        // GlobalFree leaves the handle's value in the variable, so the test still tells whether
        // data came. It is only compared with null here.
        return block != nullptr ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }

    std::vector<std::string> calls;
    CPoint entered;
    CPoint dropped;
    bool sawData = false;
    DWORD defaultEffect = 0;
    DWORD listEffect = 0;
    std::string droppedBytes;
};

class OleExchangeTest : public ::testing::Test
{
protected:
    // A failed assertion in SetUp makes gtest skip the test body, so no test of this fixture runs
    // without OLE.
    void SetUp() override { ASSERT_TRUE(AfxOleInit()); }
};

TEST_F(OleExchangeTest, ASourceHandsOutCopiesOfItsBlocksAndOnlyOfItsFormats)
{
    auto* source = new COleDataSource();
    // The explicit length of 7 keeps the zero byte and what follows it. Built from the literal
    // alone, the string would end after "abc".
    source->CacheGlobalData(kTestFormat, GlobalBlockOf(std::string("abc\0def", 7)));
    COleDataObject data;
    data.Attach(source->GetDataObject(), FALSE);
    EXPECT_TRUE(data.IsDataAvailable(kTestFormat));
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
    HGLOBAL first = data.GetGlobalData(kTestFormat);
    // Both fetches are held at the same time. Were the first freed before the second, a reused
    // handle could make two separate copies look equal.
    HGLOBAL second = data.GetGlobalData(kTestFormat);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "each fetch owns its own copy";
    EXPECT_EQ(std::string("abc\0def", 7), BytesOfGlobalBlock(first));
    GlobalFree(first);
    GlobalFree(second);
    EXPECT_EQ(nullptr, data.GetGlobalData(CF_TEXT));

    // The data object stays attached while the block is replaced, so the next fetch shows that it
    // reads the source's present cache.
    source->CacheGlobalData(kTestFormat, GlobalBlockOf("xy"));
    HGLOBAL replaced = data.GetGlobalData(kTestFormat);
    EXPECT_EQ("xy", BytesOfGlobalBlock(replaced)) << "a format cached again replaces its block";
    GlobalFree(replaced);
    data.Release();
    // This gives up the reference that came with new. It follows the data object's Release, so
    // nothing still uses the source when it goes.
    source->InternalRelease();
}

TEST_F(OleExchangeTest, TheClipboardTakesTheSourceAndOffersItsFormats)
{
    auto* source = new COleDataSource();
    source->CacheGlobalData(kTestFormat, GlobalBlockOf("clip"));
    ASSERT_TRUE(source->SetClipboard());
    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    HGLOBAL block = clipboard.GetGlobalData(kTestFormat);
    ASSERT_NE(block, nullptr);
    // A global block may be larger than the size asked for, so just the four bytes stored are
    // compared.
    EXPECT_EQ("clip", BytesOfGlobalBlock(block).substr(0, 4));
    GlobalFree(block);
    clipboard.Release();
    OleSetClipboard(nullptr); // the clipboard lets go of the source, which deletes itself
}

TEST_F(OleExchangeTest, ADropTargetHandsADragOverAViewToTheViewInClientCoordinates)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 60, 400, 300, nullptr,
                                nullptr));
    auto* view = new CDropRecordingView;
    // The parent's and the view's offsets keep the view's origin away from the screen's, so a
    // point passed on without conversion would not arrive as (5, 7).
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_VISIBLE | WS_CHILD, CRect(10, 20, 210, 120), &parent, 1));
    COleDropTarget target;
    ASSERT_TRUE(target.Register(view));
    EXPECT_FALSE(target.Register(view)) << "one window a target";

    auto* source = new COleDataSource();
    source->CacheGlobalData(kTestFormat, GlobalBlockOf("payload"));
    POINT screen = {5, 7};
    ClientToScreen(view->GetSafeHwnd(), &screen);
    POINTL at = {screen.x, screen.y};
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // The target is called directly, so no mouse or drag loop is needed. The effect goes in as the
    // allowed set and comes back as the view's choice: the left button without Ctrl gives a move.
    target.DragEnter(source->GetDataObject(), MK_LBUTTON, at, &effect);
    EXPECT_EQ(DROPEFFECT_MOVE, effect);
    EXPECT_EQ(CPoint(5, 7), view->entered);
    EXPECT_TRUE(view->sawData);
    // DragEnter has overwritten the variable with the move, so the full set is put back. Otherwise
    // the drop would be offered a move alone and the check of listEffect would fail.
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.Drop(source->GetDataObject(), MK_CONTROL, at, &effect);
    EXPECT_EQ(DROPEFFECT_COPY, effect) << "the view's answer";
    EXPECT_EQ(DROPEFFECT_COPY, view->defaultEffect) << "Ctrl at the drop makes the default a copy";
    EXPECT_EQ(DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE), view->listEffect);
    EXPECT_EQ("payload", view->droppedBytes);
    // The test never calls DragOver. The "over" comes from Drop, which asks the view again with
    // the keys held at the drop and passes that answer on as the default effect.
    EXPECT_EQ((std::vector<std::string>{"enter", "over", "drop"}), view->calls);
    source->InternalRelease();
    // The target is revoked while its window still exists, because OLE finds the registration by
    // window handle.
    target.Revoke();
    parent.DestroyWindow();
}

// A drop target starts OLE on its window's thread when that thread never did: a thread of its own here,
// since this one started OLE in the fixture.
DWORD WINAPI RegisterOnAFreshThread(LPVOID answer)
{
    CWnd window;
    // The flag lives on the stack of the test that started the thread. It stays FALSE if the
    // window cannot be created, so that failure shows in the test too.
    BOOL& registered = *static_cast<BOOL*>(answer);
    if (window.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr))
    {
        COleDropTarget target;
        registered = target.Register(&window);
        target.Revoke();
        window.DestroyWindow();
    }
    // OLE ends on this thread last, after the target is revoked and the window destroyed, since
    // revoking still needs it.
    AfxOleTerm();
    return 0;
}

TEST_F(OleExchangeTest, ADropTargetStartsOleOnAThreadThatHadNone)
{
    BOOL registered = FALSE;
    HANDLE thread = CreateThread(nullptr, 0, RegisterOnAFreshThread, &registered, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // The wait has no limit because the thread writes into a local of this function, which must
    // outlive it.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_TRUE(registered);
}

TEST_F(OleExchangeTest, ASharedFileWritesGrowsDetachesAndReadsNoFurtherThanItsLength)
{
    CSharedFile file(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    {
        CArchive archive(&file, CArchive::store);
        for (uint32_t i = 0; i < 10; ++i)
            archive << i;
        // Closing flushes the archive's buffer into the file. Ten values of 4 bytes make the
        // length of 40, and growth by 16 takes the block to 48.
        archive.Close();
    }
    EXPECT_EQ(40u, file.GetLength());
    HGLOBAL block = file.Detach();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(48u, GlobalSize(block)) << "grown in steps of 16";
    EXPECT_EQ(nullptr, file.Detach());

    CSharedFile reader;
    // FALSE forbids growth, which the refused write at the end of this test depends on.
    reader.SetHandle(block, FALSE);
    // Twelve bytes cover the values 0, 1 and 2. The block still holds the 3 behind them, so the
    // failing fourth read shows that the length counts and not the block's size.
    reader.SetLength(12);
    CArchive archive(&reader, CArchive::load);
    uint32_t values[3] = {};
    archive >> values[0] >> values[1] >> values[2];
    EXPECT_EQ(2u, values[2]);
    uint32_t beyond = 77;
    bool ended = false;
    try
    {
        archive >> beyond;
    }
    catch (CArchiveException* error)
    {
        ended = error->m_cause == CArchiveException::endOfFile;
        // The framework throws exceptions by pointer, so the handler that ends one also deletes
        // it.
        error->Delete();
    }
    EXPECT_TRUE(ended) << "the length ends reading";
    EXPECT_EQ(77u, beyond);

    bool refused = false;
    try
    {
        // The end is at 12, so 46 more bytes would reach 58 and exceed the block's 48. A write of
        // up to 36 bytes would still fit and prove nothing.
        reader.Seek(0, CFile::end);
        reader.Write("0123456789abcdefghijklmnopqrstuvwxyz0123456789", 46);
    }
    catch (CFileException* error)
    {
        refused = true;
        error->Delete();
    }
    EXPECT_TRUE(refused) << "a block set without growth keeps its size";
}
} // namespace OleExchangeTests
