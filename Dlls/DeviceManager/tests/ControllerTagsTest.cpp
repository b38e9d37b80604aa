// Controller tag texts resolved through the device manager's slot against the host tag file beside
// the project: the areas, keys, elements, members and bits they resolve to, the lighter text check,
// the device check of a chosen tag, and the parts of a text.
#include "ControllerTagTestFixture.h"

#include "ControllerTagText.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Tags/TagEntry.h"

namespace
{
// Area numbers as the definitions opened by the fixture give them; a resolved request carries them
// in m_DeviceNumber. Area 5, REAL, is written as a plain number in the tables below.
constexpr uint8_t kBoolArea = 1;
constexpr uint8_t kIntArea = 3;
constexpr uint8_t kDintArea = 4;
constexpr uint8_t kStringArea = 6;
} // namespace

// The rows share one device manager, so the key a row expects depends on the rows above it and a
// new row in the middle shifts the later ones. Counts[5] comes back last to show that it keeps key
// 3 after 4 and 5 were given out.
TEST_F(ControllerTagTest, TagsResolveToTheirDataTypeAreaAndKeepTheKeyTheyWereGiven)
{
    struct Case
    {
        const char* text;
        uint8_t area;
        uint32_t key;
    };
    // The first tag of a host takes its last key as it stands, every new one the next.
    const Case cases[] = {
        {"1:Speed", kDintArea, 1},
        {"1:Speed", kDintArea, 1},
        {"[1:Speed]", kDintArea, 1},
        {"1:Program:MainProgram.Speed", kIntArea, 2},
        {"1:Program:mainprogram.SPEED", kIntArea, 2},
        {"1:Counts[5]", kDintArea, 3},
        {"1:Label", kStringArea, 4},
        {"1:Label.DATA[3]", kStringArea, 5}, // an element of a string
        {"1:Counts[5]", kDintArea, 3},
    };
    for (const Case& c : cases)
    {
        // A fresh request for each row, so that no key or area left by the row before can satisfy
        // the expectations.
        AddressTextRequest request;
        ASSERT_EQ(Resolve(c.text, request), 1) << c.text;
        EXPECT_EQ(request.m_Address.m_DeviceNumber, c.area) << c.text;
        EXPECT_EQ(request.m_Address.m_StationNumber, 1) << c.text;
        // 255 stands for the tag as a whole; a bit of a word carries its own number here instead.
        EXPECT_EQ(request.m_Address.m_BitNumber, 255) << c.text;
        EXPECT_EQ(request.m_Address.m_AddressKind, 2) << c.text;
        EXPECT_EQ(request.m_Address.m_AddressNumber, c.key) << c.text;
        EXPECT_EQ(request.m_TextKind, DM_TEXT_CONTROLLER_TAG) << c.text;
    }
}

// With the project's host numbers written or not: a tag's name and key number alone would name no tag.
TEST_F(ControllerTagTest, ATagAddressIsWrittenAsItsHostAndQualifiedName)
{
    for (int32_t stationMode : {1, 0})
    {
        m_projectManager->m_StationMode = stationMode;
        // The definitions are opened again after the mode is changed, so that each round runs on a
        // device manager opened under its own mode.
        ASSERT_EQ(Open("NativeTags.def"), 1);
        for (const char* text : {"1:Speed", "1:Program:MainProgram.Speed", "1:Speed.31", "1:Counts[5]"})
        {
            AddressTextRequest request;
            ASSERT_EQ(Resolve(text, request), 1) << text;
            // The round trip has to restore everything from the address: the program scope is
            // written out, the controller scope is left unnamed, and ".31" can only come from the
            // bit number because a bit shares its word's key.
            EXPECT_STREQ(Format(request.m_Address), text) << "station mode " << stationMode;
        }
    }
}

