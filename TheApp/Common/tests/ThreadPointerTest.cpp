/*
 * Checks that one pointer object holds a separate value for each thread. The main thread sets its
 * value, then a second thread reads, sets and reads again, noting what it saw in a struct on the
 * main thread's stack. The main thread must wait for it to end before reading those notes.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "ThreadPointer.h"

namespace
{
struct Seen
{
    ThreadPointer<int>* pointer;
    int own;
    int* before;
    int* after;
};

DWORD WINAPI SetOnAnotherThread(LPVOID parameter)
{
    auto& seen = *static_cast<Seen*>(parameter);
    seen.before = seen.pointer->Get();
    seen.pointer->Set(&seen.own);
    seen.after = seen.pointer->Get();
    return 0;
}
} // namespace

// Each thread keeps its own pointer: what one sets another does not see.
TEST(ThreadPointerTest, EachThreadSeesOnlyWhatItSet)
{
    ThreadPointer<int> pointer;
    EXPECT_EQ(pointer.Get(), nullptr);
    int mine = 1;
    ASSERT_TRUE(pointer.Set(&mine));
    // The notes start out wrong on purpose, with before at &mine and after at null, so a thread
    // that wrote nothing would fail both checks.
    Seen seen = {&pointer, 2, &mine, nullptr};
    HANDLE thread = CreateThread(nullptr, 0, &SetOnAnotherThread, &seen, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(seen.before, nullptr);
    EXPECT_EQ(seen.after, &seen.own);
    EXPECT_EQ(pointer.Get(), &mine);
    pointer.Set(nullptr);
    EXPECT_EQ(pointer.Get(), nullptr);
}
