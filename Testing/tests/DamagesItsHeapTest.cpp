// A test program whose test frees one block twice and passes. The runner must report it as
// failed: the second free damages the heap for every test after it.
#include <gtest/gtest.h>

#include <windows.h>

TEST(DamagesItsHeapTest, FreesOneBlockTwice)
{
    HANDLE heap = ::GetProcessHeap();
    void* volatile block = ::HeapAlloc(heap, 0, 64);
    ASSERT_NE(block, nullptr);
    ::HeapFree(heap, 0, block);
    ::HeapFree(heap, 0, block);
}
