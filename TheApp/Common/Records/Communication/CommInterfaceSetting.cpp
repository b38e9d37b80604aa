#include "Records/Communication/CommInterfaceSetting.h"

CommInterfaceSetting::~CommInterfaceSetting() = default;

ProjectArraySetting::~ProjectArraySetting() = default;
