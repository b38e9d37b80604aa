// The tags the tag editor stand-in lists: a station's host tag document read back as the import writes
// it, and the stations of a project folder's host tag files in their order.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "StationTags.h"
#include "TagListImport.h"
#include "TempFolder.h"

namespace
{
std::string Rows(const std::vector<StationTag>& tags)
{
    std::string text;
    for (const StationTag& tag : tags)
        text += "[" + std::to_string(tag.station) + "|" + tag.scope + "|" + tag.name + "|" + tag.dataType + "|" +
                tag.comment + "]";
    return text;
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

// What the import writes comes back tag for tag, escaped texts plain again, each in its scope.
TEST(StationTagsTest, AStationsDocumentReadsBackAsTheImportWroteIt)
{
    const std::vector<ControllerTag> tags = {{"", "Speed", "INT", "rpm & \"max\""},
                                             {"MainProgram", "Count", "DINT[10]", ""},
                                             {"", "Running", "BOOL", "<on>"}};
    EXPECT_EQ("[2|Controller|Speed|INT|rpm & \"max\"][2|Controller|Running|BOOL|<on>][2|MainProgram|Count|DINT[10]|]",
              Rows(StationTags::ReadDocument(TagListImport::HostTagDocument(tags), 2)));
    EXPECT_EQ("", Rows(StationTags::ReadDocument("not a document", 1)));
    EXPECT_EQ("[1|A|Speed|INT|]",
              Rows(StationTags::ReadDocument("<Scopes><Scope id=\"A\"><Devices count=\"1\"><Device tag=\"Speed\" "
                                             "datatype=\"INT\"/></Devices></Scope></Scopes>",
                                             1)))
        << "only the elements of those names";
}

// Only "<name>.Host<n>.tag" files are stations, read by ascending number (10 after 2).
TEST(StationTagsTest, TheFoldersHostTagFilesAreItsStationsInTheirOrder)
{
    TempFolder folder;
    Write(folder.File("Line5.Host10.tag"), TagListImport::HostTagDocument({{"", "Level", "REAL", ""}}));
    Write(folder.File("Line5.Host2.tag"), TagListImport::HostTagDocument({{"", "Speed", "INT", "rpm"}}));
    Write(folder.File("Line5.HostX.tag"), TagListImport::HostTagDocument({{"", "Stray", "INT", ""}}));
    Write(folder.File("Line5.tag"), TagListImport::HostTagDocument({{"", "Other", "INT", ""}}));
    EXPECT_EQ("[2|Controller|Speed|INT|rpm][10|Controller|Level|REAL|]", Rows(StationTags::ReadFolder(folder.Path())));
    TempFolder empty;
    EXPECT_TRUE(StationTags::ReadFolder(empty.Path()).empty());
}
