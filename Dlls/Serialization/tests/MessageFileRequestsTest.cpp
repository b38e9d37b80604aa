// The message requests through both installed serializers' slots: 1037 writes one bank file per bank
// the project database names and "Message.dat" with the messages' uses, 1036 reads them back into the
// caller's table. The message manager, the project database, the font manager and the project
// manager are recording windows: the manager's messages and banks come from the test, the database
// names the bank files "Bank<n>.msg" and turns colours into the red value, the font manager's code of
// font n is n + 100.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CIniFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "ExpectedBytes.h"
#include "InstallationFolder.h"
#include "LostMessageSection.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "Service/CTextFileWorker.h"
#include "SideFiles/MessageFile.h"
#include "TextBitmaps/CTextBitmapWnd.h"
#include "UnscrambledIniFile.h"

namespace
{
// The offset makes a font's number and its code differ, so a stored number shows up as a wrong
// byte: font 2 has to appear in a bank entry as 102, and has to come back as 2 after a load.
constexpr int kFontCodeOffset = 100;
// The font code a bank entry is expected to carry for a text with its own Windows font when the
// font manager leaves WM_FONT_GET_SYSTEM_FONT_KIND unanswered, which is the case while
// m_windowsFontCode is negative.
constexpr uint8_t kDefaultWindowsFontCode = 16;

// Puts the serializers between four answering windows and a temporary folder. A test fills m_held,
// Save makes the serializer fetch those messages and write files, and Load reads the files into a
// set the test passes. The other members steer the answers, so a test changes one of them to make
// a bank, a font code or the project folder disappear.
class MessageFileRequestsTest : public ::testing::Test
{
protected:
    // The callbacks capture this and use members declared after the windows, such as m_held and
    // m_bankNames. They must therefore not run before construction has finished with the members,
    // which holds because messages are only sent from the tests' own requests and the constructor
    // body.
    MessageFileRequestsTest()
        : m_messages([this](UINT message, WPARAM wParam, LPARAM lParam)
                     { return AnswerMessages(message, wParam, lParam); }),
          m_database([this](UINT message, WPARAM wParam, LPARAM lParam)
                     { return AnswerDatabase(message, wParam, lParam); }),
          m_fonts([this](UINT message, WPARAM wParam, LPARAM lParam)
                  { return AnswerFonts(message, wParam, lParam); }),
          m_projects(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PM_GET_PROJECT_FOLDER)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = m_projectFolder.c_str();
                  return 1;
              })
    {
        // Only the four partners are registered by hand. The serializer slots get their windows
        // without a RegisterSlot here; loading the two libraries is all that happens before the
        // tests send to them.
        m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
    }
    ~MessageFileRequestsTest() override
    {
        // The body of a destructor runs before the members are destroyed, so both libraries unload
        // while the slot table and the recording windows still exist.
        AfxFreeLibrary(m_version470);
        AfxFreeLibrary(m_current);
    }

    LRESULT AnswerMessages(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        // Adds a copy of each held message to the caller's list, so m_held stays intact for a
        // later save. The copies are added even when m_exportAnswer is 0; the answer alone then
        // tells the serializer that it got nothing.
        case WM_MSGM_EXPORT_MESSAGES:
            for (int i = 0; i < m_held.m_Elements.GetSize(); ++i)
                reinterpret_cast<ConditionListRecord*>(lParam)->m_Elements.Add(
                    std::make_unique<LabelTable>(*m_held.m_Elements[i]));
            return m_exportAnswer;
        // The count goes out through the pointer in wParam, while the name request below takes the
        // bank index in wParam and its buffer in lParam.
        case WM_MSGM_GET_LANGUAGE_COUNT:
            *reinterpret_cast<int*>(wParam) = static_cast<int>(m_bankNames.size());
            return 1;
        case WM_MSGM_GET_LANGUAGE_NAME:
            strcpy(reinterpret_cast<char*>(lParam), m_bankNames.at(wParam).c_str());
            return 1;
        // Keeps a copy of the list a load hands over, so that a test can look at the bank names
        // after the request has returned.
        case WM_MSGM_SET_LANGUAGE_LIST:
            m_givenBanks = *reinterpret_cast<CMessageTextList*>(wParam);
            return 1;
        default:
            return 0;
        }
    }
    LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // A bank index from m_namedBanks upwards falls through to the final 0 and so has no file
        // name. With m_namedBanks at 2, banks 0 and 1 are named and bank 2 is not.
        if (message == WM_PDB_GET_LANGUAGE_TEXT && static_cast<int>(wParam) < m_namedBanks)
            reinterpret_cast<CString*>(lParam)->Format("Bank%d.msg", static_cast<int>(wParam));
        else if (message == WM_PDB_RGB_TO_COLOUR)
            *reinterpret_cast<uint32_t*>(lParam) = GetRValue(static_cast<COLORREF>(wParam));
        else if (message == WM_PDB_COLOUR_TO_RGB)
            *reinterpret_cast<COLORREF*>(lParam) = RGB(wParam, 0, 0);
        else
            return 0;
        return 1;
    }
    LRESULT AnswerFonts(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_FONT_DESCRIBE_FONT_TYPE)
        {
            // The request is changed in place: the font number is read from the record and the
            // code is written into the same record for the caller to pick up.
            auto& request = *reinterpret_cast<ScreenRecord*>(lParam);
            PanelFontRequest::WriteFontType(
                request, static_cast<uint8_t>(PanelFontRequest::FontNumber(request) + kFontCodeOffset));
            return 1;
        }
        // The reverse of the request above, used on the way back from a file: code 102 gives font
        // 2.
        if (message == WM_FONT_FIND_NUMBER_OF_TYPE)
        {
            *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - kFontCodeOffset;
            return 1;
        }
        // With m_windowsFontCode at -1 this request is answered with 0 and its target is left
        // untouched, which makes the serializer fall back to its own code.
        if (message == WM_FONT_GET_SYSTEM_FONT_KIND && m_windowsFontCode >= 0)
        {
            *reinterpret_cast<uint8_t*>(lParam) = static_cast<uint8_t>(m_windowsFontCode);
            return 1;
        }
        return 0;
    }

    // Finds the held message of this number or appends an empty one, so AddText and AddUse can be
    // called for the same number in turn without making a duplicate. New messages go to the end,
    // not into number order. The reference points into m_held and dies when a test assigns a new
    // record to m_held.
    LabelTable& Message(int32_t number)
    {
        for (int i = 0; i < m_held.m_Elements.GetSize(); ++i)
            if (static_cast<LabelTable*>(m_held.m_Elements[i])->m_Number == number)
                return *static_cast<LabelTable*>(m_held.m_Elements[i]);
        auto* message = new LabelTable;
        message->m_Number = number;
        m_held.m_Elements.Add(TakeOwnership(message));
        return *message;
    }
    // Sets the text of one bank only; the message's items for other banks stay as they are. That
    // is how a test makes a message that exists in bank 1 alone.
    void AddText(int32_t number, int32_t bank, const char* text, int32_t font, COLORREF colour)
    {
        TextFontRecord item;
        item.m_Text = text;
        item.m_FontNumber = font;
        item.m_TextColour = colour;
        Message(number).SetItem(bank, item);
    }
    // Appends a use to a message that may belong to m_held or to a set the test builds itself. The
    // message takes ownership of the new entry, and uses keep the order in which they were added.
    static void AddUse(LabelTable& message, int32_t kind, int32_t screen, uint32_t object, const char* name)
    {
        auto* use = new LabelUsageEntry;
        use->m_LowWord = kind;
        use->m_HighWord = screen;
        use->m_Object = object;
        use->m_Name = name;
        message.m_Usage.Add(TakeOwnership(use));
    }

    // Both parameters are 0, so the serializer has to ask the project manager window for the
    // folder. Clearing m_projectFolder therefore makes the save fail.
    LRESULT Save(int slot) { return SendToSlot(slot, WM_SER_SAVE_MESSAGE_FILE, 0, 0); }
    LRESULT Load(int slot, ConditionListRecord& set)
    {
        // Unlike Save, a load is told its folder. The CString is a local whose address travels in
        // wParam, which is enough because SendToSlot returns the answer of the finished request.
        CString folder = m_folder.Path().c_str();
        return SendToSlot(slot, WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                          reinterpret_cast<LPARAM>(&set));
    }
    std::string Bank(int index) const
    {
        return TempFolder::Read(m_folder.File("Bank" + std::to_string(index) + ".msg"));
    }
    // The index is not checked here, so the tests assert the size of the set before they use it.
    static const LabelTable& Element(const ConditionListRecord& set, int i)
    {
        return *static_cast<const LabelTable*>(set.m_Elements[i]);
    }
    // The 28 bytes before the table: index + 1, the name in 20 zero-filled bytes, the data area's offset.
    static ExpectedBytes Header(int32_t bank, const std::string& name, uint32_t messages)
    {
        // The table has one entry of 8 bytes more than there are messages, because entry 0 is a
        // zero entry. Two messages give an offset of 28 + 8 * 3 = 52. The name must not be longer
        // than 20 characters, since 20 - name.size() is unsigned and would wrap.
        ExpectedBytes bytes;
        bytes.U32(static_cast<uint32_t>(bank + 1)).Raw(name).Raw(std::string(20 - name.size(), '\0'));
        return bytes.U32(28 + 8 * (messages + 1));
    }

    // Members are destroyed in reverse order, so the process with its slot table outlives the
    // windows registered in it. m_folder has to stand before m_projectFolder, which is initialised
    // from its path.
    SlotTableProcess m_process;
    TempFolder m_folder;
    std::string m_projectFolder = m_folder.Path();
    RecordingWindow m_messages;
    RecordingWindow m_database;
    RecordingWindow m_fonts;
    RecordingWindow m_projects;
    ConditionListRecord m_held;
    std::vector<std::string> m_bankNames = {"English", "Deutsch"};
    // How many banks the database has file names for. It is separate from m_bankNames, the banks
    // the manager knows, so a test can make the two disagree.
    int m_namedBanks = 2;
    int m_windowsFontCode = -1;
    LRESULT m_exportAnswer = 1;
    CMessageTextList m_givenBanks;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version470 = nullptr;
};

