// The conversion scale of positions, sizes and text scales: while a conversion to another panel model
// runs (scale mode 3) the serializers have every pair scaled by the factors of the two models and
// orientations; modes 1 and 2 leave the pair, any other mode refuses it.
#include "CProjectManagerWnd.h"
#include "ConversionScale.h"

namespace
{
constexpr uint32_t kNoScaleMode = 1;
constexpr uint32_t kNoScaleMode2 = 2;
constexpr uint32_t kScaleMode = 3;
constexpr WPARAM kUniformTavoScale = 1;
} // namespace

// False when the pair stays as it is; answer is then the request's answer.
bool CProjectManagerWnd::ConversionScaleFactors(ConversionScaleKind kind, ScaleFactors& factors, LRESULT& answer) const
{
    const uint32_t mode = m_settings.m_ConversionScaleMode;
    answer = mode == kNoScaleMode || mode == kNoScaleMode2 || mode == kScaleMode ? 1 : 0;
    if (mode != kScaleMode)
        return false;
    ConversionScaleInputs inputs;
    inputs.sourceModel = m_conversionSourceModel;
    inputs.targetModel = m_settings.m_ModelCode;
    inputs.sourceOrientation = m_conversionSourceOrientation;
    inputs.targetOrientation = static_cast<int32_t>(m_settings.m_Orientation);
    return ConversionScale::FactorsFor(inputs, kind, m_series.raskWholeScaleRows, factors);
}

LRESULT CProjectManagerWnd::OnScaleForConversion(WPARAM, LPARAM lParam)
{
    auto* pair = reinterpret_cast<int32_t(*)[2]>(lParam);
    ScaleFactors factors;
    LRESULT answer = 0;
    if (ConversionScaleFactors(ConversionScaleKind::Whole, factors, answer) && pair != nullptr)
        ConversionScale::Apply(factors, *pair);
    return answer;
}

LRESULT CProjectManagerWnd::OnScaleRealForConversion(WPARAM wParam, LPARAM lParam)
{
    auto* pair = reinterpret_cast<float(*)[2]>(lParam);
    const ConversionScaleKind kind =
        wParam == kUniformTavoScale ? ConversionScaleKind::RealUniformTavo : ConversionScaleKind::Real;
    ScaleFactors factors;
    LRESULT answer = 0;
    if (ConversionScaleFactors(kind, factors, answer) && pair != nullptr)
        ConversionScale::Apply(factors, *pair);
    return answer;
}
