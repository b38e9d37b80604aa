// Damaged copies of a small parameter file, from a fixed seed: whatever the damage, Open answers
// without crashing, and a document it did load either saves to a file that loads again or answers
// FALSE with the file that was there kept whole.
#include "CXml.h"

#include <gtest/gtest.h>

#include <string>

#include "ByteMutator.h"
#include "TempFolder.h"

namespace
{
const char kParameterFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                              "<IComData xmlns:p=\"urn:ports\" Version=\"2\">\r\n"
                              "  <p:Port Name=\"COM1\" Speed=\"115200\">1</p:Port>\r\n"
                              "  <Path>C:\\Work\\Line1.prj</Path>\r\n"
                              "  <Blob dt=\"bin.base64\">AAECAwQ=</Blob>\r\n"
                              "</IComData>\r\n";
} // namespace

TEST(CXmlMutationTest, DamagedFilesOpenOrFailAndSavesNeverLeaveAFileThatDoesNotLoad)
{
    TempFolder folder;
    const std::string kept = "<Kept/>";
    ByteMutator mutator(7331u);
    const int kCases = 150;
    int opened = 0;
    for (int index = 0; index < kCases; ++index)
    {
        std::string input = folder.Write("input.xml", mutator.Mutate(kParameterFile));
        std::string target = folder.Write("target.xml", kept);
        CXml xml;
        if (!xml.Open(input.c_str()))
            continue;
        ++opened;
        if (xml.Save(target.c_str()))
        {
            CXml again;
            EXPECT_TRUE(again.Open(target.c_str())) << "case " << index;
        }
        else
        {
            EXPECT_EQ(kept, TempFolder::Read(target)) << "case " << index;
        }
    }
    EXPECT_GT(opened, 0) << "some damage leaves a well-formed file";
    EXPECT_LT(opened, kCases) << "most damage is found";
}
