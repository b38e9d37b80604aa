// The format-2.30 binary project file through the installed Lobi 2.30 library: the header read (1042,
// the 2.60 reader of the same 24 bytes) and the project password word (1048) of the general options
// block after it, as four lower-case hexadecimal digits.
#include "SideFiles410Fixture.h"

#include <string>

#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Goldens260.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
constexpr UINT kPasswordWord = 1048;

// The header and the general options block, the password word at 4 of it.
std::string HeaderAndOptions(const golden260::HeaderBytes& header, uint16_t passwordWord)
{
    ExpectedBytes options;
    options.U16(3).U16(4).U16(passwordWord).U16(0).U32(0).U32(0).U32(0).U16(0);
    return golden260::Header(header) + options.Bytes();
}

class ProjectFile230Test : public SideFiles410Fixture
{
protected:
    ProjectFile230Test() : SideFiles410Fixture("Lobi\\LobiSerialization_230.dll")
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    return base(message, wParam, lParam);
                *reinterpret_cast<CString*>(lParam) = "prj";
                return 1;
            });
        m_settings.m_ProjectFolder = Folder();
        m_settings.m_ProjectName = "Line";
    }

    ProjectSettings m_settings;
};

TEST_F(ProjectFile230Test, TheHeaderGivesTheVersionTextAndModel)
{
    struct Case
    {
        const char* what;
        golden260::HeaderBytes header;
        int32_t model;
        const char* version;
    } cases[] = {
        {"a Lobi project", {2, 0x30, 0}, 21, "2.3000"},
        {"another series' model", {2, 0x30, 0, 19}, -1, "2.3000"},
        {"three zero version bytes", {0, 0, 0}, 21, ".0000"},
    };
    for (const Case& c : cases)
    {
        m_folder.Write("Line.prj", HeaderAndOptions(c.header, 0));
        ProjectSettings settings = m_settings;
        ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1) << c.what;
        EXPECT_EQ(settings.m_ModelCode, c.model) << c.what;
        EXPECT_STREQ(settings.m_FormatVersionText, c.version) << c.what;
    }
}

// A word other than 0 is written with its leading zeros; a word of 0 leaves the text. Without settings
// nothing is read and the answer is 1; a missing text or a file that ends before the word answers 0.
TEST_F(ProjectFile230Test, ThePasswordWordIsReadAsFourHexadecimalDigits)
{
    m_folder.Write("Line.prj", HeaderAndOptions({2, 0x30, 0}, 0x0AF3));
    CString word = "kept";
    ASSERT_EQ(Ask(kPasswordWord, &m_settings, &word), 1);
    EXPECT_STREQ(word, "0af3");

    m_folder.Write("Line.prj", HeaderAndOptions({2, 0x30, 0}, 0));
    word = "kept";
    ASSERT_EQ(Ask(kPasswordWord, &m_settings, &word), 1);
    EXPECT_STREQ(word, "kept");

    m_folder.Write("Line.prj", HeaderAndOptions({2, 0x30, 0}, 0x1234).substr(0, 29));
    EXPECT_EQ(Ask(kPasswordWord, &m_settings, &word), 0);
    EXPECT_STREQ(word, "kept");
    EXPECT_EQ(Ask(kPasswordWord, &m_settings, nullptr), 0);
    EXPECT_EQ(Ask(kPasswordWord, nullptr, &word), 1);
    EXPECT_STREQ(word, "kept");

    ProjectSettings missing = m_settings;
    missing.m_ProjectName = "None";
    EXPECT_EQ(Ask(kPasswordWord, &missing, &word), 0);
}
} // namespace
