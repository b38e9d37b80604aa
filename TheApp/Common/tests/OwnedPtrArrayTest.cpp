// An owned list holds each of its entries alone: a raw pointer, which another owner may still hold, does
// not go in at all, an entry moves to another list only by being taken out of the first, and a copied
// list holds copies. So freeing two lists never frees one entry twice, and no entry is skipped.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>

#include "CPtrArray.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/FollowingAddressesRequest.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Editor/RepresentationImageList.h"
#include "Records/OwnedPtrArray.h"
#include "Records/ScreenObjects/SelectionListRecord.h"

// Named, not anonymous: the fixture shares a unity batch with other test files.
namespace OwnedPtrArrayTests
{
// An entry that knows which entries live, so that a second delete of one is seen, not only felt.
struct TrackedEntry
{
    static std::set<const TrackedEntry*>& Alive()
    {
        static std::set<const TrackedEntry*> alive;
        return alive;
    }
    static int& FreedTwice()
    {
        static int count = 0;
        return count;
    }
    explicit TrackedEntry(int value = 0) : m_Value(value) { Alive().insert(this); }
    TrackedEntry(const TrackedEntry& source) : m_Value(source.m_Value) { Alive().insert(this); }
    TrackedEntry& operator=(const TrackedEntry&) = default;
    ~TrackedEntry()
    {
        if (Alive().erase(this) == 0)
            ++FreedTwice();
    }
    int m_Value;
};

using TrackedList = OwnedPtrArray<TrackedEntry>;

template <class List, class Entry, class = void> struct TakesEntry : std::false_type
{
};
template <class List, class Entry>
struct TakesEntry<List, Entry, std::void_t<decltype(std::declval<List&>().Add(std::declval<Entry>()))>>
    : std::true_type
{
};
template <class List, class Entry, class = void> struct TakesEntryAt : std::false_type
{
};
template <class List, class Entry>
struct TakesEntryAt<List, Entry, std::void_t<decltype(std::declval<List&>().SetAt(0, std::declval<Entry>()))>>
    : std::true_type
{
};

// A pointer that another list or owner may hold cannot be put into a list, neither added nor set,
// nor can the list be reached as the untyped array underneath it; only an entry handed over can.
static_assert(!TakesEntry<TrackedList, TrackedEntry*>::value, "a raw pointer is not taken");
static_assert(!TakesEntryAt<TrackedList, TrackedEntry*>::value, "a raw pointer is not set");
static_assert(!TakesEntryAt<TrackedList, std::nullptr_t>::value, "a place is emptied by ClearAt or ReleaseAt");
static_assert(TakesEntry<TrackedList, std::unique_ptr<TrackedEntry>>::value, "an entry handed over is taken");
static_assert(!std::is_convertible_v<TrackedList&, CPtrArray&>, "the untyped array is not the caller's");
static_assert(std::is_same_v<decltype(std::declval<TrackedList&>().Pointers()), const CPtrArray&>,
              "the untyped array is there to read only");
static_assert(sizeof(TrackedList) == sizeof(CPtrArray), "the list keeps the untyped array's layout");

class OwnedPtrArrayTest : public ::testing::Test
{
protected:
    void SetUp() override { TrackedEntry::FreedTwice() = 0; }
    void TearDown() override
    {
        EXPECT_TRUE(TrackedEntry::Alive().empty()) << TrackedEntry::Alive().size() << " entries never freed";
        EXPECT_EQ(TrackedEntry::FreedTwice(), 0);
        TrackedEntry::Alive().clear();
    }
};

TEST_F(OwnedPtrArrayTest, AnEntryThatMovesToASecondListIsFreedOnceWithBothLists)
{
    auto first = std::make_unique<TrackedList>();
    auto second = std::make_unique<TrackedList>();
    TrackedEntry* shared = first->AddNew(1);
    first->AddNew(2);

    second->Add(first->TakeAt(0));

    EXPECT_EQ(first->GetSize(), 1);
    EXPECT_EQ(first->GetAt(0)->m_Value, 2) << "the taken entry's place went with it";
    ASSERT_EQ(second->GetSize(), 1);
    EXPECT_EQ(second->GetAt(0), shared);
    first.reset();
    EXPECT_EQ(TrackedEntry::Alive().count(shared), 1u) << "the first list no longer frees the moved entry";
    second.reset();
}

TEST_F(OwnedPtrArrayTest, ACopiedOrAssignedListHoldsItsOwnEntries)
{
    TrackedList source;
    source.AddNew(1);
    source.Add(nullptr);
    source.AddNew(3);
    {
        TrackedList copy(source);
        TrackedList assigned;
        assigned.AddNew(9);
        assigned = source;
        for (const TrackedList* list : {&copy, &assigned})
        {
            ASSERT_EQ(list->GetSize(), 3);
            EXPECT_NE(list->GetAt(0), source.GetAt(0));
            EXPECT_EQ(list->GetAt(0)->m_Value, 1);
            EXPECT_EQ(list->GetAt(1), nullptr);
            EXPECT_NE(list->GetAt(2), source.GetAt(2));
        }
    }
    EXPECT_EQ(TrackedEntry::Alive().size(), 2u) << "the copies went, the source's entries stay";
}

TEST_F(OwnedPtrArrayTest, WhatLeavesTheListIsFreedOnceOrHandedToTheCaller)
{
    TrackedList list;
    for (int value = 0; value < 7; ++value)
        list.AddNew(value);

    list.SetAt(0, std::make_unique<TrackedEntry>(10)); // 0 freed
    std::unique_ptr<TrackedEntry> released = list.ReleaseAt(1); // 1 the caller's, its place null
    list.ClearAt(2);                                    // 2 freed, its place null
    std::unique_ptr<TrackedEntry> taken = list.TakeAt(3); // 3 the caller's, its place gone
    list.DeleteAt(3);                                   // 4 freed
    list.Resize(4);                                     // 6 freed
    list.Swap(0, 3);

    EXPECT_EQ(released->m_Value, 1);
    EXPECT_EQ(taken->m_Value, 3);
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list[0]->m_Value, 5);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(list[3]->m_Value, 10);
    EXPECT_EQ(TrackedEntry::Alive().size(), 4u);
    list.DeleteAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(TrackedEntry::Alive().size(), 2u) << "only the entries handed out live";
}

