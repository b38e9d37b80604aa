// CFile, CStdioFile and CFileException over real files in a temporary folder.
#include "CStdioFile.h"
#include "TempFolder.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
// Opens and answers the exception that Open filled; m_cause stays -1 when Open succeeded.
CFileException OpenFailure(LPCSTR path, UINT flags)
{
    CFile file;
    CFileException error(-1, 0);
    EXPECT_FALSE(file.Open(path, flags, &error)) << path;
    EXPECT_EQ(INVALID_HANDLE_VALUE, file.m_hFile);
    return error;
}
} // namespace

TEST(CFileException, CausesOfSystemErrors)
{
    struct Case
    {
        LONG osError;
        int cause;
    } cases[] = {
        {NO_ERROR, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_INVALID_NAME, CFileException::badPath},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_INVALID_HANDLE, CFileException::invalidFile},
        {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
        {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
        {ERROR_WRITE_FAULT, CFileException::hardIO},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_NOT_ENOUGH_MEMORY, CFileException::genericException},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.osError)) << "system error " << c.osError;
    EXPECT_EQ(13, CFileException::diskFull); // callers compare the stored number
    EXPECT_EQ(14, CFileException::endOfFile);
}

TEST(CFileException, ThrownInTheFrameworkCaughtHereByPointer)
{
    try
    {
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "C:\\data\\out.bin");
        FAIL() << "no exception";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(CFileException::diskFull, e->m_cause);
        EXPECT_EQ(ERROR_DISK_FULL, e->m_lOsError);
        EXPECT_STREQ("C:\\data\\out.bin", e->m_strFileName);
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
        char text[256];
        UINT help = 99;
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof text, &help));
        EXPECT_NE(nullptr, strstr(text, "C:\\data\\out.bin")) << text;
        EXPECT_EQ(0u, help);
        char tiny[8];
        EXPECT_TRUE(e->GetErrorMessage(tiny, sizeof tiny));
        EXPECT_EQ(7u, strlen(tiny)) << "cut and terminated";
        e->Delete();
    }
}

TEST(CFileException, BaseExceptionHasNoMessage)
{
    CException plain(FALSE);
    char text[16] = "stale";
    EXPECT_FALSE(plain.GetErrorMessage(text, sizeof text));
    EXPECT_STREQ("", text);
    plain.Delete(); // not auto-deleting: the object stays usable
    EXPECT_FALSE(plain.m_bAutoDelete);
}

