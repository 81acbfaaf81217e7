/*
 * Builds two tabs, one for birthdays and one for wedding anniversaries, with identical subject and
 * message fields. onglet creates one tab's fields and writes them into the members passed by
 * reference, so those members stay null until the constructor's two addTab calls have run. definir
 * copies the four stored texts into the fields. appliquer copies them back and blanks any that
 * hold only whitespace, so the program's default text applies. controles returns the tab bar
 * before the fields, for the window's tab order.
 */
#include "prefs/window/rang_voeux.h"

#include "common/gui/accessibilite.h"
#include "l10n/localisation.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

RangVoeux::RangVoeux(QWidget* parent) : QWidget(parent), m_onglets(new QTabWidget(this))
{
    m_onglets->setObjectName(u"OngletsVoeux"_qs);
    // The program's own greeting becomes the subject's placeholder, the grey text shown while the
    // field is empty.
    m_onglets->addTab(onglet(u"Voeux"_qs, Localisation::Txt_BonAnniv(), m_sujet, m_corps),
                      Localisation::Pref_VoeuxAnniversaire());
    m_onglets->addTab(onglet(u"VoeuxMariage"_qs, Localisation::Txt_BonAnnivMariage(),
                             m_sujetMariage, m_corpsMariage),
                      Localisation::Pref_VoeuxMariage());
    // The tab widget's own bar; it receives the accessible name and is the control placed in the
    // tab order.
    m_barre = m_onglets->findChild<QTabBar*>();
    // The tabs take the focus in the window's order; the tab widget itself,
    // whose focus goes to them, would put them back at its own place.
    m_onglets->setFocusPolicy(Qt::NoFocus);
    Fncts::nommerAccessible(m_barre, Localisation::Pref_StTextVoeux());
    auto* titre = new QLabel(Localisation::Pref_StTextVoeux(), this);
    auto* aide = new QLabel(Localisation::Pref_VoeuxAide(), this);
    aide->setObjectName(u"AideVoeux"_qs);
    aide->setWordWrap(true);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(titre);
    colonne->addWidget(m_onglets);
    colonne->addWidget(aide);
}

QWidget* RangVoeux::onglet(const QString& nom, const QString& sujetDefaut, QLineEdit*& sujet,
                           QPlainTextEdit*& corps)
{
    auto* page = new QWidget(m_onglets);
    sujet = new QLineEdit(page);
    // The suffix keeps the two tabs' names apart, for example "EditSujetVoeux" and
    // "EditSujetVoeuxMariage".
    sujet->setObjectName(u"EditSujet"_qs + nom);
    sujet->setPlaceholderText(sujetDefaut);
    corps = new QPlainTextEdit(page);
    corps->setObjectName(u"EditCorps"_qs + nom);
    // Tab leaves the message field instead of inserting a tab character, so keyboard order goes on
    // through the window.
    corps->setTabChangesFocus(true);
    // Room for four lines: the field scrolls beyond.
    corps->setFixedHeight(corps->fontMetrics().lineSpacing() * 4 + 12);
    Fncts::nommerAccessible(sujet, Localisation::Pref_VoeuxSujet());
    Fncts::nommerAccessible(corps, Localisation::Pref_VoeuxCorps());
    auto* formulaire = new QFormLayout(page);
    auto* etiquetteSujet = new QLabel(Localisation::Pref_VoeuxSujet(), page);
    etiquetteSujet->setBuddy(sujet);
    formulaire->addRow(etiquetteSujet, sujet);
    auto* etiquetteCorps = new QLabel(Localisation::Pref_VoeuxCorps(), page);
    etiquetteCorps->setBuddy(corps);
    formulaire->addRow(etiquetteCorps, corps);
    return page;
}

void RangVoeux::definir(const Reglages& r)
{
    m_sujet->setText(r.VoeuxSujet);
    m_corps->setPlainText(r.VoeuxCorps);
    m_sujetMariage->setText(r.VoeuxSujetMariage);
    m_corpsMariage->setPlainText(r.VoeuxCorpsMariage);
}

void RangVoeux::appliquer(Reglages& r) const
{
    // Spaces alone are no text of one's own: the default applies.
    const auto propre = [](const QString& texte) {
        // Only the test uses the trimmed text; text that is not blank is stored as typed, spaces
        // included.
        return texte.trimmed().isEmpty() ? QString() : texte;
    };
    r.VoeuxSujet = propre(m_sujet->text());
    r.VoeuxCorps = propre(m_corps->toPlainText());
    r.VoeuxSujetMariage = propre(m_sujetMariage->text());
    r.VoeuxCorpsMariage = propre(m_corpsMariage->toPlainText());
}

QList<QWidget*> RangVoeux::controles() const
{
    return {m_barre, m_sujet, m_corps, m_sujetMariage, m_corpsMariage};
}
