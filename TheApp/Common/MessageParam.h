// A value of the sender's passed by address in a message parameter, valid during the call: the
// parameter for a value, and the value's pointer back from a parameter.
#pragma once
#include <windows.h>

template <typename T> LPARAM Ptr(T& target)
{
    return reinterpret_cast<LPARAM>(&target);
}

template <typename T> T* ParamAs(LPARAM value)
{
    return reinterpret_cast<T*>(value);
}
