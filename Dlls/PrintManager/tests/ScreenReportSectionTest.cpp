// The screen operations of the screen writers: the object list, the part sections and the address
// list of one screen, over a core double that holds the screen's cached list and a screen-object
// library double that knows each object by its reference: its type code, its name and its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "CBaseScreenReportWriter.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartWriterFixture.h"
#include "PrintManagerSeries.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace ScreenReportSectionTests
{
// The same two codes go into the layout and into the marker items that SetParts builds. They have
// to agree for the list to recognise where a group begins and ends.
constexpr uint32_t kBegin = 100;
constexpr uint32_t kEnd = 99;
const ObjectGroupLayout kScreenLayout = {2, 0, 100, 1, kBegin, kEnd};

// The formats the object and address lines use; every other text is "T<n>".
LRESULT AnswerFormats(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Three text numbers get real format strings, because the writer fills these with values. Text
    // 537 with 1, "Motors" and "T536" becomes "1: Motors (T536)". Other numbers fall through to
    // AnswerPrintText.
    const std::map<WPARAM, const char*> formats = {
        {524, "%d: %s,%s,%s,%s,%s"}, {537, "%d: %s (%s)"}, {530, "%d/%d %s"}};
    const auto format = formats.find(wParam);
    if (format == formats.end())
        return AnswerPrintText(message, wParam, lParam);
    *reinterpret_cast<CString*>(lParam) = format->second;
    return 1;
}

// What the library double knows of one object. The texts are in the order name, kind name,
// address, trigger type, trigger, which AnswerObjects relies on when it copies them by index.
struct Part
{
    int32_t typeCode;
    std::string texts[5]; // what the object's query fills in
};

class ScreenReportSectionTest : public PartWriterFixture
{
protected:
    ScreenReportSectionTest()
    {
        // The string window already sits in its slot from the base fixture, so replacing its
        // script is enough.
        m_strings.SetScript(AnswerFormats);
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_SCREEN_ENTITIES, m_objects);
        m_screen.ScreenKind() = 0;
        m_screen.ScreenNumber() = 12;
    }

    // The screen's parts section: objects by reference, "[" / "]" markers, "[name" / "]name" the markers
    // of a named group (both carry the name), "[2" a marker of the linked group 2.
    void SetParts(std::initializer_list<std::string> items)
    {
        // SetParts appends to m_cached and does not empty it. A test that fills the list a second
        // time has to call RemoveAll first, or the earlier items stay in front.
        m_cached.SetLayout(kScreenLayout);
        for (const std::string& item : items)
        {
            CObjectGroupItem* entry = nullptr;
            if (item[0] == '[' || item[0] == ']')
            {
                // A digit straight after the bracket means a linked group: "[2" gives number 2 and
                // an empty name. "[Motors" gives number 0 and the name "Motors", and a lone "["
                // gives 0 and an empty name. The cast to unsigned char is there because
                // std::isdigit is undefined for negative values.
                const bool linked = item.size() > 1 && std::isdigit(static_cast<unsigned char>(item[1]));
                entry = new CObjectGroupItem(item[0] == '[' ? kBegin : kEnd, linked ? std::stoi(item.substr(1)) : 0,
                                             linked ? "" : item.substr(1).c_str());
            }
            else
                entry = new CObjectGroupItem(static_cast<uint32_t>(std::stoul(item)), 0, "");
            m_cached.InsertAt(entry, 1, -1);
        }
    }

    // Hands the cached list over by assigning it to the record the writer sent. With m_coreAnswers
    // false the request is refused, which plays a missing core.
    LRESULT AnswerCore(UINT message, LPARAM lParam)
    {
        if (message != WM_CORE_GET_SCREEN_OBJECTS || !m_coreAnswers)
            return 0;
        reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects = m_cached;
        return 1;
    }

    // Plays the screen-object library for three requests: the texts of one object, the type codes
    // of a whole list, and the records of a whole list. Other messages get 0.
    LRESULT AnswerObjects(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SE_QUERY_OBJECT)
        {
            auto* texts = reinterpret_cast<ObjectTextRecord*>(lParam);
            // The lookup throws for an unknown reference, so a test that prints the object list
            // must enter its objects in m_parts first.
            const Part& part = m_parts.at(static_cast<uint32_t>(wParam));
            CString* fields[] = {&texts->m_Name, &texts->m_KindName, &texts->m_AddressText,
                                 &texts->m_TriggerTypeText, &texts->m_TriggerText};
            for (int i = 0; i < 5; ++i)
                *fields[i] = part.texts[i].c_str();
            return 1;
        }
        // The cast comes after the query branch because that message carries an ObjectTextRecord
        // in lParam, while the list requests carry a SelectionListRecord.
        auto* request = reinterpret_cast<SelectionListRecord*>(lParam);
        if (message == WM_SE_GET_TYPE_CODES)
        {
            for (int i = 0; i < request->m_Objects.GetItemCount(); ++i)
            {
                const uint32_t reference = request->m_Objects.GetObjectReference(i);
                // Reference 0 gets code 15, an object in m_parts its own code, and an unknown one
                // -1 stored as an unsigned value.
                request->m_Values[i] =
                    static_cast<DWORD>(reference == 0 ? 15 : m_parts.count(reference) ? m_parts.at(reference).typeCode : -1);
            }
            return 1;
        }
        if (message == WM_SE_GET_RECORD_OF_ITEM)
        {
            // Null records are skipped. The name is built from the reference, so object 7 is
            // called "P7" and its section can be found among the calls by that name.
            for (int i = 0; i < request->m_Records.GetSize(); ++i)
                if (auto* record = static_cast<PartsRecord*>(request->m_Records[i]))
                    record->NameText() = ("P" + std::to_string(request->m_Objects.GetObjectReference(i))).c_str();
            // The names are filled in even when the answer is a refusal, so a writer that ignored
            // the answer would print sections and be noticed.
            return m_recordsAnswer;
        }
        return 0;
    }

    CObjectGroupList m_cached{FALSE};
    std::map<uint32_t, Part> m_parts;
    bool m_coreAnswers = true;
    LRESULT m_recordsAnswer = 1;
    RecordingWindow m_core{[this](UINT message, WPARAM, LPARAM lParam) { return AnswerCore(message, lParam); }};
    RecordingWindow m_objects{[this](UINT message, WPARAM wParam, LPARAM lParam)
                              { return AnswerObjects(message, wParam, lParam); }};
    ScreenFileRequest m_screen;
    // This writer uses one fixed series table; tests about other tables build their own writer on
    // the same settings.
    CBaseScreenReportWriter m_writer{&m_settings, SevaPrintManagerSeries()};
};

