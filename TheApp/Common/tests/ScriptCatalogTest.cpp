// The script function catalogue: names in file order, and copies that own their own categories and
// functions, so a copy outlives its source.
#include <gtest/gtest.h>

#include <memory>

#include "Records/Scripts/ScriptCatalog.h"

namespace
{
// The caller must pass the returned entry on to a function map. Name and code vary per call; the
// parameter range, the description line and the data type are fixed, so the copy test can check
// them as constants.
ScriptFunctionEntry* NewFunction(const char* name, uint16_t code)
{
    auto* function = new ScriptFunctionEntry;
    function->m_Name = name;
    function->m_Code = code;
    function->m_MinParameters = 1;
    function->m_MaxParameters = 2;
    function->m_DescriptionLines.Add("adds");
    function->m_DataTypes.Add(6);
    return function;
}
} // namespace

TEST(ScriptCatalog, NamesInFileOrderAndAReplacedEntryKeepsItsPlace)
{
    ScriptCatalog catalog;
    for (const char* name : {"Math", "Bits", "Text"})
        catalog.m_Categories.Add(name, new ScriptCategory);
    // Adding a name that is already present replaces its category in place: the count stays 3 and
    // "Bits" stays second. Sorting would put it first, and removing and adding again would put it
    // last.
    catalog.m_Categories.Add("Bits", new ScriptCategory);
    ASSERT_EQ(catalog.m_Categories.GetCount(), 3);
    EXPECT_EQ(catalog.m_Categories.Names()[0], "Math");
    EXPECT_EQ(catalog.m_Categories.Names()[1], "Bits");
    EXPECT_EQ(catalog.m_Categories.Names()[2], "Text");
    // An unknown name gives null, not a new entry.
    EXPECT_EQ(catalog.m_Categories.Find("None"), nullptr);
}

TEST(ScriptCatalog, CopyOwnsItsCategoriesAndFunctions)
{
    auto source = std::make_unique<ScriptCatalog>();
    auto* math = new ScriptCategory;
    math->m_Functions.Add("ADD", NewFunction("ADD", 0x101));
    math->m_Functions.Add("SUB", NewFunction("SUB", 0x102));
    source->m_Categories.Add("Math", math);

    const ScriptCatalog copy(*source);
    ASSERT_NE(copy.m_Categories.Find("Math"), nullptr);
    EXPECT_NE(copy.m_Categories.Find("Math"), math) << "the copy holds a category of its own";
    // The source takes its categories with it, so math must not be read after this; everything
    // below is reached through the copy.
    source.reset(); // the copy must not lose anything with its source

    const ScriptCategory* copied = copy.m_Categories.Find("Math");
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->m_Functions.GetCount(), 2);
    const ScriptFunctionEntry* add = copied->m_Functions.Find("ADD");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->m_Code, 0x101);
    EXPECT_EQ(add->m_MaxParameters, 2);
    EXPECT_EQ(add->m_DescriptionLines[0], "adds");
    EXPECT_EQ(add->m_DataTypes[0], 6);
    EXPECT_EQ(copied->m_Functions.Names()[1], "SUB");
}
