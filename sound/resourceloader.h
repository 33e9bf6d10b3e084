#pragma once

#include <QByteArray>
#include <QStringView>

// The program's own custom resources, found by type name and numeric id the
// way the old resource loader found them: the type name matches without
// regard to case. Returns the complete resource, or nothing for an unknown
// type or id.
QByteArray loadCustomResource(QStringView type, int id);
