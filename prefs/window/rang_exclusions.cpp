/*
 * Builds the Preferences row of left-out people and contact groups. definir copies the settings'
 * Exclus into the working copy m_exclus and fills both lists. ramener takes a person out of that
 * copy and out of the list. appliquer writes the copy and the ticked groups back to the settings.
 * majControles sets what is enabled from the current selection and the lists' contents.
 */
#include "prefs/window/rang_exclusions.h"

#include "common/fncts_text.h"
#include "common/gui/accessibilite.h"
#include "l10n/localisation.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

// Items for people the user left out carry their key in this role. Items for people left out by
// their card carry none, and majControles tests for exactly that.
constexpr int RoleCle = Qt::UserRole;

QListWidget* liste(const QString& nom, const QString& accessible, QWidget* parent)
{
    auto* liste = new QListWidget(parent);
    liste->setObjectName(nom);
    liste->setMaximumHeight(72);
    Fncts::nommerAccessible(liste, accessible);
    return liste;
}

} // namespace

RangExclusions::RangExclusions(QWidget* parent) : QWidget(parent)
{
    auto* etiquette = new QLabel(Localisation::Pref_StTextExclus(), this);
    etiquette->setObjectName(u"StTextExclus"_qs);
    m_listeExclus =
        liste(u"ListeExclus"_qs, Fncts::nomDEtiquette(Localisation::Pref_StTextExclus()), this);
    etiquette->setBuddy(m_listeExclus);
    m_ramener = new QPushButton(Localisation::Btn_Ramener(), this);
    m_ramener->setObjectName(u"BoutonRamener"_qs);
    connect(m_ramener, &QPushButton::clicked, this, &RangExclusions::ramener);
    connect(m_listeExclus, &QListWidget::itemSelectionChanged, this, &RangExclusions::majControles);

    auto* etiquetteGroupes = new QLabel(Localisation::Pref_StTextGroupes(), this);
    etiquetteGroupes->setObjectName(u"StTextGroupes"_qs);
    m_tous = new QRadioButton(Localisation::Pref_TousContacts(), this);
    m_tous->setObjectName(u"ChoixTousContacts"_qs);
    m_seulement = new QRadioButton(Localisation::Pref_SeulementGroupes(), this);
    m_seulement->setObjectName(u"ChoixGroupes"_qs);
    auto* choix = new QButtonGroup(this);
    choix->addButton(m_tous);
    choix->addButton(m_seulement);
    m_groupes = liste(u"ListeGroupes"_qs, Localisation::Acc_ListeGroupes(), this);
    // The groups label points to the first radio button, so the label's shortcut reaches the
    // choice.
    etiquetteGroupes->setBuddy(m_tous);
    // Only m_seulement's toggled is watched. In the group's exclusive choice, it changes whenever
    // m_tous does.
    connect(m_seulement, &QRadioButton::toggled, this, &RangExclusions::majControles);

    auto* rangExclus = new QHBoxLayout;
    rangExclus->addWidget(m_listeExclus, 1);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(m_ramener);
    boutons->addStretch();
    rangExclus->addLayout(boutons);
    auto* choixGroupes = new QHBoxLayout;
    choixGroupes->addWidget(m_tous);
    choixGroupes->addWidget(m_seulement);
    choixGroupes->addStretch();
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(etiquette);
    colonne->addLayout(rangExclus);
    colonne->addWidget(etiquetteGroupes);
    colonne->addLayout(choixGroupes);
    colonne->addWidget(m_groupes);
    majControles();
}

void RangExclusions::definir(const Reglages& r)
{
    // A working copy: ramener changes only this copy, and the settings stay untouched until
    // appliquer.
    m_exclus = r.Exclus;
    m_listeExclus->clear();
    for (const PersonneExclue& p : m_exclus.personnes()) {
        auto* item = new QListWidgetItem(p.nom, m_listeExclus);
        item->setData(RoleCle, p.cle);
    }
    // Shown, but neither selectable nor brought back: their card decides.
    for (const PersonneExclue& p : r.ExclusParCarte) {
        auto* item = new QListWidgetItem(
            Fncts::avecValeurs(Localisation::Pref_ExcluParCarnet(), {p.nom}), m_listeExclus);
        item->setFlags(Qt::ItemIsEnabled);
    }
    m_groupes->clear();
    // Groups found by the last search come first, then any stored groups no longer found, each
    // listed once. For example, found {A, B} and stored {C, A} gives A, B, C, with A and C ticked.
    QStringList groupes = r.GroupesTrouves;
    for (const QString& g : r.Groupes)
        if (!groupes.contains(g)) groupes.append(g);
    for (const QString& g : std::as_const(groupes)) {
        auto* item = new QListWidgetItem(g, m_groupes);
        // Group items can be ticked but not selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(r.Groupes.contains(g) ? Qt::Checked : Qt::Unchecked);
    }
    (r.Groupes.isEmpty() ? m_tous : m_seulement)->setChecked(true);
    majControles();
}

void RangExclusions::appliquer(Reglages& r) const
{
    r.Exclus = m_exclus;
    QStringList groupes;
    // Ticks are read only while "only these groups" is chosen. With "all contacts" chosen, Groupes
    // is cleared even if some boxes stay ticked.
    if (m_seulement->isChecked())
        for (int i = 0; i < m_groupes->count(); ++i)
            if (m_groupes->item(i)->checkState() == Qt::Checked)
                groupes.append(m_groupes->item(i)->text());
    // No group ticked would list no contact at all: that is every contact.
    r.Groupes = groupes;
}

bool RangExclusions::ramener()
{
    QListWidgetItem* item = m_listeExclus->currentItem();
    // Nothing changes unless the current item is also selected and m_exclus.retirer accepts its
    // key.
    if (!item || !item->isSelected() || !m_exclus.retirer(item->data(RoleCle).toString()))
        return false;
    // The item is deleted only after the working copy has dropped the person, so the list and
    // m_exclus stay in step.
    delete item;
    majControles();
    return true;
}

QList<QWidget*> RangExclusions::controles() const
{
    return {m_listeExclus, m_ramener, m_tous, m_seulement, m_groupes};
}

void RangExclusions::majControles()
{
    const QListWidgetItem* item = m_listeExclus->currentItem();
    // Enabled only when the current item is selected and has a key, which means a person the user
    // left out rather than one left out by their card.
    m_ramener->setEnabled(item && item->isSelected() && !item->data(RoleCle).toString().isEmpty());
    const bool groupes = m_groupes->count() > 0;
    // "Only these groups" needs at least one group, but it stays enabled while it is selected, so
    // a stored choice is still shown when the search found no groups.
    m_seulement->setEnabled(groupes || m_seulement->isChecked());
    m_seulement->setToolTip(groupes ? QString() : Localisation::Pref_AucunGroupe_HT());
    // The groups list can be used only while "only these groups" is selected.
    m_groupes->setEnabled(m_seulement->isChecked());
}
