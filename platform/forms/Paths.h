#pragma once
// Paths of the program's data. The layouts write them as "program folder & \files\ ..."; here
// such a path becomes a path below the program's folder, resolved component by component without
// regard to case ("Phonics a to z" finds the folder "phonics a to z", "M" finds "m.eda").
#include <QString>

namespace forms {

// The folder of the program (App.Path), or the one a test set.
QString programFolder();
void setProgramFolderForTests(const QString& folder);

// The existing file or folder that path names without regard to case ("\" and "/" both
// separate its parts, unless the path exists as written); where no entry matches, the rest of the
// path is kept as written.
QString resolveNoCase(const QString& path);

// program folder + a path written with "\" separators ("\files\Birds\owl.eda").
QString appPath(const QString& relative);

} // namespace forms
