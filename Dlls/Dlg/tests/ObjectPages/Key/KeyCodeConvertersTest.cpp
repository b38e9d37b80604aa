// The key-code converters and the key text tables, without windows: the key table, each font kind's
// bytes that its font cannot show, the label forms, typed labels, the registry's fallbacks and its
// life from creation to destruction.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "ObjectPages/Key/CKeyTextTable.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "ObjectPages/Key/KeyCodeConverterRegistry.h"
#include "ObjectPages/Key/KeyValueTable.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace KeyCodeConvertersTests
{
// The labels the string resources give: a character key's byte as "0x.." and a word key's word, unless
// the test names another text for a key index; indices in m_unanswered get no text.
class KeyCodeConvertersTest : public ::testing::Test
{
protected:
    // The answering lambda keeps only `this` and looks at m_labels and m_unanswered when a message
    // arrives, so a test may fill them after construction, as long as it does so before the
    // converter or table under test asks for its labels.
    KeyCodeConvertersTest()
        : m_strings([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              // The text number is the key index plus a fixed offset, so the subtraction recovers
              // the key: text 65290 is key 1023 and text 65535 is key 1268.
              const int index = static_cast<int>(wParam) - KeyValueTable::kLabelTextOffset;
              // Returning 0 leaves the caller's CString untouched instead of emptying it.
              // UnansweredLabelKeepsThePreviousTextOnlyInTheConverters relies on this to tell a
              // carried-over label from an empty one.
              if (message != WM_STR_GET_MESSAGE_TEXT || m_unanswered.count(index) != 0)
                  return 0;
              *reinterpret_cast<CString*>(lParam) = LabelOf(index);
              return 1;
          })
    {
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    }
    // The slot is cleared in the destructor body, while m_process and m_strings still exist, so
    // the table does not keep the handle of a window that is about to go.
    ~KeyCodeConvertersTest() override { m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr); }

    // A label named by the test wins over the default forms. Without one, key 1121 gives "Word
    // 1121" and key 1033, whose code is 65, gives "0x41". The word form keeps its key index so
    // that each such label is unique and can be looked up in reverse.
    CString LabelOf(int index) const
    {
        const auto named = m_labels.find(index);
        if (named != m_labels.end())
            return named->second;
        CString text;
        if (KeyValueTable::IsWordKeyIndex(index) || index < KeyValueTable::kFirstCharacterIndex)
            text.Format("Word %d", index);
        else
            text.Format("0x%02X", KeyValueTable::CodeOfIndex(index));
        return text;
    }

    // Load asks for the labels at once, so the series, m_labels and m_unanswered must be set
    // before this call; later changes do not reach the returned converter. The kind must be one
    // that Find knows, since its result is dereferenced unchecked; the tests pass 1, 2, 6, 7 and
    // 8.
    std::unique_ptr<KeyCodeConverter> Loaded(int kind)
    {
        auto converter = std::make_unique<KeyCodeConverter>(*KeyFontKinds::Find(kind));
        converter->Load();
        return converter;
    }

    // Declaration order matters: m_strings comes last, so it is destroyed first, before the map
    // and set its script reads and before the process that holds the slot table.
    SlotTableProcess m_process;
    std::map<int, CString> m_labels;
    std::set<int> m_unanswered;
    RecordingWindow m_strings;
};

// Builds the one-byte text a converter is expected to show. Values above 127 stay a single byte,
// so 129 becomes "\x81".
CString Char(int byte)
{
    CString text;
    text.Format("%c", byte);
    return text;
}

