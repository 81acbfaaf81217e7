// The event file: its choice with the button, the menu or a drop on its
// group, and its path shown wrapped over the label's width.
#include "common/alerte.h"
#include "common/encodings/types_fichiers.h"
#include "common/files/chemins.h"
#include "common/files/element.h"
#include "common/gui/dialogues_fichiers.h"
#include "common/gui/sons.h"
#include "resources/localisation.h"
#include "ui/main_window/roue_attente.h"
#include "ui/main_window/win_main.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

void WinMain::PushButtChoiFich_Pressed()
{
    if (!QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier)) {
        ActOuvrF({});
    } else if (Fncts::PasNil_Existe_Alias(m_reglages.FichText, true)) {
        Ouvrir(QUrl::fromLocalFile(m_reglages.FichText));
    } else {
        Fncts::BeepNbT(1);
    }
}

void WinMain::ActOuvrF(QString fichier)
{
    if (fichier.isEmpty()) {
        fichier = Fncts::MyDialogLoad(m_reglages.FichText, Localisation::Txt_SelectFichier(),
                                      {QStringLiteral(".txt"), QStringLiteral(".csv")}, this);
        if (fichier.isEmpty()) return;
    }
    EnableBoutsFich(true);
    CheckBoxDsFichText->setChecked(true);
    StTextEcrire(QDir::toNativeSeparators(fichier));
    m_reglages.FichText = Fncts::GetItemMoT_f(fichier, false);
    m_reglages.FichTxtPath = Fncts::AbsPath_f(fichier, true);
}

// The one file of a drop, an alias resolved; "" when the drop is not exactly
// one existing file of an accepted type.
QString WinMain::FichierDepose(const QMimeData* donnees)
{
    const QList<QUrl> urls = donnees ? donnees->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return {};
    QString f = urls.constFirst().toLocalFile();
    if (!Fncts::ExisteElement(f)) return {};
    if (Fncts::EstAlias(f)) f = Fncts::GetItemMoT_f(f, true);
    if (f.isEmpty() || Fncts::EstAlias(f) || !FileTypes::ExtInFileType(Fncts::Extension_f(f))) return {};
    return f;
}

bool WinMain::GroupBoxFichier_Event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
        AffCanvDrag(GroupBoxFichier->geometry());
        static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::DragLeave:
        AffCanvDrag({});
        return true;
    case QEvent::Drop: {
        auto* depot = static_cast<QDropEvent*>(event);
        depot->acceptProposedAction();
        GroupBoxFichier_DropObject(depot->mimeData());
        return true;
    }
    default:
        return false;
    }
}

void WinMain::GroupBoxFichier_DropObject(const QMimeData* donnees)
{
    AffCanvDrag({});
    if (!CommandesPermises()) {
        Fncts::BeepNbT(1);
        return;
    }
    if (const QString f = FichierDepose(donnees); !f.isEmpty()) {
        ActOuvrF(f);
        return;
    }
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeNote, Localisation::Txt_DropQueFichTxt(), Localisation::Btn_Ok());
}

void WinMain::AffCanvDrag(const QRect& zone)
{
    // An empty zone hides the veil and parks it beside the wheel.
    if (zone.isEmpty()) {
        CanvDrag->hide();
        CanvDrag->setGeometry(ProgWheelMD->x() - 30, ProgWheelMD->y(), 20, 20);
        return;
    }
    CanvDrag->setGeometry(zone.translated(GroupBoxFichier->parentWidget()->mapTo(this, QPoint())));
    CanvDrag->raise();
    CanvDrag->show();
}

void WinMain::CanvDrag_Paint()
{
    QPainter peintre(CanvDrag);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(0, 0, 0, 255 * 30 / 100)); // 70 % transparent
    peintre.drawRoundedRect(CanvDrag->rect(), 4, 4);
}

QString WinMain::CouperLignes(const QString& texte, const QFontMetrics& mesure, int largeur)
{
    // Character by character: a path has no words to keep whole.
    QString sortie;
    QString reste = texte;
    while (!reste.isEmpty()) {
        qsizetype i = 1;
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

void WinMain::StTextEcrire(const QString& texte)
{
    if (m_taillePoliceBase <= 0) m_taillePoliceBase = StaticTextFichier->font().pointSize();
    const int largeur = StaticTextFichier->width() - 5;
    const QString t = texte.isEmpty() ? QString(m_dernierTexteFichier).remove(u'\n') : texte;
    QFont police = StaticTextFichier->font();
    police.setPointSize(m_taillePoliceBase);
    if (QFontMetrics(police).horizontalAdvance(t) > 2 * largeur) police.setPointSize(m_taillePoliceBase - 3);
    StaticTextFichier->setFont(police);
    m_dernierTexteFichier = CouperLignes(t, QFontMetrics(police), largeur);
    StaticTextFichier->setText(m_dernierTexteFichier);
}