// A bit is told from its word and from its sibling bits by area and bit number alone, since all of
// them carry the word's key. A DINT has 32 bits, numbered 0 to 31, so 31 is the highest one.
TEST_F(ControllerTagTest, BitsOfAWordTakeTheBoolAreaAndTheWordsKey)
{
    AddressTextRequest word;
    ASSERT_EQ(Resolve("1:Speed", word), 1);
    AddressTextRequest bit;
    ASSERT_EQ(Resolve("1:Speed.31", bit), 1);
    EXPECT_EQ(bit.m_Address.m_DeviceNumber, kBoolArea);
    EXPECT_EQ(bit.m_Address.m_BitNumber, 31);
    EXPECT_EQ(bit.m_Address.m_AddressNumber, word.m_Address.m_AddressNumber) << "the word's key";
    AddressTextRequest sibling;
    ASSERT_EQ(Resolve("1:Speed.3", sibling), 1);
    EXPECT_EQ(sibling.m_Address.m_AddressNumber, word.m_Address.m_AddressNumber);
    EXPECT_EQ(sibling.m_Address.m_BitNumber, 3);
}

// Zero is the answer for a text that is refused outright, and three for a tag that exists but
// whose area has a unit that cannot be used.
TEST_F(ControllerTagTest, TextsThatNameNoUsableTagAnswerZeroOrThree)
{
    struct Case
    {
        const char* text;
        LRESULT answer;
        const char* why;
    };
    // The rows sit on the limits. Counts has 10 elements, so 9 is the last good subscript.
    // 4294967297 is 2 to the power of 32 plus 1: cut to 32 bits it would become host 1, which does
    // have a Speed, and the answer would turn into 1.
    const Case cases[] = {
        {"1:Counts[10]", 0, "a subscript at the dimension"},
        {"1:Counts[99999999999]", 0, "an overlong subscript cannot wrap below the dimension"},
        {"1:Speed.32", 0, "beyond the 31 bits of a DINT"},
        {"1:Speed.99999999999", 0, "an overlong bit number"},
        {"1:Flag.1", 0, "a bit of a BOOL tag"},
        {"1:Name", 0, "a string array type names no tag"},
        {"1:Big", 0, "an overlong dimension in the tag file"},
        {"1:Nothing", 0, "no such tag"},
        {":Speed", 0, "no host"},
        {"2:Speed", 0, "a host without a tag file"},
        {"32:Speed", 0, "hosts go from 0 to 31"},
        {"4294967297:Speed", 0, "an overlong host number cannot wrap into range"},
        {"1:Wide", 3, "the area's unit is neither bit nor word"},
    };
    for (const Case& c : cases)
    {
        AddressTextRequest request;
        EXPECT_EQ(Resolve(c.text, request), c.answer) << c.text << ": " << c.why;
    }
    // None of them took a key: the first good tag still gets the host's first.
    AddressTextRequest speed;
    ASSERT_EQ(Resolve("1:Speed", speed), 1);
    EXPECT_EQ(speed.m_Address.m_AddressNumber, 1u);
}

// The suffix is cut off and not calculated with, and the text handed back has lost its host prefix
// as well.
TEST_F(ControllerTagTest, ARangeSuffixIsDroppedBeforeTheBoundIsTested)
{
    AddressTextRequest inside;
    ASSERT_EQ(Resolve("1:Counts[9]-1", inside), 1);
    EXPECT_STREQ(inside.m_AddressText, "Counts[9]");
    AddressTextRequest beyond;
    // Subscript 12 lies outside the 10 elements, while 12 minus 4 would be 8 and inside, so an
    // evaluated suffix would show up as an answer of 1.
    EXPECT_EQ(Resolve("1:Counts[12]-4", beyond), 0);
}

