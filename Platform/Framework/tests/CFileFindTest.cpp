// CFileFind over a small folder tree in a temporary folder.
#include "CFileFind.h"
#include "TempFolder.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{
struct Found
{
    std::string path;
    std::string title;
    bool directory;
    bool dots;
    bool hidden;
    DWORD length;
};

// Every match of the pattern by name, read in the documented loop.
std::map<std::string, Found> FindAll(const std::string& pattern, std::string* root = nullptr)
{
    std::map<std::string, Found> found;
    CFileFind find;
    BOOL more = find.FindFile(pattern.c_str());
    if (root != nullptr)
        *root = find.GetRoot();
    while (more)
    {
        more = find.FindNextFile();
        found[std::string(find.GetFileName())] = {
            std::string(find.GetFilePath()), std::string(find.GetFileTitle()), find.IsDirectory() != FALSE,
            find.IsDots() != FALSE,          find.IsHidden() != FALSE,         find.GetLength()};
    }
    return found;
}
} // namespace

TEST(CFileFind, ListsEveryMatchWithItsAttributes)
{
    TempFolder folder;
    folder.Write("a.txt", "12345");
    folder.Write("b.dat", "");
    std::string hidden = folder.Write("c.txt", "x");
    SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(CreateDirectoryA(folder.File("sub").c_str(), nullptr));

    std::string root;
    std::map<std::string, Found> all = FindAll(folder.File("*.*"), &root);
    EXPECT_EQ(folder.Path(), root + "\\");
    ASSERT_EQ(6u, all.size()) << "., .., a.txt, b.dat, c.txt, sub";
    EXPECT_EQ(folder.File("a.txt"), all["a.txt"].path);
    EXPECT_EQ("a", all["a.txt"].title);
    EXPECT_EQ(5u, all["a.txt"].length);
    EXPECT_FALSE(all["a.txt"].directory);
    EXPECT_FALSE(all["a.txt"].hidden);
    EXPECT_TRUE(all["c.txt"].hidden);
    EXPECT_TRUE(all["sub"].directory);
    EXPECT_FALSE(all["sub"].dots);
    EXPECT_TRUE(all["."].dots);
    EXPECT_TRUE(all[".."].dots);

    std::map<std::string, Found> texts = FindAll(folder.File("*.txt"));
    EXPECT_EQ(2u, texts.size());
    EXPECT_EQ(1u, texts.count("a.txt"));
    EXPECT_EQ(1u, texts.count("c.txt"));
}

TEST(CFileFind, SingleMatchAndNoMatch)
{
    TempFolder folder;
    folder.Write("only.txt", "abc");
    CFileFind find;
    EXPECT_EQ("", std::string(find.GetFileName())) << "nothing current before a search";
    ASSERT_TRUE(find.FindFile(folder.File("only.txt").c_str()));
    EXPECT_EQ("", std::string(find.GetFileName())) << "nothing current before FindNextFile";
    EXPECT_FALSE(find.FindNextFile()) << "the only match is the last";
    EXPECT_STREQ("only.txt", find.GetFileName());
    CTime written;
    ASSERT_TRUE(find.GetLastWriteTime(written));
    EXPECT_LE(std::abs(double(written.GetTime() - CTime::GetCurrentTime().GetTime())), 120.0);
    EXPECT_FALSE(find.FindNextFile());

    EXPECT_FALSE(find.FindFile(folder.File("*.none").c_str()));
    EXPECT_EQ("", std::string(find.GetFileName()));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_FALSE(find.FindFile(folder.File("missing\\*.*").c_str()));
}

TEST(CFileFind, RelativePatternsAndTheDefaultSearchTheCurrentFolder)
{
    TempFolder folder;
    folder.Write("here.txt", "");
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    std::map<std::string, Found> relative = FindAll("*.txt");
    CFileFind find;
    BOOL found = find.FindFile();
    find.Close();
    SetCurrentDirectoryA(previous);

    ASSERT_EQ(1u, relative.size());
    EXPECT_EQ(folder.File("here.txt"), relative["here.txt"].path);
    EXPECT_TRUE(found);
}
