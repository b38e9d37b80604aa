// The message text sets and "Message.dat" through the installed format-4.10 serializer (1037, 1036):
// the layout and keys agree with the later format's, so its worker serves both; seeded mutants of the
// text-set files read whole or fill nothing. The message manager, project database, font manager and
// project manager are recording windows; the database names the set files "Set<n>.msg".
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CIniFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SeededMutation.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

#include "LostMessageSection.h"
#include "MessageFiles410Fixture.h"

namespace
{
using TextSetFiles::Entry;
using TextSetFiles::TextSetFile;

class MessageFiles410Test : public MessageFiles410Fixture
{
protected:
    MessageFiles410Test() : MessageFiles410Fixture("Rask\\RaskSerialization_410.dll") {}
};

TEST_F(MessageFiles410Test, TheTextSetFilesAreLaidOutAsTheirTablesSayAndReadBackWithTheirUses)
{
    ASSERT_NE(m_serializer, nullptr);
    AddText(7, 0, "A\r\nB", 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);

    // set number, a name of 20 characters without a zero, D = 8 x 1 + 36, the zero entry, one entry,
    // the zero word at D, then the text with line feeds only
    ExpectedBytes first;
    first.U32(1).Raw("ABCDEFGHIJKLMNOPQRST").U32(44).U32(0).U32(0);
    first.U16(7).U8(3).U8(102).U32(4).U32(0).Raw(std::string("A\nB\0", 4));
    EXPECT_EQ(Set(0), first.Bytes());
    // a set without texts: 40 bytes
    ExpectedBytes empty;
    empty.U32(2).Raw("Empty").Raw(std::string(15, '\0')).U32(36).U32(0).U32(0).U32(0);
    EXPECT_EQ(Set(1), empty.Bytes());
    {
        CIniFile uses(m_folder.File("Message.dat").c_str(), 1);
        uses.SetWholeFileMode(TRUE);
        ASSERT_TRUE(uses.Open(FALSE));
        EXPECT_STREQ(uses.GetString("MC", "", "MSG"), "1");
        EXPECT_STREQ(uses.GetString("MID", "", "M1"), "7");
        EXPECT_STREQ(uses.GetString("1", "", "M1"), "1,12,4,0,0,Lamp");
    }

    ConditionListRecord read;
    ASSERT_EQ(LoadSets(read), 1);
    ASSERT_EQ(read.m_Elements.GetSize(), 1);
    const auto& message = *static_cast<const LabelTable*>(read.m_Elements[0]);
    EXPECT_EQ(message.m_Number, 7);
    ASSERT_NE(message.Item(0), nullptr);
    EXPECT_STREQ(message.Item(0)->m_Text, "A\r\nB");
    ASSERT_EQ(message.m_Usage.GetSize(), 1);
    EXPECT_EQ(static_cast<const LabelUsageEntry*>(message.m_Usage[0])->m_HighWord, 12);
}

TEST_F(MessageFiles410Test, ASetWhoseOffsetRunsPastTheFileIsRefusedAndTheCallersTableStaysEmpty)
{
    ASSERT_NE(m_serializer, nullptr);
    AddText(7, 0, "Text", 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);
    std::string damaged = Set(0);
    damaged[40] = static_cast<char>(0x70); // the entry's offset beyond the end
    m_folder.Write("Set0.msg", damaged);
    ConditionListRecord read;
    EXPECT_EQ(LoadSets(read), 0);
    EXPECT_EQ(read.m_Elements.GetSize(), 0);
}
// Damaged text-set files: seeded mutants (bytes changed, cut short, grown) of either of two text-set
// files, laid out as their table gives them (plain texts, a text in its own font with its bitmap, a
// message in both sets), go through 1036. A mutant is read whole, every text its index lists in the
// caller's set under its message and set and the sets handed to the message manager, or refused with
// the caller's set and the manager as they were; no file changes.
constexpr int kMessageMutants = 300;
constexpr uint8_t kOwnFont = 16; // the own-font byte when the font manager names none

std::string MainSet()
{
    // a 16 x 4 one-bit bitmap of 2 bytes a row, the font block, the text and the face name
    const std::string ownFont = ExpectedBytes()
                                    .U32(8).U16(16).U16(4).U8(0).U8(2).U16(0)
                                    .Raw(std::string("\x0F\xF0\x3C\xC3\x55\xAA\x00\xFF", 8))
                                    .I32(-12).I32(0).I32(400).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0)
                                    .PaddedText("Own")
                                    .PaddedText("Arial")
                                    .Bytes();
    return TextSetFile(1, "Main", {{Entry(7, 3, 102), ExpectedBytes().PaddedText("A\nB").Bytes()},
                                   {Entry(9, 5, kOwnFont), ownFont},
                                   {Entry(12, 3, 102), ExpectedBytes().PaddedText("Hello world").Bytes()}});
}

std::string SecondSet()
{
    return TextSetFile(2, "Second", {{Entry(7, 3, 102), ExpectedBytes().PaddedText("x").Bytes()}});
}