// Message 5 is in both banks, 300 only in bank 0 and 301 only in bank 1. Each file must therefore
// have a table of two messages, holding just the texts of its own bank.
TEST_F(MessageFileRequestsTest, TheBankFilesAreLaidOutAsTheirTablesSay)
{
    AddText(5, 0, "Hello", 2, RGB(3, 0, 0));
    AddText(5, 1, "Hallo", 2, RGB(3, 0, 0));
    AddText(300, 0, "A\r\nB", 4, RGB(9, 0, 0));
    AddText(301, 1, "12345678", 1, 0);
    ASSERT_EQ(Save(SLOT_CURRENT_SERIALIZER), 1);

    ExpectedBytes bank0 = Header(0, "English", 2);
    bank0.U32(0).U32(0);                                 // entry 0
    // An entry is the number in 16 bits, the colour and the font code in a byte each, and the
    // text's offset counted from the start of the data area. Offset 4 skips the zero word there.
    bank0.U16(5).U8(3).U8(102).U32(4);                   // "Hello" after the data area's zero word
    bank0.U16(300).U8(9).U8(104).U32(12);                // 4 + 8
    bank0.U32(0).PaddedText("Hello").PaddedText("A\nB"); // carriage returns are not stored
    EXPECT_EQ(Bank(0), bank0.Bytes());
    ExpectedBytes bank1 = Header(1, "Deutsch", 2);
    // Message 301 has colour 0 and font 1, hence the bytes 0 and 101. Its text starts at 12
    // because "Hallo" with its closing zero fills 8 bytes after the first 4.
    bank1.U32(0).U32(0).U16(5).U8(3).U8(102).U32(4).U16(301).U8(0).U8(101).U32(12);
    bank1.U32(0).PaddedText("Hallo").PaddedText("12345678"); // 8 bytes take 12
    EXPECT_EQ(Bank(1), bank1.Bytes());
}

