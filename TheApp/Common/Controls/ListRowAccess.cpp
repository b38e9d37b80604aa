#include "Controls/ListRowAccess.h"

#include <commctrl.h>
#include <cwchar>
#include <string>

namespace
{
constexpr int kTextRoom = 256; // characters read at once; a text that fills them is read again

// The list's text in the ANSI code page, as the list's own ANSI reads convert it.
CString AnsiText(const wchar_t* text, int length)
{
    if (length <= 0)
        return CString();
    char converted[4 * kTextRoom]; // every character of a short text fits, in any code page
    int size = ::WideCharToMultiByte(CP_ACP, 0, text, length, converted, sizeof(converted), nullptr, nullptr);
    if (size > 0)
        return CString(converted, size);
    size = ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    CString whole;
    ::WideCharToMultiByte(CP_ACP, 0, text, length, whole.GetBufferSetLength(size), size, nullptr, nullptr);
    whole.ReleaseBuffer(size);
    return whole;
}

const wchar_t* TextRead(const LVITEMW& item)
{
    return item.pszText != nullptr && item.pszText != LPSTR_TEXTCALLBACKW ? item.pszText : L"";
}
} // namespace

ListRowAccess::ListRowAccess(HWND list, WNDPROC previous) : m_list(list), m_previous(previous)
{
    // The system keeps one ANSI handle per Unicode procedure: equal to the class's, the previous
    // procedure is the class's own, and the class's Unicode procedure is its code where that lies in
    // a loaded module (an ANSI class answers a handle there instead).
    if (previous == nullptr || previous != reinterpret_cast<WNDPROC>(::GetClassLongPtrA(list, GCLP_WNDPROC)))
        return;
    const auto unicode = reinterpret_cast<WNDPROC>(::GetClassLongPtrW(list, GCLP_WNDPROC));
    HMODULE module = nullptr;
    if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                 GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             reinterpret_cast<LPCSTR>(unicode), &module))
        m_direct = unicode;
}

LRESULT ListRowAccess::Call(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (m_direct != nullptr)
        return m_direct(m_list, message, wParam, lParam);
    if (m_previous != nullptr)
        return ::CallWindowProcW(m_previous, m_list, message, wParam, lParam);
    return ::SendMessageW(m_list, message, wParam, lParam);
}

DWORD_PTR ListRowAccess::DataOf(int row) const
{
    LVITEMW item = {};
    item.iItem = row;
    item.mask = LVIF_PARAM;
    Call(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return static_cast<DWORD_PTR>(item.lParam);
}

DWORD_PTR ListRowAccess::Read(int row, int column, CString& text) const
{
    wchar_t buffer[kTextRoom] = L"";
    LVITEMW item = {};
    item.iItem = row;
    item.iSubItem = column;
    item.mask = LVIF_PARAM | LVIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = kTextRoom;
    const bool dataApart = column != 0 && m_dataWithColumnTexts != Answer::Yes;
    const DWORD_PTR apart = dataApart ? DataOf(row) : 0;
    item.lParam = static_cast<LPARAM>(~apart); // unchanged by a list that answers no data here
    Call(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    if (dataApart && m_dataWithColumnTexts == Answer::Unknown)
        m_dataWithColumnTexts = static_cast<DWORD_PTR>(item.lParam) == apart ? Answer::Yes : Answer::No;
    const DWORD_PTR data = dataApart ? apart : static_cast<DWORD_PTR>(item.lParam);
    const wchar_t* read = TextRead(item);
    const size_t length = std::wcslen(read);
    text = length + 1 < kTextRoom ? AnsiText(read, static_cast<int>(length)) : LongText(row, column);
    return data;
}

// A text that filled the first read: read again into a buffer that grows until the text fits.
CString ListRowAccess::LongText(int row, int column) const
{
    for (int room = 2 * kTextRoom;; room *= 2)
    {
        std::wstring buffer(static_cast<size_t>(room), L'\0');
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = &buffer[0];
        item.cchTextMax = room;
        const int length = static_cast<int>(
            Call(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (length < room - 1)
            return AnsiText(TextRead(item), length);
    }
}

void ListRowAccess::PutData(int row, DWORD_PTR data) const
{
    LVITEMW item = {};
    item.iItem = row;
    item.mask = LVIF_PARAM;
    item.lParam = static_cast<LPARAM>(data);
    Call(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}
