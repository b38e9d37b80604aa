// A device allocation dropped from another program, read from the XML file the object list wrote: the
// numbers as the dragging programs write them, the series list, what stays at its default, and files
// that must change nothing (missing, not parsing, carrying a document type declaration).
#include <gtest/gtest.h>

#include <string>

#include "Records/Devices/DeviceAllocationEntry.h"
#include "TempFolder.h"

namespace
{

std::string Allocation(const std::string& elements)
{
    // The elements go in as they are, without escaping, so a case can also pass markup that is
    // broken on purpose.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Drop>" + elements + "</Drop>";
}

DeviceAllocationEntry Loaded(const TempFolder& folder, const std::string& xml)
{
    // A new record for each call, so a field whose element is absent from the XML shows its
    // default and nothing from an earlier case.
    DeviceAllocationEntry item;
    item.Load(folder.Write("Temp_Drop_20260101120000.XML", xml).c_str());
    return item;
}

TEST(DeviceAllocationLoad, ReadsEveryFieldInAnyOrderTheLastOfARepeatedOneWinning)
{
    TempFolder folder;
    const DeviceAllocationEntry item = Loaded(
        folder,
        Allocation(
            "<Tag>Motor</Tag><DeviceAddress>1A</DeviceAddress><DeviceID>ff</DeviceID>"
            "<PortNo>1A</PortNo><Bit>12</Bit><Comment>main</Comment><AllocationNo>D26</AllocationNo>"
            "<ProgramFileName>QenQ1/Q4/Q2/Q5/Q6/Q3</ProgramFileName><Key>-4</Key><Type>2</Type>"
            "<Used>1</Used><DeviceType>D</DeviceType><ColorCode>7</ColorCode><Originator>TCE</Originator>"
            "<TagFileName>tags.csv</TagFileName><Unknown>9</Unknown><Tag>Pump</Tag>"));
    // The address and the device ID are read as hexadecimal: 1A is 26 and ff is 255. The port
    // number has the same text as the address, 1A, but is read as decimal and gives 1.
    EXPECT_EQ(item.m_AddressNumber, 26);
    EXPECT_EQ(item.m_DeviceID, 255);
    EXPECT_EQ(item.m_PortNo, 1); // decimal up to the first non-digit
    EXPECT_EQ(item.m_Bit, 12);
    // Tag occurs twice, first as Motor and at the end as Pump; the later one replaces the earlier.
    // The Unknown element between them is passed over.
    EXPECT_STREQ(item.m_Tag, "Pump");
    EXPECT_STREQ(item.m_Comment, "main");
    EXPECT_STREQ(item.m_AllocationNo, "D26");
    // No element carries the item type directly. It becomes 1 for this ProgramFileName text, while
    // another name, or the same one in lower case, leaves it at 0.
    EXPECT_EQ(item.m_ItemType, 1);
    EXPECT_EQ(item.m_Key, -4);
    EXPECT_EQ(item.m_Type, 2);
    EXPECT_EQ(item.m_Used, 1);
    EXPECT_STREQ(item.m_DeviceType, "D");
    EXPECT_EQ(item.m_ColorCode, 7);
    EXPECT_STREQ(item.m_Originator, "TCE");
    EXPECT_STREQ(item.m_TagFileName, "tags.csv");
}

TEST(DeviceAllocationLoad, MissingAndOddTextsGiveTheDefaults)
{
    TempFolder folder;
    struct Case
    {
        const char* elements;
        // 255 means that there is no bit, which is what a missing or empty Bit element leaves.
        // Text without digits is different: it is read as the number 0.
        int16_t bit;
        int32_t itemType;
        int32_t key;
        // 1FF is 511 in hexadecimal, and its low eight bits are 0xFF, or 255.
        uint8_t deviceId;
    };
    const Case cases[] = {
        {"<Tag>t</Tag>", 255, 0, 0, 0},                                           // no Bit element
        {"<Bit></Bit>", 255, 0, 0, 0},                                            // an empty one: no bit
        {"<Bit>x</Bit><Key>abc</Key>", 0, 0, 0, 0},                               // no digits: 0
        {"<ProgramFileName>qenq1/q4/q2/q5/q6/q3</ProgramFileName>", 255, 0, 0, 0}, // letter case counts
        {"<ProgramFileName>Other</ProgramFileName>", 255, 0, 0, 0},
        {"<DeviceID>1FF</DeviceID>", 255, 0, 0, 0xFF},                            // kept in 8 bits
    };
    for (const Case& c : cases)
    {
        const DeviceAllocationEntry item = Loaded(folder, Allocation(c.elements));
        EXPECT_EQ(item.m_Bit, c.bit) << c.elements;
        EXPECT_EQ(item.m_ItemType, c.itemType) << c.elements;
        EXPECT_EQ(item.m_Key, c.key) << c.elements;
        EXPECT_EQ(item.m_DeviceID, c.deviceId) << c.elements;
        // None of the cases has a DeviceAddress, so the address stays 0 throughout.
        EXPECT_EQ(item.m_AddressNumber, 0) << c.elements;
    }
}

TEST(DeviceAllocationLoad, AFileThatDoesNotReadChangesNothing)
{
    TempFolder folder;
    // The second text below names this file as an external entity. If the entity were expanded,
    // the file's content would turn up in the tag.
    const std::string secret = folder.Write("secret.txt", "SECRET");
    // The first text lacks the final bracket of its closing tag and does not parse. The other two
    // are refused for their document type declaration; in the third, b would expand to four times
    // ten letters.
    const std::string files[] = {
        Allocation("<Tag>broken</Tag"),
        "<?xml version=\"1.0\"?><!DOCTYPE Drop [<!ENTITY leak SYSTEM \"" + secret +
            "\">]><Drop><Tag>&leak;</Tag><DeviceAddress>10</DeviceAddress></Drop>",
        "<?xml version=\"1.0\"?><!DOCTYPE Drop [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
        "<Drop><Tag>&b;</Tag></Drop>",
    };
    for (const std::string& xml : files)
    {
        DeviceAllocationEntry item;
        // Set before loading, so that a tag left alone can be told from one that was emptied. The
        // address checks the same for the second text, whose DeviceAddress must not be stored
        // either.
        item.m_Tag = "before";
        item.Load(folder.Write("drop.xml", xml).c_str());
        EXPECT_STREQ(item.m_Tag, "before") << xml;
        EXPECT_EQ(item.m_AddressNumber, 0) << xml;
    }
    DeviceAllocationEntry missing;
    missing.Load(folder.File("missing.xml").c_str());
    EXPECT_EQ(missing.m_Bit, 255);
}

} // namespace
