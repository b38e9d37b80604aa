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

namespace
{
class MessageFiles410Test : public ::testing::Test
{
protected:
    MessageFiles410Test()
        : m_messages([this](UINT message, WPARAM wParam, LPARAM lParam)
                     { return Messages(message, wParam, lParam); }),
          m_database(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PDB_GET_LANGUAGE_TEXT)
                      reinterpret_cast<CString*>(lParam)->Format("Set%d.msg", static_cast<int>(wParam));
                  else if (message == WM_PDB_RGB_TO_COLOUR)
                      *reinterpret_cast<uint32_t*>(lParam) = GetRValue(static_cast<COLORREF>(wParam));
                  else if (message == WM_PDB_COLOUR_TO_RGB)
                      *reinterpret_cast<COLORREF*>(lParam) = RGB(wParam, 0, 0);
                  else
                      return 0;
                  return 1;
              }),
          m_fonts(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_FONT_DESCRIBE_FONT_TYPE)
                  {
                      auto& request = *reinterpret_cast<ScreenRecord*>(lParam);
                      PanelFontRequest::WriteFontType(
                          request, static_cast<uint8_t>(PanelFontRequest::FontNumber(request) + 100));
                      return 1;
                  }
                  if (message != WM_FONT_FIND_NUMBER_OF_TYPE)
                      return 0;
                  *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - 100;
                  return 1;
              }),
          m_projects(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PM_GET_PROJECT_FOLDER)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_serializer = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_410.dll").c_str());
    }
    ~MessageFiles410Test() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        for (int slot : {SLOT_MESSAGE_MANAGER, SLOT_PROJECT_DB, SLOT_FONT_MANAGER, SLOT_PROJECT_MANAGER})
            m_process.Table().RegisterSlot(slot, nullptr);
    }

    LRESULT Messages(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_MSGM_EXPORT_MESSAGES:
            for (int i = 0; i < m_held.m_Elements.GetSize(); ++i)
                reinterpret_cast<ConditionListRecord*>(lParam)->m_Elements.Add(
                    std::make_unique<LabelTable>(*m_held.m_Elements[i]));
            return 1;
        case WM_MSGM_GET_LANGUAGE_COUNT:
            *reinterpret_cast<int*>(wParam) = static_cast<int>(m_setNames.size());
            return 1;
        case WM_MSGM_GET_LANGUAGE_NAME:
            strncpy(reinterpret_cast<char*>(lParam), m_setNames.at(wParam).c_str(), 20);
            return 1;
        default:
            return 0;
        }
    }
    void AddText(int32_t number, int32_t set, const char* text, int32_t font)
    {
        auto* message = new LabelTable;
        message->m_Number = number;
        TextFontRecord item;
        item.m_Text = text;
        item.m_FontNumber = font;
        item.m_TextColour = RGB(3, 0, 0);
        message->SetItem(set, item);
        auto* use = new LabelUsageEntry;
        use->m_LowWord = 0;
        use->m_HighWord = 12;
        use->m_Object = 4;
        use->m_Name = "Lamp";
        message->m_Usage.Add(TakeOwnership(use));
        m_held.m_Elements.Add(TakeOwnership(message));
    }
    std::string Set(int index) const
    {
        return TempFolder::Read(m_folder.File("Set" + std::to_string(index) + ".msg"));
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_messages;
    RecordingWindow m_database;
    RecordingWindow m_fonts;
    RecordingWindow m_projects;
    ConditionListRecord m_held;
    std::vector<std::string> m_setNames = {"ABCDEFGHIJKLMNOPQRST", "Empty"};
    HINSTANCE m_serializer = nullptr;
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
    CString folder = m_folder.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                         reinterpret_cast<LPARAM>(&read)),
              1);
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
    CString folder = m_folder.Path().c_str();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                         reinterpret_cast<LPARAM>(&read)),
              0);
    EXPECT_EQ(read.m_Elements.GetSize(), 0);
}
// Damaged text-set files: seeded mutants (bytes changed, cut short, grown) of either of two text-set
// files, laid out as their table gives them (plain texts, a text in its own font with its bitmap, a
// message in both sets), go through 1036. A mutant is read whole, every text its index lists in the
// caller's set under its message and set and the sets handed to the message manager, or refused with
// the caller's set and the manager as they were; no file changes.
constexpr int kMessageMutants = 300;
constexpr uint8_t kOwnFont = 16; // the own-font byte when the font manager names none

std::string Field(const std::string& text, size_t width)
{
    std::string bytes = text.substr(0, width);
    bytes.resize(width, '\0');
    return bytes;
}

// A text-set file: the set number, its name, the data start, the zero entry, one entry a record and
// the zero word before the records, each record at its offset from the data start.
std::string TextSetFile(uint32_t setNumber, const std::string& name,
                        const std::vector<std::pair<std::vector<uint8_t>, std::string>>& records)
{
    ExpectedBytes head, data;
    const uint32_t dataStart = static_cast<uint32_t>(8 * records.size() + 36);
    head.U32(setNumber).Raw(Field(name, 20)).U32(dataStart).U32(0).U32(0);
    data.U32(0);
    for (const auto& [entry, record] : records)
    {
        head.U16(static_cast<uint16_t>(entry[0] | entry[1] << 8)).U8(entry[2]).U8(entry[3]);
        head.U32(static_cast<uint32_t>(data.Bytes().size()));
        data.Raw(record);
    }
    return head.Bytes() + data.Bytes();
}

std::vector<uint8_t> Entry(uint16_t number, uint8_t colour, uint8_t font)
{
    return {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8), colour, font};
}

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
        CString folder = m_folder.Path().c_str();
        const LRESULT answer = SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE,
                                          reinterpret_cast<WPARAM>(&folder), reinterpret_cast<LPARAM>(&read));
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
} // namespace
