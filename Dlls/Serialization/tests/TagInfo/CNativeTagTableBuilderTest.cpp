// The native tag table: records, scoped names and dimensions taken from station documents, the
// order of the records, and the file, whose expected bytes are laid out here from the table's format.
#include "TagInfo/CNativeTagTableBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ExpectedBytes.h"
#include "XmlTestDocument.h"

namespace
{
// Turns the builder's byte vector into a string, so that it can be compared in one step with the
// string ExpectedBytes gives.
std::string Bytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A station document of the host form; body goes inside "TagInfo".
XmlComRef<IXMLDOMNode> Station(const std::string& body)
{
    // The station number is fixed at 0, because the builder is handed the documents in turn and
    // these tests tell the stations apart by that order alone.
    return ParsedXmlDocument(("<?xml version=\"1.0\" encoding=\"utf-8\"?><TagInfo><StationNo>0</StationNo>"
                              "<ChangedFile>0</ChangedFile>" +
                              body + "</TagInfo>")
                                 .c_str());
}

// One screen use. A device holding this element is what these tests call used; the "Used"
// attribute, which Tag writes as "0" for every device, does not decide it.
const char kUse[] = "<CrossReference><ScreenType ID=\"0\"/><ScreenNo ID=\"1\"/></CrossReference>";

// Builds one device element. The uses stand after DeviceAddress on purpose, since a use read
// before the address is not counted, and inner comes last so that nested devices follow the fields
// of their parent.
std::string Tag(const std::string& name, const std::string& type, const std::string& dim, int number,
                bool used, const std::string& inner = "")
{
    return "<Device Tag=\"" + name + "\" DataType=\"" + type + "\" Comment=\"\" Used=\"0\" Dim=\"" + dim +
           "\"><Key>k</Key><DeviceID>0</DeviceID><DeviceAddress>" + std::to_string(number) +
           "</DeviceAddress><PortNo>0</PortNo><Bit>0</Bit>" + (used ? kUse : "") + inner + "</Device>";
}

std::string Scope(const std::string& id, const std::string& tags)
{
    return "<Scope id=\"" + id + "\">" + tags + "</Scope>";
}

// Lists the tag numbers in record order, so one comparison checks the count, the numbers and their
// order.
std::vector<uint16_t> Numbers(const NativeTagGroup& group)
{
    std::vector<uint16_t> numbers;
    for (size_t i = 0; i < group.Count(); ++i)
        numbers.push_back(group.Record(i).TagNumber);
    return numbers;
}

// Takes a reference to an array of exactly three slots, so an array of another length does not
// compile, and gives a vector that the test macros can compare and print.
std::vector<uint16_t> Dimensions(const uint16_t (&slots)[3])
{
    return {slots[0], slots[1], slots[2]};
}

// Builds a table from a single station and returns its group by value, because the builder ends
// with this function. The check is an EXPECT since an ASSERT cannot be used in a function that
// returns a value.
NativeTagGroup OneStation(const std::string& body)
{
    XmlComRef<IXMLDOMNode> document = Station(body);
    EXPECT_FALSE(document.IsNull());
    CNativeTagTableBuilder builder;
    builder.AddStation(document.Get());
    return builder.Groups().at(0);
}

// Appends one 24-byte record: 2 + 2 + 4 + 2 bytes up to the name length, then three own and three
// enclosing dimensions of 2 bytes each, then 2 zero bytes. Callers must pass three values in both
// lists, or every later offset in the expected file shifts.
ExpectedBytes& Record(ExpectedBytes& bytes, uint16_t number, uint32_t nameOffset, uint16_t nameLength,
                      std::vector<uint16_t> own, std::vector<uint16_t> enclosing)
{
    bytes.U16(number).U16(0).U32(nameOffset).U16(nameLength);
    for (uint16_t value : own)
        bytes.U16(value);
    for (uint16_t value : enclosing)
        bytes.U16(value);
    return bytes.U16(0);
}
} // namespace

