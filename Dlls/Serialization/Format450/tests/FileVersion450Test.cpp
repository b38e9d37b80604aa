// The version of a transfer file's header (1087, kind 1) through each installed 4.50 serializer: the
// header laid out by hand, its version bytes 4, 5 and 6 read as "%X.%02X%02X" of bytes 6, 4 and 5; a
// missing file shown by message 212 with its path, the text left as it was.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Format410/tests/DataFiles410Fixture.h"
#include "ExpectedBytes.h"
#include "Libraries450.h"

namespace FileVersion450Test
{
constexpr int32_t kTransferFile = 1;

// The 24-byte header: length, a reserved word, the version bytes 0x50, 0x00, 0x04 at 4 to 6, the
// header values and the Rask model 36 at 16.
std::string TransferHeader()
{
    ExpectedBytes bytes;
    bytes.U16(640).U16(0).U8(0x50).U8(0x00).U8(0x04).U8(3).U32(0).U32(0);
    bytes.U8(36).U8(0).U8(0).U8(0).U8(0).U8(0).U16(0);
    return bytes.Bytes();
}

class FileVersion450 : public DataFiles410Fixture, public ::testing::WithParamInterface<Library450>
{
protected:
    FileVersion450() : DataFiles410Fixture(GetParam().library)
    {
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_MESSAGE_TEXT && message != WM_STR_GET_UI_TEXT)
                    return 0;
                if (wParam == 212)
                    *reinterpret_cast<CString*>(lParam) = "no file %s";
                else
                    reinterpret_cast<CString*>(lParam)->Format("text %u", static_cast<unsigned>(wParam));
                return 1;
            });
    }

    std::pair<LRESULT, std::string> Version(const std::string& path)
    {
        FileFormatQuery query;
        query.m_Kind = kTransferFile;
        query.m_Path = path.c_str();
        query.m_VersionText = "kept";
        const LRESULT answer = Ask(WM_SER_READ_FILE_VERSION, nullptr, &query);
        return {answer, std::string(query.m_VersionText)};
    }
};

TEST_P(FileVersion450, TheVersionBytesReadAs45000AndAMissingFileIsShownWithItsPath)
{
    const std::string path = m_folder.Write("PRJ.t2f", TransferHeader());
    EXPECT_EQ(Version(path), std::make_pair(LRESULT(1), std::string("4.5000")));
    EXPECT_EQ(m_boxes.Count(), 0u);

    const std::string missing = File("missing.t2f");
    EXPECT_EQ(Version(missing), std::make_pair(LRESULT(1), std::string("kept")));
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "no file " + missing);
}

INSTANTIATE_TEST_SUITE_P(Libraries, FileVersion450, ::testing::ValuesIn(kLibraries450), Library450Name);
} // namespace FileVersion450Test