TEST_F(ControllerTagTest, TheTagAddressModeFillsTheAddressButTakesNoKey)
{
    // The last parameter switches the mode on with 1 and off with 0.
    Send(WM_DM_TAG_ADDRESS_MODE, 0, 1);
    AddressTextRequest request;
    // Recognisable values put in beforehand, as the mode must leave both the key and the kind as
    // it finds them.
    request.m_Address.m_AddressNumber = 77;
    request.m_Address.m_AddressKind = -1;
    ASSERT_EQ(Resolve("1:Flag", request), 1);
    EXPECT_EQ(request.m_Address.m_DeviceNumber, kBoolArea);
    EXPECT_EQ(request.m_Address.m_StationNumber, 1);
    EXPECT_EQ(request.m_Address.m_BitNumber, 255);
    EXPECT_EQ(request.m_Address.m_AddressNumber, 77u) << "untouched";
    EXPECT_EQ(request.m_Address.m_AddressKind, -1) << "untouched";
    // The mode has to be off again before Speed is resolved, or Speed would take no key either and
    // could not show that Flag left the host's first key free.
    Send(WM_DM_TAG_ADDRESS_MODE, 0, 0);
    AddressTextRequest speed;
    ASSERT_EQ(Resolve("1:Speed", speed), 1);
    EXPECT_EQ(speed.m_Address.m_AddressNumber, 1u) << "Flag was not listed";
}

// The order of the four requests is the test. The first makes the host's list, the second finds
// its tag there, and only the third is a new tag on a host that already has a list, so it alone is
// rewritten from "flag" to "Flag".
TEST_F(ControllerTagTest, AProjectOfAnOlderFormatGetsItsNewTagTextsInTheFilesSpelling)
{
    m_projectManager->m_script = [](UINT message, WPARAM, LPARAM lParam, LRESULT&)
    {
        if (message == WM_PM_GET_PROJECT_SETTINGS)
            reinterpret_cast<ProjectSettings*>(lParam)->m_FormatVersionText = "4.5000";
        return false; // the double fills in the rest
    };
    // The project reports format 4.5 and the database 4.7, which makes the project the older of
    // the two. The double has to stay in its slot for as long as texts are resolved.
    SlotDouble database(m_process.Table(), SLOT_PROJECT_DB);
    database.m_script = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PDB_GET_VERSION)
            return false;
        *reinterpret_cast<float*>(lParam) = 4.7f;
        answer = 1;
        return true;
    };
    AddressTextRequest first;
    ASSERT_EQ(Resolve("1:speed", first), 1);
    EXPECT_STREQ(first.m_AddressText, "1:speed") << "the host's first tag: no list to look in yet";
    AddressTextRequest listed;
    ASSERT_EQ(Resolve("1:SPEED", listed), 1);
    EXPECT_STREQ(listed.m_AddressText, "1:SPEED") << "a listed tag keeps its text";
    AddressTextRequest renamed;
    ASSERT_EQ(Resolve("1:flag", renamed), 1);
    EXPECT_STREQ(renamed.m_AddressText, "1:Flag");
    AddressTextRequest bit;
    ASSERT_EQ(Resolve("1:speed.4", bit), 1);
    EXPECT_STREQ(bit.m_AddressText, "1:speed.4") << "a bit's text stays";
}

