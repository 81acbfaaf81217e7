/*
 * Builds the reminders' form and moves its values between the controls and Reglages. definir fills
 * the controls and records the timer time it is given, which appliquer later compares against, so
 * definir must run first. Each edit of the leads runs verifierAvances, which shows or hides the
 * error label, updates the field's accessible text and emits validiteChangee. appliquer stores the
 * login mode, the leads when they parse and the milestone lead. It then creates or removes the
 * systemd timer only when the wanted time differs from the recorded one, reports any failure in an
 * alert and returns false.
 */
#include "prefs/window/rang_rappels.h"

#include "common/alerte.h"
#include "common/bureau/minuteur_quotidien.h"
#include "common/fncts_text.h"
#include "common/gui/accessibilite.h"
#include "common/gui/lisibilite.h"
#include "l10n/localisation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>
#include <QTimeEdit>

RangRappels::RangRappels(QWidget* parent)
    : QWidget(parent), m_connexion(new QComboBox(this)), m_avance(new QLineEdit(this)),
      m_erreurAvance(new QLabel(this)), m_avanceJalons(new QSpinBox(this)),
      m_quotidien(new QCheckBox(Localisation::Pref_ChBoxQuotidien(), this)),
      m_heure(new QTimeEdit(QTime(9, 0), this))
{
    m_connexion->setObjectName(u"PopupConnexion"_qs);
    // The items come from one localized string split at carriage returns; index 1 is the "only
    // notify" mode read by seulementPrevenir and set by definir.
    m_connexion->addItems(Localisation::Pref_PopConnexion().split(u'\r'));
    m_avance->setObjectName(u"EditAvances"_qs);
    m_avance->setPlaceholderText(u"14, 7, 1, 0"_qs);
    m_erreurAvance->setObjectName(u"ErreurAvances"_qs);
    m_erreurAvance->setWordWrap(true);
    m_erreurAvance->setVisible(false);
    QPalette rouge = m_erreurAvance->palette();
    // The red is passed through couleurLisible against the label's background so it stays readable
    // on the current palette.
    rouge.setColor(QPalette::WindowText,
                   Fncts::couleurLisible(QColor(0xC0, 0, 0), rouge.color(QPalette::Window)));
    m_erreurAvance->setPalette(rouge);
    // textChanged also fires on setText, so the text loaded by definir is checked at once and the
    // Ok button follows it.
    connect(m_avance, &QLineEdit::textChanged, this, &RangRappels::verifierAvances);
    m_avanceJalons->setObjectName(u"SpinAvanceJalons"_qs);
    m_avanceJalons->setRange(0, RappelAvanceMax);
    m_quotidien->setObjectName(u"CheckBoxQuotidien"_qs);
    m_heure->setObjectName(u"HeureQuotidien"_qs);
    m_heure->setDisplayFormat(u"HH:mm"_qs);
    // Off until the box is checked; toggled keeps the time field's enabled state matching the box,
    // including when definir checks it.
    m_heure->setEnabled(false);
    connect(m_quotidien, &QCheckBox::toggled, m_heure, &QWidget::setEnabled);
    Fncts::nommerAccessible(m_connexion, Localisation::Pref_StTextConnexion());
    Fncts::nommerAccessible(m_avance, Localisation::Pref_StTextAvance());
    Fncts::nommerAccessible(m_avanceJalons, Localisation::Pref_StTextAvanceJalons());
    Fncts::nommerAccessible(m_heure, Localisation::Pref_ChBoxQuotidien());

    auto* formulaire = new QFormLayout(this);
    formulaire->setContentsMargins(0, 0, 0, 0);
    auto* connexion = new QLabel(Localisation::Pref_StTextConnexion(), this);
    connexion->setBuddy(m_connexion);
    formulaire->addRow(connexion, m_connexion);
    auto* avance = new QLabel(Localisation::Pref_StTextAvance(), this);
    avance->setBuddy(m_avance);
    formulaire->addRow(avance, m_avance);
    formulaire->addRow(QString(), m_erreurAvance);
    auto* avanceJalons = new QLabel(Localisation::Pref_StTextAvanceJalons(), this);
    avanceJalons->setBuddy(m_avanceJalons);
    formulaire->addRow(avanceJalons, m_avanceJalons);
    auto* quotidien = new QHBoxLayout;
    quotidien->addWidget(m_quotidien);
    quotidien->addWidget(m_heure);
    quotidien->addStretch();
    formulaire->addRow(quotidien);
}

