/*
 * Writes small XML parameter files into a temporary folder, reads them back, and checks both the
 * parsed elements and the raw bytes. Outline flattens a parsed file to one line, so a test can
 * compare the root, the order of the children and their unescaped texts at once. TempFolder::Read
 * gives the bytes for what parsing hides, such as the encoding declaration, the namespace prefixes
 * and the byte order mark. The failure tests start from known text or a known file and require it
 * unchanged afterwards. The last test checks the table from message numbers to names.
 */
#include "ParameterFile.h"
#include "CXml.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// "name=text" for every child of the root, after the root's own name.
std::string Outline(const std::string& path)
{
    CXml document;
    // A file that does not parse gives a text no real outline can equal, so the caller's
    // comparison fails with a readable reason.
    if (!document.Open(path.c_str()))
        return "(not loaded)";
    CXmlNodePtr root = document.GetRoot();
    std::string outline = static_cast<LPCSTR>(root->GetName());
    CXmlNodesPtr children = root->GetChildren();
    for (int i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(i);
        CString text;
        child->_GetValue(text);
        // The casts pick the char pointer that std::string can append. A Key element holding "k"
        // adds " Key=k", and an element without text would add just its name and "=".
        outline += std::string(" ") + static_cast<LPCSTR>(child->GetName()) + "=" + static_cast<LPCSTR>(text);
    }
    return outline;
}
} // namespace

