// The numbers of format 4.70's object CSV sheets: the label and error texts (named in the
// serializer's text contract, so the string resources carry them) and the limits of the readers.
#pragma once
#include <cstdint>

#include "Contracts/Serializer/SerializerTexts.h"

constexpr uint32_t kCsvNumberMinimum = 1;
constexpr uint32_t kCsvNumberMaximum = 32000;
constexpr int kCsvTextMaximum = 3750;
constexpr int kFaceNameMaximum = 31;
