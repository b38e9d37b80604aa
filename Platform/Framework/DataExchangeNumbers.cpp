#include "DataExchangeNumbers.h"

#include <cerrno>
#include <cstdlib>

namespace
{
// The decimal integer of the text, blanks around it allowed; false for anything else or a number
// outside lowest to highest.
bool ParseInteger(const CString& text, long long lowest, long long highest, long long& number)
{
    const char* start = text;
    while (*start == ' ' || *start == '\t')
        ++start;
    if (*start == '\0')
        return false;
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0' || parsed < lowest || parsed > highest)
        return false;
    number = parsed;
    return true;
}

template <typename Number>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, long long lowest, long long highest, bool isSigned)
{
    if (pDX->HasFailed())
        return;
    HWND control = pDX->PrepareCtrl(nIDC);
    if (control == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        if (isSigned)
            text.Format("%lld", static_cast<long long>(value));
        else
            text.Format("%llu", static_cast<unsigned long long>(value));
        ::SetWindowTextA(control, text);
        return;
    }
    const int length = ::GetWindowTextLengthA(control);
    CString text;
    ::GetWindowTextA(control, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    long long number = 0;
    if (!ParseInteger(text, lowest, highest, number))
    {
        pDX->Fail();
        return;
    }
    value = static_cast<Number>(number);
}
} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, uint8_t& value)
{
    ExchangeNumber(pDX, nIDC, value, 0, UINT8_MAX, false);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int16_t& value)
{
    ExchangeNumber(pDX, nIDC, value, INT16_MIN, INT16_MAX, true);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int32_t& value)
{
    ExchangeNumber(pDX, nIDC, value, INT32_MIN, INT32_MAX, true);
}

void DDX_Text(CDataExchange* pDX, int nIDC, uint32_t& value)
{
    ExchangeNumber(pDX, nIDC, value, 0, UINT32_MAX, false);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->HasFailed() || pDX->LastControl() == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
        ::SendMessageA(pDX->LastControl(), EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    else if (value.GetLength() > nChars)
        pDX->Fail();
}
