/*
 * Builds the row of address-book locations. Each list item shows a readable form of a location and
 * keeps its stored form under Qt::UserRole. definir and stockes convert between the settings' list
 * and these items. ajouter gets a location from the replaceable chooser, which is the file dialogs
 * by default, and rebuilds the list. majBoutons keeps the Remove button and the system menu entry
 * in step with the selection and the list's contents.
 */
#include "prefs/window/rang_carnets.h"

#include "common/files/chemins.h"
#include "common/gui/accessibilite.h"
#include "engine/types/contact.h"
#include "l10n/localisation.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString choisirParDialogue(QWidget* parent, SorteCarnet sorte, const QString& depart)
{
    const QString titre = Localisation::Pref_SelectCarnet();
    // Folders come from the directory dialog and .vcf files from the open-file dialog with its
    // filter. Either returns "" when cancelled.
    if (sorte == SorteCarnet::Dossier)
        return QFileDialog::getExistingDirectory(parent, titre, depart);
    return QFileDialog::getOpenFileName(parent, titre, depart, Localisation::Pref_FiltreVcf());
}

ChoixCarnet& choixCourant()
{
    // Empty until setChoixCarnet fills it. While it is empty, choisir falls back to
    // choisirParDialogue.
    static ChoixCarnet choix;
    return choix;
}

// What the list shows of a stored location: the system's address book by its
// name, a path as a local path when it is found.
QString affiche(const QString& stocke)
{
    if (stocke == MotCarnetSysteme) return Localisation::Pref_CarnetSysteme();
    // When the stored path is not found locally, the stored text itself is shown, so the entry
    // still appears in the list.
    const QString local = Fncts::getFitemAbsPath(stocke, false);
    return local.isEmpty() ? stocke : local;
}

} // namespace

ChoixCarnet setChoixCarnet(ChoixCarnet choix)
{
    // Returns the previous chooser so that the caller can restore it.
    return std::exchange(choixCourant(), std::move(choix));
}

RangCarnets::RangCarnets(QWidget* parent) : QWidget(parent)
{
    auto* etiquette = new QLabel(Localisation::Pref_StTextCarnets(), this);
    etiquette->setObjectName(u"StTextCarnets"_qs);
    m_listBoxCarnets = new QListWidget(this);
    m_listBoxCarnets->setObjectName(u"ListBoxCarnets"_qs);
    m_listBoxCarnets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listBoxCarnets->setMaximumHeight(72);
    Fncts::nommerAccessible(m_listBoxCarnets, Localisation::Pref_StTextCarnets());
    m_pushButtAjouter = new QPushButton(Localisation::Menu_FichChoisir(), this);
    m_pushButtAjouter->setObjectName(u"PushButtAjouterCarnet"_qs);
    auto* sortes = new QMenu(m_pushButtAjouter);
    // sorte(s) returns a closure that calls ajouter(s), so each menu action carries its own kind.
    const auto sorte = [this](SorteCarnet s) { return [this, s] { ajouter(s); }; };
    sortes->addAction(Localisation::Pref_CarnetFichier(), this, sorte(SorteCarnet::FichierVcf));
    sortes->addAction(Localisation::Pref_CarnetDossier(), this, sorte(SorteCarnet::Dossier));
    // Kept so that majBoutons can disable this entry once the system address book is in the list.
    m_systeme =
        sortes->addAction(Localisation::Pref_CarnetSysteme(), this, sorte(SorteCarnet::Systeme));
    m_pushButtAjouter->setMenu(sortes);
    m_pushButtRetirer = new QPushButton(Localisation::Btn_Retirer(), this);
    m_pushButtRetirer->setObjectName(u"PushButtRetirerCarnet"_qs);
    connect(m_pushButtRetirer, &QPushButton::clicked, this, &RangCarnets::retirer);
    connect(m_listBoxCarnets, &QListWidget::itemSelectionChanged, this, &RangCarnets::majBoutons);

    auto* boutons = new QVBoxLayout;
    boutons->addWidget(m_pushButtAjouter);
    boutons->addWidget(m_pushButtRetirer);
    boutons->addStretch();
    auto* rang = new QHBoxLayout;
    rang->addWidget(m_listBoxCarnets, 1);
    rang->addLayout(boutons);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(etiquette);
    colonne->addLayout(rang);
    // Run once at the end of construction so that Remove starts disabled while the list is empty.
    majBoutons();
}

QList<QWidget*> RangCarnets::controles() const
{
    return {m_listBoxCarnets, m_pushButtAjouter, m_pushButtRetirer};
}

void RangCarnets::definir(const QStringList& stockes)
{
    // The list is rebuilt from scratch. The shown text can differ from the stored one, so the
    // stored form goes into the item's data, and stockes reads it back from there.
    m_listBoxCarnets->clear();
    for (const QString& stocke : stockes) {
        auto* ligne = new QListWidgetItem(affiche(stocke), m_listBoxCarnets);
        ligne->setData(Qt::UserRole, stocke);
        // The tooltip repeats the text so that a long path that does not fit can still be read.
        ligne->setToolTip(ligne->text());
    }
    majBoutons();
}

QStringList RangCarnets::stockes() const
{
    QStringList liste;
    for (int i = 0; i < m_listBoxCarnets->count(); ++i)
        liste.append(m_listBoxCarnets->item(i)->data(Qt::UserRole).toString());
    return liste;
}

bool RangCarnets::ajouter(SorteCarnet sorte)
{
    const QString stocke =
        sorte == SorteCarnet::Systeme ? MotCarnetSysteme.toString() : choisir(sorte);
    // A cancelled choice gives "" and a location already present is refused, so each stored form
    // appears at most once. For example, adding the system book a second time returns false.
    if (stocke.isEmpty() || stockes().contains(stocke)) return false;
    // The new location is appended at the end, and definir rebuilds the whole list and refreshes
    // the buttons.
    definir(stockes() << stocke);
    return true;
}

QString RangCarnets::choisir(SorteCarnet sorte)
{
    // Contacts are in the home folder, not in the program's working folder.
    const QString depart = QDir::homePath();
    const QString chemin = choixCourant() ? choixCourant()(window(), sorte, depart)
                                          : choisirParDialogue(window(), sorte, depart);
    // The chosen path is made absolute first, then converted by Fncts::cheminAbsolu into the form
    // the settings store.
    return chemin.isEmpty() ? QString()
                            : Fncts::cheminAbsolu(QFileInfo(chemin).absoluteFilePath(), true);
}

void RangCarnets::retirer()
{
    // Deleting an item also removes it from the list widget. Several can go at once because the
    // list allows extended selection.
    qDeleteAll(m_listBoxCarnets->selectedItems());
    majBoutons();
}

void RangCarnets::majBoutons()
{
    m_pushButtRetirer->setEnabled(!m_listBoxCarnets->selectedItems().isEmpty());
    // The system address book can be added only while it is not already in the list.
    m_systeme->setEnabled(!stockes().contains(MotCarnetSysteme));
}
