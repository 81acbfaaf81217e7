#pragma once
// The program's path as the desktop's files carry it (the autostart entry,
// the daily reminder's unit): a control character there (a line end, a
// tab…) would end or break the line it is written on, and the file would
// say something else, or nothing the desktop accepts.
#include <QStringView>

#include <algorithm>

namespace Bureau
{

inline bool caractereDeControle(QStringView chemin)
{
    return std::any_of(chemin.begin(), chemin.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace Bureau
