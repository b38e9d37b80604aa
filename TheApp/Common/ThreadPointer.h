// A pointer of each thread, held through a Win32 thread-local slot of its own. The compiler's
// thread_local takes a locked look-up of the threads runtime for every access, which a memo asked a
// hundred thousand times a request pays each time. Without a free slot every thread reads null and
// keeps nothing.
#pragma once
#include <windows.h>

template <class T> class ThreadPointer
{
public:
    ThreadPointer() : m_index(TlsAlloc()) {}
    ~ThreadPointer()
    {
        if (m_index != TLS_OUT_OF_INDEXES)
            TlsFree(m_index);
    }
    ThreadPointer(const ThreadPointer&) = delete;
    ThreadPointer& operator=(const ThreadPointer&) = delete;

    T* Get() const { return m_index == TLS_OUT_OF_INDEXES ? nullptr : static_cast<T*>(TlsGetValue(m_index)); }
    // False when the pointer cannot be kept (no slot).
    bool Set(T* value)
    {
        return m_index != TLS_OUT_OF_INDEXES &&
               TlsSetValue(m_index, const_cast<void*>(static_cast<const void*>(value))) != FALSE;
    }

private:
    DWORD m_index;
};
