#include "CArray.h"
#include "CByteArray.h"
#include "CDWordArray.h"
#include "CPtrArray.h"
#include "CStringArray.h"
#include "CTypedPtrArray.h"
#include "CWordArray.h"

#include <gtest/gtest.h>
#include <string>

// every member compiles, also those no test calls
template class CArray<CString, LPCSTR>;
template class CTypedPtrArray<CPtrArray, int*>;

namespace
{
// Counts live objects so that a missed destructor or a double one shows.
struct Tracked
{
    static int s_live;
    int value;
    Tracked(int v = 0) : value(v) { ++s_live; }
    Tracked(const Tracked& other) : value(other.value) { ++s_live; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --s_live; }
};
int Tracked::s_live = 0;

std::string Joined(const CStringArray& array)
{
    std::string text;
    for (int i = 0; i < array.GetSize(); ++i)
        text += std::string(i ? "," : "") + static_cast<LPCSTR>(array[i]);
    return text;
}
} // namespace

TEST(CArray, EveryElementIsDestroyedOnce)
{
    {
        CArray<Tracked, const Tracked&> array;
        array.SetSize(10);
        EXPECT_EQ(10, Tracked::s_live);
        for (int i = 0; i < 100; ++i)
            array.Add(Tracked(i));
        array.InsertAt(5, Tracked(-1), 3);
        array.RemoveAt(0, 4);
        array.SetSize(50);
        array.FreeExtra();
        EXPECT_EQ(50, array.GetSize());
        EXPECT_EQ(50, Tracked::s_live);

        CArray<Tracked, const Tracked&> copy;
        copy.Copy(array);
        copy.Append(array);
        copy.InsertAt(1, &array);
        EXPECT_EQ(150, copy.GetSize());
        EXPECT_EQ(200, Tracked::s_live);
        copy.RemoveAll();
        EXPECT_EQ(50, Tracked::s_live);
    }
    EXPECT_EQ(0, Tracked::s_live);
}

TEST(CArray, SizeGrowthAndNewElementsStartAtZero)
{
    CDWordArray values;
    EXPECT_TRUE(values.IsEmpty());
    EXPECT_EQ(-1, values.GetUpperBound());
    values.SetSize(3, 16);
    EXPECT_EQ(3, values.GetCount());
    EXPECT_EQ(2, values.GetUpperBound());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0u, values[i]);
    values.SetAtGrow(6, 7);
    EXPECT_EQ(7, values.GetSize());
    EXPECT_EQ(0u, values.GetAt(5));
    EXPECT_EQ(7u, values.GetData()[6]);
    values.ElementAt(0) = 42;
    EXPECT_EQ(42u, values[0]);
    values.SetSize(-1);
    EXPECT_EQ(0, values.GetSize());
    EXPECT_EQ(nullptr, values.GetData());
}

TEST(CArray, OutOfRangeIndexesAndCountsAreHarmless)
{
    CWordArray values;
    for (WORD v : {10, 20, 30})
        values.Add(v);
    EXPECT_EQ(0, values.GetAt(3));
    EXPECT_EQ(0, values.GetAt(-1));
    values.SetAt(3, 99);
    values.SetAt(-1, 99);
    values.RemoveAt(5);
    values.RemoveAt(-1);
    values.RemoveAt(1, 0);
    values.InsertAt(-1, 99);
    values.SetAtGrow(-1, 99);
    EXPECT_EQ(3, values.GetSize());
    values.RemoveAt(1, 99); // count clamped to the end
    ASSERT_EQ(1, values.GetSize());
    EXPECT_EQ(10, values[0]);
    values.InsertAt(3, 5, 2); // past the end: the gap fills with zeros
    ASSERT_EQ(5, values.GetSize());
    EXPECT_EQ(0, values[1]);
    EXPECT_EQ(5, values[4]);
}

TEST(CStringArray, InsertRemoveAppendAndCopy)
{
    struct Step
    {
        const char* name;
        void (*apply)(CStringArray&);
        const char* expected;
    } steps[] = {
        {"Add", [](CStringArray& a) { a.Add("a"), a.Add("b"), a.Add("c"); }, "a,b,c"},
        {"InsertAt", [](CStringArray& a) { a.InsertAt(1, "x", 2); }, "a,x,x,b,c"},
        {"RemoveAt", [](CStringArray& a) { a.RemoveAt(1, 2); }, "a,b,c"},
        {"SetAt", [](CStringArray& a) { a.SetAt(2, "C"); }, "a,b,C"},
        {"SetAtGrow", [](CStringArray& a) { a.SetAtGrow(4, "e"); }, "a,b,C,,e"},
        {"Append self", [](CStringArray& a) { a.RemoveAt(3, 2), a.Append(a); }, "a,b,C,a,b,C"},
        {"InsertAt self", [](CStringArray& a) { a.RemoveAt(2, 4), a.InsertAt(1, &a); }, "a,a,b,b"},
        {"Add null", [](CStringArray& a) { a.RemoveAll(), a.Add(nullptr); }, ""},
    };
    CStringArray array;
    for (const Step& step : steps)
    {
        step.apply(array);
        EXPECT_EQ(step.expected, Joined(array)) << step.name;
    }
    EXPECT_EQ(1, array.GetSize());

    CStringArray source, target;
    source.Add("one");
    source.Add("two");
    target.Add("old");
    target.Copy(source);
    source.SetAt(0, "changed");
    EXPECT_EQ("one,two", Joined(target));
    EXPECT_EQ(2, target.Append(source));
    EXPECT_EQ("one,two,changed,two", Joined(target));
}