// The recorded form of one printed text line, with 0 as its last argument.
std::string Line(const std::string& text)
{
    return "PrintTextLine(\"" + text + "\",0)";
}

// Markers and parts share one counter, so two groups and three parts take the numbers 1 to 7. A
// closing marker repeats the group's name, and an unnamed group shows T539. Types 509 and 501 have
// titles of their own, T6001 and T4002, while 534 falls back to the kind name from the query.
// Empty texts at the end leave no trailing commas: Pump ends after "D100".
TEST_F(ScreenReportSectionTest, TheObjectListNumbersGroupsAndPartsInOneRun)
{
    m_parts[7] = {509, {"Pump", "query kind", "D100", "", ""}};
    m_parts[8] = {534, {"Valves", "query kind", "", "", ""}};
    m_parts[9] = {501, {"Start", "", "M1", "On", "M2"}};
    SetParts({"[Motors", "7", "]Motors", "8", "[", "9", "]"});
    EXPECT_EQ(m_writer.PrintObjectList(&m_screen), 1);
    EXPECT_TRUE(CallsAre(Calls(), {Row(3071, "", 0), Heading(523),
                                   Line("1: Motors (T536)"),
                                   Line("2: Pump,T6001,D100"),
                                   Line("3: Motors (T538)"),
                                   Line("4: Valves,query kind"),
                                   Line("5: T539 (T536)"),
                                   Line("6: Start,T4002,M1,On,M2"),
                                   Line("7: T539 (T538)"),
                                   "DrawRule(1)"}));
    EXPECT_EQ(m_screen.m_Objects.GetItemCount(), 0) << "the screen record's copy of the list is emptied";
}

TEST_F(ScreenReportSectionTest, LinkedGroupMarkersAreDroppedAndAMissingCoreGivesOnlyTheFrame)
{
    m_parts[7] = {509, {"Pump", "", "", "", ""}};
    // Linked markers take neither a line nor a number, so Pump is number 1.
    SetParts({"[2", "7", "]2"});
    EXPECT_EQ(m_writer.PrintObjectList(&m_screen), 1);
    EXPECT_TRUE(CallsAre(Calls(), {Row(3071, "", 0), Heading(523), Line("1: Pump,T6001"), "DrawRule(1)"}));

    // With the core refusing, the heading and the closing rule are still printed and the answer is
    // 0. A null screen gives 0 as well and also ends with the rule.
    m_coreAnswers = false;
    Device().Clear();
    EXPECT_EQ(m_writer.PrintObjectList(&m_screen), 0);
    EXPECT_TRUE(CallsAre(Calls(), {Row(3071, "", 0), Heading(523), "DrawRule(1)"}));
    Device().Clear();
    EXPECT_EQ(m_writer.PrintObjectList(nullptr), 0);
    EXPECT_EQ(Calls().back(), "DrawRule(1)");
}

