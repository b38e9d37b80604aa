// The frame of a memo that a request holds on its thread while it asks its neighbours the same
// questions over and over: the outermost memo of a kind serves, one made inside it (a nested
// request) leaves it in place, and its end makes every question go to the neighbour again.
#pragma once

template <class Memo> class RequestMemo
{
public:
    RequestMemo()
    {
        if (Held() == nullptr)
            Held() = this;
    }
    ~RequestMemo()
    {
        if (Held() == this)
            Held() = nullptr;
    }
    RequestMemo(const RequestMemo&) = delete;
    RequestMemo& operator=(const RequestMemo&) = delete;

    // The memo of this kind held on this thread, or null.
    static Memo* Current() { return static_cast<Memo*>(Held()); }

private:
    static RequestMemo*& Held()
    {
        thread_local RequestMemo* held = nullptr;
        return held;
    }
};
