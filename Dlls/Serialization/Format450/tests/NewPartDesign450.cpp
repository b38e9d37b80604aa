#include "NewPartDesign450.h"

#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"

namespace golden450
{
void TakeFirstNumDisplayDesign(CPartFileRecord& record)
{
    static_cast<CNumDisplayFileRecord&>(record).m_Field.m_DesignWord = kFirstNumDisplayDesign;
}
} // namespace golden450
