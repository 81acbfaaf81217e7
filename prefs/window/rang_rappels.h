#pragma once
// The reminders' rows of the Preferences: what the login item does (open the
// window or only notify), the leads in days ("14, 7, 1, 0", checked as they
// are typed), that of the milestones, and the daily reminder at a chosen
// time, a systemd user timer, offered only where a user manager runs.
#include "prefs/settings/reglages.h"

#include <QTime>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

class RangRappels : public QWidget
{
    Q_OBJECT
public:
    explicit RangRappels(QWidget* parent = nullptr);

    // The settings' values, and the timer as it stands: its time, none when
    // there is none; `disponible` false disables the daily row.
    void definir(const Reglages& r, std::optional<QTime> quotidien, bool disponible);

    bool seulementPrevenir() const;
    // Whether the leads as typed can be applied.
    bool valide() const;
    // Its controls in the order of the rows, each from left to right.
    QList<QWidget*> controles() const;
    // The leads and the login mode into `r`; the timer written, changed or
    // removed when it changed. False when the timer could not be set (told).
    bool appliquer(Reglages& r, const QString& programme);

Q_SIGNALS:
    void validiteChangee(bool valide);

private:
    void verifierAvances();

    QComboBox* m_connexion;
    QLineEdit* m_avance;
    QLabel* m_erreurAvance;
    QSpinBox* m_avanceJalons; // the lead of the milestone rows
    QCheckBox* m_quotidien;
    QTimeEdit* m_heure;
    std::optional<QTime> m_quotidienInitial;
};
