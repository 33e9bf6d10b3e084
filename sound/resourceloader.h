#pragma once

#include <QByteArray>
#include <QStringView>

// The program's own custom resources, found by type name and numeric id; the
// type name matches without regard to case, so "SOUNDS" and "sounds" are one
// type. Returns the complete resource, or nothing for an unknown type or id.
QByteArray loadCustomResource(QStringView type, int id);
