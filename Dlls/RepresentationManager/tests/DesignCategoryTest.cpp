// Categories, their name map's walk order and indexes, libraries and the library set.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CBoxShape.h"
#include "CComplexDesign.h"
#include "CDesignCategory.h"
#include "CDesignEntry.h"
#include "CDesignLibrary.h"
#include "CDesignLibrarySet.h"
#include "CPartDesign.h"

namespace
{
// SetDesignNumber takes no name and acts on the design added last, so the two calls must stay
// together and in this order.
void AddNumbered(CDesignCategory& category, const CString& name, int32_t number,
                 const char* group = "Default", int32_t ordinal = 0)
{
    category.AddDesign(name, group, ordinal);
    category.SetDesignNumber(number);
}

// The walk's first design of a number, found by walking: what the index must answer.
CPartDesign* WalkFirst(const DesignEntryMap& map, int32_t number)
{
    CPartDesign* found = nullptr;
    map.Walk(
        [&](const CString&, CDesignEntry* entry)
        {
            // An entry may hold no design, as one added under an empty name does, so the pointer
            // is tested before the number is read.
            if (entry->Design() != nullptr && entry->Design()->Number() == number)
                found = entry->Design();
            // Returning true ends the walk, which keeps the first match from being overwritten by
            // a later design of the same number.
            return found != nullptr;
        });
    return found;
}
} // namespace

TEST(DesignEntryMap, WalksBucketsInOrderNewestFirstWithSignedCharacters)
{
    // An empty name hashes to 0; a one-letter name hashes to its character code, so "A" lands in
    // 65 % 17 = 14.
    EXPECT_EQ(DesignEntryMap::BucketOf(""), 0u);
    EXPECT_EQ(DesignEntryMap::BucketOf("A"), 65u % 17);
    // A byte above 127 counts as a negative character.
    uint32_t h = static_cast<uint32_t>(-28);
    EXPECT_EQ(DesignEntryMap::BucketOf("\xe4"), h % 17);

    CDesignCategory category;
    // "A" (65) and "R" (82) share bucket 14; "B" is in 15.
    AddNumbered(category, "B", 1);
    AddNumbered(category, "A", 2);
    AddNumbered(category, "R", 3);
    std::string order;
    category.Entries().Walk(
        [&](const CString& name, CDesignEntry*)
        {
            order += static_cast<LPCSTR>(name);
            return false;
        });
    // The names went in as B, A, R. Bucket 14 is walked before 15, and within it R, being newer,
    // comes before A.
    EXPECT_EQ(order, "RAB");
    // Giving a name a new entry keeps its place; the name list holds it twice.
    AddNumbered(category, "A", 4);
    // Four AddDesign calls leave four names in the list, although the map holds only three
    // entries. The lookup below answers with the newer number, 4 instead of 2.
    ASSERT_EQ(category.Names().size(), 4u);
    EXPECT_EQ(category.FindDesignNumber("A"), 4);
    // Names are matched with their case, and a name that is not found gives -1.
    EXPECT_EQ(category.FindDesignNumber("a"), -1);
}

TEST(DesignEntryMap, IndexedLookupsAnswerWhatTheWalkAnswers)
{
    // The fixed seed makes every run build the same category, so a mismatch can be repeated.
    std::mt19937 random(7);
    CDesignCategory category;
    // 600 additions draw on only 400 names, so at least 200 of them give an existing name a new
    // entry. The index must then forget the replaced design's number and still find the walk's
    // first holder of each number.
    for (int i = 0; i < 600; ++i)
    {
        CString name;
        name.Format("D%d", static_cast<int>(random() % 400));
        AddNumbered(category, name, static_cast<int32_t>(random() % 50));
    }
    // Numbers run from 0 to 49, so -1, 50 and 51 test the case where both the index and the walk
    // find nothing.
    for (int32_t number = -1; number < 52; ++number)
        EXPECT_EQ(category.FindDesign(number), WalkFirst(category.Entries(), number)) << number;
    // The name lookup goes by the low 16 bits, so 65537 (65536 + 1) answers as 1 does. FindDesign
    // compares the whole number and finds nothing.
    EXPECT_EQ(category.GetDesignName(65537), category.GetDesignName(1));
    EXPECT_EQ(category.FindDesign(65537), nullptr);
}

