#pragma once

#include "registry.h"

#include <QList>
#include <QSet>

#include <map>
#include <utility>

// A registry filled by the test. It hands out a fresh handle per open and
// remembers which handles are still open and what every close was given.
class FakeRegistry : public Registry {
public:
    void addKey(registry::Key root, const QByteArray& subKey);
    void setValue(registry::Key root, const QByteArray& subKey, const QByteArray& name,
                  std::uint32_t type, const QByteArray& data);

    long openKey(registry::Key root, const QByteArray& subKey, std::uint32_t options,
                 std::uint32_t access, registry::Key& key) override;
    long queryValue(registry::Key key, const QByteArray& valueName, std::uint32_t& type, char* data,
                    std::uint32_t& size) override;
    long closeKey(registry::Key key) override;

    int opens = 0;
    std::uint32_t lastOptions = 0;
    std::uint32_t lastAccess = 0;
    QList<registry::Key> closed; // the handle given to every close, in order
    QSet<registry::Key> openHandles;

private:
    struct Value {
        std::uint32_t type;
        QByteArray data;
    };
    using Path = std::pair<registry::Key, QByteArray>;

    std::map<Path, std::map<QByteArray, Value>> keys_;
    std::map<registry::Key, Path> handles_;
    registry::Key nextHandle_ = 0x100;
};
