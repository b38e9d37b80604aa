#include "Format410/Records/CMessageDisplayFileRecord.h"

#include "Format410/Records/TextPartSteps.h"

namespace ser410
{
CMessageDisplayFileRecord::CMessageDisplayFileRecord()
{
    m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = 0;
}

void CMessageDisplayFileRecord::TakeProfileDefaults()
{
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
        m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = TextPartSteps::kSeriesDesignKind;
}

// The design kinds are kept zero: a display always takes its design from the design lists.
bool CMessageDisplayFileRecord::StoresDesignKinds() const
{
    return false;
}
} // namespace ser410
