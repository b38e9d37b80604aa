// Stepping a caller's address: next and previous address, bit and station, counted steps, and the
// limits of a device.
#include "CDeviceManagerWnd.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/StepStationRequest.h"

namespace
{
DeviceAddress* Record(LPARAM value)
{
    return reinterpret_cast<DeviceAddress*>(value);
}

// The device is left out because a step is compared with the same record just before it.
bool SameSpot(const DeviceAddress& first, const DeviceAddress& second)
{
    return first.m_AddressNumber == second.m_AddressNumber && first.m_BitNumber == second.m_BitNumber &&
           first.m_StationNumber == second.m_StationNumber;
}

// Turns a signed step count into a number of loop passes: -3 gives 3. The value is widened first,
// so the lowest 32-bit count gives 2147483648 rather than overflowing.
int64_t Magnitude(int32_t count)
{
    return count < 0 ? -int64_t(count) : count;
}
} // namespace

// Changes the caller's address in place. An unknown device answers false and leaves the address
// alone.
bool CDeviceManagerWnd::StepOnce(DeviceAddress& address, bool forward)
{
    CDevice* device = m_Devices.Find(address.m_DeviceNumber);
    if (device == nullptr)
        return false;
    return forward ? device->NextAddress(address) : device->PreviousAddress(address);
}

// The station stays within 0 to 255 without wrapping: a forward step from 255 leaves 255. The
// answer is true even when nothing moved, at a limit or on a stationless device, so callers cannot
// use it to detect the end.
bool CDeviceManagerWnd::StepStationOnce(DeviceAddress& address, bool forward) const
{
    if (IsStationlessDevice(address.m_DeviceNumber))
        return true;
    if (forward && address.m_StationNumber < 255)
        ++address.m_StationNumber;
    else if (!forward && address.m_StationNumber > 0)
        --address.m_StationNumber;
    return true;
}

LRESULT CDeviceManagerWnd::OnNextAddress(WPARAM, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    CDevice* device = address ? m_Devices.Find(address->m_DeviceNumber) : nullptr;
    if (device == nullptr)
        return 0;
    // A Logix tag's number is raised here without asking the device, and the answer is still 0.
    // For this kind 0 therefore does not mean that the address is unchanged.
    if (device->m_Kind == DEVICE_KIND_LOGIX_TAG)
    {
        ++address->m_AddressNumber;
        return 0;
    }
    return device->NextAddress(*address) ? 1 : 0;
}

LRESULT CDeviceManagerWnd::OnPreviousAddress(WPARAM, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    return address && StepOnce(*address, false) ? 1 : 0;
}

// The device only has to exist; its kind and unit are not consulted. The answer 1 says that the
// record was accepted, not that the bit number changed.
LRESULT CDeviceManagerWnd::OnNextBit(WPARAM, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    if (address == nullptr || m_Devices.Find(address->m_DeviceNumber) == nullptr)
        return 0;
    CAddressFormat::NextBit(*address);
    return 1;
}

LRESULT CDeviceManagerWnd::OnPreviousBit(WPARAM, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    if (address == nullptr || m_Devices.Find(address->m_DeviceNumber) == nullptr)
        return 0;
    CAddressFormat::PreviousBit(*address);
    return 1;
}

LRESULT CDeviceManagerWnd::OnNextStation(WPARAM, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    return address && StepStationOnce(*address, true) ? 1 : 0;
}

LRESULT CDeviceManagerWnd::OnPreviousStation(WPARAM, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    return address && StepStationOnce(*address, false) ? 1 : 0;
}

// Steps the caller's own record, unlike OnCanStepAddress, which tries a copy and stops at the
// first failure. Here all steps are tried and the answer describes the last one: with a count of 3
// and room for one step, the address moves once and the answer is 0. A count of 0 also answers 0.
LRESULT CDeviceManagerWnd::OnStepAddress(WPARAM wParam, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    if (address == nullptr || m_Devices.Find(address->m_DeviceNumber) == nullptr)
        return 0;
    const int32_t count = static_cast<int32_t>(wParam);
    LRESULT answer = 0;
    for (int64_t i = 0; i < Magnitude(count); ++i)
    {
        DeviceAddress before;
        before.CopyFrom(*address);
        // The result of StepOnce is not used; comparing with the copy taken before shows whether
        // the address moved.
        StepOnce(*address, count > 0);
        answer = SameSpot(*address, before) ? 0 : 1;
    }
    return answer;
}

