#pragma once
// The Preferences' row of the contacts' name days: the system table to read
// them from, or none. A table that is not installed cannot be chosen; its
// tooltip names the package that provides it.
#include <QString>
#include <QWidget>

class QComboBox;

class RangFetes : public QWidget
{
    Q_OBJECT
public:
    // `racine`: where the system's tables are installed.
    explicit RangFetes(QWidget* parent = nullptr, const QString& racine = {});

    // Shows the settings' word: the locale's default when it is "", none
    // when its table is not installed.
    void definir(const QString& code);
    // The settings' word to store: the one given to `definir` while the
    // user has not changed the choice, so an unchosen default stays one.
    QString stocke() const;
    QComboBox* menu() const { return m_menu; }

private:
    QComboBox* m_menu;
    QString m_codeInitial;
    int m_rangInitial = 0;
};
