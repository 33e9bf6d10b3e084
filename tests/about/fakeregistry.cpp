/*
 * Stores keys and their values in maps keyed by a root and subkey pair. A key opens only if the
 * test added it, and each open hands out a new handle, counting up from 0x100, that maps back to
 * its path. Queries and closes check the handle against openHandles, so a handle that has been
 * closed answers InvalidHandle.
 */
#include "fakeregistry.h"

#include <cstring>

void FakeRegistry::addKey(registry::Key root, const QByteArray& subKey)
{
    // operator[] creates the key with no values and leaves an existing key as it is.
    keys_[{root, subKey}];
}

void FakeRegistry::setValue(registry::Key root, const QByteArray& subKey, const QByteArray& name,
                            std::uint32_t type, const QByteArray& data)
{
    keys_[{root, subKey}][name] = {type, data};
}

long FakeRegistry::openKey(registry::Key root, const QByteArray& subKey, std::uint32_t options,
                           std::uint32_t access, registry::Key& key)
{
    ++opens;
    lastOptions = options;
    lastAccess = access;
    const Path path{root, subKey};
    if (keys_.count(path) == 0)
        return registry::FileNotFound;
    key = nextHandle_++;
    handles_[key] = path;
    openHandles.insert(key);
    return registry::Success;
}

long FakeRegistry::queryValue(registry::Key key, const QByteArray& valueName, std::uint32_t& type,
                              char* data, std::uint32_t& size)
{
    if (!openHandles.contains(key))
        return registry::InvalidHandle;
    const auto& values = keys_.at(handles_.at(key));
    const auto value = values.find(valueName);
    if (value == values.end())
        return registry::FileNotFound;
    const auto needed = std::uint32_t(value->second.data.size());
    type = value->second.type;
    // A buffer that is too small gets nothing copied; size reports the bytes needed, so a caller
    // can ask again with that much room.
    if (needed > size) {
        size = needed;
        return registry::MoreData;
    }
    std::memcpy(data, value->second.data.constData(), needed);
    size = needed;
    return registry::Success;
}

long FakeRegistry::closeKey(registry::Key key)
{
    closed.append(key);
    return openHandles.remove(key) ? registry::Success : registry::InvalidHandle;
}
