/*
 * Limits the native-tag protocol to the listed models; other names, even unknown ones, pass for
 * every model.
 */
#include "Contracts/ProjectDatabase/HostProtocols.h"

bool ModelTakesHostProtocol(int32_t model, const CString& protocol)
{
    if (protocol.CompareNoCase(kNativeTagProtocol) != 0)
        return true;
    for (int32_t with : kModelsWithNativeTags)
        if (model == with)
            return true;
    return false;
}