TEST(CStringArray, AddingItsOwnElementSurvivesGrowth)
{
    CStringArray array;
    array.Add("first element, long enough to own a buffer");
    for (int i = 0; i < 40; ++i)
    {
        array.Add(array[0]);
        array.InsertAt(0, array[array.GetUpperBound()]);
    }
    for (int i = 0; i < array.GetSize(); ++i)
        ASSERT_STREQ("first element, long enough to own a buffer", array[i]) << i;
    array.SetAtGrow(200, array[5]);
    EXPECT_STREQ("first element, long enough to own a buffer", array[200]);
}

TEST(CTypedPtrArray, ElementsReadAsTheirType)
{
    struct Item
    {
        int id;
    } first{1}, second{2};
    CTypedPtrArray<CPtrArray, Item*> items;
    EXPECT_EQ(0, items.Add(&first));
    items.InsertAt(0, &second);
    EXPECT_EQ(2, items.GetAt(0)->id);
    EXPECT_EQ(1, items[1]->id);
    items[1] = &second;
    items.SetAtGrow(3, &first);
    EXPECT_EQ(nullptr, items.GetAt(2));
    EXPECT_EQ(&second, items.GetData()[1]);

    CTypedPtrArray<CPtrArray, Item*> copy;
    copy.Copy(items);
    copy.Append(items);
    EXPECT_EQ(8, copy.GetSize());
    EXPECT_EQ(&first, copy.GetAt(7));
}

TEST(CByteArray, HoldsBytes)
{
    CByteArray bytes;
    bytes.SetSize(2);
    bytes.Add(0xFF);
    bytes.InsertAt(0, 0x7F);
    ASSERT_EQ(4, bytes.GetSize());
    const BYTE expected[] = {0x7F, 0, 0, 0xFF};
    EXPECT_EQ(0, memcmp(expected, bytes.GetData(), sizeof expected));
}

TEST(CArray, CopiesOwnTheirElements)
{
    Tracked::s_live = 0;
    {
        CArray<Tracked, const Tracked&> source;
        source.Add(Tracked(1));
        source.Add(Tracked(2));
        CArray<Tracked, const Tracked&> copy(source);
        CArray<Tracked, const Tracked&> assigned;
        assigned.Add(Tracked(9));
        assigned.Add(Tracked(9));
        assigned.Add(Tracked(9));
        assigned = source;
        assigned = assigned; // a self-assignment keeps the elements
        source[0].value = 5;
        for (const CArray<Tracked, const Tracked&>* array : {&copy, &assigned})
        {
            ASSERT_EQ(2, array->GetSize());
            EXPECT_EQ(1, (*array)[0].value);
            EXPECT_EQ(2, (*array)[1].value);
        }
        EXPECT_EQ(6, Tracked::s_live);
    }
    EXPECT_EQ(0, Tracked::s_live);
}

TEST(CArray, NamedArraysCopyTheirElements)
{
    CStringArray texts;
    texts.Add("a");
    texts.Add("b");
    CStringArray textCopy(texts);
    texts[0] = "changed";
    EXPECT_EQ("a,b", Joined(textCopy));

    CByteArray bytes;
    bytes.Add(7);
    CWordArray words;
    words.Add(0x1234);
    CDWordArray dwords;
    dwords.Add(0x12345678);
    CByteArray byteCopy;
    CWordArray wordCopy;
    CDWordArray dwordCopy;
    byteCopy = bytes;
    wordCopy = words;
    dwordCopy = dwords;
    bytes[0] = 0;
    words[0] = 0;
    dwords[0] = 0;
    EXPECT_EQ(7, byteCopy.GetAt(0));
    EXPECT_EQ(0x1234, wordCopy.GetAt(0));
    EXPECT_EQ(0x12345678u, dwordCopy.GetAt(0));

    // pointer arrays copy the pointers, not what they point at
    int first = 1, second = 2;
    CTypedPtrArray<CPtrArray, int*> pointers;
    pointers.Add(&first);
    pointers.Add(&second);
    CTypedPtrArray<CPtrArray, int*> pointerCopy(pointers);
    CPtrArray untypedCopy;
    untypedCopy = pointers;
    pointers.RemoveAll();
    ASSERT_EQ(2, pointerCopy.GetSize());
    EXPECT_EQ(&first, pointerCopy[0]);
    EXPECT_EQ(&second, pointerCopy[1]);
    ASSERT_EQ(2, untypedCopy.GetSize());
    EXPECT_EQ(&second, untypedCopy[1]);
}
