#include "Records/Values/CByteTripleArrays.h"

CByteTripleArrays::~CByteTripleArrays() = default;

CByteTripleArrays& CByteTripleArrays::Assign(const CByteTripleArrays& source)
{
    if (&source == this)
        return *this;
    m_FirstCount = source.m_FirstCount;
    m_SecondCount = source.m_SecondCount;
    m_FirstValue = source.m_FirstValue;
    m_SecondValue = source.m_SecondValue;
    m_FirstItems = source.m_FirstItems;
    m_SecondItems = source.m_SecondItems;
    return *this;
}
