// The format-4.10 project file's part in the cross-reference rebuild: the stored project read whole,
// the device addresses it uses, and the file written again under the project's current name.
#include "Format410/Files/CProjectDatFile.h"

#include <cstring>

#include "CCrossRefRegistry.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileAddress.h"
#include "FormatProfile.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace ser410
{
namespace
{
using ProjectFileAddress::Bits;

constexpr uint8_t kAddress36InUse = 2;     // byte 34
constexpr uint8_t kAddress312InUse = 0x02; // bits of byte 308
constexpr uint8_t kAddress320InUse = 0x08;
// The stored trigger kinds of the project script whose operand is an address (kinds 4 and 5).
constexpr uint8_t kStoredAddressKinds[] = {0, 1};
// Where the script trigger's address is told: screen 0, outside screens, use code 2.
constexpr int32_t kOutsideScreens = -1;
constexpr int32_t kScriptTriggerUse = 2;

TagUseRef KeyOf(const TagRefSpec& stored, const SerializerSeries& series)
{
    return TagUseOf(ProjectFileAddress::ToDeviceAddress(stored, Bits::Kept, series));
}

bool IsAddressTrigger(uint8_t storedKind)
{
    for (uint8_t kind : kStoredAddressKinds)
        if (kind == storedKind)
            return true;
    return false;
}
} // namespace

int CProjectDatFile::ReadStoredProject(ProjectSettingsBundle& bundle)
{
    const int read = ReadFile(BinaryFilePath(bundle.m_Settings));
    if (read == 1)
        bundle.m_Settings.m_ProjectName = FieldText(m_names.projectName);
    return read;
}

int CProjectDatFile::CollectReferences(CCrossRefRegistry& collector) const
{
    auto use = [&](const TagRefSpec& stored)
    { collector.ForwardTagReference(KeyOf(stored, *m_profile.series)); };
    if (m_system88.opt98 == 1)
        use(m_system88.addr100);
    // The short first block of format 3.10 holds no address.
    if (m_options.opt34 == kAddress36InUse && !Layout().HasShortSystemBlocks())
        use(m_options.addr36);
    use(m_address56);
    use(m_address80);
    use(m_system112.addr116);
    if (m_messageFormat.address.device != 0)
        use(m_messageFormat.address);
    if ((m_userList.flags & kAddress312InUse) != 0)
        use(m_userList.listAddress1);
    if ((m_userList.flags & kAddress320InUse) != 0)
        use(m_userList.listAddress2);
    if (m_script.enabled == 1 && IsAddressTrigger(m_script.kind))
    {
        TagRefSpec operand;
        static_assert(sizeof operand == sizeof m_script.operand, "the trigger's operand holds one address");
        memcpy(&operand, m_script.operand, sizeof operand);
        collector.AddUse(0, kOutsideScreens, kScriptTriggerUse, KeyOf(operand, *m_profile.series));
    }
    return 1;
}

int CProjectDatFile::RewriteWithProjectName(ProjectSettingsBundle& bundle)
{
    m_filePath = BinaryFilePath(bundle.m_Settings);
    memset(m_names.projectName, 0, sizeof m_names.projectName);
    CopyText(m_names.projectName, bundle.m_Settings.m_ProjectName, true);
    return WriteWhenRoom();
}
} // namespace ser410
