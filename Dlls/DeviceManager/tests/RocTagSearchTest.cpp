// The ROC tag search over documents parsed from small markup: the first element of the text in
// document order, and what its tag text and its attributes give the record.
#include <gtest/gtest.h>

#include "RocTagSearch.h"
#include "XmlTestDocument.h"

namespace
{
// Parses small markup, runs the tag search over the document and checks the record it fills.
// Search does the shared steps, returning the record and passing the found flag out by reference.
// The tag text supplies the bit and the logical number, while the DataType attribute supplies the
// parameter text and the highest index; 255 means that no bit or index was given.
RocTagRecord Search(const char* markup, const char* tag, bool& found)
{
    XmlComRef<IXMLDOMNode> document = ParsedXmlDocument(markup);
    EXPECT_FALSE(document.IsNull()) << markup;
    RocTagRecord record;
    found = RocTagSearch(tag, record).Run(document.Get());
    return record;
}
} // namespace

TEST(RocTagSearchTest, TheTagTextGivesBitAndLogicalNumber)
{
    struct Case
    {
        const char* tag;
        uint8_t bit;
        uint8_t logical;
    };
    // In "7-1.2-0.300" the logical number is 2, and the 300 after the last "." is cut to eight
    // bits: 300 - 256 = 44.
    const Case cases[] = {
        {"101-2.3-4", 255, 3}, // the digits between the first "." and the next "-"
        {"101-2.3-4.15", 15, 3}, {"101-2.TEMP", 255, 0}, {"15", 15, 0}, // no "." : the whole text is the bit
        {"7-1.2-0.300", 44, 2},
    };
    for (const Case& c : cases)
    {
        const std::string markup = std::string("<TagInfo><Scope><Device Tag=\"") + c.tag +
                                   "\" DataType=\"UINT8\"/></Scope></TagInfo>";
        bool found = false;
        const RocTagRecord record = Search(markup.c_str(), c.tag, found);
        ASSERT_TRUE(found) << c.tag;
        EXPECT_EQ(record.m_Name, c.tag);
        EXPECT_EQ(record.m_Bit, c.bit) << c.tag;
        EXPECT_EQ(record.m_Logical, c.logical) << c.tag;
    }
}

TEST(RocTagSearchTest, OnlyOneDimensionAboveZeroGivesTheHighestIndex)
{
    const std::pair<const char*, uint8_t> cases[] = {
        {"FLOAT[7]", 7}, {"FLOAT[0]", 255}, {"FLOAT[2,3]", 255}, {"FLOAT", 255}};
    for (const auto& c : cases)
    {
        const std::string markup =
            std::string("<R><Device Tag=\"T-1.1-0\" DataType=\"") + c.first + "\" IsUserDefined=\"Y\"/></R>";
        bool found = false;
        // The tag is sought in lower case while the markup has "T-1.1-0", so the match ignores
        // case.
        const RocTagRecord record = Search(markup.c_str(), "t-1.1-0", found);
        ASSERT_TRUE(found) << c.first;
        EXPECT_EQ(record.m_Index, c.second) << c.first;
        EXPECT_EQ(record.m_ParameterText, c.first);
        EXPECT_EQ(record.m_UserDefined, "Y");
    }
}

TEST(RocTagSearchTest, TheFirstElementWinsAndAttributesCountOnlyInTheirPlace)
{
    bool found = false;
    // The nested element comes first in document order and wins, although the other one lies
    // nearer the root.
    RocTagRecord record = Search("<R><A><Device Tag=\"T\" DataType=\"INT16[3]\"/></A>"
                                 "<Device Tag=\"T\" DataType=\"FLOAT[9]\"/></R>",
                                 "T", found);
    EXPECT_TRUE(found);
    EXPECT_EQ(record.m_ParameterText, "INT16[3]");

    // IsUserDefined follows the tag directly here and leaves "N"; in the order Tag, DataType,
    // IsUserDefined, as in the test above, it gives "Y".
    record = Search("<R><Device DataType=\"FLOAT[9]\" Tag=\"T\" IsUserDefined=\"Y\"/></R>", "T", found);
    EXPECT_TRUE(found);
    EXPECT_EQ(record.m_ParameterText, "") << "a type before the tag is not read";
    EXPECT_EQ(record.m_UserDefined, "N");

    // Two near misses: the right value on another element, and a Device element with another
    // value.
    Search("<R><Tag Tag=\"T\"/><Device Tag=\"U\"/></R>", "T", found);
    EXPECT_FALSE(found) << "only Device elements hold ROC tags";
}
