// The fields that format 4.10 and the current format cannot carry alike, for one object loaded by each:
// the text the field comparison gives for them (EditorRecordFields), each rule with its reason in the
// code; every other field must agree.
#pragma once
#include <string>

class FigureRecord;

namespace FormatRules410
{
// The differences the rules allow between the editor record of the 4.10 load and the current
// format's, in the comparison's order; empty where no rule applies to the kind.
std::string FieldsTheFormatsKeepApart(const FigureRecord& by410, const FigureRecord& byCurrent);
} // namespace FormatRules410
