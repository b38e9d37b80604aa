// Screen-object records are blocks of the process heap, made plainly or without exceptions, and go
// back to it through any level's pointer.
#include "Records/RecordHeapObject.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"

namespace
{
// The block's size as the process heap knows it; (SIZE_T)-1 for a block it never gave out.
SIZE_T ProcessHeapSize(const void* block)
{
    return HeapSize(GetProcessHeap(), 0, block);
}
} // namespace

TEST(RecordHeapObjectTest, RecordsOfEveryLevelAreProcessHeapBlocksOfTheirSize)
{
    struct Case
    {
        const char* name;
        std::function<DataRecord*()> make;
        size_t size;
    } cases[] = {
        {"root", [] { return new ScreenObjectRecord; }, sizeof(ScreenObjectRecord)},
        {"figure", [] { return new FigureRecord; }, sizeof(FigureRecord)},
        {"key button", [] { return new KeyButtonRecord; }, sizeof(KeyButtonRecord)},
        {"without exceptions", [] { return new (std::nothrow) MultiButtonRecord; }, sizeof(MultiButtonRecord)},
    };
    for (const Case& c : cases)
    {
        DataRecord* record = c.make();
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(ProcessHeapSize(record), c.size) << c.name;
        delete record; // through the root's pointer: the record's own level frees it
    }
}