TEST(CFile, OpenFailuresFillTheCause)
{
    TempFolder folder;
    std::string locked = folder.Write("locked.bin", "x");
    CFile holder(locked.c_str(), CFile::modeRead | CFile::shareExclusive);
    struct Case
    {
        std::string path;
        UINT flags;
        int cause;
    } cases[] = {
        {folder.File("missing.bin"), CFile::modeRead, CFileException::fileNotFound},
        {folder.File("no folder\\missing.bin"), CFile::modeRead, CFileException::badPath},
        {folder.File("no folder\\new.bin"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {locked, CFile::modeRead | CFile::shareDenyNone, CFileException::sharingViolation},
        {folder.Path(), CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied},
    };
    for (const Case& c : cases)
    {
        CFileException error = OpenFailure(c.path.c_str(), c.flags);
        EXPECT_EQ(c.cause, error.m_cause) << c.path;
        EXPECT_GT(error.m_lOsError, 0) << c.path;
        EXPECT_STREQ(c.path.c_str(), error.m_strFileName) << c.path;
    }
}

TEST(CFile, ConstructorThrowsWhatOpenReports)
{
    TempFolder folder;
    std::string missing = folder.File("missing.bin");
    try
    {
        CFile file(missing.c_str(), CFile::modeRead);
        FAIL() << "opened a missing file";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
        EXPECT_EQ(ERROR_FILE_NOT_FOUND, e->m_lOsError);
        EXPECT_STREQ(missing.c_str(), e->m_strFileName);
        e->Delete();
    }
}

TEST(CFile, WriteSeekReadAndLength)
{
    TempFolder folder;
    std::string path = folder.File("data.bin");
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    EXPECT_EQ(0u, file.GetLength());
    file.Write("0123456789", 10);
    EXPECT_EQ(10u, file.GetPosition());
    EXPECT_EQ(10u, file.GetLength());

    EXPECT_EQ(4, file.Seek(4, CFile::begin));
    EXPECT_EQ(6, file.Seek(2, CFile::current));
    EXPECT_EQ(7, file.Seek(-3, CFile::end));
    char buffer[16] = {};
    EXPECT_EQ(3u, file.Read(buffer, sizeof buffer)) << "a short read at the end";
    EXPECT_STREQ("789", buffer);
    EXPECT_EQ(0u, file.Read(buffer, sizeof buffer));

    file.SeekToBegin();
    file.Write("ab", 2);
    EXPECT_EQ(10u, file.SeekToEnd());
    file.SetLength(4);
    EXPECT_EQ(4u, file.GetLength());
    file.SetLength(6); // grows with zero bytes
    file.Flush();
    file.Close();
    EXPECT_EQ(INVALID_HANDLE_VALUE, file.m_hFile);
    EXPECT_EQ(std::string("ab23\0\0", 6), TempFolder::Read(path));
}

TEST(CFile, ErrorsAfterOpenThrow)
{
    TempFolder folder;
    std::string path = folder.Write("data.bin", "abc");
    CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    struct Case
    {
        const char* what;
        void (*operation)(CFile&);
        int cause;
    } cases[] = {
        {"seek before the start", [](CFile& f) { f.Seek(-1, CFile::begin); }, CFileException::badSeek},
        {"write to a file open for reading", [](CFile& f) { f.Write("x", 1); }, CFileException::accessDenied},
    };
    for (const Case& c : cases)
    {
        try
        {
            c.operation(file);
            ADD_FAILURE() << c.what << ": no exception";
        }
        catch (CFileException* e)
        {
            EXPECT_EQ(c.cause, e->m_cause) << c.what;
            EXPECT_EQ(file.GetFilePath(), e->m_strFileName) << c.what;
            e->Delete();
        }
    }
    file.Close();
    char byte;
    EXPECT_THROW(file.Read(&byte, 1), CFileException*) << "a closed file";
}

TEST(CFile, CreateTruncatesUnlessNoTruncate)
{
    TempFolder folder;
    std::string path = folder.Write("data.bin", "old text");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        EXPECT_EQ(8u, file.GetLength());
        file.Write("new", 3);
    }
    EXPECT_EQ("new text", TempFolder::Read(path));
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(0u, file.GetLength());
    }
    EXPECT_EQ("", TempFolder::Read(path));
}

