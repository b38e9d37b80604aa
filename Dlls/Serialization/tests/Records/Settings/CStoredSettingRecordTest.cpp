// The stored setting base and its list owner: the base members and their copies, the flag helpers,
// and the passes the owner drives over a list of blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "Records/Settings/CStoredSettingList.h"

namespace
{
// A block of one 16-bit value taken from and given to a plain int; it logs every call.
class WordBlock : public CStoredSettingRecord
{
public:
    WordBlock(std::vector<std::string>& log, const char* name, int answer = 1)
        : m_log(log), m_name(name), m_answer(answer)
    {
    }
    int Serialize(CArchive& ar, void*) override
    {
        m_log.push_back(m_name + ".Serialize");
        if (m_answer == 0)
            return 0;
        if (ar.IsStoring())
            ar << m_word;
        else
            ar >> m_word;
        return 1;
    }
    int AddCrossReferences(const CString&, CCrossRefRegistry&) override
    {
        m_log.push_back(m_name + ".AddCrossReferences");
        return m_answer;
    }
    int GetSize() override { return 2; }
    int ApplyTo(void* values) override
    {
        m_log.push_back(m_name + ".ApplyTo" + (m_converted ? "(converted)" : ""));
        *static_cast<int*>(values) += m_word;
        return m_answer;
    }
    int TakeFrom(void* values) override
    {
        m_log.push_back(m_name + ".TakeFrom");
        m_word = static_cast<uint16_t>(*static_cast<int*>(values));
        return m_answer;
    }

    uint16_t m_word = 0;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    int m_answer;
};
} // namespace

TEST(CStoredSettingRecordTest, NewRecordAndItsCopiesCarryKindAndConversionFlag)
{
    std::vector<std::string> log;
    WordBlock record(log, "a");
    EXPECT_EQ(record.m_kind, -1);
    EXPECT_EQ(record.m_converted, 0);

    WordBlock converted(log, "b");
    converted.m_kind = 7;
    converted.m_converted = 1;
    record.AssignBase(converted);
    EXPECT_EQ(record.m_kind, 7);
    EXPECT_EQ(record.m_converted, 1);

    record.m_kind = 3;
    record.AssignBase(record);
    EXPECT_EQ(record.m_kind, 3);
    EXPECT_EQ(record.m_converted, 1);

    converted.m_kind = -1;
    WordBlock copy(converted); // the base's copy constructor takes both members
    EXPECT_EQ(copy.m_kind, -1);
    EXPECT_EQ(copy.m_converted, 1);
}

TEST(CStoredSettingRecordTest, OnlyOneIsAStoredOnFlagBothWays)
{
    const struct
    {
        int32_t value;
        uint8_t stored;
    } toStored[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}, {257, 0}};
    for (const auto& c : toStored)
        EXPECT_EQ(CStoredSettingRecord::ToStoredFlag(c.value), c.stored) << "value " << c.value;

    const struct
    {
        uint8_t stored;
        int32_t value;
    } fromStored[] = {{1, 1}, {0, 0}, {2, 0}, {255, 0}};
    for (const auto& c : fromStored)
        EXPECT_EQ(CStoredSettingRecord::FromStoredFlag(c.stored), c.value) << "byte " << int(c.stored);
}

TEST(CStoredSettingListTest, SaveTakesSizesAndStoresEveryBlockInListOrder)
{
    std::vector<std::string> log;
    CStoredSettingList list;
    list.Add(std::make_unique<WordBlock>(log, "a"));
    list.Add(std::make_unique<WordBlock>(log, "b"));
    int values = 0x1234;
    ASSERT_EQ(list.TakeFromAll(&values), 1);
    static_cast<WordBlock&>(list.GetAt(1)).m_word = 0xBEEF;
    EXPECT_EQ(list.GetTotalSize(), 4);

    const std::string bytes =
        ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(list.SerializeAll(ar, &values), 1); });
    EXPECT_EQ(bytes, ExpectedBytes().U16(0x1234).U16(0xBEEF).Bytes());
    EXPECT_EQ(log, (std::vector<std::string>{"a.TakeFrom", "b.TakeFrom", "a.Serialize", "b.Serialize"}));
}

TEST(CStoredSettingListTest, LoadSpreadsTheConversionFlagBeforeApplyingAndClearsItAfter)
{
    std::vector<std::string> log;
    CStoredSettingList list;
    list.Add(std::make_unique<WordBlock>(log, "a"));
    list.Add(std::make_unique<WordBlock>(log, "b"));
    int values = 0;
    ArchiveImage::Load(ExpectedBytes().U16(5).U16(7).Bytes(),
                       [&](CArchive& ar) { EXPECT_EQ(list.SerializeAll(ar, &values), 1); });
    EXPECT_FALSE(list.AnyConverted());
    list.GetAt(1).m_converted = 1; // as the load of an older layout marks its own block
    ASSERT_TRUE(list.AnyConverted());
    list.SetConverted(1);
    EXPECT_EQ(list.ApplyToAll(&values), 1);
    list.SetConverted(0);

    EXPECT_EQ(values, 12);
    EXPECT_FALSE(list.AnyConverted());
    EXPECT_EQ(log, (std::vector<std::string>{"a.Serialize", "b.Serialize", "a.ApplyTo(converted)",
                                             "b.ApplyTo(converted)"}));
}

TEST(CStoredSettingListTest, FailuresStopTakingAndStoringButNotTheCrossReferenceWalk)
{
    std::vector<std::string> log;
    CStoredSettingList list;
    list.Add(std::make_unique<WordBlock>(log, "a"));
    list.Add(std::make_unique<WordBlock>(log, "refused", 0));
    list.Add(std::make_unique<WordBlock>(log, "c"));
    int values = 1;
    EXPECT_EQ(list.TakeFromAll(&values), 0);
    ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(list.SerializeAll(ar, &values), 0); });
    CCrossRefRegistry registry;
    list.AddCrossReferencesAll("C:\\Project\\", registry);
    EXPECT_EQ(list.ApplyToAll(&values), 0);

    EXPECT_EQ(
        log, (std::vector<std::string>{"a.TakeFrom", "refused.TakeFrom", "a.Serialize", "refused.Serialize",
                                       "a.AddCrossReferences", "refused.AddCrossReferences",
                                       "c.AddCrossReferences", "a.ApplyTo", "refused.ApplyTo", "c.ApplyTo"}));
}