// Even with no document for any station the file keeps its full frame: a count, 16 offsets and 16
// group headers of zeros.
TEST(CNativeTagTableBuilder, StationsWithoutDocumentsGiveEmptyGroups)
{
    CNativeTagTableBuilder builder;
    for (int station = 0; station < CNativeTagTableBuilder::kStationCount; ++station)
        builder.AddStation(nullptr);
    ExpectedBytes expected;
    expected.U32(16);
    // The count and the 16 offsets take 4 + 16 * 4 = 68 bytes, so the first group starts at 68 and
    // the next, 16 bytes later, at 84.
    for (uint32_t group = 0; group < 16; ++group)
        expected.U32(68 + 16 * group);
    for (int group = 0; group < 16; ++group)
        expected.Raw(std::string(16, '\0'));
    // Checks the hand-made layout itself: 68 + 16 * 16 = 324.
    EXPECT_EQ(expected.Bytes().size(), 324u);
    EXPECT_EQ(Bytes(builder.FileBytes()), expected.Bytes());
}

TEST(CNativeTagTableBuilder, WritesSortedRecordsWithTheirScopedNames)
{
    // The tags stand here as 12, 9, 4, the reverse of the order expected in the file, so the test
    // fails if the builder keeps document order.
    XmlComRef<IXMLDOMNode> document =
        Station(Scope("Controller", Tag("Motor", "BOOL", "", 12, true) + Tag("Idle", "DINT", "", 9, false)) +
                Scope("Line1", Tag("Speeds", "DINT[2,3]", "[2,3]", 4, true)));
    ASSERT_FALSE(document.IsNull());
    CNativeTagTableBuilder builder;
    builder.AddStation(document.Get());
    for (int station = 1; station < CNativeTagTableBuilder::kStationCount; ++station)
        builder.AddStation(nullptr);

    // Group 0: a 16-byte header, three records, "Program:Line1.Speeds" in 24 bytes and "Motor" in 8.
    const uint32_t group0Size = 16 + 3 * 24 + 24 + 8;
    ExpectedBytes expected;
    // Group 0 takes 16 + 72 + 24 + 8 = 120 bytes, so group 1 starts at 188 and the empty groups
    // follow at steps of 16: 204, 220 and so on.
    expected.U32(16).U32(68);
    for (uint32_t group = 1; group < 16; ++group)
        expected.U32(68 + group0Size + 16 * (group - 1));
    // The group header holds the record count, then the offsets of the records (16) and of the
    // names (88). Both count from the start of the group, not of the file.
    expected.U16(3).U16(0).U32(16).U32(16 + 72).U32(0);
    // "[2,3]" is stored last dimension first, as 3, 2, 0. The name comes from the scope "Line1"
    // and so gets the prefix "Program:Line1.", while names from "Controller" stay bare.
    Record(expected, 4, 88, 24, {3, 2, 0}, {0, 0, 0});
    Record(expected, 0, 0, 0, {0, 0, 0}, {0, 0, 0}); // tag 9 is not used: written as 0, in its place
    Record(expected, 12, 88 + 24, 8, {0, 0, 0}, {0, 0, 0});
    // Names are filled with zeros to a multiple of four and end in at least one zero: the 20
    // characters here take 24 bytes although 20 is a multiple already, and "Motor" takes 8. The
    // stored length includes the zeros.
    expected.Raw(std::string("Program:Line1.Speeds") + std::string(4, '\0'));
    expected.Raw(std::string("Motor") + std::string(3, '\0'));
    for (int group = 1; group < 16; ++group)
        expected.Raw(std::string(16, '\0'));
    EXPECT_EQ(Bytes(builder.FileBytes()), expected.Bytes());
}

