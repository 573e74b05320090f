#pragma once

// Contact sheets for a person to look at: one image per subject with all its word pictures,
// the length of each recording beside its name, and one image with every artwork picture.

#include "resources/art/Pictures.h"

#include <QList>
#include <QString>

namespace content {

bool writeContactSheets(const QList<SubjectTile>& subjects, const QString& filesFolder,
    const QString& artFolder, const QString& outFolder, QString* error);

} // namespace content
