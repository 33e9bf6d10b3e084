#include "resourceloader.h"

#include <QFile>

namespace {

struct CustomResource {
    QStringView type;
    int id;
    const char* path;
};

constexpr CustomResource kResources[] = {
    {u"SOUNDS", 1, ":/sounds/Sound_defeat.wav"},
    {u"SOUNDS", 2, ":/sounds/Sound_click.wav"},
    {u"SOUNDS", 3, ":/sounds/Sound_end.wav"},
};

} // namespace

QByteArray loadCustomResource(QStringView type, int id)
{
    for (const CustomResource& resource : kResources) {
        if (resource.id != id || type.compare(resource.type, Qt::CaseInsensitive) != 0)
            continue;
        // Through QFile: the resource compiler stores the waves compressed, and
        // QResource::data() would hand out the compressed bytes.
        QFile file(QString::fromLatin1(resource.path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return {};
}
