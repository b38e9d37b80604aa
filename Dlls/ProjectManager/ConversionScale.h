// The factors by which a conversion to a panel model of another resolution scales positions, sizes and
// text scales: chosen from the source and target models and the two panel orientations. A combination
// the tables do not list leaves the values as they are.
#pragma once

#include <cstdint>

struct ConversionScaleInputs
{
    int32_t sourceModel = -1;
    int32_t targetModel = -1;
    int32_t sourceOrientation = 0; // 0 to 3; 1 and 3 are portrait
    int32_t targetOrientation = 0;
};

enum class ConversionScaleKind
{
    Whole,           // integers, truncated toward zero
    Real,            // floats
    RealUniformTavo, // floats, with the uniform factors for a Tavo source
};

struct ScaleFactors
{
    float x = 1.0f;
    float y = 1.0f;
};

namespace ConversionScale
{
// False when the values stay as they are.
bool FactorsFor(const ConversionScaleInputs& inputs, ConversionScaleKind kind, bool raskWholeRows,
                ScaleFactors& factors);
void Apply(const ScaleFactors& factors, int32_t (&pair)[2]);
void Apply(const ScaleFactors& factors, float (&pair)[2]);
} // namespace ConversionScale
