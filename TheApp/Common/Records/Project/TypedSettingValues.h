// The value of a typed setting of any kind as its page shows and edits it: kinds 0 to 5 a number
// (kinds 0 and 5 unsigned, kept as its bits), kind 6 a text; and the bounds a number is checked
// against, or a text's longest length.
#pragma once

#include <cstdint>
#include <memory>

#include "CString.h"
#include "Records/Project/TypedSetting.h"

namespace TypedSettingValues
{
constexpr int32_t kIpAddress = 0;
constexpr int32_t kCheckBox = 5;
constexpr int32_t kText = 6;

bool IsNumber(const TypedSetting& setting); // kinds 1 to 4
// 0 for a text or a setting whose class is not its kind's.
int32_t NumberOf(const TypedSetting& setting);
void SetNumber(TypedSetting& setting, int32_t value);
// Empty for a setting that holds no text.
CString TextOf(const TypedSetting& setting);
void SetText(TypedSetting& setting, const CString& text);
// A number's minimum and maximum; a text's longest length as the lower bound, 0 as the upper.
int32_t LowerBoundOf(const TypedSetting& setting);
int32_t UpperBoundOf(const TypedSetting& setting);
// The bounds as the two above give them; a setting without bounds keeps none.
void SetBounds(TypedSetting& setting, int32_t lower, int32_t upper);
// A new setting of the kind with its name and bounds and the default value; null for an unknown kind.
std::unique_ptr<TypedSetting> NewSetting(int32_t kind, const CString& name, int32_t lower, int32_t upper);
} // namespace TypedSettingValues