// The records that carry entry lists across libraries own them by type: no raw pointer goes in.
static_assert(!TakesEntry<decltype(DeviceBrowserRequest::m_Devices), DeviceListEntry*>::value, "browser devices");
static_assert(!TakesEntry<decltype(DeviceBrowserRequest::m_Addresses), BrowserAddressEntry*>::value,
              "browser addresses");
static_assert(!TakesEntry<decltype(FollowingAddressesRequest::m_Entries), MonitorValueRecord*>::value,
              "following addresses");
static_assert(!TakesEntry<decltype(SelectionListRecord::m_Records), DataRecord*>::value, "selection records");
static_assert(!TakesEntry<decltype(DeviceFileRecord::m_Addresses), AddressUseRecord*>::value, "device file");
static_assert(!TakesEntry<decltype(RepresentationImageList::m_Entries), RepresentationImageEntry*>::value,
              "representation images");

// A record of the selection's holder that counts as a tracked entry.
struct TrackedRecord : DataRecord
{
    TrackedEntry m_Tracked;
};

TEST_F(OwnedPtrArrayTest, ARecordMovedBetweenTwoSelectionsIsFreedOnceWithBoth)
{
    auto first = std::make_unique<SelectionListRecord>();
    auto second = std::make_unique<SelectionListRecord>();
    first->m_Records.AddNew<TrackedRecord>();
    TrackedRecord* moved = first->m_Records.AddNew<TrackedRecord>();
    second->m_Records.AddNew<TrackedRecord>();

    second->m_Records.Add(first->m_Records.TakeAt(1));

    ASSERT_EQ(second->m_Records.GetSize(), 2);
    EXPECT_EQ(second->m_Records.GetAt(1), moved);
    first.reset();
    EXPECT_EQ(TrackedEntry::Alive().count(&moved->m_Tracked), 1u) << "the first selection no longer frees it";
    EXPECT_EQ(TrackedEntry::Alive().size(), 2u);
    second.reset();
}
} // namespace OwnedPtrArrayTests
