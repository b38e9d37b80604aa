/*
 * Puts the list template, holding texts and holding pointers, through edits, searches and copies.
 * Forward and Backward walk the list by POSITION from opposite ends and join the elements into one
 * string, so the next links and the previous links are checked separately against the same
 * expected text. Most elements are single characters, which makes that string show the order
 * directly. The copy test changes the source after copying, so nodes shared between the lists
 * would show up as a difference.
 */
#include "CList.h"
#include "CPtrList.h"
#include "CString.h"

#include <gtest/gtest.h>
#include <string>

// every member compiles, also those no test calls
template class CList<CString, LPCSTR>;

namespace
{
// Elements are stored as CString but passed in as LPCSTR, which lets the tests hand over plain
// literals.
typedef CList<CString, LPCSTR> CTextList;

// The list read head to tail and tail to head; a broken link shows as a difference.
std::string Forward(const CTextList& list)
{
    // GetNext answers the element at the position and moves the position on; it becomes null after
    // the tail, which ends the loop.
    std::string text;
    for (POSITION at = list.GetHeadPosition(); at;)
        text += static_cast<LPCSTR>(list.GetNext(at));
    return text;
}

std::string Backward(const CTextList& list)
{
    // Each element goes in front of those already read, so an intact list gives the same string as
    // Forward.
    std::string text;
    for (POSITION at = list.GetTailPosition(); at;)
        text.insert(0, static_cast<LPCSTR>(list.GetPrev(at)));
    return text;
}
} // namespace

TEST(CList, AddInsertAndRemoveKeepBothDirections)
{
    // One edit and the whole list expected after it. The steps run in order on the same list, so
    // each expected text builds on the step before: with "abc", FindIndex(1) is "b" and inserting
    // "x" before it gives "axbc". A null position means the head for InsertBefore and the tail for
    // InsertAfter. A step added in the middle changes the expected text of those after it.
    struct Step
    {
        const char* name;
        void (*apply)(CTextList&);
        const char* expected;
    } steps[] = {
        {"AddTail", [](CTextList& l) { l.AddTail("b"), l.AddTail("c"); }, "bc"},
        {"AddHead", [](CTextList& l) { l.AddHead("a"); }, "abc"},
        {"InsertBefore", [](CTextList& l) { l.InsertBefore(l.FindIndex(1), "x"); }, "axbc"},
        {"InsertAfter", [](CTextList& l) { l.InsertAfter(l.GetTailPosition(), "d"); }, "axbcd"},
        {"InsertBefore null", [](CTextList& l) { l.InsertBefore(nullptr, "<"); }, "<axbcd"},
        {"InsertAfter null", [](CTextList& l) { l.InsertAfter(nullptr, ">"); }, "<axbcd>"},
        {"RemoveAt middle", [](CTextList& l) { l.RemoveAt(l.Find("x")); }, "<abcd>"},
        {"RemoveAt head", [](CTextList& l) { l.RemoveAt(l.GetHeadPosition()); }, "abcd>"},
        {"RemoveAt tail", [](CTextList& l) { l.RemoveAt(l.GetTailPosition()); }, "abcd"},
        {"SetAt", [](CTextList& l) { l.SetAt(l.FindIndex(2), "C"); }, "abCd"},
    };
    CTextList list;
    for (const Step& step : steps)
    {
        step.apply(list);
        EXPECT_EQ(step.expected, Forward(list)) << step.name;
        EXPECT_EQ(step.expected, Backward(list)) << step.name;
        EXPECT_EQ(static_cast<int>(strlen(step.expected)), list.GetCount()) << step.name;
    }
    EXPECT_STREQ("a", list.GetHead());
    EXPECT_STREQ("d", list.GetTail());
    // GetHead gives a reference into the list, so the assignment changes the stored element.
    list.GetHead() = "A";
    EXPECT_STREQ("A", list.GetAt(list.GetHeadPosition()));
}

TEST(CList, RemoveHeadAndTailAnswerTheElement)
{
    CTextList list;
    list.AddTail("one");
    list.AddTail("two");
    list.AddTail("three");
    EXPECT_STREQ("one", list.RemoveHead());
    EXPECT_STREQ("three", list.RemoveTail());
    // The last element leaves by the tail, so this removal has to clear the head as well.
    EXPECT_STREQ("two", list.RemoveTail());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
    EXPECT_EQ(nullptr, list.GetTailPosition());
    EXPECT_STREQ("", list.RemoveHead()); // empty: nothing to take
    EXPECT_STREQ("", list.RemoveTail());
    EXPECT_EQ(0, list.GetCount());

    list.AddHead("again"); // the ends were reset properly
    EXPECT_EQ("again", Forward(list));
    EXPECT_EQ("again", Backward(list));
}

TEST(CList, FindAndFindIndex)
{
    CTextList list;
    for (const char* text : {"a", "b", "a", "c"})
        list.AddTail(text);
    POSITION first = list.Find("a");
    // The search starts after the given position, so passing the last hit finds the next one: "a"
    // stands at 0 and 2.
    POSITION second = list.Find("a", first);
    EXPECT_EQ(list.GetHeadPosition(), first);
    EXPECT_EQ(list.FindIndex(2), second);
    EXPECT_EQ(nullptr, list.Find("a", second));
    EXPECT_EQ(nullptr, list.Find("z"));
    EXPECT_EQ(list.GetTailPosition(), list.FindIndex(3));
    EXPECT_EQ(nullptr, list.FindIndex(4));
    EXPECT_EQ(nullptr, list.FindIndex(-1));
    list.RemoveAll();
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(nullptr, list.Find("a"));
}

TEST(CPtrList, ComparesPointers)
{
    // Equal values on purpose: a comparison of the integers would find &a at index 1 when asked
    // for &b, which stands at index 2 behind the null.
    int a = 1, b = 1;
    CPtrList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddHead(nullptr);
    EXPECT_EQ(list.FindIndex(2), list.Find(&b));
    EXPECT_EQ(list.GetHeadPosition(), list.Find(nullptr));
    POSITION at = list.Find(&a);
    EXPECT_EQ(&a, list.GetNext(at));
    EXPECT_EQ(&b, list.GetAt(at));
    EXPECT_EQ(&b, list.RemoveTail());
    EXPECT_EQ(2, list.GetCount());
}

TEST(CList, CopiesKeepTheOrderAndOwnTheirElements)
{
    CTextList source;
    source.AddTail("b");
    source.AddTail("c");
    source.AddHead("a");
    CTextList copy(source);
    CTextList assigned;
    // The old element must be gone after the assignment; the count of 3 below shows it.
    assigned.AddTail("x");
    assigned = source;
    assigned = assigned; // a self-assignment keeps the elements
    source.GetHead() = "changed";
    source.RemoveTail();
    for (const CTextList* list : {&copy, &assigned})
    {
        EXPECT_EQ(3, list->GetCount());
        EXPECT_EQ("abc", Forward(*list));
        EXPECT_EQ("abc", Backward(*list));
    }

    int a = 1, b = 2;
    CPtrList pointers;
    pointers.AddTail(&a);
    pointers.AddTail(&b);
    CPtrList pointerCopy;
    pointerCopy = pointers;
    // Emptying the source must leave the copy's nodes alone; the copied pointers still lead to the
    // same integers.
    pointers.RemoveAll();
    ASSERT_EQ(2, pointerCopy.GetCount());
    EXPECT_EQ(&a, pointerCopy.GetHead());
    EXPECT_EQ(&b, pointerCopy.GetTail());
}
