#pragma once

#include "registry.h"

// The registry the program runs with: Linux has none, so no key exists.
class EmptyRegistry : public Registry {
public:
    long openKey(registry::Key root, const QByteArray& subKey, std::uint32_t options,
                 std::uint32_t access, registry::Key& key) override;
    long queryValue(registry::Key key, const QByteArray& valueName, std::uint32_t& type, char* data,
                    std::uint32_t& size) override;
    long closeKey(registry::Key key) override;
};
