// CArchive over real files: values in little-endian order, counts, buffers smaller and larger than
// the data, the end of the file and the position GetFile hands on.
#include "CArchive.h"
#include "TempFolder.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::string StoreWith(const std::string& path, int bufferSize, void (*write)(CArchive&))
{
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive archive(&file, CArchive::store, bufferSize);
        write(archive);
    }
    return TempFolder::Read(path);
}
} // namespace

TEST(CArchive, StoresValuesLittleEndianAndReadsThemBack)
{
    TempFolder folder;
    const std::string path = folder.File("values.bin");
    const std::string bytes = StoreWith(path, 4096,
                                        [](CArchive& ar)
                                        {
                                            ar << uint8_t(0x12) << int16_t(-2) << uint32_t(0xA1B2C3D4)
                                               << 1.5f;
                                            EXPECT_TRUE(ar.IsStoring());
                                        });
    EXPECT_EQ(std::string("\x12\xFE\xFF\xD4\xC3\xB2\xA1\x00\x00\xC0\x3F", 11), bytes);

    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    uint8_t b = 0;
    int16_t s = 0;
    uint32_t d = 0;
    float f = 0;
    ar >> b >> s >> d >> f;
    EXPECT_TRUE(ar.IsLoading());
    EXPECT_EQ(0x12, b);
    EXPECT_EQ(-2, s);
    EXPECT_EQ(0xA1B2C3D4u, d);
    EXPECT_EQ(1.5f, f);
}

TEST(CArchive, CountsBelowAndFromTheMarker)
{
    struct Case
    {
        DWORD count;
        std::string bytes;
    } cases[] = {
        {0, std::string("\x00\x00", 2)},
        {0xFFFE, "\xFE\xFF"},
        {0xFFFF, std::string("\xFF\xFF\xFF\xFF\x00\x00", 6)},
        {0x12345, std::string("\xFF\xFF\x45\x23\x01\x00", 6)},
    };
    TempFolder folder;
    for (const Case& c : cases)
    {
        const std::string path = folder.File("count.bin");
        static DWORD current;
        current = c.count;
        EXPECT_EQ(c.bytes, StoreWith(path, 4096, [](CArchive& ar) { ar.WriteCount(current); })) << c.count;
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        EXPECT_EQ(c.count, ar.ReadCount()) << c.count;
    }
}

TEST(CArchive, DataLongerThanTheBufferCrossesItWhole)
{
    TempFolder folder;
    const std::string path = folder.File("long.bin");
    static std::vector<BYTE> data(10000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<BYTE>(i * 7);
    const std::string bytes = StoreWith(path, 128, [](CArchive& ar) { ar.Write(data.data(), data.size()); });
    ASSERT_EQ(data.size(), bytes.size());

    for (UINT mode : {UINT(CArchive::load), UINT(CArchive::load | CArchive::bufferWholeFile)})
    {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, mode, 128);
        std::vector<BYTE> back(data.size());
        ar.ReadExact(back.data(), back.size());
        EXPECT_EQ(data, back) << mode;
    }
}

TEST(CArchive, ReadingPastTheEndThrowsEndOfFile)
{
    TempFolder folder;
    const std::string path = folder.Write("short.bin", std::string("\x01\x02\x03", 3));
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    uint16_t first = 0;
    ar >> first;
    EXPECT_EQ(0x0201, first);
    uint32_t second = 0;
    try
    {
        ar >> second;
        ADD_FAILURE() << "no exception";
    }
    catch (CArchiveException* error)
    {
        EXPECT_EQ(CArchiveException::endOfFile, error->m_cause);
        error->Delete();
    }
    EXPECT_EQ(0u, second);
    BYTE rest[4] = {};
    EXPECT_EQ(0u, ar.Read(rest, 4)) << "the partial value was consumed, nothing beyond the file";
}

TEST(CArchive, GetFileStandsWhereTheArchiveStands)
{
    TempFolder folder;
    const std::string path = folder.Write("pos.bin", std::string(100, 'x'));
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    uint32_t value = 0;
    ar >> value;
    EXPECT_EQ(4u, ar.GetFile()->GetPosition());
    EXPECT_EQ(100u, ar.GetFile()->GetLength());
    ar >> value;
    EXPECT_EQ(8u, ar.GetFile()->GetPosition());

    const std::string stored = folder.File("stored.bin");
    CFile out(stored.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive storing(&out, CArchive::store);
    storing << uint16_t(7);
    EXPECT_EQ(2u, storing.GetFile()->GetPosition());
}

TEST(CArchive, AFileErrorPassesThroughUnchanged)
{
    TempFolder folder;
    const std::string path = folder.Write("ro.bin", "abc");
    CFile file(path.c_str(), CFile::modeRead);
    try
    {
        CArchive ar(&file, CArchive::store, 128);
        ar << uint8_t(1);
        ar.Flush();
        ADD_FAILURE() << "writing a read-only handle succeeded";
    }
    catch (CFileException* error)
    {
        EXPECT_NE(CFileException::none, error->m_cause);
        error->Delete();
    }
}
