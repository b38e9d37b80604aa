#include "Records/Communication/CommInterfaceSetting.h"

CommInterfaceSetting::~CommInterfaceSetting() = default;

ProjectArraySetting::~ProjectArraySetting() = default;

void ProjectArraySetting::RemoveAll()
{
    m_Interfaces.DeleteAll();
}
