#include "Records/Project/DatabaseBinaryRecord.h"

DatabaseBinaryRecord::DatabaseBinaryRecord()
{
    // A new record holds no address: all eight bytes clear, the bit number too.
    m_Address = UsedTagEntry();
    m_Address.m_BitNumber = 0;
}
