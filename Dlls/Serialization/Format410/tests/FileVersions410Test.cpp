// The version request (1087) of the installed format-4.10 serializer over files laid out by hand from
// their layouts: a transfer project file's header, a library screen's header, a template file's list
// head and an objects file holding every drawing figure and both text figures of this format. A cut
// or damaged header keeps the text, shows nothing and answers 1; a missing file is shown with message
// 212.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "ExpectedBytes.h"
#include "Figures410Goldens.h"
#include "ObjectsFileBytes.h"
#include "TextFigure410Goldens.h"

namespace FileVersions410Tests
{
constexpr int32_t kTransferFile = 1;
constexpr int32_t kLibraryScreenFile = 2;
constexpr int32_t kTemplateFile = 3;
constexpr int32_t kObjectsFile = 4;

// Version 4.1002 in each file's own byte order.
constexpr uint8_t kMajor = 0x04, kMinor = 0x10, kSub = 0x02;
const char* const kVersionText = "4.1002";

// The 24-byte header: file size, a reserved word, the version bytes (second, third, first, one more),
// the header values, model 36 and the sub-code.
std::string TransferGolden()
{
    ExpectedBytes bytes;
    bytes.U16(640).U16(0).U8(kMinor).U8(kSub).U8(kMajor).U8(3).U32(9).U32(0);
    bytes.U8(36).U8(5).U8(1).U8(2).U8(3).U8(0).U16(0);
    return bytes.Bytes();
}

// The 52-byte library header of screen 12, 320 x 240, named "Lib", with the version at bytes 20 to 22
// (second, third, first), then the name and the offset block.
std::string LibraryGolden()
{
    ExpectedBytes bytes;
    bytes.U8(1).U8(0).I16(12).I16(320).I16(240).I16(0).I16(0).U32(68).U32(72);
    bytes.U8(kMinor).U8(kSub).U8(kMajor).U8(0);
    bytes.U32(76).U32(76).U32(80).U32(84).U16(0xFFFF).U16(0).U32(88).U32(0);
    bytes.PaddedText("Lib").U32(92).U32(96).U32(100);
    return bytes.Bytes();
}

// A list of no entries: the directory size 4, the info block (size 16 + the name rounded down to 4,
// kind byte 5, the version as minor, sub, major) and the padded name.
std::string TemplateGolden()
{
    ExpectedBytes bytes;
    bytes.U32(4).U32(16 + 4).U8(5).U8(0).U8(0).U8(0).U8(kMinor).U8(kSub).U8(kMajor).U8(0);
    bytes.PaddedText("Frames");
    return bytes.Bytes();
}

// Head A, head B, every drawing figure and both text figures in this format's layouts, the version
// bytes, the path and the trailing zero.
std::string ObjectsGolden()
{
    std::string records;
    int16_t count = 0;
    for (const golden410::FigureGolden& figure : golden410::FigureGoldens())
        if (figure.typeCode != 14) // a picture is no figure of this file
            records += figure.bytes, ++count;
    records += golden410::PlainGolden(golden410::TextBlock(), "Hi");
    records += golden410::BitmapGolden(16);
    count += 2;
    return ExpectedBytes()
        .Raw(Block(records, count, 50, 36))
        .U8(kMinor).U8(kSub).U8(kMajor).U8(0)
        .PaddedText("C:\\Objects.NMF")
        .I32(0)
        .Bytes();
}

class FileVersions410 : public DataFiles410Fixture
{
protected:
    // The answer of 1087 and the version text, which starts as "kept".
    std::pair<LRESULT, std::string> Version(int32_t kind, const std::string& path)
    {
        FileFormatQuery query;
        query.m_Kind = kind;
        query.m_Path = path.c_str();
        query.m_VersionText = "kept";
        const LRESULT answer = Ask(WM_SER_READ_FILE_VERSION, nullptr, &query);
        return {answer, std::string(query.m_VersionText)};
    }
};

struct KindCase
{
    int32_t kind;
    const char* file;
    std::string golden;
    size_t versionRead; // the bytes the version is read from: the header, or up to the version bytes
};

std::vector<KindCase> KindCases()
{
    const std::string objects = ObjectsGolden();
    const size_t pathAndTrailer = 16 + 4;
    return {{kTransferFile, "PRJ.t2f", TransferGolden(), 24},
            {kLibraryScreenFile, "Lib.scr", LibraryGolden(), 52},
            {kTemplateFile, "Frames.tpl", TemplateGolden(), TemplateGolden().size()},
            {kObjectsFile, "Objects.NMF", objects, objects.size() - pathAndTrailer}};
}

TEST_F(FileVersions410, EachKindReadsItsVersionFromItsOwnLayout)
{
    for (const KindCase& c : KindCases())
    {
        const std::string path = m_folder.Write(c.file, c.golden);
        EXPECT_EQ(Version(c.kind, path), std::make_pair(LRESULT(1), std::string(kVersionText))) << c.file;
        EXPECT_EQ(TempFolder::Read(path), c.golden) << c.file;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Every file cut before its version is read keeps the text; so do the template whose directory runs
// past the file and the objects files whose figures run past their block.
TEST_F(FileVersions410, ACutOrDamagedHeaderKeepsTheTextAndShowsNothing)
{
    struct Damaged
    {
        int32_t kind;
        std::string bytes;
    };
    std::vector<Damaged> cases;
    for (const KindCase& c : KindCases())
        for (size_t length : {size_t(0), size_t(3), c.versionRead - 1})
            cases.push_back({c.kind, c.golden.substr(0, length)});
    std::string farDirectory = TemplateGolden();
    farDirectory[1] = 0x10; // 4 KB of entry heads in a file of 24 bytes
    cases.push_back({kTemplateFile, farDirectory});
    std::string longFigure = ObjectsGolden();
    longFigure[32 + 28 + 36 + 22] = 0x7F; // the polygon's vertex count runs on past the file
    cases.push_back({kObjectsFile, longFigure});
    std::string manyFigures = ObjectsGolden();
    ++manyFigures[28]; // one figure more counted than stored
    cases.push_back({kObjectsFile, manyFigures});
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const std::string path = m_folder.Write("Damaged" + std::to_string(i), cases[i].bytes);
        EXPECT_EQ(Version(cases[i].kind, path), std::make_pair(LRESULT(1), std::string("kept")))
            << i << " kind " << cases[i].kind;
        EXPECT_EQ(TempFolder::Read(path), cases[i].bytes) << i;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A missing file of every kind is shown by message 212 and keeps the text; a kind without a version
// reads nothing and a request without a record answers 0.
TEST_F(FileVersions410, AMissingFileIsShownAndAKindWithoutAVersionReadsNothing)
{
    for (const KindCase& c : KindCases())
    {
        const size_t before = m_boxes.Count();
        const std::string missing = File(std::string("missing-") + c.file);
        EXPECT_EQ(Version(c.kind, missing), std::make_pair(LRESULT(1), std::string("kept"))) << c.file;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.file;
        EXPECT_EQ(m_boxes.Last().text, "text 212") << c.file;
    }
    const std::string objects = m_folder.Write("Objects.NMF", ObjectsGolden());
    for (int32_t kind : {0, 5, 7})
        EXPECT_EQ(Version(kind, objects), std::make_pair(LRESULT(1), std::string("kept"))) << kind;
    EXPECT_EQ(Ask(WM_SER_READ_FILE_VERSION, nullptr, nullptr), 0);
}
} // namespace FileVersions410Tests
