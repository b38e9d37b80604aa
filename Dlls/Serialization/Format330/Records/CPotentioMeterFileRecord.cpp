/*
 * Stops a potentiometer of data type 6 before the 4.10 conversion, which takes every other type
 * unchanged.
 */
#include "Format330/Records/CPotentioMeterFileRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"

namespace ser330
{
namespace
{
constexpr int32_t kFloatingType = 6;
} // namespace

void CPotentioMeterFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& meter = const_cast<PotentioMeterRecord&>(static_cast<const PotentioMeterRecord&>(editorRecord));
    if (meter.DataType() == kFloatingType)
    {
        // The base conversion has not run yet, so the name is set here for the refusal.
        m_ObjectName = EditorName(editorRecord);
        RefuseRecord(TXT_MSG_SER_DATA_TYPE_NOT_STORED);
    }
    ser410::CPotentioMeterFileRecord::FromEditorObject(editorRecord);
}
} // namespace ser330