// Devices sharing a number end in one record. A used device replaces whatever was there, so the
// later of two used ones wins; an unused one never pushes out a used one, and if none is used the
// record stays with an empty name.
TEST(CNativeTagTableBuilder, OneRecordForEachTagNumber)
{
    const struct
    {
        const char* what;
        std::string tags;
        std::vector<uint16_t> numbers;
        const char* name; // of tag 5
    } cases[] = {
        {"used then unused",
         Tag("First", "INT", "", 5, true) + Tag("Second", "INT", "", 5, false),
         {5},
         "First"},
        {"unused then used",
         Tag("First", "INT", "", 5, false) + Tag("Second", "INT", "", 5, true),
         {5},
         "Second"},
        {"both used", Tag("First", "INT", "", 5, true) + Tag("Second", "INT", "", 5, true), {5}, "Second"},
        {"never used", Tag("First", "INT", "", 5, false) + Tag("Second", "INT", "", 5, false), {5}, ""},
        {"number 0", Tag("Zero", "INT", "", 0, false) + Tag("First", "INT", "", 5, true), {0, 5}, "First"},
    };
    for (const auto& test : cases)
    {
        NativeTagGroup group = OneStation(Scope("Controller", test.tags));
        EXPECT_EQ(Numbers(group), test.numbers) << test.what;
        // Tag 5 has the highest number in each case, so its record is the last one.
        size_t index = test.numbers.size() - 1;
        // The stored name carries its zero padding; going through c_str() cuts it at the first
        // zero, so "First" compares equal.
        EXPECT_EQ(group.Name(index).c_str(), std::string(test.name)) << test.what;
    }
}

TEST(CNativeTagTableBuilder, AUseBeforeTheAddressDoesNotCount)
{
    // The same elements as a used tag but with the use placed ahead of the address. The record is
    // still made, yet without a name, so the order of the child elements matters to the reader.
    NativeTagGroup group =
        OneStation(Scope("Controller", std::string("<Device Tag=\"Early\" Dim=\"\">") + kUse +
                                           "<DeviceAddress>8</DeviceAddress></Device>"));
    ASSERT_EQ(group.Count(), 1u);
    EXPECT_EQ(group.Record(0).NameLength, 0);
    EXPECT_EQ(group.Name(0), "");
}

// Even a used device gives no record when it lies directly under the root; the scope after it is
// still read as usual.
TEST(CNativeTagTableBuilder, ATagOutsideAnyScopeYieldsNoRecord)
{
    NativeTagGroup group =
        OneStation(Tag("Loose", "INT", "", 3, true) + Scope("Controller", Tag("Kept", "INT", "", 4, true)));
    EXPECT_EQ(Numbers(group), std::vector<uint16_t>{4});
}

TEST(CNativeTagTableBuilder, MembersTakeTheDimensionsOfTheirArray)
{
    // A member of an element of a structure array: the array's dimensions enclose it.
    std::string member = Tag("Arr[1].Val", "DINT", "[0]", 20, true);
    // The array and its element have no DeviceAddress, so only the member yields a record. The
    // element's own "[1]" is an index, and the test shows that it is not taken as an enclosing
    // dimension.
    std::string element = "<Device Tag=\"Arr[1]\" DataType=\"UDT\" Dim=\"[1]\">" + member + "</Device>";
    std::string array = "<Device Tag=\"Arr\" DataType=\"UDT[5,6]\" Dim=\"[5,6]\">" + element + "</Device>";
    NativeTagGroup group = OneStation(Scope("Controller", array));
    ASSERT_EQ(group.Count(), 1u);
    // The member's "[0]" puts 0 into the first slot, which looks the same as a slot never filled.
    EXPECT_EQ(Dimensions(group.Record(0).OwnDimensions), (std::vector<uint16_t>{0, 0, 0}));
    EXPECT_EQ(Dimensions(group.Record(0).EnclosingDimensions), (std::vector<uint16_t>{6, 5, 0}));
    EXPECT_EQ(group.Name(0), std::string("Arr[1].Val") + std::string(2, '\0'));

    // A bit of an element of an integer array: the dimensions of the tag above the element.
    std::string bit = Tag("Ints[2].3", "BOOL", "[3]", 21, true);
    std::string ints =
        "<Device Tag=\"Ints\" DataType=\"DINT[4]\" Dim=\"[4]\"><Device Tag=\"Ints[2]\" DataType=\"DINT\" "
        "Dim=\"[2]\">" +
        bit + "</Device></Device>";
    group = OneStation(Scope("Controller", ints));
    ASSERT_EQ(group.Count(), 1u);
    // The bit's "[3]" lands in its own slots, while the enclosing slots take "[4]" from the tag
    // two levels up and pass over the "[2]" of the element between them.
    EXPECT_EQ(Dimensions(group.Record(0).OwnDimensions), (std::vector<uint16_t>{3, 0, 0}));
    EXPECT_EQ(Dimensions(group.Record(0).EnclosingDimensions), (std::vector<uint16_t>{4, 0, 0}));
}