// A part kind without a section (525, or a code the library does not know) used to cost the screen the
// details of every part: the other parts print, and the answer says that one was left out.
TEST_F(ScreenReportSectionTest, APartWithoutASectionLeavesTheOthersPrinted)
{
    // The texts can stay empty because these sections take the part's name from the record, as
    // "P7" or "P9".
    m_parts[7] = {509, {}};
    m_parts[8] = {525, {}};
    m_parts[9] = {501, {}};
    m_parts[10] = {-1, {}};
    // The answer is 1 only when no part was left out, and printed counts the sections that must
    // appear anyway. Group markers have no section and do not lower the answer. In the second case
    // 7 and 9 print while 525 is skipped, which gives two sections and answer 0.
    const struct
    {
        const char* name;
        std::initializer_list<std::string> items;
        int answer;
        int printed;
    } cases[] = {
        {"known kinds and a group", {"[", "7", "]", "9"}, 1, 2},
        {"a keypad design among them", {"7", "8", "9"}, 0, 2},
        {"an object without a code", {"10", "9"}, 0, 1},
    };
    for (const auto& c : cases)
    {
        m_cached.RemoveAll();
        SetParts(c.items);
        Device().Clear();
        EXPECT_EQ(m_writer.PrintObjectSections(&m_screen, 1), c.answer) << c.name;
        // Call 0 is the rule and call 1 the title. With 1 as the second argument the title is text
        // 527; the next test passes 0 and gets the screen's type and number.
        EXPECT_EQ(Calls()[1], Line(TextOf(527))) << c.name;
        const int lamps = static_cast<int>(std::count(Calls().begin(), Calls().end(), Row(1005, "P7", 0)));
        const int buttons = static_cast<int>(std::count(Calls().begin(), Calls().end(), Row(1005, "P9", 0)));
        EXPECT_EQ(lamps + buttons, c.printed) << c.name;
        // Object 9 is last in each list, so finding its row proves that the writer went on past
        // the part it could not print.
        EXPECT_EQ(buttons, 1) << c.name;
    }
}

TEST_F(ScreenReportSectionTest, TheTitleIsWrittenEvenWhenARequestFails)
{
    m_parts[9] = {501, {}};
    SetParts({"9"});
    // The title joins the screen type's text, " - " and the number, so kind 5, which has no text,
    // leaves " - 12". It needs neither the core nor the library, and so it must appear in the two
    // failing cases too.
    const struct
    {
        const char* name;
        int32_t screenKind;
        bool core;
        LRESULT records;
        const char* title;
    } cases[] = {
        {"base screen", 0, true, 1, "T66 - 12"},
        {"library screen", 2, true, 1, "T2504 - 12"},
        {"unknown kind", 5, true, 1, " - 12"},
        {"no core", 0, false, 1, "T66 - 12"},
        {"records refused", 1, true, 0, "T67 - 12"},
    };
    for (const auto& c : cases)
    {
        m_screen.ScreenKind() = c.screenKind;
        m_coreAnswers = c.core;
        m_recordsAnswer = c.records;
        Device().Clear();
        const int answer = m_writer.PrintObjectSections(&m_screen, 0);
        EXPECT_EQ(answer, c.core && c.records == 1 ? 1 : 0) << c.name;
        // The checks below index the first two calls, so the test stops here if they are missing.
        ASSERT_GE(Calls().size(), 2u) << c.name;
        EXPECT_EQ(Calls()[0], "DrawRule(1)") << c.name;
        EXPECT_EQ(Calls()[1], Line(c.title)) << c.name;
        EXPECT_EQ(Calls().size() > 2, answer == 1) << c.name << ": the part's section only after every answer";
    }
    Device().Clear();
    // A null screen prints nothing at all here, unlike PrintObjectList, which still writes its
    // frame.
    EXPECT_EQ(m_writer.PrintObjectSections(nullptr, 1), 0);
    EXPECT_TRUE(Calls().empty()) << "no screen, no title";
}

// Builds one address entry with its texts in the given order. The caller owns the result and
// passes it on through TakeOwnership.
BrowserAddressEntry* AddressEntry(AddressHandle handle, int32_t unit, std::initializer_list<const char*> texts)
{
    auto* entry = new BrowserAddressEntry;
    entry->m_Handle = handle;
    entry->m_Unit = unit;
    for (const char* text : texts)
        entry->m_ReferenceTexts.Add(text);
    return entry;
}

