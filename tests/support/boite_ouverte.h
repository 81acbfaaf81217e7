#pragma once
// For GUI tests that drive the real message box (Widgets, header only): once
// the box is open, `agir` runs on it from the event loop that shows it, and
// must end it.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace TestSupport
{

inline void QuandBoiteOuverte(std::function<void(QMessageBox*)> agir)
{
    auto* attente = new QTimer(qApp);
    attente->setInterval(10);
    QObject::connect(attente, &QTimer::timeout, attente, [attente, agir = std::move(agir)] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible()) return;
        attente->deleteLater();
        attente->stop();
        agir(boite);
    });
    attente->start();
}

// The button of `boite` that shows `texte`, or none.
inline QAbstractButton* BoutonDe(QMessageBox* boite, const QString& texte)
{
    for (QAbstractButton* b : boite->buttons()) {
        if (b->text() == texte) return b;
    }
    return nullptr;
}

} // namespace TestSupport
