#include "common/gui/blocage_ui.h"

#include "common/alerte.h"
#include "common/horloge.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace Fncts
{

namespace
{

const QString NomLabel = QStringLiteral("LabBlockUI1");
const QString NomBlocage = QStringLiteral("BlocageUI");
constexpr qint64 TicksEntreBips = 12;

// The window's own label: a dialog owned by the window (About, Preferences)
// holds its own, which is not the window's.
QList<QLabel*> labelsBloques(const QWidget* fenetre)
{
    return fenetre->findChildren<QLabel*>(NomLabel, Qt::FindDirectChildrenOnly);
}

// The program's windows, without menus, tool tips and the like.
QList<QWidget*> fenetresOuvertes()
{
    QList<QWidget*> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Window || type == Qt::Dialog) fenetres << w;
    }
    return fenetres;
}

// A window of the program kept out of reach by its shown label.
bool estCouverte(const QWidget* fenetre)
{
    const QList<QLabel*> labels = labelsBloques(fenetre);
    return !labels.isEmpty() && labels.first()->isVisible();
}

void couvrir(QWidget* fenetre)
{
    const QString titre = u'\'' + fenetre->windowTitle() + u'\'';
    const QList<QLabel*> labels = labelsBloques(fenetre);
    if (labels.isEmpty()) {
        alerteErreurInterne(
            QStringLiteral("CtrlDsFenetrDiag, there is not 'LabBlockUI' in window ") + titre);
        return;
    }
    if (labels.size() > 1)
        alerteErreurInterne(
            QStringLiteral("CtrlDsFenetrDiag, there is more than one 'LabBlockUI' in window ") +
            titre);
    // Clicks land on the empty label and go to the window, never to the controls beneath.
    QLabel* label = labels.first();
    label->setGeometry(fenetre->rect());
    label->show();
    label->raise();
}

void decouvrir(QWidget* fenetre)
{
    for (QLabel* label : labelsBloques(fenetre)) {
        label->hide();
        label->setGeometry(0, 0, 16, 16);
    }
}

// Brings the window that carries the dialog back in front, and the dialog on it.
void ramenerDialogue(QWidget* fenetre)
{
    fenetre->raise();
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* active = modal ? modal : fenetre;
    active->raise();
    active->activateWindow();
}

// The blocking layer, a child of the application object, which owns it:
// which window carries a dialog, and, application-wide so that windows need
// only call LabBlockUI_Opening, the activation of a covered window and the
// label following its window's size.
class Blocage : public QObject
{
public:
    using QObject::QObject;

    QPointer<QWidget> memFenetr; // the window that carries a dialog
    qint64 tpDerTicks = 0;
    bool filtre = false; // watching the windows, from the first window's opening

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        if (type != QEvent::WindowActivate && type != QEvent::Resize) return false;
        auto* fenetre = qobject_cast<QWidget*>(objet);
        if (!fenetre || !fenetre->isWindow()) return false;
        if (type == QEvent::WindowActivate)
            majBlocage(2, fenetre);
        else if (estCouverte(fenetre))
            labelsBloques(fenetre).first()->setGeometry(fenetre->rect());
        return false;
    }
};

// The application's blocking layer, made at its first use; none without an
// application.
Blocage* leBlocage()
{
    if (!qApp) return nullptr;
    if (QObject* b = qApp->findChild<QObject*>(NomBlocage, Qt::FindDirectChildrenOnly))
        return static_cast<Blocage*>(b);
    auto* blocage = new Blocage(qApp);
    blocage->setObjectName(NomBlocage);
    return blocage;
}

void installerFiltre()
{
    Blocage* blocage = leBlocage();
    if (!blocage || std::exchange(blocage->filtre, true)) return;
    qApp->installEventFilter(blocage);
}

void activerFenetre(Blocage& e, QWidget* fenetre)
{
    if (!e.memFenetr || e.memFenetr == fenetre || !estCouverte(fenetre)) return;
    if (ticks() - e.tpDerTicks > TicksEntreBips) beepNbT(1);
    // Later, not inside the activation that is being delivered.
    QTimer::singleShot(0, e.memFenetr, [f = e.memFenetr] {
        if (f) ramenerDialogue(f);
    });
}

} // namespace

