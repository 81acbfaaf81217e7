#include "ui/main_window/groupe_fichier.h"

#include "common/encodings/table_encodages.h"
#include "common/gui/accessibilite.h"
#include "common/gui/couper_lignes.h"
#include "common/gui/lisibilite.h"
#include "common/gui/menu_deroulant.h"
#include "l10n/localisation.h"
#include "ui/main_window/controle.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// A menu of the combo box, for the encodings table to fill.
class MenuCombo : public MenuEncodages
{
public:
    explicit MenuCombo(QComboBox& combo) : m_combo(combo) {}
    void RemoveAllRows() override { m_combo.clear(); }
    void AddRow(const QString& texte) override { m_combo.addItem(texte); }
    int RowCount() const override { return m_combo.count(); }

private:
    QComboBox& m_combo;
};

} // namespace

GroupeFichierEvenements::GroupeFichierEvenements(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBoxFichier"));
    setTitle(Localisation::GrBoxFichier());
    setToolTip(Fncts::InfoBulle(Localisation::GrBoxFich_HT()));
    StaticTextFichier = Controle<QLabel>(this, "StaticTextFichier");
    StaticTextFichier->setWordWrap(true);
    StaticTextFichier->setText(Localisation::Txt_Attente());
    PopupEncodSrc = Controle<QComboBox>(this, "PopupEncodSrc");
    Fncts::BornerMenuDeroulant(PopupEncodSrc, 20); // some 40 encodings
    PopupFDate = Controle<QComboBox>(this, "PopupFDate");
    PopupFDate->addItems(Localisation::PopFDate().split(u'\r'));
    PushButtChoiFich = Controle<QPushButton>(this, "PushButtChoiFich");
    PushButtChoiFich->setText(Localisation::Menu_FichChoisir());
    Fncts::NommerAccessible(PopupEncodSrc, Localisation::Acc_Encodage());
    Fncts::NommerAccessible(PopupFDate, Localisation::Acc_FormatDate());
    Fncts::NommerAccessible(PushButtChoiFich, Localisation::Menu_FichChoisir(), Localisation::GrBoxFich_HT());
    ActiverChoix(false);
    ActiverReglages(false);

    auto* bas = new QHBoxLayout;
    bas->addWidget(PopupEncodSrc);
    bas->addWidget(PopupFDate);
    bas->addStretch(1);
    bas->addWidget(PushButtChoiFich);
    auto* groupe = new QVBoxLayout(this);
    groupe->addWidget(StaticTextFichier);
    groupe->addLayout(bas);

    connect(PushButtChoiFich, &QPushButton::clicked, this, &GroupeFichierEvenements::ChoixDemande);
    setAcceptDrops(true);
    StaticTextFichier->installEventFilter(this);
}

void GroupeFichierEvenements::EcrireChemin(const QString& texte)
{
    if (m_taillePoliceBase <= 0) m_taillePoliceBase = StaticTextFichier->font().pointSize();
    const int largeur = StaticTextFichier->width() - 5;
    const QString t = texte.isEmpty() ? QString(m_dernierTexte).remove(u'\n') : texte;
    QFont police = StaticTextFichier->font();
    police.setPointSize(m_taillePoliceBase);
    if (QFontMetrics(police).horizontalAdvance(t) > 2 * largeur)
        police.setPointSize(m_taillePoliceBase - 3);
    StaticTextFichier->setFont(police);
    m_dernierTexte = Fncts::CouperLignes(t, QFontMetrics(police), largeur);
    StaticTextFichier->setText(m_dernierTexte);
}

void GroupeFichierEvenements::RemplirEncodages(TableEncodages& table)
{
    MenuCombo menu(*PopupEncodSrc);
    table.CreerEncodPopup(menu);
}

int GroupeFichierEvenements::encodage() const
{
    return std::max(0, PopupEncodSrc->currentIndex());
}

void GroupeFichierEvenements::setEncodage(int index)
{
    PopupEncodSrc->setCurrentIndex(index);
}

int GroupeFichierEvenements::formatDate() const
{
    return std::max(0, PopupFDate->currentIndex());
}

void GroupeFichierEvenements::setFormatDate(int index)
{
    PopupFDate->setCurrentIndex(index);
}

void GroupeFichierEvenements::ActiverChoix(bool actif)
{
    PushButtChoiFich->setEnabled(actif);
}

void GroupeFichierEvenements::ActiverReglages(bool actif)
{
    PopupEncodSrc->setEnabled(actif);
    PopupFDate->setEnabled(actif);
}

void GroupeFichierEvenements::dragEnterEvent(QDragEnterEvent* event)
{
    Q_EMIT Survol(true);
    event->acceptProposedAction();
}

void GroupeFichierEvenements::dragLeaveEvent(QDragLeaveEvent*)
{
    Q_EMIT Survol(false);
}

void GroupeFichierEvenements::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    Q_EMIT Depot(event->mimeData());
}

bool GroupeFichierEvenements::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == StaticTextFichier && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->size().width() !=
            static_cast<QResizeEvent*>(event)->oldSize().width())
        EcrireChemin({}); // the same path, wrapped at the new width
    return QGroupBox::eventFilter(objet, event);
}
