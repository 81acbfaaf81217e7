/*
 * Builds the Preferences row for the desktop calendar. A check box maps to
 * Reglages::CalendrierBureau through definir and appliquer. Below it, indented, sit a label and
 * the calendar file's path as selectable text, and both follow the box through its toggled signal.
 */
#include "prefs/window/rang_agenda.h"

#include "common/gui/accessibilite.h"
#include "l10n/localisation.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

RangAgenda::RangAgenda(const QString& fichierIcs, QWidget* parent)
    : QWidget(parent),
      m_calendrier(new QCheckBox(Localisation::Pref_ChBoxCalendrierBureau(), this)),
      m_fichier(new QLabel(QDir::toNativeSeparators(fichierIcs), this))
{
    m_calendrier->setObjectName(u"CheckBoxCalendrierBureau"_qs);
    m_calendrier->setToolTip(Localisation::Pref_ChBoxCalendrierBureau_HT());
    m_fichier->setObjectName(u"FichierCalendrier"_qs);
    // Copied into another calendar's subscription.
    m_fichier->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_fichier->setWordWrap(true);
    auto* etiquette = new QLabel(Localisation::Pref_FichierCalendrier(), this);
    etiquette->setWordWrap(true);
    Fncts::nommerAccessible(m_fichier, Localisation::Pref_FichierCalendrier());
    // The file is kept only while the calendar is; off at first, as the box.
    m_fichier->setEnabled(false);
    etiquette->setEnabled(false);
    // Because these follow toggled, definir's setChecked(true) also enables them. Calling
    // setChecked(false) on a box that is already unchecked emits nothing, which is why they must
    // start disabled.
    connect(m_calendrier, &QCheckBox::toggled, m_fichier, &QWidget::setEnabled);
    connect(m_calendrier, &QCheckBox::toggled, etiquette, &QWidget::setEnabled);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(m_calendrier);
    auto* fichier = new QVBoxLayout;
    // The left margin indents the label and the path under the check box.
    fichier->setContentsMargins(24, 0, 0, 0);
    fichier->addWidget(etiquette);
    fichier->addWidget(m_fichier);
    colonne->addLayout(fichier);
}

void RangAgenda::definir(const Reglages& r)
{
    m_calendrier->setChecked(r.CalendrierBureau);
}

void RangAgenda::appliquer(Reglages& r) const
{
    r.CalendrierBureau = m_calendrier->isChecked();
}

QList<QWidget*> RangAgenda::controles() const
{
    // The label naming the file is not among the controls; only the box and the selectable path
    // are.
    return {m_calendrier, m_fichier};
}