void suivreBlocage(QWidget* fenetre)
{
    if (!fenetre) return;
    installerFiltre();
    const QList<QLabel*> labels = labelsBloques(fenetre);
    if (labels.size() > 1)
        alerteErreurInterne(QStringLiteral("LabBlockUI, LabBlockUI(2) is not Nil"));
    if (!labels.isEmpty()) return;
    // Created last, so above every control the window has by now.
    majBlocage(0, fenetre, new QLabel(fenetre));
}

bool majBlocage(int mode, QWidget* fenetre, QLabel* label)
{
    Blocage* e = leBlocage();
    switch (mode) {
    case 0:
        if (!label) break;
        if (label->parentWidget() != fenetre)
            alerteErreurInterne(QStringLiteral("LabBlockUI, LabBlockUI(0).Parent is not Nil"));
        label->setObjectName(NomLabel);
        label->setText(QStringLiteral(" "));
        label->setGeometry(0, 0, 16, 16);
        label->hide();
        break;
    case 1:
        if (e) e->memFenetr = fenetre;
        break;
    case 2:
        if (e) activerFenetre(*e, fenetre);
        break;
    default:
        alerteErreurInterne(QStringLiteral("CmLabBlockUI, Which case ? TampNbre = ") +
                            QString::number(mode));
    }
    if (!e) return true;
    e->tpDerTicks = ticks();
    return !e->memFenetr;
}

bool ctrlDsFenetrDiag(QWidget* fenetre, bool bloquer)
{
    if (fenetre) fenetre = fenetre->window();
    if (bloquer && (!fenetre || !fenetre->isVisible())) return false;
    majBlocage(1, bloquer ? fenetre : nullptr);
    const QList<QWidget*> fenetres = fenetresOuvertes();
    for (auto it = fenetres.rbegin(); it != fenetres.rend(); ++it) {
        QWidget* w = *it;
        if (w == fenetre) continue;
        // Every window is freed, a hidden one too: it would come back covered.
        if (!bloquer)
            decouvrir(w);
        else if (w->isVisible())
            couvrir(w);
    }
    return bloquer;
}

void ctrlFenetrOuv(const QList<QWidget*>& permises)
{
    QString liste;
    for (QWidget* w : fenetresOuvertes()) {
        if (w->isVisible() && !permises.contains(w))
            liste += QStringLiteral("\n • '") + w->windowTitle() + u'\'';
    }
    if (!liste.isEmpty())
        alerteSimple({QStringLiteral("Error ! Please contact the authors, PrefsCharger, Windows "
                                     "launched before read AffHelpTag !") +
                      liste});
}

// Qt keeps no stale focus on a control after a dialog; the focus is simply
// given back where it was, or to the window.
void wrkArrSegButBugF(QWidget* fenetre)
{
    if (!fenetre) return;
    if (QWidget* focus = fenetre->focusWidget())
        focus->setFocus(Qt::OtherFocusReason);
    else
        fenetre->setFocus(Qt::OtherFocusReason);
}

// Nothing crashes in Qt when a window closes with its pop-up lists; an open
// list is still closed, so that none outlives its window on screen.
void wAcrashWinClose(QWidget* fenetre)
{
    if (!fenetre) return;
    for (QComboBox* liste : fenetre->findChildren<QComboBox*>())
        liste->hidePopup();
}

void appliAuPplan(QWidget* fenetre)
{
    if (!fenetre) {
        for (QWidget* w : fenetresOuvertes()) {
            if (qobject_cast<QMainWindow*>(w) && w->isVisible()) fenetre = w;
        }
    }
    if (!fenetre) fenetre = QApplication::activeWindow();
    for (QWidget* w : fenetresOuvertes()) {
        if (!fenetre && w->isVisible()) fenetre = w;
    }
    if (!fenetre) return;
    fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->raise();
    fenetre->activateWindow();
}

} // namespace Fncts