void RangRappels::definir(const Reglages& r, std::optional<QTime> quotidien, bool disponible)
{
    m_connexion->setCurrentIndex(r.rappelConnexion ? 1 : 0);
    m_avance->setText(EcrireAvances(r.RappelAvances));
    m_avanceJalons->setValue(r.RappelAvanceJalons);
    m_quotidienInitial = quotidien;
    m_quotidien->setChecked(quotidien.has_value());
    // With no timer the field keeps its current time, 09:00 at first, as the offer when the box is
    // checked.
    if (quotidien) m_heure->setTime(*quotidien);
    // A timer already there can still be removed.
    m_quotidien->setEnabled(disponible || quotidien);
    m_quotidien->setToolTip(disponible ? QString() : Localisation::Pref_QuotidienIndispo_HT());
}

QList<QWidget*> RangRappels::controles() const
{
    return {m_connexion, m_avance, m_avanceJalons, m_quotidien, m_heure};
}

bool RangRappels::seulementPrevenir() const
{
    return m_connexion->currentIndex() == 1;
}

bool RangRappels::valide() const
{
    // Only parses; unlike verifierAvances it neither shows a reason nor emits a signal.
    return LireAvances(m_avance->text()).has_value();
}

// The reason under the field, in the colour of an error; none once it reads.
void RangRappels::verifierAvances()
{
    QString fautif;
    // LireAvances fills `fautif` with the piece it could not read; empty means the field itself
    // gave nothing to read.
    const bool ok = LireAvances(m_avance->text(), &fautif).has_value();
    // Example: an empty field gives Txt_AvancesVides; a piece left in `fautif` is shown together
    // with RappelAvanceMax.
    m_erreurAvance->setText(ok ? QString()
                            : fautif.isEmpty()
                                ? Localisation::Txt_AvancesVides()
                                : Fncts::avecValeurs(Localisation::Txt_AvancesInvalides(),
                                                     {fautif, QString::number(RappelAvanceMax)}));
    m_erreurAvance->setVisible(!ok);
    // The reason also becomes the field's accessible text, so a screen reader hears it; it is
    // empty once the leads read.
    Fncts::nommerAccessible(m_avance, Localisation::Pref_StTextAvance(), m_erreurAvance->text());
    Q_EMIT validiteChangee(ok);
}

bool RangRappels::appliquer(Reglages& r, const QString& programme)
{
    r.rappelConnexion = seulementPrevenir();
    // Leads that do not parse leave the stored ones as they were.
    if (const std::optional<AvancesRappel> avances = LireAvances(m_avance->text()))
        r.RappelAvances = *avances;
    r.RappelAvanceJalons = m_avanceJalons->value();
    const std::optional<QTime> voulu =
        m_quotidien->isChecked() ? std::optional<QTime>(m_heure->time()) : std::nullopt;
    // Example: 08:30 given to definir and still checked at 08:30 returns true without touching the
    // system; unchecking calls retirer, and a new time calls activer.
    if (voulu == m_quotidienInitial) return true;
    QString erreur;
    const bool ok = voulu ? MinuteurQuotidien::activer(*voulu, programme, erreur)
                          : MinuteurQuotidien::retirer(erreur);
    if (!ok)
        Fncts::alerteSimple(
            {Localisation::Txt_QuotidienEchec().replace(Fncts::MarqueurValeur.toString(), erreur)});
    return ok;
}