TEST_F(MessageFileRequestsTest, EachSerializerReadsBackTextsAndUsesAndSavesTheSameBytes)
{
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(m_version470, nullptr);
    // Each pass ends with m_held replaced by the set just loaded, so the messages are built anew
    // to give both serializers the same start.
    auto fill = [this]
    {
        m_held = ConditionListRecord();
        AddText(5, 0, "Hello", 2, RGB(3, 0, 0));
        AddText(300, 0, "A\r\nB", 4, RGB(9, 0, 0));
        AddText(301, 1, "only in bank 1", 1, 0);
        AddUse(Message(300), 1, 4, 9, "Lamp, left  2");
        AddUse(Message(300), 0, 12, 3, "");
        AddUse(Message(5), -1, 0, 77, "Timer");
    };
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        fill();
        ASSERT_EQ(Save(slot), 1) << slot;
        // The files are kept as strings now because the second save at the end of the pass
        // overwrites them.
        const std::string written[] = {Bank(0), Bank(1), TempFolder::Read(m_folder.File("Message.dat"))};
        const UnscrambledIniFile uses(m_folder.File("Message.dat"));
        EXPECT_EQ(uses.Value("MSG", "MC"), "3");
        // Sections follow the order of the messages, so 300, the second one, is in "M2". A use
        // line starts with a number standing for the kind, where kind 1 is written as 7 and kind 0
        // as 1, then the screen, the object, two more numbers and the name. The name comes last,
        // which lets it contain commas.
        EXPECT_EQ(uses.sections.at("M2"),
                  (UnscrambledIniFile::Keys{
                      {"MID", "300"}, {"OC", "2"}, {"1", "7,4,9,0,0,Lamp, left  2"}, {"2", "1,12,3,0,0,"}}));

        ConditionListRecord set;
        ASSERT_EQ(Load(slot, set), 1) << "two banks named and read, the uses then read too";
        ASSERT_EQ(set.m_Elements.GetSize(), 3);
        EXPECT_EQ(Element(set, 0).m_Number, 5);
        EXPECT_EQ(Element(set, 2).m_Number, 301) << "a message of bank 1 alone is added in its place";
        const LabelTable& second = Element(set, 1);
        ASSERT_NE(second.Item(0), nullptr);
        // The bank holds "A\nB", so the load has to put the carriage return back in front of the
        // line feed.
        EXPECT_STREQ(second.Item(0)->m_Text, "A\r\nB");
        EXPECT_EQ(second.Item(0)->m_FontNumber, 4);
        EXPECT_EQ(second.Item(0)->m_TextColour, RGB(9, 0, 0));
        EXPECT_EQ(second.Item(0)->m_OwnFontFlag, 0);
        ASSERT_EQ(second.m_Usage.GetSize(), 2);
        const auto& use = *static_cast<const LabelUsageEntry*>(second.m_Usage[0]);
        EXPECT_EQ(use.m_LowWord, 1);
        EXPECT_EQ(use.m_HighWord, 4);
        EXPECT_EQ(use.m_Object, 9u);
        EXPECT_STREQ(use.m_Name, "Lamp, left  2") << "a use's text keeps its commas and blanks";
        EXPECT_EQ(static_cast<const LabelUsageEntry*>(Element(set, 0).m_Usage[0])->m_LowWord, -1);
        CString name;
        // The load passes on the bank names it found, under the index of the bank and not the
        // index + 1 that the file stores.
        EXPECT_TRUE(m_givenBanks.GetName(1, name) && name == "Deutsch");

        // Saving the loaded set must give the same bytes again. This also covers details the
        // checks above do not look at, such as the text of message 301 and the use with an empty
        // name.
        m_held = set;
        ASSERT_EQ(Save(slot), 1);
        EXPECT_EQ(Bank(0), written[0]) << slot;
        EXPECT_EQ(Bank(1), written[1]) << slot;
        EXPECT_EQ(TempFolder::Read(m_folder.File("Message.dat")), written[2]) << slot;
    }
}