TEST_F(ControllerTagTest, TheBitOfAWordIsAnnouncedToTheSerializerWithItsScope)
{
    struct Announcement
    {
        std::string addressText, keyText, scope;
        int32_t kind = 0;
        int station = -1;
    };
    // Declared before the serializer double, whose script refers to it, so that it is destroyed
    // after the double.
    std::vector<Announcement> announced;
    SlotDouble serializer(m_process.Table(), SLOT_CURRENT_SERIALIZER);
    serializer.m_script = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_SER_REFRESH_DEVICE_TAGS)
            return false;
        // The strings are copied while the message is being handled, so the expectations can run
        // after the sender has returned. A scope that was not passed is noted as "(none)" instead
        // of being read through a null pointer.
        const auto& record = *reinterpret_cast<const AddressUseRecord*>(wParam);
        announced.push_back(
            {static_cast<LPCSTR>(record.m_AddressText), static_cast<LPCSTR>(record.m_KeyText),
             lParam ? static_cast<LPCSTR>(*reinterpret_cast<const CString*>(lParam)) : "(none)",
             record.m_Address.m_AddressKind, record.m_Address.m_StationNumber});
        answer = 1;
        return true;
    };
    AddressTextRequest word;
    ASSERT_EQ(Resolve("1:Speed", word), 1);
    EXPECT_TRUE(announced.empty()) << "a word is not announced";
    AddressTextRequest bit;
    // The announcement carries the tag in its parts: "Speed" without program prefix or bit, the
    // word's type INT as the key text, and the scope on its own.
    ASSERT_EQ(Resolve("1:Program:MainProgram.Speed.7", bit), 1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].addressText, "Speed");
    EXPECT_EQ(announced[0].keyText, "INT");
    EXPECT_EQ(announced[0].scope, "MainProgram");
    EXPECT_EQ(announced[0].kind, 2);
    EXPECT_EQ(announced[0].station, 1);
    EXPECT_NE(bit.m_Address.m_AddressNumber, word.m_Address.m_AddressNumber) << "another scope's word";
}

// This check shares the text kind, area, host and address kind with a full resolve, but it neither
// tests subscripts nor gives out keys.
TEST_F(ControllerTagTest, TheTextCheckNamesTagsOfTheDocumentAndListsNothing)
{
    AddressTextRequest speed;
    speed.m_AddressText = "1:Speed";
    ASSERT_EQ(SendWith(WM_DM_CHECK_CONTROLLER_TAG, 0, speed), 1);
    EXPECT_EQ(speed.m_TextKind, DM_TEXT_CONTROLLER_TAG);
    EXPECT_EQ(speed.m_Address.m_DeviceNumber, kDintArea);
    EXPECT_EQ(speed.m_Address.m_StationNumber, 1);
    EXPECT_EQ(speed.m_Address.m_AddressKind, 2);

    AddressTextRequest element;
    // Subscript 30 is far beyond the 10 elements and passes all the same. The host and the "-2"
    // are dropped from the text, and the type DINT[10] counts as DINT when the area is chosen.
    element.m_AddressText = "1:Counts[30]-2";
    ASSERT_EQ(SendWith(WM_DM_CHECK_CONTROLLER_TAG, 0, element), 1) << "no bound is checked";
    EXPECT_STREQ(element.m_AddressText, "Counts[30]");
    EXPECT_EQ(element.m_Address.m_DeviceNumber, kDintArea) << "the type cut at its dimension";

    // The same refusals as in a full resolve: an unknown tag with or without a subscript, a host
    // above 31 and a text without a host.
    for (const char* text : {"1:Nothing", "1:Nothing[2]", "40:Speed", "Speed"})
    {
        AddressTextRequest request;
        request.m_AddressText = text;
        EXPECT_EQ(SendWith(WM_DM_CHECK_CONTROLLER_TAG, 0, request), 0) << text;
    }
    AddressTextRequest flag;
    ASSERT_EQ(Resolve("1:Flag", flag), 1);
    EXPECT_EQ(flag.m_Address.m_AddressNumber, 1u) << "the checks listed no tag";
}

// The text check takes no key of its own: its address number is the key of the tag record kept last,
// which a tag record handed in replaces.
TEST_F(ControllerTagTest, AKeptTagRecordGivesTheTextCheckItsKey)
{
    // Two rounds, because the second shows that the later record replaces the first. The record's
    // name, Elsewhere, has nothing to do with Flag, so the key is taken over without comparing
    // names.
    for (int32_t key : {42, 7})
    {
        TagEntry kept;
        kept.m_Key = key;
        kept.m_Name = "Elsewhere";
        EXPECT_EQ(Send(WM_DM_SET_TAG_RECORD, reinterpret_cast<WPARAM>(&kept)), 0);
        AddressTextRequest flag;
        flag.m_AddressText = "1:Flag";
        ASSERT_EQ(SendWith(WM_DM_CHECK_CONTROLLER_TAG, 0, flag), 1) << key;
        EXPECT_EQ(flag.m_Address.m_AddressNumber, static_cast<uint32_t>(key));
    }
    // The answer is 0 with and without a record, so only the key 7 read afterwards tells that the
    // kept one survived.
    EXPECT_EQ(Send(WM_DM_SET_TAG_RECORD, 0), 0) << "no record keeps the last";
    AddressTextRequest flag;
    flag.m_AddressText = "1:Flag";
    ASSERT_EQ(SendWith(WM_DM_CHECK_CONTROLLER_TAG, 0, flag), 1);
    EXPECT_EQ(flag.m_Address.m_AddressNumber, 7u);
}

