// A value of the sender's passed by address in a message parameter, valid during the call.
#pragma once
#include <windows.h>

template <typename T> LPARAM Ptr(T& target)
{
    return reinterpret_cast<LPARAM>(&target);
}