// A set that already holds messages keeps them in number order: one the file holds too takes the
// file's texts and uses beside its own, the others go in between.
TEST_F(MessageFileRequestsTest, ALoadIntoAFilledSetMergesByNumber)
{
    AddText(1, 0, "one", 1, 0);
    AddText(4, 0, "four", 1, 0);
    AddText(9, 1, "nine", 1, 0);
    AddUse(Message(4), 0, 2, 3, "File use");
    ASSERT_EQ(Save(SLOT_CURRENT_SERIALIZER), 1);
    ConditionListRecord set;
    // Number 4 is in both the set and the files, the other three only in the set. The own texts go
    // into bank 5, which has no file here, so they can't collide with a text from bank 0 or 1.
    for (int32_t number : {0, 4, 6, 12})
    {
        auto* message = new LabelTable;
        message->m_Number = number;
        TextFontRecord own;
        own.m_Text.Format("own %d", number);
        message->SetItem(5, own);
        AddUse(*message, 1, 7, 8, "Own use");
        set.m_Elements.Add(TakeOwnership(message));
    }
    ASSERT_EQ(Load(SLOT_CURRENT_SERIALIZER, set), 1);
    std::vector<int32_t> numbers;
    for (int i = 0; i < set.m_Elements.GetSize(); ++i)
        numbers.push_back(Element(set, i).m_Number);
    // The file's 1 goes between 0 and 4, and its 9 between 6 and 12. Message 4 appears once, at
    // index 2, which the checks below rely on.
    EXPECT_EQ(numbers, (std::vector<int32_t>{0, 1, 4, 6, 9, 12}));
    const LabelTable& four = Element(set, 2);
    ASSERT_NE(four.Item(5), nullptr);
    EXPECT_STREQ(four.Item(5)->m_Text, "own 4");
    ASSERT_NE(four.Item(0), nullptr);
    EXPECT_STREQ(four.Item(0)->m_Text, "four");
    ASSERT_EQ(four.m_Usage.GetSize(), 2);
    // The uses a message had before the load stay in front, and those of the file are appended.
    EXPECT_STREQ(static_cast<const LabelUsageEntry*>(four.m_Usage[0])->m_Name, "Own use");
    EXPECT_STREQ(static_cast<const LabelUsageEntry*>(four.m_Usage[1])->m_Name, "File use");
    ASSERT_NE(Element(set, 4).Item(1), nullptr);
    EXPECT_STREQ(Element(set, 4).Item(1)->m_Text, "nine");
    EXPECT_EQ(Element(set, 3).Item(0), nullptr) << "a message the file does not hold keeps only its own";
}

TEST_F(MessageFileRequestsTest, ManyMessagesAreWrittenOutInParts)
{
    // The screen of each use equals the message's number, so the check after the load can tell
    // whether a use landed at the right message.
    for (int number = 1; number <= 250; ++number)
    {
        AddText(number, 0, "x", 0, 0);
        AddUse(Message(number), 0, number, 1, "use");
    }
    m_namedBanks = 1;
    m_bankNames = {"One"};
    ASSERT_EQ(Save(SLOT_SERIALIZER), 1);
    const UnscrambledIniFile uses(m_folder.File("Message.dat"));
    // A header count of 2 at "M101" and "M201" shows a write-out after each hundred messages. The
    // reader must accept a section in two pieces and still find its number and its use.
    EXPECT_EQ(uses.headers.at("M101"), 2) << "the section of the message at a write-out is begun twice";
    EXPECT_EQ(uses.headers.at("M201"), 2);
    EXPECT_EQ(uses.headers.at("M100"), 1);

    ConditionListRecord set;
    ASSERT_EQ(Load(SLOT_SERIALIZER, set), 1);
    ASSERT_EQ(set.m_Elements.GetSize(), 250);
    // Index 99 is message 100, the last before the first write-out. Indexes 100 and 200 are the
    // messages whose sections are begun twice, and 249 is the end of the list.
    for (int i : {99, 100, 200, 249})
    {
        ASSERT_EQ(Element(set, i).m_Usage.GetSize(), 1) << i;
        EXPECT_EQ(static_cast<const LabelUsageEntry*>(Element(set, i).m_Usage[0])->m_HighWord, i + 1);
    }
}

TEST_F(MessageFileRequestsTest, TextsAreStoredInBlocksOfWholeWordsUpToTheLongestText)
{
    m_namedBanks = 1;
    m_bankNames = {"One"};
    const struct
    {
        // A text takes its length plus a closing zero, rounded up to 4: 8 characters need 9 bytes
        // and take 12, 3748 need 3749 and take 3752. Anything longer than 3750 is cut to exactly
        // 3750 bytes, with neither zero nor padding, so 3751 characters take less room than 3750.
        int length;
        uint32_t block;
    } cases[] = {{0, 4},       {5, 8},       {8, 12},      {3747, 3748},
                 {3748, 3752}, {3750, 3752}, {3751, 3750}, {5000, 3750}};
    for (const auto& c : cases)
    {
        m_held = ConditionListRecord();
        AddText(1, 0, std::string(static_cast<size_t>(c.length), 'a').c_str(), 0, 0);
        ASSERT_EQ(Save(SLOT_SERIALIZER), 1) << c.length;
        // The fixed part for one message is the 28 byte header, two table entries of 8 bytes and
        // the zero word: 28 + 16 + 4 = 48.
        EXPECT_EQ(Bank(0).size(), 48 + c.block) << c.length;
        ConditionListRecord set;
        ASSERT_EQ(Load(SLOT_SERIALIZER, set), 1) << c.length;
        ASSERT_EQ(set.m_Elements.GetSize(), 1);
        EXPECT_EQ(Element(set, 0).Item(0)->m_Text.GetLength(), std::min(c.length, 3750)) << c.length;
    }
    m_held = ConditionListRecord();
    ASSERT_EQ(Save(SLOT_SERIALIZER), 1);
    // Without messages only entry 0 and the zero word follow the header: 28 + 8 + 4 = 40.
    EXPECT_EQ(Bank(0), Header(0, "One", 0).U32(0).U32(0).U32(0).Bytes())
        << "a bank without texts is 40 bytes";
}

