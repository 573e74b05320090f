/*
 * Builds the mismatch message from the shared result-message layout, with two picture slots side
 * by side, each with its own frame, picture and play image.
 */
#include "shell/msg_LOSE.h"

msg_LOSE::msg_LOSE()
    : ResultMessage({ 10725, 7125, QRect(-90, -90, 11355, 915), QRect(240, 120, 1005, 405),
        QRect(90, 990, 10455, 1095), 15.75, QStringLiteral("Sorry, you found"),
        { { QRect(270, 2160, 4875, 3705), QRect(450, 2295, 4515, 3390),
              QRect(450, 7400, 480, 480) },
            { QRect(5535, 2160, 4875, 3705), QRect(5715, 2295, 4515, 3390),
                QRect(5715, 7400, 480, 480) } },
        QRect(4140, 6300, 2445, 465), QRect(4140, 7400, 480, 480) })
{
}
