// The words of texts that two tables hold under the same number: the serializer writes a value's text
// from one table and compares it with the other's when it reads the value back.
#pragma once

namespace SharedTexts
{
constexpr const char* kStateOff = "Off";
constexpr const char* kStateOn = "On";
constexpr const char* kFontType1 = "Standard Font";
constexpr const char* kFontType2 = "Large Font";
constexpr const char* kFontType3 = "Bold Font";
constexpr const char* kFontType4 = "Outline Font";
constexpr const char* kFontType5 = "Image Font";
constexpr const char* kFontType6 = "Vector Font";
constexpr const char* kTextSource = "Text Source";
constexpr const char* kGroupBegin = "Group Start";
constexpr const char* kGroupEnd = "Group End";
} // namespace SharedTexts