// Slots are filled from the last of the numbers read: "[2,3]" gives 3, 2. At most the first three
// numbers count, so "[1,2,3,4]" gives 3, 2, 1. Text without both brackets changes nothing, and a
// number too large for 16 bits wraps: 70000 - 65536 = 4464.
TEST(CNativeTagTableBuilder, ParsesDimensionLists)
{
    const struct
    {
        const char* text;
        std::vector<uint16_t> slots;
    } cases[] = {
        {"[2,3]", {3, 2, 9}}, {"[2,3,4]", {4, 3, 2}},   {"[6]", {6, 8, 9}},        {"6,7", {7, 8, 9}},
        {"[6", {7, 8, 9}},    {"[1,2,3,4]", {3, 2, 1}}, {"[70000]", {4464, 8, 9}}, {"x[ 12 ]y", {12, 8, 9}},
    };
    for (const auto& test : cases)
    {
        // The slots start at 7, 8, 9 rather than 0, so a slot the parser leaves alone can be told
        // from one it sets to 0.
        uint16_t slots[3] = {7, 8, 9};
        CNativeTagTableBuilder::ParseDimensions(test.text, slots);
        EXPECT_EQ(Dimensions(slots), test.slots) << test.text;
    }
}

// The records come out in the order the plain exchange sort of the format gives.
TEST(NativeTagGroup, SortsAsTheExchangeSortDoes)
{
    std::vector<uint16_t> numbers(3000);
    // The numbers are all different and the largest is 2999 * 7 + 1 = 20994, which fits 16 bits. A
    // repeated number would make Put replace a record, and the counts would no longer match.
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<uint16_t>(i * 7 + 1);
    // A fixed seed gives the same shuffled input on each run, so a failure can be repeated.
    std::mt19937 random(17);
    std::shuffle(numbers.begin(), numbers.end(), random);

    std::vector<std::pair<uint16_t, std::string>> exchanged;
    NativeTagGroup group;
    for (uint16_t number : numbers)
    {
        NativeTagRecord record;
        record.TagNumber = number;
        group.Put(record, "T" + std::to_string(number));
        exchanged.emplace_back(number, "T" + std::to_string(number));
    }
    // The reference order: each position is compared with all later ones and swapped at once when
    // the later number is smaller. Name and number move as a pair, so the checks below also catch
    // a sort that separates records from their names.
    for (size_t i = 0; i + 1 < exchanged.size(); ++i)
        for (size_t j = i + 1; j < exchanged.size(); ++j)
            if (exchanged[i].first > exchanged[j].first)
                std::swap(exchanged[i], exchanged[j]);
    group.Sort();
    ASSERT_EQ(group.Count(), exchanged.size());
    for (size_t i = 0; i < exchanged.size(); ++i)
    {
        ASSERT_EQ(group.Record(i).TagNumber, exchanged[i].first) << i;
        ASSERT_EQ(group.Name(i), exchanged[i].second) << i;
    }
    // Replacing after the sort still finds the record.
    NativeTagRecord replacement;
    // Position 5 holds number 36 after the sort (1, 8, 15, 22, 29, 36). Putting that number again
    // must neither add a record nor move it, so whatever Put uses to find records has to follow
    // the sort.
    replacement.TagNumber = exchanged[5].first;
    replacement.NameLength = 4;
    group.Put(replacement, "New");
    EXPECT_EQ(group.Count(), exchanged.size());
    // Name gives the text as it was put, here three characters without padding, although
    // NameLength says 4.
    EXPECT_EQ(group.Name(5), "New");
}
