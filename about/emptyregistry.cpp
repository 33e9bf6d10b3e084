/*
 * Acts as a registry with no keys at all: opening a key or reading a value reports not found, and
 * closing reports an invalid handle.
 */
#include "emptyregistry.h"

long EmptyRegistry::openKey(registry::Key, const QByteArray&, std::uint32_t, std::uint32_t,
                            registry::Key&)
{
    return registry::FileNotFound;
}

long EmptyRegistry::queryValue(registry::Key, const QByteArray&, std::uint32_t&, char*,
                               std::uint32_t&)
{
    return registry::FileNotFound;
}

// No key can have been opened.
long EmptyRegistry::closeKey(registry::Key)
{
    return registry::InvalidHandle;
}
