// The glue between the XML wrappers and MSXML's COM interfaces: a counted interface reference, a
// wide-string holder that converts to and from the ANSI code page, the platform's error text and the
// diagnostic trace, which only debug builds emit (OutputDebugString).
#pragma once

#include "CString.h"
#include "MsxmlIds.h"

// One counted reference to a COM interface, or none.
template <class T> class XmlComRef
{
public:
    XmlComRef() : m_ptr(nullptr) {}
    explicit XmlComRef(T* ptr) : m_ptr(ptr) { AddRef(); }
    XmlComRef(const XmlComRef& other) : m_ptr(other.m_ptr) { AddRef(); }
    ~XmlComRef() { Release(); }
    XmlComRef& operator=(const XmlComRef& other)
    {
        if (m_ptr != other.m_ptr)
        {
            Release();
            m_ptr = other.m_ptr;
            AddRef();
        }
        return *this;
    }

    T* Get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    bool IsNull() const { return m_ptr == nullptr; }
    // Receives a reference the callee has already counted; drops the one held before.
    T** Out()
    {
        Release();
        return &m_ptr;
    }
    void Release()
    {
        if (m_ptr)
            m_ptr->Release();
        m_ptr = nullptr;
    }
    template <class U> HRESULT QueryFrom(U* source)
    {
        Release();
        if (!source)
            return E_POINTER;
        return source->QueryInterface(__uuidof(T), reinterpret_cast<void**>(&m_ptr));
    }

private:
    void AddRef()
    {
        if (m_ptr)
            m_ptr->AddRef();
    }

    T* m_ptr;
};

// A BSTR owned by the holder, made from ANSI text or received from the platform.
class XmlBstr
{
public:
    XmlBstr() : m_text(nullptr) {}
    explicit XmlBstr(LPCSTR text); // null gives an empty string
    explicit XmlBstr(const wchar_t* text);
    ~XmlBstr();
    XmlBstr(const XmlBstr&) = delete;
    XmlBstr& operator=(const XmlBstr&) = delete;

    operator BSTR() const { return m_text; }
    BSTR* Out();
    CString ToText() const; // through the ANSI code page

private:
    BSTR m_text;
};

// A VARIANT cleared when the holder goes.
class XmlVariant
{
public:
    XmlVariant() { VariantInit(&m_value); }
    ~XmlVariant() { VariantClear(&m_value); }
    XmlVariant(const XmlVariant&) = delete;
    XmlVariant& operator=(const XmlVariant&) = delete;

    VARIANT* Out()
    {
        VariantClear(&m_value);
        return &m_value;
    }
    const VARIANT& Get() const { return m_value; }

private:
    VARIANT m_value;
};

// The text, or "" for none: the wrappers accept null for every text.
LPCSTR XmlOrEmpty(LPCSTR text);
// "prefix:name", or the name alone without a prefix.
CString XmlQualifiedName(LPCSTR prefix, LPCSTR name);

// The platform's text for a failure: the error object's description when there is one, else the
// system's message for the code, else the code in hexadecimal.
CString XmlErrorText(HRESULT result);

// Formats the trace line and writes it to the debugger in debug builds; release builds write nothing.
void XmlTrace(LPCSTR format, ...);

// Creates an object by its ProgID for any server context; answers the creation's result code.
HRESULT XmlCreateByProgId(LPCWSTR progId, REFIID iid, void** object);
