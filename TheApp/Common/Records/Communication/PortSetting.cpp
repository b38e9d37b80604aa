#include "Records/Communication/PortSetting.h"

namespace
{
template <class Kind> PortSetting* CopyOfKind(const PortSetting& source)
{
    const Kind* typed = dynamic_cast<const Kind*>(&source);
    return typed != nullptr ? new Kind(*typed) : nullptr;
}
} // namespace

PortSetting::~PortSetting() = default;

PortSetting* PortSetting::Create(int32_t kind)
{
    switch (kind)
    {
    case 0:
        return new OiLinkPortSetting();
    case 1:
        return new Serial1PortSetting();
    case 2:
        return new Serial2PortSetting();
    case 3:
        return new UsbPortSetting();
    case 4:
        return new EthernetPortSetting();
    case 5:
        return new ParallelPortSetting();
    case 6:
        return new ExtraPortSetting();
    default:
        return nullptr;
    }
}

PortSetting* PortSetting::CreateCopy(const PortSetting& source)
{
    switch (source.m_Kind)
    {
    case 0:
        return CopyOfKind<OiLinkPortSetting>(source);
    case 1:
        return CopyOfKind<Serial1PortSetting>(source);
    case 2:
        return CopyOfKind<Serial2PortSetting>(source);
    case 3:
        return CopyOfKind<UsbPortSetting>(source);
    case 4:
        return CopyOfKind<EthernetPortSetting>(source);
    case 5:
        return CopyOfKind<ParallelPortSetting>(source);
    case 6:
        return CopyOfKind<ExtraPortSetting>(source);
    default:
        return nullptr;
    }
}
