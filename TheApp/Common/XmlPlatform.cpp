/*
 * Implements the string, error and creation helpers that the XML wrappers share. XmlBstr carries
 * text across the COM boundary in both directions and owns its string throughout. XmlErrorText
 * tries its sources in turn until one gives text.
 */
#include "XmlPlatform.h"

#include <cstdarg>

LPCSTR XmlOrEmpty(LPCSTR text)
{
    return text ? text : "";
}

CString XmlQualifiedName(LPCSTR prefix, LPCSTR name)
{
    CString qualified;
    if (prefix && *prefix)
        qualified.Format("%s:%s", prefix, XmlOrEmpty(name));
    else
        qualified = XmlOrEmpty(name);
    return qualified;
}

XmlBstr::XmlBstr(LPCSTR text) : m_text(nullptr)
{
    if (!text)
        text = "";
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return;
    // length includes the terminator, and SysAllocStringLen adds room for one itself: "ab" gives
    // 3, so 2 characters are asked for and 3 are written.
    m_text = SysAllocStringLen(nullptr, length - 1);
    if (m_text)
        MultiByteToWideChar(CP_ACP, 0, text, -1, m_text, length);
}

XmlBstr::XmlBstr(const wchar_t* text) : m_text(SysAllocString(text ? text : L"")) {}

XmlBstr::~XmlBstr()
{
    SysFreeString(m_text);
}

BSTR* XmlBstr::Out()
{
    // Frees the held string first, as the callee overwrites the pointer and the old one would
    // leak.
    SysFreeString(m_text);
    m_text = nullptr;
    return &m_text;
}

CString XmlBstr::ToText() const
{
    if (!m_text)
        return CString();
    return CString(static_cast<const wchar_t*>(m_text));
}

static CString ErrorObjectText()
{
    IErrorInfo* info = nullptr;
    // GetErrorInfo hands over the thread's error object and clears it, so a second request for the
    // same failure falls back to the system message.
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return CString();
    XmlBstr description;
    info->GetDescription(description.Out());
    info->Release();
    CString text = description.ToText();
    text.TrimRight();
    return text;
}

CString XmlErrorText(HRESULT result)
{
    CString text = ErrorObjectText();
    if (!text.IsEmpty())
        return text;
    char* message = nullptr;
    DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(result), 0, reinterpret_cast<LPSTR>(&message), 0, nullptr);
    if (length && message)
    {
        text = message;
        text.TrimRight();
    }
    if (message)
        LocalFree(message);
    // Without a system message the code itself is shown, as in "error 0x80004005".
    if (text.IsEmpty())
        text.Format("error 0x%08lX", static_cast<unsigned long>(result));
    return text;
}

void XmlTrace(LPCSTR format, ...)
{
#ifdef NDEBUG
    (void)format;
#else
    va_list args;
    va_start(args, format);
    CString line;
    line.FormatV(format, args);
    va_end(args);
    OutputDebugStringA(line);
#endif
}

HRESULT XmlCreateByProgId(LPCWSTR progId, REFIID iid, void** object)
{
    *object = nullptr;
    CLSID classId;
    HRESULT result = CLSIDFromProgID(progId, &classId);
    // A success code other than S_OK becomes E_FAIL, so the caller does not take a null object for
    // a created one.
    if (result != S_OK)
        return FAILED(result) ? result : E_FAIL;
    return CoCreateInstance(classId, nullptr,
                            CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER, iid, object);
}
