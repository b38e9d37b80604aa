#include "Records/Project/UserSettingsRecord.h"

UserSettingsRecord::~UserSettingsRecord() = default;

UserSettingsRecord& UserSettingsRecord::CopyFrom(const UserSettingsRecord& source)
{
    return *this = source;
}
