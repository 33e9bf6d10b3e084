#pragma once

#include <QByteArray>

#include <cstdint>

// The few registry calls the about box makes (RegOpenKeyExA, RegQueryValueExA,
// RegCloseKey), as a narrow interface: the program has no registry of its
// own, and tests fill one in.
namespace registry {

using Key = std::uint32_t; // a 32-bit key handle; 0 is no key

constexpr Key LocalMachine = 0x80000002; // HKEY_LOCAL_MACHINE

// Return codes.
constexpr long Success = 0;
constexpr long FileNotFound = 2;
constexpr long InvalidHandle = 6;
constexpr long MoreData = 234; // the data does not fit the caller's buffer

// Value types.
constexpr std::uint32_t String = 1;       // REG_SZ
constexpr std::uint32_t ExpandString = 2; // REG_EXPAND_SZ
constexpr std::uint32_t Number = 4;       // REG_DWORD, little-endian

} // namespace registry

class Registry {
public:
    virtual ~Registry() = default;

    // Opens subKey under root; on success sets key and returns Success.
    virtual long openKey(registry::Key root, const QByteArray& subKey, std::uint32_t options,
                         std::uint32_t access, registry::Key& key) = 0;

    // Reads the value into data, which holds size bytes. On return size is
    // the data's size in bytes and type its type; MoreData when the data
    // needs more than the buffer holds.
    virtual long queryValue(registry::Key key, const QByteArray& valueName, std::uint32_t& type,
                            char* data, std::uint32_t& size) = 0;

    virtual long closeKey(registry::Key key) = 0;
};
