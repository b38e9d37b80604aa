// The format-2.00 message files through the installed Brax 2.00 library's message file load (1036):
// the binary message file the project database names, one message a stored text in file order with its
// font and colour through the font manager and the database, then the uses of "Message.dat" given to the
// messages by position. Spans are clamped to the file; a damaged file answers 0 and appends nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ListFiles200Golden.h"
#include "LostMessageSection.h"
#include "MessageBoxAnswerer.h"
#include "MessageFiles410Fixture.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "SeededMutation.h"

namespace MessageFile200Tests
{
using golden200::StoredMessage;

// Entry k's start word: entry 0 at offset 4.
constexpr size_t StartOf(size_t entry)
{
    return 4 + 8 * entry + 4;
}

template <typename T> void Put(std::string& bytes, size_t at, T value)
{
    std::memcpy(&bytes[at], &value, sizeof value);
}

const LabelTable& At(const ConditionListRecord& list, int i)
{
    return *list.m_Elements[i];
}

std::string TextOf(const ConditionListRecord& list, int i)
{
    return std::string(At(list, i).Item(0)->m_Text);
}

class MessageFile200Test : public MessageFiles410Fixture
{
protected:
    MessageFile200Test() : MessageFiles410Fixture("Brax\\BraxSerialization_200.dll") {}

    // The list after a load of the binary file (the database names it "Set0.msg") beside the
    // folder's "Message.dat", which answers as given.
    void Load(const std::string& file, LRESULT answer, ConditionListRecord& read)
    {
        m_folder.Write("Set0.msg", file);
        EXPECT_EQ(LoadSets(read), answer);
    }
    bool WriteUses(const SectionKeys& uses) const
    {
        return golden200::WriteSectionFile(m_folder.File("Message.dat"), uses);
    }

    MessageBoxAnswerer m_boxes;
};

TEST_F(MessageFile200Test, EachTextBecomesAMessageInFileOrderWithTheUsesOfItsPosition)
{
    ASSERT_NE(m_serializer, nullptr);
    ASSERT_TRUE(WriteUses(golden200::MessageDat()));
    ConditionListRecord read;
    Load(golden200::MessageFile(golden200::Messages()), 1, read);
    ASSERT_EQ(read.m_Elements.GetSize(), 3) << "entry 0 is no message";
    const int32_t numbers[] = {8, 2, 30};
    const char* texts[] = {"Pump on", "Valve", "Tank full"};
    const int32_t fonts[] = {5, 3, 1};
    const COLORREF colours[] = {RGB(4, 0, 0), RGB(2, 0, 0), RGB(1, 0, 0)};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(At(read, i).m_Number, numbers[i]) << i;
        ASSERT_NE(At(read, i).Item(0), nullptr) << i;
        EXPECT_EQ(TextOf(read, i), texts[i]) << i;
        EXPECT_EQ(At(read, i).Item(0)->m_FontNumber, fonts[i]) << "the font code through the font manager";
        EXPECT_EQ(At(read, i).Item(0)->m_TextColour, colours[i]) << "the attribute through the database";
        EXPECT_EQ(At(read, i).Item(0)->m_BankIndex, 0) << i;
    }

    // Section 1 goes to the first message whatever its "MID"; section 5 finds no message.
    const LabelTable& first = At(read, 0);
    ASSERT_EQ(first.m_Usage.GetSize(), 2);
    const LabelUsageEntry& popup = *first.m_Usage[0];
    EXPECT_EQ(popup.m_LowWord, 1) << "code 7 is a popup screen";
    EXPECT_EQ(popup.m_HighWord, 1);
    EXPECT_EQ(popup.m_Object, 2u);
    EXPECT_EQ(popup.m_field5, 3);
    EXPECT_EQ(popup.m_field6, 4);
    EXPECT_STREQ(popup.m_Name, "Lamp 1");
    EXPECT_EQ(first.m_Usage[1]->m_LowWord, -1) << "code 5 is no screen type";
    ASSERT_EQ(At(read, 1).m_Usage.GetSize(), 1);
    EXPECT_EQ(At(read, 1).m_Usage[0]->m_LowWord, 0);
    EXPECT_STREQ(At(read, 1).m_Usage[0]->m_Name, "Switch");
    EXPECT_EQ(At(read, 2).m_Usage.GetSize(), 0);
}