TEST_F(ControllerTagTest, TheDeviceOfAChosenTagMustSuitTheUse)
{
    struct Case
    {
        WPARAM device;
        const char* use;
        LRESULT answer;
        const char* box; // the message text shown, "" for none
    };
    // The message depends on the use as well as on the device: device 99 gives 25096 for BOOL and
    // 25094 for INT. 0x101 has the low byte 1 and so counts as the BOOL area. BOOL is matched in
    // any case, but INT only in capitals: "int" is refused without a box, as is the unknown use
    // "WORD".
    const Case cases[] = {
        {5, "INT", 1, ""},        // REAL, read and write
        {5, "BOOL", 0, "25094"},  // not a bit
        {0x101, "bool", 1, ""},   // BOOL: the low byte of the device, the use ignoring case
        {3, "INT", 0, "25095"},   // INT, write only
        {1, "INT", 0, "25096"},   // not a word
        {99, "BOOL", 0, "25096"}, // no device
        {99, "INT", 0, "25094"},  {99, "int", 0, ""}, {1, "WORD", 0, ""},
    };
    for (const Case& c : cases)
    {
        // Made anew for each row so that it holds only the boxes of this row's check.
        MessageBoxAnswerer boxes;
        CString use = c.use;
        EXPECT_EQ(SendWith(WM_DM_CHECK_TAG_DEVICE_USE, c.device, use), c.answer) << c.device << " " << c.use;
        const auto shown = boxes.Boxes();
        // This must stop the test when the count is wrong, because the text of the first box is
        // read next.
        ASSERT_EQ(shown.size(), *c.box == 0 ? 0u : 1u) << c.device << " " << c.use;
        if (!shown.empty())
        {
            EXPECT_EQ(shown[0].text, c.box) << c.device << " " << c.use;
        }
    }
}

// With the installed string resources each refusal reads the device manager's own text of its number,
// which no other component's message shares.
TEST_F(ControllerTagTest, WithTheInstalledTextsEachRefusalReadsItsOwnText)
{
    // The fixture's double has to leave its slot first, as it would answer with bare numbers where
    // this test expects the installed sentences.
    m_strings.reset();
    HINSTANCE texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    ASSERT_NE(texts, nullptr);
    struct Case
    {
        UINT message;
        WPARAM device;
        const char* text;
        const char* box;
    };
    // The integer area, which can only be written, appears twice: the general readability check
    // and the check of a tag's use refuse it with different sentences.
    const Case cases[] = {
        {WM_DM_CHECK_DEVICE_READABLE, kIntArea, "Integer tags", "The device can only be written: it cannot be read."},
        {WM_DM_CHECK_TAG_DEVICE_USE, 5, "BOOL", "The tag is not of type BOOL."},
        {WM_DM_CHECK_TAG_DEVICE_USE, kIntArea, "INT", "The word tag cannot be read: its device can only be written."},
        {WM_DM_CHECK_TAG_DEVICE_USE, kBoolArea, "INT", "The tag is not of an integer or real type."},
    };
    for (const Case& c : cases)
    {
        MessageBoxAnswerer boxes;
        CString text = c.text;
        EXPECT_EQ(SendWith(c.message, c.device, text), 0) << c.device << " " << c.text;
        const auto shown = boxes.Boxes();
        ASSERT_EQ(shown.size(), 1u) << c.device << " " << c.text;
        EXPECT_EQ(shown[0].text, c.box) << c.device << " " << c.text;
    }
    AfxFreeLibrary(texts);
}

