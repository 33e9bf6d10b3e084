#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// GIF's variable-width LZW: codes of minCodeSize + 1 up to 12 bits, packed
// least significant bit first, starting with a clear code and ending with the
// end-of-information code. A full code table is answered by a clear code.
// Returns the packed bytes, not yet cut into data sub-blocks.
QByteArray lzwEncode(const std::vector<uint8_t>& indices, int minCodeSize);
