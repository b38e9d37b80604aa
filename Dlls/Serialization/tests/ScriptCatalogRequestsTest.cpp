// The script function catalogue through both installed serializers' slots: the category tree in file
// order (1063) with the answers an empty name gives, one function's data types, code and parameter
// counts (1031), a missing catalogue, and counts a damaged file could use to fill memory.
#include "InstalledSerializers.h"

#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Scripts/ScriptCatalog.h"

namespace ScriptCatalogRequestsTests
{
class ScriptCatalogRequestsTest : public InstalledSerializers
{
protected:
    ScriptCatalogRequestsTest()
        : m_database(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_SCRIPT_CATALOG_FILE)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = m_catalogPath.c_str();
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    }
    void WriteCatalog(const std::string& text) { m_catalogPath = m_project.Write("Functions.ini", text); }
    static std::vector<std::string> Names(const CStringArray& names)
    {
        std::vector<std::string> result;
        for (int i = 0; i < names.GetSize(); ++i)
            result.emplace_back(static_cast<LPCSTR>(names[i]));
        return result;
    }
    static std::vector<std::string> CategoryNames(const ScriptCatalog& catalog)
    {
        return Names(catalog.m_Categories.Names());
    }

    std::string m_catalogPath = m_project.File("Missing.ini");
    RecordingWindow m_database;
};

const char kTwoCategories[] =
    "[CATEGORIES]\r\nITEMS=2\r\n1=Math\r\n2=Bits\r\n"
    "[CATEGORY_Math]\r\nITEMS=2\r\n1=ADD\r\n2=SQRT\r\n"
    "[CATEGORY_Bits]\r\nITEMS=1\r\n1=SET\r\n"
    "[FUNCTION_ADD]\r\nNO_OF_LINES_DESCRIPTION=2\r\nDESCRIPTION_1=Adds two values.\r\n"
    "DESCRIPTION_2=The sum may overflow.\r\nNO_OF_LINES_FORMAT=1\r\nFORMAT_1=ADD(a, b)\r\n"
    "[FUNCTION_SET]\r\nNO_OF_LINES_DESCRIPTION=3\r\nDESCRIPTION_1=Sets a bit.\r\n"
    "DESCRIPTION_3=Last line.\r\n";

TEST_F(ScriptCatalogRequestsTest, TheCategoryTreeIsReadInFileOrderWithEveryFunctionsLines)
{
    WriteCatalog(kTwoCategories);
    for (int slot : kSlots)
    {
        ScriptCatalog catalog;
        ASSERT_EQ(SendTo(slot, WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, nullptr, &catalog), 1) << slot;
        EXPECT_EQ(CategoryNames(catalog), (std::vector<std::string>{"Math", "Bits"})) << slot;
        const ScriptCategory* math = catalog.m_Categories.Find("Math");
        ASSERT_NE(math, nullptr);
        EXPECT_EQ(Names(math->m_Functions.Names()), (std::vector<std::string>{"ADD", "SQRT"}));
        const ScriptFunctionEntry* add = math->m_Functions.Find("ADD");
        ASSERT_NE(add, nullptr);
        EXPECT_STREQ(add->m_Name, "ADD");
        EXPECT_EQ(Names(add->m_DescriptionLines),
                  (std::vector<std::string>{"Adds two values.", "The sum may overflow."}));
        EXPECT_EQ(Names(add->m_FormatLines), (std::vector<std::string>{"ADD(a, b)"}));
        const ScriptFunctionEntry* sqrt = math->m_Functions.Find("SQRT");
        ASSERT_NE(sqrt, nullptr);
        EXPECT_EQ(sqrt->m_DescriptionLines.GetSize(), 0) << "a function without a section has no lines";
        const ScriptFunctionEntry* set = catalog.m_Categories.Find("Bits")->m_Functions.Find("SET");
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(Names(set->m_DescriptionLines), (std::vector<std::string>{"Sets a bit.", "", "Last line."}))
            << "a missing line of the count reads as empty";
    }
}

TEST_F(ScriptCatalogRequestsTest, AnEmptyNameEndsItsListAndDecidesTheAnswer)
{
    const struct
    {
        const char* label;
        const char* catalog;
        LRESULT answer;
        std::vector<std::string> categories;
    } cases[] = {
        {"three categories, no key 2", "[CATEGORIES]\r\nITEMS=3\r\n1=A\r\n3=C\r\n", 0, {"A"}},
        {"the middle category has an empty entry",
         "[CATEGORIES]\r\nITEMS=3\r\n1=A\r\n2=B\r\n3=C\r\n[CATEGORY_B]\r\nITEMS=2\r\n1=F\r\n",
         1,
         {"A", "C"}},
        {"the last category has an empty entry",
         "[CATEGORIES]\r\nITEMS=2\r\n1=A\r\n2=B\r\n[CATEGORY_B]\r\nITEMS=1\r\n",
         0,
         {"A"}},
        {"no categories", "[CATEGORIES]\r\nITEMS=0\r\n", 1, {}},
    };
    for (const auto& test : cases)
    {
        WriteCatalog(test.catalog);
        for (int slot : kSlots)
        {
            ScriptCatalog catalog;
            EXPECT_EQ(SendTo(slot, WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, nullptr, &catalog), test.answer)
                << test.label << ", slot " << slot;
            EXPECT_EQ(CategoryNames(catalog), test.categories) << test.label << ", slot " << slot;
        }
    }
}

