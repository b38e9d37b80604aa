// The frame of a memo that a request holds on its thread while it asks its neighbours the same
// questions over and over: the outermost memo of a kind serves, one made inside it (a nested
// request) leaves it in place, and its end makes every question go to the neighbour again.
#pragma once

#include "ThreadPointer.h"

template <class Memo> class RequestMemo
{
public:
    RequestMemo()
    {
        if (Held().Get() == nullptr)
            Held().Set(this);
    }
    ~RequestMemo()
    {
        if (Held().Get() == this)
            Held().Set(nullptr);
    }
    RequestMemo(const RequestMemo&) = delete;
    RequestMemo& operator=(const RequestMemo&) = delete;

    // The memo of this kind held on this thread, or null.
    static Memo* Current() { return static_cast<Memo*>(Held().Get()); }

private:
    static ThreadPointer<RequestMemo>& Held()
    {
        static ThreadPointer<RequestMemo> held;
        return held;
    }
};