// Uses no fixture because the codes come from the key table alone, without any label text.
TEST(KeyValueTableTest, EveryKeyIndexHasItsOwnCode)
{
    struct Case
    {
        int index;
        uint32_t code;
    };
    // Most cases sit at the ends of runs of consecutive codes, where a shifted run would show.
    // Codes do not simply follow the index: 1236 gives 160 but 1237 gives 224, because 161 to 223
    // belong to keys 1123 to 1185. Indices 1003 and 1269 lie just outside the range and give 0.
    const Case cases[] = {{1004, 0xFE11}, {1006, 0xFE13}, {1007, 0xFE16}, {1013, 0xFE1A}, {1018, 0xFFC0},
                          {1022, 0xFFC4}, {1023, 48},     {1033, 65},     {1084, 122},    {1085, 33},
                          {1116, 126},    {1117, 0xFF87}, {1120, 0xFF7F}, {1121, 13},     {1122, 32},
                          {1123, 177},    {1167, 166},    {1168, 221},    {1180, 176},    {1185, 165},
                          {1190, 0xFFF2}, {1193, 0xFFB3}, {1194, 0xFFB0}, {1200, 0xFFB9}, {1201, 8},
                          {1202, 0xFF89}, {1203, 0xFFBA}, {1204, 128},    {1236, 160},    {1237, 224},
                          {1268, 255},    {1003, 0},      {1269, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.code, KeyValueTable::CodeOfIndex(c.index)) << "key index " << c.index;
    // insert reports false for a code already in the set, which names the repeated key. Unique
    // codes are what lets a code be turned back into one key. The final size follows from the
    // range: 1268 - 1004 + 1 = 265.
    std::set<uint32_t> codes;
    for (int index = KeyValueTable::kFirstKeyIndex; index <= KeyValueTable::kLastKeyIndex; ++index)
        EXPECT_TRUE(codes.insert(KeyValueTable::CodeOfIndex(index)).second) << "code of " << index << " twice";
    EXPECT_EQ(265u, codes.size());
}

// Which bytes each kind's font shows: a shown byte labels its key with the character, a byte it
// cannot show leaves the key without a label and without a code.
TEST_F(KeyCodeConvertersTest, EachKindShowsOnlyTheBytesItsFontHas)
{
    struct Case
    {
        int kind;
        std::vector<int> hidden;
        std::vector<int> shown;
    };
    // No labels are overridden here, so each character key is labelled with its own byte and a
    // hidden result can only come from the kind's rule. Neighbouring bytes mark the borders, such
    // as 160 hidden and 161 shown. Byte 173 separates the kinds: 1, 6, 7 and 8 show it, 2 does
    // not.
    const Case cases[] = {
        {1, {128, 129, 160, 224, 255}, {65, 161, 173, 176, 220, 223}},
        {2, {128, 129, 152, 160, 173}, {65, 161, 174, 224, 255}},
        {6, {129, 131, 136, 144, 152, 160}, {128, 130, 161, 173, 224}},
        {7, {129, 131, 136, 138, 140, 144, 152, 154, 156, 159, 160, 161, 165}, {128, 130, 158, 162, 173, 255}},
        {8, {152, 160}, {128, 129, 161, 173, 255}},
    };
    for (const Case& c : cases)
    {
        auto converter = Loaded(c.kind);
        for (int byte : c.hidden)
        {
            EXPECT_EQ("", converter->FormatKeyCode(byte)) << "kind " << c.kind << " byte " << byte;
            EXPECT_FALSE(converter->IsKnownKeyCode(byte)) << "kind " << c.kind << " byte " << byte;
            EXPECT_EQ("", converter->FormatCharacterCode(byte)) << "kind " << c.kind << " byte " << byte;
        }
        for (int byte : c.shown)
        {
            EXPECT_EQ(Char(byte), converter->FormatKeyCode(byte)) << "kind " << c.kind << " byte " << byte;
            EXPECT_TRUE(converter->IsKnownKeyCode(byte)) << "kind " << c.kind << " byte " << byte;
            // The reverse lookup returns the same byte because no two shown keys share a label in
            // this setup; LaterKeyOfTheSameLabelTakesTheText covers the case where they do.
            EXPECT_EQ(static_cast<uint32_t>(byte), converter->KeyCodeOfText(Char(byte))) << "kind " << c.kind;
            EXPECT_EQ(Char(byte), converter->FormatCharacterCode(byte)) << "kind " << c.kind << " byte " << byte;
        }
    }
}

// The older series' tables hold the 246 keys from 1023 (texts 65290 to 65535), without the function
// keys of 1004 to 1022, and answer both ways over them; the Seva tables hold all 265.
TEST_F(KeyCodeConvertersTest, EachSeriesTableHoldsItsKeySetAndAnswersBothWays)
{
    const struct
    {
        const DialogSeries& series;
        int keys;
        // firstText is the first key's index plus the label offset of 64267: 1004 gives 65271 and
        // 1023 gives 65290. The key counts follow from the same starts, as 1268 - 1023 + 1 = 246.
        int firstText;
    } rows[] = {{SevaDialogSeries(), 265, 65271}, {LobiDialogSeries(), 246, 65290}, {TavoDialogSeries(), 246, 65290}};
    for (const auto& row : rows)
    {
        // The series must be set before the converter loads, since it decides which keys are asked
        // for. Clearing the recorder in between makes the count below cover this one load and not
        // the previous row's.
        DialogLibraryState::SetSeries(row.series);
        m_strings.Clear();
        auto western = Loaded(2);
        const std::vector<WPARAM> asked = m_strings.WParamsOf(WM_STR_GET_MESSAGE_TEXT);
        // This is an ASSERT because front() and back() below need a list that is not empty.
        ASSERT_EQ(static_cast<int>(asked.size()), row.keys) << row.series.name;
        EXPECT_EQ(static_cast<int>(asked.front()), row.firstText) << row.series.name;
        EXPECT_EQ(asked.back(), 65535u) << row.series.name;
        const bool functionKeys = row.keys == 265;
        EXPECT_EQ(western->EntryOf(1004) != nullptr, functionKeys) << row.series.name;
        EXPECT_EQ(western->KeyCodeOfIndex(1018), functionKeys ? 0xFFC0u : 0u) << row.series.name;
        EXPECT_EQ(western->FormatKeyCode(0xFE11).IsEmpty(), !functionKeys) << row.series.name;
        // both ways over the shared keys; an unknown name or code gives 0 or an empty text
        EXPECT_EQ(western->KeyCodeOfText("A"), 65u) << row.series.name;
        EXPECT_EQ(western->FormatKeyCode(65), "A") << row.series.name;
        EXPECT_EQ(western->KeyCodeOfIndex(1023), 48u) << row.series.name;
        EXPECT_EQ(western->KeyCodeOfIndex(1268), 0xFFu) << row.series.name;
        EXPECT_EQ(western->KeyCodeOfText("no such key"), 0u) << row.series.name;
        EXPECT_TRUE(western->FormatKeyCode(0x12345).IsEmpty()) << row.series.name;
    }
    // The series is library state that outlives the test, and later tests expect the 265 keys of
    // the Seva table.
    DialogLibraryState::SetSeries(SevaDialogSeries());
}

// An older series' registry in font kind 1 over its 246 keys: each key's code in key order, the bytes
// the kind leaves out hidden, and the function keys known by code even when hidden.
TEST_F(KeyCodeConvertersTest, AnOlderKindOneRegistryAnswersEveryKeyAndItsFunctionKeys)
{
    struct Run
    {
        int firstKey;
        std::vector<uint32_t> codes; // one code, counting up over the run, or one code per key
        int lastKey;
    };
    // Both run ends are inclusive. The run from 1123 with the single code 0xB1 counts up, so key
    // 1166 has 0xB1 + 43 = 0xDC; the run from 1186 lists its codes, so key 1190 takes the fifth,
    // 0xFFF2.
    const Run runs[] = {
        {1023, {0x30}, 1032}, {1033, {0x41}, 1058}, {1059, {0x61}, 1084}, {1085, {0x21}, 1099},
        {1100, {0x3A}, 1106}, {1107, {0x5B}, 1112}, {1113, {0x7B}, 1116},
        {1117, {0xFF87, 0xFF88, 0xFF84, 0xFF7F, 0x0D, 0x20}, 1122},
        {1123, {0xB1}, 1166}, {1167, {0xA6}, 1167}, {1168, {0xDD}, 1168}, {1169, {0xA7}, 1177},
        {1178, {0xDE, 0xDF, 0xB0}, 1180}, {1181, {0xA1}, 1185},
        {1186, {0xFF81, 0xFF80, 0xFF85, 0xFF86, 0xFFF2, 0xFFF3, 0xFFB2, 0xFFB3, 0xFFB0, 0xFFB4, 0xFFB5, 0xFFB6, 0xFFB7,
                0xFFB8, 0xFFB9, 0x08, 0xFF89, 0xFFBA},
         1203},
        {1204, {0x80}, 1236}, {1237, {0xE0}, 1268},
    };
    const auto isFunctionKey = [](int key) { return (key >= 1117 && key <= 1122) || (key >= 1186 && key <= 1203); };
    const auto isSkipped = [](uint32_t code) { return (code >= 0x80 && code <= 0xA0) || (code >= 0xE0 && code <= 0xFF); };
    DialogLibraryState::SetSeries(LobiDialogSeries());
    // Key 1190 has the code 0xFFF2, which kind 1 does not leave out. It is hidden because its
    // label names byte 0x85, which shows that this kind judges a key by its label and not by its
    // code.
    m_labels = {{1190, "0x85"}}; // a function key whose label names a byte the kind leaves out
    KeyCodeConverterRegistry registry;
    registry.SetKind(1);
    EXPECT_EQ(1, registry.Kind());
    int keys = 0;
    for (const Run& run : runs)
        for (int key = run.firstKey; key <= run.lastKey; ++key, ++keys)
        {
            const int place = key - run.firstKey;
            const uint32_t code = run.codes.size() == 1 ? run.codes[0] + static_cast<uint32_t>(place) : run.codes[place];
            // A hidden key gives code 0 for its index and its code counts as unknown. IsWordKey
            // below is independent of this and still answers true for the hidden key 1190.
            const bool hidden = key == 1190 || (!isFunctionKey(key) && isSkipped(code));
            EXPECT_EQ(hidden ? 0u : code, registry.KeyCodeOfIndex(key)) << key;
            EXPECT_EQ(!hidden, registry.IsKnownKeyCode(code)) << key;
            EXPECT_EQ(isFunctionKey(key), registry.IsWordKey(code)) << key;
        }
    EXPECT_EQ(246, keys);
    EXPECT_EQ(0u, registry.KeyCodeOfIndex(1022)) << "the older key set starts at 1023";
    EXPECT_FALSE(registry.IsWordKey(0xFFC0));
    DialogLibraryState::SetSeries(SevaDialogSeries());
}

TEST_F(KeyCodeConvertersTest, KeyIndicesGiveCodesOfDisplayableKeysAndWordKeysAreKnownByCode)
{
    auto western = Loaded(2);
    EXPECT_EQ(48u, western->KeyCodeOfIndex(1023));
    EXPECT_EQ(0xFE1Au, western->KeyCodeOfIndex(1013));
    EXPECT_EQ(0u, western->KeyCodeOfIndex(1205)) << "byte 129 is not displayable in kind 2";
    EXPECT_EQ(0u, western->KeyCodeOfIndex(1003));
    EXPECT_EQ(0u, western->KeyCodeOfIndex(1269));
    // If the index were cut to 16 bits, this value would become 1023 and wrongly answer 48.
    EXPECT_EQ(0u, western->KeyCodeOfIndex(0x10000 + 1023)) << "an index beyond 16 bits is no key";
    EXPECT_EQ("Word 1121", western->FormatKeyCode(13));
    EXPECT_EQ(13u, western->KeyCodeOfText("Word 1121"));
    EXPECT_TRUE(western->IsWordKey(13));
    EXPECT_TRUE(western->IsWordKey(0xFF89));
    EXPECT_FALSE(western->IsWordKey(48));
    EXPECT_FALSE(western->IsWordKey(0xFE11)) << "system keys are not word keys";
    EXPECT_FALSE(western->IsWordKey(0x12345));
}

// Keys 1023 and 1024 have the codes 48 and 49. The text lookup holds one code per text, so the
// later key replaces the earlier one there, while the lookup from code to text keeps both entries.
// Turning a code into text and back can therefore end at another key.
TEST_F(KeyCodeConvertersTest, LaterKeyOfTheSameLabelTakesTheText)
{
    m_labels = {{1023, "Same"}, {1024, "Same"}};
    auto converter = Loaded(8);
    EXPECT_EQ(49u, converter->KeyCodeOfText("Same"));
    EXPECT_EQ("Same", converter->FormatKeyCode(48)) << "the earlier key keeps its label";
    EXPECT_EQ(0u, converter->KeyCodeOfText(""));
    EXPECT_EQ(0u, converter->KeyCodeOfText("same")) << "texts compare exactly";
}

TEST_F(KeyCodeConvertersTest, LabelFormsAreReadAsTheirLowByte)
{
    // "0x141" names byte 0x41; "0x" with no digits reads 0; "0X41" and "x41" are words.
    m_labels = {{1023, "0x141"}, {1024, "0x"}, {1025, "0X41"}, {1026, "x41"}};
    // The codes 48 to 51 asked for below belong to the keys 1023 to 1026; the byte named in a
    // label changes only the text shown, not the key's code.
    auto converter = Loaded(8);
    EXPECT_EQ("A", converter->FormatKeyCode(48));
    EXPECT_EQ("", converter->FormatKeyCode(49)) << "byte 0 labels nothing";
    // An empty label alone does not mean that a key is hidden, so FormatKeyCode cannot stand in
    // for IsKnownKeyCode.
    EXPECT_TRUE(converter->IsKnownKeyCode(49)) << "yet the key is displayable";
    EXPECT_EQ("0X41", converter->FormatKeyCode(50));
    EXPECT_EQ("x41", converter->FormatKeyCode(51));
}

TEST_F(KeyCodeConvertersTest, TypedLabelsAreConvertedAndJudgedByTheKindsRule)
{
    struct Case
    {
        int kind;
        const char* typed;
        const char* converted;
        bool unavailable;
    };
    // The same input can differ by kind: "0xAD" is byte 173, which kind 1 turns into its character
    // and kind 2 empties. A word that labels no key passes kind 1 unchanged and is emptied by the
    // others.
    const Case cases[] = {
        // kind 1 judges only codes, by the label the code would show
        {1, "0x41", "A", false},
        {1, "0x81", "", true},
        {1, "0xE0", "", true},
        {1, "0xAD", "\xAD", false},
        {1, "Word 1121", "Word 1121", false},
        {1, "Nothing", "Nothing", false},
        // the others look words up and judge codes by their bytes
        {2, "0x41", "A", false},
        {2, "0xAD", "", true},
        {2, "0x81", "", true},
        {2, "0x141", "A", false},
        {2, "Word 1121", "Word 1121", false},
        {2, "Nothing", "", true},
        {6, "0x81", "", true},
        {6, "0x80", "\x80", false},
        {7, "0xA5", "", true},
        {8, "0x81", "\x81", false},
        {8, "0x98", "", true},
    };
    for (const Case& c : cases)
    {
        auto converter = Loaded(c.kind);
        CString text = c.typed;
        // The call both judges the text and rewrites it in place, so it must run before the
        // comparison below, and each case needs its own fresh copy.
        EXPECT_EQ(c.unavailable, converter->IsUnavailableKeyText(text)) << "kind " << c.kind << " " << c.typed;
        EXPECT_EQ(CString(c.converted), text) << "kind " << c.kind << " " << c.typed;
    }
}

// Without the string resources a converter's label is the text of the key before; a key text table's
// stays empty.
TEST_F(KeyCodeConvertersTest, UnansweredLabelKeepsThePreviousTextOnlyInTheConverters)
{
    m_unanswered = {1024, 1025};
    auto converter = Loaded(2);
    EXPECT_EQ("0", converter->FormatKeyCode(48));
    EXPECT_EQ("0", converter->FormatKeyCode(49)) << "the converted text of 1023 carries over";
    // Keys 1023, 1024 and 1025 all end up with the text "0", so the reverse lookup gives the code
    // of 1025, which is 50. The table below leaves the two unanswered keys empty, and "0" stays
    // with 48.
    EXPECT_EQ(50u, converter->KeyCodeOfText("0")) << "the last key with the text takes it";

    CKeyTextTable2 table;
    table.Build();
    EXPECT_EQ("0", table.TextOfValue(48));
    EXPECT_EQ("", table.TextOfValue(49));
    EXPECT_EQ(48u, table.ValueOfText("0"));
}

TEST_F(KeyCodeConvertersTest, RegistryAnswersThroughTheCurrentKindAndFallsBackWithoutOne)
{
    KeyCodeConverterRegistry registry;
    EXPECT_EQ(0, m_strings.Count(WM_STR_GET_MESSAGE_TEXT)) << "nothing is read before the first question";
    // None of these kinds has a converter. The first question still loads all five real ones, 5 x
    // 265 = 1325 label requests, and the later rounds add none. The typed text stays "0x41"
    // because no converter is there to turn it into "A".
    for (int kind : {0, 3, 4, 5, 9})
    {
        registry.SetKind(kind);
        CString typed = "0x41";
        EXPECT_EQ("", registry.FormatKeyCode(48)) << kind;
        EXPECT_EQ(0u, registry.KeyCodeOfText("0")) << kind;
        EXPECT_EQ("", registry.FormatCharacterCode(48)) << kind;
        EXPECT_FALSE(registry.IsUnavailableKeyText(typed)) << kind;
        EXPECT_EQ("0x41", typed) << kind;
        EXPECT_EQ(0u, registry.KeyCodeOfIndex(1023)) << kind;
        EXPECT_FALSE(registry.IsWordKey(13)) << kind;
        EXPECT_FALSE(registry.IsKnownKeyCode(48)) << kind;
    }
    EXPECT_EQ(5 * KeyValueTable::kKeyCount, m_strings.Count(WM_STR_GET_MESSAGE_TEXT))
        << "the first question made and loaded the five converters once";

    // Changing the kind only selects another converter that is already loaded: byte 129 is hidden
    // in kind 1 and shown in kind 8, and the request count checked at the end has not grown.
    registry.SetKind(1);
    EXPECT_EQ("", registry.FormatKeyCode(129));
    registry.SetKind(8);
    EXPECT_EQ(Char(129), registry.FormatKeyCode(129));
    EXPECT_EQ(1205 - 1204 + 128u, registry.KeyCodeOfIndex(1205));
    EXPECT_TRUE(registry.IsWordKey(13));

    // Kind 8 is still selected here, yet the answers fall back to empty as they do for a kind
    // without a converter. The unchanged request count shows that CreateConverters loaded nothing.
    registry.DestroyConverters();
    registry.CreateConverters();
    EXPECT_EQ("", registry.FormatKeyCode(48)) << "once destroyed the converters are not made again";
    EXPECT_EQ(5 * KeyValueTable::kKeyCount, m_strings.Count(WM_STR_GET_MESSAGE_TEXT));
}

// The key text tables of character sets 2 and 6 on the converters' byte table.
TEST_F(KeyCodeConvertersTest, KeyTextTablesOfSetsTwoAndSix)
{
    CKeyTextTable2 western;
    CKeyTextTable6 centralEuropean;
    western.Build();
    centralEuropean.Build();
    // The casts give both list elements the same pointer type, without which the loop's braced
    // list has no type to deduce. The checks inside cover what the two sets share; bytes 128 and
    // 173, where they may differ, are checked after the loop.
    for (CKeyTextTable* table : {static_cast<CKeyTextTable*>(&western), static_cast<CKeyTextTable*>(&centralEuropean)})
    {
        EXPECT_EQ(0u, table->ValueOfText(Char(129)));
        EXPECT_EQ("", table->TextOfValue(129));
        EXPECT_EQ(0u, table->ValueOfId(1205));
        EXPECT_FALSE(table->HasValue(129));
        EXPECT_EQ("", table->DisplayTextOfValue(152));
        EXPECT_EQ(0u, table->ValueOfText(""));
        EXPECT_EQ(65u, table->ValueOfId(1033));
        CString typed = "0x81";
        // True means the text was emptied: "0x81" is byte 129, which neither set shows.
        EXPECT_TRUE(table->NormaliseText(typed));
        EXPECT_EQ("", typed);
    }
    EXPECT_EQ("", western.TextOfValue(173));
    EXPECT_EQ(Char(173), centralEuropean.TextOfValue(173));
    EXPECT_EQ(Char(128), centralEuropean.DisplayTextOfValue(128));
}

// Tables 7 and 8 of the key button page: an index outside 1004..1268 has no code, a "0x" label is the
// character of its byte unless the table blanks it, and an unknown word is emptied.
TEST_F(KeyCodeConvertersTest, TablesSevenAndEightBlankOnlyTheirOwnCodes)
{
    // Table 7 blanks single bytes, not a whole range: 0x9C (156) is emptied while its neighbour
    // 0x9B (155) is kept. "0x20" is read as a byte and gives a space, although code 32 belongs to
    // the word key 1122.
    const struct
    {
        int kind;
        const char* typed;
        const char* converted;
        bool emptied;
    } cases[] = {
        {7, "0x9C", "", true},          {7, "0x9B", "\x9B", false}, {7, "0x82", "\x82", false},
        {7, "0x8A", "", true},          {8, "0x20", " ", false},    {8, "0xA0", "", true},
        {8, "No such key", "", true},   {7, "0x41", "A", false},
    };
    for (const auto& c : cases)
    {
        auto converter = Loaded(c.kind);
        CString text = c.typed;
        EXPECT_EQ(c.emptied, converter->IsUnavailableKeyText(text)) << "table " << c.kind << " " << c.typed;
        EXPECT_EQ(CString(c.converted), text) << "table " << c.kind << " " << c.typed;
    }
    for (int kind : {7, 8})
    {
        auto converter = Loaded(kind);
        EXPECT_EQ(0u, converter->KeyCodeOfIndex(1003)) << kind;
        EXPECT_EQ(0u, converter->KeyCodeOfIndex(1269)) << kind;
        EXPECT_EQ(0xFE11u, converter->KeyCodeOfIndex(1004)) << kind;
        EXPECT_EQ(0xFFu, converter->KeyCodeOfIndex(1268)) << kind;
    }
}
} // namespace KeyCodeConvertersTests