TEST_F(MessageFileRequestsTest, AWindowsFontTextIsStoredWithItsBitmapAndFont)
{
    m_namedBanks = 1;
    m_bankNames = {"One"};
    MessageFont font;
    font.m_LogFont.lfHeight = -16;
    font.m_LogFont.lfWeight = FW_BOLD;
    font.m_LogFont.lfItalic = 1;
    font.m_LogFont.lfCharSet = ANSI_CHARSET;
    font.m_LogFont.lfPitchAndFamily = 0x22;
    strcpy(font.m_LogFont.lfFaceName, "Tahoma");
    font.m_CharacterSpacing = 1;
    font.m_LineSpacing = 2;
    TextFontRecord item;
    item.m_Text = "Pump on";
    item.m_OwnFontFlag = 1;
    item.m_OwnFont = new MessageFont(font);
    item.m_TextColour = RGB(4, 0, 0);
    Message(7).SetItem(0, item);

    // The first pass leaves the font manager silent and expects code 16, the second lets it answer
    // 20 and expects that in the entry.
    for (int windowsCode : {-1, 20})
    {
        m_windowsFontCode = windowsCode;
        const uint8_t code = windowsCode < 0 ? kDefaultWindowsFontCode : static_cast<uint8_t>(windowsCode);
        ASSERT_EQ(Save(SLOT_CURRENT_SERIALIZER), 1);

        // The expected picture is drawn here with the same font and text instead of being stored
        // as fixed bytes, because the result of drawing depends on the fonts of the machine.
        // Render has to come first, as the width and height in the expected bytes are read from
        // the same drawn object afterwards.
        CTextBitmapWnd renderer;
        ASSERT_TRUE(renderer.CreateHidden());
        TextBitmapFont drawn;
        drawn.m_Font = font.m_LogFont;
        drawn.m_CharacterSpacing = 1;
        drawn.m_LineSpacing = 2;
        const std::vector<uint8_t> bits = renderer.Render(drawn, "Pump on", -1, FALSE);
        renderer.DestroyWindow();
        ASSERT_FALSE(bits.empty());
        // With an own font the block at offset 4 is more than a text: first the size, width and
        // height of the bitmap, then its bits, then the font's values, and the text and the face
        // name at the end. "Pump on" and "Tahoma" each take 8 bytes with their zero and padding.
        ExpectedBytes expected = Header(0, "One", 1);
        expected.U32(0).U32(0).U16(7).U8(4).U8(code).U32(4).U32(0);
        expected.U32(static_cast<uint32_t>(bits.size())).U16(static_cast<uint16_t>(drawn.m_BitmapWidth));
        expected.U16(static_cast<uint16_t>(drawn.m_BitmapHeight)).U8(0).U8(2).U16(0);
        expected.Raw(std::string(bits.begin(), bits.end()));
        expected.I32(-16).I32(0).I32(FW_BOLD).U8(1).U8(0x22).U8(ANSI_CHARSET).U8(0).U8(1).U8(2).U16(0);
        expected.PaddedText("Pump on").PaddedText("Tahoma");
        EXPECT_EQ(Bank(0), expected.Bytes()) << windowsCode;

        ConditionListRecord set;
        // Written through one serializer slot and read through the other, so the two have to agree
        // on this layout.
        ASSERT_EQ(Load(SLOT_SERIALIZER, set), 1);
        const TextFontRecord& back = *Element(set, 0).Item(0);
        EXPECT_STREQ(back.m_Text, "Pump on");
        ASSERT_EQ(back.m_OwnFontFlag, 1);
        ASSERT_NE(back.m_OwnFont, nullptr);
        EXPECT_STREQ(back.m_OwnFont->m_LogFont.lfFaceName, "Tahoma");
        EXPECT_EQ(back.m_OwnFont->m_LogFont.lfHeight, -16);
        EXPECT_EQ(back.m_OwnFont->m_LogFont.lfWeight, FW_BOLD);
        EXPECT_EQ(back.m_OwnFont->m_LineSpacing, 2);
        EXPECT_EQ(back.m_OwnFont->m_BitmapWidth, drawn.m_BitmapWidth);
        EXPECT_EQ(back.m_OwnFont->m_BitmapSize, static_cast<int32_t>(bits.size()));
    }

    // A text cut to the longest length has no zero of its own: the face name still follows it.
    Message(7).Item(0)->m_Text = CString(std::string(3800, 'w').c_str());
    ASSERT_EQ(Save(SLOT_CURRENT_SERIALIZER), 1);
    ConditionListRecord set;
    ASSERT_EQ(Load(SLOT_SERIALIZER, set), 1);
    const TextFontRecord& cut = *Element(set, 0).Item(0);
    EXPECT_EQ(cut.m_Text.GetLength(), 3750);
    ASSERT_NE(cut.m_OwnFont, nullptr);
    EXPECT_STREQ(cut.m_OwnFont->m_LogFont.lfFaceName, "Tahoma");
}

// A named bank whose file does not exist is passed over and the load still answers 1, unlike a
// bank file that is there but damaged, which makes the whole load answer 0.
TEST_F(MessageFileRequestsTest, FewerBanksThanTheLargestStillReadTheUses)
{
    AddText(5, 0, "Hello", 2, 0);
    AddUse(Message(5), 0, 3, 4, "Lamp");
    ASSERT_EQ(Save(SLOT_SERIALIZER), 1);
    m_namedBanks = 3; // a third bank the project has no file for
    ConditionListRecord set;
    ASSERT_EQ(Load(SLOT_SERIALIZER, set), 1);
    ASSERT_EQ(set.m_Elements.GetSize(), 1);
    EXPECT_EQ(Element(set, 0).m_Usage.GetSize(), 1);
}

