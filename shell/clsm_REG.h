#pragma once
// The settings store: the only code that touches the settings hive. Every call names its root
// key as the decimal text of the root's handle value ("-2147483647" is HKEY_CURRENT_USER) and
// opens and closes the key it needs within the call.
#include <QString>

namespace forms {
class Form;
}

class clsm_REG {
public:
    // Restores the window's placement from its "\Window" key and keeps it on the screen.
    void FormLoad(forms::Form& formname, bool bRESIZE);
    // Writes the window's placement to its "\Window" key.
    void FormSave(forms::Form& formname, bool bRESIZE);
    // The text value Item of Key\SubKey, or Default when it is missing, not text, or longer
    // than 254 characters.
    QString RegLoad(
        const QString& Key, const QString& SubKey, const QString& Item, const QString& Default);
    // Writes Data as text value Item of Key\SubKey, creating missing keys; true when written.
    bool RegSave(
        const QString& Key, const QString& SubKey, const QString& Item, const QString& Data);
};
