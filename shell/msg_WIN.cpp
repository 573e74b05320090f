/*
 * Builds the one-picture result message from the shared layout and starts picMAIN on the
 * congratulations picture; defaultPicture loads that picture again from the embedded resources
 * each time it is called.
 */
#include "shell/msg_WIN.h"

QPixmap msg_WIN::defaultPicture() { return QPixmap(QStringLiteral(":/art/congrats.png")); }

msg_WIN::msg_WIN()
    : ResultMessage({ 7500, 6900, QRect(-90, -90, 7935, 825), QRect(180, 120, 1005, 465),
        QRect(90, 990, 7395, 915), 12, QStringLiteral("Well done. You found"),
        { { QRect(1260, 1980, 4875, 3795), QRect(1440, 2160, 4530, 3450),
            QRect(1440, 7200, 480, 480) } },
        QRect(2610, 6030, 2175, 465), QRect(2160, 7200, 480, 480) })
{
    picMAIN->setPicture(defaultPicture());
}