TEST(CFile, SharingModes)
{
    TempFolder folder;
    std::string path = folder.Write("data.bin", "abc");
    CFile reader(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    CFile secondReader;
    EXPECT_TRUE(secondReader.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(CFileException::sharingViolation,
              OpenFailure(path.c_str(), CFile::modeWrite | CFile::shareDenyNone).m_cause);
}

TEST(CFile, NamesOfTheOpenFile)
{
    TempFolder folder;
    std::string path = folder.Write("Report.v2.txt", "x");
    CFile file(path.c_str(), CFile::modeRead);
    EXPECT_STREQ(path.c_str(), file.GetFilePath());
    EXPECT_STREQ("Report.v2.txt", file.GetFileName());
    EXPECT_STREQ("Report.v2", file.GetFileTitle());

    CFileStatus status;
    ASSERT_TRUE(file.GetStatus(status));
    EXPECT_EQ(1, status.m_size);
    EXPECT_STREQ(path.c_str(), status.m_szFullName);
}

TEST(CFile, StaticRenameRemoveAndStatus)
{
    TempFolder folder;
    std::string oldPath = folder.Write("a.host1.tag", "12345");
    std::string newPath = folder.File("b.host1.tag");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(oldPath.c_str(), status));
    EXPECT_EQ(5, status.m_size);
    EXPECT_EQ(0, status.m_attribute & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_GT(status.m_mtime.GetTime(), CTime(2020, 1, 1, 0, 0, 0).GetTime());

    CFile::Rename(oldPath.c_str(), newPath.c_str());
    EXPECT_FALSE(CFile::GetStatus(oldPath.c_str(), status));
    EXPECT_EQ("12345", TempFolder::Read(newPath));

    CFile::Remove(newPath.c_str());
    EXPECT_FALSE(CFile::GetStatus(newPath.c_str(), status));
    try
    {
        CFile::Remove(newPath.c_str());
        FAIL() << "removed a missing file";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
        EXPECT_STREQ(newPath.c_str(), e->m_strFileName);
        e->Delete();
    }
    EXPECT_THROW(CFile::Rename(oldPath.c_str(), newPath.c_str()), CFileException*);
}

TEST(CStdioFile, TextRoundTripTurnsNewlinesIntoCrLf)
{
    TempFolder folder;
    std::string path = folder.File("lines.txt");
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("first\n\nthird has\ttabs\n");
        file.WriteString("last without newline");
    }
    EXPECT_EQ("first\r\n\r\nthird has\ttabs\r\nlast without newline", TempFolder::Read(path));

    CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
    const char* expected[] = {"first", "", "third has\ttabs", "last without newline"};
    CString line = "stale";
    for (const char* text : expected)
    {
        ASSERT_TRUE(file.ReadString(line)) << text;
        EXPECT_STREQ(text, line);
    }
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
    EXPECT_FALSE(file.ReadString(line)) << "stays at the end";
}

TEST(CStdioFile, ReadsLfOnlyFilesAndKeepsEndingsInBinaryMode)
{
    TempFolder folder;
    std::string path = folder.Write("mixed.txt", "one\ntwo\r\n\n");
    {
        CStdioFile file(path.c_str(), CFile::modeRead);
        CString line;
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_STREQ("one", line);
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_STREQ("two", line);
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_STREQ("", line);
        EXPECT_FALSE(file.ReadString(line));
    }
    CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeBinary);
    char buffer[16];
    ASSERT_NE(nullptr, file.ReadString(buffer, sizeof buffer));
    EXPECT_STREQ("one\n", buffer);
    ASSERT_NE(nullptr, file.ReadString(buffer, sizeof buffer));
    EXPECT_STREQ("two\r\n", buffer);
    ASSERT_NE(nullptr, file.ReadString(buffer, sizeof buffer));
    EXPECT_STREQ("\n", buffer);
    EXPECT_EQ(nullptr, file.ReadString(buffer, sizeof buffer));
}

TEST(CStdioFile, StreamPositionLengthAndOpenFailure)
{
    TempFolder folder;
    std::string path = folder.File("data.txt");
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
    file.WriteString("abc\n");
    file.Write("def", 3);
    EXPECT_EQ(7u, file.GetPosition());
    EXPECT_EQ(7u, file.GetLength()) << "counts what the buffer holds";
    EXPECT_EQ(2, file.Seek(2, CFile::begin));
    char buffer[8] = {};
    EXPECT_EQ(5u, file.Read(buffer, sizeof buffer));
    EXPECT_STREQ("c\ndef", buffer);
    file.SetLength(3);
    EXPECT_EQ(3u, file.GetLength());
    file.Close();
    EXPECT_EQ(nullptr, file.m_pStream);
    EXPECT_EQ("abc", TempFolder::Read(path));

    CStdioFile missing;
    CFileException error;
    EXPECT_FALSE(missing.Open(folder.File("missing.txt").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    EXPECT_EQ(nullptr, missing.m_pStream);
}