// The edges of the layout: C of 20 holds one message running to the end of the file; C below it, or
// a file shorter than C's word, holds none and answers 1; a last text of 600 bytes is cut to 499; a
// span that ends before it starts is empty and one that starts past the file is clamped to it; a file
// the database names but the folder lacks gives no message and the name request's answer.
TEST_F(MessageFile200Test, SpansAreClampedToTheFileAndShortFilesHoldNoMessage)
{
    ASSERT_NE(m_serializer, nullptr);
    ConditionListRecord one;
    Load(golden200::MessageFile({{4, 0, 100, "Only one"}}), 1, one);
    ASSERT_EQ(one.m_Elements.GetSize(), 1);
    EXPECT_EQ(TextOf(one, 0), "Only one");

    std::string belowOne = golden200::MessageFile({{4, 0, 100, "Only one"}});
    Put<uint32_t>(belowOne, 0, 19);
    for (const std::string& none : {golden200::MessageFile({}), belowOne, std::string("\x14\x00", 2)})
    {
        ConditionListRecord read;
        Load(none, 1, read);
        EXPECT_EQ(read.m_Elements.GetSize(), 0);
    }

    ConditionListRecord longText;
    Load(golden200::MessageFile({{5, 0, 100, "y"}, {6, 0, 100, std::string(600, 'x')}}), 1, longText);
    ASSERT_EQ(longText.m_Elements.GetSize(), 2);
    EXPECT_EQ(TextOf(longText, 1), std::string(499, 'x'));

    std::string spans = golden200::MessageFile({{1, 0, 100, "AB"}, {2, 0, 100, "CD"}, {3, 0, 100, "EF"}});
    Put<uint32_t>(spans, StartOf(1), 8); // entry 1 starts after entry 2
    Put<uint32_t>(spans, StartOf(3), 0xFFFFFFF0u); // entry 3 starts far past the file
    ConditionListRecord clamped;
    Load(spans, 1, clamped);
    ASSERT_EQ(clamped.m_Elements.GetSize(), 3);
    EXPECT_EQ(TextOf(clamped, 0), "") << "a negative span is empty";
    EXPECT_EQ(TextOf(clamped, 1), "CDEF") << "up to the start of a text past the file: the file's end";
    EXPECT_EQ(TextOf(clamped, 2), "") << "a text past the file is empty";

    EXPECT_EQ(m_boxes.Count(), 0u) << "clamped spans are no damage";
    ::DeleteFileA(m_folder.File("Set0.msg").c_str());
    ConditionListRecord missing;
    EXPECT_EQ(LoadSets(missing), 1);
    EXPECT_EQ(missing.m_Elements.GetSize(), 0);
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
    EXPECT_EQ(LoadSets(missing), 0) << "no database names no file";
}

// An entry table that runs past the file answers 0 with a message and leaves the list as it was.
TEST_F(MessageFile200Test, ADamagedFileAnswers0AndAppendsNothing)
{
    ASSERT_NE(m_serializer, nullptr);
    const std::string good = golden200::MessageFile(golden200::Messages());
    std::string pastTheFile = good;
    Put<uint32_t>(pastTheFile, 0, 4 + 8 * 1000);
    struct Case
    {
        const char* what;
        std::string file;
        SectionKeys uses;
    } cases[] = {
        {"an entry table past the file", pastTheFile, {}},
        {"cut inside the entry table", good.substr(0, 30), {}},
        {"C near the largest value", std::string("\xF8\xFF\xFF\xFF", 4) + good.substr(4), {}},
        // no part names a negative message and the current format cannot save one
        {"a negative message number", golden200::MessageFile({{8, 4, 105, "Pump on"}, {-2, 2, 103, "Valve"}}), {}},
    };
    for (const Case& c : cases)
    {
        ::DeleteFileA(m_folder.File("Message.dat").c_str());
        if (!c.uses.empty())
        {
            ASSERT_TRUE(WriteUses(c.uses)) << c.what;
        }
        ConditionListRecord read;
        auto kept = std::make_unique<LabelTable>();
        kept->m_Number = 9;
        read.m_Elements.Add(std::move(kept));
        const size_t boxes = m_boxes.Count();
        Load(c.file, 0, read);
        EXPECT_EQ(m_boxes.Count(), boxes + 1) << c.what;
        ASSERT_EQ(read.m_Elements.GetSize(), 1) << c.what;
        EXPECT_EQ(At(read, 0).m_Number, 9) << c.what;
        EXPECT_EQ(At(read, 0).m_Usage.GetSize(), 0) << c.what;
    }
}

