// The file dialog over the system's: the filter the system reads, and the one handler that answers
// every dialog of the process in place of the system while a test installs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFileDialog.h"
#include "FileDialogAnswerer.h"

namespace
{
// The parts of a filter as the system reads it: null-ended texts up to an empty one.
std::vector<std::string> FilterParts(LPCSTR filter)
{
    std::vector<std::string> parts;
    for (LPCSTR part = filter; part != nullptr && *part != '\0'; part += std::string(part).size() + 1)
        parts.emplace_back(part);
    return parts;
}
} // namespace

TEST(CFileDialogTest, TheFilterReachesTheSystemAsNullEndedPairsAndTheDialogIsExplorerStyle)
{
    struct Case
    {
        const char* filter;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"Comma (*.csv)|*.csv|Tab (*.csv)|*.csv|", {"Comma (*.csv)", "*.csv", "Tab (*.csv)", "*.csv"}},
        {"All|*.*||", {"All", "*.*"}},
        {"Texts|*.txt", {"Texts", "*.txt"}},
    };
    for (const Case& c : cases)
    {
        CFileDialog dialog(TRUE, "csv", nullptr, OFN_FILEMUSTEXIST, c.filter);
        EXPECT_EQ(FilterParts(dialog.m_ofn.lpstrFilter), c.parts) << c.filter;
        EXPECT_EQ(dialog.m_ofn.Flags, static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_EXPLORER)) << c.filter;
        EXPECT_EQ(dialog.m_ofn.nFilterIndex, 1u) << c.filter;
    }
    CFileDialog unfiltered(FALSE);
    EXPECT_EQ(unfiltered.m_ofn.lpstrFilter, nullptr);
}

// A choice gives the path and the filter it was made with; a cancel, or a dialog nobody answers,
// keeps the file name the dialog was opened with. An inner answerer gives the dialogs back to the
// outer one when it goes.
TEST(CFileDialogTest, AnInstalledHandlerAnswersInPlaceOfTheSystem)
{
    FileDialogAnswerer outer;
    {
        FileDialogAnswerer inner;
        inner.Choose("C:\\Tables\\links.csv", 2);
        inner.Cancel();
        CFileDialog save(FALSE, "csv", "proposed.csv", OFN_OVERWRITEPROMPT, "A|*.a|B|*.b|");
        save.m_ofn.lpstrTitle = "Export";
        save.m_ofn.lpstrInitialDir = "C:\\Project\\";
        ASSERT_EQ(save.DoModal(), IDOK);
        EXPECT_EQ(std::string(save.GetPathName()), "C:\\Tables\\links.csv");
        EXPECT_EQ(save.m_ofn.nFilterIndex, 2u);

        CFileDialog open(TRUE, "csv", "proposed.csv", OFN_FILEMUSTEXIST, "A|*.a|");
        EXPECT_EQ(open.DoModal(), IDCANCEL);
        EXPECT_EQ(std::string(open.GetPathName()), "proposed.csv");

        const std::vector<FileDialogAnswerer::Dialog> dialogs = inner.Dialogs();
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_FALSE(dialogs[0].open);
        EXPECT_EQ(dialogs[0].title, "Export");
        EXPECT_EQ(dialogs[0].initialFolder, "C:\\Project\\");
        EXPECT_EQ(dialogs[0].defaultExtension, "csv");
        EXPECT_EQ(dialogs[0].filter, "A|*.a|B|*.b|");
        EXPECT_EQ(dialogs[0].fileName, "proposed.csv");
        EXPECT_TRUE(dialogs[1].open);
        EXPECT_EQ(dialogs[1].flags, static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_EXPLORER));
    }
    CFileDialog unanswered(TRUE, nullptr, "kept.csv");
    EXPECT_EQ(unanswered.DoModal(), IDCANCEL);
    EXPECT_EQ(std::string(unanswered.GetPathName()), "kept.csv");
    EXPECT_EQ(outer.Count(), 1u);
}

namespace
{
// Refuses every name until the one it waits for, and counts what it was shown.
class PickyDialog : public CFileDialog
{
public:
    PickyDialog() : CFileDialog(FALSE, ".bmp", nullptr, OFN_HIDEREADONLY, "Bitmaps|*.bmp|") {}
    std::vector<std::string> m_seen;

protected:
    BOOL OnFileNameOK() override
    {
        m_seen.emplace_back(static_cast<LPCSTR>(GetPathName()));
        return GetFileExt() != "bmp";
    }
};
} // namespace

// A refused name keeps the dialog open: the next choice is asked for, and a cancel then ends it.
TEST(CFileDialogTest, OnFileNameOKRefusesANameAndTheDialogAsksAgain)
{
    FileDialogAnswerer answers;
    answers.Choose("C:\\Pictures\\screen.txt");
    answers.Choose("C:\\Pictures.old\\screen");
    answers.Choose("C:\\Pictures\\screen.bmp");
    PickyDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_seen, (std::vector<std::string>{"C:\\Pictures\\screen.txt", "C:\\Pictures.old\\screen",
                                                       "C:\\Pictures\\screen.bmp"}));
    EXPECT_EQ(std::string(dialog.GetDefaultExtension()), "bmp") << "the system takes it without the dot";
    EXPECT_EQ(answers.Count(), 3u);

    answers.Choose("C:\\Pictures\\screen.png");
    PickyDialog cancelled;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.m_seen.size(), 1u);
}
