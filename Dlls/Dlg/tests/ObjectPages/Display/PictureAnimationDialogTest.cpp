// The picture animation preview (code 136) of the installed "Seva\SevaDlg.dll": the frames drawn by
// its drawing thread through the picture manager (played by a recording window, which counts them),
// once or repeating, and the thread stopped and joined on every way the dialog ends.
#include "PartSheetPageFixture.h"

#include <tlhelp32.h>

#include <set>

#include "CDC.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "SlotTable.h"

namespace PictureAnimationDialogTests
{
std::set<DWORD> ThreadsOfThisProcess()
{
    std::set<DWORD> threads;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == ::GetCurrentProcessId())
            threads.insert(entry.th32ThreadID);
    ::CloseHandle(snapshot);
    return threads;
}

bool ThreadEnded(DWORD id)
{
    HANDLE thread = ::OpenThread(SYNCHRONIZE, FALSE, id);
    if (thread == nullptr)
        return true;
    const bool ended = ::WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    ::CloseHandle(thread);
    return ended;
}

class PictureAnimationDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_core.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_CORE_GET_ACTIVE_SCREEN_SIZE)
            {
                auto* size = reinterpret_cast<int32_t*>(lParam);
                size[0] = 320;
                size[1] = 200;
                return 1;
            }
            if (message == WM_CORE_ACTIVE_OBJECTS_REQUEST)
            {
                auto* topLeft = reinterpret_cast<int32_t*>(wParam);
                auto* bottomRight = reinterpret_cast<int32_t*>(lParam);
                topLeft[0] = 10, topLeft[1] = 20, bottomRight[0] = 60, bottomRight[1] = 80;
                return 1;
            }
            return 0;
        });
        RegisterSlot(SLOT_CORE, m_core.Handle());
        m_pictures.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PIC_EXCHANGE_VIEW)
                return 1;
            if (message != WM_PIC_DRAW_PICTURE)
                return 0;
            const auto* picture = reinterpret_cast<const PictureFigureRecord*>(lParam);
            m_frames.push_back(picture->m_PictureNumber);
            m_rectangles.push_back(CRect(picture->m_StartPoint, picture->m_EndPoint));
            m_withDeviceContext = m_withDeviceContext && reinterpret_cast<CDC*>(wParam)->GetSafeHdc() != nullptr;
            m_threadsWhileDrawing = ThreadsOfThisProcess();
            if (m_onDraw)
                m_onDraw();
            return 1;
        });
        RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    }

    static PictureDisplayRecord Frames(std::initializer_list<uint32_t> pictures, uint32_t interval, uint32_t playOnce)
    {
        PictureDisplayRecord record;
        for (uint32_t picture : pictures)
            record.m_PictureNumbers.Add(picture);
        record.FrameInterval() = interval;
        record.PlayOnce() = playOnce;
        return record;
    }
    int Run(PictureDisplayRecord& record, const std::function<void(HWND dialog)>& action)
    {
        m_threadsBefore = ThreadsOfThisProcess();
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_PICTURE_ANIMATION, &record);
    }
    // Handles the dialog's messages until the frames have come (or a generous limit has passed).
    void PumpUntilFrames(size_t count)
    {
        const DWORD limit = ::GetTickCount() + 20000;
        while (m_frames.size() < count && ::GetTickCount() < limit)
        {
            Pump();
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    // Every thread that appeared while the frames were drawn has ended.
    bool DrawingThreadsEnded() const
    {
        bool ended = true, any = false;
        for (DWORD id : m_threadsWhileDrawing)
            if (m_threadsBefore.count(id) == 0)
            {
                any = true;
                ended = ended && ThreadEnded(id);
            }
        return any && ended;
    }

    RecordingWindow m_core;
    RecordingWindow m_pictures;
    std::vector<int32_t> m_frames;
    std::vector<CRect> m_rectangles;
    bool m_withDeviceContext = true;
    std::function<void()> m_onDraw;
    std::set<DWORD> m_threadsBefore;
    std::set<DWORD> m_threadsWhileDrawing;
};

// Played once, the three frames come in order at the picture display's place with a device context,
// each after the view options; the dialog stays open on the last one, and Enter ends it with the
// thread.
TEST_F(PictureAnimationDialogTest, PlayedOnceTheFramesComeInOrderAndEnterEndsTheThread)
{
    PictureDisplayRecord record = Frames({5, 6, 7}, 1, 1);
    bool openAfterPass = false;
    CRect window;
    EXPECT_EQ(Run(record,
                  [&](HWND dialog) {
                      ::GetWindowRect(dialog, &window);
                      PumpUntilFrames(3);
                      openAfterPass = ::IsWindow(dialog) != FALSE;
                      ::SendMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(window.Width(), 320);
    EXPECT_EQ(window.Height(), 200);
    EXPECT_TRUE(openAfterPass);
    EXPECT_EQ(m_frames, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(m_rectangles, std::vector<CRect>(3, CRect(10, 20, 60, 80)));
    EXPECT_TRUE(m_withDeviceContext);
    EXPECT_EQ(m_pictures.Count(WM_PIC_EXCHANGE_VIEW), 3);
    EXPECT_TRUE(DrawingThreadsEnded());
}

// A repeating play with the longest interval ends on Escape, on the close box and on the dialog's
// end by the window alone, each while the thread waits for its next frame: the thread is gone
// before the dialog returns, and no frame follows.
TEST_F(PictureAnimationDialogTest, EveryWayOutStopsARepeatingPlay)
{
    const std::vector<std::function<void(HWND)>> endings = {
        [](HWND dialog) { ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); },
        [](HWND dialog) { ::PostMessageA(dialog, WM_CLOSE, 0, 0); },
        [](HWND dialog) { ::EndDialog(dialog, IDCANCEL); },
    };
    for (size_t i = 0; i < endings.size(); ++i)
    {
        m_frames.clear();
        PictureDisplayRecord record = Frames({8, 9}, 600, 2);
        HWND shown = nullptr;
        m_onDraw = [&]() { endings[i](shown); };
        Run(record, [&](HWND dialog) {
            shown = dialog;
            PumpUntilFrames(1);
        });
        EXPECT_EQ(m_frames, std::vector<int32_t>{8}) << "ending " << i;
        EXPECT_TRUE(DrawingThreadsEnded()) << "ending " << i;
    }
    m_onDraw = nullptr;
}

// Closing in the start delay draws nothing; a damaged interval is held to the page's range, so a
// repeating play of an empty list waits for the close instead of spinning.
TEST_F(PictureAnimationDialogTest, ClosingInTheStartDelayDrawsNothing)
{
    for (PictureDisplayRecord record : {Frames({1, 2}, 0, 2), Frames({}, 0xFFFFFFFF, 2)})
    {
        m_frames.clear();
        Run(record, [](HWND dialog) { ::PostMessageA(dialog, WM_CLOSE, 0, 0); });
        EXPECT_TRUE(m_frames.empty());
    }
}
} // namespace PictureAnimationDialogTests
