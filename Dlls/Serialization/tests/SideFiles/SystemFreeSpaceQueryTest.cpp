// The system's free-space answer: a real folder's volume has room, a drive that does not exist none,
// and a file's own folder counts the same as its drive.
#include <gtest/gtest.h>

#include "SideFiles/SystemFreeSpaceQuery.h"
#include "TempFolder.h"

TEST(SystemFreeSpaceQuery, AnswersTheVolumeOfAPathAndNothingForAnUnknownDrive)
{
    TempFolder folder;
    const IFreeSpaceQuery& query = SystemFreeSpaceQuery::Instance();
    const uint64_t ofFile = query.FreeBytesAt(folder.File("Pump.NMF").c_str());
    EXPECT_GT(ofFile, 0u);
    const std::string drive = folder.Path().substr(0, 2) + "\\";
    EXPECT_GT(query.FreeBytesAt(drive.c_str()), 0u);
    EXPECT_EQ(query.FreeBytesAt("Q:\\nowhere\\Pump.NMF"), 0u);
}
