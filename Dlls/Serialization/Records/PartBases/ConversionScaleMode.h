// The project's conversion scale mode as a record class reads it before it stores a position: the
// project settings are fetched from the project manager anew at every conversion, into one record
// kept for the purpose. Making a settings record for each fetch cost a screen's save more than all
// its writing (the record owns 32 network address entries); only the scale mode is read, so the
// kept record answers what a new one would: the manager's copy when it answers, the mode a record
// is constructed with when it does not.
#pragma once
#include <cstdint>

class ConversionScaleMode
{
public:
    static uint32_t Fetch();
};