TEST(ParameterFile, WritesAUtf8KeyValueFileWithBothSchemaPrefixes)
{
    TempFolder folder;
    std::string path = folder.File("WM_SET_PATH.LParam.xml");
    // The value holds an ampersand, angle brackets and a final backslash. Written unescaped it
    // would break the XML, so the equal outline below shows that escaping and parsing cancel out.
    ASSERT_TRUE(ParameterFile::WriteKeyValue(path.c_str(), "ConfigPath", "C:\\a&b <c>\\"));

    EXPECT_EQ("IComString Key=ConfigPath Value=C:\\a&b <c>\\", Outline(path));
    std::string bytes = TempFolder::Read(path);
    EXPECT_NE(std::string::npos, bytes.find("encoding=\"utf-8\"")) << bytes;
    size_t xsi = bytes.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    size_t xsd = bytes.find("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
    // Both finds must succeed before the order is compared: npos is the largest size_t, so a
    // missing xsd would otherwise pass as coming after xsi.
    ASSERT_NE(std::string::npos, xsi) << bytes;
    ASSERT_NE(std::string::npos, xsd) << bytes;
    EXPECT_LT(xsi, xsd);
}

TEST(ParameterFile, ReadsKeyAndValueUnderAnyRootLaterOnesWinning)
{
    TempFolder folder;
    // Names are matched by case: "key" is ignored and "Key" gives k. Value occurs twice, so
    // "first" is replaced by "second".
    std::string path = folder.Write("r.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                             "<Other><Value>first</Value><key>lower</key>"
                                             "<Key>k</Key><Value>second</Value></Other>");
    CString key = "old key";
    CString value = "old value";
    ASSERT_TRUE(ParameterFile::ReadKeyValue(path.c_str(), key, value));
    EXPECT_STREQ("k", key);
    EXPECT_STREQ("second", value);

    // A missing element leaves the caller's text.
    std::string onlyKey = folder.Write("k.xml", "<IComString><Key>only</Key></IComString>");
    value = "kept";
    ASSERT_TRUE(ParameterFile::ReadKeyValue(onlyKey.c_str(), key, value));
    EXPECT_STREQ("only", key);
    EXPECT_STREQ("kept", value);
}

TEST(ParameterFile, AMissingOrDamagedFileReadsAsFailureAndChangesNothing)
{
    TempFolder folder;
    // The cut file has a complete Key before the damage, so a reader that stored values while
    // parsing would change key. The binary text needs its explicit length 5 because it contains a
    // zero byte.
    const std::string cases[] = {
        folder.File("missing.xml"),
        folder.Write("cut.xml", "<IComString><Key>a</Key><Value>cut"),
        folder.Write("empty.xml", ""),
        folder.Write("binary.xml", std::string("\xff\xfe\x00<\x01", 5)),
    };
    for (const std::string& path : cases)
    {
        CString key = "k";
        CString value = "v";
        EXPECT_FALSE(ParameterFile::ReadKeyValue(path.c_str(), key, value)) << path;
        EXPECT_FALSE(ParameterFile::CanLoad(path.c_str())) << path;
        EXPECT_STREQ("k", key) << path;
        EXPECT_STREQ("v", value) << path;
    }
}

TEST(ParameterFile, WritesTheUtf16AnswerWithAByteOrderMarkThatReadsBack)
{
    TempFolder folder;
    std::string path = folder.File("WM_GET_TAG_FILES.LParam.xml");
    ASSERT_TRUE(ParameterFile::WriteComData(path.c_str(),
                                            {{"File0", "Line1.Qen.tag"}, {"File1", "Line1.host1.tag"}}));

    std::string bytes = TempFolder::Read(path);
    // Four bytes are needed before bytes[2] and bytes[3] are looked at: two for the mark and two
    // for the first character.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ("\xff\xfe", bytes.substr(0, 2));
    // '<' followed by a zero byte is the low-byte-first order that the mark FF FE announces.
    EXPECT_EQ('<', bytes[2]);
    EXPECT_EQ('\0', bytes[3]);

    CXml document;
    ASSERT_TRUE(document.Open(path.c_str()));
    EXPECT_STREQ("IComData", document.GetRoot()->GetName());
    CXmlNodesPtr items = document.SelectNodes("AssociatedData/item");
    ASSERT_EQ(2, items->GetCount());
    EXPECT_STREQ("File1", items->GetItem(1)->SelectSingleNode("key/string")->GetValue(""));
    EXPECT_STREQ("Line1.host1.tag", items->GetItem(1)->SelectSingleNode("value/string")->GetValue(""));
}

TEST(ParameterFile, WritesTheYesNoAnswer)
{
    TempFolder folder;
    std::string path = folder.File("m.xml");
    ASSERT_TRUE(ParameterFile::WriteStringCdc(path.c_str(), TRUE));
    EXPECT_EQ("StringCDC Value=True", Outline(path));
    // The second write goes to the same path, so it must replace the first answer rather than add
    // to it.
    ASSERT_TRUE(ParameterFile::WriteStringCdc(path.c_str(), FALSE));
    EXPECT_EQ("StringCDC Value=False", Outline(path));
    EXPECT_EQ(std::string::npos, TempFolder::Read(path).find("xmlns"));
}

TEST(ParameterFile, AFailedWriteLeavesTheFileThatWasThere)
{
    TempFolder folder;
    std::string path = folder.File("keep.xml");
    ASSERT_TRUE(ParameterFile::WriteKeyValue(path.c_str(), "Key1", "Value1"));
    // The parent folder does not exist, so this write cannot create its file.
    std::string missingFolder = folder.File("no such folder\\x.xml");
    EXPECT_FALSE(ParameterFile::WriteKeyValue(missingFolder.c_str(), "a", "b"));
    EXPECT_EQ("IComString Key=Key1 Value=Value1", Outline(path));
}

TEST(ExternalMessageFileName, NamesTheTagEditorMessagesAndNothingElse)
{
    const struct
    {
        UINT message;
        const char* name;
    } cases[] = {
        {6030, "WM_ADD_FILE"},         {6032, "WM_SET_PATH"},
        {6033, "WM_SET_WORKING_PATH"}, {6035, "WM_PARENT_HWND"},
        {6038, "WM_SHUTDOWN"},         {6039, "WM_CAPTION"},
        {6043, "WM_SET_LANGUAGE"},     {6068, "WM_IMPORT_FILE"},
        {6073, "WM_CLEAR_ABTAG_FILE"}, {6025, ""},
        {WM_ABTAG_RENAMED, ""},        {0, ""},
    };
    // Numbers without a file name must give an empty string and not null, because EXPECT_STREQ
    // treats the two as different.
    for (const auto& entry : cases)
        EXPECT_STREQ(entry.name, ExternalMessageFileName(entry.message)) << entry.message;
}