TEST(CDesignCategory, DefaultDesignFollowsTheGroupAndItsFirstDesign)
{
    CDesignCategory category;
    AddNumbered(category, "Hex", 1, "Hexadecimal", 0);
    AddNumbered(category, "Dec later", 2, "Decimal", 1);
    AddNumbered(category, "Dec first", 3, "Decimal", 0);
    // The group is matched without regard to case, and ordinal 0 wins over ordinal 1 even though
    // that design was added later.
    EXPECT_EQ(category.GetDefaultDesign("decimal")->Number(), 3);
    CPartDesign* walkFirst = nullptr;
    category.Entries().Walk(
        [&](const CString&, CDesignEntry* entry)
        {
            walkFirst = entry->Design();
            return true;
        });
    // No design here belongs to a group of that name; "default" yields the first design of the
    // walk instead, while an unknown group such as "None" yields null.
    EXPECT_EQ(category.GetDefaultDesign("default"), walkFirst);
    EXPECT_EQ(category.GetDefaultDesign("None"), nullptr);
}

TEST(CDesignCategory, FinishGivesDesignsWithoutLayersAHiddenFrame)
{
    CDesignCategory category;
    category.AddDesign("Cell", "Default", 0);
    category.SetDesignRectStart(POINT{40, 20});
    category.AddDesign("", "Default", 1); // an entry without design: nothing acts on it
    category.SetDesignNumber(9);
    // Finish comes after the size is set because the frame is built from it: a 40 by 20 design
    // gets a frame ending at 39 and 19.
    category.Finish();
    CPartDesign* cell = category.Entries().Lookup("Cell")->Design();
    ASSERT_EQ(cell->OffCapacity(), 1);
    EXPECT_TRUE(cell->DefaultFrame());
    EXPECT_TRUE(cell->IsOffLayerHidden());
    RECT frame = cell->OffShapeAt(0)->GetBounds();
    EXPECT_EQ(frame.right, 39);
    EXPECT_EQ(frame.bottom, 19);
    EXPECT_EQ(category.Entries().Lookup("")->Design(), nullptr);
}

TEST(CDesignCategory, ComplexDesignKeepsNameAndGroupOnly)
{
    CDesignCategory category;
    AddNumbered(category, "Pad", 12, "Default");
    // The ON layer is opened first so that the check for a capacity of 0 below shows that the
    // change to a complex design drops it.
    category.BeginOnLayer(1);
    category.BeginComplexDesign();
    // The design is looked up only after BeginComplexDesign, since the entry then holds a complex
    // design.
    CPartDesign* design = category.Entries().Lookup("Pad")->Design();
    ASSERT_TRUE(design->IsComplex());
    EXPECT_STREQ(design->Name(), "Pad");
    EXPECT_EQ(design->Number(), 0);
    EXPECT_EQ(design->OnCapacity(), 0);
    // The number index has to let go of 12 together with the design that carried it.
    EXPECT_EQ(category.FindDesign(12), nullptr);
}

TEST(CDesignLibrary, CategoriesKeepTheirOrderAndSearchesFollowIt)
{
    CDesignLibrary library;
    library.SelectCategory(2);
    library.GetCurrentCategory()->AddDesign("Circle", "Default", 0);
    library.GetCurrentCategory()->SetDesignNumber(7);
    library.SelectCategory(5);
    library.GetCurrentCategory()->AddDesign("7", "Default", 0);
    library.GetCurrentCategory()->SetDesignNumber(7);
    library.SelectCategory(1);
    library.GetCurrentCategory()->AddDesign("Rect", "Default", 0);
    library.GetCurrentCategory()->SetDesignNumber(7);
    library.SelectCategory(2);
    // The order is that of first selection; selecting 2 again does not add or move it.
    ASSERT_EQ(library.CategoryOrder(), (std::vector<uint16_t>{2, 5, 1}));
    EXPECT_STREQ(library.GetFirstDesign()->Name(), "Circle");
    // All three designs carry number 7, so the answer shows that category 2, selected first, is
    // searched first.
    EXPECT_STREQ(library.FindDesign(7)->Name(), "Circle");
    EXPECT_EQ(library.GetCurrentCategoryCode(), 2);
    EXPECT_EQ(library.FindDesignNumber("Rect"), 7);
    // A search by name leaves the category of its hit selected: "Rect" moves the current code from
    // 2 to 1.
    EXPECT_EQ(library.GetCurrentCategoryCode(), 1);
    EXPECT_EQ(library.FindDesignNumber("None"), -1);
    EXPECT_STREQ(library.GetDesignName(8), "");
    CPartDesign* copy = library.FindIdDesign(7);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->Name(), "7");
    // FindIdDesign hands out a copy that belongs to the caller.
    delete copy;
    EXPECT_EQ(library.GetCategorySize(9).cx, 0);

    CDesignLibrary identifiersOnly;
    identifiersOnly.SelectCategory(5);
    identifiersOnly.GetCurrentCategory()->AddDesign("3", "Default", 0);
    EXPECT_STREQ(identifiersOnly.GetFirstDesign()->Name(), "3");
    EXPECT_EQ(CDesignLibrary().GetMaxDesignSize().cx, 0);
}

