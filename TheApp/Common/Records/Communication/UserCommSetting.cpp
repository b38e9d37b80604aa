#include "Records/Communication/UserCommSetting.h"

UserCommSetting::~UserCommSetting() = default;
