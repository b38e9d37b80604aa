// The worker of the message file "Message.dat" and the binary message data beside it, made for one
// request. Its fresh state: empty texts, a zero size counter, the data header with its kind byte 2
// and an all-zero data block; it owns nothing beyond its members.
#pragma once
#include <array>
#include <cstdint>

#include "CString.h"

class MessageFile
{
public:
    // construction
    MessageFile() = default;
    MessageFile(const MessageFile&) = delete;
    MessageFile& operator=(const MessageFile&) = delete;
    virtual ~MessageFile() = default;

    // attributes
    CString m_FirstText;
    uint32_t m_SizeCounter = 0; // the writer adds the size of the binary message data here
    CString m_OutputPath;
    std::array<uint8_t, 12> m_DataHeader = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    CString m_SecondText;
    std::array<uint8_t, 20> m_DataBlock = {};
};
