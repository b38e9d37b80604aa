// The type code a kind's record class gives its new records. It never changes, so it is read from one
// new record: a new record makes its fonts, texts and lists only to be thrown away again, which a part
// that checks every record it takes would pay for each one.
#pragma once
#include <cstdint>

template <class KindRecord> int32_t KindTypeCode()
{
    static const int32_t code = KindRecord().m_TypeCode;
    return code;
}
