#include "Records/Communication/EthernetSetting.h"

ListEntrySetting::~ListEntrySetting() = default;

ListEntrySetting& ListEntrySetting::CopyFrom(const ListEntrySetting& source)
{
    return *this = source;
}

EthernetTableSetting::~EthernetTableSetting() = default;

EthernetTableSetting& EthernetTableSetting::CopyFrom(const EthernetTableSetting& source)
{
    return *this = source;
}

EthernetSetting::~EthernetSetting() = default;

