/*
 * Builds the name-day row as a labelled combo box whose first item is "none" and whose other items
 * follow TablesFetes, each item holding its table's settings code as data. A table whose file
 * cannot be read under `racine`, or under RacineTablesFetes() when `racine` is empty, stays listed
 * but disabled, with a tooltip built from PaquetTablesFetes. definir maps a stored code to a row
 * through TableFetesChoisie with the system locale and remembers both the code and the row. stocke
 * hands that code back untouched while the row is unchanged.
 */
#include "prefs/window/rang_fetes.h"

#include "common/fncts_text.h"
#include "common/gui/accessibilite.h"
#include "engine/namedays/table_fetes.h"
#include "l10n/localisation.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>

namespace
{

// Aucune, and any value the switch does not name, falls through to the "none" label.
QString NomTable(TableFetes t)
{
    switch (t) {
    case TableFetes::Francaise:
        return Localisation::Pref_FetesFrancaises();
    case TableFetes::Hongroise:
        return Localisation::Pref_FetesHongroises();
    case TableFetes::Aucune:
        break;
    }
    return Localisation::Pref_FetesAucune();
}

} // namespace

RangFetes::RangFetes(QWidget* parent, const QString& racine)
    : QWidget(parent), m_menu(new QComboBox(this))
{
    m_menu->setObjectName(QStringLiteral("PopupFetes"));
    const QString dossier = racine.isEmpty() ? RacineTablesFetes() : racine;
    m_menu->addItem(NomTable(TableFetes::Aucune), CodeTableFetes(TableFetes::Aucune));
    auto* modele = qobject_cast<QStandardItemModel*>(m_menu->model());
    for (const TableFetes t : TablesFetes) {
        m_menu->addItem(NomTable(t), CodeTableFetes(t));
        // The item is added before the test, so the one to disable is always the last added, at
        // count() - 1.
        if (QFileInfo(CheminTableFetes(t, dossier)).isReadable()) continue;
        QStandardItem* element = modele->item(m_menu->count() - 1);
        element->setEnabled(false);
        element->setToolTip(Fncts::avecValeurs(Localisation::Pref_FetesAbsentes_HT(),
                                               {PaquetTablesFetes.toString()}));
    }
    Fncts::nommerAccessible(m_menu, Localisation::Pref_FetesPrenoms());
    auto* etiquette = new QLabel(Localisation::Pref_FetesPrenoms(), this);
    etiquette->setBuddy(m_menu);
    auto* rang = new QHBoxLayout(this);
    rang->setContentsMargins(0, 0, 0, 0);
    rang->addWidget(etiquette);
    rang->addWidget(m_menu);
    rang->addStretch();
}

void RangFetes::definir(const QString& code)
{
    m_codeInitial = code;
    const QString choisi = CodeTableFetes(TableFetesChoisie(code, QLocale()));
    // findData gives -1 when no item holds the code; std::max turns that into row 0, "none".
    int rang = std::max(0, m_menu->findData(choisi));
    const auto* modele = qobject_cast<const QStandardItemModel*>(m_menu->model());
    // A disabled row, a table not installed, also falls back to row 0.
    if (!modele->item(rang)->isEnabled()) rang = 0;
    m_rangInitial = rang;
    m_menu->setCurrentIndex(rang);
}

QString RangFetes::stocke() const
{
    // Example: "" stored, locale default shown at row 1 and left alone, so "" is stored again
    // rather than that table's code.
    if (m_menu->currentIndex() == m_rangInitial) return m_codeInitial;
    return m_menu->currentData().toString();
}
