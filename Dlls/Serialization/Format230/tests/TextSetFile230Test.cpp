// The format-2.30 message file load (1036) through the installed Lobi 2.30 library: the one text-set
// file the project database names first, one text a message with its attribute and font, then the uses
// of "Message.dat", the n-th section's to the n-th message of the file whatever its "MID" says (in the
// 2.40 library too). A damaged file answers 0 and leaves the set.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "Goldens230.h"
#include "LostMessageSection.h"
#include "MessageFiles410Fixture.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "SeededMutation.h"
#include "SideFiles/MessageFile.h"

namespace
{
using golden230::StoredText;
using golden230::TextSet;

template <typename T> void Put(std::string& bytes, size_t at, T value)
{
    std::memcpy(&bytes[at], &value, sizeof value);
}

class TextSetFile230Test : public MessageFiles410Fixture
{
protected:
    explicit TextSetFile230Test(const char* library = "Lobi\\LobiSerialization_230.dll")
        : MessageFiles410Fixture(library)
    {
    }

    // The set after a load of the file, which answers as given.
    void Load(const std::string& file, LRESULT answer, ConditionListRecord& read)
    {
        m_folder.Write("Set0.msg", file);
        EXPECT_EQ(LoadSets(read), answer);
    }

    static const TextFontRecord* Text(const ConditionListRecord& read, int index)
    {
        return static_cast<const LabelTable*>(read.m_Elements[index])->Item(0);
    }
};

TEST_F(TextSetFile230Test, EachMessageTakesItsTextAttributeFontAndUses)
{
    ASSERT_NE(m_serializer, nullptr);
    AddText(8, 0, "Pump", 0); // its uses go to "Message.dat"
    ASSERT_EQ(MessageFile::RewriteUses(m_folder.Path().c_str(), m_held), 1);
    ConditionListRecord read;
    Load(TextSet({{8, 4, 105, std::string("Pump on\0", 8)}, {3, 2, 103, std::string("Valve\0\0\0", 8)}}), 1, read);
    ASSERT_EQ(read.m_Elements.GetSize(), 2);
    const auto& valve = *static_cast<const LabelTable*>(read.m_Elements[0]);
    EXPECT_EQ(valve.m_Number, 3u) << "in ascending number";
    EXPECT_STREQ(valve.Item(0)->m_Text, "Valve");
    EXPECT_EQ(valve.Item(0)->m_FontNumber, 3) << "font 103 through the font manager";
    EXPECT_EQ(valve.Item(0)->m_TextColour, RGB(2, 0, 0)) << "the attribute through the colour lookup";
    EXPECT_EQ(valve.m_Usage.GetSize(), 0);
    const auto& pump = *static_cast<const LabelTable*>(read.m_Elements[1]);
    EXPECT_STREQ(pump.Item(0)->m_Text, "Pump on") << "the last text runs to the end of the file";
    ASSERT_EQ(pump.m_Usage.GetSize(), 1);
    EXPECT_STREQ(static_cast<const LabelUsageEntry*>(pump.m_Usage[0])->m_Name, "Lamp");
}

// D of 12 holds no message and answers 1; a span whose next entry lies before it is empty; a text
// longer than 499 bytes is taken to 499; a file the database names but the folder lacks gives no
// message and the name request's answer.
TEST_F(TextSetFile230Test, TheEdgesOfTheIndexGiveWhatTheLayoutSays)
{
    ASSERT_NE(m_serializer, nullptr);
    ConditionListRecord none;
    Load(TextSet({}), 1, none);
    EXPECT_EQ(none.m_Elements.GetSize(), 0);

    std::string backwards = TextSet({{1, 0, 100, std::string("AB\0\0", 4)}, {2, 0, 100, std::string("CD\0\0", 4)}});
    Put<int32_t>(backwards, 12 + 4, 10); // entry 1 starts after entry 2
    ConditionListRecord read;
    Load(backwards, 1, read);
    ASSERT_EQ(read.m_Elements.GetSize(), 2);
    EXPECT_STREQ(Text(read, 0)->m_Text, "") << "a negative span is empty";
    EXPECT_STREQ(Text(read, 1)->m_Text, "CD");

    ConditionListRecord longText;
    Load(TextSet({{5, 0, 100, std::string(600, 'x') + std::string(4, '\0')}, {6, 0, 100, "y"}}), 1, longText);
    ASSERT_EQ(longText.m_Elements.GetSize(), 2);
    EXPECT_EQ(std::string(Text(longText, 0)->m_Text), std::string(499, 'x'));
    EXPECT_STREQ(Text(longText, 1)->m_Text, "y");

    ::DeleteFileA(m_folder.File("Set0.msg").c_str());
    ConditionListRecord missing;
    EXPECT_EQ(LoadSets(missing), 1);
    EXPECT_EQ(missing.m_Elements.GetSize(), 0);
}

// An index that is no whole file, or a text that starts outside it, answers 0 and leaves the set.
TEST_F(TextSetFile230Test, ADamagedFileIsRefusedAndTheSetKept)
{
    ASSERT_NE(m_serializer, nullptr);
    const std::string good = TextSet({{1, 0, 100, std::string("AB\0\0", 4)}, {2, 0, 100, "CD"}});
    std::string pastTheFile = good, notWhole = good, belowTheIndex = good, textOutside = good, negative = good;
    Put<int32_t>(pastTheFile, 0, 100);
    Put<int32_t>(notWhole, 0, 24);
    Put<int32_t>(belowTheIndex, 0, 4);
    Put<int32_t>(textOutside, 20 + 4, 40);
    Put<int32_t>(negative, 12 + 4, -30);
    const std::pair<const char*, std::string> cases[] = {
        {"D past the file", pastTheFile},        {"D no index of whole entries", notWhole},
        {"D below entry 0", belowTheIndex},      {"a text past the file", textOutside},
        {"a negative offset", negative},         {"cut inside the size word", good.substr(0, 3)},
        {"cut inside the index", good.substr(0, 22)},
    };
    for (const auto& [what, bytes] : cases)
    {
        ConditionListRecord read;
        auto* kept = new LabelTable;
        kept->m_Number = 9;
        read.m_Elements.Add(TakeOwnership(kept));
        Load(bytes, 0, read);
        EXPECT_EQ(read.m_Elements.GetSize(), 1) << what;
        EXPECT_EQ(TempFolder::Read(m_folder.File("Set0.msg")), bytes) << what;
    }
}

// Seeded mutants of a file of three messages: a load gives every message of a whole file with a text of
// at most 499 bytes read from inside it, or refuses and leaves the set empty.
TEST_F(TextSetFile230Test, MutantsAreReadWholeOrRefused)
{
    ASSERT_NE(m_serializer, nullptr);
    std::mt19937 random(2307);
    const std::string golden = TextSet({{1, 1, 101, std::string("One\0", 4)},
                                        {2, 2, 102, std::string("Two\0\0\0\0\0", 8)},
                                        {3, 3, 103, std::string("Three", 5)}});
    const int refused = RefusedMutants(golden, random, 200, "",
                                       [&](const std::string& mutant, const std::string& label) -> LRESULT
                                       {
                                           m_folder.Write("Set0.msg", mutant);
                                           ConditionListRecord read;
                                           const LRESULT answer = LoadSets(read);
                                           if (answer == 0)
                                           {
                                               EXPECT_EQ(read.m_Elements.GetSize(), 0) << label;
                                           }
                                           for (int i = 0; i < read.m_Elements.GetSize(); ++i)
                                               EXPECT_LE(Text(read, i)->m_Text.GetLength(), 499) << label;
                                           return answer;
                                       });
    EXPECT_GT(refused, 0);
}

// A message's section lost whole, or its number: the section's place keeps its message (no uses, or
// the section's own), and the message after it keeps its own uses.
TEST_F(TextSetFile230Test, ALostMiddleSectionKeepsItsMessagesPlace)
{
    ASSERT_NE(m_serializer, nullptr);
    for (const LostEntryFiles::Loss& loss : LostEntryFiles::kLosses)
    {
        ASSERT_TRUE(LostEntryFiles::WriteSectionKeys(
            m_folder.File("Message.dat"),
            LostEntryFiles::Losing(LostMessageSection::ThreeMessages(), "M2", "MID", loss)));
        ConditionListRecord read;
        Load(TextSet({{5, 4, 105, std::string("A\0\0\0", 4)},
                      {6, 4, 105, std::string("B\0\0\0", 4)},
                      {7, 4, 105, std::string("C\0\0\0", 4)}}),
             1, read);
        LostMessageSection::ExpectInPlace(read, loss);
    }
}

// Sections written for messages 1, 5 and 6 beside a file of messages 2, 1 and 3, in that order: each
// section's uses go to the message at its place in the file, whatever its "MID" names.
class MessageDatByPlaceTest : public TextSetFile230Test, public ::testing::WithParamInterface<const char*>
{
protected:
    MessageDatByPlaceTest() : TextSetFile230Test(GetParam()) {}
};

TEST_P(MessageDatByPlaceTest, TheNthSectionGoesToTheNthMessageOfTheFile)
{
    ASSERT_NE(m_serializer, nullptr);
    SectionKeys sections = {{"MSG", {{"MC", "3"}}}};
    const char* numbers[] = {"1", "5", "6"};
    for (int n = 1; n <= 3; ++n)
    {
        const std::string number = numbers[n - 1];
        sections["M" + std::to_string(n)] = {{"MID", number}, {"OC", "1"}, {"1", "1,4,0,0,0,U" + number}};
    }
    ASSERT_TRUE(LostEntryFiles::WriteSectionKeys(m_folder.File("Message.dat"), sections));
    ConditionListRecord read;
    Load(TextSet({{2, 4, 105, std::string("B\0\0\0", 4)},
                  {1, 4, 105, std::string("A\0\0\0", 4)},
                  {3, 4, 105, std::string("C\0\0\0", 4)}}),
         1, read);
    ASSERT_EQ(read.m_Elements.GetSize(), 3);
    const struct
    {
        uint32_t number;
        const char* use;
    } expected[] = {{1, "U5"}, {2, "U1"}, {3, "U6"}};
    for (int i = 0; i < 3; ++i)
    {
        const LabelTable& message = LostMessageSection::At(read, i);
        EXPECT_EQ(message.m_Number, expected[i].number);
        ASSERT_EQ(message.m_Usage.GetSize(), 1) << "message " << expected[i].number;
        EXPECT_STREQ(static_cast<const LabelUsageEntry*>(message.m_Usage[0])->m_Name, expected[i].use)
            << "message " << expected[i].number;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, MessageDatByPlaceTest,
                         ::testing::Values("Lobi\\LobiSerialization_230.dll", "Lobi\\LobiSerialization_240.dll"));
} // namespace