// The first text of an entry is a leading one and is not printed; the rest are joined with "-", so
// "", "Lamp 1", "Button 2" gives "5/0 Lamp 1-Button 2". An entry with no further text, or with
// none at all, keeps the space from the format "%d/%d %s". The null entry is passed over without a
// line.
TEST_F(ScreenReportSectionTest, TheAddressListJoinsTheUsesAfterTheLeadingText)
{
    MonitorListRecord list;
    list.m_Items.Add(TakeOwnership(AddressEntry(4, 1, {""})));
    list.m_Items.Add(TakeOwnership(AddressEntry(5, 0, {"", "Lamp 1", "Button 2"})));
    list.m_Items.Add(nullptr);
    list.m_Items.Add(TakeOwnership(AddressEntry(6, 2, {})));
    m_writer.PrintAddressList(list);
    EXPECT_TRUE(CallsAre(Calls(), {"DrawRule(1)", Row(528, "", 0), "DrawRule(1)", Heading(529),
                                   Line("4/1 "), Line("5/0 Lamp 1-Button 2"), Line("6/2 "), "DrawRule(1)"}));
}

// Which kinds print no details without that counting as a missing section is the series' own: the
// table the writer was given decides.
TEST_F(ScreenReportSectionTest, TheSeriesTableDecidesWhichKindsPrintNoDetails)
{
    // This table lists kind 525, which the fixture's own writer reports as left out. Both writers
    // print the same two parts, so only the table can account for the different answers.
    const PrintOwnPartKind silentKeypads[] = {{525, 3131}};
    const PrintManagerSeries keypadsSilent = {"Test", "", silentKeypads, 1};
    m_parts[8] = {525, {}};
    m_parts[9] = {501, {}};
    SetParts({"8", "9"});
    Device().Clear();
    CBaseScreenReportWriter writer(&m_settings, keypadsSilent);
    EXPECT_EQ(writer.PrintObjectSections(&m_screen, 1), 1) << "a silent kind is no missing section";
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), Row(1005, "P9", 0)), 1);

    // The same list is built again for the second writer, whose answer is 0 although object 9
    // prints just as before.
    m_cached.RemoveAll();
    SetParts({"8", "9"});
    Device().Clear();
    EXPECT_EQ(m_writer.PrintObjectSections(&m_screen, 1), 0) << "the Seva table has no such kind";
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), Row(1005, "P9", 0)), 1);
}

// A video display is a part of the Seva series only: listed under its own title with no details there,
// a code without a row elsewhere, which costs only its own details.
TEST_F(ScreenReportSectionTest, TheVideoDisplayIsListedAndSkippedPerTheSeriesTable)
{
    m_parts[5] = {543, {"Camera", "query kind", "", "", ""}};
    m_parts[7] = {509, {"Pump", "", "", "", ""}};
    // The first series has a row for 543: the list shows its title T7036 and the missing details
    // do not lower the answer. For the other two the list takes the kind name from the query, and
    // the section run answers 0.
    const struct
    {
        const PrintManagerSeries& series;
        const char* listLine;
        int detailsAnswer;
    } cases[] = {
        {SevaPrintManagerSeries(), "1: Camera,T7036", 1},
        {RaskPrintManagerSeries(), "1: Camera,query kind", 0},
        {MivoPrintManagerSeries(), "1: Camera,query kind", 0},
    };
    for (const auto& c : cases)
    {
        CBaseScreenReportWriter writer(&m_settings, c.series);
        m_cached.RemoveAll();
        SetParts({"5", "7"});
        Device().Clear();
        EXPECT_EQ(writer.PrintObjectList(&m_screen), 1) << c.series.name;
        // Calls 0 and 1 are the screen row and the heading, so the objects start at index 2.
        EXPECT_EQ(Calls()[2], Line(c.listLine)) << c.series.name;
        EXPECT_EQ(Calls()[3], Line("2: Pump,T6001")) << c.series.name;

        m_cached.RemoveAll();
        SetParts({"5", "7"});
        Device().Clear();
        EXPECT_EQ(writer.PrintObjectSections(&m_screen, 1), c.detailsAnswer) << c.series.name;
        // The pump's section appears once under each series and the camera's never does, so the
        // series changes the answer but not the parts that get printed.
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), Row(1005, "P7", 0)), 1) << c.series.name;
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), Row(1005, "P5", 0)), 0) << c.series.name;
    }
}
} // namespace ScreenReportSectionTests