// A "Message.dat" whose counts its keys do not bear out reads the uses it holds, without a message: a
// count past its keys stops at the last one there, and a negative count reads none.
TEST_F(MessageFile200Test, ADamagedUsesFileReadsTheUsesItHolds)
{
    ASSERT_NE(m_serializer, nullptr);
    const std::string good = golden200::MessageFile(golden200::Messages());
    const struct
    {
        const char* what;
        SectionKeys uses;
        int read;
    } cases[] = {
        {"a use count past its keys", {{"MSG", {{"MC", "1"}}}, {"M1", {{"OC", "3"}, {"1", "1,1,1,1,1,A"}}}}, 1},
        {"a section count past its sections", {{"MSG", {{"MC", "9"}}}, {"M1", {{"OC", "1"}, {"1", "1,1,1,1,1,A"}}}}, 1},
        {"a negative use count", {{"MSG", {{"MC", "1"}}}, {"M1", {{"OC", "-1"}}}}, 0},
        {"a negative section count", {{"MSG", {{"MC", "-2"}}}}, 0},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(WriteUses(c.uses)) << c.what;
        ConditionListRecord read;
        const size_t boxes = m_boxes.Count();
        Load(good, 1, read);
        EXPECT_EQ(m_boxes.Count(), boxes) << c.what;
        ASSERT_GT(read.m_Elements.GetSize(), 0) << c.what;
        EXPECT_EQ(At(read, 0).m_Usage.GetSize(), c.read) << c.what;
    }
}

// Seeded mutants of the golden file: a load appends no more messages than the stored C gives room
// for, each text at most 499 bytes, or refuses and appends none.
TEST_F(MessageFile200Test, MutantsAreReadWithinTheFileOrRefused)
{
    ASSERT_NE(m_serializer, nullptr);
    std::mt19937 random(2000);
    const std::string golden = golden200::MessageFile(golden200::Messages());
    const int refused = RefusedMutants(golden, random, 300, "",
                                       [&](const std::string& mutant, const std::string& label) -> LRESULT
                                       {
                                           m_folder.Write("Set0.msg", mutant);
                                           ConditionListRecord read;
                                           const LRESULT answer = LoadSets(read);
                                           if (answer == 0)
                                           {
                                               EXPECT_EQ(read.m_Elements.GetSize(), 0) << label;
                                           }
                                           EXPECT_LE(read.m_Elements.GetSize() * 8, static_cast<int>(mutant.size()))
                                               << label;
                                           for (int i = 0; i < read.m_Elements.GetSize(); ++i)
                                               EXPECT_LE(At(read, i).Item(0)->m_Text.GetLength(), 499) << label;
                                           return answer;
                                       });
    EXPECT_GT(refused, 0);
}

// A message's section lost whole, or its number: the section's place keeps its message (no uses, or
// the section's own), and the message after it keeps its own uses.
TEST_F(MessageFile200Test, ALostMiddleSectionKeepsItsMessagesPlace)
{
    ASSERT_NE(m_serializer, nullptr);
    for (const LostEntryFiles::Loss& loss : LostEntryFiles::kLosses)
    {
        ASSERT_TRUE(
            WriteUses(LostEntryFiles::Losing(LostMessageSection::ThreeMessages(), "M2", "MID", loss)));
        ConditionListRecord read;
        Load(golden200::MessageFile({{5, 4, 105, "A"}, {6, 4, 105, "B"}, {7, 4, 105, "C"}}), 1, read);
        LostMessageSection::ExpectInPlace(read, loss);
    }
}
} // namespace MessageFile200Tests
