// The key-name tables: entries from message texts, codes named by "0x.." texts, the excluded codes of
// each character set, and the set that picks a table by its number.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Contracts/StringResources/StringResourceMessages.h"
#include "KeyNameTableSet.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// Runs the key-name tables against a scripted string-resource window, so each test decides which
// entries have a name. The fixture puts that window in the slot table; a table built afterwards
// asks it for one text per entry and then answers lookups from code to name and from name to code.
// m_texts has to be filled before the build, because a built table keeps its names.
// KeyNameTableSet is one shared instance that builds once, so the fixture releases it after each
// test to keep names from leaking into the next.
constexpr uint32_t kFirstText = 65290;

// Message texts by entry position; every other text is left unwritten.
class KeyNameTableTest : public ::testing::Test
{
protected:
    KeyNameTableTest()
        : m_strings(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_STR_GET_MESSAGE_TEXT)
                      return 0;
                  // The message number less kFirstText is the entry's position: 65290 gives 0 and
                  // 65535 gives 245. A smaller number would wrap round to a large unsigned value
                  // and find nothing.
                  const auto found = m_texts.find(static_cast<uint32_t>(wParam) - kFirstText);
                  if (found != m_texts.end())
                      *reinterpret_cast<CString*>(lParam) = found->second;
                  // The answer is 1 even when no text was found. The caller's string is then left
                  // as it was, which is how a test makes a nameless entry.
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    }
    ~KeyNameTableTest() override
    {
        // The slot is cleared while the window still exists, so nothing can look up a handle that
        // is about to go.
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr);
        KeyNameTableSet::Instance().Release();
    }

    std::unique_ptr<KeyNameTable> BuiltTable(int setNumber)
    {
        // The layout is dereferenced directly, so setNumber must be a set that has one; the tests
        // pass 1, 2, 6, 7 and 8.
        auto table = std::make_unique<KeyNameTable>(*KeyNameTableSet::LayoutOf(setNumber));
        table->Build();
        return table;
    }

    // Members are destroyed in reverse order: the window first, then the texts its callback reads,
    // and the slot table's process last.
    SlotTableProcess m_process;
    std::map<uint32_t, CString> m_texts;
    RecordingWindow m_strings;
};