uint32_t WordOf(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The texts a whole file adds: (set index, message number) of every entry after the zero entry.
void AddTextsOf(const std::string& bytes, std::set<std::pair<uint32_t, uint32_t>>& texts)
{
    const uint32_t set = WordOf(bytes, 0) - 1;
    for (size_t entry = 36; entry < WordOf(bytes, 24); entry += 8)
        texts.insert({set, static_cast<uint32_t>(static_cast<uint8_t>(bytes[entry]) |
                                                 static_cast<uint8_t>(bytes[entry + 1]) << 8)});
}

class MessageFileMutation410Test : public MessageFiles410Test
{
protected:
    // The answer of a load of the two files; its outcome checked.
    LRESULT LoadChecked(const std::string& main, const std::string& second, const std::string& label)
    {
        m_folder.Write("Set0.msg", main);
        m_folder.Write("Set1.msg", second);
        m_messages.Clear();
        m_read.m_Elements.DeleteAll();
        ConditionListRecord& read = m_read;
        auto* kept = new LabelTable; // a number no set file can store, with a text of set 5
        kept->m_Number = 70000;
        TextFontRecord text;
        text.m_Text = "kept";
        kept->SetItem(5, text);
        read.m_Elements.Add(TakeOwnership(kept));
        const LRESULT answer = LoadSets(read);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        std::set<std::pair<uint32_t, uint32_t>> expected = {{5, 70000}};
        if (answer == 1)
        {
            AddTextsOf(main, expected);
            AddTextsOf(second, expected);
        }
        std::set<std::pair<uint32_t, uint32_t>> texts;
        for (int i = 0; i < read.m_Elements.GetSize(); ++i)
        {
            const auto& message = *static_cast<const LabelTable*>(read.m_Elements[i]);
            for (POSITION at = message.m_TextFonts.GetStartPosition(); at != nullptr;)
            {
                int32_t set = 0;
                TextFontRecord* item = nullptr;
                message.m_TextFonts.GetNextAssoc(at, set, item);
                const bool keptText = message.m_Number == 70000;
                EXPECT_EQ(keptText, CString(item->m_Text) == "kept") << label;
                texts.insert({static_cast<uint32_t>(set), static_cast<uint32_t>(message.m_Number)});
            }
        }
        EXPECT_EQ(texts, expected) << label;
        EXPECT_EQ(m_messages.Count(WM_MSGM_SET_LANGUAGE_LIST), answer == 1 ? 1 : 0) << label;
        EXPECT_EQ(Set(0), main) << label;
        EXPECT_EQ(Set(1), second) << label;
        const DWORD uses = ::GetFileAttributesA(m_folder.File("Message.dat").c_str());
        EXPECT_EQ(uses, INVALID_FILE_ATTRIBUTES) << label << ": no uses file is made";
        return answer;
    }

    ConditionListRecord m_read; // the caller's set of the last load
};

TEST_F(MessageFileMutation410Test, EveryMutantOfATextSetFileIsReadWholeOrLeavesTheSetAndTheManagerAlone)
{
    ASSERT_NE(m_serializer, nullptr);
    const std::string main = MainSet(), second = SecondSet();
    ASSERT_EQ(LoadChecked(main, second, "golden"), 1);
    ASSERT_EQ(m_read.m_Elements.GetSize(), 4);
    const TextFontRecord* own = static_cast<const LabelTable*>(m_read.m_Elements[1])->Item(0);
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own->m_Text, "Own");
    EXPECT_EQ(own->m_OwnFontFlag, 1) << "the text in its own font, with its bitmap";
    std::mt19937 random(1036);
    int refused = 0;
    for (int i = 0; i < kMessageMutants && !HasFailure(); ++i)
    {
        const bool first = i % 2 == 0;
        const std::string mutant = Mutate(first ? main : second, random);
        const std::string label = (first ? "first set, mutant " : "second set, mutant ") + std::to_string(i);
        if (LoadChecked(first ? mutant : main, first ? second : mutant, label) == 0)
            ++refused;
    }
    EXPECT_GT(refused, kMessageMutants / 4);
}

// A message's section lost whole, or its number: the section's place keeps its message (no uses, or
// the section's own), and the message after it keeps its own uses.
TEST_F(MessageFiles410Test, ALostMiddleSectionKeepsItsMessagesPlace)
{
    ASSERT_NE(m_serializer, nullptr);
    for (int number : {5, 6, 7})
        AddText(number, 0, "Text", 2);
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, 0, 0), 1);
    for (const LostEntryFiles::Loss& loss : LostEntryFiles::kLosses)
    {
        ASSERT_TRUE(LostEntryFiles::WriteSectionKeys(
            m_folder.File("Message.dat"),
            LostEntryFiles::Losing(LostMessageSection::ThreeMessages(), "M2", "MID", loss)));
        ConditionListRecord read;
        ASSERT_EQ(LoadSets(read), 1) << loss.what;
        LostMessageSection::ExpectInPlace(read, loss);
    }
}
} // namespace