// Splitting needs no project and never fails: it fills in what it can, and HasUsableHost tells
// whether the host may be used.
TEST(ControllerTagTextTest, ATextSplitsIntoHostScopeAndTag)
{
    struct Case
    {
        const char* text;
        int32_t host;
        const char* scope;
        const char* tag;
        bool usable;
    };
    // Only enclosing brackets go, so "[2:Program:Main.Counts[3]]" keeps its subscript. A program
    // text without a dot has an empty scope. A text without a host gives host 0, which is a valid
    // number elsewhere, so m_Host alone cannot tell the two apart. A host of ten digits gives -1
    // and not a cut number.
    const Case cases[] = {
        {"1:Speed", 1, "Controller", "Speed", true},
        {"[2:Program:Main.Counts[3]]", 2, "Main", "Counts[3]", true},
        {"[[3:A[1,2]]]", 3, "Controller", "A[1,2]", true},
        {"7:Program:NoDot", 7, "", "NoDot", true},
        {"Speed", 0, "Controller", "Speed", false},
        {"31:X", 31, "Controller", "X", true},
        {"32:X", 32, "Controller", "X", false},
        {"1234567890:X", -1, "Controller", "X", false},
    };
    for (const Case& c : cases)
    {
        const ControllerTagText parts = ControllerTagText::Split(c.text);
        EXPECT_EQ(parts.m_Host, c.host) << c.text;
        EXPECT_STREQ(parts.m_Scope, c.scope) << c.text;
        EXPECT_STREQ(parts.m_Tag, c.tag) << c.text;
        EXPECT_EQ(parts.HasUsableHost(), c.usable) << c.text;
    }
}

TEST_F(ControllerTagTest, DamagedTagFilesGiveOnlyTheTagsTheyFullyName)
{
    // Both files appear after SetUp has opened the definitions and are still found, so a host's
    // file need not exist at that time.
    m_project.Write(
        "Line.Host3.tag",
        "<TagInfo><Scope id=\"Controller\"><Group name=\"unknown\"><Device Tag=\"Deep\" DataType=\"INT\"/>"
        "</Group><Device Comment=\"first\" Tag=\"Reordered\" DataType=\"DINT\"/>"
        "<Device DataType=\"DINT\" Tag=\"TypeFirst\"/><Device Tag=\"NoType\"/></Scope>"
        "<Device Tag=\"Outside\" DataType=\"INT\"/></TagInfo>");
    // The file ends in the middle of an element. Its tag is named in full, but nothing is taken
    // from a document that does not parse.
    m_project.Write("Line.Host4.tag", "<TagInfo><Scope id=\"Controller\"><Device Tag=\"Speed\"");
    struct Case
    {
        const char* text;
        LRESULT answer;
        uint8_t area;
    };
    const Case cases[] = {
        {"3:Deep", 1, kIntArea},       // an unknown element between scope and tag
        {"3:Reordered", 1, kDintArea}, // a comment before the name
        {"3:TypeFirst", 0, 0},         // the type must follow the name
        {"3:NoType", 0, 0},
        {"3:Outside", 0, 0}, // no scope above it
        {"4:Speed", 0, 0},   // a file that does not parse
    };
    for (const Case& c : cases)
    {
        AddressTextRequest request;
        EXPECT_EQ(Resolve(c.text, request), c.answer) << c.text;
        // A refused text is judged by its answer alone; the area 0 in those rows is a filler and
        // is not compared.
        if (c.answer == 1)
        {
            EXPECT_EQ(request.m_Address.m_DeviceNumber, c.area) << c.text;
        }
    }
}