// Takes a handle and replaces it with the handle of the stepped address. The registered address
// itself stays, because other users may hold the same handle. When no step is made, the answer is
// 0 and the handle is untouched.
LRESULT CDeviceManagerWnd::OnStepStation(WPARAM wParam, LPARAM lParam)
{
    const auto* request = reinterpret_cast<const StepStationRequest*>(wParam);
    auto* handle = reinterpret_cast<AddressHandle*>(lParam);
    if (request == nullptr || handle == nullptr)
        return 0;
    const DeviceAddress* registered = m_registry.Find(*handle);
    CDevice* device = registered ? m_Devices.Find(registered->m_DeviceNumber) : nullptr;
    if (device == nullptr)
        return 0;
    DeviceAddress stepped(*registered);
    LRESULT answer = 0;
    // Logix tags and ROC devices are not stepped, so the answer stays 0 for them.
    if (device->m_Kind != DEVICE_KIND_LOGIX_TAG && device->m_Kind != DEVICE_KIND_ROC)
    {
        // The loop header sets the answer to 1 after each pass, so it records that a step was
        // tried, not that it moved. Two address steps with no station steps answer 1; zero of both
        // answers 0.
        for (int64_t i = 0; i < Magnitude(request->m_AddressSteps); ++i, answer = 1)
            StepOnce(stepped, request->m_AddressSteps > 0);
        // Station steps count only in station mode 1; in other modes they neither change the
        // address nor set the answer.
        for (int64_t i = 0; m_settings.m_StationMode == 1 && i < Magnitude(request->m_StationSteps);
             ++i, answer = 1)
            StepStationOnce(stepped, request->m_StationSteps > 0);
    }
    // The copy may have inherited marks from the registered address. They go before registering,
    // so a new entry starts without them and a found one loses its own in RegisterOrFind.
    stepped.m_Flags &= ~(DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark);
    AddressHandle registeredHandle = 0;
    if (answer != 0 && RegisterOrFind(stepped, registeredHandle) != 0)
        *handle = registeredHandle;
    return answer;
}

LRESULT CDeviceManagerWnd::OnStepAddressForward(WPARAM, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    CDevice* device = address ? m_Devices.Find(address->m_DeviceNumber) : nullptr;
    return device && device->StepForward(*address) ? 1 : 0;
}

// Moves a Logix tag's number into the upper half: 3 becomes 0x30000. A second call would shift it
// again, so it must run once per number. The answer is 0 whether or not anything changed.
LRESULT CDeviceManagerWnd::OnNormalizeAddressNumber(WPARAM, LPARAM lParam)
{
    DeviceAddress* address = Record(lParam);
    const CDevice* device = address ? m_Devices.Find(address->m_DeviceNumber) : nullptr;
    if (device != nullptr && device->m_Kind == DEVICE_KIND_LOGIX_TAG)
        address->m_AddressNumber <<= 16;
    return 0;
}

// The parameters are the other way round from the stepping messages: wParam points to the result
// and lParam is the device number.
LRESULT CDeviceManagerWnd::OnGetAddressLimit(WPARAM wParam, LPARAM lParam)
{
    auto* out = reinterpret_cast<uint32_t*>(wParam);
    const CDevice* device = m_Devices.Find(static_cast<uint32_t>(lParam));
    if (device == nullptr || out == nullptr)
        return 0;
    // The limit is an address: a caller that steps up to it or sets it gets one the range check takes.
    *out = device->LastStepAddress();
    return 1;
}

// The answer is the parser's, not the verdict; the verdict goes to the flag at wParam. The flag
// keeps its old value if the text does not parse or the limit is not available, so the caller
// should set it beforehand.
LRESULT CDeviceManagerWnd::OnIsAtAddressLimit(WPARAM wParam, LPARAM lParam)
{
    auto* atLimit = reinterpret_cast<int32_t*>(wParam);
    auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
    if (request == nullptr)
        return 0;
    const int answer = m_parser.Parse(*request);
    if (answer != 1 || atLimit == nullptr)
        return answer;
    uint32_t limit = 0;
    // An address beyond the limit counts as being at it: with a limit of 0x1FF, 0x1FE gives 0
    // while 0x1FF and 0x200 give 1.
    if (SendOwn(WM_DM_GET_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&limit),
                    request->m_Address.m_DeviceNumber))
        *atLimit = request->m_Address.m_AddressNumber >= limit ? 1 : 0;
    return answer;
}
