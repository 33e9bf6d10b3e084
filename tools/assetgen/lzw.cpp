#include "lzw.h"

#include <unordered_map>

namespace {

constexpr int maxCodeBits = 12;
constexpr int maxCodes = 1 << maxCodeBits;

// Packs codes of varying width, least significant bit first.
class BitWriter {
public:
    void write(int code, int width)
    {
        buffer_ |= uint32_t(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.append(char(buffer_ & 0xffu));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }

    QByteArray finish()
    {
        if (bits_ > 0)
            bytes_.append(char(buffer_ & 0xffu));
        buffer_ = 0;
        bits_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    uint32_t buffer_ = 0;
    int bits_ = 0;
};

} // namespace

QByteArray lzwEncode(const std::vector<uint8_t>& indices, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    const int endOfInfo = clear + 1;
    // Key: the code of a known string followed by one more index.
    std::unordered_map<uint32_t, int> table;
    int codeSize = minCodeSize + 1;
    int next = endOfInfo + 1;
    BitWriter bits;
    bits.write(clear, codeSize);
    if (indices.empty()) {
        bits.write(endOfInfo, codeSize);
        return bits.finish();
    }
    int prefix = indices.front();
    for (size_t i = 1; i < indices.size(); ++i) {
        const uint32_t key = uint32_t(prefix) << 8 | indices[i];
        const auto known = table.find(key);
        if (known != table.end()) {
            prefix = known->second;
            continue;
        }
        bits.write(prefix, codeSize);
        if (next < maxCodes) {
            table.emplace(key, next);
            // The decoder learns this entry one code later, so the width
            // grows only once a code of the new width can be sent.
            if (next == (1 << codeSize) && codeSize < maxCodeBits)
                ++codeSize;
            ++next;
        } else {
            bits.write(clear, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            next = endOfInfo + 1;
        }
        prefix = indices[i];
    }
    bits.write(prefix, codeSize);
    bits.write(endOfInfo, codeSize);
    return bits.finish();
}
