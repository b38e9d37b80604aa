#include "Records/Project/TextListSetting.h"

TextListSetting::~TextListSetting() = default;
