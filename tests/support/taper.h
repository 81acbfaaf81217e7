#pragma once
// Typing as a user does: QTest's key presses know only ASCII keys, so the
// other letters come as an input method commits them.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

namespace TestSupport
{

inline void taper(QWidget* cible, const QString& texte)
{
    for (const QChar c : texte) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(cible, QString(c));
            continue;
        }
        QInputMethodEvent saisie;
        saisie.setCommitString(QString(c));
        QCoreApplication::sendEvent(cible, &saisie);
    }
}

} // namespace TestSupport
