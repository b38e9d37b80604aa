#include "Records/PartBases/StoredValueRule.h"

#include <cstring>

namespace StoredValueRule
{
namespace
{
struct FormRow
{
    int editorDataType;
    Form form;
};

// The data types whose values are not signed words; every type not listed reads signed.
constexpr FormRow kForms[] = {{2, Form::Unsigned}, {6, Form::Float}};
} // namespace

Form FormOf(int editorDataType)
{
    for (const FormRow& row : kForms)
        if (row.editorDataType == editorDataType)
            return row.form;
    return Form::Signed;
}

double ToEditor(uint32_t bits, int editorDataType)
{
    switch (FormOf(editorDataType))
    {
    case Form::Unsigned:
        return bits;
    case Form::Float:
    {
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    default:
        return static_cast<int32_t>(bits);
    }
}
} // namespace StoredValueRule
