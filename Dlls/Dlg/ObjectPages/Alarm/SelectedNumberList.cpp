#include "ObjectPages/Alarm/SelectedNumberList.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

#include <cctype>

namespace
{
bool Has(uint64_t numbers, int n) { return (numbers >> (n - 1) & 1) != 0; }
} // namespace

CString SelectedNumberList::ToText(uint64_t numbers)
{
    CString text;
    for (int n = kLowest; n <= kHighest; ++n)
    {
        if (!Has(numbers, n))
            continue;
        int last = n;
        while (last < kHighest && Has(numbers, last + 1))
            ++last;
        CString item;
        if (last > n)
            item.Format("%d-%d", n, last);
        else
            item.Format("%d", n);
        if (!text.IsEmpty())
            text += ",";
        text += item;
        n = last;
    }
    return text;
}

SelectedNumberList::Parsed SelectedNumberList::Parse(const CString& text)
{
    Parsed result;
    auto refuse = [&result](int messageText, const CString& message) {
        result.ok = false;
        result.messageText = messageText;
        result.message = message;
        return result;
    };
    auto outOfRange = [&](int number) {
        CString message;
        message.Format(MessageText(TXT_MSG_ALOG_NUMBER_RANGE), number, kLowest, kHighest);
        return refuse(TXT_MSG_ALOG_NUMBER_RANGE, message);
    };
    if (text.IsEmpty())
        return refuse(TXT_MSG_ALOG_LIST_EMPTY, MessageText(TXT_MSG_ALOG_LIST_EMPTY));
    if (text.GetLength() > kLongestText)
    {
        CString message;
        message.Format(MessageText(TXT_MSG_ALOG_LIST_TOO_LONG), kLongestText);
        return refuse(TXT_MSG_ALOG_LIST_TOO_LONG, message);
    }
    int current = 0;
    bool digits = false;
    bool range = false;
    int start = 0;
    bool any = false;
    // the item ends: its numbers checked and added; false on a refusal
    auto addItem = [&]() -> bool {
        const int low = range ? (start < current ? start : current) : current;
        const int high = range ? (start < current ? current : start) : current;
        for (int n : {start, current})
            if (range && (n < kLowest || n > kHighest))
            {
                outOfRange(n);
                return false;
            }
        if (!range && (current < kLowest || current > kHighest))
        {
            outOfRange(current);
            return false;
        }
        for (int n = low; n <= high; ++n)
            result.numbers |= uint64_t{1} << (n - 1);
        any = true;
        return true;
    };
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char c = text[i];
        if (c == ' ')
            continue;
        if (std::isdigit(static_cast<unsigned char>(c)))
        {
            if (current < 100000) // larger is refused all the same
                current = current * 10 + (c - '0');
            digits = true;
        }
        else if (c == '-')
        {
            start = current;
            range = true;
            current = 0;
            digits = false;
        }
        else if (c == ',')
        {
            if (!addItem())
                return result;
            current = 0;
            digits = false;
            range = false;
        }
        else
        {
            CString message;
            message.Format(MessageText(TXT_MSG_ALOG_LIST_BAD_CHARACTER), c);
            return refuse(TXT_MSG_ALOG_LIST_BAD_CHARACTER, message);
        }
    }
    if (range && !digits)
        return refuse(TXT_MSG_ALOG_LIST_EMPTY, MessageText(TXT_MSG_ALOG_LIST_EMPTY));
    if ((range || digits) && !addItem())
        return result;
    if (!any)
        return refuse(TXT_MSG_ALOG_LIST_EMPTY, MessageText(TXT_MSG_ALOG_LIST_EMPTY));
    result.ok = true;
    return result;
}
