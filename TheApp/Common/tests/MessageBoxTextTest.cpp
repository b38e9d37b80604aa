// The text of a message box: the string resources' message text with its subject in its place, and,
// where they give none (no component in the slot, or no text of the number), the message number and
// the subject, so that a box always says what failed.
#include "UiText.h"

#include <gtest/gtest.h>

#include "Contracts/StringResources/StringResourceMessages.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace MessageBoxTextTests
{
constexpr UINT kWithSubject = 7;
constexpr UINT kPlain = 8;
constexpr UINT kUnknown = 9;

LRESULT AnswerStrings(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_STR_GET_MESSAGE_TEXT)
        return 0;
    auto& text = *reinterpret_cast<CString*>(lParam);
    if (wParam == kWithSubject)
        text = "The file %s is damaged.";
    else if (wParam == kPlain)
        text = "The disk is full.";
    return 1;
}

TEST(MessageBoxText, TheStringResourcesTextTakesItsSubjectAndAMissingTextNamesTheNumberAndTheSubject)
{
    SlotTableProcess process;
    RecordingWindow strings(&AnswerStrings);
    process.Table().RegisterSlot(SLOT_STRING_RESOURCES, strings.Handle());
    const CString path = "C:\\P\\B0001.scr";
    const struct
    {
        UINT number;
        const CString* subject;
        const char* shown;
    } cases[] = {{kWithSubject, &path, "The file C:\\P\\B0001.scr is damaged."},
                 {kPlain, &path, "The disk is full."},
                 {kPlain, nullptr, "The disk is full."},
                 {kUnknown, &path, "Error 9: C:\\P\\B0001.scr"},
                 {kUnknown, nullptr, "Error 9"}};
    for (const auto& c : cases)
        EXPECT_STREQ(MessageBoxText(c.number, c.subject), c.shown) << c.number;

    process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr);
    EXPECT_STREQ(MessageBoxText(kWithSubject, &path), "Error 7: C:\\P\\B0001.scr");
}
} // namespace MessageBoxTextTests
