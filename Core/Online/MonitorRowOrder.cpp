#include "MonitorRowOrder.h"

#include <mbstring.h>

#include "Records/Monitor/AddressNode.h"

namespace
{
int Sign(long long difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

bool HasNoAddress(const AddressNode* node)
{
    return node == nullptr || node->m_DeviceNumber == 0;
}
} // namespace

bool MonitorRowOrder::IsControllerDevice(int deviceNumber)
{
    return (deviceNumber >= 1 && deviceNumber <= 111) || (deviceNumber >= 128 && deviceNumber <= 239);
}

int MonitorRowOrder::CompareAddresses(const AddressNode* a, const AddressNode* b, int direction)
{
    if (HasNoAddress(a) || HasNoAddress(b))
        return 0;
    int result = Sign(static_cast<int>(IsControllerDevice(a->m_DeviceNumber)) -
                      static_cast<int>(IsControllerDevice(b->m_DeviceNumber)));
    if (result == 0)
        result = Sign(static_cast<int>(a->m_DeviceNumber) - b->m_DeviceNumber);
    if (result == 0)
        result = Sign(static_cast<long long>(a->m_AddressNumber) - b->m_AddressNumber);
    if (result == 0)
        result = Sign(static_cast<int>(a->m_BitNumber) - b->m_BitNumber);
    return direction == 1 ? result : -result;
}

int MonitorRowOrder::CompareComments(const AddressNode* a, const AddressNode* b, int direction)
{
    if (HasNoAddress(a) || HasNoAddress(b))
        return 0;
    const int result = Sign(_mbscmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(a->m_Comment)),
                                    reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(b->m_Comment))));
    return direction == 1 ? result : -result;
}
