/*
 * Builds the main window's file group box: a label with the file path, combo boxes for the source
 * encoding and the date format, and a button that asks for a file. All of them start disabled
 * until the owner calls activerChoix and activerReglages. The button and drag-and-drop are passed
 * on as the choixDemande, survol and depot signals. A filter on the label re-wraps the last path
 * whenever its width changes.
 */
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
    // Holds a reference to the combo box and is only used on the stack inside remplirEncodages, so
    // it never outlives it.
    explicit MenuCombo(QComboBox& combo) : m_combo(combo) {}
    void removeAllRows() override { m_combo.clear(); }
    void addRow(const QString& texte) override { m_combo.addItem(texte); }
    int rowCount() const override { return m_combo.count(); }

private:
    QComboBox& m_combo;
};

} // namespace

GroupeFichierEvenements::GroupeFichierEvenements(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBoxFichier"));
    setTitle(Localisation::GrBoxFichier());
    setToolTip(Fncts::infoBulle(Localisation::GrBoxFich_HT()));
    m_staticTextFichier = controle<QLabel>(this, "StaticTextFichier");
    m_staticTextFichier->setWordWrap(true);
    m_staticTextFichier->setText(Localisation::Txt_Attente());
    m_popupEncodSrc = controle<QComboBox>(this, "PopupEncodSrc");
    Fncts::bornerMenuDeroulant(m_popupEncodSrc, 20); // some 40 encodings
    m_popupFDate = controle<QComboBox>(this, "PopupFDate");
    // The localized date formats come as one string, with one item per '\r'-separated part.
    m_popupFDate->addItems(Localisation::PopFDate().split(u'\r'));
    m_pushButtChoiFich = controle<QPushButton>(this, "PushButtChoiFich");
    m_pushButtChoiFich->setText(Localisation::Menu_FichChoisir());
    Fncts::nommerAccessible(m_popupEncodSrc, Localisation::Acc_Encodage());
    Fncts::nommerAccessible(m_popupFDate, Localisation::Acc_FormatDate());
    Fncts::nommerAccessible(m_pushButtChoiFich, Localisation::Menu_FichChoisir(),
                            Localisation::GrBoxFich_HT());
    // Both stay disabled until the owner enables them.
    activerChoix(false);
    activerReglages(false);

    auto* bas = new QHBoxLayout;
    bas->addWidget(m_popupEncodSrc);
    bas->addWidget(m_popupFDate);
    bas->addStretch(1);
    bas->addWidget(m_pushButtChoiFich);
    auto* groupe = new QVBoxLayout(this);
    groupe->addWidget(m_staticTextFichier);
    groupe->addLayout(bas);

    connect(m_pushButtChoiFich, &QPushButton::clicked, this,
            &GroupeFichierEvenements::choixDemande);
    setAcceptDrops(true);
    m_staticTextFichier->installEventFilter(this);
}

void GroupeFichierEvenements::ecrireChemin(const QString& texte)
{
    // The base size is read once, so each call starts again from it and the shrinking never adds
    // up over calls.
    if (m_taillePoliceBase <= 0) m_taillePoliceBase = m_staticTextFichier->font().pointSize();
    // Leaves a 5-pixel margin inside the label's width.
    const int largeur = m_staticTextFichier->width() - 5;
    // An empty text means re-wrap the last one, with the line breaks added by the previous wrap
    // taken out first.
    const QString t = texte.isEmpty() ? QString(m_dernierTexte).remove(u'\n') : texte;
    QFont police = m_staticTextFichier->font();
    police.setPointSize(m_taillePoliceBase);
    // Text longer than two lines' width gets a font 3 points smaller. For example, with a width of
    // 300, a 700-pixel path drops a 10-point font to 7.
    if (QFontMetrics(police).horizontalAdvance(t) > 2 * largeur)
        police.setPointSize(m_taillePoliceBase - 3);
    m_staticTextFichier->setFont(police);
    m_dernierTexte = Fncts::couperLignes(t, QFontMetrics(police), largeur);
    m_staticTextFichier->setText(m_dernierTexte);
}

void GroupeFichierEvenements::remplirEncodages(TableEncodages& table)
{
    MenuCombo menu(*m_popupEncodSrc);
    table.creerEncodPopup(menu);
}

int GroupeFichierEvenements::encodage() const
{
    // currentIndex() is -1 on an empty combo box, which is reported as 0.
    return std::max(0, m_popupEncodSrc->currentIndex());
}

void GroupeFichierEvenements::setEncodage(int index)
{
    m_popupEncodSrc->setCurrentIndex(index);
}

int GroupeFichierEvenements::formatDate() const
{
    return std::max(0, m_popupFDate->currentIndex());
}

void GroupeFichierEvenements::setFormatDate(int index)
{
    m_popupFDate->setCurrentIndex(index);
}

void GroupeFichierEvenements::activerChoix(bool actif)
{
    m_pushButtChoiFich->setEnabled(actif);
}

void GroupeFichierEvenements::activerReglages(bool actif)
{
    m_popupEncodSrc->setEnabled(actif);
    m_popupFDate->setEnabled(actif);
}

void GroupeFichierEvenements::dragEnterEvent(QDragEnterEvent* event)
{
    Q_EMIT survol(true);
    // Any drag is accepted; the receiver of depot decides what the data is worth.
    event->acceptProposedAction();
}

void GroupeFichierEvenements::dragLeaveEvent(QDragLeaveEvent*)
{
    Q_EMIT survol(false);
}

void GroupeFichierEvenements::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    Q_EMIT depot(event->mimeData());
}

bool GroupeFichierEvenements::eventFilter(QObject* objet, QEvent* event)
{
    // Only a change of width re-wraps. A change of height alone, such as one caused by the new
    // text, does not start another wrap.
    if (objet == m_staticTextFichier && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->size().width() !=
            static_cast<QResizeEvent*>(event)->oldSize().width())
        ecrireChemin({}); // the same path, wrapped at the new width
    return QGroupBox::eventFilter(objet, event);
}
