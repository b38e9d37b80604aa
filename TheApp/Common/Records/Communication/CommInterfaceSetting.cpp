#include "Records/Communication/CommInterfaceSetting.h"

CommInterfaceSetting::~CommInterfaceSetting() = default;

ProjectArraySetting::~ProjectArraySetting() = default;

void ProjectArraySetting::RemoveAll()
{
    DeleteOwnedRecords<CommInterfaceSetting>(m_Interfaces);
}
