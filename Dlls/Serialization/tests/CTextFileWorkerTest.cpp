// The text file requests 1064 and 1065 through the window: lines joined with CR LF, a missing file
// named in its message, and a write that finds too little room writes nothing.
#include <gtest/gtest.h>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Format470/Serializer470Builds.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Service/CSerializerWnd.h"
#include "Service/CTextFileWorker.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace CTextFileWorkerTests
{
class TextFileWorkerTest : public ::testing::Test
{
protected:
    TextFileWorkerTest()
        : m_strings(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_STR_GET_MESSAGE_TEXT)
                      return 0;
                  reinterpret_cast<CString*>(lParam)->Format("Text %u %%s", static_cast<unsigned>(wParam));
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_window.Initialize();
    }
    ~TextFileWorkerTest() override
    {
        m_window.Unregister();
        m_window.DestroyWindow();
    }
    LRESULT Send(UINT request, CString* text, CString* path)
    {
        return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(text),
                          reinterpret_cast<LPARAM>(path));
    }

    SlotTableProcess m_process;
    RecordingWindow m_strings;
    CSerializerWnd m_window{Seva470Build()};
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
};

uint64_t FiveFreeBytes(const CString&)
{
    return 5;
}

TEST_F(TextFileWorkerTest, ReadJoinsTheLinesWithCarriageReturnAndLineFeed)
{
    struct Case
    {
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"one\ntwo\r\nthree", "one\r\ntwo\r\nthree"}, {"one\n", "one"}, {"", ""}, {"\n\nx", "\r\n\r\nx"}};
    for (const Case& c : cases)
    {
        CString path = m_folder.Write("Notes.txt", c.file).c_str();
        CString text = "old";
        EXPECT_EQ(Send(WM_SER_LOAD_TEXT_FILE, &text, &path), 1) << c.file;
        EXPECT_STREQ(text, c.text) << c.file;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(TextFileWorkerTest, MissingFileAnswersZeroAndNamesItsPath)
{
    CString path = m_folder.File("Missing.txt").c_str();
    CString text = "kept";
    EXPECT_EQ(Send(WM_SER_LOAD_TEXT_FILE, &text, &path), 0);
    EXPECT_STREQ(text, "kept");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Text 212 " + std::string(path));
    EXPECT_EQ(Send(WM_SER_LOAD_TEXT_FILE, nullptr, &path), 0);
}

TEST_F(TextFileWorkerTest, WriteReplacesTheWholeFile)
{
    CString path = m_folder.Write("Notes.txt", "an older and longer text").c_str();
    CString text = "line 1\r\nline 2";
    EXPECT_EQ(Send(WM_SER_SAVE_TEXT_FILE, &text, &path), 1);
    EXPECT_EQ(TempFolder::Read(std::string(path)), "line 1\r\nline 2");
    CString inMissingFolder = m_folder.File("No\\Such\\Notes.txt").c_str();
    EXPECT_EQ(Send(WM_SER_SAVE_TEXT_FILE, &text, &inMissingFolder), 0);
}

TEST_F(TextFileWorkerTest, TooLittleRoomAnswersDiskFullAndCreatesNoFile)
{
    CString text = "0123456789";
    const CString path = m_folder.File("Notes.txt").c_str();
    EXPECT_EQ(CTextFileWorker(text, path, &FiveFreeBytes).Write(), SER_DISK_FULL);
    EXPECT_EQ(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text.rfind("Text 283", 0), 0u) << m_boxes.Last().text;
}
} // namespace CTextFileWorkerTests
