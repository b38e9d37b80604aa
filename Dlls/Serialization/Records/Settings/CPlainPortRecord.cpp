/*
 * Copies a port record, taking the four payload bytes only from another CPlainPortRecord.
 */
#include "Records/Settings/CPlainPortRecord.h"

CCommPortRecord& CPlainPortRecord::AssignAll(const CCommPortRecord& other)
{
    Assign(other);
    if (const auto* plain = dynamic_cast<const CPlainPortRecord*>(&other))
        m_payload = plain->m_payload;
    return *this;
}