TEST(CDesignLibrary, LargestDesignSizeTakesWidthAndHeightApart)
{
    CDesignLibrary library;
    // Each size also serves as its category's code, 10 and 30, so the two designs sit in separate
    // categories.
    for (auto size : {POINT{10, 40}, POINT{30, 20}})
    {
        library.SelectCategory(static_cast<uint16_t>(size.x));
        library.GetCurrentCategory()->AddDesign("D", "Default", 0);
        library.GetCurrentCategory()->SetDesignRectStart(size);
    }
    // The designs have no layers of their own; finishing gives them the hidden frames that make
    // them measurable. These end at (9, 39) and (29, 19), so the largest size is 29 by 39, a pair
    // that neither design has.
    library.FinishCategories();
    SIZE largest = library.GetMaxDesignSize();
    EXPECT_EQ(largest.cx, 29);
    EXPECT_EQ(largest.cy, 39);
    // An empty category measures (0, 0).
    library.SelectCategory(99);
    EXPECT_EQ(library.GetCategorySize(99).cx, 0);
}

TEST(CDesignLibrarySet, NamesAreCapitalsAndIdentifierDesignsAreCopied)
{
    CDesignLibrarySet set;
    ASSERT_TRUE(set.AddLibrary("cbtn_vwq4"));
    set.SelectCategory(5);
    set.AddDesign("4", "Default", 0);
    set.SetDesignNumber(4);
    set.BeginOffLayer(1);
    EXPECT_TRUE(set.AddShape(new CBoxShape(POINT{0, 0}, POINT{5, 5})));
    set.SelectCategory(1);
    set.AddDesign("Pad", "Default", 0);
    set.BeginComplexDesign();
    set.AddPlateDesign(10, 20, 4);
    // This lookup compares the library name exactly, and the library is stored in capitals. The
    // miss also leaves no category selected, so the current code drops from 1 to 0.
    EXPECT_EQ(set.FindDesign("cbtn_vwq4", 0), nullptr);
    EXPECT_EQ(set.GetCurrentCategoryCode(), 0);
    EXPECT_FALSE(set.AddShape(nullptr));
    EXPECT_EQ(set.FindDesignNumber("cbtn_vwq4", "Pad"), 0);
    // Pad was never given a number, so 0 finds it.
    CPartDesign* pad = set.FindDesign("CBTN_VWQ4", 0);
    ASSERT_NE(pad, nullptr);
    // The plate component is a moved copy; the identifier design stays where it was.
    CPartDesign* plate = static_cast<CComplexDesign*>(pad)->PlateComponent();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->OffShapeAt(0)->GetBounds().left, 10);
    EXPECT_EQ(plate->OffShapeAt(0)->GetBounds().top, 20);
    EXPECT_EQ(set.FindDesign("CBTN_VWQ4", 4)->OffShapeAt(0)->GetBounds().left, 0);
    // A switch without identifier design is not added and keeps no key design.
    CSwitchShape key(77, "", "", "", "", {});
    // A refused switch is not taken over by the set, which is why the key can live on the stack
    // here.
    EXPECT_FALSE(set.AddSwitch(&key));
    EXPECT_EQ(key.KeyDesign(), nullptr);
    // A second library of the same name replaces the first.
    set.AddLibrary("CBTN_VWQ4");
    EXPECT_EQ(set.FindDesign("CBTN_VWQ4", 4), nullptr);
}
