// Where the common part of a part's object information (query code 5) goes in the information
// record: texts name, kind text, info text; the type code and the owner screen key in the two signed
// words; per trigger its kind, the word after it and its condition number. The part classes add their
// own texts into the second group of texts.
#pragma once
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace PartObjectInfo
{
constexpr int kNameText = 0;
constexpr int kKindText = 1;
constexpr int kInfoText = 2;
// Texts the part classes add (second group of five texts).
constexpr int kAddressText = 0;
constexpr int kTagCommentText = 1;
constexpr int kTrigger1ActionText = 2;
constexpr int kTrigger2ActionText = 3;
constexpr int kListNumberText = 4;
} // namespace PartObjectInfo

void FillPartObjectInfo(ObjectTextRecord& info, PartsRecord& record);
