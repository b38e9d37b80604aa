// The address-validity check: committed pages with the asked access are valid, anything else not.
#include "ValidAddress.h"

#include <gtest/gtest.h>

namespace
{
// Two pages: the first read-write, the second as given.
struct TwoPages
{
    explicit TwoPages(DWORD secondProtection)
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        pageSize = info.dwPageSize;
        // One allocation makes the two pages adjacent, so a range can run from one into the other.
        // The protection set below then splits them into two regions.
        base = static_cast<char*>(VirtualAlloc(nullptr, 2 * pageSize, MEM_COMMIT, PAGE_READWRITE));
        DWORD old = 0;
        // VirtualProtect fails without a place for the old protection, so it gets one although
        // nobody reads it.
        VirtualProtect(base + pageSize, pageSize, secondProtection, &old);
    }
    // MEM_RELEASE requires a size of 0 and the address VirtualAlloc returned; it frees both pages
    // together.
    ~TwoPages() { VirtualFree(base, 0, MEM_RELEASE); }
    char* base;
    UINT pageSize;
};
} // namespace

TEST(ValidAddress, HeapAndStackBlocksAreValid)
{
    int onStack = 0;
    int* onHeap = new int(1);
    EXPECT_TRUE(AfxIsValidAddress(&onStack, sizeof(onStack)));
    EXPECT_TRUE(AfxIsValidAddress(onHeap, sizeof(*onHeap)));
    delete onHeap;
}

TEST(ValidAddress, NullLowAndWrappingAddressesAreInvalid)
{
    EXPECT_FALSE(AfxIsValidAddress(nullptr, 4));
    // Windows keeps the lowest 64 KB unmapped, so a small offset from null is as invalid as null
    // itself.
    EXPECT_FALSE(AfxIsValidAddress(reinterpret_cast<void*>(0x10), 4));
    // In 32 bits this is 0xFFFFFFFD, and 16 bytes more wrap round to 0x0000000D. An end computed
    // without regard to the wrap would lie below the start.
    EXPECT_FALSE(AfxIsValidAddress(reinterpret_cast<void*>(~uintptr_t(0) - 2), 16));
}

TEST(ValidAddress, ReleasedMemoryIsInvalid)
{
    void* block = VirtualAlloc(nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
    ASSERT_NE(block, nullptr);
    // The block must be valid first, so that the later refusal can be put down to the release.
    ASSERT_TRUE(AfxIsValidAddress(block, 16));
    VirtualFree(block, 0, MEM_RELEASE);
    EXPECT_FALSE(AfxIsValidAddress(block, 16));
}

TEST(ValidAddress, EveryPageOfTheRangeCounts)
{
    TwoPages readOnly(PAGE_READONLY);
    // Four bytes from here end exactly at the page boundary, while eight take four from the second
    // page.
    char* lastBytesOfFirst = readOnly.base + readOnly.pageSize - 4;
    // Without a third argument the check asks for write access; FALSE asks for reading alone.
    EXPECT_TRUE(AfxIsValidAddress(lastBytesOfFirst, 4));
    EXPECT_FALSE(AfxIsValidAddress(lastBytesOfFirst, 8)) << "the range reaches the read-only page";
    EXPECT_TRUE(AfxIsValidAddress(lastBytesOfFirst, 8, FALSE)) << "reading both pages is allowed";

    TwoPages noAccess(PAGE_NOACCESS);
    EXPECT_FALSE(AfxIsValidAddress(noAccess.base + noAccess.pageSize - 4, 8, FALSE));
}

TEST(ValidAddress, AScopeAnswersAsTheMemoryManagerDoes)
{
    TwoPages readOnly(PAGE_READONLY);
    char* lastBytesOfFirst = readOnly.base + readOnly.pageSize - 4;
    int* onHeap = new int(1);
    {
        const CValidAddressScope knownRegions;
        // The questions mix regions, sizes and kinds of access, so a remembered region must still
        // be judged by the access asked and by where the range ends.
        for (int pass = 0; pass < 2; ++pass) // the second pass answers from the regions the first saw
        {
            EXPECT_TRUE(AfxIsValidAddress(onHeap, sizeof(*onHeap)));
            EXPECT_TRUE(AfxIsValidAddress(lastBytesOfFirst, 4));
            EXPECT_FALSE(AfxIsValidAddress(lastBytesOfFirst, 8)) << "the range reaches the read-only page";
            EXPECT_TRUE(AfxIsValidAddress(lastBytesOfFirst, 8, FALSE));
            EXPECT_FALSE(AfxIsValidAddress(readOnly.base + readOnly.pageSize, 4));
            EXPECT_FALSE(AfxIsValidAddress(nullptr, 4));
        }
    }
    delete onHeap;
}

TEST(ValidAddress, TheKnownRegionsEndWithTheOutermostScope)
{
    void* block = VirtualAlloc(nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
    ASSERT_NE(block, nullptr);
    {
        const CValidAddressScope outer;
        {
            // The scopes are nested to show that the end of the inner one does not drop what the
            // outer one still uses.
            const CValidAddressScope inner;
            ASSERT_TRUE(AfxIsValidAddress(block, 16));
        }
        // Still inside the outer scope: the region the inner one saw is known.
        EXPECT_TRUE(AfxIsValidAddress(block, 16));
    }
    // The release waits until the outer scope has ended, since a region seen inside a scope stays
    // known until then.
    VirtualFree(block, 0, MEM_RELEASE);
    EXPECT_FALSE(AfxIsValidAddress(block, 16)) << "a region released after the scope is asked anew";
}