TEST_F(MessageFileRequestsTest, ADamagedFileAnswers0AndChangesNothing)
{
    m_namedBanks = 1;
    m_bankNames = {"One"};
    AddText(5, 0, "Hello", 2, 0);
    AddText(6, 0, "World", 2, 0);
    AddUse(Message(5), 0, 3, 4, "Lamp");
    ASSERT_EQ(Save(SLOT_SERIALIZER), 1);
    const std::string good = Bank(0);
    // Works on a copy of the good file, so each case differs from it in one word. With two
    // messages, word 0 is the bank index, word 24 the data area's offset of 52, and words 40 and
    // 48 are the text offsets of messages 5 and 6.
    auto withWord = [&](size_t at, uint32_t value)
    {
        std::string bytes = good;
        memcpy(&bytes[at], &value, 4);
        return bytes;
    };
    // The file is 72 bytes long. 30 bytes end inside entry 0. A data area at 50 lies 22 bytes
    // behind the header, which is no multiple of 8, and 28 + 8 * 200 = 1628 is beyond the file. An
    // offset of 2 for message 6 is below the 4 of message 5 before it.
    const struct
    {
        const char* what;
        std::string bank;
    } cases[] = {
        {"shorter than its header", good.substr(0, 30)},
        {"a bank index of 0", withWord(0, 0)},
        {"a bank index past 16", withWord(0, 17)},
        {"a data area between entries", withWord(24, 50)},
        {"a data area past the end", withWord(24, 28 + 8 * 200)},
        {"an entry past the end", withWord(40, 500)},
        {"entries out of order", withWord(48, 2)},
    };
    for (const auto& c : cases)
    {
        m_folder.Write("Bank0.msg", c.bank);
        // Forgets the requests of earlier cases, so the count of 0 below speaks for the two loads
        // of this case alone: after a failed load the message manager must not be given a bank
        // list.
        m_messages.Clear();
        for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
        {
            ConditionListRecord set;
            EXPECT_EQ(Load(slot, set), 0) << c.what;
            EXPECT_EQ(set.m_Elements.GetSize(), 0) << c.what;
        }
        EXPECT_EQ(m_messages.Count(WM_MSGM_SET_LANGUAGE_LIST), 0) << c.what;
    }
}

// A "Message.dat" claiming more messages or uses than it holds, or that lost a section's number and
// a section whole, still loads every message with the uses it holds: a count stops at the last entry
// there, and a section without its number gives its uses to the message in its place.
TEST_F(MessageFileRequestsTest, ADamagedUsesFileLoadsTheMessagesWithTheUsesItHolds)
{
    AddText(5, 0, "Hello", 2, 0);
    AddText(6, 0, "World", 2, 0);
    AddUse(Message(5), 0, 3, 4, "Lamp");
    ASSERT_EQ(Save(SLOT_SERIALIZER), 1);
    const std::string path = m_folder.File("Message.dat");
    // Taken from the file the serializer wrote, so the sections built below carry its own way of
    // writing a number and a use. The block closes the file object before the file is deleted.
    CString number, useLine;
    {
        CIniFile saved(path.c_str(), 1);
        saved.SetWholeFileMode(TRUE);
        ASSERT_TRUE(saved.Open(FALSE));
        number = saved.GetString("MID", "", "M1");
        useLine = saved.GetString("1", "", "M1");
        ASSERT_FALSE(useLine.IsEmpty());
    }
    // The message's section as the file holds it, with the counts given.
    const auto write = [&](int messages, const char* usesCount, bool lostNumber)
    {
        ::DeleteFileA(path.c_str());
        // The old file is deleted first, so no section of the previous case is left to be read.
        CIniFile uses(path.c_str(), 1);
        uses.SetWholeFileMode(TRUE);
        ASSERT_TRUE(uses.Open(TRUE));
        uses.WriteInt("MC", messages, "MSG");
        // In the lost case "M1" has a use but no number, "M2" is absent, and "M3" names message 5.
        const char* section = lostNumber ? "M3" : "M1";
        if (lostNumber)
        {
            uses.WriteInt("OC", 1, "M1"); // its number lost, its use goes to the first message
            uses.WriteString("1", useLine, "M1");
        }
        uses.WriteString("MID", number, section);
        uses.WriteString("OC", usesCount, section);
        uses.WriteString("1", useLine, section);
        ASSERT_TRUE(uses.Save());
    };
    // "MC 9" claims nine sections where one exists, and the largest int as "OC" must end at the
    // first use that is not there. In the last case message 5 gets two uses, one from "M1" by its
    // place and one from "M3" by its number.
    const struct
    {
        const char* what;
        int messages;
        const char* uses;
        bool lostNumber;
        int firstUses;
    } cases[] = {{"MC 9", 9, "1", false, 1},
                 {"OC 2147483647", 1, "2147483647", false, 1},
                 {"section 1's number and section 2 lost", 3, "1", true, 2}};
    for (const auto& c : cases)
    {
        write(c.messages, c.uses, c.lostNumber);
        m_messages.Clear();
        ConditionListRecord set;
        EXPECT_EQ(Load(SLOT_SERIALIZER, set), 1) << c.what;
        ASSERT_EQ(set.m_Elements.GetSize(), 2) << c.what;
        EXPECT_EQ(Element(set, 0).m_Usage.GetSize(), c.firstUses) << c.what;
        EXPECT_EQ(Element(set, 1).m_Usage.GetSize(), 0) << c.what;
    }
}

