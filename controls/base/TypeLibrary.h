#pragma once
// What the library shows to the outside, as data: its type library (interfaces, events, classes
// and enumerations in their declared order) over the classes of the control table, its
// interface-identity resources, its version information and its toolbox bitmaps.
#include "controls/base/ControlTable.h"
#include "platform/com/TypeInfo.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

namespace cvocx {

const com::TypeLibDesc& typeLibrary();

// Interface-identity resources by type name ("_IID_PANE", "_SRCIID_PANE"): the 32-bit
// little-endian length 16, then the GUID's 16 bytes. Empty for an unknown name.
QStringList identityResourceTypes();
QByteArray identityResource(const QString& type);

struct VersionInfo {
    quint16 fileVersion[4] = { 1, 0, 0, 0 };
    quint16 productVersion[4] = { 1, 0, 0, 0 };
    quint16 language = 1033;
    QList<QPair<QString, QString>> strings; // in the order they are listed
};
const VersionInfo& versionInfo();

// The toolbox bitmap of a control (30000 to 30003): 16 by 15, 24 bits per pixel.
QImage toolboxBitmap(int id);

} // namespace cvocx
