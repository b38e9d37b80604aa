#include "Records/Project/DatabaseBinaryRecord.h"

DatabaseBinaryRecord::DatabaseBinaryRecord()
{
    // A new record holds no address: all eight bytes clear, the bit number too.
    m_Address = TagRefSpec();
    m_Address.m_Bit = 0;
}
