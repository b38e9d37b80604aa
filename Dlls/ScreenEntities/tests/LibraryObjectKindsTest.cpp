// The library's type-code table against the common table of type codes.
#include <gtest/gtest.h>

#include <set>

#include "Entities/CScreenEntity.h"
#include "LibraryObjectKinds.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

TEST(LibraryObjectKindsTest, EveryCommonTypeCodeAndThePopupMarkerHaveOneRow)
{
    // The popup marker is put in by hand, so the comparison holds whether or not the common table
    // lists it.
    std::set<int32_t> expected = {TYPE_POPUP_MARKER};
    int count = 0;
    const ScreenObjectType* types = GetScreenObjectTypes(count);
    for (int index = 0; index < count; ++index)
        expected.insert(types[index].m_TypeCode);

    std::set<int32_t> rows;
    // A repeated code makes insert answer false and fails here; the set comparison below would
    // hide it, since a set holds each code once.
    for (const ScreenObjectKind& kind : LibraryObjectKinds())
        EXPECT_TRUE(rows.insert(kind.typeCode).second) << "one row per code: " << kind.typeCode;
    EXPECT_EQ(expected, rows);
}

TEST(LibraryObjectKindsTest, NamedCreationTakesTheDisplayAndOperationPartsButNotTheCommands)
{
    const std::set<int32_t> unnamedParts = {
        TYPE_BIT_COMMAND,   TYPE_WORD_COMMAND,   TYPE_SCREEN_COMMAND,        TYPE_TIMER,
        TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND, TYPE_MULTI_FUNCTION_COMMAND};
    const ScreenObjectFactory& library = ScreenObjectFactory::Library();
    for (const ScreenObjectKind& kind : library.Kinds())
    {
        // Codes below TYPE_BIT_BUTTON are no parts and must be refused by name, just like the
        // listed commands and the timer.
        bool part = kind.typeCode >= TYPE_BIT_BUTTON;
        EXPECT_EQ(part && unnamedParts.count(kind.typeCode) == 0, library.TakesNamedCreation(kind.typeCode))
            << kind.typeCode;
    }
    // Asked outside the loop, so the answer is checked even if the library has no row for the
    // group marker.
    EXPECT_FALSE(library.TakesNamedCreation(TYPE_GROUP_MARKER));
}

TEST(LibraryObjectKindsTest, TheFiguresAreBuiltByCodeAndFromRecordsAndUnknownCodesMakeNothing)
{
    const ScreenObjectFactory& library = ScreenObjectFactory::Library();
    for (int32_t code : {TYPE_LINE, TYPE_TRIANGLE, TYPE_RECTANGLE, TYPE_PIE, TYPE_PICTURE})
    {
        CScreenEntity* figure = library.Create(code);
        // Stops before the null pointer is used; the created figure belongs to the caller, which
        // deletes it.
        ASSERT_NE(nullptr, figure) << code;
        EXPECT_EQ(code, figure->GetTypeCode());
        delete figure;
    }
    EXPECT_EQ(nullptr, library.Create(TYPE_POPUP_MARKER)) << "the popup marker only from a record";
    EXPECT_EQ(nullptr, library.Create(TYPE_GROUP_MARKER));
    EXPECT_EQ(nullptr, library.Create(525)) << "the keypad design has no class";
    EXPECT_EQ(nullptr, library.CreateFromRecord(600, CREATION_LOADED, nullptr));
}
