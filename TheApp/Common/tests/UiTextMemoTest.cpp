// The memo of user-interface texts: while one is held a number is asked of the string resources once,
// a number the component gives no text for is asked once too (and again only into a caller's own
// text, which the component may still change), and without a memo every fetch asks.
#include "UiText.h"

#include <gtest/gtest.h>

#include "Contracts/StringResources/StringResourceMessages.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace UiTextMemoTests
{
class UiTextMemoTest : public ::testing::Test
{
protected:
    UiTextMemoTest()
        : m_strings(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_STR_GET_UI_TEXT || wParam == 0)
                      return 0;
                  reinterpret_cast<CString*>(lParam)->Format("text %u", static_cast<unsigned>(wParam));
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    }

    CString Fetched(UINT number, const char* before = "")
    {
        CString text = before;
        FetchUiText(number, text);
        return text;
    }

    SlotTableProcess m_process;
    RecordingWindow m_strings;
};

TEST_F(UiTextMemoTest, EachNumberIsAskedOnceWhileAMemoIsHeld)
{
    {
        const UiTextMemo memo;
        for (int round = 0; round < 3; ++round)
        {
            EXPECT_STREQ(Fetched(7), "text 7");
            EXPECT_STREQ(Fetched(9, "kept?"), "text 9");
        }
        EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 2);
        {
            const UiTextMemo inner;
            EXPECT_STREQ(Fetched(7), "text 7");
        }
        EXPECT_STREQ(Fetched(9), "text 9");
        EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 2) << "an inner memo shares the outer one";
    }
    EXPECT_STREQ(Fetched(7), "text 7");
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 3) << "once the memo is gone every fetch asks";
}

TEST_F(UiTextMemoTest, ATextTheComponentLeavesEmptyIsNotKeptAndNotAskedAgainIntoAnEmptyText)
{
    const UiTextMemo memo;
    EXPECT_STREQ(Fetched(0, "mine"), "mine");
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 2) << "asked into a fresh text, then into the caller's";
    EXPECT_STREQ(Fetched(0, "mine"), "mine");
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 3) << "a caller's own text still goes to the component";
    for (int round = 0; round < 3; ++round)
        EXPECT_STREQ(Fetched(0), "");
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 3) << "an empty text is not asked for again";
    EXPECT_STREQ(Fetched(7), "text 7") << "another number is asked as ever";
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 4);
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr);
    EXPECT_STREQ(Fetched(5, "as it was"), "as it was") << "no component, no text";
}

TEST_F(UiTextMemoTest, ANumberNotGivenIsAskedAgainUnderTheNextMemo)
{
    {
        const UiTextMemo memo;
        EXPECT_STREQ(Fetched(0), "");
        EXPECT_STREQ(Fetched(0), "");
    }
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 1);
    {
        const UiTextMemo memo;
        EXPECT_STREQ(Fetched(0), "");
    }
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 2) << "what a memo learnt goes with it";
}
TEST_F(UiTextMemoTest, ATextIsComparedWithoutACopyWhereTheMemoHoldsIt)
{
    EXPECT_TRUE(IsUiText(7, "text 7"));
    EXPECT_EQ(MemoizedUiText(7), nullptr) << "without a memo nothing is held";
    {
        const UiTextMemo memo;
        const CString* held = MemoizedUiText(7);
        ASSERT_NE(held, nullptr);
        EXPECT_STREQ(*held, "text 7");
        EXPECT_EQ(MemoizedUiText(7), held);
        EXPECT_TRUE(IsUiText(7, "text 7"));
        EXPECT_FALSE(IsUiText(7, "text 8"));
        EXPECT_EQ(MemoizedUiText(0), nullptr) << "a text the component does not give is not held";
        EXPECT_TRUE(IsUiText(0, ""));
        EXPECT_FALSE(IsUiText(0, "text 0"));
    }
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 3) << "7 once without and once with the memo, 0 once";
}
// Numbers that share a place of the memo's front table, asked in turn, each keep their own text, and a
// memo opened after the last one ended asks again rather than answer from the old one.
TEST_F(UiTextMemoTest, NumbersSharingAPlaceKeepTheirOwnTexts)
{
    for (int memoRound = 0; memoRound < 2; ++memoRound)
    {
        const UiTextMemo memo;
        for (int round = 0; round < 3; ++round)
            for (UINT number : {20001u, 20065u, 20129u})
            {
                CString expected;
                expected.Format("text %u", number);
                const CString* held = MemoizedUiText(number);
                ASSERT_NE(held, nullptr) << number;
                EXPECT_STREQ(*held, expected) << number;
            }
    }
    EXPECT_EQ(m_strings.Count(WM_STR_GET_UI_TEXT), 6) << "three numbers, once in each memo";
}
} // namespace UiTextMemoTests
