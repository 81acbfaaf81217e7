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

// The same for any modal window of type `Fenetre` (a file dialog).
template <typename Fenetre> void quandModaleOuverte(std::function<void(Fenetre*)> agir)
{
    auto* attente = new QTimer(qApp);
    attente->setInterval(10);
    QObject::connect(attente, &QTimer::timeout, attente, [attente, agir = std::move(agir)] {
        auto* fenetre = qobject_cast<Fenetre*>(QApplication::activeModalWidget());
        if (!fenetre || !fenetre->isVisible()) return;
        attente->deleteLater();
        attente->stop();
        agir(fenetre);
    });
    attente->start();
}

inline void quandBoiteOuverte(std::function<void(QMessageBox*)> agir)
{
    quandModaleOuverte<QMessageBox>(std::move(agir));
}

// The button of `boite` that shows `texte`, or none.
inline QAbstractButton* boutonDe(QMessageBox* boite, const QString& texte)
{
    for (QAbstractButton* b : boite->buttons()) {
        if (b->text() == texte) return b;
    }
    return nullptr;
}

} // namespace TestSupport