// A line count of two thousand million would append as many empty lines; no file of that size holds
// them, so the read stops at the file's size in lines.
TEST_F(ScriptCatalogRequestsTest, ALineCountBeyondTheFileIsBoundedByItsSize)
{
    const std::string text = "[CATEGORIES]\r\nITEMS=1\r\n1=A\r\n[CATEGORY_A]\r\nITEMS=1\r\n1=F\r\n"
                             "[FUNCTION_F]\r\nNO_OF_LINES_DESCRIPTION=2000000000\r\nDESCRIPTION_1=first\r\n"
                             "NO_OF_LINES_FORMAT=2\r\nFORMAT_2=second\r\n";
    WriteCatalog(text);
    ScriptCatalog catalog;
    ASSERT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, nullptr, &catalog), 1);
    const ScriptFunctionEntry* function = catalog.m_Categories.Find("A")->m_Functions.Find("F");
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->m_DescriptionLines.GetSize(), static_cast<int>(text.size()));
    EXPECT_STREQ(function->m_DescriptionLines[0], "first");
    EXPECT_EQ(Names(function->m_FormatLines), (std::vector<std::string>{"", "second"}));
}

TEST_F(ScriptCatalogRequestsTest, AMissingCatalogGivesTheDefaults)
{
    ScriptCatalog catalog;
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, nullptr, &catalog), 1);
    EXPECT_EQ(catalog.m_Categories.GetCount(), 0);
    ScriptFunctionEntry function;
    function.m_Name = "FUNCTION_ADD";
    EXPECT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG, nullptr, &function), 1);
    ASSERT_EQ(function.m_DataTypes.GetSize(), 1);
    EXPECT_EQ(function.m_DataTypes[0], static_cast<WORD>(-1));
    EXPECT_EQ(function.m_Code, 0);
    EXPECT_EQ(function.m_MinParameters, 0);
    EXPECT_EQ(function.m_MaxParameters, 0);
}

TEST_F(ScriptCatalogRequestsTest, OneFunctionsDataTypesCodeAndParameterCounts)
{
    const WORD none = static_cast<WORD>(-1);
    const struct
    {
        const char* dataType;
        const char* code;
        const char* parameters;
        std::vector<WORD> types;
        uint16_t expectedCode;
        uint16_t least;
        uint16_t most;
    } cases[] = {
        {"bin16(+),Float32", "0x1A", "2", {0, 6}, 26, 2, 2},
        {"Bin16(+/-),BIN32(+),Bin32(+/-),bcd4,BCD8", "1a", "1,3", {1, 2, 3, 4, 5}, 26, 1, 3},
        {"Bin16,", "1G", "", {none, none}, 0, 0, 0},
        {"float32", "X7fFf", "0,9", {6}, 0x7FFF, 0, 9},
        {"", "12345", "4", {none}, 0x2345, 4, 4},
    };
    for (const auto& test : cases)
    {
        WriteCatalog(std::string("[FUNCTION_F]\r\nDATA_TYPE=") + test.dataType + "\r\nCODE=" + test.code +
                     "\r\nNO_PARAMETER=" + test.parameters + "\r\n");
        for (int slot : kSlots)
        {
            ScriptFunctionEntry function;
            function.m_Name = "FUNCTION_F";
            function.m_DataTypes.Add(9); // the list is appended to
            ASSERT_EQ(SendTo(slot, WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG, nullptr, &function), 1);
            std::vector<WORD> types;
            for (int i = 1; i < function.m_DataTypes.GetSize(); ++i)
                types.push_back(function.m_DataTypes[i]);
            EXPECT_EQ(function.m_DataTypes[0], 9);
            EXPECT_EQ(types, test.types) << test.dataType;
            EXPECT_EQ(function.m_Code, test.expectedCode) << test.code;
            EXPECT_EQ(function.m_MinParameters, test.least) << test.parameters;
            EXPECT_EQ(function.m_MaxParameters, test.most) << test.parameters;
        }
    }
}
} // namespace ScriptCatalogRequestsTests