// Positions in the key-code list: 0 is the digit 0, 10 the letter A, 100 the code 177, 180 the code
// 65466, 181 the code 128 and 245 the code 255.
TEST_F(KeyNameTableTest, EntriesFollowTheKeyCodeListAndTheirMessageTexts)
{
    m_texts = {{0, "Zero"}, {10, "A"}, {100, "Plus-minus"}, {180, "F13"}, {181, "Euro"}, {245, "y"}};
    KeyNameTable table(*KeyNameTableSet::LayoutOf(1));
    table.Build();
    EXPECT_EQ(table.EntryCount(), 246u);
    EXPECT_EQ(m_strings.Count(WM_STR_GET_MESSAGE_TEXT), 246);
    // The last text asked for is 65290 + 245 = 65535, the highest number 16 bits can hold.
    EXPECT_EQ(m_strings.WParamsOf(WM_STR_GET_MESSAGE_TEXT).back(), 65535u);
    const struct
    {
        uint32_t code;
        const char* name;
    } cases[] = {{48, "Zero"}, {65, "A"}, {177, "Plus-minus"}, {65466, "F13"}, {128, "Euro"}, {255, "y"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(table.GetKeyText(c.code), c.name) << c.code;
        EXPECT_EQ(table.FindKeyCode(c.name), c.code) << c.name;
    }
    // Ids run from 1023 for entry 0 to 1023 + 245 = 1268 for the last entry; one past the end
    // answers 0.
    EXPECT_EQ(table.GetKeyCodeById(1023), 48u);
    EXPECT_EQ(table.GetKeyCodeById(1268), 255u);
    EXPECT_EQ(table.GetKeyCodeById(1269), 0u);
    EXPECT_EQ(table.GetKeyText(49), "") << "a text that was not given names nothing";
    // 240 of the 246 entries have no name here, yet an empty name must find none of them.
    EXPECT_EQ(table.FindKeyCode(""), 0u);
}

TEST_F(KeyNameTableTest, CodeTextsNameTheirCharacterUnlessTheSetCannotShowIt)
{
    // These are entries 0 to 4, key codes 48 to 52. The first two texts name characters 160 and
    // 129, which some sets leave out; 0x1241 is cut to 0x41, the letter A; the last two hold no
    // digits and stay as plain text.
    m_texts = {{0, "0xA0"}, {1, "0x81"}, {2, "0x1241"}, {3, "0x"}, {4, "0xQ"}};
    const struct
    {
        int set;
        bool code160Shown;
        bool code129Shown;
    } sets[] = {{1, true, true}, {2, false, false}, {6, false, false}, {7, true, true}, {8, false, true}};
    for (const auto& s : sets)
    {
        const std::unique_ptr<KeyNameTable> built = BuiltTable(s.set);
        const KeyNameTable& table = *built;
        EXPECT_EQ(table.GetKeyText(48), s.code160Shown ? CString(static_cast<char>(160), 1) : CString())
            << "set " << s.set;
        // An excluded character takes the whole entry out of the lookups by code and by id. That
        // differs from an entry without a text, which still counts as present.
        EXPECT_EQ(table.HasKeyCode(48), s.code160Shown ? 1 : 0) << "set " << s.set;
        EXPECT_EQ(table.GetKeyCodeById(1023), s.code160Shown ? 48u : 0u) << "set " << s.set;
        EXPECT_EQ(table.GetKeyText(49), s.code129Shown ? CString(static_cast<char>(129), 1) : CString())
            << "set " << s.set;
        EXPECT_EQ(table.GetKeyText(50), "A") << "only the low 8 bits count, set " << s.set;
        EXPECT_EQ(table.GetKeyText(51), "0x") << "no digits read no code, set " << s.set;
        EXPECT_EQ(table.GetKeyText(52), "0xQ") << "set " << s.set;
    }
}

TEST_F(KeyNameTableTest, PrintableTextsAndNormalizedTexts)
{
    // Entries 0 and 1, codes 48 and 49, share a name. The map from name to code can keep just one
    // of them, while each entry keeps its own text.
    m_texts = {{0, "Same"}, {1, "Same"}, {2, "Enter"}};
    std::unique_ptr<KeyNameTable> built = BuiltTable(8);
    KeyNameTable& table = *built;
    EXPECT_EQ(table.FindKeyCode("Same"), 49u) << "the later entry keeps the name";
    EXPECT_EQ(table.GetPrintableKeyText(49), "Same");
    EXPECT_EQ(table.GetPrintableKeyText(48), "") << "the text map no longer names 48";
    EXPECT_EQ(table.GetKeyText(48), "Same") << "the entry itself still does";
    EXPECT_EQ(table.GetPrintableKeyText(160), "");

    // An answer of 0 means the text was accepted, 1 that it was refused and emptied. "0x41"
    // becomes "A" although no entry has that name, so code texts are converted without needing an
    // entry. "0xA0" and "0x98" are refused under set 8.
    const struct
    {
        const char* text;
        const char* normalized;
        int answer;
    } cases[] = {
        {"Enter", "Enter", 0}, {"Nothing", "", 1}, {"0x41", "A", 0}, {"0xA0", "", 1}, {"0x98", "", 1}};
    for (const auto& c : cases)
    {
        // NormalizeKeyText rewrites its argument in place, so each case works on a fresh string.
        CString text = c.text;
        EXPECT_EQ(table.NormalizeKeyText(text), c.answer) << c.text;
        EXPECT_EQ(text, c.normalized) << c.text;
    }
}

TEST_F(KeyNameTableTest, TheSetBuildsOnceAndAnswersFromTheSelectedTable)
{
    m_texts = {{0, "0x81"}};
    KeyNameTableSet& set = KeyNameTableSet::Instance();
    set.SelectCharacterSet(8);
    EXPECT_EQ(set.GetKeyText(48), CString(static_cast<char>(129), 1));
    set.SelectCharacterSet(6);
    EXPECT_EQ(set.GetKeyText(48), "");
    set.SelectCharacterSet(3);
    EXPECT_EQ(set.GetKeyText(48), "") << "no table for set 3";
    // 5 * 246 is 1230 requests. Changing the set three times added none, so selecting only
    // switches between tables already filled.
    EXPECT_EQ(m_strings.Count(WM_STR_GET_MESSAGE_TEXT), 5 * 246) << "five tables, built once";
}

// The library makes the tables as it loads, fills them on the first name and drops them as it unloads.
TEST_F(KeyNameTableTest, TheSetIsMadeOnceFilledOnTheFirstNameAndDroppedOnRelease)
{
    m_texts = {{0, "Zero"}};
    KeyNameTableSet& set = KeyNameTableSet::Instance();
    set.Initialize();
    EXPECT_TRUE(set.IsInitialized());
    EXPECT_EQ(m_strings.Count(WM_STR_GET_MESSAGE_TEXT), 0) << "making the tables asks for no text";
    set.SelectCharacterSet(1);
    EXPECT_EQ(set.GetKeyText(48), "Zero");
    set.Initialize();
    EXPECT_EQ(set.GetKeyText(48), "Zero") << "a second initialisation keeps the filled tables";
    EXPECT_EQ(m_strings.Count(WM_STR_GET_MESSAGE_TEXT), 5 * 246);

    set.Release();
    EXPECT_FALSE(set.IsInitialized());
    // The text changes after the release so that a table left over from before would still say
    // "Zero" and fail the next check.
    m_texts = {{0, "Null"}};
    EXPECT_EQ(set.GetKeyText(48), "Null") << "a name after the release fills new tables";
    // Two full builds make 2 * 5 * 246 = 2460 requests, the first before the release and the
    // second after it.
    EXPECT_EQ(m_strings.Count(WM_STR_GET_MESSAGE_TEXT), 2 * 5 * 246);
}

TEST_F(KeyNameTableTest, WithoutStringResourcesEveryEntryIsNamelessAndShown)
{
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr);
    std::unique_ptr<KeyNameTable> built = BuiltTable(6);
    KeyNameTable& table = *built;
    EXPECT_EQ(table.EntryCount(), 246u);
    // Set 6 excludes character 160 when a text names it, as "0xA0" does. The entry whose own key
    // code is 160 has no text here, so it stays in the table.
    EXPECT_EQ(table.HasKeyCode(160), 1);
    EXPECT_EQ(table.GetKeyText(160), "");
}
} // namespace