// A message's section lost whole, or its number: the section's place keeps its message (no uses, or
// the section's own), and the message after it keeps its own uses.
TEST_F(MessageFileRequestsTest, ALostMiddleSectionKeepsItsMessagesPlace)
{
    for (const LostEntryFiles::Loss& loss : LostEntryFiles::kLosses)
        for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
        {
            m_held = ConditionListRecord();
            for (int number : {5, 6, 7})
                AddText(number, 0, "Text", 2, 0);
            ASSERT_EQ(Save(slot), 1) << loss.what;
            // The bank files of the save stay, and only "Message.dat" is replaced by one whose
            // section "M2" has suffered the given loss. Messages 5, 6 and 7 therefore always exist
            // with their texts, and just the uses are at stake.
            ASSERT_TRUE(LostEntryFiles::WriteSectionKeys(
                m_folder.File("Message.dat"),
                LostEntryFiles::Losing(LostMessageSection::ThreeMessages(), "M2", "MID", loss)));
            ConditionListRecord set;
            ASSERT_EQ(Load(slot, set), 1) << loss.what;
            LostMessageSection::ExpectInPlace(set, loss);
        }
}

TEST_F(MessageFileRequestsTest, ASaveThatCannotFinishKeepsEveryOldFile)
{
    AddText(5, 0, "Hello", 2, 0);
    AddText(5, 1, "Hallo", 2, 0);
    ASSERT_EQ(Save(SLOT_SERIALIZER), 1);
    const std::string before[] = {Bank(0), Bank(1), TempFolder::Read(m_folder.File("Message.dat"))};

    AddText(6, 0, "new", 2, 0);
    // A directory with this name keeps the serializer from creating its file for bank 1, after the
    // one for bank 0 has been written. The old files can only survive if new content goes to
    // ".new" names first and is put in place after every file is written.
    const std::string blocked = m_folder.File("Bank1.msg.new");
    ASSERT_TRUE(CreateDirectoryA(blocked.c_str(), nullptr));
    {
        // The failed save shows a message box, which is answered here so that the test does not
        // wait for a user.
        MessageBoxAnswerer boxes;
        EXPECT_EQ(Save(SLOT_SERIALIZER), 0);
        EXPECT_EQ(boxes.Count(), 1u);
    }
    RemoveDirectoryA(blocked.c_str());
    EXPECT_EQ(Bank(0), before[0]) << "the bank written before the failure is not put in place";
    EXPECT_EQ(Bank(1), before[1]);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Message.dat")), before[2]);
    // The ".new" file of bank 0 must be removed again after the failure, not left beside the old
    // one.
    EXPECT_EQ(GetFileAttributesA(m_folder.File("Bank0.msg.new").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MessageFileRequestsTest, WhatTheSaveRefuses)
{
    // A table entry has 16 bits for the number, so 65535 is the highest it can hold. The save is
    // refused as a whole, and no bank file appears.
    AddText(70000, 0, "too high for a bank's table", 2, 0);
    EXPECT_EQ(Save(SLOT_SERIALIZER), 0);
    EXPECT_EQ(Bank(0), "");
    m_held = ConditionListRecord();
    AddText(5, 0, "Hello", 2, 0);
    m_namedBanks = 0;
    EXPECT_EQ(Save(SLOT_SERIALIZER), 0) << "no bank file is named";
    m_exportAnswer = 0;
    m_namedBanks = 2;
    EXPECT_EQ(Save(SLOT_SERIALIZER), 0) << "the manager gave no messages";
    EXPECT_EQ(Bank(0), "");
    m_exportAnswer = 1;
    // With an empty folder a path built from it would be just "Bank0.msg", relative to the current
    // folder, which is why that place is looked at below.
    m_projectFolder.clear();
    EXPECT_EQ(Save(SLOT_SERIALIZER), 0) << "without a project folder";
    EXPECT_EQ(GetFileAttributesA("Bank0.msg"), INVALID_FILE_ATTRIBUTES) << "nothing in the current folder";
    m_projectFolder = m_folder.Path();
    // No banks at all counts as success and not even "Message.dat" is written, whereas two banks
    // without file names answered 0 above.
    m_bankNames.clear();
    EXPECT_EQ(Save(SLOT_SERIALIZER), 1) << "without banks there is nothing to write";
    EXPECT_EQ(TempFolder::Read(m_folder.File("Message.dat")), "");
}
} // namespace

namespace
{
// The installed message manager and serializer together: what the manager holds is written and read
// back into it.
TEST_F(MessageFileRequestsTest, TheMessageManagersMessagesComeBackIntoIt)
{
    // The library's manager takes over SLOT_MESSAGE_MANAGER from the recording window. The import
    // below proves it, since the recording window would answer WM_MSGM_IMPORT_TABLE with 0.
    HINSTANCE manager = AfxLoadLibrary(InstalledFile("Seva\\SevaMessageManager.dll").c_str());
    ASSERT_NE(manager, nullptr);
    CMessageTextList banks;
    banks.SetLanguage(0, "English");
    banks.SetLanguage(1, "Deutsch");
    ASSERT_EQ(
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&banks), 0), 1);
    // Builds the table for an import that adds or deletes message 5. Only m_Kind differs between
    // the two; the texts and their TEXT_ITEM_ADDED state are the same. The comma in the second
    // text checks that it is not taken for a separator on the way.
    auto change = [](int32_t kind)
    {
        ConditionListRecord table;
        auto* message = new LabelTable;
        message->m_Number = 5;
        message->m_Kind = kind;
        for (const auto& [bank, text] : {std::pair<int32_t, const char*>{0, "Hello"}, {1, "Hallo, Welt"}})
        {
            TextFontRecord item;
            item.m_Text = text;
            item.m_EditState = TEXT_ITEM_ADDED;
            message->SetItem(bank, item);
        }
        table.m_Elements.Add(TakeOwnership(message));
        return table;
    };
    ConditionListRecord added = change(LABEL_ADDED);
    ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_IMPORT_TABLE, 0, reinterpret_cast<LPARAM>(&added)), 1);
    CString folder = m_folder.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                         reinterpret_cast<LPARAM>(&folder)),
              1);
    // The name starts at byte 4, after the 32 bit index, and "Deutsch" is 7 characters long.
    EXPECT_EQ(Bank(1).substr(4, 7), "Deutsch") << "the manager's bank name is in its file";

    ConditionListRecord deleted = change(LABEL_DELETED);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_IMPORT_TABLE, 0, reinterpret_cast<LPARAM>(&deleted));
    // The string works both ways: it goes in holding the message number as "5" and comes back
    // holding the text.
    auto textIn = [](int32_t bank)
    {
        CString text = "5";
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_TEXT_IN_LANGUAGE, reinterpret_cast<WPARAM>(&text), bank);
        return text;
    };
    // Makes sure the message has really gone from the manager. Without this the comparisons after
    // the load would also hold if the load did nothing.
    ASSERT_NE(textIn(1), CString("Hallo, Welt"));
    ASSERT_EQ(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, 1, 0), 1)
        << "read from SLOT_SERIALIZER";
    EXPECT_EQ(textIn(0), CString("Hello"));
    EXPECT_EQ(textIn(1), CString("Hallo, Welt"));
    AfxFreeLibrary(manager);
}
} // namespace

