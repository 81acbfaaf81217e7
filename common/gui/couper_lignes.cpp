/*
 * Wraps a text at any character by growing each line while one more character still fits the
 * width, measured with the given font metrics.
 */
#include "common/gui/couper_lignes.h"

#include <QFontMetrics>
#include <QString>

namespace Fncts
{

QString couperLignes(const QString& texte, const QFontMetrics& mesure, int largeur)
{
    QString sortie;
    QString reste = texte;
    while (!reste.isEmpty()) {
        qsizetype i = 1;
        // i starts at 1 so that a line always keeps one character; with a width of 0, each
        // character gets a line of its own.
        while (i < reste.size() && mesure.horizontalAdvance(reste.left(i + 1)) <= largeur)
            ++i;
        if (i >= reste.size()) {
            sortie += reste;
            break;
        }
        sortie += reste.left(i) + u'\n';
        reste.remove(0, i);
    }
    return sortie;
}

} // namespace Fncts