namespace
{
TEST_F(MessageFileRequestsTest, UsesGoToTheMessageTheirSectionNames)
{
    AddText(5, 0, "Hello", 2, 0);
    AddText(301, 0, "World", 2, 0);
    ASSERT_EQ(Save(SLOT_SERIALIZER), 1);
    DeleteFileA(m_folder.File("Message.dat").c_str());
    {
        CIniFile uses(m_folder.File("Message.dat").c_str(), 1);
        uses.SetWholeFileMode(TRUE);
        ASSERT_TRUE(uses.Open(TRUE));
        uses.WriteString("MC", "5", "MSG");
        // numbers no message has, also beyond the 16 bits a number is stored in
        const char* const lines[][3] = {{"M1", "301", "7,2,3,0,0,second"},
                                        {"M2", "999", "1,1,1,0,0,gone"},
                                        {"M3", "5", "1,4,5,6,8,first"},
                                        {"M4", "70000", "1,1,1,0,0,beyond"},
                                        {"M5", "-1", "1,1,1,0,0,below"}};
        for (const auto& line : lines)
        {
            uses.WriteString("MID", line[1], line[0]);
            uses.WriteString("OC", "1", line[0]);
            uses.WriteString("1", line[2], line[0]);
        }
        uses.Save();
    }
    ConditionListRecord set;
    ASSERT_EQ(Load(SLOT_CURRENT_SERIALIZER, set), 1);
    ASSERT_EQ(set.m_Elements.GetSize(), 2) << "a section of a message without texts adds none";
    ASSERT_EQ(Element(set, 0).m_Usage.GetSize(), 1);
    const auto& first = *static_cast<const LabelUsageEntry*>(Element(set, 0).m_Usage[0]);
    EXPECT_STREQ(first.m_Name, "first");
    // From "1,4,5,6,8,first" the fourth and fifth numbers, 6 and 8, come back in these two fields.
    EXPECT_EQ(first.m_field5, 6);
    EXPECT_EQ(first.m_field6, 8);
    ASSERT_EQ(Element(set, 1).m_Usage.GetSize(), 1);
    EXPECT_STREQ(static_cast<const LabelUsageEntry*>(Element(set, 1).m_Usage[0])->m_Name, "second");
}
} // namespace

namespace
{
// Stands in for the query of free disk space and reports 0 bytes for any folder.
uint64_t NoRoom(const CString&)
{
    return 0;
}

TEST_F(MessageFileRequestsTest, TooLittleRoomWritesNoBankAndSaysSo)
{
    // A first save with the real space query puts files in place, so the test can show that the
    // refused save leaves them as they were.
    AddText(5, 0, "Hello", 2, 0);
    ASSERT_EQ(Save(SLOT_SERIALIZER), 1);
    const std::string before[] = {Bank(0), Bank(1), TempFolder::Read(m_folder.File("Message.dat"))};
    AddText(6, 1, "more", 2, 0);
    RecordingWindow strings(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            // Puts the number of the requested string into its text, so the box's text reveals
            // which message was chosen.
            reinterpret_cast<CString*>(lParam)->Format("text %u", static_cast<unsigned>(wParam));
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, strings.Handle());
    // The replaced function is a static member, and the worker is called directly and not through
    // a slot, so that it is this module's MessageFile that sees the replacement.
    MessageFile::s_freeSpace = &NoRoom;
    MessageBoxAnswerer boxes;
    MessageFile worker;
    const CString folder = m_folder.Path().c_str();
    EXPECT_EQ(worker.Save(folder, folder), 0);
    // Restored before the assertions, because a failing ASSERT leaves the test at once and later
    // tests would then run with no room.
    MessageFile::s_freeSpace = &CTextFileWorker::FreeBytesAt;
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Last().type & MB_ICONERROR, 0u);
    EXPECT_EQ(boxes.Last().text, "text 264");
    EXPECT_EQ(Bank(0), before[0]);
    EXPECT_EQ(Bank(1), before[1]);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Message.dat")), before[2]);
}
} // namespace
